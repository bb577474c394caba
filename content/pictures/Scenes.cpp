/*
 * Holds the picture for every lesson and turns one into an image. The anonymous namespace paints
 * the lesson pictures that are not declared in PoemScenes.h or RhymeScenes.h, each drawing back to
 * front at fixed coordinates. scenes() pairs each lesson number with its painting function from
 * all three groups and names the entry "<number>.tu". It then appends "default.tu", painted by
 * rainbow, and keeps the list for the rest of the run. render() takes one entry, makes a white
 * image of pictureWidth by pictureHeight and runs the entry's painter over it.
 */
#include "Scenes.h"

#include "Creatures.h"
#include "PoemScenes.h"
#include "RhymeScenes.h"
#include "Shapes.h"

#include <QFont>
#include <QPainterPath>
#include <cmath>

namespace pictures {

namespace {

// 小鸟: a little bird calling on a branch, its mother flying home.
void littleBird(QPainter& p, const QRectF& r) {
    sky(p, r, skyBlue, paleSky);
    cloud(p, {90, 90}, 90);
    ground(p, r, 520, grass);
    tree(p, {150, 560}, 420);
    // The branch is a thick round-capped line reaching right from the tree. The small bird sits on
    // it at (260,280), and the larger one flies at the upper left.
    p.setPen(QPen(QColor(140, 90, 50), 10, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(180, 330), QPointF(320, 300));
    bird(p, {260, 280}, 22, QColor(255, 210, 60));
    bird(p, {110, 150}, 32, QColor(255, 120, 90));
}

// 雨点: rain falling on happy grass.
void raindrops(QPainter& p, const QRectF& r) {
    sky(p, r, QColor(150, 170, 200), QColor(220, 235, 250));
    cloud(p, {110, 100}, 120);
    cloud(p, {260, 140}, 100);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 140, 255));
    // Eighteen teardrops are scattered by modular steps: i = 3 gives x = 30 + 201 = 231 and y =
    // 200 + 267 % 260 = 207.
    for (int i = 0; i < 18; ++i) {
        const QPointF d(30 + (i * 67) % 300, 200 + (i * 89) % 260);
        // Each drop is a closed path. From the tip 14 pixels above d, one cubic bulges right down
        // to d and the other returns up the left side, so d is the bottom of the drop.
        QPainterPath drop;
        drop.moveTo(d + QPointF(0, -14));
        drop.cubicTo(d + QPointF(8, 0), d + QPointF(8, 8), d);
        drop.cubicTo(d + QPointF(-8, 8), d + QPointF(-8, 0), d + QPointF(0, -14));
        p.drawPath(drop);
    }
    // Ground and tufts come after the rain, and the smiling face sits in the grass.
    ground(p, r, 500, grass);
    grassTufts(p, 560, r.width(), 12);
    face(p, {180, 540}, 30, QColor(150, 230, 120));
}

// 太阳: the sun up early, shining on flowers and grass.
void sunshine(QPainter& p, const QRectF& r) {
    sky(p, r, QColor(255, 200, 120), QColor(255, 245, 200));
    sun(p, {180, 170}, 70, true);
    ground(p, r, 460, grass);
    // Three flowers of different sizes and colours, followed by tufts drawn after them so the
    // tufts stay in front.
    flower(p, {70, 560}, 110, QColor(255, 100, 140));
    flower(p, {180, 570}, 90, QColor(180, 110, 255));
    flower(p, {290, 560}, 120, QColor(255, 140, 40));
    grassTufts(p, 590, r.width(), 10);
}

// 青蛙: a green frog sitting on a round lotus leaf.
void frog(QPainter& p, const QRectF& r) {
    sky(p, r, skyBlue, paleSky);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 170, 230));
    // Water fills from y = 330 to the bottom of r; it uses r.height() so it reaches the lower
    // edge.
    p.drawRect(QRectF(0, 330, r.width(), r.height() - 330));
    p.setBrush(QColor(60, 160, 70));
    // Leaves go first (a big one under the frog and two small ones), then the body and the two eye
    // bumps.
    p.drawEllipse(QPointF(180, 460), 140, 50);
    p.drawEllipse(QPointF(60, 370), 50, 18);
    p.drawEllipse(QPointF(300, 380), 45, 16);
    p.setBrush(QColor(90, 200, 80));
    p.drawEllipse(QPointF(180, 400), 70, 55);
    p.drawEllipse(QPointF(145, 345), 24, 24);
    p.drawEllipse(QPointF(215, 345), 24, 24);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(145, 343), 14, 14);
    p.drawEllipse(QPointF(215, 343), 14, 14);
    p.setBrush(Qt::black);
    // The pupils sit 2 pixels toward the middle of the face (147 against 145, 213 against 215).
    p.drawEllipse(QPointF(147, 345), 7, 7);
    p.drawEllipse(QPointF(213, 345), 7, 7);
    p.setPen(QPen(QColor(30, 110, 40), 4, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Smile: an arc from 200 to 340 degrees, the lower part of the ellipse, since Qt angles run
    // counterclockwise from three o'clock.
    p.drawArc(QRectF(145, 370, 70, 40), 200 * 16, 140 * 16);
    flower(p, {300, 340}, 60, QColor(255, 150, 190));
}

// 月亮: a bent moon hanging in the sky among twinkling stars.
void moon(QPainter& p, const QRectF& r) {
    sky(p, r, QColor(20, 30, 90), QColor(60, 70, 150));
    p.setPen(Qt::NoPen);
    // Crescent: a disc of radius 90 minus a disc of radius 85 shifted 40 right and 30 up, which
    // leaves the lit rim on the lower left.
    QPainterPath full;
    full.addEllipse(QPointF(190, 200), 90, 90);
    QPainterPath bite;
    bite.addEllipse(QPointF(230, 170), 85, 85);
    p.setBrush(QColor(255, 230, 120));
    p.drawPath(full.subtracted(bite));
    const QPointF stars[] = {{60, 80}, {300, 70}, {80, 330}, {290, 360}, {170, 420}, {50, 500}, {310, 520}};
    for (const auto& s : stars) star(p, s, 16, QColor(255, 250, 180));
    ground(p, r, 540, QColor(40, 90, 60));
}

// 洗手: two clean hands under a tap, with soap bubbles.
void hands(QPainter& p, const QRectF& r) {
    sky(p, r, QColor(210, 240, 255), Qt::white);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(170, 180, 190));
    p.drawRoundedRect(QRectF(130, 60, 120, 36), 12, 12);
    p.drawRoundedRect(QRectF(210, 90, 36, 60), 10, 10);
    // An alpha of 180 makes the water stream partly see-through.
    p.setBrush(QColor(80, 170, 255, 180));
    p.drawRoundedRect(QRectF(218, 150, 20, 150), 8, 8);
    const QColor skin(255, 210, 170);
    // One hand per side, at x = 173 for side -1 and 283 for side 1. Each has a palm, four fingers
    // 19 apart across its top, and a thumb at x - side*50 - 10 (213 and 223), so both thumbs point
    // inward.
    for (int side : {-1, 1}) {
        const double x = 228 + side * 55;
        p.setBrush(skin);
        p.drawRoundedRect(QRectF(x - 38, 300, 76, 110), 30, 30);
        for (int f = 0; f < 4; ++f) p.drawRoundedRect(QRectF(x - 36 + f * 19, 250, 16, 70), 8, 8);
        p.drawRoundedRect(QRectF(x - side * 50 - 10, 320, 24, 60), 10, 10);
    }
    // Bubbles of radius 14, 22 and 30 in turn, scattered below the hands.
    for (int i = 0; i < 9; ++i) bubble(p, QPointF(60 + (i * 53) % 260, 440 + (i * 37) % 130), 14 + (i % 3) * 8);
}

// 起床: the rooster crows at sunrise.
void rooster(QPainter& p, const QRectF& r) {
    sky(p, r, QColor(255, 170, 120), QColor(255, 235, 190));
    // The sun sits low, centred 50 pixels above the ground line passed next.
    sun(p, {280, 330}, 60, false);
    ground(p, r, 380, grass);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 250, 240));
    // Body and head, then the red comb (two discs), the wattle, a beak pointing left and the eye.
    p.drawEllipse(QPointF(150, 430), 80, 65);
    p.drawEllipse(QPointF(100, 330), 40, 45);
    p.setBrush(QColor(230, 40, 40));
    p.drawEllipse(QPointF(90, 282), 14, 14);
    p.drawEllipse(QPointF(108, 278), 14, 14);
    p.drawEllipse(QPointF(80, 360), 10, 16);
    p.setBrush(QColor(255, 170, 0));
    QPolygonF beak;
    beak << QPointF(62, 325) << QPointF(35, 335) << QPointF(62, 345);
    p.drawPolygon(beak);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(88, 320), 6, 6);
    const QColor tail[] = {QColor(40, 120, 60), QColor(30, 80, 160), QColor(200, 60, 40)};
    // Three tail feathers, each stepping 8 right and 20 down.
    for (int i = 0; i < 3; ++i) {
        p.setBrush(tail[i]);
        p.drawEllipse(QPointF(240 + i * 8, 380 + i * 20), 30, 12);
    }
    p.setPen(QPen(QColor(255, 160, 0), 6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(130, 490), QPointF(130, 540));
    p.drawLine(QPointF(170, 490), QPointF(170, 540));
}

// 画鸡: the crowing rooster as a painting in its frame.
void paintedRooster(QPainter& p, const QRectF& r) {
    // The frame colour fills all of r, and the canvas is r inset by 24 on every side.
    p.fillRect(r, QColor(150, 100, 60));
    const QRectF canvas = r.adjusted(24, 24, -24, -24);
    // save and restore bracket the clip and transform so neither stays on the caller's painter.
    p.save();
    p.setClipRect(canvas);
    p.translate(canvas.topLeft());
    // rooster draws at its own fixed coordinates for the full r. Translating to the canvas corner
    // and scaling by canvas/r shrinks all of it into the canvas, and the clip keeps any stroke
    // past r inside it. If r were 360 wide, the x scale would be 312/360, about 0.87.
    p.scale(canvas.width() / r.width(), canvas.height() / r.height());
    rooster(p, r);
    p.restore();
}

// 一只猫: a kitten ready to wash its face.
void cat(QPainter& p, const QRectF& r) {
    sky(p, r, QColor(255, 230, 240), QColor(255, 250, 235));
    const QColor fur(255, 170, 80);
    p.setPen(Qt::NoPen);
    p.setBrush(fur);
    // Body and ear triangles first, then the face over them.
    p.drawEllipse(QPointF(180, 440), 100, 110);
    QPolygonF ears;
    ears << QPointF(95, 240) << QPointF(110, 140) << QPointF(160, 200);
    p.drawPolygon(ears);
    ears.clear();
    ears << QPointF(265, 240) << QPointF(250, 140) << QPointF(200, 200);
    p.drawPolygon(ears);
    face(p, {180, 270}, 95, fur);
    p.setPen(QPen(QColor(90, 60, 40), 3));
    // Whiskers: three per side, running from 40 to 120 pixels off centre, with far ends at y =
    // 272, 290 and 308.
    for (int side : {-1, 1})
        for (int k = -1; k <= 1; ++k)
            p.drawLine(QPointF(180 + side * 40, 300), QPointF(180 + side * 120, 290 + k * 18));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 120, 140));
    p.drawEllipse(QPointF(180, 292), 10, 8);
    // Four bubbles at x = 60, 140, 220, 300, alternating between y = 80 and 110.
    for (int i = 0; i < 4; ++i) bubble(p, QPointF(60 + i * 80, 80 + (i % 2) * 30), 18);
}

// 帮一帮: helping at home, a broom, a bucket and a heart.
void helping(QPainter& p, const QRectF& r) {
    sky(p, r, QColor(255, 245, 210), Qt::white);
    heart(p, {180, 130}, 110, QColor(255, 90, 120));
    p.setPen(QPen(QColor(160, 100, 50), 12, Qt::SolidLine, Qt::RoundCap));
    // Broom handle, then the bristle polygon over its lower end.
    p.drawLine(QPointF(90, 250), QPointF(140, 480));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 200, 60));
    QPolygonF brush;
    brush << QPointF(110, 470) << QPointF(170, 460) << QPointF(200, 560) << QPointF(90, 575);
    p.drawPolygon(brush);
    p.setBrush(QColor(80, 160, 255));
    QPolygonF bucket;
    bucket << QPointF(220, 420) << QPointF(320, 420) << QPointF(305, 560) << QPointF(235, 560);
    p.drawPolygon(bucket);
    p.setPen(QPen(QColor(60, 120, 200), 5));
    p.setBrush(Qt::NoBrush);
    // Bucket handle: the pen-only upper half of an ellipse over the rim.
    p.drawArc(QRectF(225, 370, 90, 100), 0, 180 * 16);
    face(p, {270, 490}, 26, QColor(255, 220, 180));
}

// 数学课: number blocks one to five with plus and minus.
void numbers(QPainter& p, const QRectF& r) {
    sky(p, r, QColor(230, 250, 230), Qt::white);
    const QColor colors[] = {QColor(255, 90, 90), QColor(255, 170, 40), QColor(250, 210, 40), QColor(90, 200, 90),
                             QColor(80, 150, 255)};
    QFont font(QStringLiteral("Noto Sans CJK SC"));
    font.setPixelSize(56);
    font.setBold(true);
    p.setFont(font);
    // Five blocks in a zigzag. x alternates between 30 and 200 with i % 2, y steps 100 from 40,
    // and each block shows i + 1 centred in white.
    for (int i = 0; i < 5; ++i) {
        const QRectF block(30 + (i % 2) * 170, 40 + i * 100, 130, 90);
        p.setPen(Qt::NoPen);
        p.setBrush(colors[i]);
        p.drawRoundedRect(block, 18, 18);
        p.setPen(Qt::white);
        p.drawText(block, Qt::AlignCenter, QString::number(i + 1));
    }
    // The plus sign fills the gap right of block 1 (x 235–295, y 55–115), and the minus fills the
    // gap left of block 2 at y = 185.
    p.setPen(QPen(QColor(90, 90, 200), 10, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(235, 85), QPointF(295, 85));
    p.drawLine(QPointF(265, 55), QPointF(265, 115));
    p.drawLine(QPointF(65, 185), QPointF(125, 185));
}

// 小少年: a boy running every day in the sun.
void runner(QPainter& p, const QRectF& r) {
    sky(p, r, skyBlue, paleSky);
    sun(p, {290, 80}, 40, false);
    ground(p, r, 480, grass);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(230, 120, 80));
    // Running track: a strip across the full width from y 530 to 560.
    p.drawRect(QRectF(0, 530, r.width(), 30));
    // The body is a thick line, and the arms and legs are thinner ones. The face comes last over
    // the top of the body, and three short white strokes trail behind the runner.
    p.setPen(QPen(QColor(40, 90, 200), 18, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(180, 260), QPointF(170, 370));
    p.setPen(QPen(QColor(255, 200, 160), 12, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(178, 280), QPointF(120, 320));
    p.drawLine(QPointF(178, 280), QPointF(240, 250));
    p.setPen(QPen(QColor(60, 60, 60), 14, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(170, 370), QPointF(120, 450));
    p.drawLine(QPointF(170, 370), QPointF(240, 430));
    p.drawLine(QPointF(240, 430), QPointF(230, 500));
    face(p, {185, 210}, 42, QColor(255, 210, 170));
    p.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 3; ++i) p.drawLine(QPointF(60, 250 + i * 30), QPointF(100, 250 + i * 30));
}

// 音乐课: music notes flying out of a songbook.
void music(QPainter& p, const QRectF& r) {
    sky(p, r, QColor(245, 225, 255), Qt::white);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 120, 90));
    p.drawRoundedRect(QRectF(60, 400, 240, 150), 10, 10);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(75, 410, 100, 130));
    p.drawRect(QRectF(185, 410, 100, 130));
    const QColor notes[] = {QColor(120, 70, 220), QColor(255, 80, 140), QColor(40, 160, 230), QColor(60, 180, 90)};
    const QPointF at[] = {{90, 300}, {170, 200}, {260, 280}, {220, 110}};
    // Each note has an oval head, a stem rising 80 from its right side and a short flag running
    // down-right from the stem's top.
    for (int i = 0; i < 4; ++i) {
        p.setPen(Qt::NoPen);
        p.setBrush(notes[i]);
        p.drawEllipse(at[i], 22, 16);
        p.setPen(QPen(notes[i], 6));
        p.drawLine(at[i] + QPointF(19, 0), at[i] + QPointF(19, -80));
        p.drawLine(at[i] + QPointF(19, -80), at[i] + QPointF(45, -60));
    }
    star(p, {60, 100}, 22, QColor(255, 200, 40));
}

// 茶几: a little four-legged table with fruit for the guests.
void teaTable(QPainter& p, const QRectF& r) {
    sky(p, r, QColor(255, 240, 215), QColor(255, 252, 240));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(170, 110, 60));
    p.drawRoundedRect(QRectF(40, 360, 280, 30), 10, 10);
    // Four legs at x = 60, 110, 250 and 290, each 16 wide, starting just under the top board.
    for (double x : {60.0, 110.0, 250.0, 290.0}) p.drawRect(QRectF(x - 8, 385, 16, 150));
    p.setBrush(QColor(240, 240, 250));
    p.drawEllipse(QPointF(180, 350), 110, 26);
    p.setBrush(QColor(230, 40, 50));
    p.drawEllipse(QPointF(130, 310), 36, 34);
    p.setBrush(QColor(120, 60, 180));
    // Grapes: a 3 by 2 grid, with column i % 3 and row i / 3, spaced 16 apart.
    for (int i = 0; i < 6; ++i) p.drawEllipse(QPointF(210 + (i % 3) * 16, 290 + (i / 3) * 16), 10, 10);
    p.setBrush(QColor(250, 220, 60));
    // Banana: the lower half of the ellipse, angles 180 to 360 degrees.
    p.drawChord(QRectF(160, 290, 110, 70), 180 * 16, 180 * 16);
    p.setBrush(QColor(60, 160, 60));
    p.drawEllipse(QPointF(138, 275), 12, 6);
    cloud(p, {180, 110}, 110);
}

// 梳头发: a girl with a long braid and a comb.
void braid(QPainter& p, const QRectF& r) {
    sky(p, r, QColor(255, 225, 235), Qt::white);
    const QColor hair(70, 40, 30);
    p.setPen(Qt::NoPen);
    p.setBrush(hair);
    // The hair ellipse is drawn behind the face. The braid is six beads alternating between x =
    // 275 and 285 from y = 350 to 525, with a bow at its end.
    p.drawEllipse(QPointF(180, 250), 120, 125);
    for (int i = 0; i < 6; ++i) p.drawEllipse(QPointF(275 + (i % 2) * 10, 350 + i * 35), 22, 22);
    p.setBrush(QColor(255, 80, 120));
    p.drawEllipse(QPointF(280, 570), 18, 12);
    face(p, {180, 275}, 95, QColor(255, 215, 180));
    p.setPen(Qt::NoPen);
    p.setBrush(hair);
    // Fringe: an upper half-ellipse drawn after the face so it covers the forehead.
    p.drawChord(QRectF(85, 170, 190, 120), 0, 180 * 16);
    p.setBrush(QColor(80, 180, 240));
    // Comb: a bar with eight teeth 12 apart hanging below it.
    p.drawRoundedRect(QRectF(40, 60, 110, 30), 8, 8);
    for (int i = 0; i < 8; ++i) p.drawRect(QRectF(48 + i * 12, 88, 6, 30));
}

// The default picture: a rainbow over a smiling sun and clouds.
void rainbow(QPainter& p, const QRectF& r) {
    sky(p, r, skyBlue, paleSky);
    const QColor bands[] = {QColor(255, 70, 70), QColor(255, 160, 40), QColor(255, 230, 60), QColor(80, 200, 90),
                            QColor(70, 150, 255), QColor(150, 90, 230)};
    p.setBrush(Qt::NoBrush);
    // Six bands with radii 160, 142, …, 70 around (180,330). The 18-pixel pen matches the 18-pixel
    // step, so the bands touch without gaps, and the flat cap ends each arc square at y = 330.
    for (int i = 0; i < 6; ++i) {
        p.setPen(QPen(bands[i], 18, Qt::SolidLine, Qt::FlatCap));
        const double rr = 160 - i * 18;
        p.drawArc(QRectF(180 - rr, 330 - rr, 2 * rr, 2 * rr), 0, 180 * 16);
    }
    sun(p, {280, 90}, 40, true);
    // The clouds sit at y = 330, where the arcs end.
    cloud(p, {50, 330}, 80);
    cloud(p, {310, 330}, 80);
    ground(p, r, 470, grass);
    flower(p, {90, 570}, 80, QColor(255, 120, 160));
    flower(p, {260, 575}, 70, QColor(255, 200, 60));
}

}  // namespace

// Returns the lesson pictures in table order, followed by the default one. Both arrays are
// function statics, so the list is built once on the first call (C++ makes that initialisation
// thread-safe), and every later call returns the same reference.
const std::vector<Scene>& scenes() {
    // Pairs a lesson number with its painting function. Numbers absent from the table (38, 41, 43,
    // …) get no entry of their own.
    struct LessonScene {
        int lesson;
        void (*paint)(QPainter&, const QRectF&);
    };
    // Each number becomes an entry name, so a repeated number would give two entries with the same
    // name.
    static const LessonScene all[] = {
        {1, littleBird},           {2, raindrops},          {3, sunshine},          {4, frog},
        {5, moon},                 {6, villageOfTenFlowers}, {7, schoolGate},       {8, hands},
        {9, bigFace},              {10, gooseOnWater},      {11, fourSeasons},      {12, family},
        {13, lotusPond},           {14, fishAmongLeaves},   {15, countingAnimals},  {16, paintedLandscape},
        {17, whiteRabbit},         {18, autumnLeaves},      {19, farmerAtNoon},     {20, rooster},
        {21, moonLikeAPlate},      {22, windInBamboo},      {23, friendsInTheRain}, {24, trafficLight},
        {25, bedtime},             {26, snowman},           {27, newYear},          {28, cat},
        {29, springMorning},       {30, kitesOverWillows},  {31, beanSprout},       {32, openBook},
        {33, cloudAndRain},        {34, colours},           {35, boyOnAnOx},        {36, paperBoat},
        {37, paintedRooster},      {39, dragonflyOnABud},   {40, boatThroughDuckweed}, {42, zoo},
        {44, moonlightByTheBed},   {46, seaside},           {47, helping},          {48, pineInTheClouds},
        {50, pencilAndPaper},      {52, antsCarryingRice},  {53, towerOverTheRiver}, {54, plumInTheSnow},
        {56, fisherInTheSnow},     {58, towerAmongStars},   {64, numbers},          {66, runner},
        {70, music},               {72, teaTable},          {77, braid},
    };
    // Built once from all, in order, by an immediately called lambda.
    static const std::vector<Scene> files = [] {
        std::vector<Scene> out;
        for (const LessonScene& scene : all)
            out.push_back({QString::number(scene.lesson) + QStringLiteral(".tu"), scene.paint});
        // The default entry is appended after all the numbered ones.
        out.push_back({QStringLiteral("default.tu"), rainbow});
        return out;
    }();
    return files;
}

QImage render(const Scene& scene) {
    // RGB32 has no alpha, so any pixel a scene leaves unpainted shows the white fill.
    QImage image(pictureWidth, pictureHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    // Antialiasing smooths the curved shapes and thick lines.
    p.setRenderHint(QPainter::Antialiasing);
    // The rectangle passed is the whole image with its origin at 0,0, so the scenes' fixed
    // coordinates map one to one onto pixels.
    scene.paint(p, QRectF(0, 0, pictureWidth, pictureHeight));
    // Ending the painter here finishes all drawing before the image is returned.
    p.end();
    return image;
}

}  // namespace pictures
