# SPDX-FileCopyrightText: 2026 tým Oblakan
#
# SPDX-License-Identifier: CC-BY-SA-4.0

# cmake/Changelog.cmake on a changelog of two entries whose notes hold what
# CMake's lists and XML treat specially: a semicolon, brackets, a backslash at
# a line's end, and < > &.
#   cmake -DCHANGELOG_MODULE=<cmake/Changelog.cmake> -DSCRATCH=<folder> -P changelog_test.cmake
include(${CHANGELOG_MODULE})
set(changelog ${SCRATCH}/changelog)
file(WRITE ${changelog} [=[oblakan (1.1) unstable; urgency=medium

  * Saves are safer; a [note and a backslash \
    and <tags> & more.
  * A second item ] closes.

 -- tým Oblakan <autor@oblakan.example>  Thu, 7 Jan 2027 18:00:00 +0000

oblakan (1.0) unstable; urgency=medium

  * First.

 -- tým Oblakan <autor@oblakan.example>  Wed, 16 Dec 2026 18:00:00 +0000
]=])

oblakan_changelog_newest(${changelog} version date)
if(NOT version STREQUAL "1.1" OR NOT date STREQUAL "2027-01-07")
    message(FATAL_ERROR "the newest entry read as ${version} of ${date}")
endif()

oblakan_changelog_appstream_releases(${changelog} xml)
set(expected [=[<release version="1.1" date="2027-01-07">
      <description>
        <ul>
          <li>Saves are safer; a [note and a backslash \ and &lt;tags&gt; &amp; more.</li>
          <li>A second item ] closes.</li>
        </ul>
      </description>
    </release>
    <release version="1.0" date="2026-12-16">
      <description>
        <ul>
          <li>First.</li>
        </ul>
      </description>
    </release>]=])
if(NOT xml STREQUAL expected)
    message(FATAL_ERROR "the AppStream releases read:\n${xml}")
endif()
