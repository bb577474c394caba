/*
 * Holds the trainer's menu contents as lazily built static tables. pinyinMenus gives four menus of
 * 60 items in all (6, 23, 16 and 15), each item's caption, control and movie name being one
 * string. songItems gives 17 entries, and only 中国地图拼图 is of kind Game. Both return a reference to
 * a function-local static, which is built on the first call and shared by every caller after that.
 */
#include "PinyinItems.h"

namespace pinyin {

namespace {

// Converts from UTF-8 so items such as "ü" and the Chinese captions keep their characters.
std::vector<QString> names(std::initializer_list<const char*> list) {
    std::vector<QString> out;
    for (const char* name : list) out.push_back(QString::fromUtf8(name));
    return out;
}

// The control string is also used as the name: the caption "get up" has the control and movie name
// "getup".
SongItem song(const char* caption, const char* control, SongKind kind = SongKind::Song) {
    return {QString::fromUtf8(caption), QString::fromUtf8(control), QString::fromUtf8(control), kind};
}

}  // namespace

const std::vector<PinyinMenu>& pinyinMenus() {
    // The brackets open in the first menu's caption and close in the fourth's.
    static const std::vector<PinyinMenu> menus{
        {QStringLiteral("dym"), QStringLiteral("【单韵母"), names({"a", "o", "e", "i", "u", "ü"})},
        {QStringLiteral("shengmu"), QStringLiteral("声  母"),
         names({"b", "p", "m", "f", "d", "t", "n", "l", "g", "k", "h", "j", "q", "x", "zh", "ch", "sh", "r", "z",
                "c", "s", "y", "w"})},
        {QStringLiteral("fuyunmu"), QStringLiteral("复韵母"),
         names({"an", "en", "in", "un", "ai", "ei", "ui", "ao", "ou", "iu", "üe", "er", "ang", "eng", "ong",
                "ing"})},
        {QStringLiteral("zhenti"), QStringLiteral("整体音节】"),
         names({"zhi", "chi", "shi", "ri", "zi", "ci", "si", "yi", "yu", "ye", "yue", "yin", "yuan", "yun",
                "ying"})},
    };
    return menus;
}

const std::vector<SongItem>& songItems() {
    // The game entry's caption matches kGameName, which is what makes songTitle pick the game
    // status.
    static const std::vector<SongItem> songs{
        song("哆啦A梦", "哆啦A梦"),
        song("葫芦娃", "葫芦娃"),
        song("中国地图拼图", "中国地图拼图", SongKind::Game),
        song("get up", "getup"),
        song("几条腿", "几条腿"),
        song("卖花姑娘", "卖花姑娘"),
        song("上学歌", "上学歌"),
        song("外婆的澎湖湾", "外婆的澎湖湾"),
        song("我的小马车", "我的小马车"),
        song("西游记", "西游记"),
        song("小和尚", "小和尚"),
        song("一二三四五", "一二三四五"),
        song("别说我小", "别说我小"),
        song("公鸡喔喔叫", "公鸡喔喔叫"),
        song("小星星", "小星星"),
        song("小燕子", "小燕子"),
        song("捉泥鳅", "捉泥鳅"),
    };
    return songs;
}

}  // namespace pinyin
