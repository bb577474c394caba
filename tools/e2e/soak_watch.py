"""The soak's watcher: after every event of the child's hands it checks, from outside, that the program still runs,
that at most one message box is open (and answers it with its OK button), that the computer's mute changed only
right after a press on the reading switch, and the program's own rules."""
import subprocess
import threading
import time

import desktop

# How long a mute change may take to follow the press that made it: a press queued behind a spoken clip is only
# handled once the clip has played.
CREDIT_SECONDS = 8.0
# How long an answered message box may take to go away.
ANSWER_SECONDS = 10.0


class SinkMute:
    """The default sink's mute, read again only after the sound server has reported a change of a sink."""

    def __init__(self):
        self.changed = threading.Event()
        self.changed.set()
        self.muted = None
        self.events = subprocess.Popen(["pactl", "subscribe"], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                                       text=True)
        threading.Thread(target=self._listen, daemon=True).start()

    def _listen(self):
        for line in self.events.stdout:
            if "'change' on sink " in line:
                self.changed.set()

    def read(self):
        if self.changed.is_set():
            self.changed.clear()
            self.muted = desktop.sink_muted()
        return self.muted

    def close(self):
        self.events.terminate()
        self.events.wait(timeout=10)


class Watcher:
    def __init__(self, program, process, screen, hands, seed, stderr_path):
        self.program, self.process, self.screen, self.hands, self.seed = program, process, screen, hands, seed
        self.stderr_path = stderr_path
        self.sink = SinkMute()
        self.muted = self.sink.read()
        self.checks = 0
        self.violations = 0
        self.first_violation = None
        self.credits = []
        self.recent = []

    def note(self, index, event):
        self.recent = (self.recent + [f"#{index} {event}"])[-6:]

    def credit(self, presses):
        """The child pressed the reading switch: the mute may now change once per press."""
        self.credits += [time.monotonic() + CREDIT_SECONDS] * presses

    def check(self, index, condition, what):
        self.checks += 1
        if not condition:
            self.violations += 1
            self.first_violation = self.first_violation or index
            print(f"VIOLATION at event {index} (seed {self.seed}): {what}\n  last events: {'; '.join(self.recent)}",
                  flush=True)
        return condition

    def alive(self, index):
        if self.check(index, self.process.poll() is None,
                      f"{self.program.name} keeps running (it ended with {self.process.returncode})"):
            return True
        with open(self.stderr_path, errors="replace") as f:
            print(f"its last error output:\n{f.read()[-4000:]}", flush=True)
        return False

    def message_boxes(self, index):
        boxes = self.screen.dialogs()
        self.check(index, len(boxes) <= 1,
                   f"{len(boxes)} message boxes open at once: {', '.join(repr(b.name) for b in boxes)}")
        for box in boxes:
            name = box.name
            ok = self.screen.button_of(box)
            if not self.check(index, ok is not None, f"the message box {name!r} has an OK button"):
                continue
            self.hands.click(ok.centre())
            self.check(index, self.screen.gone(box, ANSWER_SECONDS), f"the message box {name!r} closes on its OK")

    def mute(self, index):
        now = time.monotonic()
        self.credits = [until for until in self.credits if until > now]
        muted = self.sink.read()
        changed = muted != self.muted
        self.muted = muted
        if changed and self.credits:
            self.credits.pop(0)
            changed = False
        self.check(index, not changed,
                   f"the computer was {'muted' if muted else 'unmuted'} with no press on the reading switch")

    def after(self, index):
        """All checks after one event; False once the program has ended."""
        if not self.alive(index):
            return False
        self.message_boxes(index)
        self.mute(index)
        for condition, what in self.program.invariants(self.screen):
            self.check(index, condition, what)
        return True

    def close(self):
        self.sink.close()
