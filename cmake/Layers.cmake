# Each layer of the plug-in is a library of its own whose headers only the
# layers above it can include. Headers are included by their path from the
# project's root ("parsers/ParserBase.h"), but no target sees the root itself:
# a layer's include folder holds a link named after the layer's own folder and
# nothing else, so a layer that includes a header of a layer it does not
# depend on fails to compile.

# Gives target the include folder through which the headers of folder (a path
# from the project's root) are reached, to itself and, as scope says
# (PUBLIC or INTERFACE), to the targets that link it.
function(ta5_layer_headers target scope folder)
  set(root ${CMAKE_BINARY_DIR}/layer-headers/${target})
  get_filename_component(parent ${root}/${folder} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  target_include_directories(${target} ${scope} ${root})
endfunction()

# Every build first checks that headers are included the one way.
add_custom_target(ta5_include_rules
  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -P ${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake
  COMMENT "Checking that headers are included by their path from the project's root")
