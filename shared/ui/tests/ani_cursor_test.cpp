#include "AniCursor.h"
#include "AnimatedCursor.h"

#include <QPixmap>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

using ui::AniFrame;
using ui::AnimatedCursor;
using ui::readAni;

namespace {

void put16(QByteArray& out, std::uint32_t v) {
    out.append(static_cast<char>(v & 0xff));
    out.append(static_cast<char>((v >> 8) & 0xff));
}

void put32(QByteArray& out, std::uint32_t v) {
    put16(out, v & 0xffff);
    put16(out, v >> 16);
}

QByteArray chunk(const char* id, const QByteArray& body) {
    QByteArray out(id, 4);
    put32(out, static_cast<std::uint32_t>(body.size()));
    out += body;
    if (body.size() % 2)
        out.append('\0');
    return out;
}

// An ICO (type 1) or CUR (type 2) file holding one 32-bit picture with its transparency mask.
QByteArray iconFile(const QImage& picture, QPoint hotSpot, std::uint16_t type = 2) {
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    const int w = image.width();
    const int h = image.height();
    const int maskRow = ((w + 31) / 32) * 4;
    QByteArray dib;
    put32(dib, 40);
    put32(dib, static_cast<std::uint32_t>(w));
    put32(dib, static_cast<std::uint32_t>(2 * h));
    put16(dib, 1);
    put16(dib, 32);
    put32(dib, 0);
    put32(dib, static_cast<std::uint32_t>(w * h * 4 + maskRow * h));
    for (int i = 0; i < 4; ++i)
        put32(dib, 0);
    for (int y = h - 1; y >= 0; --y)
        for (int x = 0; x < w; ++x)
            put32(dib, image.pixel(x, y));
    for (int y = h - 1; y >= 0; --y) {
        QByteArray row(maskRow, '\0');
        for (int x = 0; x < w; ++x)
            if (qAlpha(image.pixel(x, y)) == 0)
                row[x / 8] = static_cast<char>(row[x / 8] | (0x80 >> (x % 8)));
        dib += row;
    }
    QByteArray file;
    put16(file, 0);
    put16(file, type);
    put16(file, 1);
    file.append(static_cast<char>(w));
    file.append(static_cast<char>(h));
    file.append('\0');
    file.append('\0');
    put16(file, static_cast<std::uint32_t>(hotSpot.x()));
    put16(file, static_cast<std::uint32_t>(hotSpot.y()));
    put32(file, static_cast<std::uint32_t>(dib.size()));
    put32(file, 22);
    return file + dib;
}

QImage filled(QColor colour, int side = 32) {
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

// Builds animated cursor files, sound or with one part spoilt.
struct AniBuilder {
    std::vector<QByteArray> icons;
    std::optional<std::vector<std::uint32_t>> rates;
    std::optional<std::vector<std::uint32_t>> sequence;
    std::optional<std::uint32_t> frames;
    std::optional<std::uint32_t> steps;
    std::uint32_t jiffies = 10;
    std::uint32_t flags = 1;
    std::uint32_t headerSize = 36;
    std::optional<std::uint32_t> riffSize;

    static QByteArray words(const std::vector<std::uint32_t>& values) {
        QByteArray out;
        for (std::uint32_t v : values)
            put32(out, v);
        return out;
    }

    QByteArray build() const {
        QByteArray header;
        put32(header, 36);
        put32(header, frames.value_or(static_cast<std::uint32_t>(icons.size())));
        put32(header, steps.value_or(static_cast<std::uint32_t>(sequence ? sequence->size() : icons.size())));
        for (int i = 0; i < 4; ++i)
            put32(header, 0);
        put32(header, jiffies);
        put32(header, flags | (sequence ? 2u : 0u));
        QByteArray body("ACON");
        body += chunk("LIST", QByteArray("INFO") + chunk("INAM", "test\0"));
        body += chunk("anih", header.left(static_cast<qsizetype>(headerSize)));
        if (rates)
            body += chunk("rate", words(*rates));
        if (sequence)
            body += chunk("seq ", words(*sequence));
        QByteArray list("fram");
        for (const QByteArray& icon : icons)
            list += chunk("icon", icon);
        body += chunk("LIST", list);
        QByteArray file("RIFF");
        put32(file, riffSize.value_or(static_cast<std::uint32_t>(body.size())));
        return file + body;
    }
};

AniBuilder threeColours() {
    AniBuilder ani;
    ani.icons = {iconFile(filled(Qt::red), {1, 2}), iconFile(filled(Qt::green), {3, 4}),
                 iconFile(filled(Qt::blue), {5, 6})};
    return ani;
}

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
        EXPECT_EQ((*frames)[i].hotSpot, QPoint(2 * static_cast<int>(i) + 1, 2 * static_cast<int>(i) + 2));
        EXPECT_EQ((*frames)[i].jiffies, 10);
    }
}

TEST(ReadAni, SequenceAndRatesOrderAndTimeTheSteps) {
    AniBuilder ani = threeColours();
    ani.sequence = std::vector<std::uint32_t>{2, 0, 2, 1};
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
    ani.icons = {iconFile(picture, {0, 0})};
    const auto frames = readAni(ani.build());
    ASSERT_TRUE(frames);
    EXPECT_EQ(qAlpha(frames->front().image.pixel(5, 5)), 0);
    EXPECT_EQ(frames->front().image.pixel(0, 0), qRgba(10, 20, 30, 255));
}

TEST(ReadAni, PlainIconsPointWithTheirMiddleAndZeroRatesLastOneJiffy) {
    AniBuilder ani;
    ani.icons = {iconFile(filled(Qt::yellow, 16), {0, 0}, 1)};
    ani.jiffies = 0;
    const auto frames = readAni(ani.build());
    ASSERT_TRUE(frames);
    EXPECT_EQ(frames->front().hotSpot, QPoint(8, 8));
    EXPECT_EQ(frames->front().jiffies, 1);
}

TEST(ReadAni, AHotSpotOffThePicturePointsWithTheCorner) {
    AniBuilder ani;
    ani.icons = {iconFile(filled(Qt::red), {40, 3})};
    const auto frames = readAni(ani.build());
    ASSERT_TRUE(frames);
    EXPECT_EQ(frames->front().hotSpot, QPoint(0, 0));
}

TEST(ReadAni, ARiffLengthPastTheEndOfTheFileIsForgiven) {
    AniBuilder ani = threeColours();
    ani.riffSize = 1u << 30;
    const auto frames = readAni(ani.build());
    ASSERT_TRUE(frames);
    EXPECT_EQ(frames->size(), 3u);
}

TEST(ReadAni, ManyLargestFramesAreReadButNotWithoutEnd) {
    const QByteArray largest = iconFile(filled(Qt::cyan, 256), {128, 128});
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
    for (qsizetype length = 0; length < whole.size(); ++length)
        ASSERT_FALSE(readAni(whole.left(length))) << "cut at " << length << " of " << whole.size();
}

namespace {

QByteArray withByteChanged(QByteArray data, qsizetype at, char value) {
    data[at] = value;
    return data;
}

}  // namespace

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
                   AniBuilder a;
                   return a.build();
               }},
        Damage{"header too short",
               [] {
                   AniBuilder a = threeColours();
                   a.headerSize = 20;
                   return a.build();
               }},
        Damage{"frames not icons",
               [] {
                   AniBuilder a = threeColours();
                   a.flags = 0;
                   return a.build();
               }},
        Damage{"huge frame count",
               [] {
                   AniBuilder a = threeColours();
                   a.frames = 0xffffffffu;
                   return a.build();
               }},
        Damage{"huge step count",
               [] {
                   AniBuilder a = threeColours();
                   a.steps = 0x7fffffffu;
                   a.rates = std::vector<std::uint32_t>{1, 1, 1};
                   return a.build();
               }},
        Damage{"more steps than the sequence has",
               [] {
                   AniBuilder a = threeColours();
                   a.sequence = std::vector<std::uint32_t>{0, 1};
                   a.steps = 5;
                   return a.build();
               }},
        Damage{"sequence names a missing frame",
               [] {
                   AniBuilder a = threeColours();
                   a.sequence = std::vector<std::uint32_t>{0, 3};
                   return a.build();
               }},
        Damage{"fewer rates than steps",
               [] {
                   AniBuilder a = threeColours();
                   a.rates = std::vector<std::uint32_t>{4, 4};
                   return a.build();
               }},
        Damage{"icon picture offset out of range",
               [] {
                   AniBuilder a = threeColours();
                   a.icons[1][18] = static_cast<char>(0xff);
                   return a.build();
               }},
        Damage{"icon picture length past its chunk",
               [] {
                   AniBuilder a = threeColours();
                   a.icons[2][16] = 0x10;
                   return a.build();
               }},
        Damage{"icon file with no pictures",
               [] {
                   AniBuilder a = threeColours();
                   a.icons[0][4] = 0;
                   return a.build();
               }},
        Damage{"icon of the wrong type",
               [] {
                   AniBuilder a = threeColours();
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
                   a.icons.push_back(QByteArray(10, '\0'));
                   return a.build();
               }},
        Damage{"icon bytes that are no picture",
               [] {
                   AniBuilder a = threeColours();
                   QByteArray& icon = a.icons[0];
                   for (qsizetype i = 22 + 40; i < icon.size(); ++i)
                       icon[i] = 0;
                   icon[22 + 14] = 7;  // 7 bits a pixel
                   return a.build();
               }}));

TEST(ReadAniFile, AMissingFileGivesNothing) {
    EXPECT_FALSE(ui::readAniFile(QStringLiteral("/nonexistent/shubiao.ani")));
}

namespace {

std::vector<AniFrame> framesOf(std::initializer_list<std::pair<QColor, int>> steps) {
    std::vector<AniFrame> frames;
    int i = 0;
    for (const auto& [colour, jiffies] : steps) {
        frames.push_back({filled(colour), QPoint(i, i + 1), jiffies});
        ++i;
    }
    return frames;
}

QRgb cursorColour(const QWidget& widget) { return widget.cursor().pixmap().toImage().pixel(16, 16) & 0xffffff; }

}  // namespace

TEST(AnimatedCursor, ShowsEachStepForItsJiffiesAndGoesRound) {
    QWidget widget;
    AnimatedCursor cursor(&widget, framesOf({{Qt::red, 6}, {Qt::green, 30}, {Qt::blue, 60}}));
    EXPECT_EQ(cursor.stepCount(), 3);
    EXPECT_TRUE(cursor.running());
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

TEST(AnimatedCursor, GivesBackThePointerTheWidgetHad) {
    QWidget window;
    QWidget plain(&window);
    QWidget pointing(&window);
    pointing.setCursor(Qt::PointingHandCursor);
    {
        AnimatedCursor onPlain(&plain, framesOf({{Qt::red, 6}, {Qt::green, 6}}));
        AnimatedCursor onPointing(&pointing, framesOf({{Qt::red, 6}}));
        EXPECT_TRUE(plain.testAttribute(Qt::WA_SetCursor));
        EXPECT_EQ(pointing.cursor().shape(), Qt::BitmapCursor);
        EXPECT_FALSE(onPointing.running());
        onPlain.restore();
        EXPECT_FALSE(onPlain.running());
        EXPECT_FALSE(plain.testAttribute(Qt::WA_SetCursor));
        onPlain.advance();
        EXPECT_FALSE(plain.testAttribute(Qt::WA_SetCursor));
    }
    EXPECT_EQ(pointing.cursor().shape(), Qt::PointingHandCursor);
}

TEST(AnimatedCursor, OutlivingItsWidgetIsHarmless) {
    auto widget = std::make_unique<QWidget>();
    AnimatedCursor cursor(widget.get(), framesOf({{Qt::red, 6}, {Qt::green, 6}}));
    widget.reset();
    cursor.advance();
    cursor.restore();
    SUCCEED();
}

TEST(AnimatedCursor, FromFileLeavesTheNormalPointerWhenTheFileIsMissingOrDamaged) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile damaged(dir.filePath("dongwu2.ani"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write(threeColours().build().left(100));
    damaged.close();
    QWidget widget;
    EXPECT_EQ(AnimatedCursor::fromFile(&widget, dir.filePath("shubiao.ani")), nullptr);
    EXPECT_EQ(AnimatedCursor::fromFile(&widget, damaged.fileName()), nullptr);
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
    EXPECT_EQ(widget.cursor().hotSpot(), QPoint(1, 2));
}
