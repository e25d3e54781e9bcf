#!/usr/bin/env python3
"""Draws the platform's icons: 32 x 32 RGBA pictures, one colour and one shape each.

Run once from this directory; the PNG files are committed next to it.
"""
import struct
import zlib

SIZE = 32

ICONS = {
    # name: (colour, shape)
    "I_Catalog": ((30, 90, 200), "book"),
    "I_CatalogFolder": ((230, 170, 40), "folder"),
    "I_CatalogFamily": ((40, 160, 80), "stack"),
    "I_CatalogChapter": ((200, 120, 30), "folder"),
    "I_CatalogDescription": ((60, 120, 220), "sheet"),
    "I_CatalogExternalMask": ((150, 60, 180), "ring"),
    "I_MaskBase": ((120, 120, 120), "ring"),
    "I_Envelope": ((200, 60, 60), "envelope"),
    "I_StError": ((220, 30, 30), "cross"),
    "I_Search": ((20, 150, 160), "lens"),
    "I_Copy": ((90, 90, 200), "stack"),
    "I_Find": ((20, 110, 60), "lens"),
    "I_Erase": ((230, 90, 150), "cross"),
    "I_SeeTree": ((100, 160, 30), "tree"),
    "I_CatalogAddChapter": ((200, 120, 30), "plus"),
    "I_CatalogAddExternal": ((150, 60, 180), "plus"),
    "I_CatalogAddFamily": ((40, 160, 80), "plus"),
    "I_CatalogAddKeyword": ((180, 40, 120), "key"),
    "I_CatalogAddDescription": ((60, 120, 220), "plus"),
    "I_CatalogSync": ((20, 150, 160), "ring"),
    "I_CatalogAddPartsFamily": ((40, 160, 80), "grid"),
    "I_CatalogAddPartsComponents": ((60, 120, 220), "grid"),
    "I_CatalogAddFilter": ((20, 110, 60), "funnel"),
    "I_CatalogBrowser": ((30, 90, 200), "lens"),
    "I_CatalogPublish": ((200, 60, 60), "arrow"),
}


def inside(shape, x, y):
    if shape == "book":
        return 6 <= x <= 25 and 4 <= y <= 27 and not (x == 9 and y > 5)
    if shape == "folder":
        return (4 <= x <= 27 and 10 <= y <= 25) or (4 <= x <= 13 and 7 <= y <= 10)
    if shape == "stack":
        return any(4 + 4 * k <= x <= 19 + 4 * k and 4 + 5 * k <= y <= 13 + 5 * k for k in range(3))
    if shape == "sheet":
        return 8 <= x <= 23 and 4 <= y <= 27 and not (x - 8 > 13 and y < 8)
    if shape == "ring":
        d = (x - 15.5) ** 2 + (y - 15.5) ** 2
        return 60 <= d <= 150
    if shape == "envelope":
        return 3 <= x <= 28 and 8 <= y <= 23 and not (abs(y - 8 - (x - 3) * 0.55) < 1.2)
    if shape == "cross":
        return abs(x - y) <= 2 or abs(x + y - 31) <= 2
    if shape == "lens":
        d = (x - 12) ** 2 + (y - 12) ** 2
        return 36 <= d <= 80 or (abs(x - y) <= 1.5 and 18 <= x <= 28)
    if shape == "tree":
        return (14 <= x <= 17 and 4 <= y <= 27) or (17 <= x <= 27 and 14 <= y <= 17) or (
            22 <= x <= 27 and 22 <= y <= 25)
    if shape == "plus":
        return (13 <= x <= 18 and 4 <= y <= 27) or (4 <= x <= 27 and 13 <= y <= 18)
    if shape == "key":
        d = (x - 10) ** 2 + (y - 15.5) ** 2
        return 16 <= d <= 49 or (16 <= x <= 28 and 14 <= y <= 17) or (24 <= x <= 27 and 17 <= y <= 22)
    if shape == "grid":
        return 4 <= x <= 27 and 4 <= y <= 27 and (x % 8 in (4, 5) or y % 8 in (4, 5))
    if shape == "funnel":
        return 4 <= y <= 27 and (abs(x - 15.5) <= max(2.5, 12 - (y - 4) * 0.6))
    if shape == "arrow":
        return (14 <= x <= 17 and 10 <= y <= 27) or (y >= 4 and y <= 12 and abs(x - 15.5) <= y - 3)
    return False


def png(pixels):
    raw = b"".join(b"\x00" + bytes(row) for row in pixels)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) +
            chunk(b"IEND", b""))


for name, (colour, shape) in ICONS.items():
    rows = []
    for y in range(SIZE):
        row = []
        for x in range(SIZE):
            row += list(colour) + [255] if inside(shape, x, y) else [0, 0, 0, 0]
        rows.append(row)
    with open(name + ".png", "wb") as out:
        out.write(png(rows))
