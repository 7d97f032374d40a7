# cmake -DSOURCE_DIR=<repository> -P CheckCommandNumbers.cmake
# Fails when the GUI or a test runs or registers an engine command by a bare number instead of
# its name of platform/cadengine/lcCommands.h.
cmake_minimum_required(VERSION 3.25)

set(call "(lcWndExeCommand|lcCreateCommand|RunAndWait|[^A-Za-z_]Run)\\([^,;]*, *[0-9]+ *[,)]")
file(GLOB_RECURSE sources ${SOURCE_DIR}/src/gui/*.cpp ${SOURCE_DIR}/src/gui/*.h
     ${SOURCE_DIR}/tests/*.cpp ${SOURCE_DIR}/tests/*.h)
if(NOT sources)
  message(FATAL_ERROR "No source under ${SOURCE_DIR}")
endif()

set(faults "")
foreach(source IN LISTS sources)
  file(STRINGS ${source} lines REGEX "${call}")
  foreach(line IN LISTS lines)
    string(STRIP "${line}" line)
    string(APPEND faults "\n${source}: ${line}")
  endforeach()
endforeach()

if(faults)
  message(FATAL_ERROR "Command numbers to write by name (lcCommands.h):${faults}")
endif()
message(STATUS "Every command of the GUI and the tests is run by name")
