#pragma once

#include "StrokeGeometry.h"

#include <QString>

namespace strokes {

// The kinds of stroke a first-grade class names, from the simple strokes to the folded and hooked ones.
enum class StrokeKind {
    Heng, Shu, Pie, Dian, Na, Ti,
    HengZhe, HengGou, ShuGou, WanGou, XieGou, WoGou, HengPie, HengZheGou, ShuWanGou, HengZheWanGou, ShuTi, PieDian,
    PieZhe, ShuZhe, HengZheTi, ShuWan, HengZheWan, HengXieGou, HengZheZhePie, ShuZheZheGou, HengPieWanGou,
    HengZheZheZheGou, ShuZhePie, HengZheZhe, ShuZheZhe, HengZheZheZhe,
};

// The name a teacher says: 横, 竖, 撇, 点, 捺, 提, 横折, 横钩, 竖钩 ...
QString strokeName(StrokeKind kind);

// The kind of a stroke from its median line (grid coordinates, y downwards, from the stroke's start to its end).
// The data gives no names, so they are read off the line's shape:
//
// 1. Parts. The line is simplified (Douglas-Peucker, to within 6 % of its length, at least 10 and at most 30
//    units) and every bend under 40° is taken out, so a curve is one part. A first part shorter than 120 units and
//    30 % of the line is the rounded head of a brush stroke and is dropped; a middle part shorter than 90 units and
//    20 % of the line, a bevel across a corner, joins its shorter neighbour; a last part under 90 units is a tail.
// 2. Ways, by the direction from a part's start to its end (degrees, y downwards, 0 = right, 90 = down):
//    H 横 -30..25 (rising more than 15° and shorter than 450 units it is T; falling more than 8° and 320 units or
//    longer it is a flat 捺, N) · T 提 -85..-30 · N 点/捺 25..66 · S 竖 66..110, a later part up to 118 (the down
//    stroke of 横折 leans a little) · P 撇 beyond 110 · a first S whose last quarter bends left past 115° and that
//    bows more than 6 % of its length is a P.
//    G 钩: the last part is a hook when it is shorter than 80 % of the part before it and 260 units and turns
//    back: after a 横 up (-150..-50), or down and to the left (104..175) when shorter than 65 % of the 横 and 200
//    units (横钩); after anything else up (-180..-55). Two parts in a row that go the same way count once.
// 3. Names. One way: 横, 提, 竖 (a 竖 under 240 units leaning past 100° is a 点), 撇 (under 130 units 点), 捺
//    (under 320 units 点). Down then right (SH, PH, SN, PN): from a part leaning left (past 95°, or ending past
//    105°) or into a part that falls more than 25°, 撇点 when the second part falls (past 5°), 撇折 when it rises;
//    from a 竖, 竖折 at a sharp corner (turning more than 60° at one point), at a rounded one 竖弯钩 when the 横 is
//    250 units or longer (the median line often stops short of that hook), else 竖弯. Longer sequences by the
//    table in StrokeNames.cpp: HS 横折, HP 横撇, HG 横钩, SG 竖钩, NSG 弯钩, NG 斜钩, HSG 横折钩, SHG 竖弯钩,
//    HSHG 横折弯钩, ST 竖提, HST 横折提, HSH 横折弯, HNG 横斜钩, HPHP 横折折撇, SHSG 竖折折钩, HPNG 横撇弯钩,
//    HSHSG 横折折折钩, SHP 竖折撇, HSHS 横折折折, SHS 竖折折 and the like. A sequence from N that ends in a hook
//    is 卧钩; any other takes the folded name of its first part (横折, 竖折, 撇折), or 捺, 提, 点.
StrokeKind classifyStroke(const Polyline& median);

}  // namespace strokes
