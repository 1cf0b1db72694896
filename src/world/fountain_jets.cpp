// The water jets of jumping fountains: launched in one of eight patterns, each jet an arc over one
// tile that may hand on to the fountain where it lands.
#include <iterator>

#include "core/date.h"
#include "core/random.h"
#include "world/direction.h"
#include "world/effects.h"
#include "world/map_store.h"

namespace {

// Launches water jets from a path tile and keeps each one moving until its arc is done. The start
// picks a pattern from the date counter and stores it in the jet's flags. The update advances the
// frame and, at the landing frame, looks for fountains around the landing point and starts
// successor jets there. The old jet is freed at the end of its own arc, so a chain lives on only
// through the flags and jumpCount passed to its successors.
constexpr int JumpingFountainAddition = 5;
constexpr std::uint8_t PathAdditionBits = 0x0F;
constexpr int JetEarlyFrame = 11;
constexpr int MaxBounces = 8;
constexpr int MaxSplitGenerations = 3;

// A path at height h (units) with jumping fountains on the tile of the point.
bool HasFountainAt(int x, int y, int height) {
    if (!IsOnMap(x, y)) return false;
    for (const MapElement* element = GetTileElements(x, y);; ++element) {
        if (GetElementType(*element) == MapElementTypePath && element->baseHeight == height &&
            (element->data[1] & PathAdditionBits) == JumpingFountainAddition) {
            return true;
        }
        if (IsLastElement(*element)) return false;
    }
}

// A candidate 0..7 packs a direction and a side: 5 gives direction 2 with JetFlagOddSide set. The
// height comes in height units, hence the * 4 back to world z.
void StartJet(const MiscSpriteRecord& jet, int x, int y, int height, int candidate, std::uint16_t jumpCount) {
    std::uint8_t flags = jet.jet.jetFlags;
    flags = (candidate & 1) ? (flags | JetFlagOddSide) : (flags & ~JetFlagOddSide);
    CreateFountainJet(x, y, height * 4, candidate / 2, flags, jumpCount);
}

}  // namespace

void StartFountainJets(int x, int y, const MapElement& path) {
    // Bits 11 to 13 of the counter, so the pattern holds for 2048 counts and the cycle repeats
    // after 16384. A counter of 5000 gives pattern 2.
    const int pattern = (DateTickCounter >> 11) & 7;
    int starts[4] = {};
    int count = 0;
    if (pattern == 0) {
        for (int s = 0; s < 4; ++s) starts[count++] = s;
    } else if (pattern == 2) {
        const int k = static_cast<int>(GetRandom() & 1);
        starts[count++] = k;
        starts[count++] = k + 2;
    } else if (pattern == 4) {
        const int k = static_cast<int>(GetRandom() & 3);
        starts[count++] = k;
        starts[count++] = k + 4;
    } else {
        starts[count++] = static_cast<int>(GetRandom() & 7);
    }
    for (int i = 0; i < count; ++i) {
        const int s = starts[i];
        CreateFountainJet(x + FountainStartOffsets[s].x, y + FountainStartOffsets[s].y, path.baseHeight * 4,
                          FountainStartDirections[s],
                          static_cast<std::uint8_t>(FountainPatternFlags[pattern] | FountainStartSideFlags[s]), 0);
    }
}

void UpdateFountainJet(MiscSpriteRecord& jet) {
    // The low byte of effectFrame is a fraction, the high byte the frame. Each call adds 160/256,
    // so the frame steps on five calls out of eight: from 0, the first call leaves 0xA0, the
    // second reaches 0x140, keeps 0x40 and steps.
    const int fraction = (jet.effectFrame & 0xFF) + 0xA0;
    jet.effectFrame = static_cast<std::uint16_t>((jet.effectFrame & 0xFF00) | (fraction & 0xFF));
    if (fraction <= 0xFF) return;
    RedrawEffect(jet);
    jet.effectFrame = static_cast<std::uint16_t>(jet.effectFrame + 0x100);
    const int frame = jet.effectFrame >> 8;
    const bool early = (jet.jet.jetFlags & JetFlagEarly) != 0;
    // Tested for equality so that a jet hands on once, although an early one keeps being updated
    // afterwards. This must come before FreeEffect, since the successors are built from this jet's
    // position and flags.
    if (frame == (early ? JetEarlyFrame : JetFramesPerArc)) ContinueFountainJet(jet);
    if (frame >= JetFramesPerArc) FreeEffect(jet);
}

void ContinueFountainJet(MiscSpriteRecord& jet) {
    const int heading = jet.jet.jetDirection & 3;
    const int x = jet.header.x + DirectionDeltas[heading].x;
    const int y = jet.header.y + DirectionDeltas[heading].y;
    const int height = jet.header.z / 4;
    bool exists[8] = {};
    bool any = false;
    for (int c = 0; c < 8; ++c) {
        exists[c] = HasFountainAt(x + FountainNeighbourOffsets[c].x, y + FountainNeighbourOffsets[c].y, height);
        any = any || exists[c];
    }
    if (!any) return;
    // One draw serves twice: the low 16 bits decide whether the chain stops, the low three bits
    // where randomPick begins.
    const std::uint32_t r = GetRandom();
    const std::uint32_t r16 = r & 0xFFFF;
    const std::uint8_t flags = jet.jet.jetFlags;
    // First of the two candidates for a direction. Heading 1 gives 2 and 3 straight on, 6 and 7
    // backward.
    const int straight = 2 * heading;
    const int backward = 2 * (heading ^ 2);

    // Scans upward from a random candidate, wrapping at 8: with a start of 6 and only 1 present it
    // tries 6, 7, 0, 1. It finds one because the case of no fountain has already returned.
    auto randomPick = [&] {
        for (int i = 0; i < 8; ++i) {
            const int c = static_cast<int>((r + static_cast<std::uint32_t>(i)) & 7);
            if (exists[c]) {
                StartJet(jet, x, y, height, c, jet.jumpCount);
                return;
            }
        }
    };
    // Starts a jet at every fountain except the backward pair. The raised jumpCount bounds the
    // growth: a jet that already carries 3 starts no more.
    auto split = [&] {
        if (jet.jumpCount >= MaxSplitGenerations) return;
        exists[backward] = exists[backward + 1] = false;
        for (int c = 0; c < 8; ++c) {
            if (exists[c]) StartJet(jet, x, y, height, c, static_cast<std::uint16_t>(jet.jumpCount + 1));
        }
    };

    if (flags & JetFlagSingle) return;
    // Tested before the split flag because a jet may carry both; the split flag then decides what
    // happens when no fountain lies straight ahead.
    if (flags & JetFlagStraight) {
        for (int c = straight; c <= straight + 1; ++c) {
            if (exists[c]) {
                StartJet(jet, x, y, height, c, jet.jumpCount);
                return;
            }
        }
        // About one chance in five (0x3333 of 0x10000) that the chain ends here.
        if (r16 < 0x3333) return;
        if (flags & JetFlagSplit) {
            split();
        } else {
            randomPick();
        }
        return;
    }
    if (flags & JetFlagBounce) {
        // Counted before the test, so a chain that starts at 0 makes at most seven further jets:
        // the one carrying 7 reaches 8 and stops.
        if (++jet.jumpCount >= MaxBounces) return;
        for (int c = backward; c <= backward + 1; ++c) {
            if (exists[c]) {
                StartJet(jet, x, y, height, c, jet.jumpCount);
                return;
            }
        }
        return;
    }
    if (flags & JetFlagSplit) {
        split();
        return;
    }
    // One chance in eight that the chain ends.
    if (r16 < 0x2000) return;
    randomPick();
}
