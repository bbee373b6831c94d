# SPDX-FileCopyrightText: 2026 tým Oblakan
#
# SPDX-License-Identifier: CC-BY-SA-4.0

# The Debian changelog (packaging/changelog) is the one record of the
# releases: each entry's version, date and notes. The project's version, the
# Windows version information, the manual pages' date and the AppStream
# releases are all read from it.
#
#   oblakan_changelog_newest(<file> <version-var> <date-var>)
#       the newest entry's version and its date as YYYY-MM-DD
#   oblakan_changelog_appstream_releases(<file> <xml-var>)
#       every entry as an AppStream <release>, newest first

# "Wed, 16 Dec 2026 18:00:00 +0000" of a trailer line as 2026-12-16.
function(oblakan_changelog_date trailer out)
    if(NOT trailer MATCHES "^ -- .*  [A-Z][a-z][a-z], ([0-9][0-9]?) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
        message(FATAL_ERROR "packaging/changelog: no date in the trailer line: ${trailer}")
    endif()
    set(day ${CMAKE_MATCH_1})
    set(month_name ${CMAKE_MATCH_2})
    set(year ${CMAKE_MATCH_3})
    set(month_names Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
    list(FIND month_names "${month_name}" month)
    if(month EQUAL -1)
        message(FATAL_ERROR "packaging/changelog: no month called ${month_name}: ${trailer}")
    endif()
    math(EXPR month "${month} + 1")
    string(LENGTH "${day}" day_length)
    if(day_length EQUAL 1)
        set(day "0${day}")
    endif()
    if(month LESS 10)
        set(month "0${month}")
    endif()
    set(${out} "${year}-${month}-${day}" PARENT_SCOPE)
endfunction()

# The entries as parallel lists: versions, dates, and the notes of each (its
# "  * " items, continuation lines joined, items separated by the control
# character 31), still hidden by oblakan_changelog_hide.
function(oblakan_changelog_entries file versions_out dates_out notes_out)
    # Read whole and split here: file(STRINGS) would split lines at semicolons.
    file(READ "${file}" content)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${file}")
    oblakan_changelog_hide(content)
    string(REPLACE "\n" ";" lines "${content}")
    set(versions)
    set(dates)
    set(all_notes)
    set(in_entry FALSE)
    string(ASCII 31 item_separator)
    foreach(line IN LISTS lines)
        set(text "${line}")
        oblakan_changelog_restore(line)
        if(line MATCHES "^oblakan \\(([0-9][0-9.]*)\\) [a-z-]+; urgency=[a-z]+$")
            if(in_entry)
                message(FATAL_ERROR "packaging/changelog: the entry ${version} has no trailer line")
            endif()
            set(version ${CMAKE_MATCH_1})
            set(in_entry TRUE)
            set(notes "")
        elseif(in_entry AND text MATCHES "^  \\* (.*)$")
            if(NOT notes STREQUAL "")
                string(APPEND notes "${item_separator}")
            endif()
            string(APPEND notes "${CMAKE_MATCH_1}")
        elseif(in_entry AND text MATCHES "^    +(.*)$")
            string(APPEND notes " ${CMAKE_MATCH_1}")
        elseif(in_entry AND line MATCHES "^ -- ")
            oblakan_changelog_date("${line}" date)
            list(APPEND versions ${version})
            list(APPEND dates ${date})
            list(APPEND all_notes "${notes}")
            set(in_entry FALSE)
        elseif(NOT line STREQUAL "")
            message(FATAL_ERROR "packaging/changelog: a line that belongs to no entry: ${line}")
        endif()
    endforeach()
    if(in_entry OR NOT versions)
        message(FATAL_ERROR "packaging/changelog: no complete entry")
    endif()
    set(${versions_out} ${versions} PARENT_SCOPE)
    set(${dates_out} ${dates} PARENT_SCOPE)
    set(${notes_out} ${all_notes} PARENT_SCOPE)
endfunction()

# Hides the characters that CMake's lists treat specially (; [ ] \) behind
# control characters that no changelog holds, and puts them back.
function(oblakan_changelog_hide variable)
    string(ASCII 27 backslash)
    string(ASCII 28 semicolon)
    string(ASCII 29 open)
    string(ASCII 30 close)
    set(value "${${variable}}")
    string(REPLACE "\\" "${backslash}" value "${value}")
    string(REPLACE ";" "${semicolon}" value "${value}")
    string(REPLACE "[" "${open}" value "${value}")
    string(REPLACE "]" "${close}" value "${value}")
    set(${variable} "${value}" PARENT_SCOPE)
endfunction()

function(oblakan_changelog_restore variable)
    string(ASCII 27 backslash)
    string(ASCII 28 semicolon)
    string(ASCII 29 open)
    string(ASCII 30 close)
    set(value "${${variable}}")
    string(REPLACE "${backslash}" "\\" value "${value}")
    string(REPLACE "${semicolon}" ";" value "${value}")
    string(REPLACE "${open}" "[" value "${value}")
    string(REPLACE "${close}" "]" value "${value}")
    set(${variable} "${value}" PARENT_SCOPE)
endfunction()

function(oblakan_changelog_newest file version_out date_out)
    oblakan_changelog_entries("${file}" versions dates notes)
    list(GET versions 0 version)
    list(GET dates 0 date)
    set(${version_out} ${version} PARENT_SCOPE)
    set(${date_out} ${date} PARENT_SCOPE)
endfunction()

function(oblakan_changelog_appstream_releases file out)
    oblakan_changelog_entries("${file}" versions dates all_notes)
    set(xml "")
    foreach(version date notes IN ZIP_LISTS versions dates all_notes)
        oblakan_changelog_restore(notes)
        string(REPLACE "&" "&amp;" notes "${notes}")
        string(REPLACE "<" "&lt;" notes "${notes}")
        string(REPLACE ">" "&gt;" notes "${notes}")
        string(ASCII 31 item_separator)
        string(REPLACE "${item_separator}" "</li>\n          <li>" notes "${notes}")
        string(APPEND xml "    <release version=\"${version}\" date=\"${date}\">\n"
                          "      <description>\n"
                          "        <ul>\n"
                          "          <li>${notes}</li>\n"
                          "        </ul>\n"
                          "      </description>\n"
                          "    </release>\n")
    endforeach()
    string(STRIP "${xml}" xml)
    set(${out} "${xml}" PARENT_SCOPE)
endfunction()
