#include "JigsawView.h"
#include "RecordingWaveSound.h"
#include "real_input.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using pinyin::JigsawView;
using pinyin::RecordingWaveSound;

namespace {

// Two squares on a board of 1000 × 600: the left one starts 600 units right of its place, the right one 300 below.
const QByteArray kTwoSquares = "PIMBRA-JIGSAW 1\n"
                               "board\t1000\t600\n"
                               "praise\t真棒！\n"
                               "sound\tUklGRg==\n"
                               "piece\t左\t#ff0000\t600,0\t100,100 300,100 300,300 100,300\n"
                               "piece\t右\t#0000ff\t0,250\t300,100 500,100 500,300 300,300\n";

// The view fills a window of 500 × 300 pixels: half a pixel a board unit.
class JigsawViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        auto recording = std::make_unique<RecordingWaveSound>();
        sound = recording.get();
        view = new JigsawView(std::move(recording), &window);
        window.resize(500, 300);
        view->setGeometry(0, 0, 500, 300);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        ASSERT_TRUE(view->play(writeFile(kTwoSquares)));
    }

    QString writeFile(const QByteArray& bytes) {
        const QString path = dir.filePath(QStringLiteral("game.mv"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        return path;
    }

    // Where a board point lies on the screen.
    QPoint onScreen(QPointF board) const { return view->mapToGlobal(view->toView(board).toPoint()); }

    QTemporaryDir dir;
    QWidget window;
    JigsawView* view = nullptr;
    RecordingWaveSound* sound = nullptr;
};

}  // namespace

TEST_F(JigsawViewTest, APieceDraggedOntoItsPlaceStaysThere) {
    // The left square's middle is at (200, 200) in its place and at (800, 200) where it starts.
    pinyin::testing::dragFromTo(onScreen(QPointF(800, 200)), onScreen(QPointF(215, 190)));
    EXPECT_TRUE(view->puzzle()->placed(0));
    EXPECT_EQ(view->puzzle()->offset(0), QPointF(0, 0));
    EXPECT_FALSE(view->puzzle()->placed(1));
    EXPECT_TRUE(sound->played.isEmpty());
    EXPECT_EQ(view->accessibleDescription(), QStringLiteral("已拼好 1/2 块"));
}

TEST_F(JigsawViewTest, APieceLetGoFarFromItsPlaceStaysWhereItWasLeft) {
    pinyin::testing::dragFromTo(onScreen(QPointF(800, 200)), onScreen(QPointF(500, 400)));
    EXPECT_FALSE(view->puzzle()->placed(0));
    EXPECT_NEAR(view->puzzle()->offset(0).x(), 300, 3);
    EXPECT_NEAR(view->puzzle()->offset(0).y(), 200, 3);
    EXPECT_EQ(view->accessibleDescription(), QStringLiteral("已拼好 0/2 块"));
}

TEST_F(JigsawViewTest, TheLastPieceInPlaceCompletesTheGameWithItsPraise) {
    QSignalSpy completed(view, &JigsawView::completed);
    pinyin::testing::dragFromTo(onScreen(QPointF(400, 450)), onScreen(QPointF(400, 200)));
    EXPECT_EQ(completed.count(), 0);
    pinyin::testing::dragFromTo(onScreen(QPointF(800, 200)), onScreen(QPointF(200, 200)));
    EXPECT_TRUE(view->puzzle()->completed());
    EXPECT_EQ(completed.count(), 1);
    ASSERT_EQ(sound->played.size(), 1);
    EXPECT_EQ(sound->played[0], QByteArray("RIFF"));
    // A click on a placed piece does not start the praise again.
    pinyin::testing::clickAt(onScreen(QPointF(200, 200)));
    EXPECT_EQ(sound->played.size(), 1);
}

TEST_F(JigsawViewTest, AFileThatIsNoGameLeavesTheViewEmptyAndSilent) {
    sound->playing = true;
    EXPECT_FALSE(view->play(writeFile("PIMBRA-JIGSAW 1\nboard\t10\t10\n")));
    EXPECT_EQ(view->puzzle(), nullptr);
    EXPECT_FALSE(sound->playing);
    EXPECT_EQ(view->accessibleDescription(), QString());
    EXPECT_FALSE(view->play(dir.filePath(QStringLiteral("missing.mv"))));
}
