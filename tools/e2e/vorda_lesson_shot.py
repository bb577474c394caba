"""A picture of vorda with one lesson open, chosen from the lesson list with the mouse as a child would, for the
README.

Run inside tools/e2e/session with /usr/bin/python3:  vorda_lesson_shot.py <vorda executable> <picture.png> <lesson>
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import desktop  # noqa: E402

exe, shot, lesson = sys.argv[1], sys.argv[2], sys.argv[3]
TITLE = "Zindle3.0版"


def shows(text_view, name):
    lines = [line.replace(" ", "") for line in desktop.text_of(text_view).splitlines() if line.strip()]
    return bool(lines) and lines[0] == name


app = desktop.start_program(exe, TITLE, env={"SDL_AUDIODRIVER": "dummy"})
try:
    window = desktop.find_window("vorda", TITLE)
    desktop.press_pointer(*desktop.screen_centre(desktop.find(window, "push button", "选择课程")))
    lessons = desktop.find(window, "list", "课程列表")
    desktop.press_pointer(*desktop.screen_centre(desktop.wheel_to(lessons, lesson)))
    text_view = desktop.find(window, "text", "课文")
    desktop.poll(lambda: shows(text_view, lesson), seconds=10, what=f"the lesson text of {lesson}")
    # Away from the text, so that no character shows picked.
    desktop.move_pointer(5, 790)
    desktop.screenshot(shot)
finally:
    app.terminate()
    app.wait(timeout=10)
