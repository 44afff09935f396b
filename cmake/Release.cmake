# The release being built: its version is the project's, and CHANGELOG.md's
# newest entry must describe it ("## 2.0.11 - 2026-12-15"), which gives the
# release's date to the manual page and the package.
file(STRINGS ${PROJECT_SOURCE_DIR}/CHANGELOG.md newest REGEX "^## " LIMIT_COUNT 1)
if(NOT newest MATCHES "^## ([^ ]+) - ([0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9])$")
  message(FATAL_ERROR "CHANGELOG.md: the newest entry must begin \"## VERSION - YYYY-MM-DD\", not \"${newest}\"")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "CHANGELOG.md: the newest entry is ${CMAKE_MATCH_1}, the project's version ${PROJECT_VERSION}")
endif()
set(TA5_RELEASE_DATE ${CMAKE_MATCH_2})
