#pragma once

#include <QPainter>
#include <QRectF>

// The pictures of the classic poems among the default lessons, one a poem, named after what they show.
namespace pictures {

void villageOfTenFlowers(QPainter& p, const QRectF& r);  // 一去二三里
void gooseOnWater(QPainter& p, const QRectF& r);         // 咏鹅
void lotusPond(QPainter& p, const QRectF& r);            // 江南
void fishAmongLeaves(QPainter& p, const QRectF& r);      // 鱼戏莲叶
void paintedLandscape(QPainter& p, const QRectF& r);     // 画
void farmerAtNoon(QPainter& p, const QRectF& r);         // 悯农
void moonLikeAPlate(QPainter& p, const QRectF& r);       // 古朗月行
void windInBamboo(QPainter& p, const QRectF& r);         // 风
void springMorning(QPainter& p, const QRectF& r);        // 春晓
void kitesOverWillows(QPainter& p, const QRectF& r);     // 村居
void openBook(QPainter& p, const QRectF& r);             // 人之初
void cloudAndRain(QPainter& p, const QRectF& r);         // 云对雨
void boyOnAnOx(QPainter& p, const QRectF& r);            // 所见
void dragonflyOnABud(QPainter& p, const QRectF& r);      // 小池
void boatThroughDuckweed(QPainter& p, const QRectF& r);  // 池上
void moonlightByTheBed(QPainter& p, const QRectF& r);    // 静夜思
void pineInTheClouds(QPainter& p, const QRectF& r);      // 寻隐者不遇
void towerOverTheRiver(QPainter& p, const QRectF& r);    // 登鹳雀楼
void plumInTheSnow(QPainter& p, const QRectF& r);        // 梅花
void fisherInTheSnow(QPainter& p, const QRectF& r);      // 江雪
void towerAmongStars(QPainter& p, const QRectF& r);      // 夜宿山寺

}  // namespace pictures
