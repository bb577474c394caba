"""kalvo's range options under a child's hands on a real X server: a click at the middle of each range option (they
have no caption of their own) chooses it, and a digit key held in a bound box of the custom range types one digit.

Run inside tools/e2e/session with /usr/bin/python3:  kalvo_range_hands.py <kalvo executable>
"""
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import desktop  # noqa: E402
import pyatspi  # noqa: E402

exe = sys.argv[1]
TITLE = "幼儿加减法练习"
# In an order in which every click changes the choice; 在0与5之间 is chosen at start.
RANGES = ("在0与10之间", "在0与100之间", "在0与5之间", "自定义")
checks = 0


def check(condition, what):
    global checks
    desktop.check(condition, what)
    checks += 1


def chosen(window):
    return [name for name in RANGES
            if desktop.find(window, "radio button", name).getState().contains(pyatspi.STATE_CHECKED)]


app = desktop.start_program(exe, TITLE, env={"SDL_AUDIODRIVER": "pulseaudio"})
try:
    window = desktop.find_window("kalvo", TITLE)
    for name in RANGES:
        desktop.press_pointer(*desktop.screen_centre(desktop.find(window, "radio button", name)))
        desktop.poll(lambda: chosen(window) == [name], seconds=5,
                     what=f"a click at the middle of {name} choosing it (chosen: {chosen(window)})")
        check(True, f"a click at the middle of the range option {name} chooses it")

    # The bound boxes of the custom range are shown now: a digit held there for a second and a half is one digit.
    window_id = subprocess.run(["xdotool", "search", "--name", f"^{TITLE}$"], capture_output=True, text=True,
                               check=True).stdout.split()[0]
    subprocess.run(["xdotool", "windowfocus", "--sync", window_id], check=True)
    box = desktop.find(window, "text", "最小的数")
    desktop.press_pointer(*desktop.screen_centre(box))
    desktop.wait_focused(window, "text", "最小的数")
    subprocess.run(["xdotool", "key", "--delay", "120", "End", "BackSpace", "BackSpace", "BackSpace", "BackSpace"],
                   check=True)
    desktop.poll(lambda: desktop.text_of(box) == "", seconds=5, what="the box 最小的数 emptied")
    subprocess.run(["xdotool", "keydown", "7"], check=True)
    time.sleep(1.5)
    subprocess.run(["xdotool", "keyup", "7"], check=True)
    desktop.poll(lambda: desktop.text_of(box) == "7", seconds=5, what="7 in the box 最小的数")
    check(desktop.text_of(box) == "7", f"a held digit key in a bound box gives one digit (it holds {desktop.text_of(box)!r})")
finally:
    app.terminate()
    app.wait(timeout=10)
print(f"kalvo range options by hand: {checks} passed, 0 failed")
