/*
 * Draws quiz questions from a lesson's character list. Each of the three choices is drawn over and
 * over until it passes the filters, then one of them is drawn as the target. The filters look up
 * the lesson's homophone pair by id in a fixed table.
 */
#include "QuizDraw.h"

#include "Rnd.h"

#include <QSet>
#include <array>
#include <cmath>

namespace vorda {

namespace {

struct LessonPair {
    std::int32_t lessonid;
    const char16_t* first;
    const char16_t* second;
};

constexpr std::array<LessonPair, 8> kHomophones{{
    {6, u"作", u"坐"},
    {11, u"第", u"地"},
    {13, u"加", u"家"},
    {20, u"美", u"每"},
    {22, u"下", u"夏"},
    {36, u"个", u"各"},
    {50, u"见", u"建"},
    {52, u"味", u"慰"},
}};

// Always false in a lesson without a pair.
bool inPair(std::int32_t lessonid, const QString& word) {
    const auto pair = homophonePair(lessonid);
    return pair && (word == pair->first || word == pair->second);
}

// number is 1-based.
const QString& wordAt(const ClipList& wordlist, int number) {
    return wordlist[static_cast<std::size_t>(number - 1)].word;
}

}  // namespace

// Example: n 3 with r 0.7 gives floor(3.1) = 3; r below 1 never reaches n + 1.
int drawFromOne(int n, double r) { return static_cast<int>(std::floor(n * r + 1)); }

std::optional<std::pair<QString, QString>> homophonePair(std::int32_t lessonid) {
    for (const auto& entry : kHomophones) {
        if (entry.lessonid == lessonid) {
            return std::make_pair(QString::fromUtf16(entry.first), QString::fromUtf16(entry.second));
        }
    }
    return std::nullopt;
}

// B is only accepted when its word differs from A's, so this rejects B just when A and B are the
// two words of the pair.
bool clash_b(std::int32_t lessonid, const QString& wordA, const QString& wordB) {
    return inPair(lessonid, wordA) && inPair(lessonid, wordB);
}

// Once A or B holds a pair word, C may not take the other one.
bool clash_c(std::int32_t lessonid, const QString& wordA, const QString& wordB, const QString& wordC) {
    return (inPair(lessonid, wordA) || inPair(lessonid, wordB)) && inPair(lessonid, wordC);
}

bool offerable(const QString& word) { return word != u"，" && word != u"。"; }

bool canOfferQuestion(const ClipList& wordlist, std::int32_t lessonid) {
    QSet<QString> plain;
    bool pairWord = false;
    for (const auto& entry : wordlist) {
        if (!offerable(entry.word)) continue;
        if (inPair(lessonid, entry.word)) {
            pairWord = true;
        } else {
            plain.insert(entry.word);
        }
    }
    // Pair words count as one because at most one of them can be offered. Example: in lesson 13, a
    // list whose only offerable words are 家, 加 and 我 gives 1 + 1 = 2 and is refused.
    return plain.size() + (pairWord ? 1 : 0) >= 3;
}

Question drawQuestion(const ClipList& wordlist, std::int32_t lessonid, ui::Rnd& rnd) {
    const int n = static_cast<int>(wordlist.size());
    rnd.seedFromClock();
    Question q;

    int a = 0;
    // Each of these loops ends only when a fitting entry is drawn; a list that canOfferQuestion
    // accepts always holds one for each draw.
    do {
        a = drawFromOne(n, rnd.next());
    } while (!offerable(wordAt(wordlist, a)));

    int b = 0;
    for (;;) {
        b = drawFromOne(n, rnd.next());
        const QString& word = wordAt(wordlist, b);
        if (word != wordAt(wordlist, a) && b != a && offerable(word) && !clash_b(lessonid, wordAt(wordlist, a), word)) {
            break;
        }
    }

    int c = 0;
    for (;;) {
        c = drawFromOne(n, rnd.next());
        const QString& word = wordAt(wordlist, c);
        if (word != wordAt(wordlist, a) && word != wordAt(wordlist, b) && c != a && c != b && offerable(word) &&
            !clash_c(lessonid, wordAt(wordlist, a), wordAt(wordlist, b), word)) {
            break;
        }
    }

    q.choice_a = static_cast<std::int16_t>(a);
    q.choice_b = static_cast<std::int16_t>(b);
    q.choice_c = static_cast<std::int16_t>(c);
    const int k = drawFromOne(3, rnd.next());
    // A draw of 1, 2 or 3 picks choice a, b or c.
    q.target = k == 1 ? q.choice_a : k == 2 ? q.choice_b : q.choice_c;
    return q;
}

}  // namespace vorda
