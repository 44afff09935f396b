# Fails when a C++ file of the project includes one of the project's headers
# other than by its path from the project's root: "../x.h" and "X.h" beside
# the file both reach past the layers' include folders.
# Run as: cmake -DSOURCE_DIR=<root> -P CheckIncludes.cmake
cmake_minimum_required(VERSION 3.25)
file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR}
  ${SOURCE_DIR}/*.h ${SOURCE_DIR}/*.cpp)
list(FILTER sources EXCLUDE REGEX "^build")
set(faults "")
foreach(source IN LISTS sources)
  file(STRINGS ${SOURCE_DIR}/${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]+\"")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[^\"]*\"([^\"]*)\".*$" "\\1" header "${line}")
    if(header MATCHES "^\\.\\./|/\\.\\./|^\\./" OR NOT header MATCHES "/")
      string(APPEND faults "\n  ${source}: \"${header}\"")
    endif()
  endforeach()
endforeach()
if(faults)
  message(FATAL_ERROR "Include the project's headers by their path from its root:${faults}")
endif()
