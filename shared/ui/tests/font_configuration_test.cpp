#include "ChildFont.h"
#include "FontConfiguration.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>
#include <gtest/gtest.h>

// The toolkit's fonts come from the configuration read on the other thread: the suite's typeface is found by
// its family name, in both weights the programs use.
TEST(FontConfiguration, TheToolkitFindsTheChildTypefaceInTheConfigurationReadAhead) {
    ui::readFontConfigurationAhead().wait();
    EXPECT_TRUE(QFontDatabase::families().contains(QStringLiteral("Noto Sans CJK SC")));
    for (const bool bold : {false, true}) {
        const QFontInfo found(ui::childFont(14, bold));
        EXPECT_EQ(found.family(), QStringLiteral("Noto Sans CJK SC")) << "bold " << bold;
        EXPECT_EQ(found.bold(), bold);
    }
}
