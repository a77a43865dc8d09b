# Shared build settings and helper functions for every Quorvel target.

add_library(quorvel_options INTERFACE)
target_compile_options(quorvel_options INTERFACE -Wall -Wextra -Wpedantic)
if(QUORVEL_WERROR)
  target_compile_options(quorvel_options INTERFACE -Werror)
endif()
if(QUORVEL_SANITIZE)
  target_compile_options(quorvel_options INTERFACE
    -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all)
  target_link_options(quorvel_options INTERFACE -fsanitize=address,undefined)
endif()
if(QUORVEL_BUILD_FUZZ)
  # Instrument every library of the fuzz build so coverage reaches the parsers.
  # Coverage is left out of the application's start-up code: clang 14 cannot instrument some of
  # its coroutines ("Cannot represent a difference across sections"), and no parser runs there.
  target_compile_options(quorvel_options INTERFACE -fsanitize=fuzzer-no-link,address,undefined
    -fsanitize-coverage-ignorelist=${PROJECT_SOURCE_DIR}/fuzz/coverage-ignorelist.txt)
  target_link_options(quorvel_options INTERFACE -fsanitize=address,undefined)
endif()
target_compile_definitions(quorvel_options INTERFACE QUORVEL_VERSION="${PROJECT_VERSION}")

# Test and benchmark code: at -O2 in the Release build, as it always was. The libraries and the
# game keep the game's own -O3 there, whose warnings are the point; on test code GCC 12 warns
# falsely at -O3 (array-bounds on a moved std::string inlined into a test's lambda).
add_library(quorvel_test_options INTERFACE)
target_compile_options(quorvel_test_options INTERFACE $<$<CONFIG:Release>:-O2>)

# The checkout's path, for what runs beside it only: tests, benchmarks and the offline globe
# builder. The game finds its content on its own (apps/quorvel/AssetsFolder.h).
add_library(quorvel_source_dir INTERFACE)
target_compile_definitions(quorvel_source_dir INTERFACE QUORVEL_SOURCE_DIR="${CMAKE_SOURCE_DIR}")

# Adds every direct child folder of `dir` that holds a CMakeLists.txt (with
# RECURSE: every folder below it; nested folders must not add each other).
function(quorvel_add_subdirectories dir)
  cmake_parse_arguments(ARG "RECURSE" "" "EXCLUDE" ${ARGN})
  if(ARG_RECURSE)
    file(GLOB_RECURSE lists CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*/CMakeLists.txt)
  else()
    file(GLOB lists CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*/CMakeLists.txt)
  endif()
  list(SORT lists)
  foreach(l IN LISTS lists)
    get_filename_component(d ${l} DIRECTORY)
    set(skip FALSE)
    foreach(e IN LISTS ARG_EXCLUDE)
      if(d STREQUAL "${CMAKE_SOURCE_DIR}/${e}")
        set(skip TRUE)
      endif()
    endforeach()
    if(NOT skip)
      file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${d})
      add_subdirectory(${d} ${CMAKE_BINARY_DIR}/${rel})
    endif()
  endforeach()
endfunction()

# The sanitize build links its libraries as shared objects: every one of its hundred test
# programs would otherwise carry its own instrumented copy of the game (tens of gigabytes).
if(QUORVEL_SHARED_LIBRARIES)
  set(QUORVEL_LIBRARY_KIND SHARED)
  # Installed beside the game, found from where the game is, wherever the prefix is moved.
  include(GNUInstallDirs)
  set(CMAKE_INSTALL_RPATH "$ORIGIN/../${CMAKE_INSTALL_LIBDIR};$ORIGIN")
else()
  set(QUORVEL_LIBRARY_KIND STATIC)
endif()

# quorvel_add_library(<name> SOURCES ... [INCLUDE_ROOT dir] [DEPS ...])
# A static library (shared in the sanitize build); headers are included relative to INCLUDE_ROOT
# (default: packages/, so "reactive/Event.h").
function(quorvel_add_library name)
  cmake_parse_arguments(ARG "" "INCLUDE_ROOT" "SOURCES;DEPS" ${ARGN})
  if(NOT ARG_INCLUDE_ROOT)
    set(ARG_INCLUDE_ROOT ${CMAKE_SOURCE_DIR}/packages)
  endif()
  if(ARG_SOURCES)
    add_library(${name} ${QUORVEL_LIBRARY_KIND} ${ARG_SOURCES})
    if(QUORVEL_SHARED_LIBRARIES)
      install(TARGETS ${name} LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
    endif()
    target_include_directories(${name} PUBLIC ${ARG_INCLUDE_ROOT})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE quorvel_options)
    # A library's files share most of their headers and templates, so a batch compiles them once.
    # Not in the fuzz build: its coverage ignorelist goes by source file.
    if(QUORVEL_UNITY_BUILD AND NOT QUORVEL_BUILD_FUZZ)
      set_target_properties(${name} PROPERTIES UNITY_BUILD ON)
    endif()
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${ARG_INCLUDE_ROOT})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# quorvel_add_test(<name> SOURCES ... DEPS ...)
# A GoogleTest executable registered with CTest test by test.
function(quorvel_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} quorvel_test_support GTest::gmock GTest::gtest_main quorvel_options
    quorvel_test_options quorvel_source_dir)
  # One precompiled header for all of them where there is one (tests/support).
  if(TARGET quorvel_test_pch)
    target_precompile_headers(${name} REUSE_FROM quorvel_test_pch)
  endif()
  include(GoogleTest)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "QUORVEL_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
endfunction()

# quorvel_add_window_test_program(<name> SOURCES ... DEPS ... TIMEOUT <seconds> [ARGS ...])
# A GoogleTest program that opens the desktop window, run on a 1280 x 720 Xvfb screen with Mesa's
# software OpenGL and no sound device. Leak checks are off there: the GL driver keeps allocations
# of its own past exit.
function(quorvel_add_window_test_program name)
  cmake_parse_arguments(ARG "" "TIMEOUT" "SOURCES;DEPS;ARGS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} quorvel_engine_desktop quorvel_test_support GTest::gtest_main
    quorvel_options quorvel_source_dir ${CMAKE_DL_LIBS})
  quorvel_add_window_test_run(${name} PROGRAM ${name} TIMEOUT ${ARG_TIMEOUT} ARGS ${ARG_ARGS})
endfunction()

# One more run of a window test program under its own name, e.g. a --gtest_filter share of its tests
# that needs a time limit of its own.
function(quorvel_add_window_test_run name)
  cmake_parse_arguments(ARG "" "PROGRAM;TIMEOUT" "ARGS" ${ARGN})
  add_test(NAME ${name} COMMAND xvfb-run -a -s "-screen 0 1280x720x24" $<TARGET_FILE:${ARG_PROGRAM}> ${ARG_ARGS})
  set_tests_properties(${name} PROPERTIES TIMEOUT ${ARG_TIMEOUT}
    ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0;SDL_AUDIODRIVER=dummy;LIBGL_ALWAYS_SOFTWARE=1;QUORVEL_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
  quorvel_slow_window_test(${name})
endfunction()

# In the sanitize build a window test's game draws several times slower (instrumented, with
# software OpenGL, beside the other tests): its time limit and its own waits
# (QUORVEL_TEST_SLOWDOWN) grow threefold.
function(quorvel_slow_window_test name)
  if(QUORVEL_SANITIZE)
    get_test_property(${name} TIMEOUT timeout)
    math(EXPR timeout "${timeout} * 3")
    set_tests_properties(${name} PROPERTIES TIMEOUT ${timeout})
    set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT "QUORVEL_TEST_SLOWDOWN=3")
  endif()
endfunction()

# quorvel_add_bench(<name> SOURCES ... DEPS ...)
function(quorvel_add_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} quorvel_bench_main benchmark::benchmark quorvel_options
    quorvel_test_options quorvel_source_dir)
endfunction()

# quorvel_add_fuzz(<name> SOURCES ... DEPS ...)  (clang only)
function(quorvel_add_fuzz name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} quorvel_options)
endfunction()

# quorvel_add_globbed_library(<name> [INCLUDE_ROOT dir] DEPS ...)
# A library made of every .cpp under the calling folder, for packages that several
# people grow at once.
function(quorvel_add_globbed_library name)
  cmake_parse_arguments(ARG "" "INCLUDE_ROOT" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  list(SORT sources)
  if(ARG_INCLUDE_ROOT)
    quorvel_add_library(${name} SOURCES ${sources} INCLUDE_ROOT ${ARG_INCLUDE_ROOT} DEPS ${ARG_DEPS})
  else()
    quorvel_add_library(${name} SOURCES ${sources} DEPS ${ARG_DEPS})
  endif()
endfunction()
