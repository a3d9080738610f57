#!/usr/bin/env python3
"""Draws the program's cursor pictures and writes them as PNG files with transparency.

Run from anywhere: python3 src/res/cursorimages.py. It writes, beside this script,
  hand.png   cursor 145, the hand of Move Page and of the links: 32 x 32, its hot spot at the top-left
             corner, where the tip of the pointing finger is
Black outline, white fill, everything else transparent. Only the standard library is needed.
"""

import os
import struct
import zlib

SIZE = 32

HAND = [
    "..kk............",
    ".kwwk...........",
    ".kwwk...........",
    ".kwwk...........",
    ".kwwk...........",
    ".kwwkkk.........",
    ".kwwkwwkkk......",
    ".kwwkwwkwwkk....",
    ".kwwkwwkwwkwk...",
    "kkwwkwwkwwkwwk..",
    "kwkwwwwwwwwwwk..",
    "kwwwwwwwwwwwwk..",
    ".kwwwwwwwwwwwk..",
    ".kwwwwwwwwwwwk..",
    "..kwwwwwwwwwwk..",
    "..kwwwwwwwwwk...",
    "...kwwwwwwwwk...",
    "...kwwwwwwwwk...",
    "...kkkkkkkkkk...",
]

COLOURS = {'k': (0, 0, 0, 255), 'w': (255, 255, 255, 255), '.': (0, 0, 0, 0)}


def chunk(kind, data):
    return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data) & 0xFFFFFFFF)


def write_rgba(path, rows):
    scanlines = b''.join(b'\0' + b''.join(bytes(COLOURS[c]) for c in row) for row in rows)
    header = struct.pack('>IIBBBBB', SIZE, SIZE, 8, 6, 0, 0, 0)
    with open(path, 'wb') as f:
        f.write(b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', header) + chunk(b'IDAT', zlib.compress(scanlines, 9)) +
                chunk(b'IEND', b''))


def main():
    rows = [row.ljust(SIZE, '.') for row in HAND] + ['.' * SIZE] * (SIZE - len(HAND))
    assert len(rows) == SIZE and all(len(row) == SIZE for row in rows)
    write_rgba(os.path.join(os.path.dirname(os.path.abspath(__file__)), 'hand.png'), rows)


if __name__ == '__main__':
    main()
