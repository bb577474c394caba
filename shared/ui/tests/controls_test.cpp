#include "CpvSlider.h"
#include "DcButton.h"
#include "Twips.h"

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
