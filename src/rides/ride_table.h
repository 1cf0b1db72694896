// The ride table: the 255 ride records of the park state, looked up by ride index, and their
// names. No commands here.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/park_state.h"
#include "core/records/ride.h"
#include "draw/text_format.h"

inline auto& RideRecords = ParkState.rideRecords;

// Room for a formatted ride name and its zero.
inline constexpr std::size_t RideNameCapacity = 64;

// The ride at `index`, or null when the index is out of range or the slot is free.
RideRecord* GetRide(int index);

// The first free slot, or -1 when all 255 are in use.
int FindFreeRideSlot();

// Every slot free; then the ratings and measurements start over.
void ResetRides();

// The tile field's tile x and y (x in the low byte, y in the high byte).
constexpr int RideTileX(std::uint16_t tile) { return tile & 0xFF; }
constexpr int RideTileY(std::uint16_t tile) { return tile >> 8; }
constexpr std::uint16_t MakeRideTile(int tileX, int tileY) {
    return static_cast<std::uint16_t>((tileX & 0xFF) | (tileY & 0xFF) << 8);
}

// What the path code asks of a ride's stations (station 0..3; an unused ride or station gives
// RideTileNone and height 0).
bool RideExists(int rideIndex);
std::uint16_t GetRideStationEntrance(int rideIndex, int station);
int GetRideStationHeight(int rideIndex, int station);

// The ride's name as the game shows it: its text with its arguments, formatted into `out`.
void FormatRideName(const RideRecord& ride, char* out, std::size_t capacity);

// The argument block of a ride's name (the name text's arguments), for texts that show it.
void WriteRideNameArgs(const RideRecord& ride, std::uint8_t* args);
