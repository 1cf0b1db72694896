// The track pieces: their catalogue rows, footprints and centre lines, and the direction rules.
// Data and lookups only; stepping along a track is in track_navigation.h.
#pragma once

#include <cstdint>

#include "draw/text_format.h"
#include "world/direction.h"

inline constexpr int TrackPieceCount = 213;
inline constexpr int TrackPieceMaxBlocks = 16;
inline constexpr int TrackPieceMaxSegments = 10;

// Pieces the code treats by number; the others are known by their row.
enum TrackPiece : std::uint8_t {
    TrackPieceFlat = 0,
    TrackPieceEndStation = 1,        // the tile where a station's start is recorded
    TrackPieceBeginStation = 2,
    TrackPieceMiddleStation = 3,
    TrackPieceLeftQuarterTurn5 = 16,
    TrackPieceLeftVerticalLoop = 40,
    TrackPieceRightVerticalLoop = 41,
    TrackPieceLeftQuarterTurn3 = 42,
    TrackPieceTowerBase = 66,
    TrackPieceBrakes = 99,
    TrackPieceBooster = 100,
    TrackPieceMaze = 101,
    TrackPieceFlatBase2x2 = 110,
    TrackPieceWaterfall = 112,
    TrackPieceRapids = 113,
    TrackPieceOnRidePhoto = 114,
    TrackPieceWaterSplash = 117,
    TrackPieceWhirlpool = 120,
    TrackPieceSpinningTunnel = 173,
    TrackPieceUpperTransfer = 197,
    TrackPieceLowerTransfer = 198,
};

// Directions: 0..3 along the map, 4..7 (bit 2) the diagonals between them.
inline constexpr int TrackDirectionDiagonal = 4;
// An offset in world units; the direction steps are the world's DirectionDeltas.
using TrackDelta = DirectionDelta;

// `TrackPieceFlags`.
inline constexpr std::uint16_t TrackPieceFlagUnderwater = 0x0001;
inline constexpr std::uint16_t TrackPieceFlagTurnLeft = 0x0002;
inline constexpr std::uint16_t TrackPieceFlagTurnRight = 0x0004;
inline constexpr std::uint16_t TrackPieceFlagBanked = 0x0008;
inline constexpr std::uint16_t TrackPieceFlagSlopedTurn = 0x0010;
inline constexpr std::uint16_t TrackPieceFlagDown = 0x0020;
inline constexpr std::uint16_t TrackPieceFlagUp = 0x0040;
inline constexpr std::uint16_t TrackPieceFlagInversion = 0x0080;
inline constexpr std::uint16_t TrackPieceFlagHalfStepUp = 0x0100;
inline constexpr std::uint16_t TrackPieceFlagAboveGround = 0x0200;
inline constexpr std::uint16_t TrackPieceFlagNoChainSteep = 0x0400;
inline constexpr std::uint16_t TrackPieceFlagHelix = 0x0800;
inline constexpr std::uint16_t TrackPieceFlagChainLift = 0x1000;
inline constexpr std::uint16_t TrackPieceFlagChainLiftGroup5 = 0x2000;
inline constexpr std::uint16_t TrackPieceFlagNotSuitable = 0x4000;

// Slope and bank codes of the piece ends.
enum TrackSlope : std::uint8_t {
    TrackSlopeFlat = 0,
    TrackSlopeUp = 2,
    TrackSlopeSteepUp = 4,
    TrackSlopeDown = 6,
    TrackSlopeSteepDown = 8,
    TrackSlopeVerticalUp = 10,
    TrackSlopeVerticalDown = 18,
};
enum TrackBank : std::uint8_t {
    TrackBankNone = 0,
    TrackBankLeft = 2,
    TrackBankRight = 4,
    TrackBankUpsideDown = 15,
};

// `TrackPieceCoords`.
struct TrackPieceCoords {
    std::uint8_t startDirection = 0;   // bit 2: diagonal
    std::uint8_t endDirection = 0;
    std::int16_t startZ = 0;           // world z
    std::int16_t endZ = 0;
    std::int16_t endX = 0;             // world units, for direction 0
    std::int16_t endY = 0;
};
static_assert(sizeof(TrackPieceCoords) == 10);

// One tile of a piece: offsets for direction 0 from the piece's first tile. The 10 bytes of the
// block record, with the 16-bit fields first so that nothing pads.
inline constexpr std::uint8_t TrackBlockEnd = 0xFF;   // sequence of the record that ends a list
struct TrackBlock {
    std::int16_t x = 0;
    std::int16_t y = 0;
    std::int16_t z = 0;
    std::uint8_t sequence = TrackBlockEnd;
    std::uint8_t clearance = 0;        // world z above z
    std::uint8_t quarters = 0;         // low nibble occupied quarters, high nibble the land-test bits
    std::uint8_t flag = 0;
};
static_assert(sizeof(TrackBlock) == 10);

// `TrackPieceShapes`.
struct TrackPieceShape {
    std::uint8_t requiredGroup = 0;    // 0 none; 128 + t only for ride type t
    std::uint8_t nextChoice = 0;
    std::uint8_t previousChoice = 0;
    std::uint8_t endSlope = 0;         // TrackSlope
    std::uint8_t startSlope = 0;
    std::uint8_t endBank = 0;          // TrackBank
    std::uint8_t startBank = 0;
    std::int8_t arrowZ = 0;            // height offset of the construction arrow
};
static_assert(sizeof(TrackPieceShape) == 8);

// `TrackSequenceFlags`: side bits 0-3 relative to the piece direction.
inline constexpr std::uint8_t TrackSequenceSideMask = 0x0F;
inline constexpr std::uint8_t TrackSequenceStation = 0x10;
inline constexpr std::uint8_t TrackSequencePath = 0x20;

// The centre line, in the frame of direction 0 with the first tile over (0..32, 0..32): a few
// segments that continue one another. Headings count 4,096 to a turn, 0 along direction 0 and
// 1,024 along direction 1 (a right turn adds).
enum TrackSegmentKind : std::uint8_t {
    TrackSegmentNone,
    TrackSegmentLine,      // forward, right and up from the segment's start, heading kept
    TrackSegmentArc,       // level circle of `radius` turning by `turn`, rising by `up`
    TrackSegmentLoop,      // vertical ellipse: forward radius, up radius, pitch from..to, drift right
    TrackSegmentKindCount,
};
struct TrackSegment {
    TrackSegmentKind kind = TrackSegmentNone;
    std::uint8_t bankStart = TrackBankNone;   // bank images: the first third, the middle, the rest
    std::uint8_t bankMiddle = TrackBankNone;
    std::uint8_t bankEnd = TrackBankNone;
    bool reversed = false;                    // the cars face back along the heading (over a loop's top)
    std::int16_t forward = 0;                 // Line: forward; Arc: radius; Loop: forward radius
    std::int16_t right = 0;                   // Line: right; Arc: turn; Loop: up radius
    std::int16_t up = 0;                      // Line, Arc: rise; Loop: drift to the right
    std::int16_t pitchFrom = 0;               // Loop: pitch phase at the start and end (4,096 a turn)
    std::int16_t pitchTo = 0;
};
struct TrackCentreLine {
    std::int16_t startX2 = 63;                // twice the start point (halves of a unit)
    std::int16_t startY2 = 31;
    std::int16_t startZ = 0;
    std::int16_t heading = 0;
    std::int16_t pathPoints = 0;              // 0: one point per unit of length
    std::uint8_t segmentCount = 0;
    TrackSegment segments[TrackPieceMaxSegments]{};
};

// One row per piece.
struct TrackPieceRow {
    TrackPieceCoords coords{};
    std::uint16_t flags = 0;                              // TrackPieceFlag...
    TrackPieceShape shape{};
    TextId name = 0;                                      // 0 none
    std::uint32_t price = 0;                              // 16.16 factor of the type's track price
    std::uint8_t blockCount = 0;
    TrackBlock blocks[TrackPieceMaxBlocks + 1]{};         // ended by a record of sequence TrackBlockEnd
    std::uint8_t sequenceFlags[TrackPieceMaxBlocks]{};    // TrackSequence...
    std::uint8_t wallSides[TrackPieceMaxBlocks]{};        // sides a wall may stand on
    std::uint32_t heightMarkers = 0;                      // bit n: a marker on block n
    TrackCentreLine line{};
};

// Names of the track piece groups (bits of a ride type's track groups); TextIdNone for the
// groups the player is never shown.
inline constexpr int TrackGroupCount = 36;
inline constexpr TextId TrackGroupNames[TrackGroupCount] = {
    TextIdNone, TextIdNone, TextIdNone, TextIdNone, TextIdNone, TextIdNone,
    643,  // 6 "Banked Curves"
    644,  // 7 "Vertical Loop"
    TextIdNone, TextIdNone, TextIdNone, TextIdNone,
    645,  // 12 "Steep Twist"
    TextIdNone, TextIdNone, TextIdNone, TextIdNone,
    646,  // 17 "In-Line Twist"
    647,  // 18 "Half Loop"
    648,  // 19 "Corkscrew"
    TextIdNone,
    649,  // 21 "Banked Helix"
    649,  // 22 "Banked Helix"
    650,  // 23 "Helix"
    TextIdNone, TextIdNone,
    1930, // 26 "On-Ride Photo"
    651,  // 27 "Water Splash"
    652,  // 28 "Vertical Drop"
    653,  // 29 "Barrel Roll"
    654,  // 30 "Launched Lift Hill"
    655,  // 31 "Large Loop and Half Loop"
    TextIdNone,
    656,  // 33 "Reverser Turntable"
    657,  // 34 "Heartline Roll"
    658,  // 35 "Reversing Sections"
};

// The row of `piece` (0..TrackPieceCount-1; checked by the caller).
const TrackPieceRow& GetTrackPieceRow(int piece);
inline bool IsValidTrackPiece(int piece) { return piece >= 0 && piece < TrackPieceCount; }
inline const TrackPieceCoords& GetTrackPieceCoords(int piece) { return GetTrackPieceRow(piece).coords; }
inline const TrackBlock* GetTrackPieceBlocks(int piece) { return GetTrackPieceRow(piece).blocks; }
inline std::uint16_t GetTrackPieceFlags(int piece) { return GetTrackPieceRow(piece).flags; }
inline bool IsStationPiece(int piece) { return piece >= TrackPieceEndStation && piece <= TrackPieceMiddleStation; }

// Block offset (x, y) of direction 0 turned to `direction` (0..3).
inline TrackDelta RotateTrackOffset(int x, int y, int direction) {
    switch (direction & 3) {
        case 0: return {static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
        case 1: return {static_cast<std::int16_t>(y), static_cast<std::int16_t>(-x)};
        case 2: return {static_cast<std::int16_t>(-x), static_cast<std::int16_t>(-y)};
        default: return {static_cast<std::int16_t>(-y), static_cast<std::int16_t>(x)};
    }
}
// A piece-relative direction (bit 2 kept) for a piece laid in `direction`.
inline int RotateTrackDirection(int pieceDirection, int direction) {
    return (pieceDirection & TrackDirectionDiagonal) | ((pieceDirection + direction) & 3);
}
// Both nibbles of a quarter mask turned to `direction`.
inline std::uint8_t RotateQuarterMask(std::uint8_t mask, int direction) {
    const int d = direction & 3;
    const unsigned low = mask & 0x0F;
    const unsigned high = mask >> 4;
    const unsigned lowTurned = ((low << d) | (low >> (4 - d))) & 0x0F;
    const unsigned highTurned = ((high << d) | (high >> (4 - d))) & 0x0F;
    return static_cast<std::uint8_t>(lowTurned | (highTurned << 4));
}
// A side relative to the piece (0..3) for a world side (0..3) of a piece laid in `direction`.
inline int RelativeTrackSide(int worldSide, int direction) { return (worldSide - direction) & 3; }
