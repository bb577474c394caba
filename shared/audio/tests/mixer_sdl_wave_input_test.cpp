#include "SdlWaveInput.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

namespace audio {
namespace {

// SDL's disk driver records from a file, as fast as it can read it (SDL_DISKAUDIODELAY=0).
class SdlWaveInputTest : public ::testing::Test {
protected:
    void record(const std::vector<std::uint8_t>& samples) {
        path = std::filesystem::temp_directory_path() /
               ("mixer-wave-input-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".raw");
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(samples.data()), samples.size());
        setenv("SDL_DISKAUDIOFILEIN", path.c_str(), 1);
    }

    void TearDown() override {
        if (!path.empty())
            std::filesystem::remove(path);
    }

    // The time the input's reopening interval reads; moved by hand.
    SteadyTime now{};
    TimeSource clock() { return [this] { return now; }; }

    // Queues finished buffers again until `count` have finished; bounded by two seconds.
    static int waitForBuffers(SdlWaveInput& input, int count) {
        int finished = 0;
        for (int attempt = 0; attempt < 200 && finished < count; ++attempt) {
            finished += input.requeue();
            if (finished < count)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return finished;
    }

    std::filesystem::path path;
};

std::vector<std::uint8_t> silence(int count) { return std::vector<std::uint8_t>(count, 128); }

TEST_F(SdlWaveInputTest, PeakIsThatOfTheBufferThatFinishedLast) {
    const struct {
        int loudBuffer;  // which of the first two buffers holds the loud sample
        std::uint8_t sample;
        int peak;
    } cases[] = {{1, 200, 72}, {1, 0, 128}, {0, 255, 0}};
    for (const auto& c : cases) {
        std::vector<std::uint8_t> samples = silence(2 * WaveInput::kBufferBytes);
        samples[c.loudBuffer * WaveInput::kBufferBytes + 100] = c.sample;
        record(samples);
        SdlWaveInput input;
        ASSERT_TRUE(input.open());
        EXPECT_EQ(input.peak(), 0);
        // Both buffers finish before the first requeue; later sound waits for them to be queued again.
        for (int attempt = 0; attempt < 200 && input.finishedBuffers() < 2; ++attempt)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        EXPECT_EQ(input.requeue(), 2);
        EXPECT_EQ(input.peak(), c.peak) << "sample " << int(c.sample) << " in buffer " << c.loudBuffer;
        input.close();
    }
}

TEST_F(SdlWaveInputTest, RecordingGoesOnAfterBuffersAreQueuedAgain) {
    record(silence(WaveInput::kBufferBytes));
    SdlWaveInput input;
    ASSERT_TRUE(input.open());
    // A poll may find two buffers finished at once, so more than four can have finished by the time it looks.
    EXPECT_GE(waitForBuffers(input, 4), 4);
    EXPECT_EQ(input.peak(), 0);
}

TEST_F(SdlWaveInputTest, OpeningTwiceKeepsOneDeviceAndClosingIsHarmlessWhenClosed) {
    record(silence(16));
    SdlWaveInput input;
    input.close();
    ASSERT_TRUE(input.open());
    EXPECT_TRUE(input.open());
    input.close();
    input.close();
    EXPECT_EQ(input.requeue(), 0);
}

// The disk driver cannot open a capture file that does not exist, as a sound server that is not there yet.
TEST_F(SdlWaveInputTest, AFailedDeviceIsTriedAgainOnlyAfterItsIntervalAlsoFromRequeue) {
    setenv("SDL_DISKAUDIOFILEIN", "/nonexistent/mixer-wave-input.raw", 1);
    SdlWaveInput input(clock());
    EXPECT_FALSE(input.open());
    record(silence(WaveInput::kBufferBytes));
    now += ReopenThrottle::kInterval - std::chrono::milliseconds(1);
    EXPECT_FALSE(input.open()) << "tried again within the interval";
    EXPECT_EQ(input.requeue(), 0);
    EXPECT_FALSE(input.recording());
    now += std::chrono::milliseconds(1);
    input.requeue();
    EXPECT_TRUE(input.recording()) << "requeue() did not try again once the interval had passed";
    EXPECT_GE(waitForBuffers(input, 1), 1);
}

TEST_F(SdlWaveInputTest, AClosedInputIsNotOpenedAgainByRequeue) {
    setenv("SDL_DISKAUDIOFILEIN", "/nonexistent/mixer-wave-input.raw", 1);
    SdlWaveInput input(clock());
    EXPECT_FALSE(input.open());
    input.close();
    record(silence(16));
    now += ReopenThrottle::kInterval;
    EXPECT_EQ(input.requeue(), 0);
    EXPECT_FALSE(input.recording());
}

}  // namespace
}  // namespace audio
