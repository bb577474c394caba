/*
 * Tests for the shared widgets and helpers. DcButton must click on Enter, keypad Enter and Space,
 * but only once for a key held down with auto-repeat; the key sequences are built from KeyAt
 * events with real time stamps and sent to the focused widget. CpvSlider must clamp its value to 0
 * to 100 and signal each change. Twips and TwipsLayout convert between twips and pixels at a given
 * twips-per-pixel factor, and afterFirstPaint must run its work once, only after the window first
 * shows.
 */
#include "CpvSlider.h"
#include "DcButton.h"
#include "FirstPaint.h"
#include "Twips.h"
#include "TwipsLayout.h"

#include <QApplication>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <vector>

using ui::CpvSlider;
using ui::DcButton;

// A new button for each key keeps each spy's count to that key alone.
TEST(DcButton, ClicksOnEnterReturnAndSpaceWhileFocused) {
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        DcButton button(QStringLiteral("出 题"));
        QSignalSpy clicks(&button, &QPushButton::clicked);
        QTest::keyClick(&button, key);
        EXPECT_EQ(clicks.count(), 1) << "key " << key;
    }
}

// Key A must not click, and once disabled even Return must not; both together leave zero clicks.
TEST(DcButton, IgnoresOtherKeysAndClicksNothingWhileDisabled) {
    DcButton button(QStringLiteral("答 题"));
    QSignalSpy clicks(&button, &QPushButton::clicked);
    QTest::keyClick(&button, Qt::Key_A);
    button.setEnabled(false);
    QTest::keyClick(&button, Qt::Key_Return);
    EXPECT_EQ(clicks.count(), 0);
}

namespace {

// A key event as the window system delivers it: with its time stamp, flagged as auto-repeat or not.
struct KeyAt {
    QEvent::Type type;
    Qt::Key key;
    // Passed to QKeyEvent::setTimestamp, so it is in milliseconds.
    quint64 at;
    // Becomes the event's auto-repeat flag.
    bool flagged = false;
};

// A key held from `from` to `to`: one press, then the release and press pairs of auto-repeat with equal time
// stamps, as X11 sends them. Qt flags a pair only when both had arrived together; here every other pair is flagged.
std::vector<KeyAt> held(Qt::Key key, quint64 from, quint64 to) {
    // For 1000 to 2040 the repeats come at 1500, 1533, and so on up to 2028: 17 release and press
    // pairs, then the last release at 2040.
    std::vector<KeyAt> events{{QEvent::KeyPress, key, from}};
    for (quint64 t = from + 500; t < to; t += 33) {
        // The time stamps alternate between even and odd (1500 flagged, 1533 not), so the button
        // cannot rely on the flag alone to tell a repeat.
        const bool flagged = t % 2 == 0;
        events.push_back({QEvent::KeyRelease, key, t, flagged});
        events.push_back({QEvent::KeyPress, key, t, flagged});
    }
    // The closing release is never flagged, as the real key-up is not a repeat.
    events.push_back({QEvent::KeyRelease, key, to});
    return events;
}

std::vector<KeyAt> stroke(Qt::Key key, quint64 pressedAt, quint64 releasedAt) {
    return {{QEvent::KeyPress, key, pressedAt}, {QEvent::KeyRelease, key, releasedAt}};
}

// The first vector is taken by value and extended, so chained sums like held(...) + stroke(...)
// keep each part in order.
std::vector<KeyAt> operator+(std::vector<KeyAt> first, const std::vector<KeyAt>& then) {
    first.insert(first.end(), then.begin(), then.end());
    return first;
}

}  // namespace

TEST(DcButton, AHeldKeyClicksOnceAndSeparateStrokesClickEach) {
    struct Case {
        const char* what;
        std::vector<KeyAt> keys;
        int clicks;
    };
    // A new press 1 ms after a release still counts as its own stroke, and a Space released at the
    // very moment Enter goes down gives two clicks. Strokes whose stamps are all zero, as a
    // program sends them, must each click.
    const Case cases[] = {
        {"a held Enter", held(Qt::Key_Return, 1000, 2040), 1},
        {"a held keypad Enter", held(Qt::Key_Enter, 1000, 2040), 1},
        {"a held Space", held(Qt::Key_Space, 1000, 2040), 1},
        {"a held Enter, then a new stroke", held(Qt::Key_Return, 1000, 2040) + stroke(Qt::Key_Return, 2300, 2380), 2},
        {"a quick double Enter", stroke(Qt::Key_Return, 2100, 2150) + stroke(Qt::Key_Return, 2151, 2190), 2},
        {"Space let go as Enter goes down", stroke(Qt::Key_Space, 1000, 1200) + stroke(Qt::Key_Return, 1200, 1300), 2},
        {"two strokes made by the program (no time stamps)",
         stroke(Qt::Key_Return, 0, 0) + stroke(Qt::Key_Return, 0, 0), 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DcButton button(QStringLiteral("出 题"));
        // The button has to be shown, active and focused so the events sent to the focus widget
        // really reach it.
        button.show();
        button.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&button));
        button.setFocus();
        ASSERT_EQ(QApplication::focusWidget(), &button);
        QSignalSpy clicks(&button, &QPushButton::clicked);
        for (const KeyAt& k : c.keys) {
            // Only Space carries text (" "); Enter and keypad Enter are sent with none.
            QKeyEvent event(k.type, k.key, Qt::NoModifier, k.key == Qt::Key_Space ? QStringLiteral(" ") : QString(),
                            k.flagged);
            event.setTimestamp(k.at);
            QCoreApplication::sendEvent(QApplication::focusWidget(), &event);
        }
        EXPECT_EQ(clicks.count(), c.clicks);
    }
}

TEST(CpvSlider, HoldsZeroToHundredAndSignalsEveryChange) {
    CpvSlider slider;
    QSignalSpy changes(&slider, &CpvSlider::Change);
    slider.setValue(150);
    // 150 is clamped to 100 and -3 to 0; the Right key then moves it from 0 to 1.
    EXPECT_EQ(slider.value(), 100);
    slider.setValue(-3);
    EXPECT_EQ(slider.value(), 0);
    QTest::keyClick(&slider, Qt::Key_Right);
    EXPECT_EQ(slider.value(), 1);
    // Three changes (100, 0 and 1) give exactly three Change signals, the last one carrying 1.
    ASSERT_EQ(changes.count(), 3);
    EXPECT_EQ(changes.last().at(0).toInt(), 1);
}

TEST(Twips, ConvertsAtTheScreensDensity) {
    // At 15 twips a pixel: 8000 / 15 = 533.3 gives 533 pixels, 1440 gives 96, and 1024 pixels give
    // 15360 twips.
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
    // 1388 / 15 = 92.5 becomes 93, 1488.5 / 15 = 99.2 becomes 99, 12600 / 15 = 840 and 7807 / 15 =
    // 520.5 becomes 520, while top and height read back the twips as given.
    layout.place(child, 1388, 1488.5, 12600, 7807);
    EXPECT_EQ(child->geometry(), QRect(93, 99, 840, 520));
    EXPECT_DOUBLE_EQ(layout.top(child), 1488.5);
    EXPECT_DOUBLE_EQ(layout.height(child), 7807);
    // Given only a position, place moves the child and keeps the width of 12600 twips from before.
    layout.place(child, 0, 30);
    EXPECT_DOUBLE_EQ(layout.width(child), 12600);
    auto* unplaced = new QWidget(&parent);
    unplaced->setGeometry(10, 20, 30, 40);
    // A widget never placed is read from its pixel geometry times 15: 10, 20, 30, 40 become 150,
    // 300, 450, 600.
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
    // Turning the event loop before show must not run the work.
    EXPECT_EQ(runs, 0) << "ran before the window was shown";
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_TRUE(QTest::qWaitFor([&] { return runs > 0; }, 2000));
    EXPECT_TRUE(paintedFirst);
    // A repaint after the first one must not run it again, so runs stays at 1.
    window.update();
    QTest::qWait(50);
    EXPECT_EQ(runs, 1);
}
