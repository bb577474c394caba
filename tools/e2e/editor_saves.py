"""Where the lesson editor saves, and what quitting with unsaved changes asks. The editor runs from a program folder
that may be written (a portable copy: vorda's data beside the program) with an empty user data folder.
- A change saved with Ctrl+S goes into the user's own data folder, the editor says in words where it went and that
  vorda shows it at its next start, and the program folder stays exactly as it was.
- With another change unsaved, Ctrl+Q asks with 保存 / 不保存 / 取消; a real Esc keeps the editor open with the change;
  不保存 then ends it and nothing more is written.

Run inside tools/e2e/session with /usr/bin/python3:  editor_saves.py <build folder> <screenshot folder>
"""
import os
import shutil
import subprocess
import sys

import pyatspi
from gi.repository import GLib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import desktop  # noqa: E402

build, shots = sys.argv[1], sys.argv[2]
TITLE = "课文编辑"

scratch = os.environ["E2E_DIR"]
program_folder = os.path.join(scratch, "portable")
os.makedirs(os.path.join(program_folder, "voice"))
os.makedirs(os.path.join(program_folder, "editor"))
for relative in ("vorda-editor", "zimbrel.dat", "voice/voice.voc", "editor/readings.tsv"):
    shutil.copy2(os.path.join(build, "vorda", relative), os.path.join(program_folder, relative))
data_home = os.path.join(scratch, "data-home")
own_folder = os.path.join(data_home, "quenby-suite", "vorda")
own_database = os.path.join(own_folder, "zimbrel.dat")
env = {"XDG_DATA_HOME": data_home, "SDL_AUDIODRIVER": "dummy"}


def folder_state(folder):
    """The names, sizes and times of a folder's files, to see that nothing there changed."""
    return sorted((os.path.relpath(os.path.join(root, f), folder), os.stat(os.path.join(root, f)).st_size,
                   os.stat(os.path.join(root, f)).st_mtime_ns)
                  for root, _, files in os.walk(folder) for f in files)


def window_ids():
    """The shown X windows titled as the editor: its own and, while one is open, its message box."""
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{TITLE}$"], capture_output=True,
                           text=True)
    return found.stdout.split()


def first_lessons(lessons, count=2):
    return [lessons.getChildAtIndex(i).name for i in range(min(count, lessons.childCount))]


def box_with_text(application, text):
    """The message box or question of the application whose label holds text, or None. Only the boxes are looked
    through: the main window's tree (hundreds of lesson items) is slow to walk over the bus. A box that closes while
    it is looked through counts as gone."""
    try:
        for window in application:
            if window is None or window.getRoleName() == "frame":
                continue
            label = pyatspi.findDescendant(
                window, lambda n: n is not None and n.getRoleName() == "label" and text in (n.name or ""))
            if label is not None:
                return window
    except GLib.GError:
        return None
    return None


def application_of(window):
    return window.getApplication()


program_before = folder_state(program_folder)
editor = desktop.start_program(os.path.join(program_folder, "vorda-editor"), TITLE, env=env)
try:
    window = desktop.find_window("vorda-editor", TITLE)
    app = application_of(window)
    main_id = desktop.poll(lambda: window_ids()[0] if len(window_ids()) == 1 else None, seconds=10,
                           what="the editor's one window")
    lessons = desktop.find(window, "list", "课文列表")
    desktop.poll(lambda: lessons.childCount > 1, seconds=30, what="vorda's lessons listed in the editor")
    desktop.check(not os.path.exists(own_folder), "the user's data folder starts empty")

    # A change that needs no voice: the first lesson moved down.
    opened = first_lessons(lessons)
    desktop.click(window, "push button", "下移")
    desktop.poll(lambda: first_lessons(lessons) == opened[::-1], seconds=10, what="the first lesson moved down")
    subprocess.run(["xdotool", "windowfocus", "--sync", main_id], check=True)
    subprocess.run(["xdotool", "key", "ctrl+s"], check=True)
    told = desktop.poll(lambda: box_with_text(app, "课文已保存到"), seconds=60, what="the editor saying where it saved")
    text = pyatspi.findDescendant(told, lambda n: n is not None and n.getRoleName() == "label"
                                  and "课文已保存到" in (n.name or "")).name
    desktop.check(own_database in text and "下次打开识字练习时" in text,
                  f"the editor says the lessons went to {own_database} and that vorda shows them next ({text!r})")
    desktop.check(os.path.exists(own_database) and os.path.exists(os.path.join(own_folder, "voice", "voice.voc")),
                  "the lessons and their voice are in the user's own data folder")
    desktop.check(folder_state(program_folder) == program_before, "the program's folder is unchanged")
    desktop.click(told, "push button", pyatspi.findDescendant(
        told, lambda n: n is not None and n.getRoleName() == "push button").name)
    desktop.poll(lambda: box_with_text(app, "课文已保存到") is None, seconds=10, what="the message closed")
    saved = folder_state(own_folder)

    # Another change, unsaved; the quit question; a real Esc.
    moved = first_lessons(lessons)
    desktop.click(window, "push button", "下移")
    desktop.poll(lambda: first_lessons(lessons) != moved, seconds=10, what="the lesson moved down again")
    changed = first_lessons(lessons)
    subprocess.run(["xdotool", "windowfocus", "--sync", main_id], check=True)
    subprocess.run(["xdotool", "key", "ctrl+q"], check=True)
    question = desktop.poll(lambda: box_with_text(app, "要先保存吗"), seconds=10, what="the question whether to save")
    names = sorted(n.name for n in pyatspi.findAllDescendants(
        question, lambda n: n is not None and n.getRoleName() == "push button"))
    desktop.check(names == sorted(["保存", "不保存", "取消"]), f"the question offers 保存, 不保存 and 取消 ({names})")
    desktop.screenshot(os.path.join(shots, "vorda-editor-quit-question.png"))
    box_id = desktop.poll(lambda: next((i for i in window_ids() if i != main_id), None), seconds=10,
                          what="the question's own window")
    subprocess.run(["xdotool", "windowfocus", "--sync", box_id], check=True)
    subprocess.run(["xdotool", "key", "Escape"], check=True)
    desktop.poll(lambda: box_with_text(app, "要先保存吗") is None, seconds=10, what="the question gone after Esc")
    desktop.check(editor.poll() is None, "Esc keeps the editor open")
    desktop.check(first_lessons(lessons) == changed, "with the unsaved change still there")
    desktop.check(folder_state(own_folder) == saved, "and nothing was saved")

    # 不保存: the editor ends, nothing more is written.
    subprocess.run(["xdotool", "windowfocus", "--sync", main_id], check=True)
    subprocess.run(["xdotool", "key", "ctrl+q"], check=True)
    question = desktop.poll(lambda: box_with_text(app, "要先保存吗"), seconds=10, what="the question again")
    desktop.click(question, "push button", "不保存")
    desktop.poll(lambda: editor.poll() is not None, seconds=10, what="the editor ending after 不保存")
    desktop.check(folder_state(own_folder) == saved, "不保存 writes nothing")
    desktop.check(folder_state(program_folder) == program_before, "the program's folder is still unchanged")
finally:
    if editor.poll() is None:
        editor.terminate()
        editor.wait(timeout=10)
print("lesson editor saves end to end: passed")
