"""What the soak knows of each program: how it is started, the controls that end it (a child's random clicks leave
them alone), where a press may switch the computer's sound off or on, and the rules that must hold whatever the
child does. The soak reads all of it from outside, through the accessibility bus."""
import desktop
import pyatspi
from soak_screen import has_state, name_of, rect_of


class Kalvo:
    name = "kalvo"
    title = "幼儿加减法练习"
    env = {"SDL_AUDIODRIVER": "pulseaudio"}

    def prepare(self, screen):
        self.exit = screen.anywhere("push button", "退  出")
        self.switches = [screen.anywhere("push button", "朗  读"), screen.anywhere("push button", "不用朗读")]
        self.ask = screen.anywhere("push button", "出 题")
        self.counts = screen.numbers_beside(["已答题", "正确", "错误"])
        assert self.counts, "kalvo shows its counts beside 已答题, 正确 and 错误"
        self.problem = screen.row_before("=", 3)
        assert self.problem, "kalvo shows its problem before ="

    def answer(self, screen):
        """The right answer to the problem shown, as a child who can count types it."""
        first, sign, second = (name_of(node) for node in self.problem)
        try:
            a, b = int(first), int(second)
        except (TypeError, ValueError):
            return None
        return str({"+": a + b, "-": a - b, "*": a * b}.get(sign, ""))

    def avoided(self, screen):
        return [rect_of(self.exit)]

    def switch(self, screen):
        return [rect_of(node) for node in self.switches]

    def key_may_switch(self, screen):
        """Enter or Space presses the reading switch when the child has put the focus on it, and the program is not
        speaking (the ask button is usable): a key queued behind speech must land on nothing."""
        focused = any(has_state(node, pyatspi.STATE_FOCUSED) for node in self.switches)
        return focused and has_state(self.ask, pyatspi.STATE_ENABLED)

    def invariants(self, screen):
        counts = screen.stable_numbers(self.counts)
        if counts is None:
            yield False, "the counts beside 已答题, 正确 and 错误 show numbers"
            return
        answered, right, wrong = counts
        yield answered == right + wrong, f"answered {answered} = right {right} + wrong {wrong}"


class Vorda:
    name = "vorda"
    title = "Zindle3.0版"
    env = {"SDL_AUDIODRIVER": "pulseaudio"}

    def prepare(self, screen):
        toolbar = pyatspi.findDescendant(screen.window, lambda n: n is not None and n.getRoleName() == "tool bar")
        assert toolbar, "vorda has a toolbar"
        self.exit = screen.anywhere_in(toolbar, "push button", "退 出")
        self.switch_button = (screen.anywhere_in(toolbar, "push button", "朗 读")
                              or screen.anywhere_in(toolbar, "push button", "不朗读"))
        self.answered_caption = screen.anywhere("label", "已答题")
        self.counts = None
        self._open_first_lesson(screen, toolbar)

    @staticmethod
    def _open_first_lesson(screen, toolbar):
        """Starts the soak with a lesson open, chosen as a child does: the toolbar's lesson button, then the first
        lesson of the list. Reading, picking and the quiz are then a click away."""
        desktop.press_pointer(*desktop.screen_centre(screen.anywhere_in(toolbar, "push button", "选择课程")))
        lessons = desktop.find(screen.window, "list", "课程列表")
        first = desktop.poll(lambda: next((item for item in lessons if item is not None and item.name.strip()), None),
                             seconds=10, what="a lesson in the list")
        desktop.press_pointer(*desktop.screen_centre(first))
        text = screen.anywhere("text", "课文")
        desktop.poll(lambda: has_state(text, pyatspi.STATE_SHOWING), seconds=10, what="the lesson text shown")

    def avoided(self, screen):
        return [rect_of(self.exit)]

    def switch(self, screen):
        return [rect_of(self.switch_button)]

    def key_may_switch(self, screen):
        return False  # the toolbar's buttons take no keyboard focus

    def answer(self, screen):
        return None  # the quiz is answered with the pointer

    def invariants(self, screen):
        if self.counts is None:
            if not has_state(self.answered_caption, pyatspi.STATE_SHOWING):
                return  # the quiz has not been opened yet
            self.counts = screen.numbers_beside(["已答题", "正 确", "错 误"])
        counts = screen.stable_numbers(self.counts)
        if counts is None:
            yield False, "the quiz counts beside 已答题, 正 确 and 错 误 show numbers"
            return
        answered, right, wrong = counts
        yield answered == right + wrong, f"quiz: answered {answered} = right {right} + wrong {wrong}"


PINYIN_ITEMS = ("a o e i u ü b p m f d t n l g k h j q x zh ch sh r z c s y w an en in un ai ei ui ao ou iu üe er "
                "ang eng ong ing zhi chi shi ri zi ci si yi yu ye yue yin yuan yun ying").split()
SONGS = ("哆啦A梦 葫芦娃 getup 几条腿 卖花姑娘 上学歌 外婆的澎湖湾 我的小马车 西游记 小和尚 一二三四五 别说我小 公鸡喔喔叫 "
         "小星星 小燕子 捉泥鳅").split()
GAME = "中国地图拼图"


def pimbra_titles():
    """Every title the pinyin trainer's window may show."""
    base = "Pimbra2.0版"
    titles = {base, base + "           已停止"}
    titles |= {base + "      您正在学习的是： " + item for item in PINYIN_ITEMS}
    titles |= {"Pimbra2.0" + "      您正在欣赏的歌曲是： " + song for song in SONGS}
    titles.add("Pimbra2.0" + "     您正在玩的游戏是： " + GAME)
    return titles


class Pimbra:
    name = "Pimbra"
    title = "Pimbra2.0版"
    env = {"QTWEBENGINE_DISABLE_SANDBOX": "1"}
    titles = pimbra_titles()
    volume_menu = "【音   量】"

    def prepare(self, screen):
        self.volume = screen.anywhere("menu item", self.volume_menu)
        assert self.volume, "Pimbra has its volume menu"
        self.volume_items = self.volume.getChildAtIndex(0)

    def avoided(self, screen):
        return []  # no exit button; the window has no close box under a bare X server

    def switch(self, screen):
        return [rect_of(self.volume), rect_of(self.volume_items)]

    def key_may_switch(self, screen):
        """Enter or Space picks the highlighted item of the volume menu while the child has it open."""
        return has_state(self.volume_items, pyatspi.STATE_SHOWING)

    def answer(self, screen):
        return None  # nothing to answer

    def invariants(self, screen):
        title = screen.title()
        yield title in self.titles, f"the window title {title!r} is one of the program's titles"


PROGRAMS = {"kalvo": Kalvo(), "vorda": Vorda(), "Pimbra": Pimbra()}
