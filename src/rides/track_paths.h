// The path points that cars follow along each piece, per path kind and piece direction, and where
// the centre line crosses each block's tile. Computed once at start from the pieces' centre lines,
// into fixed tables, with integer arithmetic only.
#pragma once

#include <cstdint>

#include "rides/track_piece.h"

// Path kinds (a car's track path kind).
enum TrackPathKind : std::uint8_t {
    TrackPathKindCentre = 0,
    TrackPathKindChairLeft = 1,        // the chairlift's two lines, 8 units either side
    TrackPathKindChairRight = 2,       // run from the piece's end back to its start
    TrackPathKindBullwheelOut = 3,     // the turns round the bullwheel: left line onto the right
    TrackPathKindBullwheelBack = 4,    // and right line onto the left
    TrackPathKindLaneLeft = 5,         // two lanes 6 units aside
    TrackPathKindLaneRight = 6,
    TrackPathKindLaneToRight = 7,      // the lane changes
    TrackPathKindLaneToLeft = 8,
    TrackPathKindOffsetLeft = 9,       // the line 8 units to the left
    TrackPathKindGolfPlayer = 15,      // beside the line
    TrackPathKindGolfBall = 16,        // on it
    TrackPathKindCount = 17,
};

// One point: offsets from the piece's first tile corner, and the car's images there.
struct TrackPathPoint {
    std::int16_t x = 0;
    std::int16_t y = 0;
    std::int16_t z = 0;
    std::uint8_t direction = 0;        // sprite direction 0..31
    std::uint8_t pitch = 0;            // TrackPitchImage
    std::uint8_t bank = 0;             // TrackBankImage
    std::uint8_t spare = 0;
};
static_assert(sizeof(TrackPathPoint) == 10);

enum TrackPitchImage : std::uint8_t {
    TrackPitchImageFlat,
    TrackPitchImageUp,
    TrackPitchImageSteepUp,
    TrackPitchImageDown,
    TrackPitchImageSteepDown,
    TrackPitchImageVerticalUp,
    TrackPitchImageVerticalDown,
    TrackPitchImageCount,
};
enum TrackBankImage : std::uint8_t {
    TrackBankImageNone,
    TrackBankImageLeft,
    TrackBankImageRight,
    TrackBankImageUpsideDown,
    TrackBankImageCount,
};
// The images a piece end with these codes shows.
TrackPitchImage GetSlopePitchImage(int slope);
TrackBankImage GetBankImage(int bank);

// A path: `count` points.
struct TrackPath {
    const TrackPathPoint* points = nullptr;
    int count = 0;
};
// The path of `kind` (0..16) over `piece` laid in `direction` (0..3); empty for a bad argument
// or before the tables are built.
TrackPath GetVehicleTrackPath(int kind, int piece, int direction);

// Where the centre line enters and leaves a block's tile (direction 0 offsets from the piece's
// first tile corner), with its height and bank there. A block the line never crosses has none.
struct TrackBlockCrossing {
    bool crossed = false;
    TrackPathPoint entry;
    TrackPathPoint exit;
};
const TrackBlockCrossing& GetTrackBlockCrossing(int piece, int block);

// Builds every table; once, at start (InstallRides). Later calls do nothing.
void BuildVehicleTrackPaths();
