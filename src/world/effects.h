// Effect sprites: puffs, the floating money text, crash debris, clouds, flares and splashes,
// fountain jets, balloons and water birds. Each lives a short while on SpriteListMisc and frees
// itself in its own update; the painters are render's (render/effect_paint.h).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>

#include "core/records/map_element.h"
#include "core/records/sprite_views.h"
#include "draw/text_format.h"
#include "world/sprite_table.h"

enum MiscSpriteType : std::uint8_t {
    MiscSpriteRisingParticle,
    MiscSpriteMoneyText,
    MiscSpriteCrashParticle,
    MiscSpriteExplosionCloud,
    MiscSpriteCrashSplash,
    MiscSpriteExplosionFlare,
    MiscSpriteFountainJet,
    MiscSpriteBalloon,
    MiscSpriteWaterBird,
    MiscSpriteTypeCount,   // sizes tables; never stored
};

// A kind's screen box, the height it is placed at above the z it is given, and its update.
struct MiscSpriteTypeRow {
    std::uint8_t halfWidth;
    std::uint8_t heightAbove;
    std::uint8_t heightBelow;
    std::uint8_t zOffset;
    void (*update)(MiscSpriteRecord& sprite);
};
extern const MiscSpriteTypeRow MiscSpriteTypes[MiscSpriteTypeCount];

// The effect's view of a record of the sprite table.
inline MiscSpriteRecord& MiscSprite(std::uint16_t index) {
    return reinterpret_cast<MiscSpriteRecord&>(SpriteTable[index]);
}

// Fountain jet behaviour bits (jetFlags).
inline constexpr std::uint8_t JetFlagEarly = 0x01;      // the next jet leaves at frame 11, not 16
inline constexpr std::uint8_t JetFlagStraight = 0x02;
inline constexpr std::uint8_t JetFlagSplit = 0x04;
inline constexpr std::uint8_t JetFlagSingle = 0x08;
inline constexpr std::uint8_t JetFlagBounce = 0x10;
inline constexpr std::uint8_t JetFlagOddSide = 0x80;    // the second jet of its heading

inline constexpr int JetFramesPerArc = 16;
inline constexpr int WaterBirdStartZ = 496;

// Sounds the effects play.
inline constexpr std::uint16_t SoundCrashSplash = 17;
inline constexpr std::uint16_t SoundBalloonPop = 33;
// Plays a one-shot sound at a map point (the sound logic's PlaySoundAt). Filled with FillHook,
// slot HookSlotEffectSound (platform/hook_slots.h); silent until then.
extern void (*EffectSoundRoutine)(std::uint16_t sound, int x, int y, int z);

// ---- Constant tables ---------------------------------------------------------------------------

struct EffectStep {
    std::int8_t x;
    std::int8_t y;
};
// By view rotation: each step moves the money text two screen pixels to the left.
inline constexpr EffectStep MoneyEffectMoveTable[4] = {{1, -1}, {1, 1}, {-1, 1}, {-1, -1}};

inline constexpr int WobbleWaveLength = 22;
inline constexpr int WobbleTableSize = 440;
inline constexpr std::int8_t WobbleWave[WobbleWaveLength] = {0, 1, 2, 2, 3, 3, 3, 3, 2, 2, 1, 0,
                                                             -1, -2, -2, -3, -3, -3, -3, -2, -2, -1};
constexpr std::array<std::int8_t, WobbleTableSize> MakeWobbleTable() {
    std::array<std::int8_t, WobbleTableSize> table{};
    for (int i = 0; i < WobbleTableSize; ++i) table[static_cast<std::size_t>(i)] = WobbleWave[i % WobbleWaveLength];
    return table;
}
// The money text's glyph offsets: one wave repeated, read from wobbleCounter on, so that every
// glyph of the text has an entry whatever the start.
inline constexpr std::array<std::int8_t, WobbleTableSize> WobbleTable = MakeWobbleTable();

// The money text: a gain (0 or more) or a loss, shown without its sign.
inline constexpr TextId TextMoneyEffectGain = 1519;   // "+ {129}"
inline constexpr TextId TextMoneyEffectLoss = 1520;   // "- {129}"
inline constexpr TextId MoneyEffectText(std::int32_t amount) {
    return amount >= 0 ? TextMoneyEffectGain : TextMoneyEffectLoss;
}
inline constexpr std::uint32_t MoneyEffectShownAmount(std::int32_t amount) {
    return amount >= 0 ? static_cast<std::uint32_t>(amount) : 0u - static_cast<std::uint32_t>(amount);
}

inline constexpr std::uint32_t CrashParticleImageBases[5] = {0xDC29, 0xDC35, 0xDC41, 0xDC4D, 0xDC59};
inline constexpr int CrashParticleFrames = 12;

// The eight places on a fountain tile that a jet can leave from: from the tile's corner, the
// heading, and whether it is the second jet of that heading.
inline constexpr EffectStep FountainStartOffsets[8] = {
    {32, 0}, {0, 0}, {0, 32}, {32, 32}, {32, 32}, {32, 0}, {0, 0}, {0, 32},
};
inline constexpr std::uint8_t FountainStartDirections[8] = {0, 1, 2, 3, 0, 1, 2, 3};
inline constexpr std::uint8_t FountainStartSideFlags[8] = {
    0, 0, JetFlagOddSide, JetFlagOddSide, JetFlagOddSide, JetFlagOddSide, 0, 0,
};
inline constexpr std::uint8_t FountainPatternFlags[8] = {0x08, 0x03, 0x10, 0x05, 0x02, 0x07, 0x00, 0x01};
// By candidate 2 x heading + side: from a jet's landing point to the tile the next one flies over.
inline constexpr EffectStep FountainNeighbourOffsets[8] = {
    {-32, 0}, {-32, -32}, {0, 0}, {-32, 0}, {0, 0}, {0, -32}, {0, -32}, {-32, -32},
};

inline constexpr std::uint8_t WaterBirdSequenceEnd = 0xFF;
inline constexpr int WaterBirdStateCount = 5;
struct WaterBirdSequence {
    const std::uint8_t* frames;
    std::uint8_t length;   // entries before the end marker; a sequence without one loops
};
extern const WaterBirdSequence WaterBirdFrameSequences[WaterBirdStateCount];

// ---- Creators (each creates nothing when the sprite table refuses) --------------------------

// A new effect of the kind at (x, y), the kind's height above z, its own fields zeroed; null
// when the table refuses.
MiscSpriteRecord* NewEffect(MiscSpriteType type, int x, int y, int z);

void CreateRisingParticle(int x, int y, int z);
void CreateMoneyEffect(std::int16_t x, std::int16_t y, std::int16_t z, std::int32_t amount);
// colours: the first remap colour in the low byte, the second in the high byte.
void CreateCrashParticle(int x, int y, int z, std::uint16_t colours);
void CreateExplosionCloud(int x, int y, int z);
void CreateExplosionFlare(int x, int y, int z);
void CreateCrashSplash(int x, int y, int z);
void CreateBalloon(int x, int y, int z, std::uint8_t colour, bool popping);
void CreateFountainJet(int x, int y, int z, int direction, std::uint8_t flags, std::uint16_t jumpCount);
void CreateWaterBird(int targetX, int targetY);

// The jets of a jumping fountain on the path element at the tile corner (x, y), in the pattern of
// the date.
void StartFountainJets(int x, int y, const MapElement& path);
// One try at a flock on a lake of the park's inner tiles; true when birds were made.
bool TryCreateWaterBirds();

// A rising balloon hit by a click: it pops at once, with its sound.
void StartBalloonPopping(MiscSpriteRecord& balloon);

// ---- The tick ----------------------------------------------------------------------------------

// Every effect's update, once a tick.
void UpdateMiscSprites();
void UpdateMiscSprite(MiscSpriteRecord& sprite);

// The updates by kind (MiscSpriteTypes rows); each may free the record.
void UpdateFountainJet(MiscSpriteRecord& jet);
void ContinueFountainJet(MiscSpriteRecord& jet);
void UpdateWaterBird(MiscSpriteRecord& bird);

// Frees the effect (the redraw of its box first, in the viewports that show it).
void FreeEffect(MiscSpriteRecord& sprite);
// The redraw of the record's box: at zoom 0 and 1, or zoom 0 only.
void RedrawEffect(const MiscSpriteRecord& sprite);
void RedrawEffectNear(const MiscSpriteRecord& sprite);
