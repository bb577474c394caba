// The window at the screen sizes children's computers have: the quiz panel's controls each keep a place of
// their own, and a long row of the lesson text stays one line, so that row reading speaks the row pressed.
#include "form1_fixture.h"

#include <QFrame>
#include <QTextLayout>

namespace {

struct Screen {
    int width;
    int height;  // pixels, 15 twips each
};

std::ostream& operator<<(std::ostream& out, const Screen& s) { return out << s.width << "x" << s.height; }

// One screen size per parameter, from 1024 by 768 up to 1920 by 1080.
const Screen screens[] = {{1024, 768}, {1280, 800}, {1920, 1080}};

struct VordaScreens : VordaWindow, ::testing::WithParamInterface<Screen> {
    void SetUp() override {
        VordaWindow::SetUp();
        // A lesson whose first content row holds fifteen characters.
        auto tables = lessons::testing::fixtureTables();
        lessons::testing::findTable(tables, "kewen")->data.rows.push_back(
            {std::int64_t{3}, "长行", "一二三四五六七八九十百千万亿。小鸟飞。", "3", "一二三小鸟飞"});
        auto& recnum = lessons::testing::findTable(tables, "recnum")->data.rows;
        recnum.push_back({"一", std::int64_t{21000}, std::int64_t{21300}, "yī"});
        recnum.push_back({"二", std::int64_t{21400}, std::int64_t{21700}, "èr"});
        recnum.push_back({"三", std::int64_t{21800}, std::int64_t{22100}, "sān"});
        recnum.push_back({"鸟", std::int64_t{20500}, std::int64_t{20900}, "niǎo"});
        recnum.push_back({"飞", std::int64_t{22200}, std::int64_t{22500}, "fēi"});
        // The title row, then the fifteen-character row, the short row and two rows of a lone 。;
        // 500000 is the lesson's base.
        tables.push_back({"lesson_3", lessons::testing::lessonTable(
                                          {"长行", "一二三四五六七八九十百千万亿。", "小鸟飞。", "。", "。"}, 500000)});
        lessons::testing::writeSqlite(dir.filePath(QStringLiteral("zimbrel.dat")).toStdString(), tables);
        // At 15 twips a pixel, 1024 by 768 becomes 15360 by 11520 twips.
        shell.setScreenTwips(QSize(GetParam().width * 15, GetParam().height * 15));
        start();
    }
};

TEST_P(VordaScreens, NoTwoVisibleQuizControlsOverlap) {
    chooseLesson(QStringLiteral("我的家"));
    form->Toolbar1_ButtonClick(QStringLiteral("lianxi"));
    // A question with wide pinyin, and every badge earned.
    form->labwordA->setText(QStringLiteral("家"));
    form->labwordB->setText(QStringLiteral("山"));
    form->labwordC->setText(QStringLiteral("猫"));
    form->LabpinyinA->setText(QStringLiteral("jiā"));
    form->LabpinyinB->setText(QStringLiteral("shān"));
    form->LabpinyinC->setText(QStringLiteral("chuáng"));
    // 186 questions all answered right, so that jiangli() puts up every badge.
    form->answerall = 186;
    form->answerright = 186;
    form->jiangli();
    QApplication::processEvents();

    std::vector<QWidget*> shown;
    for (QWidget* control : form->pic8->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (control->isVisible()) shown.push_back(control);
    EXPECT_EQ(shown.size(), 25u) << "the question, 3 choices, 3 pinyin, 3 pictures, 6 counts, 6 badges, the reward "
                                    "picture and 2 buttons";
    const QRect panel = form->pic8->rect();
    for (std::size_t i = 0; i < shown.size(); ++i) {
        // A control that is partly outside the panel would be cut off even if it overlapped
        // nothing.
        EXPECT_TRUE(panel.contains(shown[i]->geometry())) << shown[i]->objectName().toStdString();
        for (std::size_t j = i + 1; j < shown.size(); ++j)
            EXPECT_FALSE(shown[i]->geometry().intersects(shown[j]->geometry()))
                << shown[i]->objectName().toStdString() << " and " << shown[j]->objectName().toStdString();
    }
    // Every caption shows whole.
    for (QLabel* label : form->pic8->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (label->text().isEmpty()) continue;
        // The single-line size of the caption in the label's own font must fit its contents
        // rectangle, both wide and high.
        const QSize needed = label->fontMetrics().size(Qt::TextSingleLine, label->text());
        EXPECT_LE(needed.width(), label->contentsRect().width()) << label->objectName().toStdString();
        EXPECT_LE(needed.height(), label->contentsRect().height()) << label->objectName().toStdString();
    }
}

TEST_P(VordaScreens, ALongRowStaysOneLineAndRowReadingSpeaksIt) {
    chooseLesson(QStringLiteral("长行"));
    // Each text block must lay out as one line; a wrap would put part of a row under another row's
    // pixels.
    for (QTextBlock block = form->Text1->document()->begin(); block.isValid(); block = block.next())
        EXPECT_EQ(block.layout()->lineCount(), 1) << block.text().toStdString();
    // The type keeps its size where the row fits, and shrinks where it would not.
    if (GetParam().width >= 1920)
        EXPECT_EQ(form->Text1->rowPointSize(), 30);
    else
        EXPECT_LT(form->Text1->rowPointSize(), 30);

    // engine.clear() after the switch keeps only the clips played by the press.
    click("readline");
    engine.clear();
    // 亿 is the last character of the long row, so it sits at the far end of its line, where a wrap
    // would show first.
    pressOn(unitOf(QStringLiteral("亿")));
    // hang counts rows from 0 with the title as row 0, so the long row is 1.
    EXPECT_EQ(form->hang, 1);
    ASSERT_EQ(engine.plays().size(), 15u);
    // The clips must step 370 a character: the title takes positions 0 and 1, so the row's 15
    // characters start at 500000 + 2 * 370 and end at 500000 + 16 * 370.
    EXPECT_EQ(engine.plays().front().from, 500000 + 2 * 370);
    EXPECT_EQ(engine.plays().back().from, 500000 + 16 * 370);

    engine.clear();
    pressOn(unitOf(QStringLiteral("飞")));
    EXPECT_EQ(form->hang, 2);
    ASSERT_EQ(engine.plays().size(), 4u);
    // The short row follows at position 17: 小, 鸟, 飞 and 。 give 4 plays.
    EXPECT_EQ(engine.plays().front().from, 500000 + 17 * 370);
}

INSTANTIATE_TEST_SUITE_P(Screens, VordaScreens, ::testing::ValuesIn(screens));

}  // namespace
