/*
 * Draws one still of a flower growing from seed to bloom, for a step clamped to 0 through
 * kGrowthSteps − 1. Each part computes its own progress from the step, mostly through between, so
 * any step can be drawn without the ones before it. The paint order is sky, sun, stem, leaves,
 * bloom, then the pot over the stem's foot, and finally the seed on top of the soil.
 */
#include "GrowingFlower.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace rewards {

namespace {

constexpr int kWidth = 240;
constexpr int kHeight = 300;
// The stem springs from 14 above this line, at y = 218, inside the soil ellipse drawn at 212 to
// 224.
constexpr double kSoilY = 232;
constexpr double kStemX = 120;
constexpr double kFullStem = 170;

double clamp01(double v) { return std::clamp(v, 0.0, 1.0); }

// How far a feature has come between two steps: 0 before the first, 1 from the last on.
double between(int step, int first, int last) { return clamp01(double(step - first) / double(last - first)); }

// The RGB32 image starts with undefined pixels, and this function fills every one of them first.
void drawSky(QPainter& p, int step) {
    QLinearGradient sky(0, 0, 0, kSoilY);
    // The top of the sky brightens with the step: step 0 gives (120, 190, 250) and step 30 gives
    // (180, 220, 250).
    sky.setColorAt(0, QColor(120 + step * 2, 190 + step, 250));
    sky.setColorAt(1, QColor(225, 245, 255));
    p.fillRect(QRectF(0, 0, kWidth, kHeight), sky);
    p.fillRect(QRectF(0, 250, kWidth, kHeight - 250), QColor(130, 200, 110));
}

void drawSun(QPainter& p, int step) {
    const double glow = between(step, 0, 30);
    const QPointF centre(200, 42);
    const double radius = 16 + 8 * glow;
    p.setPen(QPen(QColor(255, 190, 40), 3, Qt::SolidLine, Qt::RoundCap));
    // The number of rays grows by one every third step: 4 at step 0 and 7 at step 9.
    const int rays = 4 + step / 3;
    for (int i = 0; i < rays; ++i) {
        const double a = 2 * M_PI * i / rays;
        p.drawLine(centre + QPointF(std::cos(a), std::sin(a)) * (radius + 4),
                   centre + QPointF(std::cos(a), std::sin(a)) * (radius + 12));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 215, 60));
    p.drawEllipse(centre, radius, radius);
    // Only the final step gets the smiling face.
    if (step == kGrowthSteps - 1) {
        p.setPen(QPen(QColor(160, 90, 20), 2.5, Qt::SolidLine, Qt::RoundCap));
        p.drawPoint(centre + QPointF(-8, -4));
        p.drawPoint(centre + QPointF(8, -4));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(centre.x() - 10, centre.y() - 6, 20, 16), 200 * 16, 140 * 16);
    }
}

void drawPot(QPainter& p) {
    QPainterPath pot;
    pot.moveTo(70, 226);
    pot.lineTo(170, 226);
    pot.lineTo(156, 290);
    pot.lineTo(84, 290);
    pot.closeSubpath();
    p.setPen(QPen(QColor(140, 70, 40), 2));
    p.setBrush(QColor(205, 105, 60));
    p.drawPath(pot);
    p.drawRoundedRect(QRectF(62, 216, 116, 18), 4, 4);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(110, 70, 40));
    p.drawEllipse(QRectF(70, 212, 100, 12));
}

void drawSeed(QPainter& p, int step) {
    // The seed shows for steps 0 to 2 only. It is drawn after the pot so that it lies on the soil.
    if (step > 2) return;
    p.setPen(QPen(QColor(90, 50, 20), 1.5));
    p.setBrush(QColor(170, 120, 60));
    p.drawEllipse(QPointF(kStemX, 214), 7, 5);
}

// The stem is 0 tall at step 0 and 10 at step 1, then grows linearly to 170 at step 20 and stays
// there. Step 10 gives about 85.8.
double stemHeight(int step) { return step == 0 ? 0 : 10 + (kFullStem - 10) * between(step, 1, 20); }

void drawStem(QPainter& p, int step) {
    const double h = stemHeight(step);
    if (h <= 0) return;
    QPainterPath stem;
    stem.moveTo(kStemX, kSoilY - 14);
    // Control points 10 to either side give the stem a gentle S-bend ending straight above its
    // foot.
    stem.cubicTo(kStemX - 10, kSoilY - 14 - h * 0.35, kStemX + 10, kSoilY - 14 - h * 0.7, kStemX, kSoilY - 14 - h);
    p.setPen(QPen(QColor(60, 150, 60), 3 + 3 * between(step, 1, 20), Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(stem);
}

void drawLeaf(QPainter& p, QPointF base, bool right, double size) {
    p.save();
    p.translate(base);
    // With y pointing down, −30° tilts the leaf up and to the right, and 210° mirrors it up and to
    // the left.
    p.rotate(right ? -30 : 210);
    QPainterPath leaf;
    leaf.moveTo(0, 0);
    leaf.quadTo(size * 0.5, -size * 0.45, size, 0);
    leaf.quadTo(size * 0.5, size * 0.45, 0, 0);
    p.setPen(QPen(QColor(40, 120, 40), 1.5));
    p.setBrush(QColor(90, 190, 80));
    p.drawPath(leaf);
    p.restore();
}

void drawLeaves(QPainter& p, int step) {
    // Two seed leaves first, then one more leaf every third step from step 5, up to six.
    const int leaves = step < 2 ? 0 : std::min(6, 2 + std::max(0, (step - 2) / 3));
    const double h = stemHeight(step);
    for (int i = 0; i < leaves; ++i) {
        // Leaves are spread from 15 % to 75 % of the stem's height. Even-numbered leaves point
        // right.
        const double along = leaves == 1 ? 0.5 : 0.15 + 0.6 * i / std::max(1, leaves - 1);
        // Leaf i grows from 14 to 36 between steps 2 + 3i and 12 + 3i, so later leaves lag behind
        // earlier ones.
        const double size = 14 + 22 * between(step, 2 + 3 * i, 12 + 3 * i);
        drawLeaf(p, QPointF(kStemX, kSoilY - 14 - h * along), i % 2 == 0, size);
    }
}

void drawBloom(QPainter& p, int step) {
    if (step < 18) return;
    const QPointF top(kStemX, kSoilY - 14 - stemHeight(step));
    if (step < 22) {
        // The bud swells.
        const double r = 6 + 2 * (step - 18);
        p.setPen(QPen(QColor(40, 120, 40), 1.5));
        p.setBrush(QColor(240, 120, 160));
        p.drawEllipse(top + QPointF(0, -r), r * 0.75, r);
        return;
    }
    // Petals open one by one, then the flower grows to full size.
    const int petals = std::min(8, step - 21);
    const double size = 18 + 10 * between(step, 22, 30);
    p.setPen(QPen(QColor(200, 60, 110), 1.5));
    p.setBrush(QColor(255, 130, 170));
    for (int i = 0; i < petals; ++i) {
        p.save();
        p.translate(top);
        p.rotate(-90 + 45.0 * i);
        p.drawEllipse(QRectF(size * 0.25, -size * 0.28, size, size * 0.56));
        p.restore();
    }
    p.setPen(QPen(QColor(200, 130, 20), 1.5));
    p.setBrush(QColor(255, 210, 50));
    p.drawEllipse(top, size * 0.38, size * 0.38);
}

}  // namespace

QImage growingFlower(int step) {
    step = std::clamp(step, 0, kGrowthSteps - 1);
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    drawSky(p, step);
    drawSun(p, step);
    drawStem(p, step);
    drawLeaves(p, step);
    drawBloom(p, step);
    // The pot is painted after the stem and leaves so its rim hides the stem's foot.
    drawPot(p);
    drawSeed(p, step);
    p.end();
    return image;
}

}  // namespace rewards
