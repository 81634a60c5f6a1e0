# reelhaven_library(<target> <folder> [PUBLIC <target>...] [PRIVATE <target>...])
# One static library of every source file under the folder.
function(reelhaven_library target folder)
    cmake_parse_arguments(LINK "" "" "PUBLIC;PRIVATE" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC reelhaven_checks ${LINK_PUBLIC} PRIVATE ${LINK_PRIVATE})
endfunction()

# reelhaven_tests(<target> <folder> <library>...)
# One test program of every source file under the folder.
function(reelhaven_tests target folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    add_executable(${target} ${sources})
    target_link_libraries(${target} PRIVATE ${ARGN} GTest::gmock_main)
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 600)
endfunction()
