# SPDX-FileCopyrightText: 2026 tým Oblakan
#
# SPDX-License-Identifier: CC-BY-SA-4.0

# Settings for the project's own targets only; third-party code (Qt,
# GoogleTest) comes in as system headers and is built without them.
#
#   oblakan_own_target(<target> [NO_SANITIZERS])
#
# Strict warnings, errors with OBLAKAN_WERROR, <windows.h> trimmed on Windows,
# with OBLAKAN_SANITIZE the address and undefined-behaviour sanitizers, and
# with OBLAKAN_REPRODUCIBLE no path of the tree or the build in what is built.
# NO_SANITIZERS is for a library preloaded into other programs, which cannot
# carry the sanitizers' runtime.
function(oblakan_own_target target)
    cmake_parse_arguments(PARSE_ARGV 1 own "NO_SANITIZERS" "" "")
    if(MSVC)
        target_compile_options(${target} PRIVATE /W4 /permissive- /utf-8 $<$<BOOL:${OBLAKAN_WERROR}>:/WX>)
        # The standard C calls (getenv) are used as they are, not Microsoft's variants.
        target_compile_definitions(${target} PRIVATE _CRT_SECURE_NO_WARNINGS)
    else()
        target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic $<$<BOOL:${OBLAKAN_WERROR}>:-Werror>)
    endif()
    if(WIN32)
        # <windows.h> without its min and max macros and its rarely used parts.
        target_compile_definitions(${target} PRIVATE NOMINMAX WIN32_LEAN_AND_MEAN)
    endif()
    if(OBLAKAN_REPRODUCIBLE AND NOT MSVC)
        # As one argument each, which a path with a space needs (dpkg-buildflags
        # leaves such a tree's path in).
        target_compile_options(${target} PRIVATE "-ffile-prefix-map=${PROJECT_SOURCE_DIR}=.")
        cmake_path(IS_PREFIX PROJECT_SOURCE_DIR "${PROJECT_BINARY_DIR}" build_in_tree)
        if(NOT build_in_tree)
            target_compile_options(${target} PRIVATE "-ffile-prefix-map=${PROJECT_BINARY_DIR}=build")
        endif()
    endif()
    if(OBLAKAN_SANITIZE AND NOT own_NO_SANITIZERS)
        target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-sanitize-recover=undefined
                                                 -fno-omit-frame-pointer)
        target_link_options(${target} PRIVATE -fsanitize=address,undefined)
    endif()
endfunction()
