"""kalvo keeps speaking when the sound server goes away and comes back: killed while a problem is read aloud, the
program runs on and the next problem is heard on the new server; started with no server at all, it asks in
silence and is heard once a server is there.

Run inside tools/e2e/session with /usr/bin/python3:  audio_robustness.py <build folder>
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import desktop  # noqa: E402

TITLE = "幼儿加减法练习"
ASK = "出 题"

exe = os.path.join(sys.argv[1], "kalvo", "kalvo")
desktop.check(os.access(exe, os.X_OK), f"kalvo is built at {exe}")


def start_kalvo():
    app = desktop.start_program(exe, TITLE, env={"SDL_AUDIODRIVER": "pulseaudio"})
    return app, desktop.find_window("kalvo", TITLE)


def ask(window):
    """Asks one problem and waits until it has been read out (the ask button is usable again)."""
    desktop.click(window, "push button", ASK)
    desktop.wait_enabled(window, "push button", ASK)


def ask_and_hear(window):
    with desktop.SinkRecording() as heard:
        desktop.click(window, "push button", ASK)
        loudest = heard.wait_for_sound(seconds=15)
        desktop.wait_enabled(window, "push button", ASK)
    return loudest


def still_running(app, when):
    desktop.check(app.poll() is None, f"kalvo keeps running {when}")


def end(app):
    app.terminate()
    app.wait(timeout=10)


# The sound server dies while kalvo speaks, and a new one starts.
app, window = start_kalvo()
try:
    with desktop.SinkRecording() as heard:
        desktop.click(window, "push button", ASK)
        loudest = heard.wait_for_sound(seconds=15)
    desktop.check(loudest > 1000, f"the first problem is heard (loudest sample {loudest})")
    desktop.kill_sound_server()
    desktop.wait_enabled(window, "push button", ASK)
    still_running(app, "when the sound server dies while it speaks")
    ask(window)
    still_running(app, "asking with no sound server")

    desktop.start_sound_server()
    loudest = ask_and_hear(window)
    desktop.check(loudest > 1000, f"the next problem is heard on the new sound server (loudest sample {loudest})")
    still_running(app, "after the sound server came back")
finally:
    end(app)

# kalvo starts before any sound server.
desktop.stop_sound_server()
desktop.check(not os.path.exists(desktop.sound_server_socket()), "no sound server socket before kalvo starts")
app, window = start_kalvo()
try:
    ask(window)
    still_running(app, "asking a problem with no sound server")

    desktop.start_sound_server()
    loudest = ask_and_hear(window)
    desktop.check(loudest > 1000, f"once a sound server starts, the next problem is heard (loudest sample {loudest})")
    still_running(app, "after the sound server appeared")
finally:
    end(app)
print("audio robustness end to end: passed")
