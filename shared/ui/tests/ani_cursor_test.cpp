/*
 * Tests the animated cursor reader against files built in memory, either sound or with one part
 * spoilt, and tests the cursor that plays read frames on a widget. AniBuilder assembles the chunks
 * through the writer helpers. The readAni tests check frame order, colour, hot spot and jiffies,
 * or check that a damaged file gives nothing. The AnimatedCursor tests step the animation by hand
 * with advance() and drive it with enter, leave and hide events sent straight to the widget.
 */
#include "AniCursor.h"
#include "AniWriter.h"
#include "AnimatedCursor.h"

#include <QCoreApplication>
#include <QEnterEvent>
#include <QPixmap>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

using ui::AniFrame;
using ui::AnimatedCursor;
using ui::curFile;
using ui::readAni;

namespace {

// An ICO file: a CUR file whose type says icon, its hot-spot words then standing for the planes and bits.
QByteArray icoFile(const QImage& picture) {
    // Byte 2 is the low byte of the file's type word, and 1 there means icon.
    QByteArray file = curFile(picture, {0, 0});
    file[2] = 1;
    return file;
}

QImage filled(QColor colour, int side = 32) {
    // ARGB32, so a transparent fill keeps its zero alpha.
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

// Builds animated cursor files chunk by chunk, sound or with one part spoilt.
struct AniBuilder {
    // One ICO or CUR file per frame, in file order.
    std::vector<QByteArray> icons;
    // Written as a rate chunk only when set, with one value per step.
    std::optional<std::vector<std::uint32_t>> rates;
    // Frame indexes in play order; when set, build() also raises the sequence flag.
    std::optional<std::vector<std::uint32_t>> sequence;
    // Header counts that override the ones derived from the icons and the sequence, so a header
    // can be made to lie.
    std::optional<std::uint32_t> frames;
    std::optional<std::uint32_t> steps;
    std::uint32_t jiffies = 10;
    std::uint32_t flags = 1;
    // The header is cut to this many bytes, for example 20 in the short-header case.
    std::uint32_t headerSize = 36;
    // Replaces the RIFF length word after the file is built.
    std::optional<std::uint32_t> riffSize;

    // Writes each value as four little-endian bytes.
    static QByteArray words(const std::vector<std::uint32_t>& values) {
        QByteArray out;
        for (std::uint32_t v : values)
            ui::appendLe32(out, v);
        return out;
    }

    QByteArray build() const {
        ui::AniChunks chunks;
        chunks.title = "test";
        // Steps default to the sequence length when there is a sequence, or else to one per icon;
        // for example, 3 icons with the sequence {2, 0, 2, 1} give 4 steps.
        const auto stepCount = static_cast<std::uint32_t>(sequence ? sequence->size() : icons.size());
        // ORs in 2 when there is a sequence, so the default flags of 1 become 3.
        chunks.header = ui::aniHeader(frames.value_or(static_cast<std::uint32_t>(icons.size())),
                                      steps.value_or(stepCount), jiffies, flags | (sequence ? 2u : 0u))
                            .left(static_cast<qsizetype>(headerSize));
        if (rates)
            chunks.rates = words(*rates);
        if (sequence)
            chunks.sequence = words(*sequence);
        chunks.icons = icons;
        QByteArray file = ui::aniFile(chunks);
        // Bytes 4 to 7 hold the RIFF size word that follows the "RIFF" tag.
        if (riffSize)
            file.replace(4, 4, words({*riffSize}));
        return file;
    }
};

AniBuilder threeColours() {
    // The hot spots (1,2), (3,4) and (5,6) let each frame's source icon be told apart.
    AniBuilder ani;
    ani.icons = {curFile(filled(Qt::red), {1, 2}), curFile(filled(Qt::green), {3, 4}),
                 curFile(filled(Qt::blue), {5, 6})};
    return ani;
}

// Reads the middle pixel and drops alpha, so a 32-pixel frame compares as 0xRRGGBB.
QRgb colourOf(const AniFrame& frame) { return frame.image.pixel(16, 16) & 0xffffff; }

}  // namespace

TEST(ReadAni, FramesPlayInFileOrderAtTheHeaderRate) {
    const auto frames = readAni(threeColours().build());
    ASSERT_TRUE(frames);
    ASSERT_EQ(frames->size(), 3u);
    const QRgb colours[] = {0xff0000, 0x00ff00, 0x0000ff};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ((*frames)[i].image.size(), QSize(32, 32));
        EXPECT_EQ(colourOf((*frames)[i]), colours[i]);
        // Frame i has the hot spot (2i+1, 2i+2), as built by threeColours; frame 2 gives (5,6).
        EXPECT_EQ((*frames)[i].hotSpot, QPoint(2 * static_cast<int>(i) + 1, 2 * static_cast<int>(i) + 2));
        // With no rate chunk, every step takes the header's rate of 10.
        EXPECT_EQ((*frames)[i].jiffies, 10);
    }
}

TEST(ReadAni, SequenceAndRatesOrderAndTimeTheSteps) {
    AniBuilder ani = threeColours();
    // Step 1 plays frame 0 (red), and step 3 plays frame 1 (green) with hot spot (3,4).
    ani.sequence = std::vector<std::uint32_t>{2, 0, 2, 1};
    // Rates belong to steps, not frames, so the two blue steps still get 5 and 15.
    ani.rates = std::vector<std::uint32_t>{5, 10, 15, 20};
    const auto frames = readAni(ani.build());
    ASSERT_TRUE(frames);
    ASSERT_EQ(frames->size(), 4u);
    EXPECT_EQ(colourOf((*frames)[0]), 0x0000ffu);
    EXPECT_EQ(colourOf((*frames)[1]), 0xff0000u);
    EXPECT_EQ(colourOf((*frames)[2]), 0x0000ffu);
    EXPECT_EQ(colourOf((*frames)[3]), 0x00ff00u);
    EXPECT_EQ((*frames)[3].hotSpot, QPoint(3, 4));
    EXPECT_EQ((*frames)[0].jiffies, 5);
    EXPECT_EQ((*frames)[3].jiffies, 20);
}

TEST(ReadAni, TransparentPixelsStayTransparent) {
    QImage picture = filled(Qt::transparent);
    picture.setPixel(0, 0, qRgba(10, 20, 30, 255));
    AniBuilder ani;
    ani.icons = {curFile(picture, {0, 0})};
    const auto frames = readAni(ani.build());
    ASSERT_TRUE(frames);
    // A zero alpha at (5,5) shows that the transparent fill survived the reading.
    EXPECT_EQ(qAlpha(frames->front().image.pixel(5, 5)), 0);
    EXPECT_EQ(frames->front().image.pixel(0, 0), qRgba(10, 20, 30, 255));
}

TEST(ReadAni, PlainIconsPointWithTheirMiddleAndZeroRatesLastOneJiffy) {
    AniBuilder ani;
    // In an ICO file the hot-spot words mean planes and bits, so the expected hot spot is the
    // middle: 16 / 2 = 8.
    ani.icons = {icoFile(filled(Qt::yellow, 16))};
    // A header rate of 0 is expected to come back as 1 jiffy.
    ani.jiffies = 0;
    const auto frames = readAni(ani.build());
    ASSERT_TRUE(frames);
    EXPECT_EQ(frames->front().hotSpot, QPoint(8, 8));
    EXPECT_EQ(frames->front().jiffies, 1);
}

TEST(ReadAni, AHotSpotOffThePicturePointsWithTheCorner) {
    AniBuilder ani;
    // An x of 40 lies past the 32-pixel width, so the expected hot spot is (0,0).
    ani.icons = {curFile(filled(Qt::red), {40, 3})};
    const auto frames = readAni(ani.build());
    ASSERT_TRUE(frames);
    EXPECT_EQ(frames->front().hotSpot, QPoint(0, 0));
}

TEST(ReadAni, ARiffLengthPastTheEndOfTheFileIsForgiven) {
    AniBuilder ani = threeColours();
    // 2^30 bytes is far past the end of the built file.
    ani.riffSize = 1u << 30;
    const auto frames = readAni(ani.build());
    ASSERT_TRUE(frames);
    EXPECT_EQ(frames->size(), 3u);
}

TEST(ReadAni, ManyLargestFramesAreReadButNotWithoutEnd) {
    // Uses 256x256 frames; 64 of them are read, and the 65th added below makes the file be
    // refused.
    const QByteArray largest = curFile(filled(Qt::cyan, 256), {128, 128});
    AniBuilder ani;
    ani.icons.assign(64, largest);
    const auto frames = readAni(ani.build());
    ASSERT_TRUE(frames);
    EXPECT_EQ(frames->size(), 64u);
    EXPECT_EQ(frames->back().image.size(), QSize(256, 256));
    ani.icons.push_back(largest);
    EXPECT_FALSE(readAni(ani.build()));
}

TEST(ReadAni, EveryTruncationIsRefused) {
    AniBuilder ani = threeColours();
    ani.sequence = std::vector<std::uint32_t>{0, 1, 2};
    ani.rates = std::vector<std::uint32_t>{1, 2, 3};
    const QByteArray whole = ani.build();
    ASSERT_TRUE(readAni(whole));
    // Every prefix from 0 bytes up to one byte short of the whole must be refused.
    for (qsizetype length = 0; length < whole.size(); ++length)
        ASSERT_FALSE(readAni(whole.left(length))) << "cut at " << length << " of " << whole.size();
}

namespace {

QByteArray withByteChanged(QByteArray data, qsizetype at, char value) {
    data[at] = value;
    return data;
}

}  // namespace

// One damaged-file case: a label printed on failure, and a function that builds the file.
struct Damage {
    const char* what;
    QByteArray (*make)();
};

class DamagedAni : public testing::TestWithParam<Damage> {};

TEST_P(DamagedAni, IsRefused) { EXPECT_FALSE(readAni(GetParam().make())) << GetParam().what; }

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedAni,
    testing::Values(
        Damage{"empty", [] { return QByteArray(); }},
        Damage{"not RIFF", [] { return withByteChanged(threeColours().build(), 0, 'X'); }},
        Damage{"not ACON", [] { return withByteChanged(threeColours().build(), 8, 'X'); }},
        Damage{"no frames",
               [] {
                   // With no icons, the header says zero frames and zero steps.
                   AniBuilder a;
                   return a.build();
               }},
        Damage{"header too short",
               [] {
                   AniBuilder a = threeColours();
                   // 20 bytes is shorter than the header's own size.
                   a.headerSize = 20;
                   return a.build();
               }},
        Damage{"frames not icons",
               [] {
                   AniBuilder a = threeColours();
                   // Clearing the flags removes the bit that says the frames are icons.
                   a.flags = 0;
                   return a.build();
               }},
        Damage{"huge frame count",
               [] {
                   AniBuilder a = threeColours();
                   // The largest 32-bit frame count, against the 3 icons actually present.
                   a.frames = 0xffffffffu;
                   return a.build();
               }},
        Damage{"huge step count",
               [] {
                   AniBuilder a = threeColours();
                   // 0x7fffffff steps, given only 3 rates.
                   a.steps = 0x7fffffffu;
                   a.rates = std::vector<std::uint32_t>{1, 1, 1};
                   return a.build();
               }},
        Damage{"more steps than the sequence has",
               [] {
                   AniBuilder a = threeColours();
                   // The header claims 5 steps while the sequence holds only 2.
                   a.sequence = std::vector<std::uint32_t>{0, 1};
                   a.steps = 5;
                   return a.build();
               }},
        Damage{"sequence names a missing frame",
               [] {
                   AniBuilder a = threeColours();
                   // Index 3 names a frame past frames 0 to 2.
                   a.sequence = std::vector<std::uint32_t>{0, 3};
                   return a.build();
               }},
        Damage{"fewer rates than steps",
               [] {
                   AniBuilder a = threeColours();
                   // Only 2 rates for the 3 steps.
                   a.rates = std::vector<std::uint32_t>{4, 4};
                   return a.build();
               }},
        Damage{"icon picture offset out of range",
               [] {
                   AniBuilder a = threeColours();
                   // Byte 18 is the low byte of the directory entry's picture offset, which moves
                   // from 22 to 255.
                   a.icons[1][18] = static_cast<char>(0xff);
                   return a.build();
               }},
        Damage{"icon picture length past its chunk",
               [] {
                   AniBuilder a = threeColours();
                   // Byte 16 is the third byte of the picture length word (bytes 14 to 17), so
                   // 0x10 there adds 0x100000 to the length.
                   a.icons[2][16] = 0x10;
                   return a.build();
               }},
        Damage{"icon file with no pictures",
               [] {
                   AniBuilder a = threeColours();
                   // Byte 4 is the low byte of the picture count, so the count becomes 0.
                   a.icons[0][4] = 0;
                   return a.build();
               }},
        Damage{"icon of the wrong type",
               [] {
                   AniBuilder a = threeColours();
                   // 7 is neither icon (1) nor cursor (2).
                   a.icons[0][2] = 7;
                   return a.build();
               }},
        Damage{"oversized picture",
               [] {
                   AniBuilder a = threeColours();
                   a.icons[0][22 + 5] = 0x10;  // width 4096 in the bitmap header
                   return a.build();
               }},
        Damage{"icon chunk too short to hold its directory",
               [] {
                   AniBuilder a = threeColours();
                   // Ten bytes cannot hold the 6-byte file header plus a 16-byte directory entry.
                   a.icons.push_back(QByteArray(10, '\0'));
                   return a.build();
               }},
        Damage{"icon bytes that are no picture",
               [] {
                   AniBuilder a = threeColours();
                   QByteArray& icon = a.icons[0];
                   // Zeroes every byte after the 40-byte bitmap header, then sets the bit count at
                   // offset 14 of that header.
                   for (qsizetype i = 22 + 40; i < icon.size(); ++i)
                       icon[i] = 0;
                   icon[22 + 14] = 7;  // 7 bits a pixel
                   return a.build();
               }}));

TEST(ReadAniFile, AMissingFileGivesNothing) {
    // A path in a folder that does not exist must give an empty result.
    EXPECT_FALSE(ui::readAniFile(QStringLiteral("/nonexistent/shubiao.ani")));
}

namespace {

// Step i has the hot spot (i, i+1), so steps can be told apart by hot spot as well as by colour.
std::vector<AniFrame> framesOf(std::initializer_list<std::pair<QColor, int>> steps) {
    std::vector<AniFrame> frames;
    int i = 0;
    for (const auto& [colour, jiffies] : steps) {
        frames.push_back({filled(colour), QPoint(i, i + 1), jiffies});
        ++i;
    }
    return frames;
}

// Reads the centre pixel of the widget's current cursor picture, without alpha.
QRgb cursorColour(const QWidget& widget) { return widget.cursor().pixmap().toImage().pixel(16, 16) & 0xffffff; }

void pointerEnters(QWidget& widget) {
    // Sending an enter event straight to the widget starts the animation without a real pointer.
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QCoreApplication::sendEvent(&widget, &enter);
}

void sendPlain(QWidget& widget, QEvent::Type type) {
    QEvent event(type);
    QCoreApplication::sendEvent(&widget, &event);
}

}  // namespace

TEST(AnimatedCursor, ShowsEachStepForItsJiffiesAndGoesRound) {
    QWidget widget;
    AnimatedCursor cursor(&widget, framesOf({{Qt::red, 6}, {Qt::green, 30}, {Qt::blue, 60}}));
    EXPECT_EQ(cursor.stepCount(), 3);
    pointerEnters(widget);
    EXPECT_TRUE(cursor.running());
    // Jiffies are sixtieths of a second, so 6, 30 and 60 become 100, 500 and 1000 ms; the fourth
    // row checks the wrap back to step 0.
    const struct {
        QRgb colour;
        QPoint hotSpot;
        int ms;
    } expected[] = {{0xff0000, {0, 1}, 100}, {0x00ff00, {1, 2}, 500}, {0x0000ff, {2, 3}, 1000}, {0xff0000, {0, 1}, 100}};
    for (const auto& e : expected) {
        EXPECT_EQ(cursorColour(widget), e.colour);
        EXPECT_EQ(widget.cursor().hotSpot(), e.hotSpot);
        EXPECT_EQ(cursor.stepMs(), e.ms);
        cursor.advance();
    }
}

TEST(AnimatedCursor, TurnsItsStepsOnlyWhileThePointerIsOverTheWidget) {
    QWidget widget;
    AnimatedCursor cursor(&widget, framesOf({{Qt::red, 6}, {Qt::green, 6}}));
    // The first step shows at once, before the pointer has entered.
    EXPECT_EQ(cursorColour(widget), 0xff0000u);
    EXPECT_FALSE(cursor.running());
    pointerEnters(widget);
    EXPECT_TRUE(cursor.running());
    EXPECT_EQ(cursorColour(widget), 0xff0000u);
    cursor.advance();
    EXPECT_EQ(cursorColour(widget), 0x00ff00u);
    sendPlain(widget, QEvent::Leave);
    EXPECT_FALSE(cursor.running());
    // Leaving stops the steps but keeps the step that was reached.
    EXPECT_EQ(cursorColour(widget), 0x00ff00u);
    pointerEnters(widget);
    EXPECT_TRUE(cursor.running());
    sendPlain(widget, QEvent::Hide);
    EXPECT_FALSE(cursor.running());
    // After restore, entering the widget no longer starts the animation.
    cursor.restore();
    pointerEnters(widget);
    EXPECT_FALSE(cursor.running());
}

TEST(AnimatedCursor, GivesBackThePointerTheWidgetHad) {
    QWidget window;
    QWidget plain(&window);
    QWidget pointing(&window);
    pointing.setCursor(Qt::PointingHandCursor);
    {
        AnimatedCursor onPlain(&plain, framesOf({{Qt::red, 6}, {Qt::green, 6}}));
        AnimatedCursor onPointing(&pointing, framesOf({{Qt::red, 6}}));
        // Setting the animated cursor marks the widget as having a cursor of its own.
        EXPECT_TRUE(plain.testAttribute(Qt::WA_SetCursor));
        // The widget already had a cursor, yet it now shows the bitmap cursor; it does not run,
        // because no enter was sent.
        EXPECT_EQ(pointing.cursor().shape(), Qt::BitmapCursor);
        EXPECT_FALSE(onPointing.running());
        onPlain.restore();
        EXPECT_FALSE(onPlain.running());
        // restore puts back the unset state that plain had, and a later advance does not set the
        // cursor again.
        EXPECT_FALSE(plain.testAttribute(Qt::WA_SetCursor));
        onPlain.advance();
        EXPECT_FALSE(plain.testAttribute(Qt::WA_SetCursor));
    }
    // Destroying onPointing at the closing brace puts back the pointing-hand shape.
    EXPECT_EQ(pointing.cursor().shape(), Qt::PointingHandCursor);
}

TEST(AnimatedCursor, OutlivingItsWidgetIsHarmless) {
    auto widget = std::make_unique<QWidget>();
    AnimatedCursor cursor(widget.get(), framesOf({{Qt::red, 6}, {Qt::green, 6}}));
    widget.reset();
    // advance and restore after the widget is gone must not touch it.
    cursor.advance();
    cursor.restore();
    SUCCEED();
}

TEST(AnimatedCursor, FromFileLeavesTheNormalPointerWhenTheFileIsMissingOrDamaged) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile damaged(dir.filePath("dongwu2.ani"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    // Writes the first 100 bytes of a sound file, which the reader refuses as a truncation.
    damaged.write(threeColours().build().left(100));
    damaged.close();
    QWidget widget;
    // shubiao.ani is never written in this folder, so it is missing.
    EXPECT_EQ(AnimatedCursor::fromFile(&widget, dir.filePath("shubiao.ani")), nullptr);
    EXPECT_EQ(AnimatedCursor::fromFile(&widget, damaged.fileName()), nullptr);
    // Neither failure set a cursor on the widget.
    EXPECT_FALSE(widget.testAttribute(Qt::WA_SetCursor));
}

TEST(AnimatedCursor, FromFileAnimatesASoundFile) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile file(dir.filePath("shubiao.ani"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(threeColours().build());
    file.close();
    QWidget widget;
    const auto cursor = AnimatedCursor::fromFile(&widget, file.fileName());
    ASSERT_NE(cursor, nullptr);
    EXPECT_EQ(cursor->stepCount(), 3);
    EXPECT_EQ(cursorColour(widget), 0xff0000u);
    // The first frame's hot spot, (1,2) from threeColours, shows at once.
    EXPECT_EQ(widget.cursor().hotSpot(), QPoint(1, 2));
}
