# SPDX-FileCopyrightText: 2026 tým Oblakan
#
# SPDX-License-Identifier: CC-BY-SA-4.0

# The Windows program: its icon, manifest and version information, and what
# it needs beside it to run on a bare Windows.
#
#   oblakan_windows_resources(<target>)
#   oblakan_windows_deploy(<target>)

# The icon, the manifest and the version information, built into the .exe.
function(oblakan_windows_resources target)
    find_program(OBLAKAN_RSVG_CONVERT rsvg-convert REQUIRED)
    find_program(OBLAKAN_ICOTOOL icotool REQUIRED)
    set(dir ${CMAKE_CURRENT_BINARY_DIR}/windows)
    set(svg ${PROJECT_SOURCE_DIR}/assets/oblakan.svg)
    # The sizes Explorer, the task bar and the Start menu ask for; the largest
    # is kept as PNG inside the .ico, as Windows expects at 256 px.
    set(sizes 16 20 24 32 40 48 64 128)
    set(render)
    set(small)
    foreach(size IN LISTS sizes ITEMS 256)
        list(APPEND render COMMAND ${OBLAKAN_RSVG_CONVERT} --width ${size} --height ${size}
                                   --output ${dir}/icon-${size}.png ${svg})
        if(NOT size EQUAL 256)
            list(APPEND small ${dir}/icon-${size}.png)
        endif()
    endforeach()
    set(ico ${dir}/oblakan.ico)
    add_custom_command(OUTPUT ${ico}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
        ${render}
        COMMAND ${OBLAKAN_ICOTOOL} --create --output=${ico} ${small} --raw=${dir}/icon-256.png
        DEPENDS ${svg}
        VERBATIM)

    string(REPLACE "." "," OBLAKAN_VERSION_COMMAS "${OBLAKAN_VERSION_QUAD}")
    set(OBLAKAN_ICO ${ico})
    set(OBLAKAN_MANIFEST ${dir}/oblakan.manifest)
    configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/oblakan.manifest.in ${OBLAKAN_MANIFEST} @ONLY)
    configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/oblakan.rc.in ${dir}/oblakan.rc @ONLY)
    target_sources(${target} PRIVATE ${dir}/oblakan.rc)
    set_source_files_properties(${dir}/oblakan.rc PROPERTIES OBJECT_DEPENDS "${ico};${OBLAKAN_MANIFEST}")
endfunction()

# Beside the program: the Qt libraries it uses, the windows platform plugin
# and the windowsvista style, Qt's Czech translation, and with MinGW the
# compiler's runtime and, in licence\, the licences of Oblakan and of the
# libraries linked into it statically. Qt's deploy tool is not there for a
# cross build, and the program needs no more than these, so they are
# installed by name; a test reads the imports of everything installed and
# fails on one that is missing.
function(oblakan_windows_deploy target)
    if(NOT MINGW)
        # MSVC builds on Windows itself, where Qt's deploy script runs windeployqt.
        qt_generate_deploy_app_script(TARGET ${target} FILENAME_VARIABLE deploy_script NO_UNSUPPORTED_PLATFORM_ERROR)
        install(SCRIPT ${deploy_script})
        return()
    endif()
    include(${PROJECT_SOURCE_DIR}/cmake/MinGWRuntime.cmake)
    oblakan_mingw_runtime_dlls(runtime)
    oblakan_install_dlls(. $<TARGET_FILE:Qt6::Core> $<TARGET_FILE:Qt6::Gui> $<TARGET_FILE:Qt6::Widgets> ${runtime})
    oblakan_install_dlls(platforms $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin>)
    oblakan_install_dlls(styles $<TARGET_FILE:Qt6::QWindowsVistaStylePlugin>)
    # Qt's Czech translation, Debian's own (qt6-translations-l10n): the same
    # file for every system. The build's programs, the tests among them, find
    # it beside them as the installed program does.
    find_file(OBLAKAN_QTBASE_CS qtbase_cs.qm PATHS /usr/share/qt6/translations NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH
              REQUIRED)
    install(FILES ${OBLAKAN_QTBASE_CS} DESTINATION translations)
    file(COPY ${OBLAKAN_QTBASE_CS} DESTINATION ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/translations)
    # libxlsxwriter's licence covers the parts it bundles (minizip among
    # them); zlib's is Debian's copyright file of the zlib linked in.
    install(FILES ${PROJECT_SOURCE_DIR}/LICENSES/CC-BY-SA-4.0.txt DESTINATION licence RENAME Oblakan.txt)
    install(FILES ${OBLAKAN_XLSXWRITER_LICENCE} DESTINATION licence RENAME libxlsxwriter.txt)
    install(FILES ${OBLAKAN_ZLIB_LICENCE} DESTINATION licence RENAME zlib.txt)
endfunction()

# Installs DLLs into <destination>, and, when the install strips (install
# --strip, or CPack for what is shipped), strips them as CMake strips the
# programs: Qt's DLLs and the compiler's runtime carry their debug
# information, two thirds of their size, which no user needs.
function(oblakan_install_dlls destination)
    install(FILES ${ARGN} DESTINATION ${destination})
    foreach(dll IN LISTS ARGN)
        install(CODE "
            if(CMAKE_INSTALL_DO_STRIP)
                execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-unneeded
                    \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${destination}/$<PATH:GET_FILENAME,${dll}>\"
                    COMMAND_ERROR_IS_FATAL ANY)
            endif()")
    endforeach()
endfunction()
