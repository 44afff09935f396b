# The header-only libraries the project uses (Boost's parts and CLI11) are
# target-neutral, so a cross build takes the build machine's copies. Each is
# reached through a folder that holds only it: adding the build machine's
# whole include folder would put its C library's headers before the target's.

# Sets out_var to a folder of the build tree in which the build machine's
# header folder `top` (the one holding `probe`, e.g. boost/version.hpp)
# stands alone.
function(ta5_build_machine_headers probe debian_package out_var)
  string(REGEX REPLACE "/.*" "" top ${probe})
  set(root_var TA5_BUILD_HOST_${top}_ROOT)
  find_path(${root_var} ${probe} NO_CMAKE_FIND_ROOT_PATH DOC "Folder holding the build machine's ${top}/ headers")
  if(NOT ${root_var})
    message(FATAL_ERROR "${top}/ headers not found on the build machine (Debian: ${debian_package})")
  endif()
  set(alone ${CMAKE_BINARY_DIR}/build-machine-headers/${top})
  file(MAKE_DIRECTORY ${alone})
  file(CREATE_LINK ${${root_var}}/${top} ${alone}/${top} SYMBOLIC)
  set(${out_var} ${alone} PARENT_SCOPE)
endfunction()

ta5_build_machine_headers(boost/version.hpp libboost-dev boost_headers)
set(Boost_INCLUDE_DIR ${boost_headers} CACHE PATH "Boost headers for the cross build" FORCE)
set(Boost_NO_BOOST_CMAKE ON)

# find_package(CLI11) reads this package file before searching the target's
# tree, where there is none.
ta5_build_machine_headers(CLI/CLI.hpp libcli11-dev cli11_headers)
file(CONFIGURE OUTPUT ${CMAKE_FIND_PACKAGE_REDIRECTS_DIR}/cli11-config.cmake @ONLY CONTENT [[
if(NOT TARGET CLI11::CLI11)
  add_library(CLI11::CLI11 INTERFACE IMPORTED)
  set_target_properties(CLI11::CLI11 PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "@cli11_headers@")
endif()
]])
