#pragma once

#include "JigsawPuzzle.h"
#include "WaveSound.h"

#include <QWidget>
#include <memory>
#include <optional>
#include <vector>

class QPushButton;

namespace pinyin {

// Plays a jigsaw game in the movie area: the board is scaled to fit with its aspect kept, what the level prints
// (land, lines, names) lies under the places of the pieces, shown as grey shapes, and the child drags the coloured
// pieces onto them with the mouse. A piece let go near its place snaps in, says its name and shows it; when the
// last one is in, the praise is shown and its sound played. A game of several levels starts with one big button
// for each, and shows them again when a level is done, so that the child can play on.
class JigsawView : public QWidget {
    Q_OBJECT
public:
    explicit JigsawView(std::unique_ptr<WaveSound> sound, QWidget* parent = nullptr);

    // Loads the game at path and starts it afresh (at its level buttons when it has several levels); returns
    // false, with the view empty, when the file is no game or larger than a game read whole may be.
    bool play(const QString& path);
    // Ends the game and its sound; the view shows nothing.
    void unload();
    // Starts the level (an index of the game's levels) afresh.
    void startLevel(int level);

    // The level being played, or null (no game, or the level buttons are waiting for a choice).
    const JigsawPuzzle* puzzle() const { return puzzle_ ? &*puzzle_ : nullptr; }
    // Where a point of the board lies in the view.
    QPointF toView(QPointF board) const;

signals:
    void completed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    double scale() const;
    // Tells assistive tools, and so a parent's screen reader, how far the game is: "已拼好 2/6 块".
    void describeProgress();
    QPointF toBoard(QPointF view) const;
    void showLevelButtons(bool show);
    void placeLevelButtons();
    void paintLevel(QPainter& painter, const JigsawLevel& level, bool withPieces);

    std::unique_ptr<WaveSound> sound_;
    std::optional<JigsawGame> game_;
    std::optional<JigsawPuzzle> puzzle_;
    std::vector<QPushButton*> levelButtons_;
    int dragging_ = -1;
    QPointF lastBoardPoint_;
};

}  // namespace pinyin
