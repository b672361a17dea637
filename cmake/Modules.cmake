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
function(makeover_module target folder)
  cmake_parse_arguments(M "" "" "DEPS;FOLDERS" ${ARGN})
  set(srcs "")
  foreach(f ${folder} ${M_FOLDERS})
    file(GLOB_RECURSE s CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${f}/*.cpp)
    list(APPEND srcs ${s})
  endforeach()
  if(NOT srcs)
    set(srcs ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  add_library(${target} STATIC ${srcs})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC ${M_DEPS})
  makeover_warnings(${target})
  set_property(GLOBAL APPEND PROPERTY MAKEOVER_MODULES ${target})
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
