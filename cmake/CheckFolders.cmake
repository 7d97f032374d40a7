# cmake -DSOURCE_DIR=<src> -P CheckFolders.cmake
# Fails when a file of a source folder includes a header of a folder it may not use: the
# folders below each one are listed here, once; anything else (a folder above, or a folder
# beside it) is refused. Above src/platform/, only the engine's public headers may be included.
cmake_minimum_required(VERSION 3.25)

set(below_app "")
set(below_geometry app)
set(below_platform/geoproj app)
set(below_platform/cadengine app)
set(below_platform/cadengine/render app platform/cadengine)
set(below_platform/cadengine/dxf app platform/cadengine)
set(below_platform/cadengine/window app platform/cadengine platform/cadengine/render
    platform/cadengine/dxf)
set(below_conversion app platform/geoproj)
set(below_drawing app geometry platform/cadengine platform/cadengine/dxf)
set(below_topo app geometry conversion drawing platform/cadengine)
set(below_commands app geometry drawing topo platform/cadengine platform/cadengine/window)
set(below_profile app geometry drawing platform/cadengine platform/cadengine/render)
set(below_symbols app drawing topo profile platform/cadengine)
set(below_cli app geometry conversion drawing topo commands profile symbols platform/geoproj
    platform/cadengine platform/cadengine/render platform/cadengine/dxf)
set(below_gui app geometry conversion drawing topo commands profile symbols platform/geoproj
    platform/cadengine platform/cadengine/window platform/cadengine/render)

# What a folder outside src/platform/ may include of the engine.
set(engine_public
    platform/cadengine/lcApi.h platform/cadengine/lcConstants.h platform/cadengine/lcCommands.h
    platform/cadengine/OwnedDrawing.h platform/cadengine/window/lcWindowApi.h
    platform/cadengine/render/Export.h platform/cadengine/render/Renderer.h
    platform/cadengine/dxf/DxfFormat.h)

set(faults "")
file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*.cpp ${SOURCE_DIR}/*.h)
if(NOT sources)
  message(FATAL_ERROR "No source under ${SOURCE_DIR}")
endif()
foreach(source IN LISTS sources)
  get_filename_component(folder ${source} DIRECTORY)
  if(NOT DEFINED below_${folder})
    list(APPEND faults "${folder}: a folder missing from cmake/CheckFolders.cmake")
    continue()
  endif()
  file(STRINGS ${SOURCE_DIR}/${source} includes REGEX "^#include \"[^\"]+/[^\"]+\"")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" header "${line}")
    get_filename_component(used ${header} DIRECTORY)
    if(used STREQUAL folder)
      continue()
    endif()
    if(NOT used IN_LIST below_${folder})
      list(APPEND faults "${source} includes ${header}: ${used} is not below ${folder}")
    elseif(NOT folder MATCHES "^platform/" AND used MATCHES "^platform/cadengine"
           AND NOT header IN_LIST engine_public)
      list(APPEND faults "${source} includes ${header}: not a public header of the engine")
    endif()
  endforeach()
endforeach()

if(faults)
  list(JOIN faults "\n" text)
  message(FATAL_ERROR "${text}")
endif()
message(STATUS "${SOURCE_DIR}: every include goes to a folder below")
