#!/usr/bin/env python3
"""Writes the benchmark texts: the same bytes on every machine, so figures compare.

usage: bench/make-texts.py OUTDIR [NAME...]

  big.txt         about 100 MB in about 2,000,000 lines of prose and code, CR LF
  big-lf.txt      the same text with LF line ends
  big-utf8.txt    the same text in UTF-8 (its accented words as two-byte sequences), CR LF
  medium.txt      about 10 MB, CR LF
  long-lines.txt  about 20 MB in lines of 20,000 characters, CR LF
  one-line.txt    one line of 1,000,000 characters, no line end
  bytes.bin       every byte value once, then 4 KiB of seeded random bytes

A text that exists with the right size is kept, so a second run costs nothing.
The generator is seeded Python `random`, so the bytes depend only on this script.
"""
import os
import random
import sys

WORDS = ("the of and to in is that for it as with was on be by at this from or an are not "
         "have but had which one were all we when there can been has more if will would "
         "who so no she other its may these only into than time two first new some could "
         "editor text line page file print column search replace window tab font margin "
         "header footer format number value table width height caret selection buffer "
         "müller café naïve façade déjà œuvre garçon straße").split()
CODE = ["if (x > 0) {", "return value;", "}", "for (int i = 0; i < n; ++i)", "\tcount += 1;",
        "int main(void)", "#include <stdio.h>", "/* comment */", "x = foo_bar2(y);", "else {"]
ENDINGS = [".", ",", ";", ":", ""]

ALL = ("big.txt", "big-lf.txt", "big-utf8.txt", "medium.txt", "long-lines.txt", "one-line.txt",
       "bytes.bin")


def random_line(rng):
    """One line: 6 % empty, 24 % indented code, the rest a sentence of 3 to 14 words."""
    roll = rng.random()
    if roll < 0.06:
        return ""
    if roll < 0.30:
        return "    " * rng.randint(0, 3) + rng.choice(CODE)
    words = " ".join(rng.choice(WORDS) for _ in range(rng.randint(3, 14)))
    return words.capitalize() + rng.choice(ENDINGS)


def prose(seed, at_least, line_end):
    """Lines in Windows-1252, each ended by line_end, until at_least bytes are written."""
    rng = random.Random(seed)
    parts, size = [], 0
    while size < at_least:
        part = random_line(rng).encode("cp1252") + line_end
        parts.append(part)
        size += len(part)
    return b"".join(parts)


def cut_into_lines(flat, width, line_end):
    return b"".join(flat[i:i + width] + line_end for i in range(0, len(flat), width))


def store(folder, name, data):
    path = os.path.join(folder, name)
    if os.path.exists(path) and os.path.getsize(path) == len(data):
        return
    with open(path + ".part", "wb") as out:
        out.write(data)
    os.replace(path + ".part", path)
    print(f"wrote {path} ({len(data):,} bytes)")


def main(argv):
    if len(argv) < 2:
        sys.exit(__doc__)
    folder = argv[1]
    wanted = set(argv[2:]) or set(ALL)
    unknown = wanted - set(ALL)
    if unknown:
        sys.exit(f"unknown text: {', '.join(sorted(unknown))}")
    os.makedirs(folder, exist_ok=True)
    if wanted & {"big.txt", "big-lf.txt", "big-utf8.txt"}:
        big = prose(1, 100_000_000, b"\r\n")
        if "big.txt" in wanted:
            store(folder, "big.txt", big)
        if "big-lf.txt" in wanted:
            store(folder, "big-lf.txt", big.replace(b"\r\n", b"\n"))
        if "big-utf8.txt" in wanted:
            store(folder, "big-utf8.txt", big.decode("cp1252").encode("utf-8"))
    if "medium.txt" in wanted:
        store(folder, "medium.txt", prose(2, 10_000_000, b"\r\n"))
    if "long-lines.txt" in wanted:
        flat = prose(3, 20_000_000, b" ")
        store(folder, "long-lines.txt", cut_into_lines(flat, 20_000, b"\r\n"))
    if "one-line.txt" in wanted:
        store(folder, "one-line.txt", prose(4, 1_000_000, b" ")[:1_000_000])
    if "bytes.bin" in wanted:
        rng = random.Random(5)
        noise = bytes(rng.randrange(256) for _ in range(4096))
        store(folder, "bytes.bin", bytes(range(256)) + noise)


if __name__ == "__main__":
    main(sys.argv)
