/*
 * Collects the CJK unified ideographs (U+4E00 to U+9FFF) of a lesson texts file, each once, in the
 * order they first appear. A file that cannot be opened gives an empty list.
 */
#include "LessonCharacters.h"

#include <QFile>
#include <algorithm>

namespace strokes::fixtures {

std::vector<char32_t> lessonCharacters(const QString& lessonTexts) {
    QFile file(lessonTexts);
    if (!file.open(QIODevice::ReadOnly)) return {};
    std::vector<char32_t> characters;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine());
        // Comment lines, and lines without a '|' separator, hold no lesson text.
        if (line.startsWith(u'#') || !line.contains(u'|')) continue;
        // "== number | name | pinyin" or "text | pinyin": the Chinese text is the part before the pinyin.
        const QStringList fields = line.split(u'|');
        const QString text = line.startsWith(QStringLiteral("==")) ? fields.value(1) : fields.value(0);
        // The linear search keeps the order of first appearance and drops repeats.
        for (const char32_t c : text.toUcs4())
            if (c >= 0x4E00 && c <= 0x9FFF && std::find(characters.begin(), characters.end(), c) == characters.end())
                characters.push_back(c);
    }
    return characters;
}

}  // namespace strokes::fixtures
