#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Zelmora developers
"""Writes a palette PNG as XPM data, a C array that a program compiles in.

Usage: png-to-xpm.py PNG XPM NAME

Qt reads XPM data in place, where it would look through every image plugin installed before it
read an image file. The PNG must be a palette image of 1, 2, 4 or 8 bits a pixel, not interlaced,
its palette entries each opaque or transparent.
"""
import struct
import sys
import zlib

# One character a pixel, one for each of up to 64 colours.
KEYS = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ+-"


def chunks(data):
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        sys.exit("not a PNG file")
    offset = 8
    while offset < len(data):
        length, kind = struct.unpack(">I4s", data[offset:offset + 8])
        yield kind, data[offset + 8:offset + 8 + length]
        offset += 12 + length


def paeth(left, up, upLeft):
    estimate = left + up - upLeft
    distances = [abs(estimate - left), abs(estimate - up), abs(estimate - upLeft)]
    return (left, up, upLeft)[distances.index(min(distances))]


def unfiltered(rows, stride):
    """The rows' bytes with each row's filter undone (filters act on whole bytes here: below 8
    bits a pixel, the byte to the left is the one before)."""
    previous = bytes(stride)
    for row in rows:
        kind, line = row[0], bytearray(row[1:])
        for x in range(stride):
            left = line[x - 1] if x else 0
            upLeft = previous[x - 1] if x else 0
            predicted = (0, left, previous[x], (left + previous[x]) // 2,
                         paeth(left, previous[x], upLeft))[kind]
            line[x] = (line[x] + predicted) & 0xFF
        previous = bytes(line)
        yield previous


def main():
    source, target, name = sys.argv[1:4]
    palette, alphas, compressed = [], [], b""
    for kind, body in chunks(open(source, "rb").read()):
        if kind == b"IHDR":
            width, height, depth, colourType, _, _, interlace = struct.unpack(">IIBBBBB", body)
        elif kind == b"PLTE":
            palette = [body[i:i + 3] for i in range(0, len(body), 3)]
        elif kind == b"tRNS":
            alphas = list(body)
        elif kind == b"IDAT":
            compressed += body
    if colourType != 3 or depth not in (1, 2, 4, 8) or interlace:
        sys.exit(f"{source}: not a palette image of up to 8 bits a pixel without interlacing")
    if len(palette) > len(KEYS) or any(alpha not in (0, 255) for alpha in alphas):
        sys.exit(f"{source}: more than {len(KEYS)} colours, or one partly transparent")

    stride = (width * depth + 7) // 8
    raw = zlib.decompress(compressed)
    rows = [raw[y * (stride + 1):(y + 1) * (stride + 1)] for y in range(height)]
    perByte = 8 // depth
    lines = []
    for line in unfiltered(rows, stride):
        pixels = (line[x // perByte] >> (8 - depth * (x % perByte + 1)) & ((1 << depth) - 1)
                  for x in range(width))
        lines.append("".join(KEYS[pixel] for pixel in pixels))

    colours = []
    for index, (red, green, blue) in enumerate(palette):
        transparent = index < len(alphas) and alphas[index] == 0
        colours.append(f"{KEYS[index]} c " + ("None" if transparent
                                               else f"#{red:02X}{green:02X}{blue:02X}"))
    strings = [f"{width} {height} {len(palette)} 1", *colours, *lines]
    with open(target, "w") as out:
        out.write(f"/* XPM */\n// Made from {source.rsplit('/', 1)[-1]} by png-to-xpm.py.\n")
        out.write(f"static const char *const {name}[] = {{\n")
        out.write("".join(f'    "{text}",\n' for text in strings))
        out.write("};\n")


if __name__ == "__main__":
    main()
