/*
 * Tests framePicture on small frames of each layout. Each frame is 8 × 4 with four coloured
 * quarters, written into its planes through the inverse conversion for its colour space and range.
 * Each pixel of the resulting picture must come within 3 of its quarter's colour in every channel.
 * An empty frame, and frames too wide for an image, must give a null picture.
 */
#include "FramePicture.h"

#include <QColor>
#include <QVideoFrame>
#include <QVideoFrameFormat>
#include <array>
#include <cmath>
#include <gtest/gtest.h>

namespace {

using Pixels = QVideoFrameFormat::PixelFormat;

// An 8 × 4 frame in four quarters of different colours, so a mixed-up chroma plane, row or column shows.
constexpr int kWidth = 8;
// With quarters of 4 × 2 pixels and chroma shared by 2 × 2 blocks, no chroma sample spans two
// colours.
constexpr int kHeight = 4;
const std::array<QColor, 4> kQuarters = {QColor(200, 40, 90), QColor(30, 160, 220), QColor(250, 230, 20),
                                         QColor(70, 70, 70)};

// Top rows take quarters 0 and 1, bottom rows 2 and 3; for example (5, 3) gives index 2 + 1 = 3,
// the grey.
QColor quarterAt(int x, int y) { return kQuarters[(y < kHeight / 2 ? 0 : 2) + (x < kWidth / 2 ? 0 : 1)]; }

struct Yuv {
    int y, u, v;
};

// The inverse of the conversion under test, from the colour-space definitions.
Yuv yuvOf(QColor c, QVideoFrameFormat::ColorSpace space, QVideoFrameFormat::ColorRange range) {
    // Any colour space other than BT.709 gets the BT.601 weights, including Undefined.
    const double kr = space == QVideoFrameFormat::ColorSpace_BT709 ? 0.2126 : 0.299;
    const double kb = space == QVideoFrameFormat::ColorSpace_BT709 ? 0.0722 : 0.114;
    const double r = c.redF(), g = c.greenF(), b = c.blueF();
    const double luma = kr * r + (1 - kr - kb) * g + kb * b;
    const double pb = (b - luma) / (2 * (1 - kb));
    const double pr = (r - luma) / (2 * (1 - kr));
    const bool full = range == QVideoFrameFormat::ColorRange_Full;
    // Video range puts luma at 16–235 and chroma at 128 ± 112. For example, grey 70 gives luma
    // 70/255 ≈ 0.2745, so Y = 16 + 219 × 0.2745 ≈ 76 and U = V = 128.
    const double lumaScale = full ? 255 : 219, lumaOffset = full ? 0 : 16, chromaScale = full ? 255 : 224;
    return {int(std::lround(lumaOffset + lumaScale * luma)), int(std::lround(128 + chromaScale * pb)),
            int(std::lround(128 + chromaScale * pr))};
}

// Writes the quarters into a mapped frame in its layout.
void fill(QVideoFrame& frame, QVideoFrameFormat::ColorSpace space, QVideoFrameFormat::ColorRange range) {
    const Pixels pixels = frame.pixelFormat();
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const QColor colour = quarterAt(x, y);
            if (pixels == QVideoFrameFormat::Format_BGRA8888) {
                // BGRA stores blue, green, red, alpha in that byte order; alpha is opaque.
                uchar* at = frame.bits(0) + y * frame.bytesPerLine(0) + 4 * x;
                at[0] = uchar(colour.blue());
                at[1] = uchar(colour.green());
                at[2] = uchar(colour.red());
                at[3] = 255;
                continue;
            }
            const Yuv yuv = yuvOf(colour, space, range);
            // Luma is full resolution, one byte per pixel.
            frame.bits(0)[y * frame.bytesPerLine(0) + x] = uchar(yuv.y);
            // Chroma is half resolution both ways; all four pixels of a block write the same
            // value, because the block lies in one quarter.
            const int cx = x / 2, cy = y / 2;
            uchar* plane1 = frame.bits(1) + cy * frame.bytesPerLine(1);
            switch (pixels) {
            // I420 has U in plane 1 and V in plane 2; YV12 swaps them.
            case QVideoFrameFormat::Format_YUV420P:
                plane1[cx] = uchar(yuv.u);
                frame.bits(2)[cy * frame.bytesPerLine(2) + cx] = uchar(yuv.v);
                break;
            case QVideoFrameFormat::Format_YV12:
                plane1[cx] = uchar(yuv.v);
                frame.bits(2)[cy * frame.bytesPerLine(2) + cx] = uchar(yuv.u);
                break;
            // NV12 interleaves U then V in plane 1; the default branch, NV21 among these cases,
            // writes V then U.
            case QVideoFrameFormat::Format_NV12:
                plane1[2 * cx] = uchar(yuv.u);
                plane1[2 * cx + 1] = uchar(yuv.v);
                break;
            default:
                plane1[2 * cx] = uchar(yuv.v);
                plane1[2 * cx + 1] = uchar(yuv.u);
                break;
            }
        }
    }
}

struct FrameCase {
    const char* name;
    Pixels pixels;
    QVideoFrameFormat::ColorSpace space;
    QVideoFrameFormat::ColorRange range;
};

class FramePictureTest : public ::testing::TestWithParam<FrameCase> {};

TEST_P(FramePictureTest, GivesTheColoursOfTheFrame) {
    const FrameCase& c = GetParam();
    QVideoFrameFormat format(QSize(kWidth, kHeight), c.pixels);
    format.setColorSpace(c.space);
    format.setColorRange(c.range);
    QVideoFrame frame(format);
    // The frame must be mapped for its planes to be written, and is unmapped once filled.
    ASSERT_TRUE(frame.map(QVideoFrame::WriteOnly));
    fill(frame, c.space, c.range);
    frame.unmap();

    const QImage picture = pinyin::framePicture(frame);

    ASSERT_EQ(picture.size(), QSize(kWidth, kHeight));
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const QColor seen = picture.pixelColor(x, y);
            const QColor wanted = quarterAt(x, y);
            // A tolerance of 3 absorbs rounding in the YUV encoding here and in the conversion
            // back.
            EXPECT_NEAR(seen.red(), wanted.red(), 3) << "at " << x << "," << y;
            EXPECT_NEAR(seen.green(), wanted.green(), 3) << "at " << x << "," << y;
            EXPECT_NEAR(seen.blue(), wanted.blue(), 3) << "at " << x << "," << y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, FramePictureTest,
    ::testing::Values(
        FrameCase{"I420_BT601_video", QVideoFrameFormat::Format_YUV420P, QVideoFrameFormat::ColorSpace_BT601,
                  QVideoFrameFormat::ColorRange_Video},
        FrameCase{"I420_BT709_video", QVideoFrameFormat::Format_YUV420P, QVideoFrameFormat::ColorSpace_BT709,
                  QVideoFrameFormat::ColorRange_Video},
        FrameCase{"YV12_BT601_full", QVideoFrameFormat::Format_YV12, QVideoFrameFormat::ColorSpace_BT601,
                  QVideoFrameFormat::ColorRange_Full},
        FrameCase{"NV12_BT709_full", QVideoFrameFormat::Format_NV12, QVideoFrameFormat::ColorSpace_BT709,
                  QVideoFrameFormat::ColorRange_Full},
        FrameCase{"NV21_BT601_video", QVideoFrameFormat::Format_NV21, QVideoFrameFormat::ColorSpace_BT601,
                  QVideoFrameFormat::ColorRange_Video},
        FrameCase{"BGRA", QVideoFrameFormat::Format_BGRA8888, QVideoFrameFormat::ColorSpace_Undefined,
                  QVideoFrameFormat::ColorRange_Unknown}),
    [](const ::testing::TestParamInfo<FrameCase>& info) { return std::string(info.param.name); });

// A default-constructed frame has no format or data.
TEST(FramePicture, AnEmptyFrameGivesNoPicture) { EXPECT_TRUE(pinyin::framePicture(QVideoFrame()).isNull()); }

}  // namespace

// A frame 70 million pixels wide: its planes fit in memory, but a picture that wide is more than Qt's images hold.
TEST(FramePicture, AFrameTooWideForAPictureGivesNoPicture) {
    for (const Pixels pixels : {QVideoFrameFormat::Format_YUV420P, QVideoFrameFormat::Format_NV12}) {
        // Each frame's planes take 70,000,000 × 2 luma bytes plus 70,000,000 chroma bytes, about
        // 210 MB; ASSERT_TRUE(isValid) shows they were made, so a null result comes from
        // framePicture.
        QVideoFrame frame(QVideoFrameFormat(QSize(70'000'000, 2), pixels));
        ASSERT_TRUE(frame.isValid());
        EXPECT_TRUE(pinyin::framePicture(frame).isNull());
    }
}
