// Effects and litter as paint entries. Records may come from a damaged save, so every image
// number is kept inside its kind's set and an unknown kind paints nothing.
#include "render/effect_paint.h"

#include <algorithm>
#include <iterator>

#include "draw/image_store.h"
#include "render/paint_session.h"
#include "world/effects.h"
#include "world/litter.h"

namespace {

// A set's frame, the last one for a fraction past its end.
ImageId Frame(std::uint32_t first, int count, int frame) {
    // A negative frame gives the set's first image, so with count 13 the result stays within first
    // to first + 12.
    return first + static_cast<std::uint32_t>(std::clamp(frame, 0, count - 1));
}

void PaintFlat(ImageId image, int z) { PaintAddImage(image, 0, 0, 1, 1, 0, static_cast<std::int16_t>(z)); }

// Money text, crash particles, jets and water birds are left out at farther zooms; the other
// effects paint at every zoom.
bool ZoomedIn() { return CurrentDrawArea.zoom == 0; }

// The high byte of effectFrame is the frame and the low byte a fraction: 0x0280 is frame 2, hence
// index 1. Frame 0 becomes -1, which Frame raises to the first image.
void PaintRisingParticle(const MiscSpriteRecord& sprite, int z, int) {
    // Its frames count from 1: the set's first number belongs to the debris before it.
    PaintFlat(Frame(RisingParticleImages + 1, RisingParticleImageCount, (sprite.effectFrame >> 8) - 1), z);
}

void PaintMoneyText(const MiscSpriteRecord& sprite, int z, int) {
    if (!ZoomedIn()) return;
    // The label takes one offset per character from here on, so the table must run past
    // WobbleWaveLength by the length of the longest text.
    const int start = sprite.wobbleCounter % WobbleWaveLength;
    PaintAddTextLabel(MoneyEffectText(sprite.moneyAmount), MoneyEffectShownAmount(sprite.moneyAmount), 0, 0,
                      WobbleTable.data() + start, sprite.moneyTextOffset, static_cast<std::int16_t>(z));
}

void PaintCrashParticle(const MiscSpriteRecord& sprite, int z, int) {
    // The variant is checked first because it indexes the table of set bases.
    if (!ZoomedIn() || sprite.particleVariant >= std::size(CrashParticleImageBases)) return;
    const ImageId number = Frame(CrashParticleImageBases[sprite.particleVariant], CrashParticleFrames,
                                 sprite.effectFrame >> 8);
    PaintFlat(MakeImageId(number, sprite.effectColour1, sprite.effectColour2, ImageIdRemap | ImageIdTwoColour), z);
}

// One instance serves each set. Once the frame passes Count - 1 the last image stays up for as
// long as the sprite exists.
template <std::uint32_t First, int Count>
void PaintPlayedOnce(const MiscSpriteRecord& sprite, int z, int) {
    PaintFlat(Frame(First, Count, sprite.effectFrame >> 8), z);
}

struct JetBox {
    std::int8_t x;
    std::int8_t y;
};
// Indexed by side, then by quarter turn. The 3 or -3 moves the box across the jet to one side or
// the other; the -32 makes the box of quarters 0 and 3 run back from the sprite instead of
// forward.
constexpr JetBox JetBoxOrigins[2][4] = {
    {{-32, 3}, {3, 0}, {0, 3}, {3, -32}},
    {{-32, -3}, {-3, 0}, {0, -3}, {-3, -32}},
};

void PaintFountainJet(const MiscSpriteRecord& sprite, int z, int imageDirection) {
    if (!ZoomedIn()) return;
    // PaintMiscSprite has masked the direction to 0..31, so q is 0..3 and can index the origins
    // directly.
    const int q = imageDirection / 8;
    int side = (q >> 1) & 1;
    const bool oddSide = (sprite.jet.jetFlags & JetFlagOddSide) != 0;
    // The side starts as bit 1 of the quarter and flips when the odd-side flag disagrees with bit
    // 1 of the jet's direction. With q = 2, the flag set and direction 0, side goes from 1 to 0
    // and the origin is {0, 3}.
    if (oddSide != ((sprite.jet.jetDirection & 2) != 0)) side ^= 1;
    const JetBox origin = JetBoxOrigins[side][q];
    const bool alongX = (q & 1) == 0;
    PaintBoxOffset = {.x = origin.x, .y = origin.y, .z = static_cast<std::int16_t>(z + 6)};
    // Clamping within one arc keeps a late frame from running into the next heading's images: q =
    // 2 and frame 5 give image 2 * 16 + 5 = 37 of the set.
    const ImageId image = Frame(FountainJetImages + static_cast<std::uint32_t>(JetFramesPerArc * q), JetFramesPerArc,
                                sprite.effectFrame >> 8);
    PaintAddImageWithBox(image, 0, 0, alongX ? 32 : 1, alongX ? 1 : 32, 3, static_cast<std::int16_t>(z + 6));
}

void PaintBalloon(const MiscSpriteRecord& sprite, int z, int) {
    // The low three bits loop over the 8 floating images, and a running timer moves on to the
    // bursting ones. There are only 5 of those, so frame 6 gives 14, which Frame holds at 12.
    const int frame = ((sprite.effectFrame >> 8) & 7) + (sprite.effectTimer != 0 ? BalloonFloatingImages : 0);
    const ImageId number = Frame(BalloonImages, BalloonImageCount, frame);
    PaintFlat(MakeImageId(number, sprite.effectColour1, 0, ImageIdRemap), z);
}

void PaintWaterBird(const MiscSpriteRecord& sprite, int z, int imageDirection) {
    if (!ZoomedIn() || sprite.birdState >= WaterBirdStateCount) return;
    const WaterBirdSequence& sequence = WaterBirdFrameSequences[sprite.birdState];
    // Here effectFrame is a whole index into the state's sequence, with no fraction byte. An index
    // past the sequence shows pose 0.
    const std::uint8_t pose = sprite.effectFrame < sequence.length ? sequence.frames[sprite.effectFrame] : 0;
    // The image number below does not go through Frame, so the pose needs its own bound.
    if (pose >= WaterBirdPoses) return;
    // Four directions lie together per pose: pose 3 at direction 16 gives 4 * 3 + 2 = 14.
    PaintFlat(WaterBirdImages + static_cast<std::uint32_t>(4 * pose + imageDirection / 8), z);
}

using EffectPainter = void (*)(const MiscSpriteRecord& sprite, int z, int imageDirection);
// Indexed by the record's subKind, so the rows must stay in the order of those numbers.
constexpr EffectPainter EffectPainters[] = {
    PaintRisingParticle,
    PaintMoneyText,
    PaintCrashParticle,
    PaintPlayedOnce<ExplosionCloudImages, ExplosionCloudImageCount>,
    PaintPlayedOnce<CrashSplashImages, CrashSplashImageCount>,
    PaintPlayedOnce<ExplosionFlareImages, ExplosionFlareImageCount>,
    PaintFountainJet,
    PaintBalloon,
    PaintWaterBird,
};
// This catches a missing or surplus row, but not two rows that have changed places.
static_assert(std::size(EffectPainters) == MiscSpriteTypeCount);

}  // namespace

// The mask brings any direction into 0..31, on which the painters that divide by 8 rely.
void PaintMiscSprite(std::uint16_t spriteIndex, int z, int imageDirection) {
    const MiscSpriteRecord& sprite = MiscSprite(spriteIndex);
    if (sprite.header.subKind >= MiscSpriteTypeCount) return;
    EffectPainters[sprite.header.subKind](sprite, z, imageDirection & 31);
}

void PaintLitterSprite(std::uint16_t spriteIndex, int z, int imageDirection) {
    const SpriteRecord& sprite = SpriteTable[spriteIndex];
    if (CurrentDrawArea.zoom != 0 || sprite.subKind >= LitterTypeCount) return;
    PaintBoxOffset = {.x = -4, .y = -4, .z = static_cast<std::int16_t>(z + 2)};
    // Litter has two images per type, so opposite directions share one: 0 and 16 take the first, 8
    // and 24 the second.
    const ImageId image = LitterImageTable[sprite.subKind] + static_cast<std::uint32_t>((imageDirection / 8) & 1);
    PaintAddImageWithBox(image, 0, 0, 4, 4, static_cast<std::int8_t>(0xFF), static_cast<std::int16_t>(z));
}
