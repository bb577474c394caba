"""Each program goes on through a restart of the sound service, as when a desktop's PipeWire is updated or fails:
stopped and started again, then killed and started again. Afterwards speech (kalvo, vorda) or the movie sound
(Pimbra) is heard on the new service, and the program's volume control reaches it. Pimbra also goes on answering
when the service ends again and again just after a movie was chosen.

Run inside tools/e2e/session or tools/e2e/wayland-session with /usr/bin/python3:  sound_restart.py <build folder>
"""
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import desktop  # noqa: E402

build = os.path.abspath(sys.argv[1])


def sink_volume_percent():
    out = subprocess.run(["pactl", "get-sink-volume", "@DEFAULT_SINK@"], capture_output=True, text=True,
                         check=True).stdout
    return int(out.split("/")[1].strip().rstrip("%"))


def heard(make_sound, what):
    """Whether the sound is heard at full volume; the volume control is then checked against that 100 %."""
    subprocess.run(["pactl", "set-sink-volume", "@DEFAULT_SINK@", "100%"], check=True)
    with desktop.SinkRecording() as recording:
        make_sound()
        loudest = recording.wait_for_sound(seconds=20)
    desktop.check(loudest > 1000, f"{what} is heard (loudest sample {loudest})")


def answers_again(control, what):
    """Waits until the program's window answers the accessibility bus again after a restart of the sound service,
    and tells how long that took: a program that reconnects to the sound service on its main thread is slow to
    answer meanwhile, and under a loaded machine the new service itself takes a while to come up."""
    start = time.monotonic()
    desktop.find(control.window, *control.answering, seconds=30)
    desktop.check(True, f"{what} answers {time.monotonic() - start:.1f} s after the restart")


def answers_throughout(control, seconds, what):
    """Asks the window for a control again and again for some seconds; each answer must come within 5 s."""
    end = time.monotonic() + seconds
    slowest = 0.0
    while time.monotonic() < end:
        start = time.monotonic()
        desktop.find(control.window, *control.answering, seconds=5)
        slowest = max(slowest, time.monotonic() - start)
    desktop.check(True, f"{what} answers throughout {seconds} s (slowest answer {slowest:.1f} s)")


def volume_reaches(set_volume, percent, what):
    set_volume(percent)
    desktop.poll(lambda: abs(sink_volume_percent() - percent) <= 1, seconds=10,
                 what=f"{what} setting the sound service's volume to {percent}%")
    desktop.check(True, f"{what} sets the sound service's volume to {percent}%")


class Kalvo:
    name, folder, binary, title = "kalvo", "kalvo", "kalvo", "幼儿加减法练习"
    answering = ("push button", "出 题")

    def __init__(self, window):
        self.window = window

    def sound(self):
        desktop.click(self.window, "push button", "出 题")

    def settle(self):
        desktop.wait_enabled(self.window, "push button", "出 题")

    def set_volume(self, percent):
        desktop.find(self.window, "slider", "调节音量").queryValue().currentValue = percent


class Vorda:
    name, folder, binary, title = "vorda", "vorda", "vorda", "Zindle3.0版"
    answering = ("push button", "开始")

    def __init__(self, window):
        self.window = window
        desktop.click(window, "push button", "选择课程")
        desktop.click(desktop.find(window, "list", "课程列表"), "list item", "小鸟")
        desktop.click(window, "push button", "本课练习")

    def sound(self):
        desktop.click(self.window, "push button", "开始")

    def settle(self):
        desktop.wait_enabled(self.window, "push button", "开始")

    def set_volume(self, percent):
        desktop.click(self.window, "push button", "音 量")
        desktop.find(self.window, "slider", "调节音量").queryValue().currentValue = percent


class Pimbra:
    name, folder, binary, title = "Pimbra", "pimbra", "Pimbra", "Pimbra2.0版"
    items = iter(["zh", "ch", "sh", "r"])
    answering = ("menu item", "zh")

    def __init__(self, window):
        self.window = window

    def sound(self):
        desktop.click(self.window, "menu item", next(self.items))

    def sound_lost_under_movies(self):
        """A movie is chosen and the sound service ends at once, stopped or killed, six times over. GStreamer's
        PulseAudio sink reports the lost server from its own thread, and can hang a thread that calls into the player
        meanwhile: the window's thread must not be one."""
        for turn, item in enumerate(["b", "p", "m", "f", "d", "t"]):
            desktop.click(self.window, "menu item", item)
            end, how = (desktop.kill_sound_server, "killed") if turn % 2 else (desktop.stop_sound_server, "stopped")
            end()
            desktop.start_sound_server()
            answers_throughout(self, 3, f"with the sound service {how} just after the movie {item} was chosen, Pimbra")

    def settle(self):
        desktop.click(self.window, "push button", "停止")

    def set_volume(self, percent):
        desktop.click(self.window, "menu item", f"{percent}% 大小")


for program in (Kalvo, Vorda, Pimbra):
    exe = os.path.join(build, program.folder, program.binary)
    app = desktop.start_program(exe, program.title)
    try:
        control = program(desktop.find_window(program.name, program.title))
        heard(control.sound, f"{program.name}'s sound")
        control.settle()
        # Each step asks for another level than the one before, so that the control changes (the program starts at
        # the level the previous one left).
        volume_reaches(control.set_volume, 50, f"{program.name}'s volume control")
        for end, how in ((desktop.stop_sound_server, "stopped"), (desktop.kill_sound_server, "killed")):
            end()
            desktop.start_sound_server()
            desktop.check(app.poll() is None, f"{program.name} keeps running when the sound service is {how}")
            answers_again(control, f"after the sound service was {how}, {program.name}")
            heard(control.sound, f"after the sound service was {how} and started again, {program.name}'s sound")
            control.settle()
            percent = 40 if how == "stopped" else 60
            volume_reaches(control.set_volume, percent,
                           f"after the sound service was {how} and started again, {program.name}'s volume control")
        if hasattr(control, "sound_lost_under_movies"):
            control.sound_lost_under_movies()
            heard(control.sound, f"after the sound service ended under six movies, {program.name}'s sound")
    finally:
        app.terminate()
        app.wait(timeout=10)
print("sound service restarts end to end: passed")
