// The footpath commands: placing, restyling and adding to a path, and removing one.
#pragma once

#include <cstdint>

#include "core/game_command.h"

// Arguments of GameCommandPlaceFootpath (17).
enum PlaceFootpathArg : std::uint8_t {
    PlaceFootpathArgX,             // world x of the tile's corner
    PlaceFootpathArgY,
    PlaceFootpathArgHeight,        // base height, height units
    PlaceFootpathArgType,          // pathType 0..5 (0 the queue line)
    PlaceFootpathArgVariant,       // pathVariant 0..3
    PlaceFootpathArgSlope,         // bits 0-1 the raised side, bit 2 sloped, bit 3 the land cannot take a path
    PlaceFootpathArgAddition,      // 0..13
    PlaceFootpathArgCount,
};

// Arguments of GameCommandRemoveFootpath (18).
enum RemoveFootpathArg : std::uint8_t {
    RemoveFootpathArgX,
    RemoveFootpathArgY,
    RemoveFootpathArgHeight,
    RemoveFootpathArgCount,
};

inline constexpr std::uint8_t FootpathSlopeUnsuitable = 0x08;   // slope argument bit 3

// Command 17: a new path (120, + 50 per land step above the land or 200 below it), a new style
// for the path of that height and slope (60), or an addition on it (its price). Category
// "Landscaping". With GameCommandFlagNewOnly an existing path fails; GameCommandFlagGhost places
// a provisional one.
Money GameCmdPlaceFootpath(const GameCommandArgs& args, std::uint16_t flags);

// Command 18: removes the path at that base height; -100 (0 with GameCommandFlagNoCost). Where no
// path stands nothing changes and it costs 0.
Money GameCmdRemoveFootpath(const GameCommandArgs& args, std::uint16_t flags);

// Puts the two commands into the command table.
void InstallFootpathCommands();
