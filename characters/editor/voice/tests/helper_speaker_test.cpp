// The editor's words go to its speech helper, a process of its own: what it says comes back, and a helper that
// hangs, cannot start, ends or fails gives a clear message instead of a frozen window.
#include "HelperSpeaker.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>

namespace {

using editor::HelperSpeaker;
using namespace std::chrono_literals;

QString text(const char16_t* s) { return QString::fromUtf16(s); }

// A helper written as a shell script.
HelperSpeaker script(const QString& commands, std::chrono::milliseconds limit) {
    return HelperSpeaker(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), commands}, limit);
}

TEST(HelperSpeaker, SaysWordsThroughTheRealHelperTheSameEachTime) {
    HelperSpeaker helper(QString::fromLocal8Bit(std::getenv("VORDA_EDITOR_SPEECH")));
    EXPECT_EQ(helper.sampleRate(), 0);
    const std::vector<float> first = helper.say("xiao3", speech::Voice::female, 160);
    EXPECT_EQ(helper.sampleRate(), 22050);
    ASSERT_GT(first.size(), 2205u);
    EXPECT_GT(*std::max_element(first.begin(), first.end()), 0.05f);
    // The engine starts afresh for every word: the same word is the same samples, whatever came between.
    EXPECT_NE(helper.say("小", speech::Voice::male, 300), first);
    EXPECT_EQ(helper.say("xiao3", speech::Voice::female, 160), first);
}

struct Failure {
    const char* what;
    QString commands;
    std::chrono::milliseconds limit;
    QString message;  // what the person is told
    bool stopped;     // SpeakingStopped rather than the engine's own failure
};

struct HelperFailures : testing::TestWithParam<Failure> {};

TEST_P(HelperFailures, AreToldInsteadOfHanging) {
    const Failure& f = GetParam();
    HelperSpeaker helper = script(f.commands, f.limit);
    try {
        helper.say("xiao3", speech::Voice::female, 160);
        FAIL() << "the word was said";
    } catch (const editor::SpeakingStopped& e) {
        EXPECT_TRUE(f.stopped);
        EXPECT_EQ(QString::fromUtf8(e.what()), f.message);
    } catch (const std::runtime_error& e) {
        EXPECT_FALSE(f.stopped);
        EXPECT_EQ(QString::fromUtf8(e.what()), f.message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Helpers, HelperFailures,
    testing::Values(
        Failure{"hangs", QStringLiteral("exec cat > /dev/null"), 300ms,
                text(u"语音合成在0.3秒内没有完成，已经停止。请再试一次。"), true},
        Failure{"ends", QStringLiteral("exit 3"), 10s, text(u"语音合成程序意外停止了。请再试一次。"), true},
        Failure{"fails", QStringLiteral("read line; echo 'error espeak-ng: no voice cmn'; exec cat > /dev/null"), 10s,
                QStringLiteral("espeak-ng: no voice cmn"), false},
        Failure{"answers nonsense", QStringLiteral("read line; echo 'ok many'; exec cat > /dev/null"), 10s,
                QStringLiteral("the speech helper gave a broken answer: ok many"), false}),
    [](const testing::TestParamInfo<Failure>& info) {
        std::string name = info.param.what;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

TEST(HelperSpeaker, AHelperThatCannotStartIsNamed) {
    HelperSpeaker helper(QStringLiteral("/nonexistent/vorda-editor-speech"));
    try {
        helper.say("xiao3", speech::Voice::female, 160);
        FAIL() << "the word was said";
    } catch (const editor::SpeakingStopped& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), text(u"无法启动语音合成程序(/nonexistent/vorda-editor-speech)。"));
    }
}

TEST(HelperSpeaker, CancelEndsTheWaitAtOnce) {
    // Far longer than the test may take: only cancel() can end this wait.
    HelperSpeaker helper = script(QStringLiteral("exec cat > /dev/null"), 600s);
    QTimer::singleShot(50, [&helper] { helper.cancel(); });
    try {
        helper.say("xiao3", speech::Voice::female, 160);
        FAIL() << "the word was said";
    } catch (const editor::SpeakingStopped& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), text(u"已经取消。"));
    }
    // Between words there is nothing to cancel.
    helper.cancel();
}

TEST(HelperSpeaker, AfterAHangTheNextWordHasANewHelper) {
    // The first helper hangs; the second answers with two samples.
    QTemporaryDir dir;
    const QString started = dir.filePath(QStringLiteral("started"));
    HelperSpeaker helper = script(QStringLiteral("if [ -e '%1' ]; then read line; printf 'ok 16000 2\\n'; "
                                                 "head -c 8 /dev/zero; exec cat > /dev/null; "
                                                 "else touch '%1'; exec cat > /dev/null; fi")
                                      .arg(started),
                                  300ms);
    EXPECT_THROW(helper.say("xiao3", speech::Voice::female, 160), editor::SpeakingStopped);
    EXPECT_TRUE(QFileInfo::exists(started));
    EXPECT_EQ(helper.say("xiao3", speech::Voice::female, 160), (std::vector<float>{0.0f, 0.0f}));
    EXPECT_EQ(helper.sampleRate(), 16000);
}

}  // namespace
