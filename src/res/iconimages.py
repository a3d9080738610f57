#!/usr/bin/env python3
"""Draws the program's icon and writes it as PNG files with transparency.

Run from anywhere: python3 src/res/iconimages.py. It writes, beside this script,
  icon48.png   icon 128, the program's, 48 x 48: a sheet of labels, the first one carrying the rows of a
               stacked barcode
The icon of the About box, of the windows and of the desktop entry. Only the standard library is needed.
"""

import os
import struct
import zlib

OUTLINE = (64, 64, 64, 255)
SHEET = (255, 255, 255, 255)
LABEL = (214, 232, 250, 255)
BAR = (0, 0, 0, 255)
CLEAR = (0, 0, 0, 0)


def chunk(kind, data):
    return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data) & 0xFFFFFFFF)


def write_rgba(path, pixels):
    size = len(pixels)
    scanlines = b''.join(b'\0' + b''.join(bytes(p) for p in row) for row in pixels)
    header = struct.pack('>IIBBBBB', size, size, 8, 6, 0, 0, 0)
    with open(path, 'wb') as f:
        f.write(b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', header) + chunk(b'IDAT', zlib.compress(scanlines, 9)) +
                chunk(b'IEND', b''))


def draw(size):
    """A portrait sheet with two columns of three labels; the top-left label holds barcode rows."""
    s = size / 48.0
    px = [[CLEAR] * size for _ in range(size)]

    def rect(x0, y0, x1, y1, colour):
        for y in range(max(0, round(y0 * s)), min(size, round(y1 * s))):
            for x in range(max(0, round(x0 * s)), min(size, round(x1 * s))):
                px[y][x] = colour

    rect(8, 2, 40, 46, OUTLINE)
    rect(9, 3, 39, 45, SHEET)
    for col in range(2):
        for row in range(3):
            x0, y0 = 11 + col * 14, 5 + row * 13
            rect(x0, y0, x0 + 12, y0 + 11, LABEL)
    # Rows of modules in the first label, wide and narrow bars as a stacked symbol prints them.
    pattern = [2, 1, 1, 2, 1, 1, 3, 1, 1, 2]
    for band in range(3):
        y0 = 6 + band * 3
        x = 12.0
        for i, width in enumerate(pattern[band:] + pattern[:band]):
            if x + width > 22:
                break
            if i % 2 == 0:
                rect(x, y0, x + width, y0 + 2, BAR)
            x += width
    return px


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    write_rgba(os.path.join(here, 'icon48.png'), draw(48))


if __name__ == '__main__':
    main()
