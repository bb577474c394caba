/*
 * Checks where placePicture puts a picture to the right of a text box, 5 units past the text's
 * right edge. The picture keeps full size when the window leaves room, is scaled and centred on
 * the text's height when it leaves less, and is hidden when the text is wider than the window.
 */
#include "PictureLayout.h"

#include <gtest/gtest.h>

using namespace vorda;
using Kind = PicturePlacement::Kind;

TEST(PictureLayout, BesideTheTextWhenThereIsRoom) {
    const TextBox text{1000, 800, 9000, 6000};
    const auto p = placePicture(15360, text, 4000, 3000);
    EXPECT_EQ(p.kind, Kind::Beside);
    EXPECT_DOUBLE_EQ(p.left, 10005);
    EXPECT_DOUBLE_EQ(p.top, 800);
    EXPECT_DOUBLE_EQ(p.width, 4000);
    EXPECT_DOUBLE_EQ(p.height, 3000);
    // The text's left is 1000 here, yet 9000 + 4000 + 20 still counts as enough room.
    EXPECT_EQ(placePicture(9000 + 4000 + 20, text, 4000, 3000).kind, Kind::Beside) << "exactly enough room";
}

TEST(PictureLayout, ScaledIntoTheRoomLeft) {
    const TextBox text{0, 900, 9000, 6000};
    const auto p = placePicture(12000, text, 4000, 3000);
    EXPECT_EQ(p.kind, Kind::Scaled);
    EXPECT_DOUBLE_EQ(p.left, 9005);
    EXPECT_DOUBLE_EQ(p.width, 2700);
    EXPECT_DOUBLE_EQ(p.height, 4500);
    EXPECT_DOUBLE_EQ(p.top, (6000 - 4500) / 2.0 + 900);
    // A window exactly as wide as the text leaves zero room, which is still scaled; only a
    // narrower window hides the picture.
    EXPECT_EQ(placePicture(9000, text, 4000, 3000).kind, Kind::Scaled) << "no room left is still not negative";
}

TEST(PictureLayout, HiddenWhenTheTextIsWiderThanTheWindow) {
    const auto p = placePicture(8000, TextBox{0, 900, 9000, 6000}, 4000, 3000);
    EXPECT_EQ(p.kind, Kind::Hidden);
    EXPECT_DOUBLE_EQ(p.left, 9005);
}
