# Every outside library comes from Debian's packages (scripts/debian-packages.txt).
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(glm REQUIRED)
find_package(fmt REQUIRED)
if(SUITUP_TESTS)
  find_package(GTest REQUIRED)
  # Random play's property test (rapidcheck_gtest: its GoogleTest integration).
  find_package(rapidcheck CONFIG REQUIRED)
endif()
if(SUITUP_BENCH)
  find_package(benchmark REQUIRED)
endif()

# tweeny is header-only and ships no CMake package.
add_library(suitup_tweeny INTERFACE)
target_include_directories(suitup_tweeny SYSTEM INTERFACE /usr/include/tweeny)

pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2 SDL2_ttf SDL2_image)
# The program opens SDL2, SDL2_ttf and SDL2_image on first use (engine/platform/native), so it
# compiles against their headers and links none of them.
add_library(suitup_sdl2_headers INTERFACE)
target_include_directories(suitup_sdl2_headers SYSTEM INTERFACE ${SDL2_INCLUDE_DIRS})
target_compile_options(suitup_sdl2_headers INTERFACE ${SDL2_CFLAGS_OTHER})
pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy)
pkg_check_modules(IMGUI IMPORTED_TARGET imgui)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
