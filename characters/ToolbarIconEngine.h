#pragma once

#include <QIconEngine>
#include <QPixmap>

#include <map>
#include <tuple>

namespace vorda {

// A toolbar picture drawn when a button first shows it, at the size and in the mode it is shown, then kept. Each of
// the ten pictures has a character in it, at a font size of its own; drawn all at once they would hold up the
// window's start by the loading of those fonts.
class ToolbarIconEngine : public QIconEngine {
public:
    explicit ToolbarIconEngine(int index) : index_(index) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QIconEngine* clone() const override { return new ToolbarIconEngine(index_); }

private:
    int index_;
    QPixmap drawn_;  // the picture at its own size, drawn with the first pixmap asked for
    std::map<std::tuple<int, int, int>, QPixmap> shown_;  // width, height, mode
};

}  // namespace vorda
