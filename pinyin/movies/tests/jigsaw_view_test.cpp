/*
 * Drives JigsawView with real mouse input in a 500 × 300 window, checking where pieces end up, the
 * accessible description, the completed signal and the sounds captured by RecordingWaveSound. It
 * covers snapping a piece into place, leaving it elsewhere, finishing the game, files that are not
 * games or are too large, and games with levels. Those show level buttons first, say a piece's
 * sound as it snaps, and play the last piece's sound joined with the praise.
 */
#include "JigsawView.h"
#include "JoinedWaves.h"
#include "RecordingWaveSound.h"
#include "WholeMovie.h"
#include "real_input.h"

#include <QFile>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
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
    // The view takes ownership of the recording sound, and the fixture keeps a raw pointer to
    // inspect it. The window is exposed before play so screen coordinates map correctly.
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

    // Every write goes to the same game.mv, truncated, so a later play in one test replaces the
    // earlier game.
    QString writeFile(const QByteArray& bytes) {
        const QString path = dir.filePath(QStringLiteral("game.mv"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        return path;
    }

    // Where a board point lies on the screen.
    QPoint onScreen(QPointF board) const { return view->mapToGlobal(view->toView(board).toPoint()); }

    // Members are destroyed in reverse order: the window, which deletes its child view, goes
    // before the directory holding the file.
    QTemporaryDir dir;
    QWidget window;
    JigsawView* view = nullptr;
    RecordingWaveSound* sound = nullptr;
};

}  // namespace

// Letting go 15 units right of and 10 above the place still snaps the piece to offset (0, 0).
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
    // The piece starts at offset (600, 0); moving it by (−300, +200) leaves (300, 200). At two
    // board units per pixel, rounding allows 3 units either way.
    pinyin::testing::dragFromTo(onScreen(QPointF(800, 200)), onScreen(QPointF(500, 400)));
    EXPECT_FALSE(view->puzzle()->placed(0));
    EXPECT_NEAR(view->puzzle()->offset(0).x(), 300, 3);
    EXPECT_NEAR(view->puzzle()->offset(0).y(), 200, 3);
    EXPECT_EQ(view->accessibleDescription(), QStringLiteral("已拼好 0/2 块"));
}

TEST_F(JigsawViewTest, TheLastPieceInPlaceCompletesTheGameWithItsPraise) {
    QSignalSpy completed(view, &JigsawView::completed);
    // The right square's middle is (400, 200) in place plus its start offset (0, 250), so (400,
    // 450); only this piece is placed, so the game is not complete.
    pinyin::testing::dragFromTo(onScreen(QPointF(400, 450)), onScreen(QPointF(400, 200)));
    EXPECT_EQ(completed.count(), 0);
    pinyin::testing::dragFromTo(onScreen(QPointF(800, 200)), onScreen(QPointF(200, 200)));
    EXPECT_TRUE(view->puzzle()->completed());
    EXPECT_EQ(completed.count(), 1);
    ASSERT_EQ(sound->played.size(), 1);
    // The praise played is exactly the bytes of the game's sound line.
    EXPECT_EQ(sound->played[0], QByteArray("RIFF"));
    // A click on a placed piece does not start the praise again.
    pinyin::testing::clickAt(onScreen(QPointF(200, 200)));
    EXPECT_EQ(sound->played.size(), 1);
}

TEST_F(JigsawViewTest, AFileThatIsNoGameLeavesTheViewEmptyAndSilent) {
    // Marked as playing, so the test can show that a failed play stops the sound.
    sound->playing = true;
    // A header and board with no pieces is not a game.
    EXPECT_FALSE(view->play(writeFile("PIMBRA-JIGSAW 1\nboard\t10\t10\n")));
    EXPECT_EQ(view->puzzle(), nullptr);
    EXPECT_FALSE(sound->playing);
    EXPECT_EQ(view->accessibleDescription(), QString());
    EXPECT_FALSE(view->play(dir.filePath(QStringLiteral("missing.mv"))));
}

// A good game whose praise is so long that the file holds one byte more than a game may have.
TEST_F(JigsawViewTest, AGameFileLargerThanAGameMayBeIsNotRead) {
    QByteArray game = kTwoSquares;
    // The praise is replaced by enough 'x' characters to make the file one byte over the limit;
    // the 9 bytes of the UTF-8 praise are added back because they are removed.
    game.replace("真棒！", QByteArray(pinyin::kLargestWholeMovie + 1 - game.size() + QByteArray("真棒！").size(), 'x'));
    ASSERT_EQ(game.size(), pinyin::kLargestWholeMovie + 1);
    EXPECT_FALSE(view->play(writeFile(game)));
    EXPECT_EQ(view->puzzle(), nullptr);
}

namespace {

// A WAV file of 16-bit mono samples at 16 kHz holding the given bytes as its samples.
QByteArray wave(const QByteArray& samples) {
    // The RIFF size field starts at zero and is filled in at the end.
    QByteArray bytes = "RIFF" + QByteArray(4, '\0') + "WAVE" + "fmt " +
                       QByteArray::fromHex("1000000001000100803e0000007d00000200100064617461");  // 16 kHz, then "data"
    QByteArray length(4, '\0');
    // The data chunk length, little-endian, equals the number of sample bytes.
    qToLittleEndian<quint32>(static_cast<quint32>(samples.size()), length.data());
    bytes += length + samples;
    // The RIFF size counts everything after its own 8 bytes; with 4 samples the file is 48 bytes
    // and the field holds 40.
    qToLittleEndian<quint32>(static_cast<quint32>(bytes.size() - 8), bytes.data() + 4);
    return bytes;
}

// Each level line is followed by its pieces, and a say line gives the sound of the piece it names.
QByteArray twoLevels() {
    return "PIMBRA-JIGSAW 1\n"
           "board\t1000\t600\n"
           "praise\t真棒！\n"
           "sound\t" + wave("pppp").toBase64() + "\n"
           "level\t简单\t一块\n"
           "piece\t整\t#ff0000\t600,0\t100,100 500,100 500,300 100,300\n"
           "level\t难一点\t两块\n"
           "piece\t左\t#ff0000\t600,0\t100,100 300,100 300,300 100,300\n"
           "say\t左\t" + wave("llll").toBase64() + "\n"
           "piece\t右\t#0000ff\t0,250\t300,100 500,100 500,300 300,300\n"
           "say\t右\t" + wave("rrrr").toBase64() + "\n";
}

// Finds a button by accessible name; null when none matches.
QPushButton* levelButton(const QWidget& view, const QString& name) {
    for (QPushButton* button : view.findChildren<QPushButton*>())
        if (button->accessibleName() == name) return button;
    return nullptr;
}

}  // namespace

TEST_F(JigsawViewTest, AGameOfTwoLevelsWaitsForTheChildToChooseOne) {
    // A game with levels loads successfully yet has no puzzle until a level is chosen.
    ASSERT_TRUE(view->play(writeFile(twoLevels())));
    EXPECT_EQ(view->puzzle(), nullptr);
    EXPECT_EQ(view->accessibleDescription(), QStringLiteral("请选一关：简单、难一点"));
    QPushButton* easy = levelButton(*view, QStringLiteral("简单"));
    QPushButton* harder = levelButton(*view, QStringLiteral("难一点"));
    ASSERT_NE(easy, nullptr);
    ASSERT_NE(harder, nullptr);
    EXPECT_TRUE(easy->isVisible());
    EXPECT_EQ(easy->text(), QStringLiteral("简单\n一块"));
    // Before a choice the board takes no piece.
    pinyin::testing::dragFromTo(onScreen(QPointF(800, 200)), onScreen(QPointF(200, 200)));
    EXPECT_EQ(view->puzzle(), nullptr);

    // Choosing a level builds its puzzle and hides the buttons.
    pinyin::testing::clickAt(pinyin::testing::centreOf(*harder));
    ASSERT_NE(view->puzzle(), nullptr);
    EXPECT_EQ(view->puzzle()->level().name, QStringLiteral("难一点"));
    EXPECT_FALSE(harder->isVisible());
    EXPECT_EQ(view->accessibleDescription(), QStringLiteral("已拼好 0/2 块"));
}

TEST_F(JigsawViewTest, EachPieceSaysItsNameAsItSnapsInAndTheLastOneThePraiseAfterIt) {
    ASSERT_TRUE(view->play(writeFile(twoLevels())));
    pinyin::testing::clickAt(pinyin::testing::centreOf(*levelButton(*view, QStringLiteral("难一点"))));
    QSignalSpy completed(view, &JigsawView::completed);
    // The right piece snaps first, so only its own sound plays.
    pinyin::testing::dragFromTo(onScreen(QPointF(400, 450)), onScreen(QPointF(400, 200)));
    ASSERT_EQ(sound->played.size(), 1);
    EXPECT_EQ(sound->played[0], wave("rrrr"));
    pinyin::testing::dragFromTo(onScreen(QPointF(800, 200)), onScreen(QPointF(200, 200)));
    ASSERT_EQ(sound->played.size(), 2);
    // The last piece's sound and the praise play as one WAV, whose samples are the two sounds'
    // samples one after the other.
    EXPECT_EQ(sound->played[1], pinyin::joinedWaves(wave("llll"), wave("pppp")));
    EXPECT_EQ(sound->played[1], wave("llllpppp"));
    EXPECT_EQ(completed.count(), 1);
    // The level buttons come back, so the child can play on.
    QPushButton* easy = levelButton(*view, QStringLiteral("简单"));
    // After completion, choosing a level starts that level's puzzle afresh.
    ASSERT_TRUE(easy->isVisible());
    pinyin::testing::clickAt(pinyin::testing::centreOf(*easy));
    EXPECT_EQ(view->puzzle()->level().name, QStringLiteral("简单"));
    EXPECT_EQ(view->accessibleDescription(), QStringLiteral("已拼好 0/1 块"));
}
