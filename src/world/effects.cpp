// The effects that rise, drift, tumble or play out in place, and the one update of them all.
#include "world/effects.h"

#include <cstring>

#include "core/random.h"
#include "draw/glyph_font.h"
#include "draw/text_format.h"
#include "draw/text_measure.h"
#include "world/invalidation.h"
#include "world/land.h"
#include "world/view_rotation.h"

namespace {

// Creates short-lived effect sprites and advances them once per tick. NewEffect claims a sprite,
// gives it the screen box of its kind, clears the kind's own fields and places it; the creators
// then set what differs. UpdateMiscSprites walks the misc list and dispatches through
// MiscSpriteTypes by subKind. An update redraws the old box first, then advances its counters and
// moves or frees the sprite, which must not be touched after it is freed. effectTimer and
// effectFrame are shared by the kinds but mean something different to each.
constexpr std::uint16_t RisingParticleEndFrame = 0xE00;
constexpr int MoneyEffectMoves = 55;
constexpr std::uint16_t CrashParticleEndFrame = 0xC00;
constexpr std::int32_t CrashGravity = 0x13B1;
constexpr std::uint16_t BalloonPopEndFrame = 0x500;
constexpr int BalloonPopHeight = 0x3AF;

void Relocate(const MiscSpriteRecord& sprite, int x, int y, int z) {
    MoveSprite(sprite.header.spriteIndex, static_cast<std::int16_t>(x), static_cast<std::int16_t>(y),
               static_cast<std::int16_t>(z));
}

void UpdateRisingParticle(MiscSpriteRecord& particle) {
    RedrawEffect(particle);
    // The timer gains about a third of its 16-bit range per tick, and the carry has to be taken
    // before the narrowing store loses it. From 0 the first carry comes on the fourth update, then
    // on every third.
    const bool carry = particle.effectTimer + 0x5555 > 0xFFFF;
    particle.effectTimer = static_cast<std::uint16_t>(particle.effectTimer + 0x5555);
    particle.effectFrame = static_cast<std::uint16_t>(particle.effectFrame + 0x40);
    // Starting at 0x100 and gaining 0x40 per tick, the frame reaches 0xE00 on the 52nd update. By
    // then the particle has risen 16 units.
    if (particle.effectFrame >= RisingParticleEndFrame) {
        FreeEffect(particle);
        return;
    }
    if (carry) Relocate(particle, particle.header.x, particle.header.y, particle.header.z + 1);
}

void UpdateMoneyText(MiscSpriteRecord& text) {
    RedrawEffect(text);
    // Kept below one wave length, so reading WobbleTable from this start leaves 418 or more
    // entries for the glyphs.
    if (++text.wobbleCounter >= WobbleWaveLength) text.wobbleCounter = 0;
    // The wobble runs every tick but the text moves only every second one, so its 55 moves last
    // 110 ticks.
    if (++text.effectTimer < 2) return;
    text.effectTimer = 0;
    // The rotation is read at each move, so the text keeps drifting left on screen even when the
    // view is turned while it floats.
    const EffectStep step = MoneyEffectMoveTable[ViewRotation & 3];
    Relocate(text, text.header.x + step.x, text.header.y + step.y, text.header.z);
    if (++text.effectFrame >= MoneyEffectMoves) FreeEffect(text);
}

// One axis in 16.16 fixed point: the whole part in the record's position, the fraction beside it.
std::int16_t StepFixed(std::int16_t whole, std::uint16_t& fraction, std::int32_t velocity) {
    // The sum is made in 64 bits because a large position plus a velocity can leave the 32-bit
    // range. Position 10 with fraction 0 and velocity -0x8000 gives 9 and fraction 0x8000, which
    // is 9.5: the whole part rounds down and the fraction is never negative.
    const std::int64_t at = (static_cast<std::int64_t>(whole) << 16 | fraction) + velocity;
    fraction = static_cast<std::uint16_t>(at & 0xFFFF);
    return static_cast<std::int16_t>(at >> 16);
}

// Takes off 1/256 per tick, so 0x10000 becomes 0xFF00. The shift rounds down, so positive speeds
// below 256 no longer shrink while small negative ones still creep to 0.
std::int32_t Drag(std::int32_t velocity) { return velocity - (velocity >> 8); }

void UpdateCrashParticle(MiscSpriteRecord& particle) {
    if (particle.particleVariant >= std::size(CrashParticleImageBases)) {
        FreeEffect(particle);
        return;
    }
    RedrawEffectNear(particle);
    // CreateCrashParticle starts the timer between 140 and 267, and the particle is freed on the
    // update that brings it to 0 unless water ends it sooner.
    if (--particle.effectTimer == 0) {
        FreeEffect(particle);
        return;
    }
    particle.velocityZ -= CrashGravity;
    particle.velocityX = Drag(particle.velocityX);
    particle.velocityY = Drag(particle.velocityY);
    particle.velocityZ = Drag(particle.velocityZ);
    // The height before the step is kept because the tests below look for a crossing between the
    // old and new heights; the new one alone could not tell a fall into water from a start below
    // it.
    const int oldZ = particle.header.z;
    const int x = StepFixed(particle.header.x, particle.fraction.fractionX, particle.velocityX);
    const int y = StepFixed(particle.header.y, particle.fraction.fractionY, particle.velocityY);
    int z = StepFixed(particle.header.z, particle.fraction.fractionZ, particle.velocityZ);
    const LandHeight land = GetLandHeight(x, y);
    // A waterZ of 0 means no water. Water is tested before land so that a fast fall through both
    // ends in a splash and not a bounce. With water at 64, a step from 66 to 63 counts.
    if (land.waterZ != 0 && oldZ >= land.waterZ && land.waterZ >= z) {
        EffectSoundRoutine(SoundCrashSplash, x, y, land.waterZ);
        CreateCrashSplash(x, y, land.waterZ);
        FreeEffect(particle);
        return;
    }
    // A crossing turns the vertical speed round at full strength and puts the particle on the
    // land. Falling from 50 to 47 over land at 48 leaves it at 48, moving up as fast as it fell.
    if (oldZ >= land.landZ && land.landZ >= z) {
        particle.velocityZ = -particle.velocityZ;
        z = land.landZ;
    }
    Relocate(particle, x, y, z);
    particle.effectFrame = static_cast<std::uint16_t>(particle.effectFrame + 0x55);
    // The frame wraps after twelve images of 0x100 each, so the debris tumbles until its timer or
    // water ends it.
    if (particle.effectFrame >= CrashParticleEndFrame) particle.effectFrame = 0;
}

// Clouds, splashes and flares play their images once, in place.
template <std::uint16_t Step, std::uint16_t Limit>
void UpdatePlayedOnce(MiscSpriteRecord& sprite) {
    RedrawEffect(sprite);
    sprite.effectFrame = static_cast<std::uint16_t>(sprite.effectFrame + Step);
    // From frame 0 the table's arguments give a cloud 36 updates, a splash 85 and a flare 124.
    if (sprite.effectFrame >= Limit) FreeEffect(sprite);
}

void UpdateBalloon(MiscSpriteRecord& balloon) {
    RedrawEffect(balloon);
    // A nonzero timer marks a popping balloon, which no longer rises. It gains a whole image per
    // tick and is freed on the fifth update.
    if (balloon.effectTimer != 0) {
        balloon.effectFrame = static_cast<std::uint16_t>(balloon.effectFrame + 0x100);
        if (balloon.effectFrame >= BalloonPopEndFrame) FreeEffect(balloon);
        return;
    }
    // While rising, the low byte of the frame is a fraction and the high byte the image. Adding
    // 0x55 to 0xFF gives 0x154: the low byte keeps 0x54, and the carry advances the image and
    // lifts the balloon by 1.
    const int fraction = (balloon.effectFrame & 0xFF) + 0x55;
    balloon.effectFrame = static_cast<std::uint16_t>((balloon.effectFrame & 0xFF00) | (fraction & 0xFF));
    if (fraction <= 0xFF) return;
    balloon.effectFrame = static_cast<std::uint16_t>(balloon.effectFrame + 0x100);
    Relocate(balloon, balloon.header.x, balloon.header.y, balloon.header.z + 1);
    // The ceiling is 943 less 0 to 31 taken from the position, so balloons pop at different
    // heights without a random number. At x 100 and y 60 the XOR is 88, its low five bits are 24,
    // and the balloon pops at 919. Neither coordinate changes during the rise, so the ceiling
    // stays put.
    if (balloon.header.z >= BalloonPopHeight - ((balloon.header.x ^ balloon.header.y) & 0x1F)) {
        StartBalloonPopping(balloon);
    }
}

// A kind from a damaged save: gone at its first update.
void UpdateUnknownEffect(MiscSpriteRecord& sprite) { FreeEffect(sprite); }

}  // namespace

void (*EffectSoundRoutine)(std::uint16_t sound, int x, int y, int z) = [](std::uint16_t, int, int, int) {};

// The rows are indexed by MiscSpriteType and must keep its order. A kind added to the enum without
// a row here would have a null update.
const MiscSpriteTypeRow MiscSpriteTypes[MiscSpriteTypeCount] = {
    {.halfWidth = 20, .heightAbove = 18, .heightBelow = 16, .zOffset = 0, .update = UpdateRisingParticle},
    {.halfWidth = 64, .heightAbove = 20, .heightBelow = 30, .zOffset = 0, .update = UpdateMoneyText},
    {.halfWidth = 8, .heightAbove = 8, .heightBelow = 8, .zOffset = 0, .update = UpdateCrashParticle},
    {.halfWidth = 44, .heightAbove = 32, .heightBelow = 34, .zOffset = 4, .update = UpdatePlayedOnce<0x80, 0x1200>},
    {.halfWidth = 33, .heightAbove = 51, .heightBelow = 16, .zOffset = 3, .update = UpdatePlayedOnce<0x55, 0x1C00>},
    {.halfWidth = 25, .heightAbove = 85, .heightBelow = 8, .zOffset = 4, .update = UpdatePlayedOnce<0x40, 0x1F00>},
    {.halfWidth = 33, .heightAbove = 36, .heightBelow = 12, .zOffset = 0, .update = UpdateFountainJet},
    {.halfWidth = 13, .heightAbove = 22, .heightBelow = 11, .zOffset = 0, .update = UpdateBalloon},
    {.halfWidth = 9, .heightAbove = 12, .heightBelow = 9, .zOffset = 0, .update = UpdateWaterBird},
};

void RedrawEffect(const MiscSpriteRecord& sprite) { WorldInvalidation.sprite(SpriteTable[sprite.header.spriteIndex]); }
void RedrawEffectNear(const MiscSpriteRecord& sprite) {
    WorldInvalidation.spriteNear(SpriteTable[sprite.header.spriteIndex]);
}

// The redraw needs the record's position and box, so it must come before the sprite is given back.
void FreeEffect(MiscSpriteRecord& sprite) {
    RedrawEffect(sprite);
    FreeSprite(sprite.header.spriteIndex);
}

MiscSpriteRecord* NewEffect(MiscSpriteType type, int x, int y, int z) {
    const std::uint16_t index = CreateSprite(true);
    if (index == SpriteIndexNone) return nullptr;
    SpriteRecord& record = SpriteTable[index];
    const MiscSpriteTypeRow& row = MiscSpriteTypes[type];
    record.spriteKind = SpriteKindMisc;
    record.subKind = type;
    record.drawHalfWidth = row.halfWidth;
    record.drawHeightAbove = row.heightAbove;
    record.drawHeightBelow = row.heightBelow;
    record.direction = 0;
    // A reused slot may hold another effect's data. Clearing it is what lets the creators rely on
    // timers, frames and fractions starting at 0.
    std::memset(record.kindData, 0, sizeof record.kindData);
    MoveSprite(index, static_cast<std::int16_t>(x), static_cast<std::int16_t>(y),
               static_cast<std::int16_t>(z + row.zOffset));
    return &MiscSprite(index);
}

void CreateRisingParticle(int x, int y, int z) {
    const MapElement* surface = GetSurfaceElement(x, y);
    // The base height is in units of four z, hence the factor. A point at or below the surface's
    // base gets no particle.
    if (surface == nullptr || z <= surface->baseHeight * 4) return;
    MiscSpriteRecord* particle = NewEffect(MiscSpriteRisingParticle, x, y, z);
    if (particle != nullptr) particle->effectFrame = 0x100;
}

void CreateMoneyEffect(std::int16_t x, std::int16_t y, std::int16_t z, std::int32_t amount) {
    MiscSpriteRecord* text = NewEffect(MiscSpriteMoneyText, x, y, z);
    if (text == nullptr) return;
    text->moneyAmount = amount;
    std::uint8_t args[TextFormatArgsSize] = {};
    // The text itself carries the sign, so only the magnitude is formatted. Subtracting from
    // unsigned zero also works for the most negative amount, which has no positive counterpart.
    const std::uint32_t shown = MoneyEffectShownAmount(amount);
    std::memcpy(args, &shown, sizeof shown);
    std::uint8_t formatted[64];
    FormatText(MoneyEffectText(amount), args, formatted, sizeof formatted);
    // The measurement depends on the global CurrentFont, so it is switched for the call and put
    // back for whatever is being drawn.
    const std::uint16_t font = CurrentFont;
    CurrentFont = TextFontMedium;
    const int width = GetTextWidth({formatted, sizeof formatted});
    CurrentFont = font;
    // Half the width to the left centres the text on its point; a width of 41 gives -20.
    text->moneyTextOffset = static_cast<std::int16_t>(-(width >> 1));
}

void CreateCrashParticle(int x, int y, int z, std::uint16_t colours) {
    MiscSpriteRecord* particle = NewEffect(MiscSpriteCrashParticle, x, y, z);
    if (particle == nullptr) return;
    // One random number feeds all the fields below from overlapping bits, so each particle draws
    // from the generator once.
    const std::uint32_t r = GetRandom();
    particle->effectColour1 = static_cast<std::uint8_t>(colours & 0xFF);
    particle->effectColour2 = static_cast<std::uint8_t>(colours >> 8);
    // At most 255 * 12 = 3060, just under CrashParticleEndFrame at 3072, so the debris starts at a
    // varied but valid frame.
    particle->effectFrame = static_cast<std::uint16_t>((r & 0xFF) * CrashParticleFrames);
    particle->effectTimer = static_cast<std::uint16_t>((r & 0x7F) + 140);
    // Scales eight random bits to 0..4, one for each image base: 100 gives 500 >> 8 = 1, and 255
    // gives 1275 >> 8 = 4.
    particle->particleVariant = static_cast<std::uint16_t>((((r >> 23) & 0xFF) * 5) >> 8);
    // The cast makes the low half signed, so the sideways speed runs from -2 to just under 2 units
    // per tick.
    particle->velocityX = static_cast<std::int16_t>(r & 0xFFFF) * 4;
    particle->velocityY = static_cast<std::int16_t>(r >> 16) * 4;
    // The vertical speed is never downward at the start: from 1 to just under 5 units per tick.
    particle->velocityZ = static_cast<std::int32_t>((r >> 8) & 0xFFFF) * 4 + 0x10000;
}

void CreateExplosionCloud(int x, int y, int z) { NewEffect(MiscSpriteExplosionCloud, x, y, z); }
void CreateExplosionFlare(int x, int y, int z) { NewEffect(MiscSpriteExplosionFlare, x, y, z); }
void CreateCrashSplash(int x, int y, int z) { NewEffect(MiscSpriteCrashSplash, x, y, z); }

void CreateBalloon(int x, int y, int z, std::uint8_t colour, bool popping) {
    MiscSpriteRecord* balloon = NewEffect(MiscSpriteBalloon, x, y, z);
    if (balloon == nullptr) return;
    balloon->effectColour1 = colour;
    // A balloon created popping goes straight to the pop images, without the sound that
    // StartBalloonPopping plays.
    balloon->effectTimer = popping ? 1 : 0;
}

void StartBalloonPopping(MiscSpriteRecord& balloon) {
    balloon.effectTimer = 1;
    // The frame still holds the rising image and fraction; from 0 the pop takes its full five
    // updates.
    balloon.effectFrame = 0;
    EffectSoundRoutine(SoundBalloonPop, balloon.header.x, balloon.header.y, balloon.header.z);
}

void CreateFountainJet(int x, int y, int z, int direction, std::uint8_t flags, std::uint16_t jumpCount) {
    MiscSpriteRecord* jet = NewEffect(MiscSpriteFountainJet, x, y, z);
    if (jet == nullptr) return;
    jet->jet.jetDirection = static_cast<std::uint8_t>(direction & 3);
    jet->jet.jetFlags = flags;
    jet->jumpCount = jumpCount;
    // The record's direction counts eight steps to each quarter turn, so heading 3 is stored as
    // 24.
    jet->header.direction = static_cast<std::uint8_t>((direction & 3) * 8);
}

void UpdateMiscSprite(MiscSpriteRecord& sprite) {
    // The subKind may come from saved data, so it is checked before it indexes the table.
    if (sprite.header.subKind >= MiscSpriteTypeCount) {
        UpdateUnknownEffect(sprite);
        return;
    }
    MiscSpriteTypes[sprite.header.subKind].update(sprite);
}

void UpdateMiscSprites() {
    std::uint16_t index = SpriteListHeads[SpriteListSlot(SpriteListMisc)];
    while (index < MaxSprites) {
        // The link is read before the update, because the update may free this record. The loop
        // ends at any index that is not a valid sprite.
        const std::uint16_t next = SpriteTable[index].nextInList;
        UpdateMiscSprite(MiscSprite(index));
        index = next;
    }
}
