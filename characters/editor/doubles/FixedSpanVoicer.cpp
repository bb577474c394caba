/*
 * Fakes voicing for tests: it walks every lesson of the book and gives each missing character,
 * each own reading and each continuous reading made-up spans. It counts those clips, and when
 * there is at least one it writes a grown voice file. A test can set failWith to make the call
 * fail before the book is touched, and can read calls to see how often voicing ran.
 */
#include "FixedSpanVoicer.h"

#include "LessonText.h"
#include "Module1.h"
#include "VoiceNeeds.h"

#include <QFile>

namespace editor {

BookVoicer::Result FixedSpanVoicer::voice(LessonBook& book, const QString& currentVoice, const QString& grownVoice) {
    ++calls;
    if (!failWith.isEmpty()) return {failWith, false};
    std::int32_t next = 900000;
    // Spans start at 900000 and step by 600, so the first is 900000–900500 and the second
    // 900600–901100, which leaves 100 ms between clips.
    const auto span = [&next] {
        const Span s{next, next + 500};
        next += 600;
        return s;
    };
    int clips = 0;
    for (int i = 0; i < book.count(); ++i) {
        const VoiceNeeds needs = voiceNeeds(book, i);
        for (const VoiceRequest& request : needs.characters) {
            // A character the book already has gets no span and counts no clip.
            if (book.character(request.word)) continue;
            book.addCharacter({request.word, span(), request.pinyin});
            ++clips;
        }
        for (const VoiceRequest& request : needs.ownReadings) {
            book.setOwnReading(i, {request.word, span(), request.pinyin});
            ++clips;
        }
        if (needs.continuousReading) {
            QVector<Span> spans;
            for (const QString& row : needs.readingRows)
                for (qsizetype k = vorda::characters(row).size(); k > 0; --k) spans.append(span());
            book.setContinuousReading(i, spans);
            ++clips;
        }
    }
    // With nothing to voice the result is empty and neither voice file is opened.
    if (clips == 0) return {};
    QFile in(currentVoice);
    QFile out(grownVoice);
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly)) return {QStringLiteral("无法写入声音文件"), false};
    out.write(in.readAll() + QByteArray(clips, 'x'));
    return {QString(), true};
}

}  // namespace editor
