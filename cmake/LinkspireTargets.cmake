# Helpers that give every target of ours the same flags.

# Our own code builds warning-free; physics determinism needs contraction off everywhere.
function(linkspire_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror -ffp-contract=off)
  # With a precompiled header GCC 12 inlines std::string differently and then reports copies
  # past the end inside operator+ that cannot happen (the same false positives it gives at -O3);
  # AddressSanitizer checks real bounds at run time.
  if(LINKSPIRE_PCH AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-array-bounds -Wno-stringop-overflow
                           -Wno-stringop-overread -Wno-restrict)
  endif()
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
endfunction()

# Precompiled headers: the system headers nearly every file includes (the standard library,
# nlohmann-json, fmt, GLM; GoogleTest for tests) are parsed once per build instead of once per
# file. One carrier target per kind makes the header and every other target reuses it, so a
# build compiles two of them, not one per target. GCC takes a header only when the flags and
# definitions match, so a reusing target also takes the carrier's libraries (their compile
# definitions), and -Winvalid-pch (set by CMake) with -Werror makes any mismatch an error
# rather than a silently slow build.
set(LINKSPIRE_PCH_HEADERS <algorithm> <array> <cmath> <cstddef> <cstdint> <filesystem>
    <functional> <map> <memory> <optional> <span> <string> <string_view> <utility> <vector>
    <fmt/format.h> <glm/gtc/quaternion.hpp> <glm/vec2.hpp> <glm/vec3.hpp> <glm/vec4.hpp>
    <nlohmann/json.hpp> ${PROJECT_SOURCE_DIR}/src/platform/json/JsonInstances.h)
set(LINKSPIRE_PCH_DEPS spdlog::spdlog glm::glm nlohmann_json::nlohmann_json)
set(LINKSPIRE_PCH_TEST_HEADERS ${LINKSPIRE_PCH_HEADERS} <gtest/gtest.h> <gmock/gmock.h>)
set(LINKSPIRE_PCH_TEST_DEPS ${LINKSPIRE_PCH_DEPS} GTest::gmock GTest::gtest)

# linkspire_reuse_pch(TARGET CARRIER HEADERS DEPS): TARGET compiles with CARRIER's header,
# made on first use from the lists named HEADERS and DEPS.
function(linkspire_reuse_pch target carrier headers deps)
  if(NOT TARGET ${carrier})
    set(source ${CMAKE_BINARY_DIR}/${carrier}.cpp)
    if(NOT EXISTS ${source})
      file(WRITE ${source} "// Carries the precompiled header; compiles to nothing.\n")
    endif()
    add_library(${carrier} OBJECT ${source})
    target_link_libraries(${carrier} PRIVATE ${${deps}})
    linkspire_warnings(${carrier})
    target_precompile_headers(${carrier} PRIVATE ${${headers}})
  endif()
  target_link_libraries(${target} PRIVATE ${${deps}})
  target_precompile_headers(${target} REUSE_FROM ${carrier})
endfunction()

function(linkspire_flags target)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    return()
  endif()
  linkspire_warnings(${target})
  # Every file sees the json instances declared in the precompiled header, so every target
  # links the library that holds them.
  if(NOT target STREQUAL "platform_json")
    target_link_libraries(${target} PRIVATE platform_json)
  endif()
  if(NOT LINKSPIRE_PCH)
    return()
  endif()
  if(target MATCHES "^test_")
    linkspire_reuse_pch(${target} linkspire_pch_tests LINKSPIRE_PCH_TEST_HEADERS LINKSPIRE_PCH_TEST_DEPS)
  else()
    linkspire_reuse_pch(${target} linkspire_pch LINKSPIRE_PCH_HEADERS LINKSPIRE_PCH_DEPS)
  endif()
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
