#!/usr/bin/python3
"""Builds vorda's lesson database (SQLite) from the lesson texts in lessons.txt.

usage: make_lessons.py lessons.txt zimbrel.dat spans.tsv

Tables, fields and meanings are those of the lesson schema: kewen (ID, name, neirong, num, wenzi),
recnum (word, RECbegin, RECend, pinyin), one lesson_<ID> (word, RECbegin, RECend, RowNum) per lesson, and
duoyin (ID, word, RECbegin, RECend, pinyin): the lessons' own readings of characters that they read otherwise
than the character table, each with an isolated recording of its own. Every clip span is placed here; spans.tsv
lists them all with the text to be spoken there, for the voice recording. Output is the same for the same input.
"""
import os
import sqlite3
import sys

ROW_ENDS = "，,;；。"

# Isolated recordings: one slot a recording from 20 s on, first the characters, then the lessons' own readings.
CHAR_START, CHAR_SLOT, CHAR_LENGTH = 20000, 1000, 700
# Continuous readings of the lessons after them: one step a character, a pause between two lessons.
READ_STEP, READ_LENGTH, LESSON_GAP = 480, 450, 2000
# Spans the programs fix elsewhere in the voice file; nothing here may overlap them.
FIXED_FROM = 1494255
# The characters that vorda's own reading table reads its way in the lessons of these numbers: there vorda takes
# that reading before any row of the lesson's own, so such a lesson gets no row for them.
PROGRAM_READINGS = {4: "青元立甘", 8: "喜洗", 20: "起", 28: "只知", 38: "大", 41: "为", 43: "忙", 45: "断", 47: "干只",
                    49: "只", 51: "重", 55: "为", 57: "干", 60: "重", 62: "重", 64: "数", 66: "少", 70: "背乐",
                    72: "几", 73: "波", 75: "的乘", 77: "发"}


class LessonError(Exception):
    pass


def parse(path):
    lessons, defaults, current, section = [], {}, None, None
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            where = f"{path}:{number}"
            if not line.strip() or line.startswith("#"):
                continue
            if line.startswith("== "):
                head = [p.strip() for p in line[3:].split("|")]
                if head == ["characters"]:
                    section, current = "characters", None
                    continue
                if len(head) != 3 or not head[0].isdigit():
                    raise LessonError(f"{where}: expected '== number | name | pinyin'")
                current = {"id": int(head[0]), "name": head[1], "rows": []}
                current["name_pinyin"] = syllables(head[1], head[2], where)
                lessons.append(current)
                section = "lesson"
                continue
            text, sep, pinyin = line.partition("|")
            text, pinyin = text.strip(), pinyin.strip()
            if not sep:
                raise LessonError(f"{where}: expected 'text | pinyin'")
            if section == "characters":
                if len(text) != 1:
                    raise LessonError(f"{where}: one character expected")
                defaults[text] = pinyin
            elif section == "lesson":
                if text[-1] not in ROW_ENDS or any(c in ROW_ENDS for c in text[:-1]):
                    raise LessonError(f"{where}: a row ends with its only row-ending mark")
                current["rows"].append((text, syllables(text, pinyin, where)))
            else:
                raise LessonError(f"{where}: text outside a lesson")
    for lesson in lessons:
        if not 1 <= len(lesson["rows"]) <= 4:
            raise LessonError(f"lesson {lesson['id']}: 1 to 4 rows")
    return lessons, defaults


def is_han(c):
    return "\u3400" <= c <= "\u9fff"


def syllables(text, pinyin, where):
    chars = [c for c in text if is_han(c)]
    parts = pinyin.split()
    if len(chars) != len(parts):
        raise LessonError(f"{where}: {len(chars)} characters but {len(parts)} syllables")
    return list(zip(chars, parts))


def lesson_readings(lesson):
    """Each character of a lesson with its one reading there, in the order the characters first appear."""
    readings = {}
    pairs = list(lesson["name_pinyin"])
    for _, row in lesson["rows"]:
        pairs += row
    for char, reading in pairs:
        if readings.setdefault(char, reading) != reading:
            raise LessonError(f"lesson {lesson['id']} reads {char} both {readings[char]} and {reading}")
    return readings


def character_table(lessons, defaults):
    readings = {}
    for lesson in lessons:
        for char, reading in lesson_readings(lesson).items():
            readings.setdefault(char, set()).add(reading)
    table = []
    for char, heard in readings.items():
        if char in defaults:
            if defaults[char] not in heard:
                raise LessonError(f"{char}: no lesson reads it {defaults[char]}, as '== characters' lists it")
            table.append((char, defaults[char]))
        elif len(heard) == 1:
            table.append((char, next(iter(heard))))
        else:
            raise LessonError(f"{char} is read {sorted(heard)}: list its reading under '== characters'")
    return table


def own_readings(lessons, chars):
    """(lesson number, character, reading) wherever a lesson reads a character otherwise than the character table
    and vorda's own reading table does not read it there."""
    table = dict(chars)
    return [(lesson["id"], char, reading)
            for lesson in lessons
            for char, reading in lesson_readings(lesson).items()
            if reading != table[char] and char not in PROGRAM_READINGS.get(lesson["id"], "")]


def lesson_records(lesson, start):
    rows = [lesson["name"]] + [text for text, _ in lesson["rows"]]
    rows += ["。"] * (5 - len(rows))
    records = []
    for r, row in enumerate(rows):
        for char in row:
            k = len(records)
            begin = start + k * READ_STEP
            records.append([char, begin, begin + READ_LENGTH, 0])
    for r, row in enumerate(rows):
        records[r][3] = len(row)
    return records


def wenzi(lesson):
    seen = []
    for char in lesson["name"] + "".join(text for text, _ in lesson["rows"]):
        if is_han(char) and char not in seen:
            seen.append(char)
    return "".join(seen)


def build(lessons, defaults, out_path, spans_path):
    ids = [lesson["id"] for lesson in lessons]
    if len(set(ids)) != len(ids) or len({l["name"] for l in lessons}) != len(lessons):
        raise LessonError("lesson numbers and names must be unique")
    chars = character_table(lessons, defaults)
    own = own_readings(lessons, chars)
    spans = []

    temp = out_path + ".tmp"
    if os.path.exists(temp):
        os.remove(temp)
    db = sqlite3.connect(temp)
    db.execute("CREATE TABLE kewen (ID INTEGER, name TEXT, neirong TEXT, num TEXT, wenzi TEXT)")
    db.execute("CREATE TABLE recnum (word TEXT, RECbegin INTEGER, RECend INTEGER, pinyin TEXT)")
    db.execute("CREATE TABLE duoyin (ID INTEGER, word TEXT, RECbegin INTEGER, RECend INTEGER, pinyin TEXT)")
    for lesson in lessons:
        neirong = "".join(text for text, _ in lesson["rows"])
        db.execute("INSERT INTO kewen VALUES (?, ?, ?, ?, ?)",
                   (lesson["id"], lesson["name"], neirong, str(lesson["id"]), wenzi(lesson)))
    slot = CHAR_START
    for char, pinyin in chars:
        db.execute("INSERT INTO recnum VALUES (?, ?, ?, ?)", (char, slot, slot + CHAR_LENGTH, pinyin))
        spans.append((slot, slot + CHAR_LENGTH, "recnum", char, pinyin))
        slot += CHAR_SLOT
    for lesson_id, char, pinyin in own:
        db.execute("INSERT INTO duoyin VALUES (?, ?, ?, ?, ?)", (lesson_id, char, slot, slot + CHAR_LENGTH, pinyin))
        spans.append((slot, slot + CHAR_LENGTH, "duoyin", char, pinyin))
        slot += CHAR_SLOT
    start = slot + LESSON_GAP
    for lesson in lessons:
        table = f"lesson_{lesson['id']}"
        db.execute(f'CREATE TABLE "{table}" (word TEXT, RECbegin INTEGER, RECend INTEGER, RowNum INTEGER)')
        readings = lesson_readings(lesson)
        for record in lesson_records(lesson, start):
            db.execute(f'INSERT INTO "{table}" VALUES (?, ?, ?, ?)', record)
            spans.append((record[1], record[2], table, record[0], readings.get(record[0], "")))
        start = spans[-1][1] + LESSON_GAP
    if spans[-1][1] >= FIXED_FROM:
        raise LessonError("spans reach the fixed spans of the voice file")
    db.commit()
    db.close()
    os.replace(temp, out_path)

    with open(spans_path, "w", encoding="utf-8") as f:
        f.write("from\tto\ttable\tword\tpinyin\n")
        for span in spans:
            f.write("\t".join(str(v) for v in span) + "\n")


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    try:
        lessons, defaults = parse(sys.argv[1])
        build(lessons, defaults, sys.argv[2], sys.argv[3])
    except LessonError as e:
        sys.exit(f"make_lessons.py: {e}")


if __name__ == "__main__":
    main()
