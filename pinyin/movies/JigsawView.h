#pragma once

#include "JigsawPuzzle.h"
#include "WaveSound.h"

#include <QWidget>
#include <memory>
#include <optional>

namespace pinyin {

// Plays a jigsaw game in the movie area: the board is scaled to fit with its aspect kept, the places of the pieces
// are shown as grey shapes, and the child drags the coloured pieces onto them with the mouse. A piece let go near
// its place snaps in; when the last one is in, the praise is shown and its sound played.
class JigsawView : public QWidget {
    Q_OBJECT
public:
    explicit JigsawView(std::unique_ptr<WaveSound> sound, QWidget* parent = nullptr);

    // Loads the game at path and starts it afresh; returns false, with the view empty, when the file is no game.
    bool play(const QString& path);
    // Ends the game and its sound; the view shows nothing.
    void unload();

    // The game being played, or null.
    const JigsawPuzzle* puzzle() const { return puzzle_ ? &*puzzle_ : nullptr; }
    // Where a point of the board lies in the view.
    QPointF toView(QPointF board) const;

signals:
    void completed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    double scale() const;
    // Tells assistive tools, and so a parent's screen reader, how far the game is: "已拼好 2/6 块".
    void describeProgress();
    QPointF toBoard(QPointF view) const;

    std::unique_ptr<WaveSound> sound_;
    std::optional<JigsawPuzzle> puzzle_;
    int dragging_ = -1;
    QPointF lastBoardPoint_;
};

}  // namespace pinyin
