/*
 * Exercises the SDL host's audio output and its timer on SDL's dummy audio driver, so no sound
 * hardware is needed. The callbacks run outside the test's own thread and report through atomic
 * counters, which the tests poll with a time limit. After a lock, a close or a stop, the tests let
 * some time pass and check that the counters stand still.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <atomic>
#include <cstdlib>

#include "platform/host.h"

namespace {

std::atomic<int> MixerCalls;
std::atomic<std::size_t> LastSampleCount;

void CountingMixer(std::span<std::int16_t> samples) noexcept {
    std::fill(samples.begin(), samples.end(), std::int16_t{0});
    // Stored before the counter goes up, so a test that has seen the call counted also finds its
    // sample count.
    LastSampleCount = samples.size();
    ++MixerCalls;
}

std::atomic<int> TimerCalls;
std::atomic<bool> TimerInside;

// Takes 15 ms although the tests ask for a 5 ms period, so a stop can easily fall inside a call.
void SlowTimerRoutine() noexcept {
    TimerInside = true;
    SDL_Delay(15);   // still running when the stop is asked for
    ++TimerCalls;
    TimerInside = false;
}

// The limit counts sleeps of 5 ms, not real time, so 2000 means at least 400 sleeps and may last
// longer on a busy machine.
bool WaitFor(const std::atomic<int>& counter, int atLeast, std::uint32_t timeoutMs) {
    for (std::uint32_t waited = 0; counter < atLeast && waited < timeoutMs; waited += 5) SDL_Delay(5);
    return counter >= atLeast;
}

class SdlAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Must come before the audio subsystem starts, because SDL picks its driver then.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
    }
    void TearDown() override {
        // The callbacks are ended before the subsystem goes away. This also runs when an ASSERT
        // has cut a test short with the device or timer still going.
        SdlHost.closeAudio();
        SdlHost.stopTimer();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
};

}  // namespace

TEST_F(SdlAudioTest, TheDefaultDeviceComesFirstAndPullsFromTheMixer) {
    ASSERT_GE(SdlHost.audioDeviceCount(), 1);
    char name[64] = {};
    EXPECT_TRUE(SdlHost.audioDeviceName(0, name, sizeof name));
    EXPECT_STRNE(name, "");
    // Valid indexes run from 0 to the count less one, so the count itself is the first that must
    // be refused.
    EXPECT_FALSE(SdlHost.audioDeviceName(SdlHost.audioDeviceCount(), name, sizeof name));
    EXPECT_FALSE(SdlHost.audioDeviceName(0, name, 0));

    EXPECT_FALSE(SdlHost.openAudio(0, {.channels = 2, .rate = 22050, .bits = 8}, CountingMixer));
    EXPECT_FALSE(SdlHost.openAudio(SdlHost.audioDeviceCount(), {}, CountingMixer));
    MixerCalls = 0;
    ASSERT_TRUE(SdlHost.openAudio(0, {.channels = 2, .rate = 22050, .bits = 16}, CountingMixer)) << SdlHost.lastError();
    ASSERT_TRUE(WaitFor(MixerCalls, 2, 2000));
    EXPECT_EQ(LastSampleCount % 2, 0u) << "whole stereo frames";

    SdlHost.lockAudio();
    // Read after the lock is taken; a call finishing just before it would otherwise look like one
    // made during it.
    int whileLocked = MixerCalls;
    SDL_Delay(80);
    EXPECT_EQ(MixerCalls, whileLocked) << "the mixer stays out while the lock is held";
    SdlHost.unlockAudio();
    EXPECT_TRUE(WaitFor(MixerCalls, whileLocked + 1, 2000));

    SdlHost.closeAudio();
    int afterClose = MixerCalls;
    SDL_Delay(60);
    EXPECT_EQ(MixerCalls, afterClose);
}

TEST_F(SdlAudioTest, TheTimerRunsUntilStoppedAndStopWaitsForARunningCall) {
    TimerCalls = 0;
    ASSERT_TRUE(SdlHost.startTimer(5, SlowTimerRoutine));
    EXPECT_FALSE(SdlHost.startTimer(5, SlowTimerRoutine)) << "one timer at a time";
    ASSERT_TRUE(WaitFor(TimerCalls, 3, 2000));
    while (!TimerInside) SDL_Delay(1);
    // Called while the routine is in its sleep, so it has to wait for that call to finish before
    // it returns.
    SdlHost.stopTimer();
    EXPECT_FALSE(TimerInside) << "stop returned while the routine ran";
    int stopped = TimerCalls;
    SDL_Delay(40);
    EXPECT_EQ(TimerCalls, stopped);
    SdlHost.stopTimer();   // a second stop does nothing
    TimerCalls = 0;
    ASSERT_TRUE(SdlHost.startTimer(5, SlowTimerRoutine)) << "it can start again";
    EXPECT_TRUE(WaitFor(TimerCalls, 1, 2000));
}
