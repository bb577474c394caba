/*
 * Paints one picture per rhyme lesson. Each function takes a painter and the target rectangle and
 * draws straight onto it back to front, so every later call covers what came before. Backgrounds
 * and figures come from the shared helpers (sky, ground, water, child, face and the rest). The
 * remaining details are plain QPainter shapes at fixed coordinates. Pen and brush are set again
 * before each group of raw shapes instead of relying on what the previous step left on the
 * painter. Only a few spots read r's width or height; everything else uses literal positions laid
 * out for one picture size.
 */
#include "RhymeScenes.h"

#include "Creatures.h"
#include "Shapes.h"

#include <QFont>
#include <QPainterPath>
#include <QPolygonF>

namespace pictures {

// 我上学了: a child with a school bag before the school and its flag.
void schoolGate(QPainter& p, const QRectF& r) {
    // The ground and the house are both placed at y = 400, and the flagpole below rises from that
    // same height.
    sky(p, r, skyBlue, paleSky);
    ground(p, r, 400, grass);
    house(p, {200, 400}, 220, QColor(255, 240, 210), QColor(230, 90, 70));
    // Flagpole from (330,400) up to (330,120); the flag rectangle starts two pixels right of the
    // pole and just below its top, so it hangs from it.
    p.setPen(QPen(QColor(120, 120, 130), 5));
    p.drawLine(QPointF(330, 400), QPointF(330, 120));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(230, 30, 30));
    p.drawRect(QRectF(332, 122, 26, 18));
    // The child is drawn after the house so it stands in front, and the school bag comes after the
    // child so it sits over its side.
    child(p, {110, 560}, 150, QColor(60, 130, 230));
    p.setBrush(QColor(250, 170, 40));
    p.drawRoundedRect(QRectF(60, 445, 32, 50), 8, 8);
}

// 口耳目: a big face whose mouth talks, ears listen and eyes look far.
void bigFace(QPainter& p, const QRectF& r) {
    // The ears are drawn before the face so the face can overlap them and only their outer edges
    // show.
    sky(p, r, QColor(255, 240, 220), Qt::white);
    const QColor skin(255, 215, 180);
    p.setPen(Qt::NoPen);
    p.setBrush(skin.darker(105));
    p.drawEllipse(QPointF(45, 300), 30, 45);
    p.drawEllipse(QPointF(315, 300), 30, 45);
    face(p, {180, 300}, 140, skin);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(50, 35, 30));
    // Hair: a chord from 0 to 180*16 is the top half of the ellipse, since Qt measures these
    // angles in sixteenths of a degree counterclockwise from three o'clock. It is drawn after the
    // face so it covers the top of the head.
    p.drawChord(QRectF(40, 150, 280, 160), 0, 180 * 16);
    p.setPen(QPen(QColor(40, 40, 40), 4));
    p.setBrush(Qt::white);
    // Eye whites with a 4-pixel outline, then pupils centred on the same points.
    p.drawEllipse(QPointF(130, 282), 26, 20);
    p.drawEllipse(QPointF(230, 282), 26, 20);
    p.setBrush(QColor(40, 30, 30));
    p.drawEllipse(QPointF(130, 282), 10, 10);
    p.drawEllipse(QPointF(230, 282), 10, 10);
    // Talking bubbles: i = 0, 1, 2 give centres (250,500), (280,460), (310,420) and radii 10, 14,
    // 18, so they grow as they rise.
    for (int i = 0; i < 3; ++i) bubble(p, QPointF(250 + i * 30, 500 - i * 40), 10 + i * 4);
}

// 四季: spring's flower, summer's lotus leaf, autumn's fruit, winter's snowflake.
void fourSeasons(QPainter& p, const QRectF& r) {
    // The background is cut into four equal quarters of r in reading order, and each is filled
    // with the matching entry of tints: spring, summer, autumn, winter.
    const double w = r.width() / 2, h = r.height() / 2;
    const QRectF quarters[] = {{0, 0, w, h}, {w, 0, w, h}, {0, h, w, h}, {w, h, w, h}};
    const QColor tints[] = {QColor(220, 250, 210), QColor(200, 235, 255), QColor(255, 230, 180), QColor(215, 225, 245)};
    for (int i = 0; i < 4; ++i) p.fillRect(quarters[i], tints[i]);
    // Each season's item is placed at a fixed point, in the same order as the quarters.
    flower(p, {90, 260}, 170, QColor(255, 120, 170));
    lotusLeaf(p, {270, 170}, 80);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 190, 40));
    // Autumn fruit: an orange ellipse with a small green leaf above its right side.
    p.drawEllipse(QPointF(90, 460), 55, 50);
    p.setBrush(QColor(80, 160, 60));
    p.drawEllipse(QPointF(105, 400), 18, 9);
    p.setBrush(QColor(150, 180, 230));
    // Winter: a pale blue disc drawn as backing, so the snowflake centred on it stands out.
    p.drawEllipse(QPointF(270, 450), 80, 80);
    snowflake(p, {270, 450}, 60);
}

// 一家人: grandpa, grandma, dad, mum and me.
void family(QPainter& p, const QRectF& r) {
    sky(p, r, QColor(255, 235, 215), Qt::white);
    house(p, {180, 260}, 200, QColor(255, 250, 235), QColor(220, 100, 80));
    heart(p, {180, 110}, 50, QColor(255, 90, 120));
    ground(p, r, 470, grass);
    // Four adults, two on each side, sized 170 and 165 on the left and 190 and 180 on the right.
    // The smallest figure is drawn last at the centre x = 180, so none of the others hides it.
    child(p, {45, 560}, 170, QColor(120, 120, 130));
    child(p, {115, 560}, 165, QColor(200, 120, 170));
    child(p, {245, 560}, 190, QColor(60, 110, 200));
    child(p, {315, 560}, 180, QColor(230, 80, 90));
    child(p, {180, 560}, 110, QColor(250, 190, 40));
}

// 数一数: one duckling, two geese, three kittens.
void countingAnimals(QPainter& p, const QRectF& r) {
    sky(p, r, QColor(230, 250, 230), Qt::white);
    // The counts follow the rhyme: one duck, two geese, then three faces spaced 110 apart at x =
    // 70, 180, 290.
    duck(p, {170, 100}, 40);
    goose(p, {100, 300}, 45);
    goose(p, {250, 300}, 45);
    for (int i = 0; i < 3; ++i) earedFace(p, QPointF(70 + i * 110, 490), 42, QColor(255, 170, 80));
}

// 小白兔: a white rabbit hopping to the big tree.
void whiteRabbit(QPainter& p, const QRectF& r) {
    sky(p, r, skyBlue, paleSky);
    ground(p, r, 380, grass);
    tree(p, {270, 440}, 380);
    // grassTufts gets r.width() so the tufts span the whole picture. The tufts and the rabbit come
    // after the tree so they stay in front of it.
    grassTufts(p, 560, r.width(), 10);
    rabbit(p, {130, 460}, 60);
}

// 秋天: yellow leaves drifting down from a tree like butterflies.
void autumnLeaves(QPainter& p, const QRectF& r) {
    sky(p, r, QColor(170, 210, 250), QColor(255, 240, 200));
    ground(p, r, 480, QColor(210, 180, 90));
    p.setPen(Qt::NoPen);
    // The trunk is drawn before the crown ellipse so the crown covers its top end.
    p.setBrush(QColor(130, 80, 40));
    p.drawRoundedRect(QRectF(160, 250, 40, 250), 8, 8);
    p.setBrush(QColor(240, 180, 40));
    p.drawEllipse(QPointF(180, 200), 130, 110);
    // Nine falling leaves are scattered by modular steps, x = 30 + (i*41) % 300 and y = 330 +
    // (i*53) % 230; for i = 5 that gives (235, 365). The green component cycles 150, 180, 210, so
    // the leaves range from orange to yellow.
    for (int i = 0; i < 9; ++i) {
        p.setBrush(QColor(240, 150 + (i % 3) * 30, 30));
        p.drawEllipse(QPointF(30 + (i * 41) % 300, 330 + (i * 53) % 230), 13, 7);
    }
}

// 好朋友: a bear and a deer sharing an umbrella in the rain.
void friendsInTheRain(QPainter& p, const QRectF& r) {
    sky(p, r, QColor(170, 190, 220), QColor(225, 235, 250));
    // Fourteen raindrops are spread with the same modular trick. i = 5 gives x = 15 + 335 = 350,
    // and i = 6 wraps to 15 + 62 = 77; y stays between 20 and 179, above the umbrella.
    for (int i = 0; i < 14; ++i) raindrop(p, QPointF(15 + (i * 67) % 340, 20 + (i * 41) % 160), 10);
    ground(p, r, 480, grass);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 90, 90));
    // The umbrella canopy is the top half of the ellipse, and the handle runs down from its flat
    // edge at the centre.
    p.drawChord(QRectF(40, 180, 280, 160), 0, 180 * 16);
    p.setPen(QPen(QColor(90, 60, 40), 6));
    p.drawLine(QPointF(180, 260), QPointF(180, 420));
    // Bear face with ears on the left and deer face on the right. The antlers are two strokes per
    // side, mirrored around x = 250 by side = -1 and 1.
    earedFace(p, {110, 360}, 55, QColor(170, 110, 60));
    face(p, {250, 360}, 50, QColor(220, 160, 100));
    p.setPen(QPen(QColor(150, 100, 50), 5, Qt::SolidLine, Qt::RoundCap));
    for (int side : {-1, 1}) {
        p.drawLine(QPointF(250 + side * 25, 315), QPointF(250 + side * 40, 280));
        p.drawLine(QPointF(250 + side * 35, 295), QPointF(250 + side * 55, 290));
    }
    // Two child figures in the bear's and the deer's colours share the x positions of the faces
    // above.
    child(p, {110, 540}, 110, QColor(170, 110, 60));
    child(p, {250, 540}, 110, QColor(220, 160, 100));
}

// 过马路: the traffic light over a zebra crossing.
void trafficLight(QPainter& p, const QRectF& r) {
    sky(p, r, skyBlue, paleSky);
    // The road fills 180 pixels down from y = 420 across the full width of r.
    p.fillRect(QRectF(0, 420, r.width(), 180), QColor(90, 90, 100));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // Six crossing stripes, 36 wide, every 56 pixels from x = 20, so the last one spans 300 to
    // 336.
    for (int i = 0; i < 6; ++i) p.drawRect(QRectF(20 + i * 56, 470, 36, 110));
    p.setBrush(QColor(80, 80, 80));
    p.drawRect(QRectF(265, 200, 14, 230));
    p.setBrush(QColor(40, 40, 45));
    // Lamp housing from y = 40 to 270. The three lamps at y = 85, 155 and 225 with radius 28 fit
    // inside it, red on top and green at the bottom.
    p.drawRoundedRect(QRectF(225, 40, 94, 230), 20, 20);
    const QColor lamps[] = {QColor(240, 40, 40), QColor(250, 200, 30), QColor(50, 200, 80)};
    for (int i = 0; i < 3; ++i) {
        p.setBrush(lamps[i]);
        p.drawEllipse(QPointF(272, 85 + i * 70), 28, 28);
    }
    child(p, {110, 440}, 150, QColor(240, 120, 40));
}

// 睡觉了: a child asleep in bed under the moon, toothbrush and cup on the shelf.
void bedtime(QPainter& p, const QRectF& r) {
    sky(p, r, nightSky, QColor(70, 70, 150));
    moonDisc(p, {270, 100}, 50, false);
    star(p, {80, 80}, 14, QColor(255, 250, 180));
    star(p, {170, 150}, 10, QColor(255, 250, 180));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 100, 60));
    // Bed board and a tall headboard post. The pillow, the face and then the blanket follow, and
    // the blanket comes last so it overlaps the lower face.
    p.drawRect(QRectF(30, 400, 300, 60));
    p.drawRect(QRectF(30, 330, 20, 200));
    p.setBrush(QColor(250, 240, 220));
    p.drawRoundedRect(QRectF(55, 360, 80, 45), 18, 18);
    face(p, {100, 370}, 32, QColor(255, 215, 180));
    p.setBrush(QColor(120, 170, 240));
    p.drawRoundedRect(QRectF(120, 370, 210, 45), 16, 16);
    p.setPen(QPen(Qt::white, 4));
    // Three z letters, each stepping 30 pixels right and 30 up, drawn in the painter's current
    // font with the white pen set just above.
    for (int i = 0; i < 3; ++i) p.drawText(QPointF(150 + i * 30, 330 - i * 30), QStringLiteral("z"));
}

// 下雪了: a snowman with a red nose, a puppy and falling snow.
void snowman(QPainter& p, const QRectF& r) {
    sky(p, r, QColor(150, 180, 220), QColor(220, 230, 245));
    ground(p, r, 440, Qt::white);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // Body and head are two white ellipses. The red brush set for the nose is kept for the scarf
    // rectangle below it.
    p.drawEllipse(QPointF(200, 410), 90, 85);
    p.drawEllipse(QPointF(200, 280), 60, 58);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(180, 268), 7, 7);
    p.drawEllipse(QPointF(220, 268), 7, 7);
    p.setBrush(QColor(240, 60, 50));
    p.drawEllipse(QPointF(200, 290), 12, 10);
    p.drawRect(QRectF(150, 320, 100, 16));
    dog(p, {80, 520}, 40);
    // Eighteen flakes are drawn last so they fall in front of everything. x = 15 + (i*59) % 340
    // and y = 20 + (i*31) % 400, so i = 7 gives (88, 237).
    for (int i = 0; i < 18; ++i) snowflake(p, QPointF(15 + (i * 59) % 340, 20 + (i * 31) % 400), 7);
}

// 过新年: red lanterns, firecrackers and a couplet on the door.
void newYear(QPainter& p, const QRectF& r) {
    sky(p, r, QColor(60, 30, 90), QColor(140, 60, 90));
    // Six stars whose hue steps 60 degrees (0, 60, …, 300) and whose size cycles 10, 15, 20.
    for (int i = 0; i < 6; ++i) star(p, QPointF(30 + (i * 67) % 320, 40 + (i * 29) % 100), 10 + (i % 3) * 5,
                                    QColor::fromHsv((i * 60) % 360, 180, 255));
    lantern(p, {90, 220}, 45);
    lantern(p, {270, 220}, 45);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 40, 30));
    // The door sits between the two couplet strips: the strips span x 80–106 and 254–280, and the
    // door spans 110–250. Each strip gets four gold dots at y = 360, 415, 470 and 525.
    p.drawRect(QRectF(110, 330, 140, 270));
    p.setBrush(QColor(230, 30, 40));
    p.drawRect(QRectF(80, 330, 26, 230));
    p.drawRect(QRectF(254, 330, 26, 230));
    p.setBrush(QColor(250, 200, 50));
    for (int i = 0; i < 4; ++i) {
        p.drawEllipse(QPointF(93, 360 + i * 55), 6, 6);
        p.drawEllipse(QPointF(267, 360 + i * 55), 6, 6);
    }
    p.setBrush(QColor(230, 30, 40));
    // Firecracker string: five red blocks, 36 pixels apart, down the left edge.
    for (int i = 0; i < 5; ++i) p.drawRoundedRect(QRectF(20, 380 + i * 36, 40, 26), 6, 6);
}

// 种豆子: a bean sprout peeping out of the soil, a watering can beside it.
void beanSprout(QPainter& p, const QRectF& r) {
    sky(p, r, skyBlue, paleSky);
    sun(p, {80, 80}, 40, true);
    ground(p, r, 420, QColor(150, 100, 60));
    // A round-capped stem from the soil up to y = 300, then two leaves and a bud at its top.
    p.setPen(QPen(QColor(70, 170, 60), 8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(180, 440), QPointF(180, 300));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 200, 80));
    p.drawEllipse(QPointF(150, 300), 32, 16);
    p.drawEllipse(QPointF(210, 290), 32, 16);
    blossom(p, {180, 265}, 14, QColor(255, 200, 230));
    p.setBrush(QColor(60, 150, 230));
    // Watering can body, then a thick spout line aimed down-left. Three drops fall from its end at
    // (210,205), (200,230) and (190,255).
    p.drawRoundedRect(QRectF(250, 200, 80, 60), 10, 10);
    p.setPen(QPen(QColor(60, 150, 230), 8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(255, 215), QPointF(215, 190));
    for (int i = 0; i < 3; ++i) raindrop(p, QPointF(210 - i * 10, 205 + i * 25), 7);
}

// 颜色: a red sun, green grass, blue sky, white clouds and a yellow duckling swimming.
void colours(QPainter& p, const QRectF& r) {
    // Sun and clouds are drawn first, then ground at 360 and water at 470. The duck comes last so
    // it sits on the water.
    sky(p, r, QColor(60, 140, 255), QColor(160, 210, 255));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 50, 40));
    p.drawEllipse(QPointF(270, 100), 55, 55);
    cloud(p, {100, 120}, 100);
    cloud(p, {170, 230}, 80);
    ground(p, r, 360, QColor(60, 190, 70));
    water(p, r, 470, pondBlue);
    duck(p, {170, 480}, 40);
}

// 小纸船: a paper boat sailing on the stream, a fish waving beside it.
void paperBoat(QPainter& p, const QRectF& r) {
    sky(p, r, skyBlue, paleSky);
    cloud(p, {250, 90}, 100);
    water(p, r, 280, pondBlue);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    QPolygonF hull;
    // The hull is a trapezoid, 220 wide at the top and 140 at the bottom. The sail's base lies on
    // the hull's top edge at y = 300.
    hull << QPointF(70, 300) << QPointF(290, 300) << QPointF(250, 350) << QPointF(110, 350);
    p.drawPolygon(hull);
    p.setBrush(QColor(235, 235, 245));
    QPolygonF sail;
    sail << QPointF(180, 180) << QPointF(250, 300) << QPointF(110, 300);
    p.drawPolygon(sail);
    fish(p, {150, 470}, 36, QColor(255, 130, 60));
}

// 动物园: an elephant with its long trunk and a panda eating bamboo.
void zoo(QPainter& p, const QRectF& r) {
    sky(p, r, skyBlue, paleSky);
    ground(p, r, 300, grass);
    elephant(p, {140, 230}, 80);
    // Two bamboo stalks for the panda, the second leaning slightly, drawn before the panda itself.
    p.setPen(QPen(QColor(80, 170, 70), 8));
    p.drawLine(QPointF(300, 560), QPointF(300, 370));
    p.drawLine(QPointF(330, 560), QPointF(325, 390));
    panda(p, {190, 480}, 60);
}

// 大海: blue sea and white waves, a shell on the sand, a gull flying.
void seaside(QPainter& p, const QRectF& r) {
    sky(p, r, skyBlue, paleSky);
    sun(p, {290, 80}, 35, false);
    // Sea from 200, then sand from 430 drawn after it.
    water(p, r, 200, QColor(40, 110, 210));
    ground(p, r, 430, QColor(240, 215, 150));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 170, 160));
    // Shell: the top half of an ellipse drawn as a pie. Five ridges fan out from (155,520) to x =
    // 118, 137, 156, 175, 194. The two outer ones (i % 4 == 0, so i = 0 and 4) end 25 pixels
    // lower, at y = 515.
    p.drawPie(QRectF(110, 480, 90, 80), 0, 180 * 16);
    p.setPen(QPen(QColor(220, 120, 110), 3));
    for (int i = 0; i < 5; ++i) p.drawLine(QPointF(155, 520), QPointF(118 + i * 19, 490 + (i % 4 == 0 ? 25 : 0)));
    p.setPen(QPen(QColor(80, 80, 90), 5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // The gull is two pen-only arcs from 20 to 160 degrees side by side, which read as a flying
    // bird.
    p.drawArc(QRectF(90, 110, 60, 40), 20 * 16, 140 * 16);
    p.drawArc(QRectF(150, 110, 60, 40), 20 * 16, 140 * 16);
}

// 写字: a pencil writing a character in its squares.
void pencilAndPaper(QPainter& p, const QRectF& r) {
    sky(p, r, QColor(240, 245, 250), Qt::white);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // A white sheet, then four 110-pixel squares at x = 60, 190 and y = 140, 270. The two
    // characters fill the top pair.
    p.drawRect(QRectF(40, 120, 280, 300));
    p.setPen(QPen(QColor(230, 120, 120), 2));
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j) p.drawRect(QRectF(60 + i * 130, 140 + j * 130, 110, 110));
    // The font is requested by family name. Qt's font matching falls back to another family if
    // this one is missing, which changes how the characters look.
    QFont font(QStringLiteral("Noto Sans CJK SC"));
    font.setPixelSize(80);
    p.setFont(font);
    p.setPen(QColor(40, 40, 40));
    p.drawText(QRectF(60, 140, 110, 110), Qt::AlignCenter, QStringLiteral("人"));
    p.drawText(QRectF(190, 140, 110, 110), Qt::AlignCenter, QStringLiteral("口"));
    // Pencil body: a 22-pixel flat-capped line from (310,500) to (200,340), with the tip triangle
    // added at its upper end.
    p.setPen(QPen(QColor(250, 200, 40), 22, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(310, 500), QPointF(200, 340));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 220, 170));
    QPolygonF tip;
    tip << QPointF(208, 352) << QPointF(188, 366) << QPointF(185, 320);
    p.drawPolygon(tip);
    star(p, {300, 560}, 25, QColor(255, 200, 40));
}

// 小蚂蚁: a line of ants carrying grains of rice home.
void antsCarryingRice(QPainter& p, const QRectF& r) {
    sky(p, r, skyBlue, paleSky);
    ground(p, r, 260, QColor(200, 170, 110));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(130, 90, 50));
    // Ant hill: an upper half-ellipse with a dark hole at its centre.
    p.drawChord(QRectF(220, 200, 140, 120), 0, 180 * 16);
    p.setBrush(QColor(60, 40, 20));
    p.drawEllipse(QPointF(290, 250), 18, 12);
    for (int i = 0; i < 4; ++i) {
        // Four ants climb toward the hill at (60,560), (120,480), (180,400) and (240,320).
        const QPointF at(60 + i * 60, 560 - i * 80);
        ant(p, at, 26);
        // Pen and brush are reset after each ant() call. The white rice grain then sits 14 pixels
        // right of and 30 pixels above its ant.
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(at + QPointF(14, -30), 14, 8);
    }
}

}  // namespace pictures
