// The preview lays a lesson out with vorda's own text box and warns about rows wider than it is on 1024 x 768.
#include "TextPreview.h"

#include "Form1TextView.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace {

struct FitCase {
    const char* name;
    const char* title;
    std::vector<const char*> rows;
    QList<int> tooWide;  // displayed rows, 0 = the title
};

std::ostream& operator<<(std::ostream& out, const FitCase& c) { return out << c.name; }

const FitCase cases[] = {
    {"short rows fit", "小小的船", {"弯弯的月儿小小的船。", "小小的船儿两头尖。"}, {}},
    {"a long second row does not",
     "小小的船",
     {"弯弯的月儿小小的船。", "我在小小的船里坐只看见闪闪的星星蓝蓝的天。"},
     {2}},
    {"a long title does not", "一二三四五六七八九十一二三四五六", {"大小。"}, {0}},
    {"a row cut at a comma fits", "春天", {"春天来了春天来了，我们去找春天。"}, {}},
};

struct FitWarnings : ::testing::TestWithParam<FitCase> {};

TEST_P(FitWarnings, RowsWiderThanVordasBoxAreWarnedAbout) {
    const FitCase& c = GetParam();
    editor::TextPreview preview(15.0);
    QStringList rows;
    for (const char* row : c.rows) rows << QString::fromUtf8(row);
    preview.showLesson(QString::fromUtf8(c.title), rows);
    EXPECT_EQ(preview.tooWide(), c.tooWide);
    if (c.tooWide.isEmpty()) {
        EXPECT_EQ(preview.warnings()->text(), QStringLiteral("每一行都放得下。"));
    } else {
        EXPECT_TRUE(preview.warnings()->text().contains(c.tooWide.front() == 0 ? QStringLiteral("课题太长")
                                                                                : QStringLiteral("第%1行太长").arg(c.tooWide.front())))
            << preview.warnings()->text().toStdString();
        // vorda shrinks the type of the whole lesson to fit such a row; the preview shows it so.
        EXPECT_LT(preview.textBox()->rowPointSize(), vorda::lessonFont().pointSizeF());
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, FitWarnings, ::testing::ValuesIn(cases));

TEST(TextPreview, HasTheSizeOfVordasTextBoxOnA1024By768Screen) {
    editor::TextPreview preview(15.0);
    EXPECT_EQ(preview.textBox()->size(), QSize(614, 445));
    EXPECT_EQ(editor::TextPreview::boxSize({1024, 768}, 12.0), QSize(614, 445));
}

TEST(TextPreview, ShowsTheTextAsVordaDoes) {
    EXPECT_EQ(editor::lessonBoxText(QStringLiteral("我的家"), {QStringLiteral("我家在山下，"), QStringLiteral("家里有小花猫。")}),
              QStringLiteral("\r\n我 的 家 \r\n\r\n我 家 在 山 下 ， \r\n\r\n家 里 有 小 花 猫 。 \r\n\r\n"));
}

}  // namespace
