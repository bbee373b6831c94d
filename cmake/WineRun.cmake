# SPDX-FileCopyrightText: 2026 tým Oblakan
#
# SPDX-License-Identifier: CC-BY-SA-4.0

# A cross build for Windows runs its programs (tests, and the test lists read
# from them) under Wine, through a wrapper that puts the compiler's runtime
# DLLs and Qt's on Wine's search path, as they lie beside an installed program.
include(${CMAKE_CURRENT_LIST_DIR}/MinGWRuntime.cmake)
oblakan_mingw_runtime_dlls(runtime)
set(dll_dirs)
foreach(dll IN LISTS runtime)
    get_filename_component(dir ${dll} DIRECTORY)
    list(APPEND dll_dirs ${dir})
endforeach()
if(OBLAKAN_GUI)
    get_target_property(qt_core Qt6::Core LOCATION)
    get_filename_component(dir ${qt_core} DIRECTORY)
    list(APPEND dll_dirs ${dir})
endif()
list(REMOVE_DUPLICATES dll_dirs)
# Wine takes Windows paths; Z: is the host's root.
list(TRANSFORM dll_dirs PREPEND "Z:")
list(JOIN dll_dirs "|" OBLAKAN_WINEPATH)
string(REPLACE "/" "\\" OBLAKAN_WINEPATH "${OBLAKAN_WINEPATH}")
string(REPLACE "|" ";" OBLAKAN_WINEPATH "${OBLAKAN_WINEPATH}")
configure_file(${CMAKE_CURRENT_LIST_DIR}/wine-run.in ${PROJECT_BINARY_DIR}/wine-run @ONLY
    FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR ${PROJECT_BINARY_DIR}/wine-run)
