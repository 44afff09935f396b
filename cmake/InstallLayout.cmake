# Where `cmake --install` and the packages put each file. Windows users copy
# one folder: the library, the program and the documents side by side. On
# Linux the usual tree, with the plug-in library in a folder of the package's
# own, which ta5-import finds relative to itself.
include(GNUInstallDirs)

if(WIN32)
  set(TA5_INSTALL_PROGRAM_DIR .)
  set(TA5_INSTALL_PLUGIN_DIR .)
  set(TA5_INSTALL_DOC_DIR .)
else()
  set(TA5_INSTALL_PROGRAM_DIR ${CMAKE_INSTALL_BINDIR})
  # Not straight in a folder of the linker's: the package installs no
  # library that others link, and wants no ldconfig run.
  set(TA5_INSTALL_PLUGIN_DIR ${CMAKE_INSTALL_LIBDIR}/ta5-import/plugins)
  # Debian's rule: the documents of a package in a folder named after it.
  set(TA5_INSTALL_DOC_DIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/ta5-import)
endif()

# The plug-in library's folder seen from ta5-import's, compiled into it.
cmake_path(RELATIVE_PATH TA5_INSTALL_PLUGIN_DIR BASE_DIRECTORY ${TA5_INSTALL_PROGRAM_DIR}
  OUTPUT_VARIABLE TA5_INSTALL_PLUGIN_FROM_PROGRAM)

install(FILES README.md DESTINATION ${TA5_INSTALL_DOC_DIR})
if(WIN32)
  install(FILES CHANGELOG.md DESTINATION ${TA5_INSTALL_DOC_DIR})
endif()
# The examples' folder holds the data files alone, so that
# `ta5-import examples/*` imports them; what they hold is told beside it.
install(FILES examples/site-3ta5.txt examples/traverse-4ta5.rsv DESTINATION ${TA5_INSTALL_DOC_DIR}/examples)
install(FILES examples/README.md DESTINATION ${TA5_INSTALL_DOC_DIR} RENAME examples.md)
