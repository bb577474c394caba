// Every default lesson shown in vorda's own window at 1024×768: each row stays one line in the type size the
// lesson text box is given, and the whole lesson shows without scrolling.
#include "FakeShell.h"
#include "Form1.h"
#include "MciControl.h"
#include "MemoryMixer.h"
#include "MemoryWaveInput.h"
#include "RecordingEngine.h"
#include "Rnd.h"

#include <QApplication>
#include <QFileInfo>
#include <QListWidget>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <gtest/gtest.h>

namespace {

// Builds the main form against fakes, as at startup, then selects each non-blank lesson in turn
// and measures how its rows were laid out in Text1.
TEST(DefaultLessonRows, FitTheLessonTextBoxAt1024x768) {
    ui::FakeShell shell;
    shell.setProgramFolder(QFileInfo(QStringLiteral(VORDA_LESSON_DB)).absolutePath());
    // The shell measures the screen in twips, 15 to a pixel at 96 dpi, so this gives a 1024×768
    // screen.
    shell.setScreenTwips(QSize(1024 * 15, 768 * 15));
    ui::ScriptedRnd rnd;
    audio::RecordingEngine engine{[&shell] { return shell.now(); }};
    audio::MciControl mmc1{engine};
    audio::MemoryMixer mixer;
    audio::MemoryWaveInput waveIn;
    vorda::Form1 form(shell, rnd, mmc1, mixer, waveIn);
    form.Form_Load();
    form.show();
    QApplication::processEvents();
    // The streamed message is built only when the assertion fails, so front() is reached only when
    // there is a message.
    ASSERT_TRUE(shell.messages().empty()) << shell.messages().front().text.toStdString();

    int lessons = 0;
    for (int i = 0; i < form.List1->count(); ++i) {
        QListWidgetItem* item = form.List1->item(i);
        if (item->text().trimmed().isEmpty()) continue;
        ++lessons;
        form.List1->setCurrentItem(item);
        // Lets the selection's handlers fill Text1 and lay it out before it is measured.
        QApplication::processEvents();
        const std::string name = item->text().toStdString();
        ASSERT_TRUE(form.Text1->isVisible()) << name;
        EXPECT_EQ(form.Text1->rowPointSize(), form.Text1->font().pointSizeF()) << name << ": the type had to shrink";
        for (QTextBlock block = form.Text1->document()->begin(); block.isValid(); block = block.next())
            EXPECT_EQ(block.layout()->lineCount(), 1) << name << ": " << block.text().toStdString();
        EXPECT_EQ(form.Text1->verticalScrollBar()->maximum(), 0) << name << ": the text is taller than the box";
    }
    // A floor on the count, so a list that loaded no lessons cannot pass.
    EXPECT_GE(lessons, 40);
    EXPECT_TRUE(shell.messages().empty());
}

}  // namespace
