"""The computer's mute switch after a program ends: kalvo muted through its reading switch puts the speakers back
as it found them however it ends (its window's close button, its 退  出 button, SIGTERM, SIGINT), also when it
found them muted and unmuted them; vorda, muted through its toolbar's reading switch, does the same when it ends.

Run inside tools/e2e/session with /usr/bin/python3:  mute_restored.py <build folder>
"""
import os
import signal
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import desktop  # noqa: E402

build = sys.argv[1]
KALVO = ("kalvo", os.path.join(build, "kalvo", "kalvo"), "幼儿加减法练习")
VORDA = ("vorda", os.path.join(build, "vorda", "vorda"), "Zindle3.0版")
passed = 0


def press(window, name):
    desktop.press_pointer(*desktop.screen_centre(desktop.find(window, "push button", name)))


def by_close_button(app, window, title):
    desktop.close_window(title)


def by_signal(number):
    return lambda app, window, title: app.send_signal(number)


def by_button(name):
    return lambda app, window, title: press(window, name)


# program, the mute found, the reading switch's caption that changes it, how the program ends
cases = [
    (KALVO, False, "朗  读", "its window's close button", by_close_button),
    (KALVO, False, "朗  读", "退  出", by_button(" 退  出 ")),
    (KALVO, False, "朗  读", "SIGTERM", by_signal(signal.SIGTERM)),
    (KALVO, False, "朗  读", "SIGINT", by_signal(signal.SIGINT)),
    (KALVO, True, "不用朗读", "its window's close button", by_close_button),
    (VORDA, False, "朗 读", "退 出", by_button("退 出")),
]
for (name, exe, title), found, switch, way, end in cases:
    desktop.set_sink_muted(found)
    app = desktop.start_program(exe, title, env={"SDL_AUDIODRIVER": "pulseaudio"})
    try:
        window = desktop.find_window(name, title)
        if name == "vorda":
            # The reading switch of vorda waits for a lesson.
            press(window, "选择课程")
            lessons = desktop.find(window, "list", "课程列表")
            desktop.press_pointer(*desktop.screen_centre(desktop.find(lessons, "list item", "小鸟")))
            desktop.wait_enabled(window, "push button", switch)
        press(window, switch)
        desktop.poll(lambda: desktop.sink_muted() != found, seconds=10, what=f"{name}'s {switch} switching the mute")
        end(app, window, title)
        desktop.poll(lambda: app.poll() is not None, seconds=10, what=f"{name} ending by {way}")
    finally:
        if app.poll() is None:
            app.kill()
            app.wait(timeout=10)
    desktop.check(desktop.sink_muted() == found,
                  f"{name} ended by {way} leaves the speakers {'muted' if found else 'on'} as it found them")
    passed += 1
print(f"mute restored: {passed} passed, 0 failed")
