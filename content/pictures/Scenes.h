#pragma once

#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <vector>

namespace pictures {

// One picture to write: its file name in the picture folder and what it shows.
struct Scene {
    QString file;
    void (*paint)(QPainter&, const QRectF&);
};

// The lesson pictures ("<lesson number>.tu") and the default picture shown for a lesson without one.
const std::vector<Scene>& scenes();

// Size of every picture: the portrait shape of the picture beside the lesson text.
constexpr int pictureWidth = 360;
constexpr int pictureHeight = 600;

QImage render(const Scene& scene);

}  // namespace pictures
