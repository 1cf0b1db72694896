// The SDL backend's sound: one audio device that pulls from the platform's mixer, and the
// periodic timer on a thread of its own.
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>

#include "platform/sdl/sdl_host_internal.h"

namespace {

constexpr char DefaultDeviceName[] = "Default sound device";
constexpr Uint16 AudioBufferFrames = 512;   // about 23 ms at 22,050 Hz

SDL_AudioDeviceID AudioDevice;
HostAudioMixer AudioMixer;

void PullSamples(void*, Uint8* stream, int length) noexcept {
    // SDL's buffer is aligned for its sample format.
    AudioMixer(std::span<std::int16_t>(reinterpret_cast<std::int16_t*>(stream),
                                       static_cast<std::size_t>(length) / sizeof(std::int16_t)));
}

bool AudioReady() { return SDL_WasInit(SDL_INIT_AUDIO) != 0; }

struct TimerRecord {
    SDL_Thread* thread = nullptr;   // SDL's thread: a failure to start is a result, not an exception
    std::mutex mutex;
    std::condition_variable wake;
    bool stopping = false;
    std::uint32_t intervalMs = 0;
    HostTimerRoutine routine = nullptr;
};

TimerRecord Timer;

int RunTimer(void*) noexcept {
    using Clock = std::chrono::steady_clock;
    const auto interval = std::chrono::milliseconds(Timer.intervalMs);
    HostTimerRoutine routine = Timer.routine;
    auto due = Clock::now() + interval;
    std::unique_lock lock(Timer.mutex);
    while (!Timer.wake.wait_until(lock, due, [] { return Timer.stopping; })) {
        lock.unlock();
        routine();
        lock.lock();
        due += interval;
        if (Clock::now() > due + interval) due = Clock::now() + interval;   // overran: no catch-up burst
    }
    return 0;
}

}  // namespace

std::int32_t SdlAudioDeviceCount() {
    if (!AudioReady()) return 0;
    return 1 + std::max(SDL_GetNumAudioDevices(0), 0);   // the default first, then the listed ones
}

bool SdlAudioDeviceName(std::int32_t index, char* name, std::size_t capacity) {
    if (capacity == 0 || index < 0 || index >= SdlAudioDeviceCount()) return false;
    const char* text = index == 0 ? DefaultDeviceName : SDL_GetAudioDeviceName(index - 1, 0);
    if (!text) return false;
    std::size_t length = std::min(std::strlen(text), capacity - 1);
    std::memcpy(name, text, length);
    name[length] = '\0';
    return true;
}

bool SdlOpenAudio(std::int32_t device, const HostAudioFormat& format, HostAudioMixer mixer) {
    SdlCloseAudio();
    if (!mixer || device < 0 || device >= SdlAudioDeviceCount() || format.bits != 16 || format.channels < 1 ||
        format.channels > 2 || format.rate <= 0) {
        SdlNoteError("no such sound device or format", false);
        return false;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = format.rate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = static_cast<Uint8>(format.channels);
    wanted.samples = AudioBufferFrames;
    wanted.callback = PullSamples;
    AudioMixer = mixer;
    // No changes allowed: SDL converts to what the device takes, the mixer sees its own format.
    AudioDevice = SDL_OpenAudioDevice(device == 0 ? nullptr : SDL_GetAudioDeviceName(device - 1, 0), 0, &wanted,
                                      nullptr, 0);
    if (AudioDevice == 0) {
        SdlNoteError("the sound device cannot be opened");
        AudioMixer = nullptr;
        return false;
    }
    SDL_PauseAudioDevice(AudioDevice, 0);
    return true;
}

void SdlCloseAudio() {
    if (AudioDevice != 0) SDL_CloseAudioDevice(AudioDevice);   // waits for a running pull
    AudioDevice = 0;
    AudioMixer = nullptr;
}

void SdlLockAudio() {
    if (AudioDevice != 0) SDL_LockAudioDevice(AudioDevice);
}

void SdlUnlockAudio() {
    if (AudioDevice != 0) SDL_UnlockAudioDevice(AudioDevice);
}

bool SdlStartTimer(std::uint32_t intervalMs, HostTimerRoutine routine) {
    if (Timer.thread || intervalMs == 0 || !routine) return false;
    Timer.stopping = false;
    Timer.intervalMs = intervalMs;
    Timer.routine = routine;
    Timer.thread = SDL_CreateThread(RunTimer, "vellorama-timer", nullptr);
    if (!Timer.thread) {
        SdlNoteError("the timer thread cannot be started");
        return false;
    }
    return true;
}

void SdlStopTimer() {
    if (!Timer.thread) return;
    {
        std::lock_guard lock(Timer.mutex);
        Timer.stopping = true;
    }
    Timer.wake.notify_all();
    SDL_WaitThread(Timer.thread, nullptr);   // a routine still running finishes first
    Timer.thread = nullptr;
}
