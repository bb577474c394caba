"""kalvo under a child's hands on a real X server: keys pressed twice while the program speaks, a held digit key and
Delete, typed with xdotool and checked through the accessibility bus and the sound server.

Run inside tools/e2e/session with /usr/bin/python3:  kalvo_keys.py <kalvo executable>
"""
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import desktop  # noqa: E402
import pyatspi  # noqa: E402

exe = sys.argv[1]
checks = 0


def check(condition, what):
    global checks
    desktop.check(condition, what)
    checks += 1


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "120", *names], check=True)


def counts(window):
    """Answered, right and wrong, as the count labels show them."""
    return tuple(desktop.label_described(window, word) for word in ("已答题", "正确", "错误"))


def shown(window, role, name):
    """The control if it is on the screen, else None."""
    try:
        node = desktop.find(window, role, name)
        return node if node.getState().contains(pyatspi.STATE_SHOWING) else None
    except Exception:
        return None


def answer_text(window):
    return desktop.text_of(desktop.find(window, "text", "答案"))


def reading_on(window):
    return desktop.find(window, "push button", "朗  读").getState().contains(pyatspi.STATE_SHOWING)


app = desktop.start_program(exe, "幼儿加减法练习", env={"SDL_AUDIODRIVER": "pulseaudio"})
try:
    window = desktop.find_window("kalvo", "幼儿加减法练习")
    window_id = subprocess.run(["xdotool", "search", "--name", "^幼儿加减法练习$"], capture_output=True, text=True,
                               check=True).stdout.split()[0]
    subprocess.run(["xdotool", "windowfocus", "--sync", window_id], check=True)
    desktop.set_sink_muted(False)

    # Choosing the operation by mouse gives 出 题 the focus; Enter asks, and a second Enter comes while it is read.
    desktop.press_pointer(*desktop.screen_centre(desktop.find(window, "radio button", "加 法")))
    desktop.wait_focused(window, "push button", "出 题")
    with desktop.SinkRecording() as heard:
        keys("Return", "Return")
        heard.wait_for_sound(seconds=15)
        desktop.wait_for_quiet(heard, quiet_seconds=1.0, seconds=30)
    desktop.wait_focused(window, "text", "答案")
    check(reading_on(window) and not desktop.sink_muted(),
          "a second Enter while the problem is read leaves reading on and the sound card unmuted")

    # A wrong answer (no sum of 0 to 5 is 99), checked with a double Enter: one check, one wrong phrase.
    keys("9", "9")
    desktop.poll(lambda: answer_text(window) == "99", seconds=10, what="99 in the answer box")
    with desktop.SinkRecording() as heard:
        keys("Return", "Return")
        heard.wait_for_sound(seconds=15)
        desktop.wait_for_quiet(heard, quiet_seconds=1.0, seconds=30)
    desktop.wait_focused(window, "push button", "出 题")
    check(counts(window) == ("1", "0", "1"),
          "a double Enter on a wrong answer counts it once")
    check(reading_on(window) and not desktop.sink_muted(), "reading stays on after the wrong phrase")

    # A right answer to the only problem of the range 2 to 2, checked with a double Enter: the second Enter comes
    # during the praise.
    desktop.press_pointer(*desktop.screen_centre(desktop.find(window, "radio button", "自定义")))
    for bound in ("最小的数", "最大的数"):
        box = desktop.poll(lambda: shown(window, "text", bound), seconds=10, what=f"the box {bound} shown")
        desktop.press_pointer(*desktop.screen_centre(box))
        desktop.wait_focused(window, "text", bound)
        keys("End", "BackSpace", "BackSpace", "BackSpace", "BackSpace", "2")
        desktop.poll(lambda: desktop.text_of(desktop.find(window, "text", bound)) == "2", seconds=10,
                     what=f"2 in the box {bound} (it holds {desktop.text_of(desktop.find(window, 'text', bound))!r})")
    keys("Return")
    desktop.wait_focused(window, "text", "答案")
    desktop.wait_enabled(window, "push button", "出 题")
    keys("4")
    desktop.poll(lambda: answer_text(window) == "4", seconds=10, what="4 in the answer box")
    with desktop.SinkRecording() as heard:
        keys("Return", "Return")
        heard.wait_for_sound(seconds=15)
        desktop.wait_for_quiet(heard, quiet_seconds=1.0, seconds=30)
    desktop.wait_focused(window, "push button", "出 题")
    check(counts(window) == ("2", "1", "1"),
          "a double Enter on a right answer counts it once")
    check(reading_on(window) and not desktop.sink_muted(),
          "a second Enter during the praise leaves reading on and the sound card unmuted")

    # The next problem, then a digit key held for two seconds gives one character.
    keys("Return")
    desktop.wait_focused(window, "text", "答案")
    desktop.wait_enabled(window, "push button", "出 题")
    subprocess.run(["xdotool", "keydown", "5"], check=True)
    time.sleep(2)
    subprocess.run(["xdotool", "keyup", "5"], check=True)
    time.sleep(0.5)
    check(answer_text(window) == "5", f"a held digit key gives one character (the box holds {answer_text(window)!r})")

    # Delete edits the box as Backspace does, at the other side of the caret.
    keys("3", "Home", "Delete")
    desktop.poll(lambda: answer_text(window) == "3", seconds=10, what="Delete removing the 5 before 3")
    check(True, "Delete removes the character after the caret")
finally:
    app.terminate()
    app.wait(timeout=10)
print(f"kalvo real keys: {checks} passed, 0 failed")
