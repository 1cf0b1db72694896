// The sound logic's work in one game tick: six heard trains whose speed changes every tick, five
// ride music sources in earshot (two streaming), 3,000 guests in the main view for the crowd, and
// rain. Target: 20 microseconds per tick.
#include <benchmark/benchmark.h>

#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "core/data_files.h"
#include "core/park_state.h"
#include "draw/config_block.h"
#include "draw/screen.h"
#include "platform/headless/headless_host.h"
#include "platform/host.h"
#include "platform/sound.h"
#include "platform/sound_wave.h"
#include "render/viewport.h"
#include "ui/sound.h"
#include "ui/sound_sources.h"
#include "ui/window.h"
#include "world/map_store.h"
#include "world/sprite_table.h"

namespace {

// Times one game tick of the sound logic against a headless host. Setup writes a temporary install
// folder of synthetic sounds, opens the sound system and places trains and guests around one point
// that the main view is centred on. Each timed pass then registers the music sources afresh,
// changes the train speeds and runs the music, vehicle, crowd, weather and title updates. Train
// data passes through two arrays indexed by sprite number, which a hook exposes to the sound
// logic.
constexpr int Trains = 6;
constexpr int MusicSources = 5;
constexpr int Guests = 3000;
constexpr int CentreX = 3000, CentreY = 3000, CentreZ = 32;

CarSound BenchCars[MaxSprites];
bool IsBenchCar[MaxSprites];

void WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    if (FILE* file = std::fopen(path.c_str(), "wb")) {
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
    }
}

// Makes 16-bit mono samples of a sawtooth from -2000 to 1999. The subtraction wraps in unsigned
// arithmetic and the cast brings it back: frame 0 gives -2000, frame 55 gives 2035 - 2000 = 35.
std::vector<std::uint8_t> Tone(std::size_t frames) {
    std::vector<std::uint8_t> pcm(frames * 2);
    for (std::size_t frame = 0; frame < frames; ++frame) {
        auto sample = static_cast<std::int16_t>((frame * 37) % 4000 - 2000);
        std::memcpy(&pcm[frame * 2], &sample, 2);
    }
    return pcm;
}

// Every sound id gets the same half-second sample (11,025 frames at 22,050 Hz), and the six
// streamed files share one ten-second tone. The caller deletes the returned folder.
std::string MakeInstallRoot() {
    char pattern[] = "/tmp/vellorama-sound-bench-XXXXXX";
    std::string root = mkdtemp(pattern);
    const WaveFormat format = MakePcmFormat(1, 22'050, 16);
    const std::vector<std::uint8_t> sample = Tone(11'025);
    std::vector<SampleBankEntry> samples(SoundIdCount, SampleBankEntry{.format = format, .pcm = sample});
    WriteFile(root + "/Data/ZPS1.DAT", EncodeSampleBank(samples));
    const std::vector<std::uint8_t> stream = EncodeWaveFile(format, Tone(22'050 * 10));
    for (int file : {3, 4, 5, 6, 7, 8}) {
        std::string name = DataFilePathTable[file];
        // The table's paths use backslashes, which are ordinary name characters here, so they must
        // become slashes for the folders to be created.
        for (char& c : name) c = c == '\\' ? '/' : c;
        WriteFile(root + "/" + name, stream);
    }
    return root;
}

void SetUpPark() {
    InitMapElements();
    ResetSprites();
    ScreenWidth = 640;
    ScreenHeight = 480;
    // Subtracting half of 640 and of 480 from the projected point puts it in the middle of the
    // view.
    const ViewPoint centre = ProjectToView(CentreX, CentreY, CentreZ, ViewRotation);
    ViewportTable[0] = Viewport{
        .width = 640, .height = 480,
        .viewX = static_cast<std::int16_t>(centre.x - 320), .viewY = static_cast<std::int16_t>(centre.y - 240),
        .viewWidth = 640, .viewHeight = 480, .flags = ViewportFlagMainView,
    };
    RebuildViewportList();
    ClearWindowTable();   // the main view as the only window: the sound logic hears through it
    WindowTable[0] = WindowRecord{};
    WindowTable[0].viewport = &ViewportTable[0];
    WindowTable[0].width = 640;
    WindowTable[0].height = 480;
    WindowTable[0].flags = WindowFlagStickToBack;
    WindowCount = 1;
    for (int train = 0; train < Trains; ++train) {
        const std::uint16_t car = CreateSprite(false);
        SpriteTable[car].spriteKind = SpriteKindVehicle;
        MoveSpriteToList(car, SpriteListTrains);
        MoveSprite(car, static_cast<std::int16_t>(CentreX - 96 + 32 * train), CentreY, 64);
        BenchCars[car] = CarSound{.trainCarCount = static_cast<std::uint16_t>(1 + train % 3), .runningSound = 1,
                                  .runningVolume = 220, .secondSound = 0, .secondVolume = 243, .velocity = 0x30000};
        IsBenchCar[car] = true;
    }
    for (int guest = 0; guest < Guests; ++guest) {
        const std::uint16_t person = CreateSprite(false);
        SpriteTable[person].spriteKind = SpriteKindPerson;
        MoveSpriteToList(person, SpriteListPersons);
        // Spreads the guests over x and y from 2850 to 3149. Guest 1234 stands at x 2850 + 34 =
        // 2884 and y 2850 + 123 = 2973.
        MoveSprite(person, static_cast<std::int16_t>(CentreX - 150 + guest % 300),
                   static_cast<std::int16_t>(CentreY - 150 + guest / 10 % 300), CentreZ);
    }
    // Answers from the arrays, so the benchmark sets each car's speed directly; returning false
    // marks a sprite as having no car sound.
    SoundSourceHooks.carSound = [](std::uint16_t sprite, CarSound& sound) {
        if (!IsBenchCar[sprite]) return false;
        sound = BenchCars[sprite];
        return true;
    };
    ParkState.weatherState.effectLevel = 1;
}

void SoundTickWithTrainsMusicAndGuests(benchmark::State& state) {
    Host = &HeadlessHost;
    // The library may call this function several times while it settles on an iteration count, so
    // each call starts by resetting the shared state.
    HeadlessReset();
    ResetSoundState();
    ResetSoundLogic();
    ResetDataFileState();
    const std::string root = MakeInstallRoot();
    SetGameRoots(root.c_str(), "");
    GameConfig = DefaultConfigBlock;
    EnumerateSoundDevices();
    OpenSoundSystem(0);
    SetUpPark();
    std::uint32_t positions[MusicSources] = {};
    std::uint32_t tick = 0;
    for (auto _ : state) {
        // The sources are collected anew each tick, before UpdateRideMusic; the returned position
        // is fed into the next tick so that each tune moves on.
        ResetRideMusicSources();
        for (int ride = 0; ride < MusicSources; ++ride) {
            const RideMusicPlay play = AddRideMusicSource(static_cast<std::uint8_t>(ride), static_cast<std::uint8_t>(ride),
                                                          CentreX + 40 * ride, CentreY - 40 * ride, CentreZ,
                                                          positions[ride], 0);
            positions[ride] = play.position;
        }
        UpdateRideMusic();
        for (std::uint16_t car = 0; car < MaxSprites; ++car) {
            // Speeds range from 0x30000 to 0x30000 + 4095 * 64. The factor 977 shifts every car's
            // value from one tick to the next. This scan over all sprite slots is part of the
            // measured time.
            if (IsBenchCar[car]) BenchCars[car].velocity = 0x30000 + static_cast<std::int32_t>((tick * 977 + car) % 4096) * 64;
        }
        UpdateVehicleSounds();
        UpdateCrowdSound();
        UpdateWeatherSounds();
        UpdateTitleMusic();
        ++tick;
    }
    // A silent park would do less work and look fast, so the run is reported as an error instead.
    if (HeardVehicleCount != Trains || CrowdSoundVolume == SoundSilentMark) state.SkipWithError("the park is not heard");
    state.counters["heard"] = HeardVehicleCount;
    state.counters["streams"] = (RideMusicChannels[0].ride != RideMusicChannelFree) +
                                (RideMusicChannels[1].ride != RideMusicChannelFree) +
                                (CrowdSoundVolume != SoundSilentMark);
    // Sounds are stopped before the folder they were loaded from is deleted.
    StopAllSounds();
    std::filesystem::remove_all(root);
}

}  // namespace

BENCHMARK(SoundTickWithTrainsMusicAndGuests)->Unit(benchmark::kMicrosecond);
