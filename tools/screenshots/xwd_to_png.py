#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 tým Oblakan
#
# SPDX-License-Identifier: CC-BY-SA-4.0

"""Cuts a rectangle out of an X window dump (Xvfb's -fbdir screen) as a PNG.

    xwd_to_png.py <screen.xwd> <x> <y> <width> <height> <out.png>

Reads the true-colour dumps Xvfb keeps of its screens (32 bits a pixel).
"""

import struct
import sys
import zlib


def main():
    if len(sys.argv) != 7:
        sys.exit(__doc__)
    with open(sys.argv[1], "rb") as dump:
        data = dump.read()
    fields = struct.unpack(">25I", data[:100])
    header_size, depth, width, height = fields[0], fields[3], fields[4], fields[5]
    byte_order, bits_per_pixel, bytes_per_line = fields[7], fields[11], fields[12]
    red_mask, green_mask, blue_mask = fields[14], fields[15], fields[16]
    colours = fields[19]
    if bits_per_pixel != 32 or depth < 24:
        sys.exit(f"{sys.argv[1]}: {bits_per_pixel} bits a pixel, not a 32-bit true-colour dump")
    pixels = header_size + colours * 12
    order = "<" if byte_order == 0 else ">"
    x0, y0, w, h = (int(value) for value in sys.argv[2:6])
    if x0 < 0 or y0 < 0 or x0 + w > width or y0 + h > height:
        sys.exit("the rectangle is not on the screen")

    def channel(value, mask):
        shift = (mask & -mask).bit_length() - 1
        return (value & mask) >> shift

    rows = []
    for y in range(y0, y0 + h):
        start = pixels + y * bytes_per_line + x0 * 4
        values = struct.unpack(f"{order}{w}I", data[start : start + w * 4])
        rows.append(b"\0" + bytes(c for v in values for c in (channel(v, red_mask), channel(v, green_mask), channel(v, blue_mask))))

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    with open(sys.argv[6], "wb") as png:
        png.write(b"\x89PNG\r\n\x1a\n")
        png.write(chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0)))
        png.write(chunk(b"IDAT", zlib.compress(b"".join(rows), 9)))
        png.write(chunk(b"IEND", b""))


if __name__ == "__main__":
    main()
