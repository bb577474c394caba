#pragma once

#include "ClipTable.h"
#include "CpvSlider.h"
#include "DcButton.h"
#include "Form1.h"
#include "WindowDoubles.h"

#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

// The practice window on test doubles: virtual time, logged messages, a recording clip player and a mixer
// whose speakers run from 0 to 65535.
struct KalvoWindow : ::testing::Test, suite::testing::WindowDoubles {
    std::unique_ptr<kalvo::Form1> form;

    void SetUp() override {
        shell.setProgramFolder(QStringLiteral("/opt/kalvo"));
        addSpeakers(32768);
    }

    void start() {
        form = std::make_unique<kalvo::Form1>(shell, rnd, mmc1, mixer, waveIn);
        form->Form_Load();
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    // Types each character into the answer box as separate key strokes.
    void type(const QString& keys) {
        for (QChar key : keys) QTest::keyClick(form->textanswer, key.toLatin1());
    }
    void enter(QWidget* target) { QTest::keyClick(target, Qt::Key_Return); }

    // The next two draws give these operands for the range 0 to 5.
    void nextOperands(double first, double second) {
        rnd.push(first);
        rnd.push(second);
    }

    QString counts() const {
        return form->Label8->text() + "/" + form->Label9->text() + "/" + form->Label10->text();
    }

    std::vector<std::pair<int, int>> playedSpans() const {
        std::vector<std::pair<int, int>> spans;
        for (const auto& play : engine.plays()) spans.emplace_back(play.from, play.to);
        return spans;
    }
    static std::vector<std::pair<int, int>> spansOf(std::initializer_list<kalvo::Clip> clips, bool girl = true) {
        std::vector<std::pair<int, int>> spans;
        for (kalvo::Clip clip : clips)
            spans.emplace_back(kalvo::clipSpan(clip, girl).start, kalvo::clipSpan(clip, girl).end);
        return spans;
    }
};
