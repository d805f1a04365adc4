#!/usr/bin/env python3
"""Copies the game's sources into a folder as Shift-JIS for clang, which compiles string literals
byte for byte but has no execution character set of its own.

A two-byte character whose second byte is a backslash would start an escape (or join lines after
a comment), so that byte is written as the octal escape \\134. A file whose converted bytes are
unchanged is not rewritten, so the build recompiles only what changed.

    sjis_sources.py SOURCE_ROOT OUTPUT_ROOT DIR...
"""
import os
import sys


def convert(text: str) -> bytes:
    out = bytearray()
    for ch in text:
        b = ch.encode("cp932")
        if len(b) == 2 and b[1] == 0x5C:
            out += b[:1] + b"\\134"
        else:
            out += b
    return bytes(out)


def main() -> None:
    src, dst, dirs = sys.argv[1], sys.argv[2], sys.argv[3:]
    for d in dirs:
        for name in sorted(os.listdir(os.path.join(src, d))):
            if not name.endswith((".cpp", ".h")):
                continue
            with open(os.path.join(src, d, name), encoding="utf-8") as f:
                data = convert(f.read())
            target = os.path.join(dst, d, name)
            os.makedirs(os.path.dirname(target), exist_ok=True)
            if os.path.exists(target):
                with open(target, "rb") as f:
                    if f.read() == data:
                        continue
            with open(target, "wb") as f:
                f.write(data)


main()
