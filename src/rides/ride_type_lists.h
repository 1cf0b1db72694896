// The per-type lists of the ride types: the new-ride window's order, the operating modes and
// vehicle types each type offers, the vehicle types' car limits and colour presets, the track
// colour presets and the upkeep coefficients. Constant data only.
#pragma once

#include <cstdint>
#include <iterator>

#include "core/records/ride.h"

inline constexpr std::uint8_t RideListEnd = 255;   // ends every list below
inline constexpr int VehicleTypeCount = 79;

// The types in the order the new-ride window lists them.
inline constexpr std::uint8_t RideTypeListOrder[] = {
    5, 6, 63, 18, 53, 59, 65, 0, 52, 9, 54, 4, 17, 15, 1, 19, 51, 2, 3, 7, 10, 13, 66, 62, 42, 44, 16, 23,
    24, 60, 8, 72, 71, 47, 37, 20, 33, 67, 14, 11, 61, 21, 25, 41, 68, 49, 50, 70, 46, 12, 26, 22, 27, 38,
    39, 40, 69, 28, 29, 55, 45, 32, 56, 30, 31, 48, 58, 34, 43, 57, 35, 36, RideListEnd,
};
static_assert(std::size(RideTypeListOrder) == RideTypeCount);

// The operating modes of each type; the first is a new ride's.
inline constexpr int MaxModesPerRideType = 4;
inline constexpr std::uint8_t RideTypeModeLists[][MaxModesPerRideType + 1] = {
    {1, RideListEnd},                     // 0 Wooden Roller Coaster
    {1, 3, RideListEnd},                  // 1 Stand-Up Steel Roller Coaster
    {1, RideListEnd},                     // 2 Suspended Roller Coaster
    {1, 3, RideListEnd},                  // 3 Inverted Roller Coaster
    {1, RideListEnd},                     // 4 Steel Mini Roller Coaster
    {1, 8, RideListEnd},                  // 5 Miniature Railway
    {1, 8, RideListEnd},                  // 6 Monorail
    {1, RideListEnd},                     // 7 Suspended Single-Rail Roller Coaster
    {5, RideListEnd},                     // 8 Boat Hire
    {1, RideListEnd},                     // 9 Wooden Wild Mouse Roller Coaster
    {1, RideListEnd},                     // 10 Single-Rail Roller Coaster
    {1, RideListEnd},                     // 11 Car Ride
    {6, 31, RideListEnd},                 // 12 Launched Freefall
    {1, RideListEnd},                     // 13 Bobsled Roller Coaster
    {7, RideListEnd},                     // 14 Observation Tower
    {1, 3, RideListEnd},                  // 15 Steel Roller Coaster
    {1, RideListEnd},                     // 16 Water Slide
    {1, RideListEnd},                     // 17 Mine Train Roller Coaster
    {8, RideListEnd},                     // 18 Chairlift
    {1, 3, RideListEnd},                  // 19 Steel Corkscrew Roller Coaster
    {11, RideListEnd},                    // 20 Hedge Maze
    {9, 10, RideListEnd},                 // 21 Spiral Slide
    {12, 1, RideListEnd},                 // 22 Go Karts
    {1, RideListEnd},                     // 23 Log Flume
    {1, RideListEnd},                     // 24 River Rapids
    {13, RideListEnd},                    // 25 Dodgems
    {14, RideListEnd},                    // 26 Swinging Ship
    {14, RideListEnd},                    // 27 Swinging Inverter Ship
    {15, RideListEnd},                    // 28 Ice Cream Stall
    {15, RideListEnd},                    // 29 Chip Shop
    {15, RideListEnd},                    // 30 Drink Stall
    {15, RideListEnd},                    // 31 Candyfloss Stall
    {15, RideListEnd},                    // 32 Burger Bar
    {16, RideListEnd},                    // 33 Merry-Go-Round
    {15, RideListEnd},                    // 34 Balloon Stall
    {15, RideListEnd},                    // 35 Information Kiosk
    {15, RideListEnd},                    // 36 Toilets
    {17, 18, RideListEnd},                // 37 Ferris Wheel
    {19, 24, RideListEnd},                // 38 Motion Simulator
    {20, 25, 26, RideListEnd},            // 39 3D Cinema
    {22, 27, 28, RideListEnd},            // 40 Top Spin
    {21, RideListEnd},                    // 41 Space Rings
    {2, RideListEnd},                     // 42 Reverse Freefall Roller Coaster
    {15, RideListEnd},                    // 43 Souvenir Stall
    {1, RideListEnd},                     // 44 Vertical Roller Coaster
    {15, RideListEnd},                    // 45 Pizza Stall
    {16, RideListEnd},                    // 46 Twist
    {29, RideListEnd},                    // 47 Haunted House
    {15, RideListEnd},                    // 48 Popcorn Stall
    {30, RideListEnd},                    // 49 Circus Show
    {1, RideListEnd},                     // 50 Ghost Train
    {1, RideListEnd},                     // 51 Steel Twister Roller Coaster
    {1, RideListEnd},                     // 52 Wooden Twister Roller Coaster
    {1, RideListEnd},                     // 53 Wooden Side-Friction Roller Coaster
    {1, RideListEnd},                     // 54 Steel Wild Mouse Roller Coaster
    {15, RideListEnd},                    // 55 Hot Dog Stall
    {15, RideListEnd},                    // 56 Exotic Sea-Food Stall
    {15, RideListEnd},                    // 57 Hat Stall
    {15, RideListEnd},                    // 58 Toffee Apple Stand
    {1, RideListEnd},                     // 59 Virginia Reel
    {1, RideListEnd},                     // 60 River Ride
    {1, RideListEnd},                     // 61 Cycle Monorail
    {1, RideListEnd},                     // 62 Flying Roller Coaster
    {1, 8, RideListEnd},                  // 63 Suspended Monorail
    {1, RideListEnd},                     // 64 (empty name)
    {1, RideListEnd},                     // 65 Wooden Reverser Roller Coaster
    {1, RideListEnd},                     // 66 Heartline Twister Roller Coaster
    {1, RideListEnd},                     // 67 Miniature Golf
    {1, RideListEnd},                     // 68 (empty name)
    {33, RideListEnd},                    // 69 Roto-Drop
    {13, RideListEnd},                    // 70 Flying Saucers
    {32, RideListEnd},                    // 71 Crooked House
    {1, RideListEnd},                     // 72 Cycle Railway
};
static_assert(std::size(RideTypeModeLists) == RideTypeCount);

// The vehicle types of each type; the first is a new ride's.
inline constexpr int MaxVehiclesPerRideType = 4;
inline constexpr std::uint8_t RideTypeVehicleLists[][MaxVehiclesPerRideType + 1] = {
    {16, 0, RideListEnd},                 // 0 Wooden Roller Coaster
    {2, 76, RideListEnd},                 // 1 Stand-Up Steel Roller Coaster
    {22, RideListEnd},                    // 2 Suspended Roller Coaster
    {3, 69, RideListEnd},                 // 3 Inverted Roller Coaster
    {7, 17, RideListEnd},                 // 4 Steel Mini Roller Coaster
    {59, RideListEnd},                    // 5 Miniature Railway
    {10, 4, RideListEnd},                 // 6 Monorail
    {20, RideListEnd},                    // 7 Suspended Single-Rail Roller Coaster
    {9, 11, 15, 24, RideListEnd},         // 8 Boat Hire
    {21, RideListEnd},                    // 9 Wooden Wild Mouse Roller Coaster
    {5, 77, RideListEnd},                 // 10 Single-Rail Roller Coaster
    {34, 6, RideListEnd},                 // 11 Car Ride
    {8, RideListEnd},                     // 12 Launched Freefall
    {12, 73, RideListEnd},                // 13 Bobsled Roller Coaster
    {13, RideListEnd},                    // 14 Observation Tower
    {1, 14, 67, RideListEnd},             // 15 Steel Roller Coaster
    {18, RideListEnd},                    // 16 Water Slide
    {19, 68, RideListEnd},                // 17 Mine Train Roller Coaster
    {63, RideListEnd},                    // 18 Chairlift
    {1, 23, RideListEnd},                 // 19 Steel Corkscrew Roller Coaster
    {25, RideListEnd},                    // 20 Hedge Maze
    {26, RideListEnd},                    // 21 Spiral Slide
    {27, RideListEnd},                    // 22 Go Karts
    {28, 74, RideListEnd},                // 23 Log Flume
    {29, 75, RideListEnd},                // 24 River Rapids
    {30, RideListEnd},                    // 25 Dodgems
    {31, RideListEnd},                    // 26 Swinging Ship
    {32, RideListEnd},                    // 27 Swinging Inverter Ship
    {33, RideListEnd},                    // 28 Ice Cream Stall
    {33, RideListEnd},                    // 29 Chip Shop
    {33, RideListEnd},                    // 30 Drink Stall
    {33, RideListEnd},                    // 31 Candyfloss Stall
    {33, RideListEnd},                    // 32 Burger Bar
    {35, RideListEnd},                    // 33 Merry-Go-Round
    {33, RideListEnd},                    // 34 Balloon Stall
    {33, RideListEnd},                    // 35 Information Kiosk
    {33, RideListEnd},                    // 36 Toilets
    {36, RideListEnd},                    // 37 Ferris Wheel
    {37, RideListEnd},                    // 38 Motion Simulator
    {38, RideListEnd},                    // 39 3D Cinema
    {39, RideListEnd},                    // 40 Top Spin
    {40, RideListEnd},                    // 41 Space Rings
    {41, RideListEnd},                    // 42 Reverse Freefall Roller Coaster
    {33, RideListEnd},                    // 43 Souvenir Stall
    {42, 70, RideListEnd},                // 44 Vertical Roller Coaster
    {33, RideListEnd},                    // 45 Pizza Stall
    {43, RideListEnd},                    // 46 Twist
    {44, RideListEnd},                    // 47 Haunted House
    {33, RideListEnd},                    // 48 Popcorn Stall
    {45, RideListEnd},                    // 49 Circus Show
    {46, 78, RideListEnd},                // 50 Ghost Train
    {60, 61, 71, RideListEnd},            // 51 Steel Twister Roller Coaster
    {47, RideListEnd},                    // 52 Wooden Twister Roller Coaster
    {48, RideListEnd},                    // 53 Wooden Side-Friction Roller Coaster
    {49, RideListEnd},                    // 54 Steel Wild Mouse Roller Coaster
    {33, RideListEnd},                    // 55 Hot Dog Stall
    {33, RideListEnd},                    // 56 Exotic Sea-Food Stall
    {33, RideListEnd},                    // 57 Hat Stall
    {33, RideListEnd},                    // 58 Toffee Apple Stand
    {50, RideListEnd},                    // 59 Virginia Reel
    {51, RideListEnd},                    // 60 River Ride
    {52, RideListEnd},                    // 61 Cycle Monorail
    {53, 72, RideListEnd},                // 62 Flying Roller Coaster
    {54, RideListEnd},                    // 63 Suspended Monorail
    {55, RideListEnd},                    // 64 (empty name)
    {56, RideListEnd},                    // 65 Wooden Reverser Roller Coaster
    {57, RideListEnd},                    // 66 Heartline Twister Roller Coaster
    {58, RideListEnd},                    // 67 Miniature Golf
    {34, RideListEnd},                    // 68 (empty name)
    {62, RideListEnd},                    // 69 Roto-Drop
    {64, RideListEnd},                    // 70 Flying Saucers
    {65, RideListEnd},                    // 71 Crooked House
    {66, RideListEnd},                    // 72 Cycle Railway
};
static_assert(std::size(RideTypeVehicleLists) == RideTypeCount);

inline constexpr std::uint8_t VehicleTypeLimitNeedsSuitableTrack = 0x02;
inline constexpr std::uint8_t VehicleTypeNoFixedTrains = 255;

struct VehicleTypeLimitRow {
    std::uint8_t minCars = 1;        // cars per train
    std::uint8_t maxCars = 1;
    std::uint8_t fixedTrains = VehicleTypeNoFixedTrains;
    std::uint8_t flags = 0;          // VehicleTypeLimit bits
};

inline constexpr VehicleTypeLimitRow VehicleTypeLimits[] = {
    {.minCars = 2, .maxCars = 8, .fixedTrains = 255, .flags = 0},  // 0: Wooden Roller Coaster
    {.minCars = 2, .maxCars = 8, .fixedTrains = 255, .flags = 0},  // 1: Steel Roller Coaster
    {.minCars = 2, .maxCars = 8, .fixedTrains = 255, .flags = 0},  // 2: Stand-Up Steel Roller Coaster
    {.minCars = 2, .maxCars = 8, .fixedTrains = 255, .flags = 0},  // 3: Inverted Roller Coaster
    {.minCars = 3, .maxCars = 10, .fixedTrains = 255, .flags = 0},  // 4: Monorail
    {.minCars = 1, .maxCars = 4, .fixedTrains = 255, .flags = 0},  // 5: Single-Rail Roller Coaster
    {.minCars = 1, .maxCars = 4, .fixedTrains = 255, .flags = 0},  // 6: Car Ride
    {.minCars = 2, .maxCars = 8, .fixedTrains = 255, .flags = 0},  // 7: Steel Mini Roller Coaster
    {.minCars = 1, .maxCars = 1, .fixedTrains = 1, .flags = 0},  // 8: Launched Freefall
    {.minCars = 1, .maxCars = 1, .fixedTrains = 255, .flags = 0},  // 9: Boat Hire
    {.minCars = 3, .maxCars = 10, .fixedTrains = 255, .flags = 0},  // 10: Monorail
    {.minCars = 1, .maxCars = 1, .fixedTrains = 255, .flags = 0},  // 11: Boat Hire
    {.minCars = 2, .maxCars = 8, .fixedTrains = 255, .flags = 0},  // 12: Bobsled Roller Coaster
    {.minCars = 1, .maxCars = 1, .fixedTrains = 1, .flags = 0},  // 13: Observation Tower
    // 14: Steel Roller Coaster
    {.minCars = 2, .maxCars = 8, .fixedTrains = 255, .flags = VehicleTypeLimitNeedsSuitableTrack},
    {.minCars = 1, .maxCars = 1, .fixedTrains = 255, .flags = 0},  // 15: Boat Hire
    {.minCars = 2, .maxCars = 8, .fixedTrains = 255, .flags = 0},  // 16: Wooden Roller Coaster
    {.minCars = 2, .maxCars = 8, .fixedTrains = 255, .flags = 0},  // 17: Steel Mini Roller Coaster
    {.minCars = 1, .maxCars = 4, .fixedTrains = 255, .flags = 0},  // 18: Water Slide
    {.minCars = 2, .maxCars = 8, .fixedTrains = 255, .flags = 0},  // 19: Mine Train Roller Coaster
    {.minCars = 2, .maxCars = 8, .fixedTrains = 255, .flags = 0},  // 20: Suspended Single-Rail Roller Coaster
    {.minCars = 1, .maxCars = 4, .fixedTrains = 255, .flags = 0},  // 21: Wooden Wild Mouse Roller Coaster
    {.minCars = 2, .maxCars = 8, .fixedTrains = 255, .flags = 0},  // 22: Suspended Roller Coaster
    // 23: Steel Corkscrew Roller Coaster
    {.minCars = 2, .maxCars = 8, .fixedTrains = 255, .flags = VehicleTypeLimitNeedsSuitableTrack},
    {.minCars = 1, .maxCars = 1, .fixedTrains = 255, .flags = 0},  // 24: Boat Hire
    {.minCars = 1, .maxCars = 1, .fixedTrains = 1, .flags = 0},  // 25: Hedge Maze
    {.minCars = 1, .maxCars = 1, .fixedTrains = 1, .flags = 0},  // 26: Spiral Slide
    {.minCars = 1, .maxCars = 1, .fixedTrains = 255, .flags = 0},  // 27: Go Karts
    {.minCars = 1, .maxCars = 4, .fixedTrains = 255, .flags = 0},  // 28: Log Flume
    {.minCars = 1, .maxCars = 4, .fixedTrains = 255, .flags = 0},  // 29: River Rapids
    {.minCars = 1, .maxCars = 1, .fixedTrains = 1, .flags = 0},  // 30: Dodgems
    {.minCars = 1, .maxCars = 1, .fixedTrains = 1, .flags = 0},  // 31: Swinging Ship
    {.minCars = 1, .maxCars = 1, .fixedTrains = 1, .flags = 0},  // 32: Swinging Inverter Ship
    {.minCars = 1, .maxCars = 1, .fixedTrains = 1, .flags = 0},  // 33: Ice Cream Stall
    {.minCars = 1, .maxCars = 4, .fixedTrains = 255, .flags = 0},  // 34: Car Ride
    {.minCars = 1, .maxCars = 1, .fixedTrains = 1, .flags = 0},  // 35: Merry-Go-Round
    {.minCars = 1, .maxCars = 1, .fixedTrains = 1, .flags = 0},  // 36: Ferris Wheel
    {.minCars = 1, .maxCars = 1, .fixedTrains = 1, .flags = 0},  // 37: Motion Simulator
    {.minCars = 1, .maxCars = 1, .fixedTrains = 1, .flags = 0},  // 38: 3D Cinema
    {.minCars = 1, .maxCars = 1, .fixedTrains = 1, .flags = 0},  // 39: Top Spin
    {.minCars = 1, .maxCars = 1, .fixedTrains = 1, .flags = 0},  // 40: Space Rings
    {.minCars = 1, .maxCars = 1, .fixedTrains = 1, .flags = 0},  // 41: Reverse Freefall Roller Coaster
    {.minCars = 2, .maxCars = 8, .fixedTrains = 255, .flags = 0},  // 42: Vertical Roller Coaster
    {.minCars = 1, .maxCars = 1, .fixedTrains = 1, .flags = 0},  // 43: Twist
    {.minCars = 1, .maxCars = 1, .fixedTrains = 1, .flags = 0},  // 44: Haunted House
    {.minCars = 1, .maxCars = 1, .fixedTrains = 1, .flags = 0},  // 45: Circus Show
    {.minCars = 1, .maxCars = 4, .fixedTrains = 255, .flags = 0},  // 46: Ghost Train
    {.minCars = 2, .maxCars = 8, .fixedTrains = 255, .flags = 0},  // 47: Wooden Twister Roller Coaster
    {.minCars = 1, .maxCars = 4, .fixedTrains = 255, .flags = 0},  // 48: Wooden Side-Friction Roller Coaster
    {.minCars = 1, .maxCars = 4, .fixedTrains = 255, .flags = 0},  // 49: Steel Wild Mouse Roller Coaster
    {.minCars = 1, .maxCars = 4, .fixedTrains = 255, .flags = 0},  // 50: Virginia Reel
    {.minCars = 1, .maxCars = 4, .fixedTrains = 255, .flags = 0},  // 51: River Ride
    {.minCars = 1, .maxCars = 4, .fixedTrains = 255, .flags = 0},  // 52: Cycle Monorail
    {.minCars = 2, .maxCars = 8, .fixedTrains = 255, .flags = 0},  // 53: Flying Roller Coaster
    {.minCars = 3, .maxCars = 10, .fixedTrains = 255, .flags = 0},  // 54: Suspended Monorail
    {.minCars = 2, .maxCars = 8, .fixedTrains = 255, .flags = 0},  // 55: (empty name)
    {.minCars = 1, .maxCars = 4, .fixedTrains = 255, .flags = 0},  // 56: Wooden Reverser Roller Coaster
    {.minCars = 1, .maxCars = 4, .fixedTrains = 255, .flags = 0},  // 57: Heartline Twister Roller Coaster
    {.minCars = 1, .maxCars = 1, .fixedTrains = 255, .flags = 0},  // 58: Miniature Golf
    {.minCars = 3, .maxCars = 10, .fixedTrains = 255, .flags = 0},  // 59: Miniature Railway
    {.minCars = 2, .maxCars = 8, .fixedTrains = 255, .flags = 0},  // 60: Steel Twister Roller Coaster
    {.minCars = 2, .maxCars = 8, .fixedTrains = 255, .flags = 0},  // 61: Steel Twister Roller Coaster
    {.minCars = 1, .maxCars = 1, .fixedTrains = 1, .flags = 0},  // 62: Roto-Drop
    {.minCars = 1, .maxCars = 1, .fixedTrains = 255, .flags = 0},  // 63: Chairlift
    {.minCars = 1, .maxCars = 1, .fixedTrains = 1, .flags = 0},  // 64: Flying Saucers
    {.minCars = 1, .maxCars = 1, .fixedTrains = 1, .flags = 0},  // 65: Crooked House
    {.minCars = 1, .maxCars = 4, .fixedTrains = 255, .flags = 0},  // 66: Cycle Railway
    // 67: Steel Roller Coaster
    {.minCars = 2, .maxCars = 8, .fixedTrains = 255, .flags = VehicleTypeLimitNeedsSuitableTrack},
    {.minCars = 2, .maxCars = 8, .fixedTrains = 255, .flags = 0},  // 68: Mine Train Roller Coaster
    {.minCars = 2, .maxCars = 8, .fixedTrains = 255, .flags = 0},  // 69: Inverted Roller Coaster
    {.minCars = 2, .maxCars = 8, .fixedTrains = 255, .flags = 0},  // 70: Vertical Roller Coaster
    {.minCars = 2, .maxCars = 8, .fixedTrains = 255, .flags = 0},  // 71: Steel Twister Roller Coaster
    {.minCars = 2, .maxCars = 8, .fixedTrains = 255, .flags = 0},  // 72: Flying Roller Coaster
    {.minCars = 2, .maxCars = 8, .fixedTrains = 255, .flags = 0},  // 73: Bobsled Roller Coaster
    {.minCars = 1, .maxCars = 4, .fixedTrains = 255, .flags = 0},  // 74: Log Flume
    {.minCars = 1, .maxCars = 4, .fixedTrains = 255, .flags = 0},  // 75: River Rapids
    // 76: Stand-Up Steel Roller Coaster
    {.minCars = 2, .maxCars = 8, .fixedTrains = 255, .flags = VehicleTypeLimitNeedsSuitableTrack},
    {.minCars = 1, .maxCars = 4, .fixedTrains = 255, .flags = 0},  // 77: Single-Rail Roller Coaster
    {.minCars = 1, .maxCars = 4, .fixedTrains = 255, .flags = 0},  // 78: Ghost Train
};
static_assert(std::size(VehicleTypeLimits) == VehicleTypeCount);

// A count of VehicleColourPresetPerTrain: exactly twelve pairs, train n takes pair n.
inline constexpr std::uint8_t VehicleColourPresetPerTrain = 255;

struct VehicleColourPresetList {
    std::uint8_t count = 0;
    std::uint8_t pairs[RideTrainCount][2] = {};   // (body, trim)
};

inline constexpr VehicleColourPresetList VehicleTypeColourPresets[] = {
    // 0: Wooden Roller Coaster
    {.count = 3, .pairs = {{9, 25}, {3, 4}, {6, 23}}},
    // 1: Steel Roller Coaster
    {.count = 5, .pairs = {{3, 13}, {2, 5}, {27, 26}, {4, 15}, {5, 27}}},
    // 2: Stand-Up Steel Roller Coaster
    {.count = 1, .pairs = {{7, 14}}},
    // 3: Inverted Roller Coaster
    {.count = 5, .pairs = {{3, 25}, {3, 14}, {2, 8}, {18, 26}, {9, 7}}},
    // 4: Monorail
    {.count = 5, .pairs = {{19, 11}, {6, 12}, {23, 6}, {4, 3}, {13, 31}}},
    // 5: Single-Rail Roller Coaster
    {.count = 5, .pairs = {{27, 20}, {29, 29}, {23, 19}, {15, 11}, {15, 5}}},
    // 6: Car Ride
    {.count = 5, .pairs = {{19, 31}, {21, 28}, {18, 4}, {7, 26}, {10, 21}}},
    // 7: Steel Mini Roller Coaster
    {.count = 2, .pairs = {{31, 26}, {2, 4}}},
    // 8: Launched Freefall
    {.count = 5, .pairs = {{20, 21}, {22, 31}, {29, 4}, {5, 17}, {30, 4}}},
    // 9: Boat Hire
    {.count = 1, .pairs = {{19, 28}}},
    // 10: Monorail
    {.count = VehicleColourPresetPerTrain, .pairs = {{18, 24}, {22, 1}, {29, 22}, {10, 7}, {31, 3}, {13, 18},
         {8, 15}, {25, 25}, {31, 5}, {10, 28}, {25, 17}, {8, 27}}},
    // 11: Boat Hire
    {.count = 5, .pairs = {{17, 26}, {22, 24}, {14, 9}, {5, 11}, {9, 14}}},
    // 12: Bobsled Roller Coaster
    {.count = 2, .pairs = {{0, 31}, {11, 16}}},
    // 13: Observation Tower
    {.count = 3, .pairs = {{0, 9}, {26, 23}, {20, 8}}},
    // 14: Steel Roller Coaster
    {.count = 5, .pairs = {{3, 29}, {25, 25}, {6, 30}, {25, 3}, {12, 4}}},
    // 15: Boat Hire
    {.count = 2, .pairs = {{28, 10}, {7, 21}}},
    // 16: Wooden Roller Coaster
    {.count = 5, .pairs = {{3, 6}, {0, 9}, {6, 23}, {1, 4}, {13, 24}}},
    // 17: Steel Mini Roller Coaster
    {.count = 2, .pairs = {{16, 22}, {23, 30}}},
    // 18: Water Slide
    {.count = 1, .pairs = {{7, 31}}},
    // 19: Mine Train Roller Coaster
    {.count = 4, .pairs = {{30, 30}, {19, 5}, {9, 6}, {21, 16}}},
    // 20: Suspended Single-Rail Roller Coaster
    {.count = 4, .pairs = {{10, 1}, {13, 23}, {9, 1}, {19, 5}}},
    // 21: Wooden Wild Mouse Roller Coaster
    {.count = 3, .pairs = {{23, 10}, {22, 14}, {21, 14}}},
    // 22: Suspended Roller Coaster
    {.count = 5, .pairs = {{12, 15}, {25, 14}, {12, 31}, {22, 1}, {1, 17}}},
    // 23: Steel Corkscrew Roller Coaster
    {.count = 4, .pairs = {{16, 12}, {22, 28}, {22, 23}, {5, 14}}},
    // 24: Boat Hire
    {.count = 1, .pairs = {{14, 30}}},
    // 25: Hedge Maze
    {.count = 2, .pairs = {{21, 13}, {30, 0}}},
    // 26: Spiral Slide
    {.count = 4, .pairs = {{22, 5}, {7, 24}, {12, 30}, {11, 27}}},
    // 27: Go Karts
    {.count = 3, .pairs = {{5, 25}, {29, 25}, {5, 10}}},
    // 28: Log Flume
    {.count = 2, .pairs = {{8, 1}, {9, 29}}},
    // 29: River Rapids
    {.count = 2, .pairs = {{30, 22}, {9, 8}}},
    // 30: Dodgems
    {.count = 1, .pairs = {{0, 6}}},
    // 31: Swinging Ship
    {.count = 5, .pairs = {{8, 27}, {12, 13}, {1, 16}, {13, 18}, {15, 20}}},
    // 32: Swinging Inverter Ship
    {.count = 3, .pairs = {{26, 8}, {3, 22}, {29, 26}}},
    // 33: Ice Cream Stall
    {.count = 5, .pairs = {{8, 9}, {1, 28}, {11, 0}, {9, 11}, {9, 30}}},
    // 34: Car Ride
    {.count = 5, .pairs = {{7, 3}, {20, 30}, {6, 3}, {15, 12}, {17, 2}}},
    // 35: Merry-Go-Round
    {.count = 1, .pairs = {{28, 1}}},
    // 36: Ferris Wheel
    {.count = 1, .pairs = {{28, 20}}},
    // 37: Motion Simulator
    {.count = 5, .pairs = {{12, 17}, {28, 30}, {15, 16}, {12, 28}, {8, 26}}},
    // 38: 3D Cinema
    {.count = 1, .pairs = {{25, 28}}},
    // 39: Top Spin
    {.count = 3, .pairs = {{4, 15}, {27, 4}, {13, 19}}},
    // 40: Space Rings
    {.count = 1, .pairs = {{9, 23}}},
    // 41: Reverse Freefall Roller Coaster
    {.count = 2, .pairs = {{16, 8}, {29, 14}}},
    // 42: Vertical Roller Coaster
    {.count = 1, .pairs = {{25, 31}}},
    // 43: Twist
    {.count = 2, .pairs = {{14, 10}, {27, 25}}},
    // 44: Haunted House
    {.count = 3, .pairs = {{26, 12}, {22, 20}, {5, 23}}},
    // 45: Circus Show
    {.count = 1, .pairs = {{21, 29}}},
    // 46: Ghost Train
    {.count = 4, .pairs = {{1, 24}, {21, 18}, {4, 7}, {14, 6}}},
    // 47: Wooden Twister Roller Coaster
    {.count = 1, .pairs = {{16, 17}}},
    // 48: Wooden Side-Friction Roller Coaster
    {.count = 1, .pairs = {{11, 17}}},
    // 49: Steel Wild Mouse Roller Coaster
    {.count = 2, .pairs = {{27, 16}, {25, 9}}},
    // 50: Virginia Reel
    {.count = 5, .pairs = {{31, 20}, {5, 17}, {3, 11}, {27, 4}, {17, 1}}},
    // 51: River Ride
    {.count = 1, .pairs = {{16, 5}}},
    // 52: Cycle Monorail
    {.count = 5, .pairs = {{14, 4}, {16, 7}, {29, 0}, {21, 26}, {17, 8}}},
    // 53: Flying Roller Coaster
    {.count = 1, .pairs = {{15, 7}}},
    // 54: Suspended Monorail
    {.count = VehicleColourPresetPerTrain, .pairs = {{10, 16}, {3, 11}, {12, 19}, {19, 13}, {18, 28}, {11, 17},
         {22, 1}, {16, 2}, {0, 1}, {12, 30}, {15, 28}, {6, 27}}},
    // 55: (empty name)
    {.count = 4, .pairs = {{25, 19}, {13, 14}, {21, 12}, {8, 25}}},
    // 56: Wooden Reverser Roller Coaster
    {.count = 3, .pairs = {{3, 8}, {0, 4}, {16, 27}}},
    // 57: Heartline Twister Roller Coaster
    {.count = 2, .pairs = {{3, 5}, {24, 18}}},
    // 58: Miniature Golf
    {.count = 5, .pairs = {{15, 18}, {2, 29}, {11, 10}, {17, 28}, {0, 16}}},
    // 59: Miniature Railway
    {.count = VehicleColourPresetPerTrain, .pairs = {{23, 21}, {20, 15}, {2, 19}, {13, 22}, {11, 0}, {21, 24},
         {5, 30}, {17, 12}, {15, 0}, {5, 16}, {5, 9}, {25, 2}}},
    // 60: Steel Twister Roller Coaster
    {.count = 4, .pairs = {{1, 19}, {19, 14}, {5, 9}, {24, 20}}},
    // 61: Steel Twister Roller Coaster
    {.count = 4, .pairs = {{9, 18}, {9, 2}, {27, 8}, {1, 14}}},
    // 62: Roto-Drop
    {.count = 1, .pairs = {{1, 2}}},
    // 63: Chairlift
    {.count = 2, .pairs = {{23, 6}, {24, 28}}},
    // 64: Flying Saucers
    {.count = 5, .pairs = {{3, 1}, {15, 31}, {16, 0}, {29, 4}, {5, 4}}},
    // 65: Crooked House
    {.count = 4, .pairs = {{16, 4}, {16, 15}, {13, 14}, {29, 31}}},
    // 66: Cycle Railway
    {.count = 4, .pairs = {{4, 30}, {18, 2}, {12, 4}, {9, 21}}},
    // 67: Steel Roller Coaster
    {.count = 3, .pairs = {{19, 8}, {0, 30}, {3, 31}}},
    // 68: Mine Train Roller Coaster
    {.count = 3, .pairs = {{6, 13}, {31, 18}, {18, 29}}},
    // 69: Inverted Roller Coaster
    {.count = 4, .pairs = {{29, 7}, {12, 19}, {5, 30}, {1, 18}}},
    // 70: Vertical Roller Coaster
    {.count = 4, .pairs = {{4, 28}, {17, 24}, {13, 13}, {4, 5}}},
    // 71: Steel Twister Roller Coaster
    {.count = 2, .pairs = {{16, 23}, {8, 17}}},
    // 72: Flying Roller Coaster
    {.count = 1, .pairs = {{23, 14}}},
    // 73: Bobsled Roller Coaster
    {.count = 4, .pairs = {{31, 25}, {1, 10}, {0, 31}, {28, 25}}},
    // 74: Log Flume
    {.count = 3, .pairs = {{9, 26}, {22, 24}, {20, 7}}},
    // 75: River Rapids
    {.count = 3, .pairs = {{0, 20}, {21, 25}, {7, 12}}},
    // 76: Stand-Up Steel Roller Coaster
    {.count = 1, .pairs = {{18, 16}}},
    // 77: Single-Rail Roller Coaster
    {.count = 3, .pairs = {{4, 25}, {24, 4}, {23, 27}}},
    // 78: Ghost Train
    {.count = 3, .pairs = {{3, 17}, {6, 3}, {18, 9}}},
};
static_assert(std::size(VehicleTypeColourPresets) == VehicleTypeCount);

struct TrackColourPresetList {
    std::uint8_t count = 0;
    std::uint8_t triples[6][3] = {};   // (main, additional, supports)
};

inline constexpr TrackColourPresetList RideTypeTrackColourPresets[] = {
    // 0 Wooden Roller Coaster
    {.count = 3, .triples = {{17, 27, 20}, {12, 23, 27}, {1, 25, 13}}},
    // 1 Stand-Up Steel Roller Coaster
    {.count = 2, .triples = {{3, 26, 28}, {8, 18, 31}}},
    // 2 Suspended Roller Coaster
    {.count = 2, .triples = {{8, 10, 30}, {26, 21, 18}}},
    // 3 Inverted Roller Coaster
    {.count = 4, .triples = {{16, 16, 25}, {15, 19, 30}, {25, 7, 10}, {10, 4, 13}}},
    // 4 Steel Mini Roller Coaster
    {.count = 6, .triples = {{31, 14, 28}, {21, 28, 27}, {8, 12, 15}, {5, 11, 21}, {5, 20, 15}, {23, 16, 12}}},
    // 5 Miniature Railway
    {.count = 2, .triples = {{26, 24, 26}, {13, 24, 17}}},
    // 6 Monorail
    {.count = 4, .triples = {{3, 31, 17}, {23, 8, 13}, {5, 17, 15}, {24, 25, 28}}},
    // 7 Suspended Single-Rail Roller Coaster
    {.count = 5, .triples = {{19, 1, 8}, {2, 27, 30}, {31, 0, 4}, {25, 29, 28}, {15, 6, 14}}},
    // 8 Boat Hire
    {.count = 3, .triples = {{9, 6, 29}, {5, 2, 0}, {8, 14, 2}}},
    // 9 Wooden Wild Mouse Roller Coaster
    {.count = 4, .triples = {{8, 16, 27}, {7, 6, 4}, {19, 12, 24}, {16, 14, 0}}},
    // 10 Single-Rail Roller Coaster
    {.count = 2, .triples = {{19, 29, 17}, {20, 15, 30}}},
    // 11 Car Ride
    {.count = 6, .triples = {{15, 15, 1}, {26, 19, 3}, {1, 12, 31}, {26, 5, 16}, {14, 27, 23}, {14, 31, 2}}},
    // 12 Launched Freefall
    {.count = 4, .triples = {{26, 23, 25}, {12, 0, 18}, {4, 13, 31}, {12, 19, 12}}},
    // 13 Bobsled Roller Coaster
    {.count = 3, .triples = {{29, 14, 16}, {18, 6, 31}, {11, 14, 31}}},
    // 14 Observation Tower
    {.count = 5, .triples = {{3, 9, 25}, {3, 13, 1}, {9, 26, 3}, {3, 11, 25}, {28, 20, 7}}},
    // 15 Steel Roller Coaster
    {.count = 2, .triples = {{10, 21, 12}, {11, 29, 2}}},
    // 16 Water Slide
    {.count = 4, .triples = {{24, 23, 21}, {28, 10, 6}, {0, 5, 17}, {5, 22, 26}}},
    // 17 Mine Train Roller Coaster
    {.count = 2, .triples = {{13, 24, 22}, {19, 27, 5}}},
    // 18 Chairlift
    {.count = 2, .triples = {{30, 12, 23}, {28, 12, 20}}},
    // 19 Steel Corkscrew Roller Coaster
    {.count = 4, .triples = {{30, 1, 26}, {15, 25, 2}, {24, 2, 29}, {4, 3, 16}}},
    // 20 Hedge Maze
    {.count = 3, .triples = {{4, 21, 23}, {17, 21, 2}, {16, 20, 17}}},
    // 21 Spiral Slide
    {.count = 4, .triples = {{0, 4, 1}, {14, 6, 30}, {29, 24, 16}, {27, 31, 8}}},
    // 22 Go Karts
    {.count = 5, .triples = {{11, 0, 19}, {9, 15, 20}, {20, 29, 23}, {5, 12, 25}, {10, 15, 26}}},
    // 23 Log Flume
    {.count = 2, .triples = {{2, 30, 20}, {10, 27, 6}}},
    // 24 River Rapids
    {.count = 2, .triples = {{16, 5, 13}, {6, 26, 31}}},
    // 25 Dodgems
    {.count = 5, .triples = {{11, 14, 8}, {26, 29, 15}, {7, 18, 18}, {17, 17, 23}, {16, 16, 12}}},
    // 26 Swinging Ship
    {.count = 5, .triples = {{15, 11, 15}, {15, 9, 18}, {12, 20, 4}, {25, 16, 15}, {14, 6, 29}}},
    // 27 Swinging Inverter Ship
    {.count = 2, .triples = {{6, 0, 30}, {14, 28, 23}}},
    // 28 Ice Cream Stall
    {.count = 2, .triples = {{18, 14, 7}, {3, 12, 12}}},
    // 29 Chip Shop
    {.count = 2, .triples = {{23, 11, 28}, {16, 0, 6}}},
    // 30 Drink Stall
    {.count = 6, .triples = {{22, 13, 2}, {23, 21, 9}, {2, 13, 16}, {2, 13, 0}, {20, 26, 23}, {11, 19, 4}}},
    // 31 Candyfloss Stall
    {.count = 3, .triples = {{2, 31, 30}, {4, 26, 6}, {25, 9, 5}}},
    // 32 Burger Bar
    {.count = 3, .triples = {{25, 17, 26}, {18, 19, 26}, {3, 19, 22}}},
    // 33 Merry-Go-Round
    {.count = 5, .triples = {{26, 1, 23}, {12, 25, 25}, {13, 0, 27}, {10, 27, 7}, {5, 25, 23}}},
    // 34 Balloon Stall
    {.count = 5, .triples = {{10, 8, 0}, {3, 9, 25}, {5, 23, 10}, {9, 22, 18}, {10, 10, 4}}},
    // 35 Information Kiosk
    {.count = 2, .triples = {{24, 31, 12}, {19, 8, 2}}},
    // 36 Toilets
    {.count = 5, .triples = {{20, 3, 24}, {5, 10, 14}, {25, 12, 30}, {11, 13, 2}, {25, 10, 24}}},
    // 37 Ferris Wheel
    {.count = 4, .triples = {{7, 9, 15}, {12, 2, 2}, {20, 7, 24}, {29, 19, 26}}},
    // 38 Motion Simulator
    {.count = 4, .triples = {{15, 27, 24}, {23, 28, 28}, {11, 1, 0}, {31, 29, 15}}},
    // 39 3D Cinema
    {.count = 5, .triples = {{29, 11, 30}, {25, 6, 4}, {8, 22, 27}, {23, 5, 28}, {2, 2, 8}}},
    // 40 Top Spin
    {.count = 2, .triples = {{20, 5, 3}, {24, 8, 1}}},
    // 41 Space Rings
    {.count = 2, .triples = {{7, 12, 8}, {31, 18, 10}}},
    // 42 Reverse Freefall Roller Coaster
    {.count = 3, .triples = {{4, 22, 16}, {10, 20, 17}, {29, 9, 16}}},
    // 43 Souvenir Stall
    {.count = 6, .triples = {{30, 13, 16}, {15, 20, 23}, {2, 12, 11}, {25, 10, 17}, {20, 24, 10}, {16, 7, 3}}},
    // 44 Vertical Roller Coaster
    {.count = 4, .triples = {{28, 6, 16}, {25, 23, 16}, {24, 23, 9}, {23, 21, 5}}},
    // 45 Pizza Stall
    {.count = 5, .triples = {{14, 11, 3}, {18, 16, 19}, {20, 0, 2}, {14, 9, 18}, {27, 26, 23}}},
    // 46 Twist
    {.count = 2, .triples = {{8, 31, 14}, {2, 1, 3}}},
    // 47 Haunted House
    {.count = 2, .triples = {{22, 19, 6}, {22, 14, 26}}},
    // 48 Popcorn Stall
    {.count = 6, .triples = {{19, 8, 13}, {23, 30, 10}, {8, 0, 15}, {9, 28, 6}, {4, 9, 17}, {25, 16, 0}}},
    // 49 Circus Show
    {.count = 2, .triples = {{22, 28, 31}, {15, 10, 0}}},
    // 50 Ghost Train
    {.count = 2, .triples = {{3, 1, 25}, {11, 15, 10}}},
    // 51 Steel Twister Roller Coaster
    {.count = 2, .triples = {{6, 0, 12}, {9, 26, 12}}},
    // 52 Wooden Twister Roller Coaster
    {.count = 6, .triples = {{26, 11, 19}, {4, 19, 3}, {30, 0, 24}, {27, 29, 5}, {28, 11, 14}, {6, 16, 14}}},
    // 53 Wooden Side-Friction Roller Coaster
    {.count = 2, .triples = {{7, 21, 16}, {3, 17, 27}}},
    // 54 Steel Wild Mouse Roller Coaster
    {.count = 6, .triples = {{16, 18, 13}, {5, 0, 10}, {16, 15, 12}, {10, 20, 12}, {24, 21, 15}, {24, 30, 30}}},
    // 55 Hot Dog Stall
    {.count = 6, .triples = {{0, 1, 27}, {14, 19, 13}, {25, 4, 10}, {9, 2, 1}, {7, 6, 10}, {22, 9, 1}}},
    // 56 Exotic Sea-Food Stall
    {.count = 2, .triples = {{2, 8, 2}, {4, 2, 4}}},
    // 57 Hat Stall
    {.count = 6, .triples = {{23, 12, 4}, {24, 6, 15}, {13, 13, 7}, {2, 2, 5}, {18, 30, 6}, {8, 6, 13}}},
    // 58 Toffee Apple Stand
    {.count = 4, .triples = {{20, 21, 27}, {16, 1, 22}, {16, 18, 3}, {23, 20, 30}}},
    // 59 Virginia Reel
    {.count = 4, .triples = {{1, 26, 1}, {27, 6, 22}, {30, 3, 13}, {5, 18, 10}}},
    // 60 River Ride
    {.count = 5, .triples = {{0, 12, 18}, {3, 0, 22}, {31, 6, 31}, {11, 31, 22}, {16, 10, 18}}},
    // 61 Cycle Monorail
    {.count = 3, .triples = {{14, 31, 10}, {7, 5, 31}, {6, 20, 22}}},
    // 62 Flying Roller Coaster
    {.count = 2, .triples = {{25, 25, 5}, {27, 1, 23}}},
    // 63 Suspended Monorail
    {.count = 3, .triples = {{19, 16, 27}, {10, 24, 14}, {29, 8, 2}}},
    // 64 (empty name)
    {.count = 4, .triples = {{20, 9, 28}, {20, 10, 29}, {28, 16, 14}, {8, 21, 29}}},
    // 65 Wooden Reverser Roller Coaster
    {.count = 3, .triples = {{12, 17, 19}, {9, 9, 15}, {20, 22, 10}}},
    // 66 Heartline Twister Roller Coaster
    {.count = 3, .triples = {{20, 12, 16}, {6, 10, 6}, {12, 24, 9}}},
    // 67 Miniature Golf
    {.count = 3, .triples = {{19, 19, 27}, {17, 12, 6}, {6, 17, 13}}},
    // 68 (empty name)
    {.count = 5, .triples = {{29, 2, 0}, {25, 27, 14}, {18, 29, 1}, {9, 16, 25}, {0, 15, 27}}},
    // 69 Roto-Drop
    {.count = 6, .triples = {{26, 14, 14}, {11, 7, 29}, {27, 20, 16}, {6, 26, 15}, {25, 10, 16}, {27, 30, 29}}},
    // 70 Flying Saucers
    {.count = 2, .triples = {{26, 11, 20}, {0, 24, 31}}},
    // 71 Crooked House
    {.count = 2, .triples = {{2, 16, 13}, {10, 12, 22}}},
    // 72 Cycle Railway
    {.count = 2, .triples = {{29, 13, 30}, {1, 23, 21}}},
};
static_assert(std::size(RideTypeTrackColourPresets) == RideTypeCount);

// c0..c8 of the upkeep: the base, per lift hill, per 1,024 units of length, a photo section,
// per booster, per brake, per train, per car, per station.
inline constexpr std::uint16_t RideTypeUpkeepCoefficients[][9] = {
    {10, 80, 20, 40, 80, 20, 10, 3, 40},      // 0 Wooden Roller Coaster
    {10, 80, 20, 40, 80, 20, 10, 3, 40},      // 1 Stand-Up Steel Roller Coaster
    {10, 80, 20, 40, 80, 20, 20, 3, 40},      // 2 Suspended Roller Coaster
    {10, 80, 20, 40, 80, 20, 13, 3, 40},      // 3 Inverted Roller Coaster
    {10, 80, 20, 40, 80, 20, 8, 3, 40},       // 4 Steel Mini Roller Coaster
    {50, 0, 20, 40, 80, 20, 10, 3, 25},       // 5 Miniature Railway
    {50, 0, 20, 40, 80, 20, 10, 3, 25},       // 6 Monorail
    {10, 80, 20, 40, 80, 20, 10, 3, 40},      // 7 Suspended Single-Rail Roller Coaster
    {50, 0, 0, 40, 80, 20, 4, 0, 0},          // 8 Boat Hire
    {10, 80, 20, 40, 80, 20, 9, 3, 40},       // 9 Wooden Wild Mouse Roller Coaster
    {10, 80, 20, 40, 80, 20, 10, 3, 40},      // 10 Single-Rail Roller Coaster
    {50, 0, 20, 40, 80, 20, 8, 3, 35},        // 11 Car Ride
    {50, 0, 20, 40, 80, 20, 10, 0, 0},        // 12 Launched Freefall
    {10, 80, 20, 40, 80, 20, 10, 3, 40},      // 13 Bobsled Roller Coaster
    {50, 0, 20, 40, 80, 20, 10, 0, 0},        // 14 Observation Tower
    {10, 80, 20, 40, 80, 20, 10, 3, 40},      // 15 Steel Roller Coaster
    {10, 80, 20, 40, 80, 20, 4, 3, 40},       // 16 Water Slide
    {10, 80, 20, 40, 80, 20, 10, 3, 40},      // 17 Mine Train Roller Coaster
    {50, 0, 20, 40, 80, 20, 4, 3, 20},        // 18 Chairlift
    {10, 80, 20, 40, 80, 20, 11, 3, 40},      // 19 Steel Corkscrew Roller Coaster
    {50, 0, 0, 40, 80, 20, 0, 0, 0},          // 20 Hedge Maze
    {50, 0, 0, 40, 80, 20, 0, 0, 0},          // 21 Spiral Slide
    {50, 0, 20, 40, 80, 20, 8, 0, 0},         // 22 Go Karts
    {50, 0, 20, 40, 80, 20, 9, 0, 40},        // 23 Log Flume
    {50, 0, 20, 40, 80, 20, 10, 0, 40},       // 24 River Rapids
    {50, 0, 0, 40, 80, 20, 5, 0, 0},          // 25 Dodgems
    {50, 0, 0, 40, 80, 20, 0, 0, 0},          // 26 Swinging Ship
    {50, 0, 0, 40, 80, 20, 0, 0, 0},          // 27 Swinging Inverter Ship
    {50, 0, 0, 40, 80, 20, 0, 0, 0},          // 28 Ice Cream Stall
    {50, 0, 0, 40, 80, 20, 0, 0, 0},          // 29 Chip Shop
    {50, 0, 0, 40, 80, 20, 0, 0, 0},          // 30 Drink Stall
    {50, 0, 0, 40, 80, 20, 0, 0, 0},          // 31 Candyfloss Stall
    {50, 0, 0, 40, 80, 20, 0, 0, 0},          // 32 Burger Bar
    {50, 0, 0, 40, 80, 20, 0, 0, 0},          // 33 Merry-Go-Round
    {50, 0, 0, 40, 80, 20, 0, 0, 0},          // 34 Balloon Stall
    {50, 0, 0, 40, 80, 20, 0, 0, 0},          // 35 Information Kiosk
    {50, 0, 0, 40, 80, 20, 0, 0, 0},          // 36 Toilets
    {50, 0, 0, 40, 80, 20, 0, 0, 0},          // 37 Ferris Wheel
    {50, 0, 0, 40, 80, 20, 0, 0, 0},          // 38 Motion Simulator
    {50, 0, 0, 40, 80, 20, 0, 0, 0},          // 39 3D Cinema
    {50, 0, 0, 40, 80, 20, 0, 0, 0},          // 40 Top Spin
    {50, 0, 0, 40, 80, 20, 0, 0, 0},          // 41 Space Rings
    {50, 0, 20, 40, 80, 20, 0, 0, 40},        // 42 Reverse Freefall Roller Coaster
    {50, 0, 0, 40, 80, 20, 0, 0, 0},          // 43 Souvenir Stall
    {10, 80, 20, 40, 80, 20, 11, 3, 40},      // 44 Vertical Roller Coaster
    {50, 0, 0, 40, 80, 20, 0, 0, 0},          // 45 Pizza Stall
    {50, 0, 0, 40, 80, 20, 0, 0, 0},          // 46 Twist
    {50, 0, 0, 40, 80, 20, 0, 0, 0},          // 47 Haunted House
    {50, 0, 0, 40, 80, 20, 0, 0, 0},          // 48 Popcorn Stall
    {50, 0, 0, 40, 80, 20, 0, 0, 0},          // 49 Circus Show
    {50, 0, 20, 40, 80, 20, 8, 3, 35},        // 50 Ghost Train
    {10, 80, 20, 40, 80, 20, 11, 3, 40},      // 51 Steel Twister Roller Coaster
    {10, 80, 20, 40, 80, 20, 10, 3, 40},      // 52 Wooden Twister Roller Coaster
    {9, 80, 20, 40, 80, 20, 10, 3, 40},       // 53 Wooden Side-Friction Roller Coaster
    {10, 80, 20, 40, 80, 20, 9, 3, 40},       // 54 Steel Wild Mouse Roller Coaster
    {50, 0, 0, 40, 80, 20, 0, 0, 0},          // 55 Hot Dog Stall
    {50, 0, 0, 40, 80, 20, 0, 0, 0},          // 56 Exotic Sea-Food Stall
    {50, 0, 0, 40, 80, 20, 0, 0, 0},          // 57 Hat Stall
    {50, 0, 0, 40, 80, 20, 0, 0, 0},          // 58 Toffee Apple Stand
    {9, 80, 20, 40, 80, 20, 10, 3, 40},       // 59 Virginia Reel
    {50, 0, 20, 40, 80, 20, 9, 0, 40},        // 60 River Ride
    {50, 0, 20, 40, 80, 20, 8, 3, 35},        // 61 Cycle Monorail
    {15, 90, 20, 40, 80, 20, 11, 3, 45},      // 62 Flying Roller Coaster
    {50, 0, 20, 40, 80, 20, 10, 3, 25},       // 63 Suspended Monorail
    {15, 90, 20, 40, 80, 20, 11, 3, 45},      // 64 (empty name)
    {9, 80, 20, 40, 10, 20, 10, 3, 40},       // 65 Wooden Reverser Roller Coaster
    {17, 80, 20, 40, 80, 20, 11, 3, 40},      // 66 Heartline Twister Roller Coaster
    {10, 80, 20, 40, 80, 20, 11, 3, 40},      // 67 Miniature Golf
    {55, 0, 20, 40, 80, 20, 8, 3, 35},        // 68 (empty name)
    {50, 0, 20, 40, 80, 20, 10, 0, 0},        // 69 Roto-Drop
    {90, 0, 0, 40, 80, 20, 5, 0, 0},          // 70 Flying Saucers
    {30, 0, 0, 40, 80, 20, 0, 0, 0},          // 71 Crooked House
    {47, 0, 20, 40, 80, 20, 8, 3, 35},        // 72 Cycle Railway
};
static_assert(std::size(RideTypeUpkeepCoefficients) == RideTypeCount);

// The number of entries of a list ended by RideListEnd.
template <std::size_t Capacity>
constexpr int RideListLength(const std::uint8_t (&list)[Capacity]) {
    int length = 0;
    while (length < static_cast<int>(Capacity) && list[length] != RideListEnd) ++length;
    return length;
}

// Whether `value` is an entry of the list.
template <std::size_t Capacity>
constexpr bool RideListHas(const std::uint8_t (&list)[Capacity], int value) {
    for (int index = 0; index < RideListLength(list); ++index) {
        if (list[index] == value) return true;
    }
    return false;
}
