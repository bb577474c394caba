/*
 * Paints the pictures of the song movies with QPainter. Each picture starts with a sky gradient;
 * sung songs add twinkling stars and a lyric band, and songs that are not shipped get a title and
 * centred sentences. drawSongFrame asks lyricPlaceAt where the words are at a given ms and places
 * the title, the previous line, the band and the next line at fixed fractions of the height, so
 * every size keeps the same layout. drawSungLine counts only letters and digits as syllables, the
 * same rule the song table uses, so the reached count lines up when punctuation is skipped.
 */
#include "SongFrames.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <cmath>

namespace songs {

namespace {

// kSung colours the characters already reached, kToSing colours the rest, and kBand fills the band
// behind them.
const QColor kSung(230, 60, 40);
const QColor kToSing(40, 50, 140);
const QColor kBand(255, 238, 140);

// The pixel size is cut to an integer and kept at least 1, so very small pictures still get a
// usable font.
QFont cjkFont(double pixelSize, bool bold) {
    QFont font(QStringLiteral("Noto Sans CJK SC"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(std::max(1, static_cast<int>(pixelSize)));
    font.setBold(bold);
    return font;
}

void drawSky(QPainter& painter, QSize size, QColor top, QColor bottom) {
    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0, top);
    sky.setColorAt(1, bottom);
    painter.fillRect(QRect(QPoint(0, 0), size), sky);
}

// Little stars that glow and fade at their own pace.
void drawStars(QPainter& painter, QSize size, int ms) {
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 18; ++i) {
        // fmod spreads the 18 stars the same way every frame over the width and the top 30% of the
        // height; for example, star 1 sits at x = 154.7 in a picture 640 wide.
        const double x = std::fmod(23.0 + i * 131.7, size.width());
        const double y = std::fmod(11.0 + i * 47.3, size.height() * 0.3);
        // glow swings between 0 and 1, with its phase shifted for each star, so alpha runs from 90
        // to 230 and the radius from 2 to 4.
        const double glow = 0.5 + 0.5 * std::sin(ms / 400.0 + i * 1.7);
        painter.setBrush(QColor(255, 255, 210, static_cast<int>(90 + 140 * glow)));
        painter.drawEllipse(QPointF(x, y), 2 + 2 * glow, 2 + 2 * glow);
    }
}

void drawCentred(QPainter& painter, const QString& text, QRectF box, const QFont& font, QColor colour) {
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(box, Qt::AlignCenter, text);
}

// The line being sung, its reached characters in one colour and the rest in another, centred in the band.
void drawSungLine(QPainter& painter, const QString& words, int reached, QRectF band) {
    const QFont font = cjkFont(band.height() * 0.62, true);
    painter.setFont(font);
    const QFontMetricsF metrics(font);
    // Starting half the line's width left of the centre centres the whole line; each character is
    // then drawn alone so it can take its own colour.
    double x = band.center().x() - metrics.horizontalAdvance(words) / 2;
    // This baseline puts the middle of the text at the band's vertical centre.
    const double baseline = band.center().y() + (metrics.ascent() - metrics.descent()) / 2;
    int syllable = 0;
    for (const QChar c : words) {
        const bool isSyllable = c.isLetterOrNumber();
        // Punctuation takes the to-sing colour and does not advance the count; for example, with 2
        // reached in "小星星，", the first two characters are red.
        painter.setPen(isSyllable && syllable < reached ? kSung : kToSing);
        painter.drawText(QPointF(x, baseline), QString(c));
        x += metrics.horizontalAdvance(c);
        syllable += isSyllable;
    }
}

}  // namespace

QRectF currentLineBand(QSize size) {
    // The band spans 88% of the width and runs from 40% to 60% of the height; for example, at
    // 640x360 it sits at x 38.4, y 144 and is 563.2 by 72.
    return QRectF(size.width() * 0.06, size.height() * 0.40, size.width() * 0.88, size.height() * 0.2);
}

QImage drawSongFrame(const Song& song, const SongTiming& timing, int ms, QSize size) {
    QImage image(size, QImage::Format_RGB888);
    // The sky fill covers every pixel before anything else is drawn, because a new QImage starts
    // with undefined contents.
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    drawSky(painter, size, QColor(40, 60, 150), QColor(120, 170, 240));
    drawStars(painter, size, ms);

    const double h = size.height();
    drawCentred(painter, QStringLiteral("《%1》").arg(song.name), QRectF(0, h * 0.04, size.width(), h * 0.16),
                cjkFont(h * 0.09, true), QColor(255, 250, 220));

    const LyricPlace place = lyricPlaceAt(timing, ms);
    const QRectF band = currentLineBand(size);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kBand);
    painter.drawRoundedRect(band, band.height() * 0.25, band.height() * 0.25);
    // place.line indexes song.lines, so the song needs at least one line; readSongTable refuses
    // songs without lines.
    drawSungLine(painter, song.lines[place.line].words, place.syllablesReached, band);

    const QFont dim = cjkFont(h * 0.075, false);
    // The lines next to the sung one are drawn smaller and dimmer, and only when they exist.
    if (place.line > 0)
        drawCentred(painter, song.lines[place.line - 1].words, QRectF(0, h * 0.23, size.width(), h * 0.15), dim,
                    QColor(210, 220, 255));
    if (place.line + 1 < static_cast<int>(song.lines.size()))
        drawCentred(painter, song.lines[place.line + 1].words, QRectF(0, h * 0.62, size.width(), h * 0.15), dim,
                    QColor(235, 240, 255));
    return image;
}

QImage drawOwnFileFrame(const QString& name, const QStringList& sentences, QSize size) {
    QImage image(size, QImage::Format_RGB888);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    drawSky(painter, size, QColor(255, 226, 170), QColor(255, 190, 150));

    const double w = size.width();
    const double h = size.height();
    drawCentred(painter, QStringLiteral("《%1》").arg(name), QRectF(0, h * 0.06, w, h * 0.18), cjkFont(h * 0.1, true),
                QColor(170, 60, 20));
    const double lineHeight = h * 0.16;
    // Centres the block of sentences in the area below the title, from 30% of the height down; for
    // example, 3 sentences at h = 360 start at (108 + 360 − 172.8) / 2 = 147.6.
    double y = (h * 0.3 + h - sentences.size() * lineHeight) / 2;
    for (const QString& sentence : sentences) {
        drawCentred(painter, sentence, QRectF(0, y, w, lineHeight), cjkFont(h * 0.08, false), QColor(90, 40, 20));
        y += lineHeight;
    }
    return image;
}

}  // namespace songs
