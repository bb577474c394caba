"""A child's hands on the keyboard and the mouse: a seeded stream of events, sent to the X server through xdotool."""
import subprocess
import time

# Keys a child's hand finds on the keyboard, with how often each is pressed.
TAPPED_KEYS = ([(str(digit), 5) for digit in range(10)] +
               [("Return", 14), ("space", 6), ("BackSpace", 6), ("Delete", 5), ("Tab", 5), ("Escape", 4)])
HELD_KEYS = [(str(digit), 3) for digit in range(10)] + [("Return", 4), ("BackSpace", 2), ("Delete", 2), ("space", 2)]
KEY_OF_CHARACTER = {**{str(digit): str(digit) for digit in range(10)}, "-": "minus", ".": "period"}


def weighted(rng, table):
    return rng.choices([name for name, _ in table], [weight for _, weight in table])[0]


class Event:
    """One thing the child does, then a pause. A click carries fractions, not pixels, and an answer carries no text:
    where a click lands and what an answer says are worked out against the window as it is when they are sent, so
    that a seed always gives the same stream of decisions."""

    def __init__(self, rng):
        kind = rng.random()
        self.pause = self._pause(rng)
        self.point = None
        self.answer = None
        if kind < 0.42:
            self.kind, self.key, self.times = "key", weighted(rng, TAPPED_KEYS), 1
        elif kind < 0.50:
            self.kind, self.key, self.times = "key", weighted(rng, TAPPED_KEYS), rng.choice((2, 2, 3))
        elif kind < 0.56:
            self.kind, self.key, self.hold = "hold", weighted(rng, HELD_KEYS), rng.uniform(0.3, 2.0)
        elif kind < 0.64:
            # Typing what the program asks for, then Enter, once or, as children do, twice.
            self.kind, self.key, self.times = "answer", "Return", rng.choice((1, 2))
        else:
            self.kind = "click" if kind < 0.88 else "double click"
            self.on_control = rng.random() < 0.75
            self.fractions = (rng.random(), rng.random(), rng.random())

    @staticmethod
    def _pause(rng):
        tempo = rng.random()
        if tempo < 0.5:
            return rng.uniform(0.0, 0.03)
        if tempo < 0.85:
            return rng.uniform(0.08, 0.35)
        return rng.uniform(0.5, 1.5)

    @property
    def presses(self):
        """How many times the event presses the key or the button it ends on."""
        return 2 if self.kind == "double click" else getattr(self, "times", 1)

    def __str__(self):
        times = f" {self.times} times" if getattr(self, "times", 1) > 1 else ""
        if self.kind == "key":
            return f"key {self.key}{times}"
        if self.kind == "hold":
            return f"key {self.key} held {self.hold:.1f} s"
        if self.kind == "answer":
            return (f"answer {self.answer} and " if self.answer else "") + f"Return{times}"
        where = f"({self.point[0]}, {self.point[1]})" if self.point else "skipped: on a control left alone"
        return f"{self.kind} at {where}"


class Hands:
    """One xdotool that takes its commands as they come, so that events follow each other as fast as a child's
    fingers; each event is waited for until xdotool has handed it to the X server."""

    def __init__(self):
        self.xdotool = subprocess.Popen(["xdotool", "-"], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)

    def _do(self, *commands):
        for command in commands:
            self.xdotool.stdin.write(command + "\n")
        self.xdotool.stdin.write("getmouselocation\n")  # its answer tells that the commands before it are done
        self.xdotool.stdin.flush()
        self.xdotool.stdout.readline()

    def click(self, point, times=1):
        repeat = f"--repeat {times} --delay 80 " if times > 1 else ""
        self._do(f"mousemove {point[0]} {point[1]}", f"click {repeat}1")

    def send(self, event):
        if event.kind == "key":
            self._do(f"key --repeat {event.times} --repeat-delay 70 {event.key}")
        elif event.kind == "answer":
            typed = [f"key {KEY_OF_CHARACTER[c]}" for c in event.answer or ""]
            self._do(*typed, f"key --repeat {event.times} --repeat-delay 70 {event.key}")
        elif event.kind == "hold":
            self._do(f"keydown {event.key}")
            time.sleep(event.hold)
            self._do(f"keyup {event.key}")
        elif event.point:
            self.click(event.point, event.presses)

    def close(self):
        self.xdotool.stdin.close()
        self.xdotool.wait(timeout=10)
