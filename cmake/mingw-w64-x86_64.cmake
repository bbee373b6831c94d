# SPDX-FileCopyrightText: 2026 tým Oblakan
#
# SPDX-License-Identifier: CC-BY-SA-4.0

# Cross builds for 64-bit Windows with MinGW-w64 (Debian's
# g++-mingw-w64-x86-64-posix), whose test programs ctest runs under Wine.
#
#   cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
#         -DOBLAKAN_QT_WINDOWS=<the folder scripts/build-qt-windows prints>
#
# Without OBLAKAN_QT_WINDOWS only the GUI-free parts build (-DOBLAKAN_GUI=OFF).

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

# The posix flavour, for std::thread and the C++ library's other thread parts.
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
# Qt for Windows is a root of its own; its tools (moc, rcc, uic) are the host's.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES OBLAKAN_QT_WINDOWS)
if(OBLAKAN_QT_WINDOWS)
    list(APPEND CMAKE_FIND_ROOT_PATH ${OBLAKAN_QT_WINDOWS})
endif()
if(NOT DEFINED QT_HOST_PATH)
    set(QT_HOST_PATH /usr CACHE PATH "The host's Qt, whose tools a cross build runs")
    set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake CACHE PATH "The host Qt's CMake packages")
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The programs share the compiler's runtime DLLs with the Qt libraries, one C++
# runtime in each process; the build's own tests find them, and Qt's, through
# a wrapper of wine that the project writes (cmake/WineRun.cmake).
find_program(OBLAKAN_WINE NAMES wine64 wine REQUIRED)
