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
  ta5_refuse_nested_layer(${target} ${folder})
  set(root ${CMAKE_BINARY_DIR}/layer-headers/${target})
  get_property(seen GLOBAL PROPERTY TA5_LAYER_TARGETS)
  if(NOT target IN_LIST seen)
    # Links of an earlier layout would stand in the way of this one's; the
    # removal takes the links, never what they point at.
    file(REMOVE_RECURSE ${root})
    set_property(GLOBAL APPEND PROPERTY TA5_LAYER_TARGETS ${target})
  endif()
  get_filename_component(parent ${root}/${folder} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  target_include_directories(${target} ${scope} ${root})
endfunction()

# A link to a folder reaches every folder inside it: a layer whose folder held
# another layer's would hand that layer's headers to every target that links
# it, above or below. So no layer's folder may hold another's.
function(ta5_refuse_nested_layer target folder)
  get_property(layers GLOBAL PROPERTY TA5_LAYER_FOLDERS)
  foreach(layer IN LISTS layers)
    string(REPLACE "=" ";" layer ${layer})
    list(GET layer 0 other_target)
    list(GET layer 1 other_folder)
    if(folder STREQUAL other_folder AND NOT target STREQUAL other_target)
      message(FATAL_ERROR "${target} and ${other_target} both give the headers of ${folder}/: "
                          "give each layer a folder of its own")
    endif()
    string(FIND "${folder}/" "${other_folder}/" folder_in_other)
    string(FIND "${other_folder}/" "${folder}/" other_in_folder)
    if(folder STREQUAL other_folder)
      continue()
    elseif(folder_in_other EQUAL 0)
      set(outer "${other_folder}/ (${other_target})")
      set(inner ${folder})
    elseif(other_in_folder EQUAL 0)
      set(outer "${folder}/ (${target})")
      set(inner ${other_folder})
    else()
      continue()
    endif()
    message(FATAL_ERROR "${outer} holds ${inner}/: move ${inner}/ beside it, so that each folder is one layer")
  endforeach()
  set_property(GLOBAL APPEND PROPERTY TA5_LAYER_FOLDERS "${target}=${folder}")
endfunction()

# Every build first checks that headers are included the one way.
add_custom_target(ta5_include_rules
  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -P ${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake
  COMMENT "Checking that headers are included by their path from the project's root")
