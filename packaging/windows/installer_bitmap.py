#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 tým Oblakan
#
# SPDX-License-Identifier: CC-BY-SA-4.0

"""Makes a picture of the installer's pages from the program's icon.

    installer_bitmap.py <icon.png> <width> <height> <x> <y> <top colour> <bottom colour> <out.bmp>

The icon (an 8-bit RGBA PNG, as rsvg-convert draws it) is laid at x, y on a
background that runs from the top colour to the bottom one ("#rrggbb"), and
the whole is written as the 24-bit BMP that NSIS's pages take.
"""

import struct
import sys
import zlib


def read_png(path):
    """The width, height and rows of RGBA bytes of a non-interlaced 8-bit RGBA PNG."""
    with open(path, "rb") as png:
        data = png.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        sys.exit(f"{path}: not a PNG")
    position, compressed, header = 8, b"", None
    while position < len(data):
        (length,) = struct.unpack(">I", data[position : position + 4])
        kind = data[position + 4 : position + 8]
        body = data[position + 8 : position + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            compressed += body
        position += 12 + length
    width, height, depth, colour, _, _, interlace = header
    if (depth, colour, interlace) != (8, 6, 0):
        sys.exit(f"{path}: not a non-interlaced 8-bit RGBA PNG")
    raw = zlib.decompress(compressed)
    stride = width * 4
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        row = bytearray(raw[y * (stride + 1) + 1 : (y + 1) * (stride + 1)])
        for i in range(stride):
            left = row[i - 4] if i >= 4 else 0
            up = previous[i]
            up_left = previous[i - 4] if i >= 4 else 0
            if kind == 1:
                row[i] = (row[i] + left) & 0xFF
            elif kind == 2:
                row[i] = (row[i] + up) & 0xFF
            elif kind == 3:
                row[i] = (row[i] + (left + up) // 2) & 0xFF
            elif kind == 4:
                estimate = left + up - up_left
                distances = (abs(estimate - left), abs(estimate - up), abs(estimate - up_left))
                nearest = (left, up, up_left)[distances.index(min(distances))]
                row[i] = (row[i] + nearest) & 0xFF
        rows.append(row)
        previous = row
    return width, height, rows


def colour(text):
    return tuple(int(text[i : i + 2], 16) for i in (1, 3, 5))


def main():
    if len(sys.argv) != 9:
        sys.exit(__doc__)
    icon, out = sys.argv[1], sys.argv[8]
    width, height, x0, y0 = (int(value) for value in sys.argv[2:6])
    top, bottom = colour(sys.argv[6]), colour(sys.argv[7])
    icon_width, icon_height, icon_rows = read_png(icon)

    canvas = []
    for y in range(height):
        share = y / max(height - 1, 1)
        background = tuple(round(t + (b - t) * share) for t, b in zip(top, bottom))
        canvas.append([background] * width)
    for y in range(icon_height):
        for x in range(icon_width):
            if not (0 <= x0 + x < width and 0 <= y0 + y < height):
                continue
            r, g, b, a = icon_rows[y][x * 4 : x * 4 + 4]
            under = canvas[y0 + y][x0 + x]
            canvas[y0 + y][x0 + x] = tuple(round((c * a + u * (255 - a)) / 255) for c, u in zip((r, g, b), under))

    # Bottom-up rows of blue, green, red, each padded to four bytes.
    padding = b"\0" * ((4 - width * 3 % 4) % 4)
    pixels = b"".join(bytes(v for pixel in row for v in pixel[::-1]) + padding for row in reversed(canvas))
    header = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    with open(out, "wb") as bmp:
        bmp.write(struct.pack("<2sIHHI", b"BM", 14 + len(header) + len(pixels), 0, 0, 14 + len(header)))
        bmp.write(header + pixels)


if __name__ == "__main__":
    main()
