// The game commands that create, configure, open, close and demolish a ride, and the routines
// they share. Each command checks its arguments first; a refused value fails with no reason
// text and changes nothing.
#pragma once

#include <cstdint>

#include "core/game_command.h"
#include "core/records/ride.h"
#include "draw/text_format.h"

inline constexpr TextId TextTooManyRides = 631;                  // "Too many rides/attractions"
// "Local authority forbids demolition or modifications to this ride"
inline constexpr TextId TextRideProtected = 618;
inline constexpr TextId TextEntranceNotYetBuilt = 629;           // "Entrance not yet built"
inline constexpr TextId TextExitNotYetBuilt = 630;               // "Exit not yet built"
// "Unable to operate with more than one station platform in this mode"
inline constexpr TextId TextMoreThanOneStationInMode = 633;
inline constexpr TextId TextNotYetConstructed = 634;             // "Not yet constructed !"
inline constexpr TextId TextRequiresStationPlatform = 635;       // "Requires a station platform"
inline constexpr TextId TextTrackNotCompleteCircuit = 636;       // "Track is not a complete circuit"
inline constexpr TextId TextTrackUnsuitableForTrain = 637;       // "Track unsuitable for type of train"
inline constexpr TextId TextRideMustStartAndEndWithStations = 638;  // "Ride must start and end with stations"
inline constexpr TextId TextStationNotLongEnough = 639;          // "Station not long enough"
inline constexpr TextId TextUnableToCreateVehicles = 640;        // "Unable to create enough vehicles"
inline constexpr TextId TextBrokenDownNeedsFixing = 641;         // "Has broken down and requires fixing"
inline constexpr TextId TextInvalidRideName = 642;               // "Invalid ride/attraction name"
inline constexpr TextId TextMustBeClosedFirst = 139;             // "Must be closed first"

// The bits of windowRefreshFlags.
enum RideRefresh : std::uint8_t {
    RideRefreshCustomers = 0x01,
    RideRefreshIncome = 0x02,
    RideRefreshMain = 0x04,
    RideRefreshStatus = 0x08,
    RideRefreshReliability = 0x10,
};

// The scenario objective kind under which every new ride is free.
inline constexpr std::uint8_t ObjectiveKindFreeRides = 4;

// Which colour command 0 sets.
enum RideColourWhich : std::uint8_t {
    RideColourTrackMain,
    RideColourTrackAdditional,
    RideColourTrainBody,
    RideColourTrainTrim,
    RideColourTrackSupports,
    RideColourVehicleKind,
    RideColourWhichCount,   // sizes tables; never stored
};
inline constexpr int RideColourCount = 32;          // colour numbers 0..31
inline constexpr int RideVehicleColourKindCount = 3;

enum RideVehiclesWhich : std::uint8_t {
    RideVehiclesTrains,
    RideVehiclesCarsPerTrain,
    RideVehiclesType,
    RideVehiclesWhichCount,   // sizes tables; never stored
};

enum RideSetting : std::uint8_t {
    RideSettingOperatingMode,
    RideSettingDepartureFlags,
    RideSettingMinWaitTime,
    RideSettingMaxWaitTime,
    RideSettingOperatingSetting,
    RideSettingInspectionInterval,
    RideSettingMusic,
    RideSettingMusicStyle,
    RideSettingCount,   // sizes tables; never stored
};
inline constexpr int InspectionIntervalCount = 7;
inline constexpr int MusicStyleCount = 20;

// Command 0, values (ride, which colour 0..5, value, index): index a scheme 0..3 for the track
// colours, a train 0..11 for the train colours. Apply only; costs 0.
Money GameCmdSetRideColour(const GameCommandArgs& args, std::uint16_t flags);
// Command 6, values (ride type). Takes the first free slot (CreatedRideIndex); costs 0.
Money GameCmdCreateRide(const GameCommandArgs& args, std::uint16_t flags);
// Command 7, values (ride). Flag 0x08 keeps the construction window open. Removes all its track
// and frees the slot; costs the (negative) sum of the track refunds.
Money GameCmdDemolishRide(const GameCommandArgs& args, std::uint16_t flags);
// Command 8, values (ride, status 0 close, 1 open, 2 test).
Money GameCmdSetRideStatus(const GameCommandArgs& args, std::uint16_t flags);
// Command 9, values (ride, which 0 trains, 1 cars per train, 2 vehicle type, value).
Money GameCmdSetRideVehicles(const GameCommandArgs& args, std::uint16_t flags);
// Command 10, values (part 1, 2 or 0 for the last, ride) and the part's 12 bytes of text.
Money GameCmdRenameRide(const GameCommandArgs& args, std::uint16_t flags);
// Command 11, values (ride, setting 0..7, value).
Money GameCmdSetRideSetting(const GameCommandArgs& args, std::uint16_t flags);
// Command 20, values (ride, which 0 price else second price, value 0..65,535).
Money GameCmdSetRidePrice(const GameCommandArgs& args, std::uint16_t flags);

// The ride index the last applied create command claimed.
extern std::uint8_t CreatedRideIndex;

// Each station (not for shops) must have an entrance and an exit; false with the reason and
// `station` the first station lacking one.
bool CheckRideEntranceExit(int rideIndex, int& station);
// Frees the measurement, marks the ride not rated and not tested, redraws its window.
void ResetRideMeasurement(int rideIndex);
// Gives a new ride of `type` a track colour preset no other ride of its type uses, if it can.
void PickRideTrackColours(int rideIndex, std::uint8_t type);
// Gives the ride's trains a colour preset of its vehicle type.
void ChooseRideColourPreset(int rideIndex);
// The refreshing a command's apply pass ends with: the ride's window redrawn.
void FinishRideCommand(int rideIndex);
