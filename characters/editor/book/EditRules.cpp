/*
 * Checks a lesson against the rules of its book and builds the Chinese messages for each rule
 * broken. problems runs the checks in a fixed order (number, name, text, picture number,
 * readings), all appending to one list, so the messages come out in that order. The number and
 * name checks stop at their first failure; the text and reading checks can add several messages.
 * notices separately lists the characters that are neither Han, punctuation nor space.
 */
#include "EditRules.h"

#include "LessonText.h"
#include "Module1.h"

#include <QHash>
#include <QSet>

namespace editor {

namespace rule {
QString emptyNumber() { return QStringLiteral("请填写课号！"); }
QString nonNumericNumber(const QString& idText) { return QStringLiteral("课号(") + idText + QStringLiteral(")必须是数字！"); }
QString duplicateNumber(const QString& idText, const QString& otherName) {
    return QStringLiteral("课号(") + idText + QStringLiteral(")已被课文(") + otherName + QStringLiteral(")使用！");
}
QString emptyName() { return QStringLiteral("课文标题不能为空！"); }
QString rowMarkInName(const QString& mark) {
    return QStringLiteral("课文标题中不能有断行的标点(") + mark + QStringLiteral(")！");
}
QString duplicateName(const QString& name) {
    return QStringLiteral("已有一篇课文的标题是(") + name + QStringLiteral(")！");
}
QString emptyText() { return QStringLiteral("课文内容不能为空！"); }
// Names the limit shownContentRows next to the count found.
QString tooManyRows(int rows) {
    return QStringLiteral("课文内容最多") + QString::number(shownContentRows) + QStringLiteral("行，现在有") +
           QString::number(rows) + QStringLiteral("行！");
}
QString textTooLong() {
    return QStringLiteral("课文太长，超过") + QString::number(maxReadingCharacters) + QStringLiteral("个字！");
}
QString nonNumericPicture(const QString& num) {
    return QStringLiteral("图片编号(") + num + QStringLiteral(")必须是数字！");
}
QString noReading(const QString& character) {
    return QStringLiteral("字(") + character + QStringLiteral(")没有读音，请选择读音！");
}
QString twoReadings(const QString& character) {
    return QStringLiteral("字(") + character + QStringLiteral(")在一篇课文中只能有一种读音！");
}
QString fixedReading(const QString& idText, const QString& character, const QString& fixed, const QString& chosen) {
    return QStringLiteral("第") + idText + QStringLiteral("课的字(") + character + QStringLiteral(")固定读作") + fixed +
           QStringLiteral("，不能改读") + chosen + QStringLiteral("！");
}
QString unreadCharacters(const QStringList& characters) {
    return characters.join(QStringLiteral("、")) + QStringLiteral("不是汉字：识字练习不教这些字，点它们也不会读出来。");
}
}  // namespace rule

namespace {

// Only ASCII digits count, and an empty string fails, so a lesson with no picture number is
// reported.
bool isDigits(const QString& s) {
    if (s.isEmpty()) return false;
    for (QChar c : s)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    return true;
}

// An empty or unparsable number ends the check. The duplicate search skips the lesson's own index,
// so a lesson checked in place does not clash with itself.
void checkNumber(const LessonBook& book, const Lesson& lesson, int index, QStringList& out) {
    if (lesson.idText.isEmpty()) {
        out << rule::emptyNumber();
        return;
    }
    const auto id = lessonNumber(lesson.idText);
    if (!id) {
        out << rule::nonNumericNumber(lesson.idText);
        return;
    }
    for (int i = 0; i < book.count(); ++i)
        if (i != index && lessonNumber(book.lesson(i).idText) == id) {
            out << rule::duplicateNumber(lesson.idText, book.lesson(i).name);
            return;
        }
}

void checkName(const LessonBook& book, const Lesson& lesson, int index, QStringList& out) {
    if (typedField(lesson.name).isEmpty()) {
        out << rule::emptyName();
        return;
    }
    // The title is row 0 of the lesson table: a mark would break it in two on screen.
    for (const QString& ch : vorda::characters(lesson.name))
        if (vorda::endsRow(ch)) {
            out << rule::rowMarkInName(ch);
            return;
        }
    // vorda finds a lesson by its name: the later of two namesakes could never be opened.
    for (int i = 0; i < book.count(); ++i)
        if (i != index && book.lesson(i).name == lesson.name) {
            out << rule::duplicateName(lesson.name);
            return;
        }
}

void checkText(const Lesson& lesson, QStringList& out) {
    const QStringList rows = contentRows(lesson);
    // The rows are joined before the emptiness test, so text split over rows still counts.
    if (typedField(rows.join(QString())).isEmpty()) {
        out << rule::emptyText();
        return;
    }
    if (rows.size() > shownContentRows) out << rule::tooManyRows(static_cast<int>(rows.size()));
    // Only the reading rows count toward the length limit, as vorda::characters splits them.
    if (vorda::characters(readingRows(lesson).join(QString())).size() > maxReadingCharacters) out << rule::textTooLong();
}

void checkReadings(const LessonBook& book, const Lesson& lesson, QStringList& out) {
    const QString text = lesson.fullText();
    const auto id = lessonNumber(lesson.idText);
    QHash<QString, QString> chosenOf;
    QSet<QString> reported;
    for (auto it = lesson.chosenReadings.cbegin(); it != lesson.chosenReadings.cend(); ++it) {
        // Keys are positions in fullText; positions outside it and empty readings are ignored.
        if (it.key() < 0 || it.key() >= text.size() || it.value().isEmpty()) continue;
        // characterWidth gives the length of the character at that position, so a character of two
        // UTF-16 units is taken whole.
        const QString ch = text.mid(it.key(), vorda::characterWidth(text, it.key()));
        if (!isHan(ch) || reported.contains(ch)) continue;
        // The first reading chosen for a character becomes its reading. A different later one adds
        // twoReadings once, and reported then silences further messages for that character.
        const auto first = chosenOf.constFind(ch);
        if (first == chosenOf.constEnd()) {
            chosenOf.insert(ch, it.value());
        } else if (*first != it.value()) {
            out << rule::twoReadings(ch);
            reported.insert(ch);
            continue;
        }
        // vorda's built-in table wins over anything the database says.
        if (const auto builtIn = id ? builtInReading(*id, ch) : std::nullopt; builtIn && builtIn->pinyin != it.value()) {
            out << rule::fixedReading(lesson.idText, ch, builtIn->pinyin, it.value());
            reported.insert(ch);
        }
    }
    // Second pass: each Han character of the lesson that has no message yet and for which
    // lessonReading finds nothing gets noReading once.
    for (const TextCharacter& c : textCharacters(lesson)) {
        if (!isHan(c.character) || reported.contains(c.character)) continue;
        if (lessonReading(book, lesson, c.character).isEmpty()) {
            out << rule::noReading(c.character);
            reported.insert(c.character);
        }
    }
}

// A character vorda neither teaches nor reads: not a Han character, punctuation or a space.
bool unread(const QString& ch) {
    if (isHan(ch)) return false;
    const QList<uint> points = ch.toUcs4();
    // A sequence of several code points is neither a single punctuation mark nor a space, so it
    // counts as unread. A Latin letter is unread too, while "，" counts as punctuation.
    if (points.size() != 1) return true;
    const QChar::Category category = QChar::category(points.front());
    const bool punctuation = category >= QChar::Punctuation_Connector && category <= QChar::Punctuation_Other;
    return !punctuation && !QChar::isSpace(points.front());
}

}  // namespace

QStringList notices(const Lesson& lesson) {
    QStringList unreadOnes;
    for (const QString& ch : vorda::characters(lesson.fullText()))
        if (unread(ch) && !unreadOnes.contains(ch)) unreadOnes << ch;
    return unreadOnes.isEmpty() ? QStringList() : QStringList{rule::unreadCharacters(unreadOnes)};
}

QStringList problems(const LessonBook& book, const Lesson& lesson, int index) {
    QStringList out;
    checkNumber(book, lesson, index, out);
    checkName(book, lesson, index, out);
    checkText(lesson, out);
    // The test uses pictureNumber(lesson), while the message shows lesson.num.
    if (!isDigits(pictureNumber(lesson))) out << rule::nonNumericPicture(lesson.num);
    checkReadings(book, lesson, out);
    return out;
}

}  // namespace editor
