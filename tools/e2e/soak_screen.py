"""What the soak sees of a program through the accessibility bus: the controls on the screen with their places, the
message boxes it has open, and the few controls its rules read again and again."""
import re
import time
from dataclasses import dataclass

import pyatspi


def plain(name):
    """A caption without its blanks: the programs space their captions out ("退  出", "朗  读")."""
    return re.sub(r"\s+", "", name or "")


@dataclass(frozen=True)
class Rect:
    x: int
    y: int
    width: int
    height: int

    def contains(self, point, margin=0):
        px, py = point
        return (self.width > 0 and self.height > 0 and self.x - margin <= px < self.x + self.width + margin
                and self.y - margin <= py < self.y + self.height + margin)

    def point(self, across, down):
        return self.x + int(self.width * across), self.y + int(self.height * down)

    def centre(self):
        return self.point(0.5, 0.5)


@dataclass
class Control:
    node: object
    role: str
    name: str
    rect: Rect


# Roles whose controls a child's clicks are aimed at; the rest of the window is reached by clicks anywhere in it.
CLICKABLE = {"push button", "toggle button", "radio button", "check box", "text", "entry", "password text",
             "list item", "label", "image", "icon", "menu", "menu item", "check menu item", "radio menu item",
             "slider", "page tab", "table cell"}
DIALOGS = {"dialog", "alert", "file chooser"}


def extents(node):
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return Rect(box.x, box.y, box.width, box.height)


def rect_of(node):
    """A control's place on the screen now; an empty place when it is hidden or gone."""
    try:
        if not node.getState().contains(pyatspi.STATE_SHOWING):
            return Rect(0, 0, 0, 0)
        return extents(node)
    except Exception:  # gone from the bus
        return Rect(0, 0, 0, 0)


def has_state(node, state):
    try:
        return node.getState().contains(state)
    except Exception:
        return False


def stable(read):
    """Reads until two readings agree, so that a reading taken while the program was changing what it shows, or one
    that the bus answered empty, is not taken for the program's state."""
    last = read()
    for _ in range(5):
        time.sleep(0.02)
        reading = read()
        if reading == last:
            return reading
        last = reading
    return last


def name_of(node):
    try:
        node.clearCache()
        return node.name
    except Exception:
        return None


class Screen:
    def __init__(self, program, window):
        self.program = program
        self.window = window
        self.app = window.getApplication()
        self._controls = []
        self._stale = True

    def changed(self):
        """The child has done something: the controls are looked at again when next needed."""
        self._stale = True

    def _look(self):
        """Takes the showing controls of the window and of the program's other open windows (menus, lists)."""
        if not self._stale:
            return
        found = []
        for top in self._top_levels():
            self._walk(top, found, 0)
        found.sort(key=lambda c: (c.rect.y, c.rect.x, c.role, c.name))
        self._controls = found
        self._stale = False

    def _top_levels(self):
        tops = [self.window]
        try:
            for i in range(self.app.childCount):
                top = self.app.getChildAtIndex(i)
                if top is not None and top != self.window and has_state(top, pyatspi.STATE_SHOWING):
                    tops.append(top)
        except Exception:
            pass
        return tops

    def _walk(self, node, found, depth):
        try:
            role = node.getRoleName()
            if not node.getState().contains(pyatspi.STATE_SHOWING):
                return
            rect = extents(node)
            found.append(Control(node, role, node.name or "", rect))
            # A web page's own tree is the movie's business, not the window's; very long lists are not walked.
            if role.startswith("document") or depth > 14 or node.childCount > 400:
                return
            children = [node.getChildAtIndex(i) for i in range(node.childCount)]
        except Exception:  # a control that went away while it was read
            return
        for child in children:
            if child is not None:
                self._walk(child, found, depth + 1)

    def controls(self):
        self._look()
        return [c for c in self._controls if c.role in CLICKABLE and c.rect.width > 2 and c.rect.height > 2]

    def showing(self, role, name):
        """The showing controls with this role and caption (blanks ignored)."""
        self._look()
        return [c for c in self._controls if c.role == role and plain(c.name) == plain(name)]

    def window_rect(self):
        return rect_of(self.window)

    def anywhere(self, role, name):
        """Looks through the whole window, hidden controls included, for a control that the program keeps."""
        return self.anywhere_in(self.window, role, name)

    @staticmethod
    def anywhere_in(root, role, name):
        return pyatspi.findDescendant(
            root, lambda n: n is not None and n.getRoleName() == role and plain(n.name) == plain(name))

    def numbers_beside(self, captions):
        """The number labels on the right of caption labels, on the same row (the counts of answers): one node per
        caption, or None when one of them is not showing."""
        self._look()
        numbers = [c for c in self._controls if c.role == "label" and c.name.strip().isdigit()]
        found = []
        for caption in captions:
            heads = self.showing("label", caption)
            if not heads:
                return None
            head = heads[0].rect
            middle = head.y + head.height / 2
            beside = [c for c in numbers
                      if c.rect.y <= middle < c.rect.y + c.rect.height and c.rect.x >= head.x + head.width // 2]
            if not beside:
                return None
            found.append(min(beside, key=lambda c: c.rect.x).node)
        return found

    def row_before(self, caption, count):
        """The count labels nearest on the left of a caption label, on the same row, from left to right."""
        heads = self.showing("label", caption)
        if not heads:
            return None
        head = heads[0].rect
        middle = head.y + head.height / 2
        row = [c for c in self._controls
               if c.role == "label" and c.rect.y <= middle < c.rect.y + c.rect.height and c.rect.x < head.x]
        row.sort(key=lambda c: c.rect.x)
        return [c.node for c in row[-count:]] if len(row) >= count else None

    @staticmethod
    def stable_numbers(nodes):
        """The numbers that labels show; None when they do not show numbers."""
        reading = stable(lambda: tuple(name_of(node) for node in nodes))
        try:
            return tuple(int(text) for text in reading)
        except (TypeError, ValueError):
            return None

    def dialogs(self):
        """The program's open message boxes and dialogs."""
        return [top for top in self._top_levels()[1:] if _role(top) in DIALOGS]

    @staticmethod
    def button_of(dialog):
        """Where to click to answer a message box: the middle of its button."""
        try:
            button = pyatspi.findDescendant(dialog, lambda n: n is not None and n.getRoleName() == "push button")
        except Exception:
            return None
        if button is None:
            return None
        box = rect_of(button)
        return box if box.width > 0 else None

    @staticmethod
    def gone(dialog, seconds):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            if not has_state(dialog, pyatspi.STATE_SHOWING):
                return True
            time.sleep(0.1)
        return False

    def title(self):
        return stable(lambda: name_of(self.window))


def _role(node):
    try:
        return node.getRoleName()
    except Exception:
        return ""
