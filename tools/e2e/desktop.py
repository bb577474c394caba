"""What the end-to-end tests need to see and drive a program as a user's tools do: windows, buttons and labels found
through the accessibility bus, sound read back from the null sink's monitor, screenshots of the display."""
import array
import os
import subprocess
import sys
import time

import pyatspi


def check(condition, what):
    if not condition:
        print(f"FAILED: {what}", file=sys.stderr)
        sys.exit(1)
    print(f"ok: {what}")


def on_wayland():
    """Whether the session is a Wayland one (tools/e2e/wayland-session), where no X tool reaches the windows."""
    return os.environ.get("QT_QPA_PLATFORM") == "wayland"


def window_titled(title):
    """Whether a window with this title is up: asked of the X server under X11, of the accessibility bus on
    Wayland, where a client cannot see other clients' windows."""
    if on_wayland():
        return accessible_window(title) is not None
    return subprocess.run(["xdotool", "search", "--name", f"^{title}$"], capture_output=True).returncode == 0


def close_window(title):
    """Asks the X window with this title to close, as a window manager's close button does: a WM_DELETE_WINDOW
    message from the WM_PROTOCOLS the window takes part in."""
    import ctypes
    found = subprocess.run(["xdotool", "search", "--name", f"^{title}$"], capture_output=True, text=True)
    check(found.returncode == 0, f"a window titled {title} to close")
    window = int(found.stdout.split()[0])

    class ClientMessage(ctypes.Structure):
        _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                    ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                    ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]

    class Event(ctypes.Union):
        _fields_ = [("xclient", ClientMessage), ("pad", ctypes.c_long * 24)]

    xlib = ctypes.CDLL("libX11.so.6")
    xlib.XOpenDisplay.restype = ctypes.c_void_p
    xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
    xlib.XInternAtom.restype = ctypes.c_ulong
    xlib.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    xlib.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
    xlib.XFlush.argtypes = [ctypes.c_void_p]
    xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]
    display = xlib.XOpenDisplay(None)
    check(bool(display), "the X display opens")
    event = Event()
    event.xclient.type = 33  # ClientMessage
    event.xclient.window = window
    event.xclient.message_type = xlib.XInternAtom(display, b"WM_PROTOCOLS", 0)
    event.xclient.format = 32
    event.xclient.data[0] = xlib.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
    event.xclient.data[1] = 0  # CurrentTime
    xlib.XSendEvent(display, window, 0, 0, ctypes.byref(event))
    xlib.XFlush(display)
    xlib.XCloseDisplay(display)


def start_program(exe, title, env=None, stderr=subprocess.DEVNULL):
    full_env = dict(os.environ)
    full_env.update(env or {})
    process = subprocess.Popen([exe], cwd=os.path.dirname(exe), env=full_env,
                               stdout=subprocess.DEVNULL, stderr=stderr)
    poll(lambda: window_titled(title) or process.poll() is not None, seconds=60, what=f"a window titled {title}")
    if process.poll() is not None:
        check(False, f"{os.path.basename(exe)} keeps running (it ended with {process.returncode})")
    return process


def poll(condition, seconds, what, step=0.1):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        result = condition()
        if result:
            return result
        time.sleep(step)
    check(False, f"{what} within {seconds} s")


def accessible_window(title):
    """The top-level accessible window with this title in any application on the bus, or None."""
    try:
        for app in pyatspi.Registry.getDesktop(0):
            if app is None:
                continue
            for window in app:
                if window is not None and window.name == title:
                    return window
    except Exception:  # an application that went away while it was looked at
        return None
    return None


def find_window(app_name, title):
    return poll(lambda: accessible_window(title), seconds=30, what=f"the accessible window {title} of {app_name}")


def find(root, role, name, seconds=10):
    def lookup():
        hit = pyatspi.findDescendant(
            root, lambda node: node is not None and node.getRoleName() == role and node.name == name)
        return hit
    return poll(lookup, seconds=seconds, what=f"a {role} named {name!r}")


def focused(root, role, name):
    """Whether the control has the keyboard focus; False while it cannot be found."""
    try:
        return find(root, role, name).getState().contains(pyatspi.STATE_FOCUSED)
    except Exception:
        return False


def wait_focused(root, role, name, seconds=30):
    poll(lambda: focused(root, role, name), seconds=seconds, what=f"the {role} {name!r} focused", step=0.2)


def label_described(root, description):
    """The text of the label that the description names, as the programs describe a number by the word beside it."""
    def lookup():
        node = pyatspi.findDescendant(
            root, lambda n: n is not None and n.getRoleName() == "label" and n.description == description)
        return node.name if node is not None else None
    return poll(lookup, seconds=10, what=f"the label described as {description}")


def wait_enabled(root, role, name, seconds=30):
    """Waits until a control can be used again, as after a speech during which the program disabled it."""
    def enabled():
        try:
            return find(root, role, name).getState().contains(pyatspi.STATE_ENABLED)
        except Exception:  # a stale accessible: look again
            return False
    poll(enabled, seconds=seconds, what=f"the {role} {name!r} enabled", step=0.2)


def click(root, role, name, seconds=10):
    """Finds a control by role and visible text and presses it through its action; a control that the program
    re-created meanwhile is looked up again."""
    def attempt():
        node = find(root, role, name, seconds)
        try:
            action = node.queryAction()
            names = [action.getName(i) for i in range(action.nActions)]
            action.doAction(names.index("Press") if "Press" in names else 0)
            return True
        except Exception:  # a stale accessible: the next lookup finds the live one
            return False
    poll(attempt, seconds=seconds, what=f"pressing the {role} {name!r}", step=0.2)


def wheel_to(listing, name):
    """Turns the mouse wheel over a list until the named item shows whole inside it; returns the item."""
    move_pointer(*screen_centre(listing))
    for _ in range(80):
        item = find(listing, "list item", name)
        box = listing.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        place = item.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        if place.height > 0 and box.y <= place.y and place.y + place.height <= box.y + box.height:
            return item
        subprocess.run(["xdotool", "click", "5"], check=True)
        time.sleep(0.1)
    check(False, f"the list shows {name} after turning the wheel")


def screenshot(path):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    subprocess.run(["import", "-window", "root", path], check=True)


class SinkRecording:
    """Records what the default sink plays, as 16-bit mono samples at 16 kHz."""

    def __enter__(self):
        self.path = os.path.join(os.environ["E2E_DIR"], f"heard-{time.monotonic_ns()}.raw")
        self.file = open(self.path, "wb")
        sink = subprocess.run(["pactl", "get-default-sink"], capture_output=True, text=True,
                              check=True).stdout.strip()
        self.process = subprocess.Popen(
            ["parec", "--raw", "--format=s16le", "--rate=16000", "--channels=1",
             "--latency-msec=20", "-d", f"{sink}.monitor"], stdout=self.file)
        return self

    def __exit__(self, *exc):
        self.process.terminate()
        self.process.wait(timeout=10)
        self.file.close()

    def loudest(self):
        self.file.flush()
        with open(self.path, "rb") as f:
            data = f.read()
        samples = array.array("h", data[: len(data) // 2 * 2])
        return max((abs(s) for s in samples), default=0)

    def wait_for_sound(self, seconds):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            level = self.loudest()
            if level > 1000:
                return level
            time.sleep(0.2)
        return self.loudest()

    def loudest_after(self, seconds):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            time.sleep(0.2)
        return self.loudest()


def _sound_server(command):
    """Runs the session's sound server tool (PulseAudio's or PipeWire's) on the session's sound folder."""
    subprocess.run([os.environ["E2E_SOUND_DAEMON"], command, os.path.join(os.environ["E2E_DIR"], "sound")],
                   check=True, stdout=subprocess.DEVNULL)


def sound_server_socket():
    """The socket on which the session's sound server takes PulseAudio clients, as its client environment names
    it."""
    return os.environ["PULSE_SERVER"].removeprefix("unix:")


def start_sound_server():
    """Starts the session's sound server (again), in its own folder and so with the same client environment."""
    _sound_server("start")


def stop_sound_server():
    """Stops the session's sound server the orderly way: its sockets go with it."""
    _sound_server("stop")


def kill_sound_server():
    """Ends the session's sound server at once, as a crash would, leaving its sockets behind."""
    _sound_server("kill")


def screen_centre(node):
    """The middle of a control on the screen, in pixels."""
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x + box.width // 2, box.y + box.height // 2


def character_centre(node, offset):
    """The middle of one character of a text control on the screen, in pixels; offset counts characters of the
    control's accessible text."""
    box = node.queryText().getCharacterExtents(offset, pyatspi.DESKTOP_COORDS)
    check(box[2] > 0 and box[3] > 0, f"the character at {offset} has a place on the screen ({box})")
    return box[0] + box[2] // 2, box[1] + box[3] // 2


def pointer_position():
    """Where the real pointer of the display is, in pixels."""
    out = subprocess.run(["xdotool", "getmouselocation", "--shell"], capture_output=True, text=True,
                         check=True).stdout
    fields = dict(line.split("=", 1) for line in out.split())
    return int(fields["X"]), int(fields["Y"])


def move_pointer(x, y):
    """Moves the real pointer of the display, as a hand on the mouse would. A pointer already there stays (xdotool's
    --sync would wait for a motion that never comes)."""
    if pointer_position() != (x, y):
        subprocess.run(["xdotool", "mousemove", "--sync", str(x), str(y)], check=True)


def press_pointer(x, y):
    """Moves the real pointer to a point of the screen and clicks the left button there."""
    move_pointer(x, y)
    subprocess.run(["xdotool", "click", "1"], check=True)


def text_of(node):
    """The whole accessible text of a text control."""
    text = node.queryText()
    return text.getText(0, text.characterCount)


def selection_of(node):
    """The first selected range of a text control as (start, end) in characters, or None."""
    text = node.queryText()
    if text.getNSelections() == 0:
        return None
    start, end = text.getSelection(0)
    return (start, end) if end > start else None


def sink_muted():
    """Whether the default sink of the session's sound server is muted."""
    out = subprocess.run(["pactl", "get-sink-mute", "@DEFAULT_SINK@"], capture_output=True, text=True,
                         check=True).stdout
    return out.split(":", 1)[1].strip() == "yes"


def wait_for_quiet(recording, quiet_seconds, seconds):
    """Waits until the last quiet_seconds of a SinkRecording hold no sound, as after a speech has ended."""
    quiet_bytes = int(quiet_seconds * 16000) * 2

    def quiet():
        recording.file.flush()
        size = os.path.getsize(recording.path)
        if size < quiet_bytes:
            return False
        with open(recording.path, "rb") as f:
            f.seek(size - quiet_bytes)
            tail = array.array("h", f.read(quiet_bytes))
        return max((abs(s) for s in tail), default=0) <= 1000
    poll(quiet, seconds=seconds, what=f"{quiet_seconds} s without sound", step=0.2)


def set_sink_muted(muted):
    """Mutes or unmutes the default sink of the session's sound server, as a desktop's volume control would."""
    subprocess.run(["pactl", "set-sink-mute", "@DEFAULT_SINK@", "1" if muted else "0"], check=True)
    poll(lambda: sink_muted() == muted, seconds=10, what=f"the sound card {'muted' if muted else 'unmuted'}")
