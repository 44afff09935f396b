# The packages `cmake --build --preset release --target package` makes (the
# windows preset likewise): a .deb on Linux, a .zip of the program's folder on
# Windows. Their version is the project's.
set(CPACK_PACKAGE_NAME ta5-import)
set(CPACK_PACKAGE_VENDOR "The ta5-import developers")
set(CPACK_PACKAGE_CONTACT "The ta5-import developers <ta5-import@example.org>" CACHE STRING
  "The packages' maintainer, with an e-mail address")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "import data files of the 3TA5 and 4TA5 total stations")
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/packages)
set(CPACK_STRIP_FILES ON)

if(WIN32)
  set(CPACK_GENERATOR ZIP)
  set(CPACK_SYSTEM_NAME win64)
  set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
else()
  set(CPACK_GENERATOR DEB)
  set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_SECTION science)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  set(CPACK_DEBIAN_PACKAGE_DESCRIPTION [[
ta5-import loads the 3TA5_4TA5 plug-in library, has it import the data
files of the 3TA5 and 4TA5 total stations and prints what they hold: job
records, stations and observed points, as a table, CSV, JSON, a summary or
a trace of the plug-in's calls, with warnings of doubtful values and lines.]])

  # Debian's documents of a package: the changelog in Debian's format,
  # compressed without a time stamp, and the copyright statement.
  set(changelog ${CMAKE_BINARY_DIR}/changelog)
  add_custom_command(OUTPUT ${changelog}.gz
    COMMAND ${CMAKE_COMMAND} -DCHANGELOG=${PROJECT_SOURCE_DIR}/CHANGELOG.md -DOUTPUT=${changelog}
            -DPACKAGE=${CPACK_PACKAGE_NAME} "-DMAINTAINER=${CPACK_PACKAGE_CONTACT}"
            -P ${PROJECT_SOURCE_DIR}/cmake/DebianChangelog.cmake
    COMMAND gzip -9nf ${changelog}
    DEPENDS ${PROJECT_SOURCE_DIR}/CHANGELOG.md ${PROJECT_SOURCE_DIR}/cmake/DebianChangelog.cmake
    VERBATIM)
  add_custom_target(ta5_debian_changelog ALL DEPENDS ${changelog}.gz)
  install(FILES ${changelog}.gz ${PROJECT_SOURCE_DIR}/cmake/debian/copyright DESTINATION ${TA5_INSTALL_DOC_DIR})
endif()

include(CPack)
