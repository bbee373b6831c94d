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

# The entries: their versions and dates as lists, and all of them as
# AppStream <release> elements, newest first. The lines are taken one by one
# from the text rather than as a CMake list, which would split them at a
# semicolon and bend them at brackets and backslashes.
function(oblakan_changelog_entries file versions_out dates_out releases_out)
    file(READ "${file}" content)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${file}")
    set(versions)
    set(dates)
    set(releases "")
    set(in_entry FALSE)
    while(NOT content STREQUAL "")
        string(FIND "${content}" "\n" end)
        if(end EQUAL -1)
            set(line "${content}")
            set(content "")
        else()
            string(SUBSTRING "${content}" 0 ${end} line)
            math(EXPR end "${end} + 1")
            string(SUBSTRING "${content}" ${end} -1 content)
        endif()
        string(REPLACE "&" "&amp;" text "${line}")
        string(REPLACE "<" "&lt;" text "${text}")
        string(REPLACE ">" "&gt;" text "${text}")
        if(line MATCHES "^oblakan \\(([0-9][0-9.]*)\\) [a-z-]+; urgency=[a-z]+$")
            if(in_entry)
                message(FATAL_ERROR "packaging/changelog: the entry ${version} has no trailer line")
            endif()
            set(version ${CMAKE_MATCH_1})
            set(in_entry TRUE)
            set(notes "")
        elseif(in_entry AND text MATCHES "^  \\* (.*)$")
            if(NOT notes STREQUAL "")
                string(APPEND notes "</li>\n          <li>")
            endif()
            string(APPEND notes "${CMAKE_MATCH_1}")
        elseif(in_entry AND text MATCHES "^    +(.*)$")
            string(APPEND notes " ${CMAKE_MATCH_1}")
        elseif(in_entry AND line MATCHES "^ -- ")
            oblakan_changelog_date("${line}" date)
            list(APPEND versions ${version})
            list(APPEND dates ${date})
            string(APPEND releases "    <release version=\"${version}\" date=\"${date}\">\n"
                                   "      <description>\n"
                                   "        <ul>\n"
                                   "          <li>${notes}</li>\n"
                                   "        </ul>\n"
                                   "      </description>\n"
                                   "    </release>\n")
            set(in_entry FALSE)
        elseif(NOT line STREQUAL "")
            message(FATAL_ERROR "packaging/changelog: a line that belongs to no entry: ${line}")
        endif()
    endwhile()
    if(in_entry OR NOT versions)
        message(FATAL_ERROR "packaging/changelog: no complete entry")
    endif()
    string(STRIP "${releases}" releases)
    set(${versions_out} ${versions} PARENT_SCOPE)
    set(${dates_out} ${dates} PARENT_SCOPE)
    set(${releases_out} "${releases}" PARENT_SCOPE)
endfunction()

function(oblakan_changelog_newest file version_out date_out)
    oblakan_changelog_entries("${file}" versions dates releases)
    list(GET versions 0 version)
    list(GET dates 0 date)
    set(${version_out} ${version} PARENT_SCOPE)
    set(${date_out} ${date} PARENT_SCOPE)
endfunction()

function(oblakan_changelog_appstream_releases file out)
    oblakan_changelog_entries("${file}" versions dates releases)
    set(${out} "${releases}" PARENT_SCOPE)
endfunction()
