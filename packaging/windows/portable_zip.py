#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 tým Oblakan
#
# SPDX-License-Identifier: CC-BY-SA-4.0

"""Packs a folder into a zip for Windows, the same bytes from the same files.

    portable_zip.py <folder> <zip file>

The folder becomes the zip's one top folder, under its own name. Entries go
in in the order of their names, each with the time SOURCE_DATE_EPOCH (in UTC)
and the attributes of a plain Windows file or folder, so that neither the
file system's order nor the files' times nor the umask reach the zip. Names
are stored in UTF-8 and marked so, which Explorer, 7-Zip and Python read
("prázdné logy"). Info-ZIP's unzip takes a name of an entry made on Windows
for the DOS code page whatever its mark says, so a name beyond ASCII also
carries Info-ZIP's own Unicode Path field, which unzip reads first.
"""

import os
import struct
import sys
import time
import zipfile
import zlib

# FILE_ATTRIBUTE_DIRECTORY and FILE_ATTRIBUTE_ARCHIVE, in the low byte of the
# external attributes of an entry made on MS-DOS or Windows.
DIRECTORY = 0x10
ARCHIVE = 0x20

# Info-ZIP's Unicode Path extra field: its tag and the one version there is.
UNICODE_PATH = 0x7075
UNICODE_PATH_VERSION = 1


def unicode_path_field(name):
    """The field naming an entry in UTF-8, tied by its CRC to the name field,
    which holds the same UTF-8 bytes; none for an ASCII name."""
    encoded = name.encode()
    if encoded.isascii():
        return b""
    return struct.pack("<HHBI", UNICODE_PATH, 5 + len(encoded), UNICODE_PATH_VERSION, zlib.crc32(encoded)) + encoded


def entry(name, date_time, attributes):
    info = zipfile.ZipInfo(name, date_time)
    info.create_system = 0
    info.external_attr = attributes
    info.extra = unicode_path_field(name)
    return info


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    folder, archive = sys.argv[1], sys.argv[2]
    epoch = os.environ.get("SOURCE_DATE_EPOCH")
    if epoch is None:
        sys.exit("portable_zip.py: SOURCE_DATE_EPOCH is not set")
    # The zip format counts from 1980.
    date_time = max(time.gmtime(int(epoch))[:6], (1980, 1, 1, 0, 0, 0))
    top = os.path.basename(os.path.normpath(folder))
    names = []
    for parent, folders, files in os.walk(folder):
        relative = os.path.relpath(parent, folder)
        prefix = top if relative == "." else top + "/" + relative.replace(os.sep, "/")
        names.append(prefix + "/")
        names.extend(prefix + "/" + file for file in files)
    with zipfile.ZipFile(archive, "w", zipfile.ZIP_DEFLATED, compresslevel=9) as zip_file:
        for name in sorted(names, key=lambda n: n.encode()):
            if name.endswith("/"):
                zip_file.writestr(entry(name, date_time, DIRECTORY), b"")
                continue
            with open(os.path.join(folder, name[len(top) + 1 :]), "rb") as source:
                zip_file.writestr(entry(name, date_time, ARCHIVE), source.read(), zipfile.ZIP_DEFLATED, 9)


if __name__ == "__main__":
    main()
