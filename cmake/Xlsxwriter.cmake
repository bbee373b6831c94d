# SPDX-FileCopyrightText: 2026 tým Oblakan
#
# SPDX-License-Identifier: CC-BY-SA-4.0

# libxlsxwriter, which writes the year's workbook, as the target
# oblakan_xlsxwriter: Debian's libxlsxwriter-dev for Debian's build. For
# Windows, the static library that scripts/build-xlsxwriter-windows builds,
# with Debian's static zlib for MinGW-w64, so that neither comes as a DLL;
# OBLAKAN_XLSXWRITER_LICENCE and OBLAKAN_ZLIB_LICENCE are their licences,
# which the Windows program carries.
add_library(oblakan_xlsxwriter INTERFACE)
if(CMAKE_CROSSCOMPILING AND WIN32)
    set(OBLAKAN_XLSXWRITER_WINDOWS "" CACHE PATH "The folder scripts/build-xlsxwriter-windows prints")
    set(xlsxwriter ${OBLAKAN_XLSXWRITER_WINDOWS})
    if(NOT EXISTS ${xlsxwriter}/lib/libxlsxwriter.a)
        message(FATAL_ERROR "No libxlsxwriter for Windows in OBLAKAN_XLSXWRITER_WINDOWS (\"${xlsxwriter}\"): set it to "
                            "the folder scripts/build-xlsxwriter-windows prints, as scripts/configure-windows does")
    endif()
    find_library(OBLAKAN_ZLIB_WINDOWS libz.a REQUIRED)
    target_include_directories(oblakan_xlsxwriter SYSTEM INTERFACE ${xlsxwriter}/include)
    target_link_libraries(oblakan_xlsxwriter INTERFACE ${xlsxwriter}/lib/libxlsxwriter.a ${OBLAKAN_ZLIB_WINDOWS})
    set(OBLAKAN_XLSXWRITER_LICENCE ${xlsxwriter}/share/licences/libxlsxwriter.txt)
    set(OBLAKAN_ZLIB_LICENCE ${xlsxwriter}/share/licences/zlib.txt)
else()
    find_package(PkgConfig REQUIRED)
    pkg_check_modules(OBLAKAN_XLSXWRITER REQUIRED IMPORTED_TARGET xlsxwriter)
    target_link_libraries(oblakan_xlsxwriter INTERFACE PkgConfig::OBLAKAN_XLSXWRITER)
endif()
