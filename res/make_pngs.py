#!/usr/bin/env python3
"""Pictures of the artwork, for people: icon400.txt becomes icon400.png (32 x 32 RGBA) and
icon400_8x.png; with --logo DIR, logo.bmp is also shown 4x, plain and embossed as the
dialogs draw it, in DIR. Only the standard library is used."""

import argparse
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))

# The standard 16-colour palette, in index order (R, G, B).
PALETTE = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]


def write_png(path, width, height, rgba_rows):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    raw = b"".join(b"\0" + bytes(v for px in row for v in px) for row in rgba_rows)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n")
        out.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)))
        out.write(chunk(b"IDAT", zlib.compress(raw, 9)))
        out.write(chunk(b"IEND", b""))


def enlarge(rows, factor):
    return [[px for px in row for _ in range(factor)] for row in rows for _ in range(factor)]


def read_icon(path):
    """The grid as rows of palette indices, None for transparent (the embed tool's rules)."""
    legend, rows = {}, []
    with open(path) as f:
        for line in f.read().splitlines():
            if not line or line.startswith("#"):
                continue
            if line.startswith("="):
                _, letter, index = line.split()
                legend[letter] = int(index)
                continue
            rows.append([None if c == "." else legend[c] for c in line])
    return rows


def read_logo(path):
    with open(path, "rb") as f:
        data = f.read()
    offset = struct.unpack_from("<I", data, 10)[0]
    width, height = struct.unpack_from("<ii", data, 18)
    stride = (width + 31) // 32 * 4
    rows = []
    for y in range(height):
        row = data[offset + (height - 1 - y) * stride:]
        rows.append([(row[x // 8] >> (7 - x % 8)) & 1 for x in range(width)])
    return rows


def embossed(bits):
    """The dialogs' drawing: face one pixel in, white where the shape sticks out up-left,
    dark gray where it sticks out down-right, light gray elsewhere."""
    h, w = len(bits), len(bits[0])

    def b(i, j):
        return 0 <= i < w and 0 <= j < h and bits[j][i]

    light, white, dark = (192, 192, 192, 255), (255, 255, 255, 255), (127, 127, 127, 255)
    out = []
    for v in range(h + 2):
        row = []
        for u in range(w + 2):
            if b(u - 1, v - 1):
                row.append(light)
            elif b(u - 2, v - 2):
                row.append(dark)
            elif b(u, v):
                row.append(white)
            else:
                row.append(light)
        out.append(row)
    return out


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--logo", metavar="DIR", help="also write logo previews into DIR")
    args = parser.parse_args()

    icon = read_icon(os.path.join(HERE, "icon400.txt"))
    rgba = [[(0, 0, 0, 0) if i is None else PALETTE[i] + (255,) for i in row] for row in icon]
    write_png(os.path.join(HERE, "icon400.png"), 32, 32, rgba)
    write_png(os.path.join(HERE, "icon400_8x.png"), 256, 256, enlarge(rgba, 8))

    if args.logo:
        bits = read_logo(os.path.join(HERE, "logo.bmp"))
        h, w = len(bits), len(bits[0])
        plain = [[(255, 255, 255, 255) if b else (0, 0, 0, 255) for b in row] for row in bits]
        write_png(os.path.join(args.logo, "logo_4x.png"), w * 4, h * 4, enlarge(plain, 4))
        write_png(os.path.join(args.logo, "logo_embossed_4x.png"), (w + 2) * 4, (h + 2) * 4,
                  enlarge(embossed(bits), 4))


if __name__ == "__main__":
    main()
