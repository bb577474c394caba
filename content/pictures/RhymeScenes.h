#pragma once

#include <QPainter>
#include <QRectF>

// The pictures of our own rhymes among the default lessons (the first twelve are in Scenes.cpp).
namespace pictures {

void schoolGate(QPainter& p, const QRectF& r);        // 我上学了
void bigFace(QPainter& p, const QRectF& r);           // 口耳目
void fourSeasons(QPainter& p, const QRectF& r);       // 四季
void family(QPainter& p, const QRectF& r);            // 一家人
void countingAnimals(QPainter& p, const QRectF& r);   // 数一数
void whiteRabbit(QPainter& p, const QRectF& r);       // 小白兔
void autumnLeaves(QPainter& p, const QRectF& r);      // 秋天
void friendsInTheRain(QPainter& p, const QRectF& r);  // 好朋友
void trafficLight(QPainter& p, const QRectF& r);      // 过马路
void bedtime(QPainter& p, const QRectF& r);           // 睡觉了
void snowman(QPainter& p, const QRectF& r);           // 下雪了
void newYear(QPainter& p, const QRectF& r);           // 过新年
void beanSprout(QPainter& p, const QRectF& r);        // 种豆子
void colours(QPainter& p, const QRectF& r);           // 颜色
void paperBoat(QPainter& p, const QRectF& r);         // 小纸船
void zoo(QPainter& p, const QRectF& r);               // 动物园
void seaside(QPainter& p, const QRectF& r);           // 大海
void pencilAndPaper(QPainter& p, const QRectF& r);    // 写字
void antsCarryingRice(QPainter& p, const QRectF& r);  // 小蚂蚁

}  // namespace pictures
