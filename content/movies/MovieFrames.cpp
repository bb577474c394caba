/*
 * Paints one frame of a looping title movie with QPainter. drawMovieFrame fills a vertical
 * two-colour gradient chosen from the entry, then layers bubbles, twinkling stars, notes for
 * songs, the bouncing name card and the caption in that order, so later layers cover earlier ones.
 * Every moving part is a function of one phase angle that runs from 0 up to a full turn over the
 * frame count, and every motion repeats a whole number of times per turn, so the last frame leads
 * smoothly back into the first.
 */
#include "MovieFrames.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace movies {

namespace {

// Full turn in radians; phase values are fractions of it.
constexpr double kTau = 6.283185307179586;

struct Palette {
    QColor top;
    QColor bottom;
    QColor card;
    QColor text;
};

Palette paletteFor(const MovieEntry& entry) {
    if (entry.kind == MovieKind::Game)
        return {QColor(150, 230, 150), QColor(60, 170, 110), QColor(255, 255, 240), QColor(30, 120, 60)};
    return {QColor(140, 200, 255), QColor(90, 120, 230), QColor(255, 255, 255), QColor(50, 70, 170)};
}

// The pixel size is floored at 1 because QFont rejects non-positive pixel sizes when a very small
// frame scales the size down to zero.
QFont roundFont(double pixelSize, bool bold) {
    QFont font(QStringLiteral("Noto Sans CJK SC"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(std::max(1, static_cast<int>(pixelSize)));
    font.setBold(bold);
    return font;
}

// Soft bubbles rising through the picture; each comes back to where it started after one loop.
void drawBubbles(QPainter& painter, QSizeF size, double phase) {
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 14; ++i) {
        // Each bubble's x is fixed and spread by the 97.3 stride wrapped to the width; only y
        // moves.
        const double x = std::fmod(37.0 + i * 97.3, size.width());
        const double start = std::fmod(i * 53.7, size.height() + 80);
        // phase / kTau runs from 0 to 1 over the loop, so the offset sweeps one full height+80
        // span and wraps by fmod. y therefore lies in (-40, h+40]: a bubble enters below the
        // bottom edge and leaves above the top edge, then reappears below.
        const double y = size.height() + 40 - std::fmod(start + phase / kTau * (size.height() + 80), size.height() + 80);
        // The radius is 8 to 25 units and the alpha is 60 to 109. Both depend only on i, so each
        // bubble keeps its look across frames.
        const double r = 8 + (i * 7) % 18;
        painter.setBrush(QColor(255, 255, 255, 60 + (i * 13) % 50));
        // The sideways sway uses sin(phase + i), which is periodic in phase, so the loop closes.
        painter.drawEllipse(QPointF(x + 10 * std::sin(phase + i), y), r, r);
    }
}

void drawStar(QPainter& painter, QPointF centre, double radius, QColor colour) {
    QPolygonF star;
    for (int i = 0; i < 10; ++i) {
        // The star has ten vertices alternating between the outer radius and 0.45 of it. It starts
        // at -kTau/4, which is straight up because screen y grows downward.
        const double angle = -kTau / 4 + i * kTau / 10;
        const double r = i % 2 == 0 ? radius : radius * 0.45;
        star << centre + QPointF(std::cos(angle) * r, std::sin(angle) * r);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPolygon(star);
}

void drawTwinklingStars(QPainter& painter, QSizeF size, double phase) {
    const QPointF spots[] = {{0.1, 0.18}, {0.88, 0.15}, {0.12, 0.8}, {0.9, 0.78}, {0.5, 0.08}};
    for (int i = 0; i < 5; ++i) {
        // twinkle swings between 0.2 and 1.0, twice per loop; the i*1.3 offset keeps the five
        // stars out of step.
        const double twinkle = 0.6 + 0.4 * std::sin(phase * 2 + i * 1.3);
        drawStar(painter, QPointF(spots[i].x() * size.width(), spots[i].y() * size.height()),
                 size.height() * 0.045 * twinkle, QColor(255, 245, 140, 230));
    }
}

// The song's name on a white card that gently bounces and breathes.
void drawCard(QPainter& painter, const MovieEntry& entry, const Palette& colours, QSizeF size, double phase) {
    const QString& text = entry.name;

    // Scale breathes between 0.95 and 1.05 twice per loop, while the lift (±10 px) and tilt (±3°)
    // move once per loop.
    const double scale = 1.0 + 0.05 * std::sin(phase * 2);
    const double lift = 10 * std::sin(phase);
    const double cardWidth = size.width() * 0.8;
    const double cardHeight = size.height() * 0.56;
    // The transforms are applied about the card centre and undone by the matching restore, so the
    // caption drawn afterwards is not moved or tilted.
    painter.save();
    painter.translate(size.width() / 2, size.height() * 0.45 + lift);
    painter.scale(scale, scale);
    painter.rotate(3 * std::sin(phase));
    const QRectF card(-cardWidth / 2, -cardHeight / 2, cardWidth, cardHeight);

    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 40));
    // Translucent shadow, offset 6 right and 8 down, drawn before the card so the card covers it.
    painter.drawRoundedRect(card.translated(6, 8), 36, 36);
    painter.setBrush(colours.card);
    painter.setPen(QPen(colours.text.lighter(150), 5));
    painter.drawRoundedRect(card, 36, 36);

    // The text starts at 70% of the card height and shrinks by 10% until it fits in 88% of the
    // card width or reaches 12 px. With a 400 px card it tries 280, then 252, then 226.8 px, and
    // so on.
    double pixels = cardHeight * 0.7;
    QFont font = roundFont(pixels, true);
    while (pixels > 12 && QFontMetricsF(font).horizontalAdvance(text) > cardWidth * 0.88) {
        pixels *= 0.9;
        font = roundFont(pixels, true);
    }
    painter.setFont(font);
    painter.setPen(colours.text);
    painter.drawText(card, Qt::AlignCenter, text);
    painter.restore();
}

void drawCaption(QPainter& painter, const MovieEntry& entry, QSizeF size) {
    const QString& caption = entry.caption;
    // An empty caption draws nothing.
    if (caption.isEmpty()) return;
    painter.setFont(roundFont(size.height() * 0.085, true));
    // Band from 80% to 96% of the height. A dark copy is drawn 2 px right and 3 px down beneath
    // the white text as a shadow.
    const QRectF band(0, size.height() * 0.8, size.width(), size.height() * 0.16);
    painter.setPen(QColor(0, 0, 0, 70));
    painter.drawText(band.translated(2, 3), Qt::AlignCenter, caption);
    painter.setPen(Qt::white);
    painter.drawText(band, Qt::AlignCenter, caption);
}

// Little notes dancing around the title of a song.
void drawNotes(QPainter& painter, QSizeF size, double phase) {
    painter.setFont(roundFont(size.height() * 0.11, true));
    for (int i = 0; i < 4; ++i) {
        // Four notes at 8%, 36%, 64% and 92% of the width, each bobbing ±12 px out of phase with
        // the next.
        const double x = size.width() * (0.08 + 0.28 * i);
        const double y = size.height() * 0.2 + 12 * std::sin(phase * 2 + i);
        painter.setPen(QColor(255, 255, 255, 220));
        painter.drawText(QPointF(x, y), i % 2 == 0 ? QStringLiteral("♪") : QStringLiteral("♫"));
    }
}

}  // namespace

QImage drawMovieFrame(const MovieEntry& entry, int index, int count, QSize size) {
    // The frame has no alpha channel and its pixels start undefined, so the gradient fill over the
    // whole rect must come first.
    QImage image(size, QImage::Format_RGB888);
    const QSizeF area(size);
    // count is floored at 1 to avoid dividing by zero. For example, frame 15 of 60 gives a quarter
    // turn, pi/2.
    const double phase = kTau * index / std::max(1, count);
    const Palette colours = paletteFor(entry);

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QLinearGradient sky(0, 0, 0, area.height());
    sky.setColorAt(0, colours.top);
    sky.setColorAt(1, colours.bottom);
    painter.fillRect(image.rect(), sky);

    drawBubbles(painter, area, phase);
    drawTwinklingStars(painter, area, phase);
    if (entry.kind == MovieKind::Song) drawNotes(painter, area, phase);
    drawCard(painter, entry, colours, area, phase);
    drawCaption(painter, entry, area);
    return image;
}

}  // namespace movies
