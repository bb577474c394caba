/*
 * Paints one frame of a pinyin or idle movie with QPainter. drawLessonFrame looks up the script's
 * step at the given time, picks a palette from the group, and derives a looping phase and a
 * speaking scale. It then draws the background, the group tag, the stage's cards and the caption
 * in a 640 by 480 scene scaled to the image. Text goes through fittedFont, which shrinks a bold
 * CJK font until the text fits its box. Cards and their text are drawn in coordinates centred on
 * the card, so the speaking scale grows them around their centre.
 */
#include "LessonFrames.h"

#include "PinyinPictures.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace movies {

namespace {

constexpr double kTau = 6.283185307179586;
// Every coordinate below is in this 640 by 480 scene; drawLessonFrame scales it to the image size.
const QSizeF kScene(640, 480);
// One turn of the background's motion takes about this long; a longer movie makes several whole turns, so its
// things move as fast as in a short one and the loop still closes without a jump.
constexpr int kTurnMs = 15000;

struct Palette {
    QColor top;
    QColor bottom;
    QColor ink;  // text on the white cards
};

// Gradient top and bottom plus the ink for the cards; an empty group gets the idle movie's set,
// and any other group not named here gets the last set.
Palette paletteFor(const QString& group) {
    if (group == QStringLiteral("单韵母")) return {QColor(255, 190, 210), QColor(240, 110, 150), QColor(200, 40, 90)};
    if (group == QStringLiteral("声母")) return {QColor(150, 220, 255), QColor(60, 150, 230), QColor(20, 90, 180)};
    // The finals of the menu 复韵母 share its colours, whichever kind of final their tag names.
    if (group == QStringLiteral("复韵母") || group == QStringLiteral("前鼻韵母") || group == QStringLiteral("后鼻韵母") ||
        group == QStringLiteral("特殊韵母"))
        return {QColor(255, 225, 130), QColor(250, 160, 50), QColor(190, 90, 0)};
    if (group.isEmpty()) return {QColor(255, 214, 120), QColor(255, 150, 90), QColor(220, 80, 40)};
    return {QColor(190, 160, 255), QColor(120, 90, 220), QColor(90, 40, 180)};
}

QFont sceneFont(double pixels) {
    QFont font(QStringLiteral("Noto Sans CJK SC"));
    font.setStyleHint(QFont::SansSerif);
    // The pixel size is truncated and kept at 1 or more.
    font.setPixelSize(std::max(1, static_cast<int>(pixels)));
    font.setBold(true);
    return font;
}

// The largest font up to maxPixels in which text fits the box.
QFont fittedFont(const QString& text, QSizeF box, double maxPixels) {
    double pixels = maxPixels;
    QFont font = sceneFont(pixels);
    // Shrinks by 7% a step until the text's advance fits the width and the line height fits 1.25
    // times the box height; 64 tries 64, 59, then 55 pixels. Once the size reaches 8 or below, the
    // loop stops and returns the last font even if the text still overflows.
    while (pixels > 8) {
        const QFontMetricsF metrics(font);
        if (metrics.horizontalAdvance(text) <= box.width() && metrics.height() <= box.height() * 1.25) break;
        pixels *= 0.93;
        font = sceneFont(pixels);
    }
    return font;
}

void drawFitted(QPainter& p, const QString& text, const QRectF& box, double maxPixels, QColor colour) {
    p.setFont(fittedFont(text, box.size(), maxPixels));
    p.setPen(colour);
    p.drawText(box, Qt::AlignCenter, text);
}

void drawShadowed(QPainter& p, const QString& text, const QRectF& box, double maxPixels) {
    p.setFont(fittedFont(text, box.size(), maxPixels));
    p.setPen(QColor(0, 0, 0, 70));
    // The translucent copy offset by (2, 3) is drawn first, so the white text lies over its
    // shadow.
    p.drawText(box.translated(2, 3), Qt::AlignCenter, text);
    p.setPen(Qt::white);
    p.drawText(box, Qt::AlignCenter, text);
}

void drawBackground(QPainter& p, const Palette& colours, double phase) {
    QLinearGradient sky(0, 0, 0, kScene.height());
    sky.setColorAt(0, colours.top);
    sky.setColorAt(1, colours.bottom);
    p.fillRect(QRectF(QPointF(), kScene), sky);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 12; ++i) {
        // Twelve bubbles at fixed columns; each rises the full travel of 560 as phase goes through
        // one turn, so phase 0 and phase 2π give the same picture and the loop closes.
        const double x = std::fmod(37.0 + i * 97.3, kScene.width());
        const double travel = kScene.height() + 80;
        // y runs from 520 down to just above -40, so bubbles enter below the scene and leave above
        // it; i * 53.7 staggers their heights.
        const double y = kScene.height() + 40 - std::fmod(i * 53.7 + phase / kTau * travel, travel);
        const double r = 8 + (i * 7) % 18;
        p.setBrush(QColor(255, 255, 255, 50 + (i * 13) % 40));
        // The sway uses phase * 3, a whole number of periods per turn, which keeps the loop
        // seamless too.
        p.drawEllipse(QPointF(x + 10 * std::sin(phase * 3 + i), y), r, r);
    }
}

// A white card with a soft shadow, grown by scale around its centre.
void drawCard(QPainter& p, const QRectF& card, double scale, QColor border) {
    // Translating to the centre before scaling makes the card grow around its centre; save and
    // restore keep the transform from reaching later drawing.
    p.save();
    p.translate(card.center());
    p.scale(scale, scale);
    const QRectF local(-card.width() / 2, -card.height() / 2, card.width(), card.height());
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 40));
    p.drawRoundedRect(local.translated(5, 7), 30, 30);
    p.setBrush(QColor(255, 253, 248));
    p.setPen(QPen(border.lighter(160), 4));
    p.drawRoundedRect(local, 30, 30);
    p.restore();
}

// Repeats drawCard's transform so the text grows with its card at the same scale; the text box is
// inset 18 by 10 from the card's edge.
void drawCardText(QPainter& p, const QString& text, const QRectF& card, double scale, double maxPixels, QColor ink) {
    p.save();
    p.translate(card.center());
    p.scale(scale, scale);
    const QRectF local(-card.width() / 2, -card.height() / 2, card.width(), card.height());
    drawFitted(p, text, local.adjusted(18, 10, -18, -10), maxPixels, ink);
    p.restore();
}

// Grows a little while the step's words are being said, so the child sees which text the voice belongs to.
double speakingScale(const LessonStep& step, int ms) {
    // Returns 1.0 for a step with no speech and outside its speech window; inside it, half a sine
    // goes 1.0 → 1.08 → 1.0. With speech from 900 to 1700, ms 1300 gives progress 0.5 and scale
    // 1.08.
    if (step.speechEndMs <= step.speechStartMs || ms < step.speechStartMs || ms >= step.speechEndMs) return 1.0;
    const double progress = double(ms - step.speechStartMs) / (step.speechEndMs - step.speechStartMs);
    return 1.0 + 0.08 * std::sin(progress * kTau / 2);
}

void drawGroupTag(QPainter& p, const QString& group, QColor ink) {
    if (group.isEmpty()) return;
    const QFont font = sceneFont(22);
    // The tag is the text's width plus 28 pixels of padding, anchored at the upper left.
    const double width = QFontMetricsF(font).horizontalAdvance(group) + 28;
    const QRectF tag(16, 14, width, 36);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 220));
    p.drawRoundedRect(tag, 18, 18);
    p.setFont(font);
    p.setPen(ink);
    p.drawText(tag, Qt::AlignCenter, group);
}

// Three dots in the upper right corner counting the sayings of the item.
void drawCount(QPainter& p, const LessonStep& step, QColor ink) {
    for (int i = 0; i < 3; ++i) {
        p.setPen(QPen(Qt::white, 3));
        // Dots up to step.index are filled with ink: index 0 fills one, index 2 fills all three.
        p.setBrush(i <= step.index ? QBrush(ink) : QBrush(QColor(255, 255, 255, 80)));
        p.drawEllipse(QPointF(548 + i * 32, 32), 11, 11);
    }
}

void drawCaption(QPainter& p, const QString& caption) {
    // The caption band lies under the cards, from y 372 to 456.
    if (!caption.isEmpty()) drawShadowed(p, caption, QRectF(20, 372, 600, 84), 64);
}

// "characters pinyin": the pinyin above the characters, the way a first-grade book writes them.
void drawWord(QPainter& p, const QString& word, const QRectF& area, double scale, QColor ink) {
    // Splits at the first space; with no space, the whole word is characters and the pinyin is
    // empty.
    const qsizetype space = word.indexOf(QLatin1Char(' '));
    const QString characters = space < 0 ? word : word.left(space);
    const QString pinyin = space < 0 ? QString() : word.mid(space + 1);
    p.save();
    p.translate(area.center());
    p.scale(scale, scale);
    const QRectF local(-area.width() / 2, -area.height() / 2, area.width(), area.height());
    // The top 32% of the area holds the pinyin and the rest the characters, each fitted on its
    // own.
    const double pinyinHeight = local.height() * 0.32;
    drawFitted(p, pinyin, QRectF(local.left(), local.top(), local.width(), pinyinHeight), 60, ink);
    drawFitted(p, characters, local.adjusted(0, pinyinHeight, 0, 0), 150, ink);
    p.restore();
}

void drawPicturePanel(QPainter& p, const QString& picture, const QRectF& panel) {
    QLinearGradient sky(panel.topLeft(), panel.bottomLeft());
    sky.setColorAt(0, QColor(140, 200, 250));
    sky.setColorAt(1, QColor(220, 245, 225));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 40));
    p.drawRoundedRect(panel.translated(5, 7), 26, 26);
    p.setBrush(sky);
    p.setPen(QPen(Qt::white, 5));
    p.drawRoundedRect(panel, 26, 26);
    drawPinyinPicture(p, picture, panel.adjusted(22, 22, -22, -22));
}

void drawItemStage(QPainter& p, const LessonStep& step, const Palette& colours, double scale) {
    const QRectF card(170, 62, 300, 270);
    drawCard(p, card, scale, colours.ink);
    drawCardText(p, step.headline, card, scale, 210, colours.ink);
}

void drawReadingStage(QPainter& p, const LessonStep& step, const Palette& colours, double scale) {
    // The item card stays at scale 1.0; only the word card grows while the reading is said.
    const QRectF itemCard(36, 92, 190, 190);
    drawCard(p, itemCard, 1.0, colours.ink);
    drawCardText(p, step.caption, itemCard, 1.0, 140, colours.ink);
    const QRectF wordCard(262, 62, 342, 270);
    drawCard(p, wordCard, scale, colours.ink);
    drawWord(p, step.headline, wordCard.adjusted(20, 14, -20, -10), scale, colours.ink);
}

void drawTonesStage(QPainter& p, const LessonStep& step, const Palette& colours, double scale) {
    const QStringList tones = step.headline.split(QLatin1Char(' '));
    // The cells share 600 pixels: four tones give 150 each, with boxes 134 wide at x 28, 178, 328
    // and 478. An empty headline splits into one empty tone, so the size is never 0.
    const double cell = 600.0 / tones.size();
    for (int i = 0; i < tones.size(); ++i) {
        const QRectF box(20 + i * cell + 8, 112, cell - 16, 200);
        // The tone being said gets a card grown a further 1.08 on top of the speaking scale; the
        // others stay translucent boxes with pale text.
        if (i == step.highlight) {
            drawCard(p, box, scale * 1.08, colours.ink);
            drawCardText(p, tones[i], box, scale * 1.08, 150, colours.ink);
        } else {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 255, 255, 70));
            p.drawRoundedRect(box, 30, 30);
            drawFitted(p, tones[i], box.adjusted(14, 10, -14, -10), 150, QColor(255, 255, 255, 200));
        }
    }
}

void drawExampleStage(QPainter& p, const LessonStep& step, const Palette& colours, double scale) {
    drawPicturePanel(p, step.picture, QRectF(28, 64, 280, 280));
    const QRectF wordCard(328, 74, 286, 260);
    drawCard(p, wordCard, scale, colours.ink);
    drawWord(p, step.headline, wordCard.adjusted(18, 16, -18, -12), scale, colours.ink);
}

void drawEndingStage(QPainter& p, const LessonStep& step, const Palette& colours) {
    drawPicturePanel(p, step.picture, QRectF(28, 64, 280, 280));
    const QRectF card(348, 84, 246, 240);
    // The ending stays at scale 1.0, since its step is silent.
    drawCard(p, card, 1.0, colours.ink);
    drawCardText(p, step.headline, card, 1.0, 190, colours.ink);
}

// An arrow bobbing towards the menu bar above the movie.
void drawUpArrow(QPainter& p, double x, double phase) {
    // phase * 8 gives eight bobs per turn, a whole number, so the arrow matches at both ends of
    // the loop.
    const double y = 40 + 10 * std::sin(phase * 8);
    QPolygonF arrow{{x, y - 30}, {x + 30, y}, {x + 12, y}, {x + 12, y + 34}, {x - 12, y + 34}, {x - 12, y}, {x - 30, y}};
    p.setPen(QPen(QColor(200, 70, 30), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(255, 250, 235));
    p.drawPolygon(arrow);
}

void drawInvitation(QPainter& p, const LessonStep& step, const Palette& colours, double phase, double scale) {
    static const char* const letters[] = {"a", "o", "e", "b", "p", "m", "zh", "ai", "ü", "ying"};
    p.setFont(sceneFont(40));
    for (int i = 0; i < 10; ++i) {
        // Ten letters in two rows of five, with baselines near y 150 and 410, above and below the
        // card, which spans 170 to 340.
        const double x = 30 + (i % 5) * 124 + 18 * std::sin(phase * 2 + i);
        const double y = (i < 5 ? 150 : 410) + 14 * std::cos(phase * 3 + i * 1.7);
        p.setPen(QColor(255, 255, 255, 150));
        p.drawText(QPointF(x, y), QString::fromUtf8(letters[i]));
    }
    drawUpArrow(p, 160, phase);
    drawUpArrow(p, 480, phase + 0.2);
    const QRectF card(50, 170, 540, 170);
    drawCard(p, card, scale, colours.ink);
    // Two lines, broken after the place the child should look, so each line stays large.
    const QString text = step.headline;
    // Breaks after the first 里, which stays on the first line; without one, the whole headline is
    // one line using the card's full height.
    const qsizetype middle = text.indexOf(QStringLiteral("里"));
    const QString first = middle < 0 ? text : text.left(middle + 1);
    const QString second = middle < 0 ? QString() : text.mid(middle + 1);
    p.save();
    p.translate(card.center());
    p.scale(scale, scale);
    // The card's 170 pixels less 20 of margin give 150, or 75 for each of two lines.
    const double half = second.isEmpty() ? card.height() - 20 : (card.height() - 20) / 2;
    drawFitted(p, first, QRectF(-card.width() / 2 + 20, -card.height() / 2 + 10, card.width() - 40, half), 64, colours.ink);
    if (!second.isEmpty())
        drawFitted(p, second, QRectF(-card.width() / 2 + 20, -card.height() / 2 + 10 + half, card.width() - 40, half),
                   64, colours.ink);
    p.restore();
}

}  // namespace

QImage drawLessonFrame(const LessonScript& script, const QString& group, int ms, QSize size) {
    QImage image(size, QImage::Format_RGB888);
    const LessonStep& step = script.stepAt(ms);
    const Palette colours = paletteFor(group);
    // Whole turns, rounded from length over kTurnMs and at least 1: a 14500 ms movie gets 1 turn
    // and a 60000 ms idle movie gets 4. Phase reaches turns × 2π at lengthMs, matching the frame
    // at 0.
    const int turns = std::max(1, static_cast<int>(std::lround(double(script.lengthMs) / kTurnMs)));
    // The max(1, …) keeps a zero-length script from dividing by zero.
    const double phase = kTau * turns * ms / std::max(1, script.lengthMs);
    const double scale = speakingScale(step, ms);

    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // From here on, drawing uses scene coordinates; a 1280 by 960 image scales everything by 2.
    p.scale(size.width() / kScene.width(), size.height() / kScene.height());
    drawBackground(p, colours, phase);
    drawGroupTag(p, group, colours.ink);

    switch (step.stage) {
    case LessonStage::Intro:
        // The idle movie's intro (empty group) shows the invitation unscaled and, like Invitation
        // and Rest, returns before the caption.
        if (group.isEmpty()) {
            drawInvitation(p, step, colours, phase, 1.0);
            return image;
        }
        // A lesson's silent intro shows the item at scale 1.0 without the count dots.
        drawItemStage(p, step, colours, 1.0);
        break;
    case LessonStage::Item:
        drawItemStage(p, step, colours, scale);
        drawCount(p, step, colours.ink);
        break;
    case LessonStage::Reading: drawReadingStage(p, step, colours, scale); break;
    case LessonStage::Tones: drawTonesStage(p, step, colours, scale); break;
    case LessonStage::Example: drawExampleStage(p, step, colours, scale); break;
    case LessonStage::Ending: drawEndingStage(p, step, colours); break;
    case LessonStage::Invitation:
    case LessonStage::Rest: drawInvitation(p, step, colours, phase, scale); return image;
    }
    // The caption comes last, so it is painted over the stage.
    drawCaption(p, step.caption);
    return image;
}

}  // namespace movies
