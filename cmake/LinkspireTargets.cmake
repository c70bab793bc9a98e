# Helpers that give every target of ours the same flags.

# Our own code builds warning-free; physics determinism needs contraction off everywhere.
function(linkspire_flags target)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    return()
  endif()
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror -ffp-contract=off)
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
endfunction()

# <prefix>_<name> from <dir>/**. A folder with headers only becomes an interface
# library; an empty folder is skipped, so subsystems can be added one at a time.
function(linkspire_library prefix dir name)
  cmake_parse_arguments(M "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${dir}/*.h)
  set(existing_deps "")
  foreach(dep IN LISTS M_DEPS)
    if(TARGET ${dep} OR NOT dep MATCHES "^(platform|game)_")
      list(APPEND existing_deps ${dep})
    endif()
  endforeach()
  if(sources)
    add_library(${prefix}_${name} STATIC ${sources} ${headers})
    target_link_libraries(${prefix}_${name} PUBLIC ${existing_deps})
    linkspire_flags(${prefix}_${name})
  elseif(headers)
    add_library(${prefix}_${name} INTERFACE ${headers})
    target_link_libraries(${prefix}_${name} INTERFACE ${existing_deps})
    target_include_directories(${prefix}_${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
  endif()
endfunction()

# platform_<name> from src/platform/<name>/: the engine layer.
function(linkspire_module name)
  linkspire_library(platform ${PROJECT_SOURCE_DIR}/src/platform/${name} ${name} ${ARGN})
endfunction()

# game_<name> from src/<name>/: one game subsystem.
function(linkspire_game_module name)
  linkspire_library(game ${PROJECT_SOURCE_DIR}/src/${name} ${name} ${ARGN})
endfunction()
