#!/usr/bin/env python3
"""Turns the npm package hanzi-writer-data (one JSON file per character: stroke outlines as SVG paths and
median lines, y upwards with the baseline at 900) into vorda's stroke table, the binary file that
StrokeTable.h reads and whose layout StrokeTableFormat.h describes.

    make_stroke_table.py <hanzi-writer-data-VERSION.tgz> <VERSION> <strokes.dat>

Every coordinate is rounded to a whole unit of the 1024 grid and turned to y downwards (y = 900 - y); each point
is stored as the difference from the previous one in zigzag varints. The table starts with a notice of where the
data comes from and how it was changed, as the Arphic Public License asks of a modified copy.
"""
import json
import os
import re
import struct
import sys
import tarfile
import zlib

MAGIC = b"QSTROKES"
FORMAT_VERSION = 1
HEADER_SIZE = 32
INDEX_ENTRY_SIZE = 12
GRID_TOP = 900
GRID_MAX = 1023
MAX_STROKES = 64
MAX_SEGMENTS = 256
MAX_MEDIAN_POINTS = 256
SEGMENT_KINDS = {"L": (0, 1), "Q": (1, 2), "C": (2, 3)}  # kind code, points

TOKEN = re.compile(r"[MLQCZ]|-?\d+(?:\.\d+)?")


def notice(version):
    return (
        "Stroke outlines and median lines of Chinese characters from the npm package hanzi-writer-data "
        f"{version} (data of the Make Me a Hanzi project, drawn from fonts of Arphic Technology Co., Ltd.), "
        "under the Arphic Public License (ARPHIC PUBLIC LICENSE, 1999); its full text is in the copyright file "
        "of the quenby-suite package. Changed by the quenby-suite build, which wrote this file: the SVG paths and "
        "median lines were turned from JSON text into this binary table, every coordinate rounded to a whole "
        "unit and turned to y downwards (y = 900 - y).\n"
    ).encode("utf-8")


def varint(value):
    out = bytearray()
    while True:
        byte = value & 0x7F
        value >>= 7
        if value:
            out.append(byte | 0x80)
        else:
            out.append(byte)
            return bytes(out)


class PointWriter:
    """Writes points as zigzag-coded differences from the previous point of the same record."""

    def __init__(self):
        self.out = bytearray()
        self.x = 0
        self.y = 0

    def point(self, x, y):
        x = round(float(x))
        y = GRID_TOP - round(float(y))
        if not (0 <= x <= GRID_MAX and 0 <= y <= GRID_MAX):
            raise ValueError(f"point ({x}, {y}) lies outside the grid")
        for delta in (x - self.x, y - self.y):
            self.out += varint(delta << 1 if delta >= 0 else ((-delta) << 1) - 1)
        self.x, self.y = x, y


def outline_segments(path):
    """The start point and the segments of one stroke outline, a single closed "M ... Z" path."""
    tokens = TOKEN.findall(path)
    if len(tokens) < 4 or tokens[0] != "M" or tokens[-1] != "Z":
        raise ValueError(f"outline is not one closed path: {path[:40]}")
    start = (tokens[1], tokens[2])
    segments = []
    i = 3
    while i < len(tokens) - 1:
        verb = tokens[i]
        if verb not in SEGMENT_KINDS:
            raise ValueError(f"unexpected path command {verb}")
        kind, count = SEGMENT_KINDS[verb]
        coords = tokens[i + 1:i + 1 + 2 * count]
        if len(coords) != 2 * count or any(c in "MLQCZ" for c in coords):
            raise ValueError("path command without its points")
        segments.append((kind, [(coords[2 * k], coords[2 * k + 1]) for k in range(count)]))
        i += 1 + 2 * count
    if not segments or len(segments) > MAX_SEGMENTS:
        raise ValueError("outline with no or too many segments")
    return start, segments


def record(data):
    strokes, medians = data["strokes"], data["medians"]
    if not strokes or len(strokes) != len(medians) or len(strokes) > MAX_STROKES:
        raise ValueError("stroke and median counts do not fit")
    w = PointWriter()
    w.out += varint(len(strokes))
    for path, median in zip(strokes, medians):
        start, segments = outline_segments(path)
        w.out += varint(len(segments))
        kinds = bytearray((len(segments) + 3) // 4)
        for k, (kind, _) in enumerate(segments):
            kinds[k // 4] |= kind << (2 * (k % 4))
        w.out += kinds
        w.point(*start)
        for _, points in segments:
            for p in points:
                w.point(*p)
        if not 2 <= len(median) <= MAX_MEDIAN_POINTS:
            raise ValueError("median line with too few or too many points")
        w.out += varint(len(median))
        for p in median:
            w.point(*p)
    return bytes(w.out)


def read_package(tgz, version):
    characters = {}
    with tarfile.open(tgz) as archive:
        meta = json.load(archive.extractfile("package/package.json"))
        if meta.get("name") != "hanzi-writer-data" or meta.get("version") != version:
            raise ValueError(f"{tgz} is not hanzi-writer-data {version}")
        for member in archive.getmembers():
            name = member.name[len("package/"):]
            if not member.isfile() or not name.endswith(".json") or name == "package.json":
                continue
            stem = name[:-len(".json")]
            if len(stem) != 1:
                raise ValueError(f"{name} names no single character")
            try:
                characters[ord(stem)] = record(json.load(archive.extractfile(member)))
            except ValueError as e:
                raise ValueError(f"{name}: {e}") from e
    return characters


def write_table(characters, version, out):
    text = notice(version)
    codes = sorted(characters)
    index_offset = HEADER_SIZE + len(text)
    data_offset = index_offset + INDEX_ENTRY_SIZE * len(codes)
    index = bytearray()
    data = bytearray()
    for code in codes:
        rec = characters[code]
        index += struct.pack("<III", code, len(data), zlib.crc32(rec))
        data += rec
    header = MAGIC + struct.pack("<IIIIII", FORMAT_VERSION, len(codes), len(text), index_offset, data_offset,
                                 len(data))
    with open(out + ".part", "wb") as f:
        f.write(header + text + index + data)
    os.replace(out + ".part", out)


def main():
    if len(sys.argv) != 4:
        sys.exit("usage: make_stroke_table.py <hanzi-writer-data.tgz> <version> <strokes.dat>")
    tgz, version, out = sys.argv[1:]
    try:
        characters = read_package(tgz, version)
    except (ValueError, KeyError, OSError) as e:
        sys.exit(f"make_stroke_table.py: {e}")
    write_table(characters, version, out)


if __name__ == "__main__":
    main()
