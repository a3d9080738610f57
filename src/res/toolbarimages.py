#!/usr/bin/env python3
"""Draws the button pictures of the two tool bars and of the font bar's alignment buttons, and writes
them as PNG files.

Run from anywhere: python3 src/res/toolbarimages.py. It writes, beside this script,
  toolbar.png, pagebar.png       24-bit strips, the colour images of the tool bars (bitmaps 162 and 163)
  toolbar16.png, pagebar16.png   the same pictures as 16-colour strips, the tool-bar resources' own
                                 pictures (bitmaps 128 and 130)
  alignleft.png, aligncenter.png 24-bit pictures of left-aligned and centred text lines (bitmaps 141 and
                                 142), their light grey marked transparent so that any button face shows
The pictures are 16 x 16 pixel art in the classic 16-colour palette. Their background and face are
light grey and their outlines black, with dark grey and white for shading, so that the tool bar's
remapping of the standard button colours applies to them. Only the standard library is needed.
"""

import os
import struct
import zlib

# The classic 16 colours, one letter each. '.' and 's' are both light grey: '.' where the button
# face shows through, 's' where a light grey surface belongs to the picture.
PALETTE = {
    'k': (0, 0, 0), 'r': (128, 0, 0), 'g': (0, 128, 0), 'y': (128, 128, 0),
    'b': (0, 0, 128), 'm': (128, 0, 128), 't': (0, 128, 128), 'd': (128, 128, 128),
    '.': (192, 192, 192), 's': (192, 192, 192),
    'R': (255, 0, 0), 'G': (0, 255, 0), 'Y': (255, 255, 0), 'B': (0, 0, 255),
    'M': (255, 0, 255), 'C': (0, 255, 255), 'w': (255, 255, 255),
}
INDEXED = [(0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128),
           (0, 128, 128), (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0),
           (255, 255, 0), (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255)]
assert len(INDEXED) == 16 and set(PALETTE.values()) == set(INDEXED)

SIZE = 16


def blank():
    return [['.'] * SIZE for _ in range(SIZE)]


def grid(rows):
    assert len(rows) == SIZE, rows
    for row in rows:
        assert len(row) == SIZE and set(row) <= set(PALETTE) | {' '}, row
    return [list(row) for row in rows]


def place(picture, part, x0, y0):
    """Draws the rows of part onto the picture at (x0, y0); a space leaves the picture as it is."""
    for y, row in enumerate(part):
        for x, c in enumerate(row):
            if c != ' ' and 0 <= x0 + x < SIZE and 0 <= y0 + y < SIZE:
                picture[y0 + y][x0 + x] = c
    return picture


def box(picture, x0, y0, x1, y1, border, fill=None):
    """A rectangle from (x0, y0) to (x1, y1) inclusive, outlined in border and filled with fill."""
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            edge = x in (x0, x1) or y in (y0, y1)
            if edge:
                picture[y][x] = border
            elif fill:
                picture[y][x] = fill
    return picture


def mirror(picture):
    return [list(reversed(row)) for row in picture]


def page(x0, y0, x1, y1, lines):
    """A white sheet with a folded corner and dark grey text lines."""
    picture = box(blank(), x0, y0, x1, y1, 'k', 'w')
    place(picture, ['k...', 'kk..', 'kwk.', 'kkkk'], x1 - 3, y0)
    for y in lines:
        for x in range(x0 + 2, x1 - 1):
            picture[y][x] = 'd'
    return picture


FLOPPY = [
    'kkkkkkkkkkk',
    'kbkwwwwwkbk',
    'kbkwwwwwkbk',
    'kbkwwwwwkbk',
    'kbbkkkkkbbk',
    'kbbbbbbbbbk',
    'kbbsssssbbk',
    'kbbskkssbbk',
    'kbbskkssbbk',
    'kbbsssssbbk',
    'kkkkkkkkkkk',
]

MAGNIFIER = [
    '....kkkk........',
    '..kkwwwwkk......',
    '..kwwwwwwk......',
    '.kwwwwwwwwk.....',
    '.kwwwwwwwwk.....',
    '.kwwwwwwwwk.....',
    '.kwwwwwwwwk.....',
    '..kwwwwwwk......',
    '..kkwwwwkkk.....',
    '....kkkk.kkk....',
    '..........kkk...',
    '...........kkk..',
    '............kkk.',
    '.............kk.',
    '................',
    '................',
]

SMALL_MAGNIFIER = [
    ' kkkk   ',
    'kwwwwk  ',
    'kwCwwk  ',
    'kwwwwk  ',
    'kwwwwk  ',
    ' kkkkkk ',
    '     kkk',
    '      kk',
]


def new():
    return page(3, 1, 13, 14, [])


def open_():
    return grid([
        '................',
        '................',
        '...........k....',
        '.kkkk.....k.k.k.',
        'kYYYYk.......kk.',
        'kyyyyykkkkk.kkk.',
        'kyyyyyyyyyk.....',
        'kyyyyyyyyyk.....',
        'kyykkkkkkkkkkkkk',
        'kykYYYYYYYYYYYk.',
        'kykYYYYYYYYYYk..',
        'kkYYYYYYYYYYYk..',
        'kkYYYYYYYYYYk...',
        'kYYYYYYYYYYk....',
        'kkkkkkkkkkkk....',
        '................',
    ])


def save():
    return grid([
        '................',
        '.kkkkkkkkkkkkkk.',
        '.kbkwwwwwwwwkbk.',
        '.kbkwwwwwwwwkbk.',
        '.kbkwwwwwwwwkbk.',
        '.kbkwwwwwwwwkbk.',
        '.kbbkkkkkkkkbbk.',
        '.kbbbbbbbbbbbbk.',
        '.kbbbbbbbbbbbbk.',
        '.kbbsssssssbbbk.',
        '.kbbsskksssbbbk.',
        '.kbbsskksssbbbk.',
        '.kbbsskksssbbbk.',
        '.kbbsssssssbbbk.',
        '.kkkkkkkkkkkkkk.',
        '................',
    ])


def save_all():
    picture = place(blank(), FLOPPY, 0, 0)
    return place(picture, FLOPPY, 5, 5)


def copy_to_clipboard():
    picture = box(blank(), 1, 1, 13, 15, 'k', 'y')
    box(picture, 3, 3, 11, 14, 'k', 'w')
    for y in (6, 8, 10, 12):
        for x in range(5, 10):
            picture[y][x] = 'd'
    return place(picture, ['kkkkk', 'ksssk', 'kkkkk'], 5, 0)


def move_page():
    return grid([
        '.......kk.......',
        '......kkkk......',
        '.....kkkkkk.....',
        '.......kk.......',
        '.......kk.......',
        '..k....kk....k..',
        '.kk....kk....kk.',
        'kkkkkkkkkkkkkkkk',
        'kkkkkkkkkkkkkkkk',
        '.kk....kk....kk.',
        '..k....kk....k..',
        '.......kk.......',
        '.......kk.......',
        '.....kkkkkk.....',
        '......kkkk......',
        '.......kk.......',
    ])


def magnifier(sign):
    picture = place(blank(), MAGNIFIER, 0, 1)
    for x in range(3, 9):
        if sign:
            picture[6][x] = picture[7][x] = 'b'
    if sign == '+':
        for y in range(4, 10):
            picture[y][5] = picture[y][6] = 'b'
    if not sign:
        place(picture, ['CC', 'C '], 3, 3)
    return picture


def rotate_left():
    return grid([
        '................',
        '................',
        '......bbbbb.....',
        '....bbbbbbbbb...',
        '...bbb.....bbb..',
        '..bbb.......bb..',
        '..bb.........bb.',
        '..bb.........bb.',
        'bbbbbb.......bb.',
        '.bbbb........bb.',
        '..bb........bbb.',
        '............bb..',
        '..........bbb...',
        '.......bbbbb....',
        '.......bbb......',
        '................',
    ])


def page_setting():
    picture = box(blank(), 2, 1, 13, 14, 'k', 'w')
    for y in (3, 6, 9, 12):
        for x in (4, 9):
            box(picture, x, y, x + 2, y + 1, 't', 't')
    return picture


def options():
    picture = box(blank(), 1, 1, 14, 14, 'k', 's')
    for x in range(2, 14):
        picture[2][x] = 'b'
    for y in (5, 10):
        box(picture, 3, y, 7, y + 4, 'k', 'w')
        place(picture, ['  k', 'k k', ' k '], 4, y + 1)
        for x in range(9, 13):
            picture[y + 2][x] = 'k'
    return picture


def print_preview():
    picture = page(1, 0, 11, 14, [4, 6, 8])
    return place(picture, SMALL_MAGNIFIER, 7, 7)


def print_():
    return grid([
        '................',
        '....kkkkkkkk....',
        '....kwwwwwwk....',
        '....kwddddwk....',
        '....kwwwwwwk....',
        '..kkkkkkkkkkkk..',
        '.kwwwwwwwwwwwwk.',
        '.kssssssssssGsk.',
        '.kssssssssssssk.',
        '.kddddddddddddk.',
        '.kkkkkkkkkkkkkk.',
        '..kwwwwwwwwwwk..',
        '..kwddddddddwk..',
        '..kwwwwwwwwwwk..',
        '..kkkkkkkkkkkk..',
        '................',
    ])


def about():
    return grid([
        '................',
        '.....bbbbbb.....',
        '....bbbbbbbb....',
        '...bbb....bbb...',
        '...bbb....bbb...',
        '..........bbb...',
        '.........bbb....',
        '........bbb.....',
        '.......bbb......',
        '.......bbb......',
        '.......bbb......',
        '................',
        '.......bbb......',
        '.......bbb......',
        '................',
        '................',
    ])


def previous():
    picture = blank()
    for n, width in enumerate((1, 2, 3, 4, 5, 5, 4, 3, 2, 1)):
        for x in range(11 - width, 11):
            picture[3 + n][x] = 'k'
    return picture


def first():
    picture = place(blank(), previous(), -1, 0)
    for y in range(3, 13):
        picture[y][3] = picture[y][4] = 'k'
    return picture


MAIN_BAR = [new(), open_(), save(), save_all(), copy_to_clipboard(), move_page(), magnifier('+'),
            magnifier('-'), magnifier(None), rotate_left(), mirror(rotate_left()), page_setting(),
            options(), print_preview(), print_(), about()]
PAGE_BAR = [first(), previous(), mirror(previous()), mirror(first())]


def text_lines(lengths, centred):
    """Lines of text two pixels apart, one pixel high, as wide as lengths says."""
    picture = blank()
    for n, length in enumerate(lengths):
        x0 = (SIZE - length) // 2 if centred else 1
        for x in range(x0, x0 + length):
            picture[2 + 3 * n][x] = 'k'
    return picture


ALIGN_LINES = [14, 9, 12, 7, 11]
ALIGN_LEFT = text_lines(ALIGN_LINES, False)
ALIGN_CENTER = text_lines(ALIGN_LINES, True)


def strip_rows(pictures):
    return [[c for picture in pictures for c in picture[y]] for y in range(SIZE)]


def chunk(kind, data):
    return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data))


def png(width, height, bit_depth, colour_type, scanlines, palette=None):
    header = struct.pack('>IIBBBBB', width, height, bit_depth, colour_type, 0, 0, 0)
    body = chunk(b'IHDR', header)
    if palette:
        body += chunk(b'PLTE', bytes(v for rgb in palette for v in rgb))
    raw = b''.join(b'\0' + line for line in scanlines)
    return b'\x89PNG\r\n\x1a\n' + body + chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b'')


def write_rgb(path, rows, transparent=None):
    lines = [bytes(v for c in row for v in PALETTE[c]) for row in rows]
    extra = chunk(b'tRNS', struct.pack('>HHH', *PALETTE[transparent])) if transparent else b''
    data = png(len(rows[0]), len(rows), 8, 2, lines)
    with open(path, 'wb') as f:
        f.write(data[:33] + extra + data[33:])  # tRNS follows IHDR (8 + 25 bytes)


def write_16_colours(path, rows):
    lines = []
    for row in rows:
        indices = [INDEXED.index(PALETTE[c]) for c in row]
        lines.append(bytes((indices[i] << 4) | indices[i + 1] for i in range(0, len(indices), 2)))
    with open(path, 'wb') as f:
        f.write(png(len(rows[0]), len(rows), 4, 3, lines, INDEXED))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    for name, pictures in (('toolbar', MAIN_BAR), ('pagebar', PAGE_BAR)):
        rows = strip_rows(pictures)
        write_rgb(os.path.join(here, name + '.png'), rows)
        write_16_colours(os.path.join(here, name + '16.png'), rows)
    for name, picture in (('alignleft', ALIGN_LEFT), ('aligncenter', ALIGN_CENTER)):
        write_rgb(os.path.join(here, name + '.png'), picture, '.')


if __name__ == '__main__':
    main()
