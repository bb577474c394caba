"""The three programs as native Wayland clients: each starts from the build folder with its default content, shows
its window as wide as the screen with its accessible tree, and one main path works through accessibility actions
alone (a Wayland client can neither see other windows nor move the pointer): kalvo asks a problem and fills its
problem labels, vorda loads a lesson chosen from its list and shows its title, Pimbra names the pinyin item chosen
from its menu in its title.

Run inside tools/e2e/wayland-session with /usr/bin/python3:  wayland_programs.py <build folder>
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import desktop  # noqa: E402
import pyatspi  # noqa: E402

build = os.path.abspath(sys.argv[1])
SCREEN_WIDTH = 1280  # weston's headless output in tools/e2e/wayland-session
# Weston leaves window frames to the clients: Qt draws its own, a few pixels each side of the window's contents.
FRAME = 8

desktop.check(desktop.on_wayland() and "DISPLAY" not in os.environ, "the session is Wayland only, with no X display")


def start(folder, binary, title):
    exe = os.path.join(build, folder, binary)
    desktop.check(os.access(exe, os.X_OK), f"{binary} is built at {exe}")
    app = desktop.start_program(exe, title)
    window = desktop.find_window(binary, title)
    return app, window


def check_window(window, name):
    """The window is shown, as wide as the screen with its frame."""
    desktop.check(window.getState().contains(pyatspi.STATE_SHOWING), f"the {name} window is showing")
    width = window.queryComponent().getExtents(pyatspi.WINDOW_COORDS).width
    desktop.check(SCREEN_WIDTH - FRAME <= width <= SCREEN_WIDTH,
                  f"the {name} window is as wide as the screen ({width} of {SCREEN_WIDTH} pixels)")


def end(app):
    app.terminate()
    app.wait(timeout=10)


def number_labels(window):
    """The names of kalvo's labels that show a number, in the order of the accessible tree."""
    found = []
    pyatspi.findAllDescendants(window, lambda node: node is not None and node.getRoleName() == "label"
                               and node.name.isdigit() and found.append(node.name) is None)
    return found


# kalvo: asking fills the problem labels with two operands and a sign; an operand of 0 … 5 may be 0, so asking goes
# on until a problem shows a non-zero operand.
TITLE = "幼儿加减法练习"
app, window = start("kalvo", "kalvo", TITLE)
try:
    check_window(window, "kalvo")
    desktop.find(window, "push button", "出 题")
    desktop.find(window, "slider", "调节音量")
    desktop.check(number_labels(window)[:2] == ["0", "0"], f"before asking the operands read 0 0")
    filled = []
    for _ in range(8):
        desktop.click(window, "push button", "出 题")
        desktop.wait_enabled(window, "push button", "出 题")
        filled = number_labels(window)[:2]
        if filled != ["0", "0"]:
            break
    desktop.check(filled != ["0", "0"] and all(0 <= int(n) <= 5 for n in filled),
                  f"asking fills the problem labels with operands of 0 … 5 ({filled})")
    desktop.find(window, "label", "+")
finally:
    end(app)

# vorda: the lesson list opens from its toolbar button, and choosing a lesson shows its text with its title.
TITLE = "Zindle3.0版"
LESSON = "小鸟"
app, window = start("vorda", "vorda", TITLE)
try:
    check_window(window, "vorda")
    desktop.click(window, "push button", "选择课程")
    # A list item's one action selects it, as a click would.
    desktop.click(desktop.find(window, "list", "课程列表"), "list item", LESSON)
    text_view = desktop.find(window, "text", "课文")

    def first_line():
        lines = [line.replace(" ", "") for line in desktop.text_of(text_view).splitlines() if line.strip()]
        return lines[0] if lines else ""
    desktop.poll(lambda: first_line() == LESSON, seconds=15, what=f"the lesson text showing its title {LESSON}")
    desktop.check(True, f"choosing {LESSON} from the list shows its text with its title")
finally:
    end(app)

# Pimbra: a pinyin item from the menu names itself in the window title; the stop button names the stop.
TITLE = "Pimbra2.0版"
app, window = start("pimbra", "Pimbra", TITLE)
try:
    check_window(window, "Pimbra")
    desktop.click(window, "menu item", "zh")
    desktop.find_window("Pimbra", f"{TITLE}      您正在学习的是： zh")
    desktop.check(True, "choosing zh names it in the window title")
    desktop.click(window, "push button", "停止")
    desktop.find_window("Pimbra", f"{TITLE}           已停止")
    desktop.check(True, "the stop button names the stop in the window title")
finally:
    end(app)
print("Wayland end to end: passed")
