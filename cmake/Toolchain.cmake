# Two machines must compute the same game, so floating-point operations are never fused or reordered.
add_compile_options(-ffp-contract=off)

# Records are filled by field name, leaving the rest zero; GCC 12 sees false overlaps inside std::string.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -Wno-restrict)
if(CMAKE_CXX_FLAGS_RELEASE MATCHES "-fsanitize")
    add_compile_options(-Wno-maybe-uninitialized)
else()
    add_compile_options(-Werror)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # With a base folder, all checkouts share one cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
