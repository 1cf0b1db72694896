// The stored ride record: 255 of them in the park state block, saved byte for byte. Layout only;
// the ride table's routines live in rides/.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

inline constexpr int MaxRides = 255;
inline constexpr std::uint8_t RideIndexNone = 0xFF;   // a ride index byte of 255 names no ride
inline constexpr std::uint16_t RideTileNone = 0xFFFF; // a tile field (x low byte, y high byte) naming none
inline constexpr int RideStationCount = 4;
inline constexpr int RideTrainCount = 12;

inline constexpr int RideTypeCount = 73;
inline constexpr std::uint8_t RideTypeNone = 0xFF;    // rideType of a free slot

enum RideStatus : std::uint8_t {
    RideStatusClosed,
    RideStatusOpen,
    RideStatusTesting,
    RideStatusCount,   // sizes tables; never stored
};

enum RideFlag : std::uint16_t {
    RideFlagHasVehicles = 0x0001,
    RideFlagTested = 0x0002,
    RideFlagTesting = 0x0004,
    RideFlagRatedWithoutTest = 0x0008,
    RideFlagSessionRunning = 0x0010,      // a race or a timed bumper-car run
    RideFlagHasPhotoSection = 0x0020,
    RideFlagBreakdownPending = 0x0040,
    RideFlagBrokenDown = 0x0080,
    RideFlagInspectionDue = 0x0100,
    RideFlagGuestChoiceMark = 0x0200,
    RideFlagCrashed = 0x0400,
    RideFlagStuckNewsPosted = 0x0800,
    RideFlagEverOpened = 0x1000,
    RideFlagMusicOn = 0x2000,
    RideFlagProtected = 0x4000,           // the scenario forbids demolition and changes
};

// departureFlags: bits 0-2 the load to wait for, then these.
enum DepartureFlag : std::uint8_t {
    DepartureFlagLoadMask = 0x07,
    DepartureFlagWaitForLoad = 0x08,
    DepartureFlagLeaveWhenAnotherArrives = 0x10,
    DepartureFlagSynchronise = 0x20,
    DepartureFlagMinimumWait = 0x40,
    DepartureFlagMaximumWait = 0x80,
};

enum OperatingMode : std::uint8_t {
    OperatingModeNormal,
    OperatingModeContinuousCircuit,
    OperatingModeReverseInclineLaunchedShuttle,
    OperatingModePoweredLaunch,
    OperatingModeShuttle,
    OperatingModeBoatHire,
    OperatingModeUpwardLaunch,
    OperatingModeRotatingLift,
    OperatingModeStationToStation,
    OperatingModeSingleRidePerAdmission,
    OperatingModeUnlimitedRidesPerAdmission,
    OperatingModeMaze,
    OperatingModeRace,
    OperatingModeBumperCar,
    OperatingModeSwing,
    OperatingModeShopStall,
    OperatingModeRotation,
    OperatingModeForwardRotation,
    OperatingModeBackwardRotation,
    OperatingModeSimulatorFilm1,
    OperatingMode3dFilm1,
    OperatingModeSpaceRings,
    OperatingModeBeginners,
    OperatingModeLimPoweredLaunch,
    OperatingModeSimulatorFilm2,
    OperatingMode3dFilm2,
    OperatingMode3dFilm3,
    OperatingModeIntense,
    OperatingModeBerserk,
    OperatingModeHauntedHouse,
    OperatingModeCircusShow,
    OperatingModeDownwardLaunch,
    OperatingModeCrookedHouse,
    OperatingModeFreefallDrop,
    OperatingModeCount,   // sizes tables; never stored
};
static_assert(OperatingModeCount == 34 && OperatingModeLimPoweredLaunch == 23 && OperatingModeFreefallDrop == 33);

inline constexpr std::uint16_t RatingNone = 0xFFFF;          // excitement, intensity, nausea, value
inline constexpr std::int32_t MoneyUnknown = INT32_MIN;      // income and profit per hour

// Multi-byte fields lie unaligned: copy them by value, never bind a reference or a pointer to one.
struct [[gnu::packed]] RideRecord {          // stored: 608 bytes
    std::uint8_t rideType;                    // RideType; RideTypeNone marks a free slot
    std::uint8_t vehicleType;                 // index into the vehicle-type tables
    std::uint16_t rideFlags;                  // RideFlag bits
    std::uint8_t operatingMode;               // OperatingMode
    std::uint8_t vehicleColourKind;           // how the train colour pairs are applied
    std::uint8_t trainColours[24];            // (body, trim) per train
    std::uint8_t legacyTrackColours[3];       // old parks' track colours, moved into the schemes on load
    std::uint8_t status;                      // RideStatus
    std::uint16_t nameTextId;                 // the name's text id, or a user string
    std::uint32_t nameArgs;                   // u16 short type name text, u16 number
    std::uint16_t overviewTile;               // tile (x low, y high) standing in for a station
    std::uint16_t stationStarts[4];           // first platform tile of each station; RideTileNone none
    std::uint8_t stationHeights[4];           // base height of each station's track
    std::uint8_t unused54[4];                 // carried through saves
    std::uint8_t stationStates[4];            // bit 7 light green, bits 0-6 a countdown
    std::uint8_t stationTrains[4];            // train loading at each station, 0xFF none
    std::uint16_t stationEntrances[4];        // tile of each station's entrance
    std::uint16_t stationExits[4];            // tile of each station's exit
    std::uint16_t queueHeads[4];              // first person of each queue (sprite index)
    std::uint8_t queueLengths[4];             // persons in each queue
    std::uint16_t trainHeads[12];             // first car of each train (sprite index)
    std::uint8_t departureFlags;              // DepartureFlag bits and the load to wait for
    std::uint8_t stationCount;
    std::uint8_t trainCount;
    std::uint8_t carsPerTrain;
    std::uint8_t wantedTrains;
    std::uint8_t wantedCars;
    std::uint8_t maxTrains;
    std::uint8_t carsPerTrainLimits;          // high nibble minimum, low nibble maximum
    std::uint8_t minWaitTime;                 // seconds
    std::uint8_t maxWaitTime;                 // seconds
    std::uint8_t operatingSetting;            // the mode's numeric setting
    std::uint8_t boatHireReturnDirection;
    std::uint16_t boatHireReturnTile;
    std::uint8_t unused132;                   // carried through saves
    std::uint8_t measurementSlot;             // 0xFF none
    std::uint8_t specialElements;             // helices, rapids and the like met by the test
    std::uint8_t unused135[2];                // carried through saves
    std::uint32_t maxSpeed;                   // 16.16 per tick
    std::uint32_t averageSpeed;               // 16.16
    std::uint8_t testSegment;
    std::uint8_t testSampleCounter;
    std::uint8_t unused147[2];                // carried through saves
    std::uint32_t stationLengths[4];          // 16.16
    std::uint16_t stationTimes[4];            // in samples of 32 ticks
    std::int16_t maxPositiveG;                // hundredths of a g
    std::int16_t maxNegativeG;
    std::int16_t maxLateralG;
    std::int16_t previousVerticalG;
    std::int16_t previousLateralG;
    std::uint8_t unused183[2];                // carried through saves
    std::uint32_t testState;
    std::uint16_t testPreviousTile;
    std::uint16_t levelTurns;
    std::uint16_t bankedTurns;
    std::uint16_t slopedTurns;
    std::uint8_t inversions;                  // bits 0-4 inversions or holes, bits 5-7 sheltered eighths
    std::uint8_t drops;                       // bits 0-5 drops, bits 6-7 lift hills
    std::uint8_t dropStartHeight;
    std::uint8_t highestDrop;
    std::uint32_t shelteredLength;            // 16.16
    std::uint8_t unused205[2];                // carried through saves
    std::uint8_t shelteredSections;
    std::uint8_t testPreviousHeight;
    std::uint16_t customersThisPeriod;
    std::uint16_t periodTicks;
    std::uint16_t customerHistory[10];        // newest first
    std::uint16_t price;                      // Money
    std::uint16_t chairliftEndTiles[2];
    std::uint8_t chairliftEndHeights[2];
    std::uint16_t excitement;                 // hundredths; RatingNone not rated
    std::uint16_t intensity;
    std::uint16_t nausea;
    std::uint16_t rideValue;
    std::uint16_t chairliftWheelPhase;
    std::uint8_t satisfaction;                // units of 5 %, 0xFF not known
    std::uint8_t satisfactionSamples;
    std::uint8_t satisfactionSum;
    std::uint8_t windowRefreshFlags;          // RideRefresh bits
    std::uint8_t unused255[2];                // carried through saves
    std::uint32_t totalCustomers;
    std::int32_t totalProfit;                 // Money
    std::uint8_t popularity;                  // units of 4 %, 0xFF not known
    std::uint8_t popularitySamples;
    std::uint8_t popularitySum;
    std::uint8_t guestsOnRide;
    std::uint8_t musicTrack;                  // 0xFF none
    std::uint8_t slideRiders;
    std::uint16_t slideRider;                 // spiral slide: the sliding person; a maze: its tile count
    std::uint8_t unused273[14];               // carried through saves
    std::uint8_t slideRiderColour;
    std::uint8_t unused288[7];                // carried through saves
    std::uint8_t slideFrame;
    std::uint8_t unused296[9];                // carried through saves
    std::uint16_t buildMonth;                 // MonthsElapsed when built
    std::uint16_t upkeepCost;                 // 0xFFFF not known
    std::uint16_t raceWinner;                 // sprite index, 0xFFFF none
    std::uint8_t unused311[2];                // carried through saves
    std::uint32_t musicPosition;
    std::uint8_t breakdownKind;
    std::uint8_t mechanicStatus;
    std::uint16_t mechanic;                   // sprite index
    std::uint8_t inspectionStation;
    std::uint8_t brokenTrain;
    std::uint8_t brokenCar;
    std::uint8_t lastBreakdownKind;           // 0xFF none
    std::uint16_t secondaryPrice;             // Money
    std::uint16_t reliability;                // high byte percent, low byte fraction
    std::uint8_t unreliabilityFactor;
    std::uint8_t downtime;                    // percent
    std::uint8_t inspectionInterval;          // 0..6
    std::uint8_t timeSinceInspection;         // units of 2,048 ticks
    std::uint8_t downtimeHistory[8];          // newest first
    std::uint32_t itemsSold;
    std::uint32_t secondaryItemsSold;
    std::uint8_t breakdownSoundTimer;
    std::uint8_t mechanicCallTimer;
    std::uint8_t crashCooldown;               // months
    std::uint8_t pathCheckTimer;              // quarter months
    std::int32_t incomePerHour;               // Money; MoneyUnknown not known
    std::int32_t profitPerHour;               // Money; MoneyUnknown not known
    std::uint8_t queueTimes[4];               // minutes
    std::uint8_t trackMainColours[4];         // per colour scheme
    std::uint8_t trackAdditionalColours[4];
    std::uint8_t trackSupportColours[4];
    std::uint8_t musicStyle;
    std::uint8_t spare[230];                  // carried through saves
};
static_assert(sizeof(RideRecord) == 608 && alignof(RideRecord) == 1);
static_assert(std::is_trivially_copyable_v<RideRecord>);
static_assert(offsetof(RideRecord, rideType) == 0);
static_assert(offsetof(RideRecord, vehicleType) == 1);
static_assert(offsetof(RideRecord, rideFlags) == 2);
static_assert(offsetof(RideRecord, operatingMode) == 4);
static_assert(offsetof(RideRecord, vehicleColourKind) == 5);
static_assert(offsetof(RideRecord, trainColours) == 6);
static_assert(offsetof(RideRecord, legacyTrackColours) == 30);
static_assert(offsetof(RideRecord, status) == 33);
static_assert(offsetof(RideRecord, nameTextId) == 34);
static_assert(offsetof(RideRecord, nameArgs) == 36);
static_assert(offsetof(RideRecord, overviewTile) == 40);
static_assert(offsetof(RideRecord, stationStarts) == 42);
static_assert(offsetof(RideRecord, stationHeights) == 50);
static_assert(offsetof(RideRecord, unused54) == 54);
static_assert(offsetof(RideRecord, stationStates) == 58);
static_assert(offsetof(RideRecord, stationTrains) == 62);
static_assert(offsetof(RideRecord, stationEntrances) == 66);
static_assert(offsetof(RideRecord, stationExits) == 74);
static_assert(offsetof(RideRecord, queueHeads) == 82);
static_assert(offsetof(RideRecord, queueLengths) == 90);
static_assert(offsetof(RideRecord, trainHeads) == 94);
static_assert(offsetof(RideRecord, departureFlags) == 118);
static_assert(offsetof(RideRecord, stationCount) == 119);
static_assert(offsetof(RideRecord, trainCount) == 120);
static_assert(offsetof(RideRecord, carsPerTrain) == 121);
static_assert(offsetof(RideRecord, wantedTrains) == 122);
static_assert(offsetof(RideRecord, wantedCars) == 123);
static_assert(offsetof(RideRecord, maxTrains) == 124);
static_assert(offsetof(RideRecord, carsPerTrainLimits) == 125);
static_assert(offsetof(RideRecord, minWaitTime) == 126);
static_assert(offsetof(RideRecord, maxWaitTime) == 127);
static_assert(offsetof(RideRecord, operatingSetting) == 128);
static_assert(offsetof(RideRecord, boatHireReturnDirection) == 129);
static_assert(offsetof(RideRecord, boatHireReturnTile) == 130);
static_assert(offsetof(RideRecord, unused132) == 132);
static_assert(offsetof(RideRecord, measurementSlot) == 133);
static_assert(offsetof(RideRecord, specialElements) == 134);
static_assert(offsetof(RideRecord, unused135) == 135);
static_assert(offsetof(RideRecord, maxSpeed) == 137);
static_assert(offsetof(RideRecord, averageSpeed) == 141);
static_assert(offsetof(RideRecord, testSegment) == 145);
static_assert(offsetof(RideRecord, testSampleCounter) == 146);
static_assert(offsetof(RideRecord, unused147) == 147);
static_assert(offsetof(RideRecord, stationLengths) == 149);
static_assert(offsetof(RideRecord, stationTimes) == 165);
static_assert(offsetof(RideRecord, maxPositiveG) == 173);
static_assert(offsetof(RideRecord, maxNegativeG) == 175);
static_assert(offsetof(RideRecord, maxLateralG) == 177);
static_assert(offsetof(RideRecord, previousVerticalG) == 179);
static_assert(offsetof(RideRecord, previousLateralG) == 181);
static_assert(offsetof(RideRecord, unused183) == 183);
static_assert(offsetof(RideRecord, testState) == 185);
static_assert(offsetof(RideRecord, testPreviousTile) == 189);
static_assert(offsetof(RideRecord, levelTurns) == 191);
static_assert(offsetof(RideRecord, bankedTurns) == 193);
static_assert(offsetof(RideRecord, slopedTurns) == 195);
static_assert(offsetof(RideRecord, inversions) == 197);
static_assert(offsetof(RideRecord, drops) == 198);
static_assert(offsetof(RideRecord, dropStartHeight) == 199);
static_assert(offsetof(RideRecord, highestDrop) == 200);
static_assert(offsetof(RideRecord, shelteredLength) == 201);
static_assert(offsetof(RideRecord, unused205) == 205);
static_assert(offsetof(RideRecord, shelteredSections) == 207);
static_assert(offsetof(RideRecord, testPreviousHeight) == 208);
static_assert(offsetof(RideRecord, customersThisPeriod) == 209);
static_assert(offsetof(RideRecord, periodTicks) == 211);
static_assert(offsetof(RideRecord, customerHistory) == 213);
static_assert(offsetof(RideRecord, price) == 233);
static_assert(offsetof(RideRecord, chairliftEndTiles) == 235);
static_assert(offsetof(RideRecord, chairliftEndHeights) == 239);
static_assert(offsetof(RideRecord, excitement) == 241);
static_assert(offsetof(RideRecord, intensity) == 243);
static_assert(offsetof(RideRecord, nausea) == 245);
static_assert(offsetof(RideRecord, rideValue) == 247);
static_assert(offsetof(RideRecord, chairliftWheelPhase) == 249);
static_assert(offsetof(RideRecord, satisfaction) == 251);
static_assert(offsetof(RideRecord, satisfactionSamples) == 252);
static_assert(offsetof(RideRecord, satisfactionSum) == 253);
static_assert(offsetof(RideRecord, windowRefreshFlags) == 254);
static_assert(offsetof(RideRecord, unused255) == 255);
static_assert(offsetof(RideRecord, totalCustomers) == 257);
static_assert(offsetof(RideRecord, totalProfit) == 261);
static_assert(offsetof(RideRecord, popularity) == 265);
static_assert(offsetof(RideRecord, popularitySamples) == 266);
static_assert(offsetof(RideRecord, popularitySum) == 267);
static_assert(offsetof(RideRecord, guestsOnRide) == 268);
static_assert(offsetof(RideRecord, musicTrack) == 269);
static_assert(offsetof(RideRecord, slideRiders) == 270);
static_assert(offsetof(RideRecord, slideRider) == 271);
static_assert(offsetof(RideRecord, unused273) == 273);
static_assert(offsetof(RideRecord, slideRiderColour) == 287);
static_assert(offsetof(RideRecord, unused288) == 288);
static_assert(offsetof(RideRecord, slideFrame) == 295);
static_assert(offsetof(RideRecord, unused296) == 296);
static_assert(offsetof(RideRecord, buildMonth) == 305);
static_assert(offsetof(RideRecord, upkeepCost) == 307);
static_assert(offsetof(RideRecord, raceWinner) == 309);
static_assert(offsetof(RideRecord, unused311) == 311);
static_assert(offsetof(RideRecord, musicPosition) == 313);
static_assert(offsetof(RideRecord, breakdownKind) == 317);
static_assert(offsetof(RideRecord, mechanicStatus) == 318);
static_assert(offsetof(RideRecord, mechanic) == 319);
static_assert(offsetof(RideRecord, inspectionStation) == 321);
static_assert(offsetof(RideRecord, brokenTrain) == 322);
static_assert(offsetof(RideRecord, brokenCar) == 323);
static_assert(offsetof(RideRecord, lastBreakdownKind) == 324);
static_assert(offsetof(RideRecord, secondaryPrice) == 325);
static_assert(offsetof(RideRecord, reliability) == 327);
static_assert(offsetof(RideRecord, unreliabilityFactor) == 329);
static_assert(offsetof(RideRecord, downtime) == 330);
static_assert(offsetof(RideRecord, inspectionInterval) == 331);
static_assert(offsetof(RideRecord, timeSinceInspection) == 332);
static_assert(offsetof(RideRecord, downtimeHistory) == 333);
static_assert(offsetof(RideRecord, itemsSold) == 341);
static_assert(offsetof(RideRecord, secondaryItemsSold) == 345);
static_assert(offsetof(RideRecord, breakdownSoundTimer) == 349);
static_assert(offsetof(RideRecord, mechanicCallTimer) == 350);
static_assert(offsetof(RideRecord, crashCooldown) == 351);
static_assert(offsetof(RideRecord, pathCheckTimer) == 352);
static_assert(offsetof(RideRecord, incomePerHour) == 353);
static_assert(offsetof(RideRecord, profitPerHour) == 357);
static_assert(offsetof(RideRecord, queueTimes) == 361);
static_assert(offsetof(RideRecord, trackMainColours) == 365);
static_assert(offsetof(RideRecord, trackAdditionalColours) == 369);
static_assert(offsetof(RideRecord, trackSupportColours) == 373);
static_assert(offsetof(RideRecord, musicStyle) == 377);
static_assert(offsetof(RideRecord, spare) == 378);
