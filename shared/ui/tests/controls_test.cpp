#include "CpvSlider.h"
#include "DcButton.h"
#include "FirstPaint.h"
#include "Twips.h"
#include "TwipsLayout.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using ui::CpvSlider;
using ui::DcButton;

TEST(DcButton, ClicksOnEnterReturnAndSpaceWhileFocused) {
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        DcButton button(QStringLiteral("出 题"));
        QSignalSpy clicks(&button, &QPushButton::clicked);
        QTest::keyClick(&button, key);
        EXPECT_EQ(clicks.count(), 1) << "key " << key;
    }
}

TEST(DcButton, IgnoresOtherKeysAndClicksNothingWhileDisabled) {
    DcButton button(QStringLiteral("答 题"));
    QSignalSpy clicks(&button, &QPushButton::clicked);
    QTest::keyClick(&button, Qt::Key_A);
    button.setEnabled(false);
    QTest::keyClick(&button, Qt::Key_Return);
    EXPECT_EQ(clicks.count(), 0);
}

TEST(CpvSlider, HoldsZeroToHundredAndSignalsEveryChange) {
    CpvSlider slider;
    QSignalSpy changes(&slider, &CpvSlider::Change);
    slider.setValue(150);
    EXPECT_EQ(slider.value(), 100);
    slider.setValue(-3);
    EXPECT_EQ(slider.value(), 0);
    QTest::keyClick(&slider, Qt::Key_Right);
    EXPECT_EQ(slider.value(), 1);
    ASSERT_EQ(changes.count(), 3);
    EXPECT_EQ(changes.last().at(0).toInt(), 1);
}

TEST(Twips, ConvertsAtTheScreensDensity) {
    const ui::Twips at96(15.0);
    EXPECT_EQ(at96.toPixels(8000), 533);
    EXPECT_EQ(at96.toPixels(1440), 96);
    EXPECT_DOUBLE_EQ(at96.toTwips(1024), 15360.0);
    const ui::Twips at120(12.0);
    EXPECT_EQ(at120.toPixels(1440), 120);
}

TEST(TwipsLayout, ReadsBackTheTwipsItWasGivenNotTheRoundedPixels) {
    ui::TwipsLayout layout(15.0);
    QWidget parent;
    auto* child = new QWidget(&parent);
    layout.place(child, 1388, 1488.5, 12600, 7807);
    EXPECT_EQ(child->geometry(), QRect(93, 99, 840, 520));
    EXPECT_DOUBLE_EQ(layout.top(child), 1488.5);
    EXPECT_DOUBLE_EQ(layout.height(child), 7807);
    layout.place(child, 0, 30);
    EXPECT_DOUBLE_EQ(layout.width(child), 12600);
    auto* unplaced = new QWidget(&parent);
    unplaced->setGeometry(10, 20, 30, 40);
    EXPECT_EQ(layout.rect(unplaced), QRectF(150, 300, 450, 600));
}

TEST(FirstPaint, RunsOnceWhenTheLoopTurnsAfterTheWindowsFirstPaint) {
    QWidget window;
    int runs = 0;
    bool paintedFirst = false;
    ui::afterFirstPaint(&window, [&] {
        ++runs;
        paintedFirst = window.isVisible();
    });
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 0) << "ran before the window was shown";
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_TRUE(QTest::qWaitFor([&] { return runs > 0; }, 2000));
    EXPECT_TRUE(paintedFirst);
    window.update();
    QTest::qWait(50);
    EXPECT_EQ(runs, 1);
}
