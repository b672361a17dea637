# Every folder of engine/, platform/ and game/ is one static library built from all of its sources.
# Components register their type names through static registrars, so executables link the module
# libraries whole (see makeover_link_modules).

set_property(GLOBAL PROPERTY MAKEOVER_MODULES "")

function(makeover_warnings target)
  if(MAKEOVER_WARNINGS)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-unused-parameter -Wno-missing-field-initializers)
  endif()
endfunction()

# makeover_module(<target> <folder> [FOLDERS more...] [DEPS libs...])
# DEPS names the modules (and libraries) the folders' code includes. A module may depend only on
# modules declared before it, so the arrows point one way; building a module checks that its
# sources include headers of its own folders and of the modules it depends on only.
function(makeover_module target folder)
  cmake_parse_arguments(M "" "" "DEPS;FOLDERS" ${ARGN})
  set(own ${folder} ${M_FOLDERS})
  set(srcs "")
  set(all_files "")
  foreach(f ${own})
    file(GLOB_RECURSE s CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${f}/*.cpp)
    file(GLOB_RECURSE h CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${f}/*.h)
    list(APPEND srcs ${s})
    list(APPEND all_files ${s} ${h})
  endforeach()
  # The folders this module may include: its own and, through its dependencies, theirs.
  get_property(modules GLOBAL PROPERTY MAKEOVER_MODULES)
  set(allowed "")
  foreach(d ${M_DEPS})
    if(d IN_LIST modules)
      get_property(dfolders GLOBAL PROPERTY MAKEOVER_REACH_${d})
      list(APPEND allowed ${dfolders})
    elseif(d MATCHES "^(engine|platform|game)_")
      message(FATAL_ERROR "${target} depends on ${d}, which is not declared before it")
    else()
      set_property(GLOBAL APPEND PROPERTY MAKEOVER_EXTERNAL_DEPS ${d})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES allowed)
  set(reach ${own} ${allowed})
  list(REMOVE_DUPLICATES reach)
  set_property(GLOBAL PROPERTY MAKEOVER_REACH_${target} ${reach})

  if(NOT srcs)
    set(srcs ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  add_library(${target} STATIC ${srcs})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC ${M_DEPS})
  makeover_warnings(${target})
  set_property(GLOBAL APPEND PROPERTY MAKEOVER_MODULES ${target})

  string(REPLACE ";" "|" own_arg "${own}")
  string(REPLACE ";" "|" allowed_arg "${allowed}")
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${target}.includes-checked)
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DMODULE=${target} -DROOT=${PROJECT_SOURCE_DIR} -DOWN=${own_arg}
            -DALLOWED=${allowed_arg} -DSTAMP=${stamp} -P ${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake
    DEPENDS ${all_files} ${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake
    COMMENT "Checking the includes of ${target}"
    VERBATIM)
  add_custom_target(${target}_includes DEPENDS ${stamp})
  add_dependencies(${target} ${target}_includes)
endfunction()

# Links every module library whole, so that static type registrars are kept. The archives are
# also linked normally afterwards for their usage requirements; the linker takes nothing twice.
function(makeover_link_modules target)
  get_property(mods GLOBAL PROPERTY MAKEOVER_MODULES)
  set(files "")
  foreach(m ${mods})
    list(APPEND files "$<TARGET_FILE:${m}>")
  endforeach()
  target_link_options(${target} PRIVATE "LINKER:--whole-archive" ${files} "LINKER:--no-whole-archive")
  target_link_libraries(${target} PRIVATE ${mods})
  add_dependencies(${target} ${mods})
endfunction()

# makeover_shared_modules(<target>): one shared library holding every module whole, for the test
# programs. Each of them then links its own objects against it in about a second, instead of
# copying the whole game (and its debug information) into every one of seventy programs, which
# made linking a third of a build's time. The game, the benchmarks and the fuzz targets still link
# the archives whole (makeover_link_modules): one self-contained binary each, with the code the
# benchmarks measure laid out as the game's. Needs the modules built position-independent.
# A program links either this library or the archives, never both: the archives' code would be
# there twice, with two copies of every registry and singleton.
function(makeover_shared_modules target)
  get_property(mods GLOBAL PROPERTY MAKEOVER_MODULES)
  get_property(externals GLOBAL PROPERTY MAKEOVER_EXTERNAL_DEPS)
  list(REMOVE_DUPLICATES externals)
  set(files "")
  foreach(m ${mods})
    list(APPEND files "$<TARGET_FILE:${m}>")
  endforeach()
  add_library(${target} SHARED ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
  target_link_options(${target} PRIVATE "LINKER:--whole-archive" ${files} "LINKER:--no-whole-archive")
  # Every symbol the modules use must be defined by them or the libraries below. (A sanitizer
  # build leaves its run-time's symbols to the executable, so the check is for the others.)
  if(NOT CMAKE_CXX_FLAGS MATCHES "-fsanitize")
    target_link_options(${target} PRIVATE "LINKER:--no-undefined")
  endif()
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  # The archives again, privately: the library relinks when one changes, and its programs link
  # only the library (and the outside libraries the modules use, for their own calls).
  target_link_libraries(${target} PRIVATE ${mods} PUBLIC ${externals})
  makeover_warnings(${target})
endfunction()
