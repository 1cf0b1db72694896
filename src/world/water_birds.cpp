// Water birds: a flock flies in from the map's edge to a lake of the park, swims, dives now and
// then, and flies off again late in the year or when its water is gone.
#include <algorithm>
#include <cstdlib>
#include <iterator>

#include "core/date.h"
#include "core/random.h"
#include "world/direction.h"
#include "world/effects.h"
#include "world/land.h"
#include "world/map_store.h"

namespace {

// The values index WaterBirdFrameSequences, so the order here and the order of its rows must
// agree.
enum WaterBirdState : std::uint8_t {
    WaterBirdFlyingIn,
    WaterBirdSwimming,
    WaterBirdDiving,
    WaterBirdPreening,
    WaterBirdFlyingAway,
};

// No end marker: NextFlightFrame wraps the index after FlightFrames entries, which must equal this
// array's size.
constexpr std::uint8_t FlyingFrames[] = {8, 9, 10, 11, 12, 13};
constexpr std::uint8_t SwimmingFrames[] = {0};
constexpr std::uint8_t DivingFrames[] = {1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 2, 2, 2, 2, 1, 1, 1, 1, 0, 0, 0, 0,
                                         WaterBirdSequenceEnd};
constexpr std::uint8_t PreeningFrames[] = {4, 4, 4, 4, 5, 5, 5, 5, 6, 6, 6, 6, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7,
                                           7, 6, 6, 6, 6, 5, 5, 5, 5, 4, 4, 4, 4, 0, 0, 0, 0, WaterBirdSequenceEnd};
static_assert(std::size(DivingFrames) == 25 && std::size(PreeningFrames) == 40);

constexpr int FlightFrames = 6;
constexpr int MapEdge = 4095;
// Out of the 49 tiles that TryCreateWaterBirds samples, so just over half must hold the same
// water.
constexpr int FlockTilesNeeded = 25;

struct Step {
    int x;
    int y;
};
// `units` world units along the bird's heading.
Step Ahead(const MiscSpriteRecord& bird, int units) {
    // A quarter turn is 8 direction steps, so direction 16 picks delta 2. The division comes first
    // and reduces a delta of 32 to one unit.
    const DirectionDelta& delta = DirectionDeltas[(bird.header.direction / 8) & 3];
    return {bird.header.x + delta.x / 32 * units, bird.header.y + delta.y / 32 * units};
}

void Move(const MiscSpriteRecord& bird, int x, int y, int z) {
    MoveSprite(bird.header.spriteIndex, static_cast<std::int16_t>(x), static_cast<std::int16_t>(y),
               static_cast<std::int16_t>(z));
}

void NextFlightFrame(MiscSpriteRecord& bird) {
    if (++bird.effectFrame >= FlightFrames) bird.effectFrame = 0;
}

// Declared early because PlayingStep and SwimmingStep call each other.
void SwimmingStep(MiscSpriteRecord& bird);

// Sets the state itself, so the other steps start a departure just by calling it. The bird climbs
// 2 a step up to WaterBirdStartZ. It may be freed here, so callers must not touch it afterwards.
void FlyingAwayStep(MiscSpriteRecord& bird) {
    bird.birdState = WaterBirdFlyingAway;
    NextFlightFrame(bird);
    const Step next = Ahead(bird, 2);
    if (next.x < 0 || next.y < 0 || next.x > MapEdge || next.y > MapEdge) {
        FreeEffect(bird);
        return;
    }
    Move(bird, next.x, next.y, std::min(bird.header.z + 2, WaterBirdStartZ));
}

// Diving and preening play their sequence every tick, then the bird swims again.
void PlayingStep(MiscSpriteRecord& bird) {
    const WaterBirdSequence& sequence = WaterBirdFrameSequences[bird.birdState];
    ++bird.effectFrame;
    // The length is tested first, so the index never reads beyond the frames. At the end the bird
    // takes its swimming step in the same tick, with frame 0, the only one that SwimmingFrames
    // has.
    if (bird.effectFrame >= sequence.length || sequence.frames[bird.effectFrame] == WaterBirdSequenceEnd) {
        bird.birdState = WaterBirdSwimming;
        bird.effectFrame = 0;
        SwimmingStep(bird);
        return;
    }
    RedrawEffect(bird);
}

// One random number serves two independent draws: its low half decides on a dive or preening, its
// high half on leaving. Only a bird that does neither and still has water under it goes on to turn
// and move.
void SwimmingStep(MiscSpriteRecord& bird) {
    bird.birdState = WaterBirdSwimming;
    const std::uint32_t r = GetRandom();
    // 0x666 is 1638 of 65536, about one step in 40. The top bit then chooses between diving and
    // preening.
    if ((r & 0xFFFF) < 0x666) {
        bird.birdState = static_cast<std::int32_t>(r) >= 0 ? WaterBirdDiving : WaterBirdPreening;
        // PlayingStep increments before it reads, so 0xFFFF wraps to frame 0 and the sequence
        // starts at its beginning.
        bird.effectFrame = 0xFFFF;
        PlayingStep(bird);
        return;
    }
    const int month = MonthsElapsed & 7;
    // Only in the last two months of each eight, and then with a chance of 218 in 65536 a step, so
    // the birds leave one by one.
    if ((month == 6 || month == 7) && (r >> 16) < 218) {
        FlyingAwayStep(bird);
        return;
    }
    const LandHeight here = GetLandHeight(bird.header.x, bird.header.y);
    if (here.landZ >= bird.header.z || here.waterZ == 0) {
        FlyingAwayStep(bird);
        return;
    }
    const int z = here.waterZ;
    const std::uint32_t r2 = GetRandom();
    // About one step in 24. The mask leaves 0, 8, 16 or 24, which may be the present heading
    // again.
    if ((r2 & 0xFFFF) <= 0xAAA) {
        const std::uint8_t direction = static_cast<std::uint8_t>((r2 >> 16) & 0x18);
        bird.header.direction = direction;
    }
    Step next = Ahead(bird, 1);
    const LandHeight there = GetLandHeight(next.x, next.y);
    // The bird enters only water of its own level. Otherwise it stays where it is until a later
    // turn, but the move still sets its height to the water's.
    if (!(there.landZ < z && there.waterZ == z)) next = {bird.header.x, bird.header.y};
    Move(bird, next.x, next.y, z);
}

// Compares the distance to the target, along x plus along y, before and after the next step. While
// it does not grow, the bird is still approaching; once it grows, the target has been reached and
// the bird lands or leaves.
void FlyingInStep(MiscSpriteRecord& bird) {
    NextFlightFrame(bird);
    const int targetX = bird.bird.birdTargetX;
    const int targetY = bird.bird.birdTargetY;
    const int d0 = std::abs(targetX - bird.header.x) + std::abs(targetY - bird.header.y);
    const Step next = Ahead(bird, 2);
    const int d1 = std::abs(targetX - next.x) + std::abs(targetY - next.y);
    const int water = GetLandHeight(targetX, targetY).waterZ;
    const int z = bird.header.z;
    if (d1 <= d0) {
        if (water == 0) {
            FlyingAwayStep(bird);
        } else if (std::abs(water - z) <= d1) {
            Move(bird, next.x, next.y, z);
        } else {
            Move(bird, next.x, next.y, water >= z ? z + 2 : z - 2);
            bird.effectFrame = 1;
        }
        return;
    }
    // Up to 4 units of height error are accepted, because SwimmingStep puts the bird exactly on
    // the water.
    if (water != 0 && std::abs(z - water) <= 4) {
        bird.effectFrame = 0;
        SwimmingStep(bird);
    } else {
        FlyingAwayStep(bird);
    }
}

// The lake's water height at a tile's corner, 0 when dry.
int CornerWater(int tileX, int tileY) { return GetLandHeight(tileX * TileSize, tileY * TileSize).waterZ; }

}  // namespace

const WaterBirdSequence WaterBirdFrameSequences[WaterBirdStateCount] = {
    {FlyingFrames, std::size(FlyingFrames)},
    {SwimmingFrames, std::size(SwimmingFrames)},
    {DivingFrames, std::size(DivingFrames)},
    {PreeningFrames, std::size(PreeningFrames)},
    {FlyingFrames, std::size(FlyingFrames)},
};

void UpdateWaterBird(MiscSpriteRecord& bird) {
    switch (bird.birdState) {
    case WaterBirdFlyingIn:
        if ((DateTickCounter & 3) == 0) FlyingInStep(bird);
        return;
    case WaterBirdSwimming:
        // The sprite index staggers the swimmers over four ticks, while flying birds all step in
        // the same tick.
        if (((DateTickCounter + bird.header.spriteIndex) & 3) == 0) SwimmingStep(bird);
        return;
    case WaterBirdDiving:
    case WaterBirdPreening: PlayingStep(bird); return;
    case WaterBirdFlyingAway:
        if ((DateTickCounter & 3) == 0) FlyingAwayStep(bird);
        return;
    default: FreeEffect(bird); return;   // a state from a damaged save
    }
}

void CreateWaterBird(int targetX, int targetY) {
    const std::uint32_t r = GetRandom();
    const int offset = static_cast<int>((r >> 8) & 30);
    const int tx = targetX + offset;
    const int ty = targetY + offset;
    const int e = static_cast<int>((r >> 16) & 63);
    int x = 0;
    int y = 0;
    // The bird starts within 64 units of one edge and shares its other coordinate with the target,
    // so a straight flight passes over it. The same two bits set the heading below, so the cases
    // must keep matching DirectionDeltas.
    switch (r & 3) {
    case 0: x = MapEdge - e; y = ty; break;
    case 1: x = tx; y = e; break;
    case 2: x = e; y = ty; break;
    default: x = tx; y = MapEdge - e; break;
    }
    MiscSpriteRecord* bird = NewEffect(MiscSpriteWaterBird, x, y, WaterBirdStartZ);
    if (bird == nullptr) return;
    bird->header.direction = static_cast<std::uint8_t>((r & 3) * 8);
    bird->bird.birdTargetX = static_cast<std::int16_t>(tx);
    bird->bird.birdTargetY = static_cast<std::int16_t>(ty);
    bird->birdState = WaterBirdFlyingIn;
}

bool TryCreateWaterBirds() {
    const std::uint32_t r = GetRandom();
    // Both coordinates lie in 32 to 95, so the samples up to 3 tiles away need no check against
    // the map's edge.
    const int tileX = 32 + static_cast<int>((r >> 16) & 63);
    const int tileY = 32 + static_cast<int>(r & 63);
    if (!CheckLandOwned(tileX * TileSize, tileY * TileSize)) return false;
    const int water = CornerWater(tileX, tileY);
    if (water == 0) return false;
    int lakeTiles = 0;
    for (int dx = -3; dx <= 3; ++dx) {
        for (int dy = -3; dy <= 3; ++dy) {
            // Water at another height does not count, as a swimming bird could not cross to it.
            if (CornerWater(tileX + dx, tileY + dy) == water) ++lakeTiles;
        }
    }
    if (lakeTiles < FlockTilesNeeded) return false;
    // Two to five birds.
    const int birds = static_cast<int>(GetRandom() & 3) + 2;
    for (int i = 0; i < birds; ++i) {
        const std::uint32_t at = GetRandom();
        CreateWaterBird(tileX * TileSize + 16 + static_cast<int>((at >> 16) & 127) - 64,
                        tileY * TileSize + 16 + static_cast<int>(at & 127) - 64);
    }
    return true;
}
