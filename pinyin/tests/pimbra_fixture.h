#pragma once

#include "Form1.h"
#include "RecordingMovieControl.h"
#include "WindowDoubles.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace pinyin::testing {

// A Pimbra window on test doubles: a fake shell whose program folder is a fresh temporary folder, a recording
// movie control and an in-memory mixer whose speakers have a volume control (0 … 65535) and a mute switch.
class PimbraFixture : public ::testing::Test, public suite::testing::WindowDoubles {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        shell.setProgramFolder(folder.path());
        speakerVolume = addSpeakers(65535);
    }

    // Starts (or restarts) the program: a new window on the same mixer and program folder.
    Form1& start() {
        window.reset();
        movies.push_back(std::make_unique<RecordingMovieControl>());
        movie = movies.back().get();
        window = std::make_unique<Form1>(shell, *movie, mixer, waveIn);
        return *window;
    }

    // Puts a movie file into the program folder, e.g. addMovie("\\mv\\a.mv").
    QString addMovie(const QString& relative) {
        const QString path = shell.dataPath(relative);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("movie");
        return path;
    }

    QAction* item(const QString& control) const {
        auto* action = window->findChild<QAction*>(control);
        EXPECT_NE(action, nullptr) << control.toStdString();
        return action;
    }

    std::int32_t speakerValue() const {
        return *mixer.value(audio::MIXERLINE_COMPONENTTYPE_DST_SPEAKERS, audio::MIXERCONTROL_CONTROLTYPE_VOLUME);
    }
    bool muteSwitch() const {
        return *mixer.value(audio::MIXERLINE_COMPONENTTYPE_DST_SPEAKERS, audio::MIXERCONTROL_CONTROLTYPE_MUTE) != 0;
    }

    QTemporaryDir folder;
    std::uint32_t speakerVolume = 0;
    std::unique_ptr<Form1> window;
    std::vector<std::unique_ptr<RecordingMovieControl>> movies;
    RecordingMovieControl* movie = nullptr;
};

}  // namespace pinyin::testing
