#include "SdlSoundCapture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

namespace audio {
namespace {

// SDL's disk driver records from a file of raw samples in the format the device was opened with, as fast as it
// can read it (SDL_DISKAUDIODELAY=0).
class SdlSoundCaptureTest : public ::testing::Test {
protected:
    void hear(const std::vector<float>& samples) {
        path = std::filesystem::temp_directory_path() /
               ("sound-capture-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".raw");
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(samples.data()), std::streamsize(samples.size() * sizeof(float)));
        setenv("SDL_DISKAUDIOFILEIN", path.c_str(), 1);
    }

    void TearDown() override {
        if (!path.empty())
            std::filesystem::remove(path);
    }

    // Takes samples until at least `count` have come; bounded by two seconds.
    static std::vector<float> takeAtLeast(SdlSoundCapture& capture, std::size_t count) {
        std::vector<float> all;
        for (int attempt = 0; attempt < 200 && all.size() < count; ++attempt) {
            const std::vector<float> more = capture.take();
            all.insert(all.end(), more.begin(), more.end());
            if (all.size() < count)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return all;
    }

    std::filesystem::path path;
};

TEST_F(SdlSoundCaptureTest, KeepsEverySampleInOrderUntilTaken) {
    std::vector<float> heard(20000);
    for (std::size_t i = 0; i < heard.size(); ++i)
        heard[i] = float(int(i % 200) - 100) / 128.0f;
    hear(heard);
    SdlSoundCapture capture;
    ASSERT_TRUE(capture.open());
    EXPECT_EQ(capture.sampleRate(), SdlSoundCapture::kWantedRate);
    const std::vector<float> taken = takeAtLeast(capture, heard.size());
    ASSERT_GE(taken.size(), heard.size());
    EXPECT_EQ(std::vector<float>(taken.begin(), taken.begin() + std::ptrdiff_t(heard.size())), heard);
    capture.close();
}

TEST_F(SdlSoundCaptureTest, ClosingDropsWhatWasNotTakenAndIsHarmlessTwice) {
    hear(std::vector<float>(4096, 0.5f));
    SdlSoundCapture capture;
    ASSERT_TRUE(capture.open());
    EXPECT_TRUE(capture.open());
    EXPECT_FALSE(takeAtLeast(capture, 1).empty());
    capture.close();
    capture.close();
    EXPECT_TRUE(capture.take().empty());
}

// The disk driver cannot open a capture file that does not exist, as when no microphone is plugged in.
TEST_F(SdlSoundCaptureTest, AMissingDeviceDoesNotOpen) {
    setenv("SDL_DISKAUDIOFILEIN", "/nonexistent/sound-capture.raw", 1);
    SdlSoundCapture capture;
    EXPECT_FALSE(capture.open());
    EXPECT_TRUE(capture.take().empty());
}

}  // namespace
}  // namespace audio
