set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

# Descriptors name only the fields that they need, so missing initialisers are no fault.
add_compile_options(-Wall -Wextra -Wpedantic -Werror -Wnon-virtual-dtor -Woverloaded-virtual
                    -Wno-missing-field-initializers)

if(CMAKE_CXX_COMPILER_ID STREQUAL GNU)
    add_compile_options(-Wshadow=local)
    # GCC 12 reports impossible overlaps and uninitialised optionals inside the standard library once it inlines.
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # With paths relative to the checkout, every clone shares the same cache entries.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Thin archives only list their objects, so a change of one file does not copy all the others.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcsT <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_FINISH "")

add_library(reelhaven_checks INTERFACE)
if(REELHAVEN_SANITIZE)
    set(SANITIZERS -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    target_compile_options(reelhaven_checks INTERFACE ${SANITIZERS} -fno-omit-frame-pointer)
    target_compile_definitions(reelhaven_checks INTERFACE _GLIBCXX_ASSERTIONS)
    target_link_options(reelhaven_checks INTERFACE ${SANITIZERS})
endif()
if(REELHAVEN_FUZZ)
    # Every library reports its coverage to libFuzzer; only the fuzz targets link its driver.
    target_compile_options(reelhaven_checks INTERFACE -fsanitize=fuzzer-no-link)
endif()
