/*
 * Paints one picture per poem into a painter, building each from the Shapes.h helpers, the
 * Creatures.h animals and direct QPainter calls. Positions are fixed pixel values with x up to 360
 * and y up to 600; r is handed to helpers such as sky, ground and water, but nothing else moves or
 * scales with r. Call order is the layering, so later calls paint over earlier ones. Helpers leave
 * pen and brush changed, so each direct drawing step sets its own pen and brush first.
 */
#include "PoemScenes.h"

#include "Creatures.h"
#include "Shapes.h"

#include <QPainterPath>
#include <QPolygonF>
#include <cmath>

namespace pictures {

// 一去二三里: a village of little houses with smoke, a pavilion and flowers.
void villageOfTenFlowers(QPainter& p, const QRectF& r) {
    sky(p, r, skyBlue, paleSky);
    mountain(p, {90, 330}, 260, 150, QColor(150, 200, 160));
    mountain(p, {270, 330}, 240, 120, QColor(130, 185, 150));
    ground(p, r, 320, grass);
    house(p, {80, 420}, 80, QColor(250, 235, 200), QColor(200, 80, 60));
    house(p, {270, 400}, 70, QColor(250, 235, 200), QColor(120, 90, 200));
    // Three clouds, each 12 right of, 40 higher than and 8 larger than the last: (95, 300) at 30,
    // then (107, 260) at 38, then (119, 220) at 46.
    for (int i = 0; i < 3; ++i) cloud(p, QPointF(95 + i * 12, 300 - i * 40), 30 + i * 8);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 60, 50));
    // Two posts at x 150 and 210, from y 380 to 440. The roof drawn next spans 135 to 233 at its
    // base y 385, so it covers the post tops.
    for (double x : {150.0, 210.0}) p.drawRect(QRectF(x, 380, 8, 60));
    p.setBrush(QColor(60, 140, 90));
    QPolygonF roof;
    roof << QPointF(135, 385) << QPointF(183, 345) << QPointF(233, 385);
    p.drawPolygon(roof);
    // Ten flowers 34 apart from x 25 to 331. y alternates 560 and 580 with i % 2, size cycles 50,
    // 60, 70 with i % 3, and hue i·36 gives ten different hues. For i = 4 this is (161, 560), size
    // 60, hue 144.
    for (int i = 0; i < 10; ++i)
        flower(p, QPointF(25 + i * 34, 560 + (i % 2) * 20), 50 + (i % 3) * 10,
               QColor::fromHsv((i * 36) % 360, 150, 255));
}

// 咏鹅: a white goose singing on green water, red feet paddling.
void gooseOnWater(QPainter& p, const QRectF& r) {
    sky(p, r, skyBlue, paleSky);
    cloud(p, {90, 90}, 90);
    water(p, r, 330, QColor(70, 170, 150));
    goose(p, {170, 360}, 80);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 70, 40));
    // Two triangles at x 140 and 200, each with its point at y 450 and a base 50 wide at y 480.
    for (int i = 0; i < 2; ++i) {
        QPolygonF foot;
        const QPointF at(140 + i * 60, 450);
        foot << at << at + QPointF(-25, 30) << at + QPointF(25, 30);
        p.drawPolygon(foot);
    }
    p.setPen(QPen(QColor(60, 60, 140), 4, Qt::SolidLine, Qt::RoundCap));
    // Three short strokes, each shifted (14, -20) from the previous; the first runs from (290,
    // 170) to (300, 160).
    for (int i = 0; i < 3; ++i) p.drawLine(QPointF(290 + i * 14, 170 - i * 20), QPointF(300 + i * 14, 160 - i * 20));
}

// 江南: lotus leaves crowding a river, a boat picking lotus.
void lotusPond(QPainter& p, const QRectF& r) {
    sky(p, r, skyBlue, paleSky);
    water(p, r, 200, pondBlue);
    boat(p, {230, 260}, 80, QColor(170, 110, 60));
    // The child is drawn after the boat and 20 higher, so it sits over the boat.
    child(p, {230, 240}, 90, QColor(230, 80, 80));
    // (i·83) % 290 scatters x: for i = 0 to 7 the x values are 50, 133, 216, 299, 92, 175, 258 and
    // 51, while y steps 32 from 340. Later leaves overlap earlier ones, and the two flowers follow
    // so they sit on top.
    for (int i = 0; i < 8; ++i) lotusLeaf(p, QPointF(50 + (i * 83) % 290, 340 + i * 32), 55);
    flower(p, {120, 330}, 60, QColor(255, 150, 190));
    flower(p, {300, 430}, 70, QColor(255, 150, 190));
}

// 鱼戏莲叶: fish playing east, west, south and north among the leaves.
void fishAmongLeaves(QPainter& p, const QRectF& r) {
    // sky is given two pond colours instead of sky colours.
    sky(p, r, pondBlue.lighter(120), pondBlue);
    // x = 60 + (i·127) % 260 gives 60, 187, 314, 181 and 308, with y stepping 110 from 70.
    for (int i = 0; i < 5; ++i) lotusLeaf(p, QPointF(60 + (i * 127) % 260, 70 + i * 110), 60);
    // The four fish alternate facing right and left as they go down the picture.
    fish(p, {260, 170}, 30, QColor(255, 120, 60));
    fish(p, {90, 260}, 30, QColor(255, 80, 80), true);
    fish(p, {250, 380}, 30, QColor(250, 190, 40));
    fish(p, {110, 500}, 30, QColor(255, 140, 160), true);
}

// 画: a painting of mountains, still water, flowers in spring and a bird unafraid.
void paintedLandscape(QPainter& p, const QRectF& r) {
    p.fillRect(r, QColor(160, 110, 60));
    // r shrunk by 20 on each side; for a 360 by 600 r that is (20, 20) to (340, 580). Only sky and
    // water receive it; the other calls use fixed positions.
    const QRectF canvas = r.adjusted(20, 20, -20, -20);
    sky(p, canvas, QColor(235, 245, 235), QColor(250, 250, 240));
    mountain(p, {120, 300}, 220, 200, QColor(90, 150, 110));
    mountain(p, {260, 300}, 200, 150, QColor(120, 170, 130));
    water(p, canvas, 300, QColor(130, 190, 220));
    flower(p, {80, 560}, 110, QColor(255, 110, 150));
    flower(p, {140, 570}, 80, QColor(255, 200, 60));
    bird(p, {260, 470}, 26, QColor(90, 160, 255));
}

// 悯农: a farmer hoeing under the noon sun, and a bowl of rice.
void farmerAtNoon(QPainter& p, const QRectF& r) {
    sky(p, r, QColor(255, 210, 120), QColor(255, 245, 210));
    sun(p, {180, 80}, 50, false);
    ground(p, r, 300, QColor(180, 140, 80));
    p.setPen(QPen(QColor(60, 170, 60), 4, Qt::SolidLine, Qt::RoundCap));
    // Four rows of seven tufts, each row shifted 10 right and 40 down, with two strokes splaying 6
    // out and 22 up from each base point. Row 2, i = 3 has its base at (195, 420).
    for (int row = 0; row < 4; ++row)
        for (int i = 0; i < 7; ++i) {
            const QPointF at(25 + i * 50 + row * 10, 340 + row * 40);
            p.drawLine(at, at + QPointF(-6, -22));
            p.drawLine(at, at + QPointF(6, -22));
        }
    child(p, {120, 470}, 150, QColor(80, 120, 200));
    p.setPen(QPen(QColor(140, 90, 50), 6, Qt::SolidLine, Qt::RoundCap));
    // The hoe handle is drawn after the child so it lies across the figure.
    p.drawLine(QPointF(150, 400), QPointF(210, 470));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // The rice is a white ellipse spanning y 480 to 530. The chord after it uses angles in
    // sixteenths of a degree: it starts at 180° and sweeps 180° through the bottom, so it fills
    // the lower half of its rect below y 525 and covers the rice's bottom edge.
    p.drawEllipse(QPointF(270, 505), 60, 25);
    p.setBrush(QColor(60, 120, 200));
    p.drawChord(QRectF(210, 470, 120, 110), 180 * 16, 180 * 16);
}

// 古朗月行: a child pointing at a moon round and white as a jade plate.
void moonLikeAPlate(QPainter& p, const QRectF& r) {
    sky(p, r, nightSky, QColor(70, 80, 160));
    moonDisc(p, {200, 170}, 95, true);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 225, 150));
    // A filled disc of radius 60 on the same centre is drawn over moonDisc's output.
    p.drawEllipse(QPointF(200, 170), 60, 60);
    cloud(p, {80, 300}, 90);
    cloud(p, {290, 320}, 70);
    ground(p, r, 470, QColor(40, 90, 60));
    child(p, {120, 560}, 130, QColor(240, 120, 60));
    p.setPen(QPen(QColor(255, 210, 170), 6, Qt::SolidLine, Qt::RoundCap));
    // The arm stroke is drawn after the child so it stays on top.
    p.drawLine(QPointF(140, 480), QPointF(180, 430));
}

// 风: the wind bending the bamboo, raising waves and blowing the leaves away.
void windInBamboo(QPainter& p, const QRectF& r) {
    sky(p, r, QColor(180, 210, 240), paleSky);
    water(p, r, 460, pondBlue);
    // Setting no brush before the loop keeps the curved stems from being filled as closed areas.
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 4; ++i) {
        p.setPen(QPen(QColor(70, 160, 70), 10, Qt::SolidLine, Qt::RoundCap));
        QPainterPath stem;
        stem.moveTo(40 + i * 45, 460);
        // Each stem bends from (40 + 45i, 460) to (150 + 50i, 120 + 20i); i = 3 runs from (175,
        // 460) to (300, 180).
        stem.quadTo(60 + i * 45, 250, 150 + i * 50, 120 + i * 20);
        p.drawPath(stem);
    }
    p.setPen(QPen(QColor(150, 170, 200), 4, Qt::SolidLine, Qt::RoundCap));
    // drawArc also takes sixteenths of a degree: 0 to 140° is the upper part of each 160 by 60
    // ellipse. The rects step 30 right and 60 down.
    for (int i = 0; i < 4; ++i) p.drawArc(QRectF(30 + i * 30, 60 + i * 60, 160, 60), 0, 140 * 16);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 6; ++i) {
        p.setBrush(QColor(230, 150 + i * 12, 40));
        // The green channel rises by 12 per leaf, from 150 to 210. For i = 4, (124 % 120, 228 %
        // 220) gives (224, 208).
        p.drawEllipse(QPointF(220 + (i * 31) % 120, 200 + (i * 57) % 220), 14, 7);
    }
}

// 春晓: birds singing in a tree after a night of rain, petals on the ground.
void springMorning(QPainter& p, const QRectF& r) {
    sky(p, r, QColor(200, 230, 255), QColor(255, 245, 240));
    sun(p, {300, 80}, 35, true);
    ground(p, r, 470, grass);
    tree(p, {150, 520}, 440);
    // Blossoms at 80 + (i·47) % 150 and 250 + (i·29) % 120; i = 4 lands at (118, 366).
    for (int i = 0; i < 8; ++i) blossom(p, QPointF(80 + (i * 47) % 150, 250 + (i * 29) % 120), 9, QColor(255, 170, 200));
    bird(p, {90, 230}, 20, QColor(255, 200, 60));
    bird(p, {210, 200}, 20, QColor(255, 130, 90));
    bird(p, {300, 300}, 18, QColor(120, 190, 255));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 170, 200));
    // Twelve petals 29 apart from x 20 to 339, with y cycling 540, 555 and 570.
    for (int i = 0; i < 12; ++i) p.drawEllipse(QPointF(20 + i * 29, 540 + (i % 3) * 15), 8, 5);
}

// 村居: children flying kites over willows on a spring day.
void kitesOverWillows(QPainter& p, const QRectF& r) {
    sky(p, r, skyBlue, paleSky);
    ground(p, r, 420, grass);
    willow(p, {60, 470}, 260);
    willow(p, {310, 450}, 220);
    const QColor kites[] = {QColor(255, 80, 80), QColor(255, 200, 40)};
    for (int i = 0; i < 2; ++i) {
        const QPointF at(130 + i * 110, 110 + i * 70);
        // The pen is cleared on every pass because the previous kite's string left a grey pen set.
        p.setPen(Qt::NoPen);
        p.setBrush(kites[i]);
        QPolygonF kite;
        // A diamond 60 wide, reaching 40 above and 50 below at. The string runs from its bottom
        // point to (150 + 80i, 470); for i = 1 that is (240, 230) to (230, 470).
        kite << at + QPointF(0, -40) << at + QPointF(30, 0) << at + QPointF(0, 50) << at + QPointF(-30, 0);
        p.drawPolygon(kite);
        p.setPen(QPen(QColor(90, 90, 90), 2));
        p.drawLine(at + QPointF(0, 50), QPointF(150 + i * 80, 470));
    }
    child(p, {150, 560}, 110, QColor(80, 120, 220));
    child(p, {230, 560}, 110, QColor(240, 110, 60));
}

// 人之初: an open book of old sayings with a brush beside it.
void openBook(QPainter& p, const QRectF& r) {
    sky(p, r, QColor(255, 245, 220), Qt::white);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(190, 60, 50));
    p.drawRoundedRect(QRectF(30, 180, 300, 260), 12, 12);
    p.setBrush(QColor(255, 250, 235));
    // Two 130-wide pages sit 15 inside the cover on each side, with a 10-wide strip of cover
    // between them.
    p.drawRect(QRectF(45, 190, 130, 240));
    p.drawRect(QRectF(185, 190, 130, 240));
    p.setPen(QPen(QColor(60, 60, 60), 4, Qt::SolidLine, Qt::RoundCap));
    for (int col = 0; col < 4; ++col)
        for (int k = 0; k < 5; ++k) {
            // Columns at x 70, 136, 222 and 288: the extra 20 for columns 2 and 3 moves them past
            // the gap between the pages. Each stroke goes 18 right and 12 down, with rows 42 apart
            // from y 210.
            const double x = 70 + col * 66 + (col > 1 ? 20 : 0);
            p.drawLine(QPointF(x, 210 + k * 42), QPointF(x + 18, 222 + k * 42));
        }
    p.setPen(QPen(QColor(120, 80, 40), 10, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(80, 520), QPointF(290, 480));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    // The black ellipse sits at the upper end of the handle stroke drawn just before it.
    p.drawEllipse(QPointF(298, 478), 14, 8);
}

// 云对雨: a cloud and its rain, snow and wind, a swallow and a bird.
void cloudAndRain(QPainter& p, const QRectF& r) {
    sky(p, r, QColor(170, 200, 235), paleSky);
    cloud(p, {100, 90}, 120);
    for (int i = 0; i < 6; ++i) raindrop(p, QPointF(50 + i * 20, 140 + (i % 2) * 30), 12);
    // sky is called a second time, on a fixed smaller rect rather than r.
    sky(p, QRectF(180, 30, 160, 220), QColor(200, 215, 235), QColor(230, 240, 250));
    // x = 210 + (i·37) % 110; for i = 3, 111 % 110 = 1 gives (211, 174).
    for (int i = 0; i < 5; ++i) snowflake(p, QPointF(210 + (i * 37) % 110, 60 + i * 38), 12);
    p.setPen(QPen(QColor(140, 160, 200), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(200, 120, 120, 40), 0, 150 * 16);
    bird(p, {110, 380}, 30, QColor(50, 60, 90));
    bird(p, {260, 460}, 24, QColor(255, 170, 60));
    ground(p, r, 540, grass);
}

// 所见: a herd boy riding a yellow ox, a cicada singing in the tree.
void boyOnAnOx(QPainter& p, const QRectF& r) {
    sky(p, r, skyBlue, paleSky);
    ground(p, r, 430, grass);
    tree(p, {290, 460}, 380);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 60, 40));
    p.drawEllipse(QPointF(278, 260), 10, 18);
    p.setBrush(QColor(200, 230, 255, 180));
    // A translucent ellipse, alpha 180, offset 10 left over the dark one before it, drawn after
    // the tree so both show.
    p.drawEllipse(QPointF(268, 262), 8, 16);
    ox(p, {140, 470}, 80);
    // The child is drawn after the ox and close to its centre, so it overlaps the ox's back.
    child(p, {130, 455}, 110, QColor(80, 150, 220));
}

// 小池: a dragonfly on the first pointed lotus bud over a quiet pond.
void dragonflyOnABud(QPainter& p, const QRectF& r) {
    sky(p, r, skyBlue, paleSky);
    tree(p, {60, 330}, 300);
    water(p, r, 300, pondBlue);
    lotusLeaf(p, {260, 480}, 70);
    lotusLeaf(p, {90, 420}, 50);
    p.setPen(QPen(QColor(60, 150, 60), 5));
    p.drawLine(QPointF(190, 470), QPointF(190, 330));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 150, 190));
    QPainterPath bud;
    bud.moveTo(190, 270);
    // Two quadratic curves from the tip at (190, 270) down to (190, 335) and back, bowing right
    // then left, close a pointed shape. Its bottom overlaps the top of the stem at 330.
    bud.quadTo(215, 310, 190, 335);
    bud.quadTo(165, 310, 190, 270);
    p.drawPath(bud);
    dragonfly(p, {200, 250}, 50);
}

// 池上: a child rowing home through the duckweed with white lotus.
void boatThroughDuckweed(QPainter& p, const QRectF& r) {
    sky(p, r, skyBlue, paleSky);
    water(p, r, 250, pondBlue);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(110, 200, 80));
    for (int i = 0; i < 40; ++i) {
        const double x = (i * 53) % 360;
        const double y = 270 + (i * 71) % 320;
        // Dots within 50 of x = 180 and below y 330 are skipped, leaving a clear lane 100 wide.
        // For i = 10, x = 530 % 360 = 170 and y = 270 + 710 % 320 = 340, so that dot is skipped.
        if (std::abs(x - 180) < 50 && y > 330) continue;
        p.drawEllipse(QPointF(x, y), 7, 5);
    }
    boat(p, {180, 320}, 90, QColor(170, 110, 60));
    child(p, {170, 300}, 100, QColor(240, 100, 70));
    flower(p, {240, 290}, 50, Qt::white);
}

// 静夜思: moonlight like frost on the floor before a bed, the moon in the window.
void moonlightByTheBed(QPainter& p, const QRectF& r) {
    p.fillRect(r, QColor(40, 45, 90));
    p.setPen(Qt::NoPen);
    p.setBrush(nightSky);
    p.drawRect(QRectF(180, 50, 150, 170));
    moonDisc(p, {255, 125}, 45, true);
    p.setPen(QPen(QColor(150, 110, 70), 8));
    p.setBrush(Qt::NoBrush);
    // The frame is stroked with no brush after the pane and moon, so its lines lie over both; the
    // bar at x 255 passes through the moon's centre.
    p.drawRect(QRectF(180, 50, 150, 170));
    p.drawLine(QPointF(255, 50), QPointF(255, 220));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(220, 225, 255, 120));
    QPolygonF light;
    // Light widens from the window's bottom edge (180 to 330 at y 220) to 20 to 280 at y 600. Its
    // alpha is 120 so the floor shows through, and the bed drawn afterwards sits over it.
    light << QPointF(180, 220) << QPointF(330, 220) << QPointF(280, 600) << QPointF(20, 600);
    p.drawPolygon(light);
    p.setBrush(QColor(150, 100, 60));
    p.drawRect(QRectF(20, 360, 150, 90));
    p.setBrush(QColor(250, 240, 220));
    p.drawRoundedRect(QRectF(25, 340, 60, 30), 12, 12);
    p.setBrush(QColor(90, 130, 210));
    p.drawRoundedRect(QRectF(60, 345, 110, 30), 10, 10);
}

// 寻隐者不遇: a pine tree by the mountain path, the mountain deep in clouds.
void pineInTheClouds(QPainter& p, const QRectF& r) {
    sky(p, r, QColor(190, 220, 240), paleSky);
    mountain(p, {180, 420}, 360, 340, QColor(80, 140, 100));
    cloud(p, {120, 200}, 140);
    cloud(p, {260, 260}, 120);
    ground(p, r, 430, grass);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 80, 50));
    p.drawRect(QRectF(70, 380, 22, 160));
    p.setBrush(QColor(30, 110, 60));
    // Three triangles with apex (81, 300 + 40k) and base 20 to 142, each 40 lower so they overlap.
    // The trunk, centred at x 81, goes in first so they cover its top.
    for (int k = 0; k < 3; ++k) {
        QPolygonF layer;
        layer << QPointF(81, 300 + k * 40) << QPointF(20, 390 + k * 40) << QPointF(142, 390 + k * 40);
        p.drawPolygon(layer);
    }
    child(p, {230, 560}, 120, QColor(90, 160, 220));
}

// 登鹳雀楼: a tower on the hill, the sun going down behind the mountains, the Yellow River flowing to the sea.
void towerOverTheRiver(QPainter& p, const QRectF& r) {
    sky(p, r, QColor(255, 170, 110), QColor(255, 230, 180));
    sun(p, {90, 250}, 40, false);
    mountain(p, {90, 300}, 240, 110, QColor(150, 110, 120));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(220, 180, 90));
    QPolygonF river;
    // A band 130 tall at the left edge narrowing to 80 at the right.
    river << QPointF(0, 330) << QPointF(360, 300) << QPointF(360, 380) << QPointF(0, 460);
    p.drawPolygon(river);
    ground(p, r, 470, QColor(120, 160, 90));
    p.setBrush(QColor(190, 50, 40));
    for (int floor = 0; floor < 3; ++floor) {
        // Floors are 110, 90 and 70 wide on baselines 440, 370 and 300, each 55 tall. Each eave
        // rises from y - 50 to y - 80 and overhangs by 25, and the next floor's body covers the
        // apex of the eave below.
        const double w = 110 - floor * 20;
        const double y = 440 - floor * 70;
        p.setBrush(QColor(190, 50, 40));
        p.drawRect(QRectF(260 - w / 2, y - 55, w, 55));
        p.setBrush(QColor(60, 70, 80));
        QPolygonF eave;
        eave << QPointF(260 - w / 2 - 25, y - 50) << QPointF(260, y - 80) << QPointF(260 + w / 2 + 25, y - 50);
        p.drawPolygon(eave);
    }
}

// 梅花: plum blossoms on a branch at the corner of a wall, snow around.
void plumInTheSnow(QPainter& p, const QRectF& r) {
    sky(p, r, QColor(200, 210, 230), QColor(240, 244, 250));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(180, 180, 190));
    p.drawRect(QRectF(0, 380, 360, 220));
    p.setBrush(QColor(90, 90, 100));
    // The dark band from 360 to 385 overlaps the wall's top by 5.
    p.drawRect(QRectF(0, 360, 360, 25));
    p.setPen(QPen(QColor(90, 60, 40), 10, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(40, 380), QPointF(150, 220));
    // All three branch strokes meet at (150, 220).
    p.drawLine(QPointF(150, 220), QPointF(300, 150));
    p.drawLine(QPointF(150, 220), QPointF(190, 90));
    const QPointF blossoms[] = {{120, 260}, {160, 210}, {220, 185}, {290, 150}, {185, 110}, {250, 170}, {90, 310}};
    for (const auto& b : blossoms) blossom(p, b, 11, QColor(255, 120, 160));
    // For i = 6, 20 + 366 % 330 and 30 + 258 % 320 give (56, 288).
    for (int i = 0; i < 12; ++i) snowflake(p, QPointF(20 + (i * 61) % 330, 30 + (i * 43) % 320), 7);
}

// 江雪: a lone fisher in a straw cape fishing on the snowy river between white mountains.
void fisherInTheSnow(QPainter& p, const QRectF& r) {
    sky(p, r, QColor(170, 180, 200), QColor(225, 230, 240));
    mountain(p, {80, 320}, 260, 220, QColor(235, 238, 245), true);
    mountain(p, {280, 320}, 240, 180, QColor(220, 225, 235), true);
    water(p, r, 320, QColor(110, 130, 160));
    boat(p, {180, 430}, 90, QColor(110, 80, 50));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 120, 70));
    QPolygonF cape;
    cape << QPointF(175, 340) << QPointF(140, 415) << QPointF(210, 415);
    p.drawPolygon(cape);
    p.setBrush(QColor(190, 160, 90));
    QPolygonF hat;
    hat << QPointF(175, 320) << QPointF(145, 345) << QPointF(205, 345);
    // The hat is drawn after the cape so it covers the cape's point at (175, 340).
    p.drawPolygon(hat);
    p.setPen(QPen(QColor(70, 50, 30), 3));
    p.drawLine(QPointF(195, 380), QPointF(300, 320));
    p.setPen(QPen(QColor(40, 40, 40), 1));
    // A 1-pixel line hangs straight down from the rod's tip at (300, 320) to y 470.
    p.drawLine(QPointF(300, 320), QPointF(300, 470));
    for (int i = 0; i < 16; ++i) snowflake(p, QPointF(15 + (i * 71) % 340, 20 + (i * 37) % 560), 6);
}

// 夜宿山寺: a tall tower on the mountain reaching up among the stars.
void towerAmongStars(QPainter& p, const QRectF& r) {
    sky(p, r, nightSky, QColor(60, 60, 130));
    moonDisc(p, {70, 80}, 40, false);
    const QPointF stars[] = {{150, 50}, {250, 40}, {320, 110}, {300, 200}, {40, 200}, {110, 140}, {200, 120}};
    for (const auto& s : stars) star(p, s, 12, QColor(255, 250, 180));
    mountain(p, {180, 600}, 420, 260, QColor(40, 70, 60));
    p.setPen(Qt::NoPen);
    // Five floors narrowing from 90 to 50 on baselines 380 to 200, each 38 tall, with a 16-square
    // window centred on x 180. The top floor spans y 162 to 200 and its eave apex is at 144.
    for (int floor = 0; floor < 5; ++floor) {
        const double w = 90 - floor * 10;
        const double y = 380 - floor * 45;
        p.setBrush(QColor(170, 60, 50));
        p.drawRect(QRectF(180 - w / 2, y - 38, w, 38));
        p.setBrush(QColor(255, 220, 120));
        p.drawRect(QRectF(172, y - 30, 16, 16));
        p.setBrush(QColor(40, 40, 50));
        QPolygonF eave;
        eave << QPointF(180 - w / 2 - 18, y - 36) << QPointF(180, y - 56) << QPointF(180 + w / 2 + 18, y - 36);
        p.drawPolygon(eave);
    }
}

}  // namespace pictures
