# SPDX-FileCopyrightText: 2026 tým Oblakan
#
# SPDX-License-Identifier: CC-BY-SA-4.0

# Run by CPack once the install is staged, before the installer is made. In a
# folder of its own the program keeps its diary in the "log" beside it; in the
# installed program folder that diary would be replaced by the next install
# and removed by the uninstaller. So the two month folders move to "šablony",
# where the launcher takes them from to make the diary folder in Documents.
if(NOT CPACK_GENERATOR STREQUAL "NSIS")
    return() # a source package keeps the tree as it is
endif()
set(staged "${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
file(MAKE_DIRECTORY "${staged}/šablony")
foreach(folder IN ITEMS "log" "prázdné logy")
    if(NOT IS_DIRECTORY "${staged}/${folder}")
        message(FATAL_ERROR "The staged install has no ${folder} folder.")
    endif()
    file(RENAME "${staged}/${folder}" "${staged}/šablony/${folder}")
endforeach()
