// A sound fixture for the sound logic: the headless sink open on a temporary install root with
// a small sample bank and streamed files, a main view over a flat map, and helpers that place
// trains and people and pin the random numbers.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <filesystem>
#include <map>
#include <vector>

#include "core/data_files.h"
#include "core/game_start.h"
#include "core/park_state.h"
#include "draw/config_block.h"
#include "draw/palette.h"
#include "draw/screen.h"
#include "platform/headless/headless_sound.h"
#include "platform/platform_reset.h"
#include "platform/sound_wave.h"
#include "render/viewport.h"
#include "support/temp_folder.h"
#include "ui/sound.h"
#include "ui/sound_sources.h"
#include "ui/window.h"
#include "world/map_store.h"
#include "world/sprite_table.h"

// Every sample of the test bank is a tenth of a second of one level, so what plays can be told
// apart.
inline constexpr std::int16_t TestSampleLevel = 2000;
inline constexpr std::uint32_t TestSampleFrames = 2205;

inline std::vector<std::uint8_t> ConstantPcm(std::size_t frames, std::int16_t level) {
    std::vector<std::uint8_t> pcm(frames * 2);
    for (std::size_t at = 0; at < pcm.size(); at += 2) std::memcpy(&pcm[at], &level, 2);
    return pcm;
}

// The cars' sounds the trains would report, by sprite index.
inline std::map<std::uint16_t, CarSound> TestCars;
inline std::map<std::uint16_t, CrowdWeight> TestCrowdWeights;

class SoundLogicTest : public ::testing::Test {
protected:
    TempFolder folder;

    void SetUp() override {
        ResetPlatformForTest();
        ResetDataFileState();
        std::filesystem::create_directories(folder.File("Data"));
        SetGameRoots(folder.path().c_str(), "");
        WriteSampleBank();
        WriteStreamFile(DataFileCrowdNoise, 44'100);
        WriteStreamFile(DataFileTitleMusic, 44'100);
        GameConfig = DefaultConfigBlock;
        ResetSoundLogic();
        ResetViewports();
        ClearWindowTable();
        InitMapElements();
        ResetSprites();
        ResetPaletteState();
        ParkState.weatherState = WeatherStateRecord{};
        ScreenWidth = 640;
        ScreenHeight = 480;
        ScreenModeFlags = 0;
        TestCars.clear();
        TestCrowdWeights.clear();
        SoundSourceHooks.carSound = [](std::uint16_t sprite, CarSound& sound) {
            auto found = TestCars.find(sprite);
            if (found == TestCars.end()) return false;
            sound = found->second;
            return true;
        };
        SoundSourceHooks.personCrowdWeight = [](std::uint16_t sprite) {
            auto found = TestCrowdWeights.find(sprite);
            return found == TestCrowdWeights.end() ? CrowdWeightWalking : found->second;
        };
        EnumerateSoundDevices();
    }

    void TearDown() override {
        StopAllSounds();
        ResetPlatformForTest();
        ResetSoundLogic();
        ResetDataFileState();
        ClearWindowTable();
        ResetViewports();
        SoundSourceHooks.carSound = [](std::uint16_t, CarSound&) { return false; };
        SoundSourceHooks.personCrowdWeight = [](std::uint16_t) { return CrowdWeightWalking; };
    }

    void WriteSampleBank() {
        const WaveFormat format = MakePcmFormat(1, 22'050, 16);
        std::vector<std::uint8_t> pcm = ConstantPcm(TestSampleFrames, TestSampleLevel);
        std::vector<SampleBankEntry> samples(SoundIdCount, SampleBankEntry{.format = format, .pcm = pcm});
        WriteWholeFile(folder.File("Data/ZPS1.DAT"), EncodeSampleBank(samples));
    }

    // A streamed file of the data file's name holding `frames` of a constant level.
    void WriteStreamFile(int fileNumber, std::size_t frames, const std::string& root = "") {
        std::string name = DataFilePathTable[fileNumber];
        std::replace(name.begin(), name.end(), '\\', '/');
        const std::string base = root.empty() ? folder.path() : root;
        std::filesystem::create_directories(std::filesystem::path(base + "/" + name).parent_path());
        WriteWholeFile(base + "/" + name, EncodeWaveFile(MakePcmFormat(1, 22'050, 16), ConstantPcm(frames, 1500)));
    }

    static void OpenSound() {
        OpenSoundSystem(0);
        ASSERT_EQ(SoundDevice, 0);
        ASSERT_TRUE(SoundStateBits & SoundStateStreams);
    }

    // The main view: 640 x 480 at the screen's origin, its top-left at the view point, at a zoom,
    // as the only window.
    static Viewport& SetMainView(int viewX, int viewY, int zoom) {
        Viewport& view = ViewportTable[0];
        view = Viewport{
            .width = 640,
            .height = 480,
            .viewX = static_cast<std::int16_t>(viewX),
            .viewY = static_cast<std::int16_t>(viewY),
            .viewWidth = static_cast<std::uint16_t>(640 << zoom),
            .viewHeight = static_cast<std::uint16_t>(480 << zoom),
            .zoom = static_cast<std::uint8_t>(zoom),
            .flags = ViewportFlagMainView,
        };
        RebuildViewportList();
        ClearWindowTable();
        WindowTable[0] = WindowRecord{};
        WindowTable[0].viewport = &view;
        WindowTable[0].width = 640;
        WindowTable[0].height = 480;
        WindowTable[0].flags = WindowFlagStickToBack;
        WindowTable[0].windowClass = WindowClassMainView;
        WindowCount = 1;
        return view;
    }

    // Puts the main view so that the map point shows at the screen point.
    static Viewport& ViewMapPointAt(int x, int y, int z, int screenX, int screenY, int zoom) {
        const ViewPoint point = ProjectToView(x, y, z, ViewRotation);
        return SetMainView(point.x - (screenX << zoom), point.y - (screenY << zoom), zoom);
    }

    static std::uint16_t AddSprite(SpriteKind kind, std::uint8_t list, int x, int y, int z) {
        const std::uint16_t index = CreateSprite(false);
        EXPECT_NE(index, SpriteIndexNone);
        SpriteTable[index].spriteKind = kind;
        MoveSpriteToList(index, list);
        MoveSprite(index, static_cast<std::int16_t>(x), static_cast<std::int16_t>(y), static_cast<std::int16_t>(z));
        return index;
    }

    // The next GetRandom calls return these values.
    static void PinRandom(std::uint32_t first, std::uint32_t second = 0) {
        const std::uint32_t s0 = std::rotl(first, 3);
        const std::uint32_t t = std::rotl(second, 3) - s0;
        ParkState.randomState[0] = s0;
        ParkState.randomState[1] = std::rotl(t, 7) ^ 0x1234567Fu;
    }

    static HeadlessSound EffectSound(int slot) { return HeadlessSampleSound(SoundVolumeChannels[slot].buffer); }
};
