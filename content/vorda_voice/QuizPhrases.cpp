/*
 * Pairs each fixed quiz clip from QuizClips.h with the text spoken in it, its tone-marked pinyin
 * and a role name for messages. The phrase arrays match the clip lists by index, and
 * static_asserts stop the build when their sizes differ. The result follows the order of the calls
 * below.
 */
#include "QuizPhrases.h"

#include <iterator>

namespace vordavoice {

// Short phrases, a syllable or two under what a second of speech holds, so that each is said at an easy pace.
std::vector<QuizPhrase> quizPhrases() {
    // Pointers to UTF-16 literals, so the constexpr arrays hold no QString and each string is
    // built only in add.
    struct Words {
        const char16_t* text;
        const char16_t* pinyin;
    };
    static constexpr Words opening[] = {
        {u"小朋友好", u"xiǎo péng yǒu hǎo"},
        {u"来做练习", u"lái zuò liàn xí"},
        {u"听一听", u"tīng yì tīng"},
        {u"是哪个字", u"shì nǎ ge zì"},
        {u"三个字里找一找", u"sān ge zì lǐ zhǎo yì zhǎo"},
        {u"找到了", u"zhǎo dào le"},
        {u"点一点这个字", u"diǎn yì diǎn zhè ge zì"},
        {u"准备好了点开始", u"zhǔn bèi hǎo le diǎn kāi shǐ"},
    };
    // The text keeps its punctuation while the pinyin holds only syllables.
    static constexpr Words praises[] = {
        {u"答对了，真棒！", u"dá duì le zhēn bàng"},
        {u"你真聪明！", u"nǐ zhēn cōng míng"},
        {u"太好了，加油！", u"tài hǎo le jiā yóu"},
    };
    static constexpr Words replay{u"再听一遍", u"zài tīng yí biàn"};
    static constexpr Words wrong{u"不对哦，再听一听", u"bú duì o zài tīng yì tīng"};
    // Checked at compile time because the loops below index both arrays with the same i.
    static_assert(std::size(opening) == vorda::kOpeningClips.size());
    static_assert(std::size(praises) == vorda::kPraiseClips.size());

    std::vector<QuizPhrase> out;
    // Appends to out, which the lambda captures by reference.
    const auto add = [&out](const vorda::QuizClip& clip, const Words& words, const QString& role) {
        out.push_back({clip, QString::fromUtf16(words.text), QString::fromUtf16(words.pinyin), role});
    };
    for (std::size_t i = 0; i < vorda::kOpeningClips.size(); ++i)
        add(vorda::kOpeningClips[i], opening[i], QStringLiteral("opening clip %1").arg(i + 1));
    add(vorda::kReplayPrompt, replay, QStringLiteral("replay prompt"));
    for (std::size_t i = 0; i < vorda::kPraiseClips.size(); ++i)
        add(vorda::kPraiseClips[i], praises[i], QStringLiteral("praise %1").arg(i + 1));
    add(vorda::kWrongAnswerClip, wrong, QStringLiteral("wrong-answer clip"));
    return out;
}

}  // namespace vordavoice
