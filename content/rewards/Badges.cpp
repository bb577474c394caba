/*
 * Paints the twelve frames of a looping badge animation and packs them with a small fixed palette
 * into a GifAnimation. Each frame is filled with kClear, which is palette entry 0 and the
 * transparent index, and the painter draws without antialiasing. As a result, pixels keep the
 * listed colours. The star pulse and the sparkle's position are derived from frame / kFrames, so
 * the last frame leads smoothly back to the first.
 */
#include "Badges.h"

#include <QPainter>
#include <QPolygonF>
#include <algorithm>
#include <array>
#include <cmath>

namespace rewards {

namespace {

// 72-pixel square frames. Twelve frames at 10 hundredths of a second each make a 1.2-second loop.
constexpr int kSize = 72;
constexpr int kFrames = 12;
constexpr QRgb kClear = qRgb(255, 0, 255);
constexpr QRgb kOutline = qRgb(90, 60, 20);
constexpr QRgb kStar = qRgb(255, 250, 200);
constexpr QRgb kSparkle = qRgb(255, 255, 255);
constexpr QRgb kRibbonLeft = qRgb(220, 40, 60);
constexpr QRgb kRibbonRight = qRgb(40, 90, 200);

// One medal colour per badge, indexed by badge − 1.
constexpr std::array<QRgb, kBadgeCount> kMedal{
    qRgb(240, 190, 40), qRgb(235, 90, 60), qRgb(250, 140, 30),
    qRgb(70, 180, 90),  qRgb(70, 140, 230), qRgb(160, 90, 210),
};

// This builds 2·points vertices that alternate between outer and inner radius, π / points apart.
// The first vertex points up, turned by turn.
QPolygonF starShape(QPointF centre, double outer, double inner, int points, double turn) {
    QPolygonF star;
    for (int i = 0; i < points * 2; ++i) {
        const double r = i % 2 == 0 ? outer : inner;
        const double a = -M_PI / 2 + turn + M_PI * i / points;
        star << centre + QPointF(std::cos(a), std::sin(a)) * r;
    }
    return star;
}

void drawRibbon(QPainter& p) {
    p.setPen(QPen(QColor(kOutline), 1));
    p.setBrush(QColor(kRibbonLeft));
    p.drawPolygon(QPolygonF{QPointF(20, 0), QPointF(34, 0), QPointF(40, 28), QPointF(28, 30)});
    p.setBrush(QColor(kRibbonRight));
    p.drawPolygon(QPolygonF{QPointF(38, 0), QPointF(52, 0), QPointF(44, 30), QPointF(32, 28)});
}

// The badge's stars: one large star for badge 1, a ring of small stars for the others.
void drawStars(QPainter& p, int badge, QPointF centre, double pulse) {
    p.setPen(QPen(QColor(kOutline), 1));
    p.setBrush(QColor(kStar));
    if (badge == 1) {
        p.drawPolygon(starShape(centre, 11 + pulse, 5, 5, 0));
        return;
    }
    // Two stars sit on a ring of radius 7 and more stars on radius 9. They are spread evenly,
    // starting from the top.
    const double ring = badge == 2 ? 7 : 9;
    for (int i = 0; i < badge; ++i) {
        const double a = -M_PI / 2 + 2 * M_PI * i / badge;
        p.drawPolygon(starShape(centre + QPointF(std::cos(a), std::sin(a)) * ring, 5 + pulse / 2, 2.2, 5, 0));
    }
}

QImage badgeFrame(int badge, int frame) {
    QImage image(kSize, kSize, QImage::Format_RGB32);
    image.fill(kClear);
    QPainter p(&image);
    drawRibbon(p);

    const QPointF centre(36, 46);
    p.setPen(QPen(QColor(kOutline), 2));
    p.setBrush(QColor(kMedal[static_cast<std::size_t>(badge - 1)]));
    p.drawEllipse(centre, 22, 22);

    // The pulse swings between −2 and +2, peaking at frame 3 and bottoming at frame 9. It returns
    // to 0 at frame 0, so the loop has no jump.
    const double pulse = 2 * std::sin(2 * M_PI * frame / kFrames);
    drawStars(p, badge, centre, pulse);

    // The sparkle starts at the top of the rim, radius 22, and moves 30° per frame.
    const double a = -M_PI / 2 + 2 * M_PI * frame / kFrames;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(kSparkle));
    p.drawPolygon(starShape(centre + QPointF(std::cos(a), std::sin(a)) * 22, 6, 1.5, 4, 0));
    p.end();
    return image;
}

}  // namespace

GifAnimation badgeAnimation(int badge) {
    // Out-of-range numbers still pick a valid medal colour, so 0 draws badge 1 and 9 draws badge
    // 6.
    badge = std::clamp(badge, 1, kBadgeCount);
    GifAnimation animation;
    animation.palette = {kClear, kOutline, kStar, kSparkle, kRibbonLeft, kRibbonRight,
                         kMedal[static_cast<std::size_t>(badge - 1)]};
    animation.transparentIndex = 0;
    animation.delayCs = 10;
    for (int frame = 0; frame < kFrames; ++frame) animation.frames.append(badgeFrame(badge, frame));
    return animation;
}

}  // namespace rewards
