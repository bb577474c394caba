"""A child's hands on one of the suite's programs: a seeded stream of real key presses, held keys, typed answers,
clicks and double clicks sent through the X server with xdotool (soak_hands.py), while the program is watched from
outside through the accessibility bus and the sound server (soak_watch.py) against the rules of soak_programs.py.
Clicks go anywhere in the window, more often onto its controls, never onto a control that ends the program.

Run inside tools/e2e/session with /usr/bin/python3:
  soak.py <kalvo|vorda|Pimbra> <executable> [--seed N] [--minutes M] [--events N] [--trace]
The stream stops after M minutes or N events, whichever comes first. Every violation is printed with the seed and the
index of the event after which it showed; `--seed S --events K` sends the same first K events again (`--trace` prints
them). The last line reads "<program>: <events> events sent, <checks> invariant checks, <violations> violations
(seed S)"; the exit status is 1 when there was a violation.
"""
import argparse
import bisect
import itertools
import os
import random
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import desktop  # noqa: E402
import soak_programs  # noqa: E402
from soak_hands import Event, Hands  # noqa: E402
from soak_screen import Screen  # noqa: E402
from soak_watch import Watcher  # noqa: E402

# How much more often a child's click goes to a control of one kind than to one of the others.
AIM_WEIGHTS = {"push button": 4, "radio button": 2, "list item": 3, "menu item": 3, "text": 2}
# The keys that press a focused button.
PRESSING_KEYS = {"Return", "space"}


def aim(event, screen):
    """The point of the screen a click goes to: inside one of the controls the child sees, or anywhere in the
    window; None when that point is on a control the soak leaves alone."""
    which, across, down = event.fractions
    controls = screen.controls() if event.on_control else []
    if controls:
        weights = list(itertools.accumulate(AIM_WEIGHTS.get(c.role, 1) for c in controls))
        box = controls[bisect.bisect_right(weights, which * weights[-1])].rect
    else:
        box = screen.window_rect()
    point = box.point(0.1 + 0.8 * across, 0.1 + 0.8 * down)
    if any(avoided.contains(point, margin=6) for avoided in screen.program.avoided(screen)):
        return None
    return point


def presses_switch(event, program, screen):
    """Whether the event is a press on the reading switch, with the pointer or with a key, as it is sent."""
    if event.kind in ("click", "double click"):
        return event.point is not None and any(box.contains(event.point) for box in program.switch(screen))
    return event.key in PRESSING_KEYS and program.key_may_switch(screen)


def soak(program, exe, seed, minutes, events, trace):
    """Sends the stream of the seed to the program and checks it after every event; returns the violations."""
    rng = random.Random(seed)
    stderr_path = os.path.join(os.environ["E2E_DIR"], "program-stderr.txt")
    with open(stderr_path, "w") as stderr:
        process = desktop.start_program(exe, program.title, env=program.env, stderr=stderr)
    hands = Hands()
    watcher = None
    deadline = time.monotonic() + minutes * 60
    sent = 0
    try:
        screen = Screen(program, desktop.find_window(program.name, program.title))
        program.prepare(screen)
        watcher = Watcher(program, process, screen, hands, seed, stderr_path)
        while sent < events and time.monotonic() < deadline:
            sent += 1
            event = Event(rng)
            if event.kind in ("click", "double click"):
                event.point = aim(event, screen)
            elif event.kind == "answer":
                event.answer = program.answer(screen)
            if presses_switch(event, program, screen):
                watcher.credit(event.presses)
            watcher.note(sent, event)
            if trace:
                print(f"#{sent} {event}", flush=True)
            hands.send(event)
            time.sleep(event.pause)
            screen.changed()
            if not watcher.after(sent):
                break
    finally:
        hands.close()
        if watcher:
            watcher.close()
        if process.poll() is None:
            process.terminate()
            process.wait(timeout=30)
    checks, violations = (watcher.checks, watcher.violations) if watcher else (0, 0)
    if violations:
        print(f"The same events up to the first violation: soak.py {program.name} <executable> --seed {seed} "
              f"--events {watcher.first_violation} --trace")
    print(f"{program.name}: {sent} events sent, {checks} invariant checks, {violations} violations (seed {seed})",
          flush=True)
    return violations


def main():
    parser = argparse.ArgumentParser(description="A seeded stream of real input for one program, checked as it runs.")
    parser.add_argument("program", choices=sorted(soak_programs.PROGRAMS))
    parser.add_argument("exe")
    parser.add_argument("--seed", type=int, default=None)
    parser.add_argument("--minutes", type=float, default=1.0)
    parser.add_argument("--events", type=int, default=10 ** 9)
    parser.add_argument("--trace", action="store_true", help="print every event as it is sent")
    args = parser.parse_args()
    seed = args.seed if args.seed is not None else random.SystemRandom().randrange(10 ** 6)
    violations = soak(soak_programs.PROGRAMS[args.program], args.exe, seed, args.minutes, args.events, args.trace)
    sys.exit(1 if violations else 0)


if __name__ == "__main__":
    main()
