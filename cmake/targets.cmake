# A target is a folder: it is made of the sources below it, and named after its path.

function(folder_sources result folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# library(<folder> <dependency>...): "game/core" gives the static library game_core.
function(library folder)
    string(REPLACE "/" "_" name ${folder})
    folder_sources(sources ${folder})
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()

# link_program(<name> <dependency>...): a program that holds the game also needs the game's assets.
function(link_program name)
    target_link_libraries(${name} PRIVATE ${ARGN})
    if(desktop IN_LIST ARGN OR support IN_LIST ARGN)
        add_dependencies(${name} assets)
    endif()
endfunction()

# program(<name> <folder> <dependency>...): the folder's main.cpp, as bin/<name>.
function(program name folder)
    add_executable(${name} ${folder}/main.cpp)
    link_program(${name} ${ARGN})
endfunction()

# shared_library(<name> <version script> <library>...): every object of the libraries, as lib/lib<name>.so.
function(shared_library name exports)
    set(exports ${CMAKE_CURRENT_SOURCE_DIR}/${exports})
    add_library(${name}_library SHARED)
    foreach(library IN LISTS ARGN)
        target_sources(${name}_library PRIVATE $<TARGET_OBJECTS:${library}>)
    endforeach()
    target_link_libraries(${name}_library PRIVATE ${ARGN})
    target_link_options(${name}_library PRIVATE LINKER:--version-script=${exports} LINKER:--no-undefined)
    set_target_properties(${name}_library PROPERTIES OUTPUT_NAME ${name} LINK_DEPENDS ${exports})
endfunction()

# The thread sanitizer reads which libraries' reports to skip, and why, from one file.
set(TEST_ENVIRONMENT "")
if(CMAKE_CXX_FLAGS MATCHES "sanitize=thread")
    set(TEST_ENVIRONMENT "TSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/third_party_races.supp")
endif()

# tests(<folder> <dependency>...): "game/core" gives bin/game_core_tests, whose cases are game_core.<Suite>.<Name>.
function(tests folder)
    string(REPLACE "/" "_" name ${folder})
    folder_sources(sources ${folder})
    add_executable(${name}_tests ${sources})
    link_program(${name}_tests ${ARGN} GTest::gmock GTest::gtest_main)
    gtest_discover_tests(${name}_tests TEST_PREFIX ${name}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                         NO_PRETTY_VALUES PROPERTIES TIMEOUT 600 ENVIRONMENT "${TEST_ENVIRONMENT}")
endfunction()
