// The stream lock with real threads: a host whose timer and audio device run on threads of their
// own, as the SDL host's do. Meant to run under ThreadSanitizer too (test.sh's build-tsan).
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/sound.h"
#include "platform/sound_streams.h"
#include "platform/sound_wave.h"
#include "sound_test_support.h"
#include "support/temp_folder.h"

namespace {

constexpr std::chrono::milliseconds TimerPeriod{1};   // faster than the game's, to meet more races

// Stands for the audio device's own lock: the mixer thread holds it during each mix, and LockAudio
// takes it for everyone else.
std::mutex AudioMutex;
std::thread MixerThread;
std::atomic<bool> MixerRunning;
std::thread TimerThread;
std::atomic<bool> TimerRunning;
// True only on the thread made by StartTimer, so that a hold never catches an audio lock taken by
// the main thread.
thread_local bool OnTimerThread = false;

// Holding a refill: the next refill stops in its first audio lock until it is let go.
std::mutex HoldMutex;
std::condition_variable HoldChanged;
std::atomic<bool> HoldNextRefill;
bool RefillHeld = false;
bool RefillLetGo = false;

void SleepFor(std::uint32_t ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

bool OpenAudio(std::int32_t, const HostAudioFormat&, HostAudioMixer mixer) {
    MixerRunning = true;
    MixerThread = std::thread([mixer] {
        std::vector<std::int16_t> samples(512);
        while (MixerRunning) {
            {
                // Held for the mix alone and released before the sleep, so other threads get a
                // chance to take it.
                std::lock_guard lock(AudioMutex);
                mixer(samples);
            }
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    });
    return true;
}

void CloseAudio() {
    // The flag has to fall before the join, or the loop would never end. Once the join returns, no
    // mix is running, and a second close finds nothing to join.
    MixerRunning = false;
    if (MixerThread.joinable()) MixerThread.join();
}

void LockAudio() {
    // The exchange clears the request as it reads it, so a single refill is caught. It waits
    // before taking AudioMutex, which leaves the mixer and the main thread free to lock the audio
    // while the refill is held.
    if (OnTimerThread && HoldNextRefill.exchange(false)) {
        std::unique_lock lock(HoldMutex);
        RefillHeld = true;
        HoldChanged.notify_all();
        // The condition guards against waking without cause, and returns at once if the release
        // has already been given.
        HoldChanged.wait(lock, [] { return RefillLetGo; });
    }
    AudioMutex.lock();
}

void UnlockAudio() { AudioMutex.unlock(); }

bool StartTimer(std::uint32_t, HostTimerRoutine routine) {
    TimerRunning = true;
    TimerThread = std::thread([routine] {
        OnTimerThread = true;
        while (TimerRunning) {
            std::this_thread::sleep_for(TimerPeriod);
            routine();
        }
    });
    return true;
}

// Joining waits for a routine that is still running, so no refill happens after this returns. It
// must not be called on the timer thread, which cannot join itself.
void StopTimer() {
    TimerRunning = false;
    if (TimerThread.joinable()) TimerThread.join();
}

HostBackend MakeThreadedHost() {
    HostBackend host = HeadlessHost;
    host.sleepMilliseconds = SleepFor;
    host.openAudio = OpenAudio;
    host.closeAudio = CloseAudio;
    host.lockAudio = LockAudio;
    host.unlockAudio = UnlockAudio;
    host.startTimer = StartTimer;
    host.stopTimer = StopTimer;
    return host;
}

const HostBackend ThreadedHost = MakeThreadedHost();

class StreamLockTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetPlatformForTest();
        // The threads come from this host's openAudio and startTimer, so it must be in place
        // before the sound and timer are opened below.
        Host = &ThreadedHost;
        HoldNextRefill = false;
        RefillHeld = false;
        RefillLetGo = false;
        // A rising ramp of 4000 samples, about 0.18 seconds at 22050 Hz.
        std::vector<std::int16_t> samples(4000);
        for (std::size_t index = 0; index < samples.size(); ++index) samples[index] = static_cast<std::int16_t>(index);
        path = folder.File("stream.wav");
        WriteWholeFile(path, EncodeWaveFile(MakePcmFormat(1, 22050, 16), Pcm16(samples)));
        OpenSoundWithTimer();
    }
    void TearDown() override { CloseSoundAndReset(); }

    // Stops the timer inside its next refill and returns once it is there.
    void HoldARefill() {
        // The request is made before waiting. If the refill is caught before the wait begins,
        // RefillHeld is already true and the wait ends at once.
        HoldNextRefill = true;
        std::unique_lock lock(HoldMutex);
        HoldChanged.wait(lock, [] { return RefillHeld; });
    }
    // Lets the held refill go on after a while, from another thread; records when.
    std::thread LetGoLater(std::atomic<bool>& letGo) {
        // The thread writes to the caller's variable, so the caller must join it before that
        // variable goes out of scope.
        return std::thread([&letGo] {
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            std::lock_guard lock(HoldMutex);
            // Set before the refill is released and under the same lock, so whoever gets past the
            // refill is sure to see it as true.
            letGo = true;
            RefillLetGo = true;
            HoldChanged.notify_all();
        });
    }

    TempFolder folder;
    std::string path;
};

}  // namespace

TEST_F(StreamLockTest, AStopWaitsForTheRefillThatIsRunning) {
    ASSERT_EQ(OpenStream(0, path.c_str(), 0), 1);
    ASSERT_EQ(StartStream(0, 1, 0, 0, 0), 1);
    HoldARefill();
    EXPECT_EQ(StreamLock.load(), 1u) << "the refill holds the lock";
    std::atomic<bool> letGo = false;
    // Has to be started first, because the stop on the next line blocks the main thread until the
    // refill ends.
    std::thread later = LetGoLater(letGo);
    ASSERT_EQ(StopStream(0), 1);
    // The refill stays held for at least 30 ms. A stop that did not wait would return within that
    // time and find this still false.
    EXPECT_TRUE(letGo) << "the stop returned while the refill still ran";
    EXPECT_EQ(IsStreamPlaying(0), 0);
    later.join();
}

TEST_F(StreamLockTest, StoppingAllWaitsForTheRefillThatIsRunning) {
    // Every channel is opened and started, so stopping all has real work on each of them while the
    // refill is held.
    for (std::int32_t channel = 0; channel < MaxStreamChannels; ++channel) {
        ASSERT_EQ(OpenStream(channel, path.c_str(), 0), 1);
        ASSERT_EQ(StartStream(channel, 1, 0, 0, 0), 1);
    }
    HoldARefill();
    std::atomic<bool> letGo = false;
    std::thread later = LetGoLater(letGo);
    StopAllStreams();
    EXPECT_TRUE(letGo) << "stopping all returned while the refill still ran";
    // Stopping all the streams stops the timer as well, so no further refill can begin.
    EXPECT_EQ(StreamTimerRunning, 0u);
    later.join();
}

TEST_F(StreamLockTest, TheMainThreadWorksTheChannelsWhileTheTimerAndMixerRun) {
    // Nothing here checks the sound itself. The rounds reopen and change channels while refills
    // and mixes are running, so that a missing lock shows up as a failed call, a hang or a report
    // from ThreadSanitizer.
    for (int round = 0; round < 40; ++round) {
        std::int32_t channel = round % MaxStreamChannels;
        ASSERT_EQ(OpenStream(channel, path.c_str(), (round % 7) * 64), 1);
        ASSERT_EQ(StartStream(channel, round % 2, -100 * round, 0, 0), 1);
        ASSERT_EQ(QueueStreamFile(channel, path.c_str(), 1, 0), 1);
        SetStreamVolume(channel, -50 * round);
        // Over the 40 rounds the pan goes from -2000 to 1900 and the frequency from 11025 to
        // 30525, so the controls keep changing under the mixer.
        SetStreamPan(channel, round * 100 - 2000);
        SetStreamFrequency(channel, 11025 + round * 500);
        // Twice the timer period, which gives refills time to fall between the calls of one round
        // and the next.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        // The results of these calls depend on timing, so they are made only to read the shared
        // state and are not checked.
        GetStreamPosition(channel);
        IsStreamPlaying(channel);
        // Stops the channel after the one just started. In the first rounds it may not have been
        // opened yet, so the result is not checked.
        if (round % 3 == 0) StopStream((channel + 1) % MaxStreamChannels);
    }
    StopAllStreams();
    for (std::int32_t channel = 0; channel < MaxStreamChannels; ++channel) EXPECT_EQ(IsStreamPlaying(channel), 0);
}
