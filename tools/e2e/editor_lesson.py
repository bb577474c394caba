"""A parent's new lesson, from the lesson editor to the child's screen: in a fresh user data folder, a lesson is made
in vorda-editor with the keyboard and the mouse (its name and text typed, the reading zhǎng chosen for the polyphonic
长, the computer's voice) and saved; vorda, started afterwards, lists it, shows it, speaks each of its characters
from the span the save gave it, and shows the chosen reading in its pinyin tip.

The programs run as installed ones do: copies of both programs in a scratch folder, with "data" beside them linked to
vorda's folder of the build tree, which they then only read; the save goes into the user's own data folder.

Run inside tools/e2e/session with /usr/bin/python3:  editor_lesson.py <build folder> <screenshot folder>
"""
import array
import os
import shutil
import sqlite3
import subprocess
import sys
import time

import pyatspi

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import desktop  # noqa: E402

build, shots = sys.argv[1], sys.argv[2]
EDITOR_TITLE = "课文编辑"
VORDA_TITLE = "Zindle3.0版"
NAME = "大树"
ROW = "小树长高了。"
POLYPHONE, READING = "长", "zhǎng"

scratch = os.environ["E2E_DIR"]
programs = os.path.join(scratch, "programs")
os.makedirs(programs)
# The editor's speech helper lives beside it, as installed.
for program in ("vorda-editor", "vorda-editor-speech", "vorda"):
    shutil.copy2(os.path.join(build, "vorda", program), programs)
os.symlink(os.path.join(build, "vorda"), os.path.join(programs, "data"))
data_home = os.path.join(scratch, "data-home")
own_folder = os.path.join(data_home, "quenby-suite", "vorda")
env = {"XDG_DATA_HOME": data_home, "SDL_AUDIODRIVER": "pulseaudio"}


def folder_state(folder):
    """The names, sizes and times of a folder's files, to see that nothing there changed."""
    return sorted((os.path.relpath(os.path.join(root, f), folder), os.stat(os.path.join(root, f)).st_size,
                   os.stat(os.path.join(root, f)).st_mtime_ns)
                  for root, _, files in os.walk(folder) for f in files)


vorda_folder_before = folder_state(os.path.join(build, "vorda"))


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "80", *names], check=True)


def type_into(box, text):
    """Types text into the focused box character by character, as an input method commits Chinese text. xdotool
    types a character outside the keyboard map by mapping it onto a spare key for the moment; when the program reads
    the map too late the character is lost, so each one is checked and typed again if it did not arrive."""
    def arrived(typed):
        deadline = time.monotonic() + 2
        while time.monotonic() < deadline:
            if desktop.text_of(box) == typed:
                return True
            time.sleep(0.1)
        return False

    for n in range(1, len(text) + 1):
        for _ in range(3):
            subprocess.run(["xdotool", "type", "--delay", "150", text[n - 1]], check=True)
            if arrived(text[:n]):
                break
    desktop.poll(lambda: desktop.text_of(box) == text, seconds=5,
                 what=f"{text} typed (the box holds {desktop.text_of(box)!r})")


def focus_window(title):
    window_id = subprocess.run(["xdotool", "search", "--name", f"^{title}$"], capture_output=True, text=True,
                               check=True).stdout.split()[0]
    subprocess.run(["xdotool", "windowfocus", "--sync", window_id], check=True)


def starts_with(root, role, prefix):
    return desktop.poll(lambda: pyatspi.findDescendant(
        root, lambda n: n is not None and n.getRoleName() == role and n.name.startswith(prefix)),
        seconds=10, what=f"a {role} whose name begins with {prefix!r}")


def click_item(root, role, prefix):
    desktop.press_pointer(*desktop.screen_centre(starts_with(root, role, prefix)))


# --- the editor -----------------------------------------------------------------------------------------------------
editor = desktop.start_program(os.path.join(programs, "vorda-editor"), EDITOR_TITLE, env=env)
try:
    window = desktop.find_window("vorda-editor", EDITOR_TITLE)
    lessons = desktop.find(window, "list", "课文列表")
    desktop.poll(lambda: lessons.childCount > 0, seconds=30, what="vorda's lessons listed in the editor")
    desktop.check(not os.path.exists(own_folder), "the user's data folder starts empty")
    focus_window(EDITOR_TITLE)

    desktop.click(window, "push button", "添加")
    desktop.wait_focused(window, "text", "课题")
    type_into(desktop.find(window, "text", "课题"), NAME)
    keys("Tab")
    desktop.wait_focused(window, "text", "课文")
    keys("ctrl+a")
    type_into(desktop.find(window, "text", "课文"), ROW)
    desktop.check(True, f"the new lesson {NAME} typed with its text {ROW}")

    # The polyphonic 长 is marked; the teacher picks zhǎng for this lesson.
    polyphone = starts_with(window, "list item", POLYPHONE + " ")
    desktop.check("★" in polyphone.name, f"{POLYPHONE} is marked as a character with several readings ({polyphone.name!r})")
    desktop.press_pointer(*desktop.screen_centre(polyphone))
    click_item(window, "list item", READING)
    desktop.poll(lambda: READING in starts_with(window, "list item", POLYPHONE + " ").name, seconds=10,
                 what=f"{POLYPHONE} read {READING} in the lesson")
    desktop.check(True, f"{POLYPHONE} is read {READING} in this lesson")

    desktop.press_pointer(*desktop.screen_centre(desktop.find(window, "radio button", "电脑朗读")))
    desktop.check(desktop.find(window, "label", "排版提醒").description == "每一行都放得下。", "every row fits vorda's text box")

    focus_window(EDITOR_TITLE)
    keys("ctrl+s")
    saved = os.path.join(own_folder, "zimbrel.dat")
    desktop.poll(lambda: os.path.exists(saved) and os.path.exists(os.path.join(own_folder, "voice", "voice.voc")),
                 seconds=120, what="the lesson database and the voice file saved into the user's data folder")
    desktop.check(folder_state(os.path.join(build, "vorda")) == vorda_folder_before,
                  "the save went into the user's own data folder, vorda's folder untouched")
    desktop.screenshot(os.path.join(shots, "vorda-editor-lesson.png"))
finally:
    editor.terminate()
    editor.wait(timeout=10)

# What the save wrote: the lesson, its reading table and its own reading of 长.
db = sqlite3.connect(saved)
lesson_id = db.execute("SELECT ID FROM kewen WHERE name = ?", (NAME,)).fetchone()
desktop.check(lesson_id is not None, f"{NAME} is in the saved kewen table")
lesson_id = lesson_id[0]
reading_table = db.execute(f'SELECT word, RECbegin, RECend FROM "lesson_{lesson_id}"').fetchall()
desktop.check("".join(word for word, _, _ in reading_table) == NAME + ROW + "。。。",
              f"lesson_{lesson_id} lists the title, the row and three filler rows")
own = db.execute("SELECT RECbegin, RECend, pinyin FROM duoyin WHERE ID = ? AND word = ?",
                 (lesson_id, POLYPHONE)).fetchall()
desktop.check(len(own) == 1 and own[0][2] == READING, f"duoyin holds {POLYPHONE} read {READING} in lesson {lesson_id}")
isolated = {}
for char in dict.fromkeys(NAME + ROW):
    row = db.execute("SELECT RECbegin, RECend FROM recnum WHERE word = ?", (char,)).fetchone()
    if row:
        isolated[char] = (row[0] - 90, row[1])
isolated[POLYPHONE] = (own[0][0], own[0][1])
db.close()


def voiced_length(samples, rate=16000, level=1000):
    """How long the samples hold voice, in ms: the 10 ms frames whose loudness (root mean square) is above level.
    A click when the sound device starts or stops is a frame or two at most."""
    frame = rate // 100
    voiced = 0
    for start in range(0, len(samples) - frame + 1, frame):
        chunk = samples[start:start + frame]
        if sum(s * s for s in chunk) / frame > level * level:
            voiced += 1
    return voiced * 10


def span_samples(begin, end):
    out = subprocess.run(["sox", os.path.join(own_folder, "voice", "voice.voc"), "-t", "raw", "-r", "16000", "-e",
                          "signed", "-b", "16", "-c", "1", "-", "trim", f"{max(begin, 0) / 1000}",
                          f"{(end - max(begin, 0)) / 1000}"], capture_output=True, check=True).stdout
    return array.array("h", out[: len(out) // 2 * 2])


# --- vorda ----------------------------------------------------------------------------------------------------------
vorda = desktop.start_program(os.path.join(programs, "vorda"), VORDA_TITLE, env=env)
try:
    window = desktop.find_window("vorda", VORDA_TITLE)
    desktop.set_sink_muted(False)
    desktop.press_pointer(*desktop.screen_centre(desktop.find(window, "push button", "选择课程")))
    lesson_list = desktop.find(window, "list", "课程列表")
    # The new lesson comes last in the list: the wheel brings it into view.
    desktop.press_pointer(*desktop.screen_centre(desktop.wheel_to(lesson_list, NAME)))
    desktop.check(True, f"vorda lists {NAME}")
    text_view = desktop.find(window, "text", "课文")
    desktop.poll(lambda: [line.replace(" ", "") for line in desktop.text_of(text_view).splitlines() if line.strip()]
                 == [NAME, ROW], seconds=10, what=f"vorda showing {NAME} and {ROW}")
    desktop.check(True, f"vorda shows {NAME} with its text {ROW}")

    text = desktop.text_of(text_view)
    title_start = text.find(NAME[0])
    row_start = text.find(ROW[0], text.find(NAME[-1]) + 1)
    places = [(c, text.find(c, title_start)) for c in NAME] + [(c, text.find(c, row_start)) for c in ROW]
    for char, offset in [(c, o) for c, o in places if c in isolated]:
        x, y = desktop.character_centre(text_view, offset)
        desktop.move_pointer(x, y)
        # The first character of a row is picked with the line end before it.
        desktop.poll(lambda: (desktop.selection_of(text_view) or (0, 0))[1] == offset + 1
                     and desktop.selection_of(text_view)[0] in (offset - 1, offset), seconds=10,
                     what=f"the pointer picking {char}")
        expected = voiced_length(span_samples(*isolated[char]))
        with desktop.SinkRecording() as heard:
            desktop.press_pointer(x, y)
            loudest = heard.wait_for_sound(seconds=15)
            desktop.wait_for_quiet(heard, quiet_seconds=0.5, seconds=15)
            with open(heard.path, "rb") as f:
                data = f.read()
        got = voiced_length(array.array("h", data[: len(data) // 2 * 2]))
        desktop.check(loudest > 1000 and expected > 0 and abs(got - expected) <= 150,
                      f"{char} is heard from its span {isolated[char]} ({got} ms of voice, the span holds {expected} ms)")
        if char == POLYPHONE:
            desktop.poll(lambda: text_view.description.strip() == READING, seconds=10,
                         what=f"the pinyin tip of {POLYPHONE} showing {READING} (it shows {text_view.description!r})")
            desktop.check(True, f"vorda's pinyin tip shows {POLYPHONE} read {READING}")
            desktop.screenshot(os.path.join(shots, "vorda-editor-lesson-in-vorda.png"))
finally:
    vorda.terminate()
    vorda.wait(timeout=10)
print("lesson editor end to end: passed")
