/*
 * Checks encodeGif and lzwCompress by encoding animations and reading them back through Qt's own
 * GIF reader. frameOf fills frames with seeded random palette colours, decode turns the bytes back
 * into ARGB32 frames plus the loop count, and greys builds a palette of any size. The tests cover
 * exact round trips, nearest-colour mapping, the transparent entry, refused input and the bits
 * written for empty data.
 */
#include "GifWriter.h"

#include <QBuffer>
#include <QImageReader>
#include <gtest/gtest.h>

#include <random>

using namespace rewards;

namespace {

// The seed makes each frame reproducible, and every pixel is an exact palette entry, so a lossless
// encoder must give back the very same image.
QImage frameOf(const QList<QRgb>& palette, int width, int height, std::uint32_t seed) {
    std::mt19937 engine(seed);
    std::uniform_int_distribution<int> pick(0, static_cast<int>(palette.size()) - 1);
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) image.setPixel(x, y, palette[pick(engine)]);
    }
    return image;
}

// Frames are converted to ARGB32 so comparisons do not depend on the format the reader picks; Qt
// reports a loop count of -1 for an animation that loops forever.
QList<QImage> decode(const QByteArray& gif, int* loops = nullptr) {
    QBuffer buffer;
    buffer.setData(gif);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "gif");
    QList<QImage> frames;
    QImage frame;
    while (reader.read(&frame)) frames.append(frame.convertToFormat(QImage::Format_ARGB32));
    if (loops) *loops = reader.loopCount();
    return frames;
}

// The red channel is i itself, so for counts up to 256 every entry is a different colour.
QList<QRgb> greys(int count) {
    QList<QRgb> palette;
    for (int i = 0; i < count; ++i) palette.append(qRgb(i, 255 - i, (i * 7) % 256));
    return palette;
}

}  // namespace

// Frames of random pixels come back exactly, for palettes of every code size; the 256-colour frames are
// large enough to fill the code table several times over.
TEST(GifWriter, RoundTripsFramesExactly) {
    struct Case {
        int colours;
        int width;
        int height;
        int frames;
    };
    // Colour counts 1, 2, 4, 7, 16 and 256 test palettes of different sizes; 7 is not a power of
    // two, so the palette must be padded to one.
    const Case cases[] = {{1, 5, 3, 1}, {2, 17, 9, 2}, {4, 40, 30, 3}, {7, 33, 21, 2}, {16, 64, 48, 2},
                          {256, 200, 160, 2}};
    for (const auto& c : cases) {
        GifAnimation animation;
        animation.palette = greys(c.colours);
        for (int f = 0; f < c.frames; ++f) {
            // Seed 11·f + colours gives each frame of a case its own pixels; for example, frame 1
            // of the 256-colour case uses seed 267.
            animation.frames.append(frameOf(animation.palette, c.width, c.height, 11u * f + c.colours));
        }
        int loops = 0;
        const QList<QImage> frames = decode(encodeGif(animation), &loops);
        ASSERT_EQ(frames.size(), c.frames) << c.colours;
        EXPECT_EQ(loops, -1) << c.colours;
        for (int f = 0; f < c.frames; ++f) {
            EXPECT_EQ(frames[f], animation.frames[f].convertToFormat(QImage::Format_ARGB32))
                << c.colours << " colours, frame " << f;
        }
    }
}

TEST(GifWriter, MapsColoursToTheNearestPaletteEntry) {
    GifAnimation animation;
    animation.palette = {qRgb(0, 0, 0), qRgb(255, 255, 255)};
    QImage image(2, 1, QImage::Format_RGB32);
    image.setPixel(0, 0, qRgb(30, 20, 10));
    image.setPixel(1, 0, qRgb(230, 240, 250));
    animation.frames = {image};
    const QList<QImage> frames = decode(encodeGif(animation));
    ASSERT_EQ(frames.size(), 1);
    EXPECT_EQ(frames[0].pixel(0, 0), qRgb(0, 0, 0));
    EXPECT_EQ(frames[0].pixel(1, 0), qRgb(255, 255, 255));
}

TEST(GifWriter, TransparentEntryIsSeeThrough) {
    GifAnimation animation;
    animation.palette = {qRgb(255, 0, 255), qRgb(10, 200, 30)};
    animation.transparentIndex = 0;
    QImage image(3, 1, QImage::Format_RGB32);
    image.fill(animation.palette[0]);
    image.setPixel(1, 0, animation.palette[1]);
    animation.frames = {image, image};
    const QList<QImage> frames = decode(encodeGif(animation));
    ASSERT_EQ(frames.size(), 2);
    // The second frame is the one checked, so transparency must hold after the first frame too.
    EXPECT_EQ(qAlpha(frames[1].pixel(0, 0)), 0);
    EXPECT_EQ(frames[1].pixel(1, 0), qRgb(10, 200, 30));
}

TEST(GifWriter, RefusesWhatItCannotEncode) {
    const QImage small(4, 4, QImage::Format_RGB32);
    const QImage large(5, 4, QImage::Format_RGB32);
    struct Case {
        const char* what;
        GifAnimation animation;
    };
    // Each animation breaks one rule: there must be at least one frame, a palette of 1 to 256
    // colours, and frames that all have the same size.
    const Case cases[] = {
        {"no frames", {{}, {qRgb(0, 0, 0)}, 10, {}}},
        {"no palette", {{small}, {}, 10, {}}},
        {"too many colours", {{small}, greys(257), 10, {}}},
        {"frames of two sizes", {{small, large}, {qRgb(0, 0, 0)}, 10, {}}},
    };
    for (const auto& c : cases) EXPECT_TRUE(encodeGif(c.animation).isEmpty()) << c.what;
}

TEST(GifWriter, EmptyDataIsClearThenEnd) {
    // Clear code 4 and end code 5, three bits each: 100 then 101, packed from the lowest bit.
    EXPECT_EQ(lzwCompress({}, 2), QByteArray("\x2C", 1));
}
