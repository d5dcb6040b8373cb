#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Zelmora developers
"""trim-catalogue.py IN OUT CONTEXT...: copies the Qt catalogue IN (a .qm file) to OUT with only
the messages of the given contexts (Qt's class names): the program carries the texts its window,
menus and message box can show, not those of Qt's dialogs, networking or databases.

A .qm file is a 16-byte magic followed by blocks, each a tag byte, a 32-bit big-endian length and
its data. The messages block holds the messages one after another, each a list of fields: a tag
byte and a length and its bytes, but for the end tag (nothing more) and an old hash field (four
bytes); the hashes block pairs each message's hash with its offset in the messages block. Kept
messages are copied whole and the hashes of the dropped ones are left out; every other block is
copied as it is."""
import struct
import sys

MAGIC = bytes.fromhex("3cb86418caef9c95cd211cbf60a1bddd")
HASHES, MESSAGES, CONTEXTS = 0x42, 0x69, 0x2F
END, TRANSLATION, OLD_HASH, SOURCE, CONTEXT, COMMENT = 1, 3, 5, 6, 7, 8
NO_TEXT = 0xFFFFFFFF


def blocks(data):
    if not data.startswith(MAGIC):
        sys.exit("trim-catalogue: not a Qt catalogue")
    at = len(MAGIC)
    while at < len(data):
        tag, length = data[at], struct.unpack_from(">I", data, at + 1)[0]
        yield tag, data[at + 5:at + 5 + length]
        at += 5 + length


def messages(block):
    """Each message of the messages block: its offset, its bytes and its context."""
    at = 0
    while at < len(block):
        start, context = at, b""
        while True:
            tag = block[at]
            at += 1
            if tag == END:
                break
            if tag == OLD_HASH:
                at += 4
                continue
            if tag not in (TRANSLATION, SOURCE, CONTEXT, COMMENT):
                sys.exit(f"trim-catalogue: unknown field {tag} in the message at {start}")
            length = struct.unpack_from(">I", block, at)[0]
            at += 4
            if length == NO_TEXT:
                continue
            if tag == CONTEXT:
                context = block[at:at + length]
            at += length
        yield start, block[start:at], context.decode("utf-8")


def trim(data, contexts):
    found = dict(blocks(data))
    kept, moved = bytearray(), {}
    for offset, message, context in messages(found[MESSAGES]):
        if context in contexts:
            moved[offset] = len(kept)
            kept += message
    hashes = found[HASHES]
    kept_hashes = bytearray()
    for at in range(0, len(hashes), 8):
        value, offset = struct.unpack_from(">II", hashes, at)
        if offset in moved:
            kept_hashes += struct.pack(">II", value, moved[offset])
    out = bytearray(MAGIC)
    for tag, block in blocks(data):
        if tag == CONTEXTS:  # an index of the contexts, optional: it would name dropped ones
            continue
        block = {HASHES: kept_hashes, MESSAGES: kept}.get(tag, block)
        out += bytes([tag]) + struct.pack(">I", len(block)) + block
    return bytes(out)


def main():
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    source, target, contexts = sys.argv[1], sys.argv[2], set(sys.argv[3:])
    with open(source, "rb") as catalogue:
        trimmed = trim(catalogue.read(), contexts)
    with open(target, "wb") as catalogue:
        catalogue.write(trimmed)


if __name__ == "__main__":
    main()
