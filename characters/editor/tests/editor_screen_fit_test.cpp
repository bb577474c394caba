// The editor on the screens parents have: at 1366×768 and 1280×800 the window with its frame fits the screen, the
// status bar shows, and the right pane shows vorda's text box and the reading list whole, without a horizontal
// scroll bar; at 1024×768 the window still fits with its status bar. Choosing "话筒录音" never grows the window past
// the screen. Run on Xvfb under a window manager (on_screen.sh), at each size.
#include "editor_fixture.h"

#include "ChildFont.h"
#include "ReadingPicker.h"
#include "RecordingPanel.h"
#include "TextPreview.h"
#include "WindowFit.h"

#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>

namespace {

struct EditorScreenFit : EditorFixture {
    void showOnScreen() {
        // The editor's own type, as its main() sets it.
        QApplication::setFont(ui::childFont(11));
        window = std::make_unique<editor::EditorWindow>(
            editor::EditorWindow::Services{shell, dialogs, player, dictionary, voicer, recorder, takes});
        editor::showFitted(*window);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        // The window manager frames the window.
        ASSERT_TRUE(QTest::qWaitFor([this] { return window->frameGeometry() != window->geometry(); }, 5000));
        window->openVordaDatabase();
        QApplication::processEvents();
    }

    QRect screen() const { return window->screen()->availableGeometry(); }
    bool wide() const { return screen().width() >= 1280 && screen().height() >= 768; }

    // Where a widget is on the screen.
    static QRect onScreen(const QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); }

    void expectFits(const char* when) {
        QApplication::processEvents();
        EXPECT_TRUE(screen().contains(window->frameGeometry()))
            << when << ": the window with its frame " << rect(window->frameGeometry()) << " on a screen of "
            << rect(screen());
        const QStatusBar* status = window->statusBar();
        EXPECT_TRUE(status->isVisible()) << when;
        EXPECT_TRUE(screen().contains(onScreen(status))) << when << ": the status bar at " << rect(onScreen(status));
    }

    static std::string rect(const QRect& r) {
        return std::to_string(r.width()) + "x" + std::to_string(r.height()) + "+" + std::to_string(r.x()) + "+" +
               std::to_string(r.y());
    }
};

TEST_F(EditorScreenFit, TheWindowFitsTheScreen) {
    showOnScreen();
    expectFits("with a lesson open");
    if (!wide()) return;

    auto* pane = window->findChild<QScrollArea*>(QStringLiteral("previewPane"));
    ASSERT_NE(pane, nullptr);
    EXPECT_FALSE(pane->horizontalScrollBar()->isVisible()) << "the right pane scrolls sideways";
    const QRect shown = onScreen(pane->viewport());
    EXPECT_TRUE(shown.contains(onScreen(window->preview))) << "vorda's text box at " << rect(onScreen(window->preview))
                                                          << " in a pane showing " << rect(shown);
    EXPECT_TRUE(shown.contains(onScreen(window->picker))) << "the reading list at " << rect(onScreen(window->picker))
                                                         << " in a pane showing " << rect(shown);
}

TEST_F(EditorScreenFit, TheMicrophoneNeverGrowsTheWindowPastTheScreen) {
    showOnScreen();
    const QSize before = window->frameGeometry().size();
    QTest::mouseClick(window->form->micVoice, Qt::LeftButton);
    ASSERT_TRUE(window->recording->isVisible());
    expectFits("with the microphone chosen");
    EXPECT_EQ(window->frameGeometry().size(), before);
    if (wide()) {
        const auto* form = window->findChild<QScrollArea*>(QStringLiteral("formPane"));
        ASSERT_NE(form, nullptr);
        EXPECT_FALSE(form->horizontalScrollBar()->isVisible()) << "the form scrolls sideways";
    }
    // Nothing in the window asks for more room than the screen has.
    EXPECT_TRUE(screen().size().expandedTo(window->minimumSizeHint()) == screen().size())
        << "the window needs at least " << window->minimumSizeHint().width() << "x"
        << window->minimumSizeHint().height();
}

}  // namespace
