#!/usr/bin/python3
"""Writes the lesson editor's table of Mandarin readings from Unicode's Unihan readings file.

usage: make_reading_table.py Unihan_Readings.txt[.bz2|.zip] readings.tsv

Sources, all of Unihan (Debian package unicode-data):
  kMandarin    the customary reading (the first value is the one used on the mainland)
  kTGHZ2013    the readings of the current standard character dictionary (2013), each a reading in use today
  kHanyuPinlu  readings with their frequency in a corpus of modern texts
  kXHC1983     the readings of the 1983 modern Chinese dictionary (tone changes such as yí for 一 included)
A reading is in common use when it is the customary reading or the 2013 dictionary lists it; the others are
known readings a lesson may still write. Readings come most usual first: the customary one, then those in common
use, each group by corpus frequency, then in the order the sources list them.

Output (UTF-8, tab-separated, one character a line, in code point order, lines starting with "#" are comments):
  character  readings separated by spaces, with precomposed tone marks  how many of them (from the first) are in common use
The output is the same for the same input.
"""
import bz2
import io
import os
import sys
import unicodedata
import zipfile

FIELDS = ("kMandarin", "kTGHZ2013", "kHanyuPinlu", "kXHC1983")


def open_lines(path):
    if path.endswith(".bz2"):
        return io.TextIOWrapper(bz2.open(path), encoding="utf-8")
    if path.endswith(".zip"):
        archive = zipfile.ZipFile(path)
        return io.TextIOWrapper(archive.open("Unihan_Readings.txt"), encoding="utf-8")
    return open(path, encoding="utf-8")


def syllable(text):
    return unicodedata.normalize("NFC", text.strip().lower())


def values(field, value):
    """The readings a field's value lists, in its order; kHanyuPinlu's come with their counts."""
    out = []
    for item in value.split():
        if field == "kMandarin":
            out.append((syllable(item), 0))
        elif field == "kHanyuPinlu":
            reading, _, count = item.partition("(")
            out.append((syllable(reading), int(count.rstrip(")") or 0)))
        else:  # "location[,location]:reading[,reading]"
            _, _, readings = item.rpartition(":")
            out.extend((syllable(r), 0) for r in readings.split(",") if r)
    return out


def read_unihan(path):
    chars = {}
    with open_lines(path) as lines:
        for line in lines:
            if line.startswith("#") or not line.strip():
                continue
            point, field, value = line.rstrip("\n").split("\t", 2)
            if field not in FIELDS:
                continue
            chars.setdefault(int(point[2:], 16), {})[field] = values(field, value)
    return chars


def ordered(fields):
    mandarin = [r for r, _ in fields.get("kMandarin", [])]
    customary = mandarin[0] if mandarin else None
    common = ([customary] if customary else []) + [r for r, _ in fields.get("kTGHZ2013", [])]
    counts = {r: n for r, n in fields.get("kHanyuPinlu", [])}
    seen = []
    for field in FIELDS:
        for reading, _ in fields.get(field, []):
            if reading and reading not in seen:
                seen.append(reading)
    place = {r: i for i, r in enumerate(seen)}
    return sorted(seen, key=lambda r: (r != customary, r not in common, -counts.get(r, 0), place[r])), len(set(common))


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    chars = read_unihan(sys.argv[1])
    temp = sys.argv[2] + ".tmp"
    with open(temp, "w", encoding="utf-8", newline="\n") as out:
        out.write("# Mandarin readings of Chinese characters, made from Unihan_Readings.txt of Unicode's Unihan database\n")
        out.write("# (Copyright 1991-2022 Unicode, Inc.; Unicode license, see the suite's copyright file): the fields\n")
        out.write("# kMandarin, kTGHZ2013, kHanyuPinlu and kXHC1983 merged, reordered and written in this format.\n")
        out.write("# character\treadings, most usual first\thow many of them are in common use\n")
        for point in sorted(chars):
            readings, common = ordered(chars[point])
            if readings:
                out.write(f"{chr(point)}\t{' '.join(readings)}\t{max(common, 1)}\n")
    os.replace(temp, sys.argv[2])


if __name__ == "__main__":
    main()
