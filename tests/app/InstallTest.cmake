# Installs the build into PREFIX, checks that the game, its menu entry and its icon land where a Linux
# desktop finds them, and runs the installed game offscreen for a few frames from outside the build.
#   cmake -DBUILD_DIR=<build> -DPREFIX=<scratch dir> -DVERSION=<x.y.z> -P InstallTest.cmake
cmake_minimum_required(VERSION 3.25)

function(fail message)
  message(FATAL_ERROR "InstallTest: ${message}")
endfunction()

file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
  fail("cmake --install failed (${rc}):\n${out}")
endif()

set(game "${PREFIX}/bin/brindlewick")
set(entry "${PREFIX}/share/applications/brindlewick.desktop")
foreach(f "${game}" "${entry}" "${PREFIX}/share/icons/hicolor/scalable/apps/brindlewick.svg")
  if(NOT EXISTS "${f}")
    fail("${f} was not installed")
  endif()
endforeach()

file(READ "${entry}" desktop)
foreach(line "[Desktop Entry]" "Type=Application" "Name=Brindlewick" "Exec=${game}" "Icon=brindlewick"
             "Categories=Game;")
  string(FIND "${desktop}" "${line}" at)
  if(at LESS 0)
    fail("the menu entry lacks '${line}':\n${desktop}")
  endif()
endforeach()
if(desktop MATCHES "@[A-Z_]+@")
  fail("the menu entry has an unfilled placeholder:\n${desktop}")
endif()

execute_process(COMMAND "${game}" --version RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT out STREQUAL "Brindlewick ${VERSION}\n")
  fail("--version gave ${rc}: '${out}' ${err}")
endif()

# From the prefix's own folder, with nothing of the build tree on the way.
set(shot "${PREFIX}/frame.png")
execute_process(
  COMMAND "${CMAKE_COMMAND}" -E env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
          "${game}" --offscreen --frames 5 --data-dir "${PREFIX}/data" --screenshot "${shot}"
  WORKING_DIRECTORY "${PREFIX}" RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
  fail("the installed game did not run (${rc}):\n${out}")
endif()
if(NOT EXISTS "${shot}" OR NOT out MATCHES "median")
  fail("the installed game drew no frames:\n${out}")
endif()
if(out MATCHES "fonts not found")
  fail("the installed game did not find its fonts:\n${out}")
endif()
message(STATUS "InstallTest: installed into ${PREFIX} and ran 5 frames")
