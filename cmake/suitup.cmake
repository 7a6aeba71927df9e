# Shared build settings and the helpers every module uses.

# lld links the many test programs in a fraction of the time of the default linker.
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=lld SUITUP_HAVE_LLD)
if(SUITUP_HAVE_LLD)
  add_link_options(-fuse-ld=lld)
endif()

add_library(suitup_warnings INTERFACE)
target_compile_options(suitup_warnings INTERFACE -Wall -Wextra -Wpedantic)
if(SUITUP_WERROR)
  target_compile_options(suitup_warnings INTERFACE -Werror)
endif()
if(SUITUP_SANITIZE)
  target_compile_options(suitup_warnings INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(suitup_warnings INTERFACE -fsanitize=address,undefined)
  # Every sanitised program carries the system libraries' leak suppressions, so leaks stay
  # checked for our code without a variable to set, also when the game is run by hand.
  set(lsan_list ${PROJECT_SOURCE_DIR}/cmake/lsan_suppressions.txt)
  set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${lsan_list})
  file(READ ${lsan_list} SUITUP_LSAN_SUPPRESSIONS)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/lsan_suppressions.cpp.in
                 ${PROJECT_BINARY_DIR}/lsan_suppressions.cpp @ONLY)
  target_sources(suitup_warnings INTERFACE
                 $<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:${PROJECT_BINARY_DIR}/lsan_suppressions.cpp>)
endif()

# Adds every subfolder of the current folder that has a CMakeLists.txt.
function(suitup_add_subfolders)
  file(GLOB children LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT children)
  foreach(child ${children})
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${child} AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()

# suitup_unity(target): compiles the target's sources in batches of eight (one translation unit
# each), so files share the parsing of their heavy headers: a clean build takes about half the
# time. So names at file scope, even in an anonymous namespace, must differ between the files of
# one target. GCC takes a coroutine's frame in an included file for a type of a header and
# rejects a lambda held in it (-Wsubobject-linkage), so with GCC files holding coroutines are
# compiled alone (which files those are is read when CMake configures).
function(suitup_unity target)
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    get_target_property(srcs ${target} SOURCES)
    get_target_property(src_dir ${target} SOURCE_DIR)
    foreach(src ${srcs})
      cmake_path(ABSOLUTE_PATH src BASE_DIRECTORY ${src_dir})
      file(STRINGS ${src} coroutine REGEX "co_(await|yield|return)" LIMIT_COUNT 1)
      if(coroutine)
        set_property(SOURCE ${src} TARGET_DIRECTORY ${target} PROPERTY SKIP_UNITY_BUILD_INCLUSION ON)
      endif()
    endforeach()
  endif()
endfunction()

# suitup_module(target [DIRS ...] DEPS ...): a static library of every .cpp below the current
# folder, or below each of DIRS (relative to the current folder's parent).
function(suitup_module target)
  cmake_parse_arguments(M "" "" "DIRS;DEPS" ${ARGN})
  set(srcs)
  if(M_DIRS)
    foreach(dir ${M_DIRS})
      file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/../${dir}/*.cpp)
      list(APPEND srcs ${found})
    endforeach()
  else()
    file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  endif()
  add_library(${target} STATIC ${srcs})
  suitup_unity(${target})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC ${M_DEPS} PRIVATE suitup_warnings)
endfunction()

# suitup_test(target [COST n] DEPS ...): a GoogleTest program of every .cpp in the current
# folder. COST: a rough figure of how long each of its tests runs; ctest starts the costliest
# first, so a long test does not begin last and run alone on an otherwise idle machine.
# SLOW filter SLOW_TIMEOUT seconds: the tests the gtest filter names get a time limit of their
# own, and start before the others.
function(suitup_test target)
  cmake_parse_arguments(M "" "COST;SLOW;SLOW_TIMEOUT" "DEPS;LABELS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${target} ${srcs})
  suitup_unity(${target})
  # Shared test helpers live in tests/support, included from the project root.
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${target} PRIVATE ${M_DEPS} GTest::gtest GTest::gmock GTest::gtest_main suitup_warnings)
  # Tests find shipped files (level files, fonts) through SUITUP_SOURCE_DIR,
  # and the web request module through SUITUP_MODULE_DIR (test programs do not sit in bin/).
  set(props ENVIRONMENT "SUITUP_SOURCE_DIR=${PROJECT_SOURCE_DIR}"
            ENVIRONMENT_MODIFICATION "SUITUP_MODULE_DIR=set:${SUITUP_MODULE_DIR}")
  if(M_LABELS)
    list(APPEND props LABELS "${M_LABELS}")
  endif()
  if(M_COST)
    list(APPEND props COST ${M_COST})
  endif()
  # NO_PRETTY_VALUES: table cases are named by their name generators; the value itself would
  # append the raw bytes of each case to its name.
  if(M_SLOW)
    gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES TEST_FILTER "-${M_SLOW}"
                         PROPERTIES ${props})
    gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES TEST_FILTER "${M_SLOW}"
                         PROPERTIES ${props} TIMEOUT ${M_SLOW_TIMEOUT} COST ${M_SLOW_TIMEOUT})
  else()
    gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES PROPERTIES ${props})
  endif()
endfunction()

# suitup_bench(target DEPS ...): a Google Benchmark program of every .cpp in the current folder.
function(suitup_bench target)
  cmake_parse_arguments(M "" "" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${target} ${srcs})
  suitup_unity(${target})
  target_link_libraries(${target} PRIVATE ${M_DEPS} benchmark::benchmark benchmark::benchmark_main suitup_warnings)
endfunction()
