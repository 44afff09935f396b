# Writes CHANGELOG.md in the format of Debian's changelogs, which the
# package installs as changelog.gz: an entry a release, its items as
# asterisks, signed by the maintainer on the release's date.
# Run as: cmake -DCHANGELOG=<md> -DOUTPUT=<file> -DPACKAGE=<name>
#               -DMAINTAINER=<name and address> -P DebianChangelog.cmake
cmake_minimum_required(VERSION 3.25)

file(STRINGS ${CHANGELOG} lines)
set(text "")
set(signature "")
foreach(line IN LISTS lines)
  if(line MATCHES "^## ([^ ]+) - (.+)$")
    set(version ${CMAKE_MATCH_1})
    execute_process(COMMAND date -u -R -d ${CMAKE_MATCH_2}
                    OUTPUT_VARIABLE day OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    string(APPEND text "${signature}${PACKAGE} (${version}) unstable; urgency=medium\n\n")
    set(signature "\n -- ${MAINTAINER}  ${day}\n\n")
  elseif(line MATCHES "^- (.*)$")
    string(APPEND text "  * ${CMAKE_MATCH_1}\n")
  elseif(line MATCHES "^  (.*)$" AND signature)
    string(APPEND text "    ${CMAKE_MATCH_1}\n")
  endif()
endforeach()
string(REGEX REPLACE "\n\n$" "\n" signature "${signature}")
file(WRITE ${OUTPUT} "${text}${signature}")
