// The waveform as a parent uses it: presses, drags and keys go through Qt's window system queue to the window, so
// they reach the widget under the pointer or the one with the focus.
#include "WaveformView.h"

#include <QAccessible>
#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <qpa/qwindowsysteminterface.h>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace editor {
namespace {

constexpr int kRate = 16000;
// Four boundaries for three characters in a one-second recording: 0.125 s, 0.375 s, 0.625 s and
// 0.875 s.
const QVector<int> kBoundaries{2000, 6000, 10000, 14000};

// A window holds a record button before the view, so the focus starts on the button and Tab moves
// it to the view, as it would for a parent.
class WaveformViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(window.get());
        record = new QPushButton(QStringLiteral("录音"), window.get());
        view = new WaveformView(window.get());
        layout->addWidget(record);
        layout->addWidget(view);
        // One second of a sine at peak 0.5, at kRate.
        std::vector<float> samples(16000);
        for (std::size_t i = 0; i < samples.size(); ++i)
            samples[i] = 0.5f * float(std::sin(double(i) / 10.0));
        view->setRecording(samples, kRate, {QStringLiteral("月"), QStringLiteral("儿"), QStringLiteral("弯")},
                           kBoundaries);
        window->resize(820, 260);
        window->show();
        window->activateWindow();
        // Events go to the window's handle, so the window must be active before any test sends
        // them.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        // Each test starts with the focus off the view.
        record->setFocus();
    }

    // A sample position as a point on the view, in the window's pixels.
    QPoint at(int sample) const { return view->mapTo(window.get(), QPoint(view->xOf(sample), view->height() / 2)); }

    // Each event a second after the last, so no two presses make a double click.
    void mouse(QPoint point, QEvent::Type type, Qt::MouseButtons held, Qt::MouseButton button) {
        // Stamps a second apart keep two presses from making a double click.
        stamp += 1000;
        // Synchronous delivery handles the event before the call returns, so a test can check the
        // view right after.
        QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::SynchronousDelivery>(
            window->windowHandle(), stamp, QPointF(point), QPointF(window->mapToGlobal(point)), held, button, type);
    }
    void drag(QPoint from, QPoint to) {
        mouse(from, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
        // A move halfway and one at the target, so the view sees the drag pass through positions
        // before the release.
        mouse((from + to) / 2, QEvent::MouseMove, Qt::LeftButton, Qt::NoButton);
        mouse(to, QEvent::MouseMove, Qt::LeftButton, Qt::NoButton);
        // The release comes at the target, where the view places the handle a last time.
        mouse(to, QEvent::MouseButtonRelease, Qt::NoButton, Qt::LeftButton);
    }
    // A key pressed and let go where the focus is.
    void key(int code, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = {}) {
        // Each key sends a press and then a release, each with a later stamp.
        for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            stamp += 100;
            QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::SynchronousDelivery>(
                window->windowHandle(), stamp, type, code, modifiers, text);
        }
    }

    std::unique_ptr<QWidget> window;
    QPushButton* record = nullptr;
    WaveformView* view = nullptr;
    // Only grows, so every event comes after the one before it.
    unsigned long stamp = 1'000'000;
};

// One pixel of the view holds this many samples, so a drag lands within it of the pointer.
int samplesPerPixel(const WaveformView& view) { return 16000 / (view.width() - 20) + 1; }

TEST_F(WaveformViewTest, DraggingAHandleMovesItsBoundaryButNotPastItsNeighbours) {
    // The least distance the view keeps between neighbouring handles, in samples.
    const int shortest = kRate * WaveformView::kShortestSpanMs / 1000;
    const struct {
        const char* name;
        int boundary;
        int to;        // where the pointer is let go, as a sample position
        int expected;  // where the boundary ends up
    } cases[] = {
        {"within its room", 1, 8000, 8000},
        {"past its right neighbour", 1, 12000, 10000 - shortest},
        {"past its left neighbour", 2, 3000, 6000 + shortest},
        {"the first one before the start", 0, -3000, 0},
        {"the last one after the end", 3, 19000, 16000},
    };
    // Setting the recording again puts every boundary back and resets the choice and any drag, so
    // the cases do not depend on each other.
    for (const auto& c : cases) {
        view->setRecording(std::vector<float>(16000, 0.1f), kRate,
                           {QStringLiteral("月"), QStringLiteral("儿"), QStringLiteral("弯")}, kBoundaries);
        QSignalSpy changed(view, &WaveformView::boundariesChanged);
        QSignalSpy played(view, &WaveformView::playRequested);
        drag(at(kBoundaries[c.boundary]), at(c.to));
        QVector<int> expected = kBoundaries;
        expected[c.boundary] = c.expected;
        for (int i = 0; i < expected.size(); ++i)
            EXPECT_NEAR(view->boundaries()[i], expected[i], i == c.boundary ? samplesPerPixel(*view) : 0)
                << c.name << ", boundary " << i;
        // A drag has two moves and a release but gives one boundariesChanged.
        ASSERT_EQ(changed.count(), 1) << c.name;
        EXPECT_EQ(changed.front().front().value<QVector<int>>(), view->boundaries()) << c.name;
        EXPECT_EQ(played.count(), 0) << c.name;
        // Taking a handle by the pointer also chooses it.
        EXPECT_EQ(view->selectedBoundary(), c.boundary) << c.name;
    }
}

// Sample 500 lies before the first handle at 2000, so it belongs to no character. A wobble of 2
// pixels still counts as a click, and one of 30 does not.
TEST_F(WaveformViewTest, AClickBetweenTwoHandlesAsksToHearThatCharacter) {
    const struct {
        const char* name;
        int sample;
        int wobble;     // pixels the pointer moves between press and release
        int character;  // -1: nothing asked
    } cases[] = {
        {"the first character", 4000, 0, 0},
        {"the last character, with a shaky hand", 12500, 2, 2},
        {"before the first handle", 500, 0, -1},
        {"a press that wanders off is no click", 8000, 30, -1},
    };
    for (const auto& c : cases) {
        QSignalSpy played(view, &WaveformView::playRequested);
        QSignalSpy changed(view, &WaveformView::boundariesChanged);
        const QPoint press = at(c.sample);
        mouse(press, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
        mouse(press + QPoint(c.wobble, 0), QEvent::MouseButtonRelease, Qt::NoButton, Qt::LeftButton);
        EXPECT_EQ(changed.count(), 0) << c.name;
        if (c.character < 0) {
            EXPECT_EQ(played.count(), 0) << c.name;
            continue;
        }
        ASSERT_EQ(played.count(), 1) << c.name;
        const QList<QVariant> asked = played.front();
        EXPECT_EQ(asked[0].toInt(), c.character) << c.name;
        // The character is asked for together with the sample range between its two boundaries.
        EXPECT_EQ(asked[1].toInt(), kBoundaries[c.character]) << c.name;
        EXPECT_EQ(asked[2].toInt(), kBoundaries[c.character + 1]) << c.name;
    }
    // The view's strong focus policy lets a click take the focus from the button.
    EXPECT_EQ(QApplication::focusWidget(), view) << "a click on the view takes the focus";
}

TEST_F(WaveformViewTest, TheKeyboardChoosesMovesAndPlaysAHandle) {
    QSignalSpy changed(view, &WaveformView::boundariesChanged);
    QSignalSpy played(view, &WaveformView::playRequested);
    ASSERT_EQ(QApplication::focusWidget(), record);
    key(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), view);

    // The choice starts at handle 0, so one Down chooses handle 1.
    key(Qt::Key_Down);
    EXPECT_EQ(view->selectedBoundary(), 1);
    for (int i = 0; i < 3; ++i)
        key(Qt::Key_Right);
    // The test expects each step to be 160 samples, that is 10 ms at 16000 Hz.
    EXPECT_EQ(view->boundaries()[1], 6000 + 3 * 160);
    key(Qt::Key_Left, Qt::ShiftModifier);
    // With Shift held, the test expects a step of 1600 samples, that is 100 ms.
    EXPECT_EQ(view->boundaries()[1], 6000 + 3 * 160 - 1600);
    // Three Right presses and one Shift+Left press, each moving the handle, give four signals.
    EXPECT_EQ(changed.count(), 4);
    EXPECT_EQ(view->boundaries()[0], 2000) << "another handle moved";

    key(Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    ASSERT_EQ(played.count(), 1);
    EXPECT_EQ(played.front()[0].toInt(), 1);
    // 6000 + 480 - 1600 = 4880, where handle 1 now lies. Character 1 runs from there to handle 2
    // at 10000.
    EXPECT_EQ(played.front()[1].toInt(), 4880);
    EXPECT_EQ(played.front()[2].toInt(), 10000);

    // The end handle plays the last character; the choice stops at either end.
    for (int i = 0; i < 5; ++i)
        key(Qt::Key_Down);
    // Five Downs from handle 1 stop at handle 3, the last of four.
    EXPECT_EQ(view->selectedBoundary(), 3);
    key(Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    ASSERT_EQ(played.count(), 2);
    // Handle 3 ends character 2, so playing it asks for that character.
    EXPECT_EQ(played.back()[0].toInt(), 2);
    for (int i = 0; i < 5; ++i)
        key(Qt::Key_Up);
    // Five Ups stop at handle 0.
    EXPECT_EQ(view->selectedBoundary(), 0);

    key(Qt::Key_Tab);
    // Keys the view does not use, Tab among them, still move the focus.
    EXPECT_NE(QApplication::focusWidget(), view) << "Tab leaves the view again";
}

TEST_F(WaveformViewTest, AssistiveToolsSeeASliderNamedForTheViewAndTheChosenHandle) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(view);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::Slider);
    EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("录音波形"));
    // Handle 0 at 2000 samples lies at 0.125 s, shown with two decimals.
    EXPECT_EQ(accessible->text(QAccessible::Description), QStringLiteral("第 1 条分界线，“月”的开头，在 0.13 秒"));
    // Handle 3 is dragged from 14000 to 15000, that is 0.9375 s, shown as 0.94.
    drag(at(14000), at(15000));
    EXPECT_EQ(accessible->text(QAccessible::Description), QStringLiteral("第 4 条分界线，“弯”的结尾，在 0.94 秒"))
        << "the handle that was dragged is the chosen one, where it was let go";
}

// Minimum and maximum are the chosen handle's room in milliseconds. With 20 ms (320 samples) kept
// between handles, handle 0 may go from 0 to 6000 - 320 = 5680 samples, that is 355 ms. Setting it
// to 300 ms puts it at 4800. Handle 1 then has 5120 to 9680 samples (320 to 605 ms), so 100 ms is
// clamped up to 5120. Handle 3 is clamped to the recording's end at 16000.
TEST_F(WaveformViewTest, AssistiveToolsMoveTheChosenHandleThroughItsValue) {
    QAccessibleValueInterface* value = QAccessible::queryAccessibleInterface(view)->valueInterface();
    ASSERT_NE(value, nullptr);
    QSignalSpy changed(view, &WaveformView::boundariesChanged);
    const struct {
        int chosen;
        int set;       // ms
        int expected;  // sample position afterwards
        int minimum;   // ms, before the move
        int maximum;
    } cases[] = {
        {0, 300, 4800, 0, 355},
        {1, 100, 4800 + 320, 320, 605},
        {3, 5000, 16000, 645, 1000},
    };
    for (const auto& c : cases) {
        // The cases go in rising order, so Down only has to move the choice forward.
        while (view->selectedBoundary() < c.chosen)
            key(Qt::Key_Down);
        EXPECT_EQ(value->minimumValue().toInt(), c.minimum) << "handle " << c.chosen;
        EXPECT_EQ(value->maximumValue().toInt(), c.maximum) << "handle " << c.chosen;
        value->setCurrentValue(c.set);
        EXPECT_EQ(view->boundaries()[c.chosen], c.expected) << "handle " << c.chosen;
        // At 16000 Hz a millisecond is 16 samples, so the value read back is the placed sample
        // divided by 16.
        EXPECT_EQ(value->currentValue().toInt(), c.expected / 16) << "handle " << c.chosen;
    }
    // Each setCurrentValue moved its handle, so each gave exactly one signal.
    EXPECT_EQ(changed.count(), 3);
    EXPECT_EQ(view->boundaries(), (QVector<int>{4800, 5120, 10000, 16000}));
}

}  // namespace
}  // namespace editor
