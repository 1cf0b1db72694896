// A small park for the path tests: owned land, the path commands installed, a fake ride whose
// stations the tests give entrances, and helpers to issue the commands and read paths back.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "core/command_error.h"
#include "core/game_command.h"
#include "core/game_command_pause.h"
#include "core/park_state.h"
#include "world/direction.h"
#include "world/entrance_element.h"
#include "world/footpath_commands.h"
#include "world/footpath_connect.h"
#include "world/footpath_element.h"
#include "world/footpath_hooks.h"
#include "world/land.h"
#include "world/map_animation.h"
#include "world/map_selection.h"
#include "world/map_store.h"
#include "world/map_test_support.h"
#include "world/sprite_table.h"
#include "world/world_texts.h"

// The rides the hook table answers for: slot -> stations' entrances and heights.
struct FakeRide {
    bool exists = false;
    std::uint16_t entrance[StationsPerRide] = {RideStationNoEntrance, RideStationNoEntrance, RideStationNoEntrance,
                                                RideStationNoEntrance};
    int height[StationsPerRide] = {};
};
inline FakeRide FakeRides[256];
inline std::vector<std::pair<int, int>> SeatedStandUps;   // tiles (world corners) where guests stood up

class FootpathTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetParkStateBlock();
        InitMapElements();
        ResetSprites();   // the commands clear litter through the sprites' tile chains
        ResetMapSelection();
        ResetMapAnimationHandlers();
        ResetFootpathHooks();
        ResetGameCommands();
        InstallFootpathCommands();
        ResetPathConnectionList();
        GamePausedFlags = 0;
        ParkState.parkCash = 1'000'000;
        for (FakeRide& ride : FakeRides) ride = FakeRide{};
        SeatedStandUps.clear();
        RideStationHooks = {
            .rideExists = [](int ride) { return FakeRides[ride].exists; },
            .stationEntrance = [](int ride, int station) { return FakeRides[ride].entrance[station]; },
            .stationHeight = [](int ride, int station) { return FakeRides[ride].height[station]; },
        };
        FootpathHooks.standUpSeatedGuests = [](int x, int y, int) { SeatedStandUps.emplace_back(x, y); };
        for (int tile = 0; tile < MapTileCount; ++tile) {
            MapTilePointers[tile]->data[3] = OwnershipLandOwned;
        }
    }
    void TearDown() override {
        ResetFootpathHooks();
        ResetMapSelection();
        ResetGameCommands();
    }

    static MapElement& Surface(int tileX, int tileY) { return *GetSurfaceElement(tileX * TileSize, tileY * TileSize); }

    // Issues command 17 applied (or only queried) at a tile; slope as the command's argument.
    static Money Place(int tileX, int tileY, int height, int type, int slope = 0, int addition = 0, int variant = 0,
                       std::uint16_t flags = GameCommandFlagApply) {
        GameCommandArgs args;
        args.values[PlaceFootpathArgX] = tileX * TileSize;
        args.values[PlaceFootpathArgY] = tileY * TileSize;
        args.values[PlaceFootpathArgHeight] = height;
        args.values[PlaceFootpathArgType] = type;
        args.values[PlaceFootpathArgVariant] = variant;
        args.values[PlaceFootpathArgSlope] = slope;
        args.values[PlaceFootpathArgAddition] = addition;
        return DoGameCommand(GameCommandPlaceFootpath, flags, args);
    }
    static Money Remove(int tileX, int tileY, int height, std::uint16_t flags = GameCommandFlagApply) {
        GameCommandArgs args;
        args.values[RemoveFootpathArgX] = tileX * TileSize;
        args.values[RemoveFootpathArgY] = tileY * TileSize;
        args.values[RemoveFootpathArgHeight] = height;
        return DoGameCommand(GameCommandRemoveFootpath, flags, args);
    }

    // The first path of the tile at that base, or null.
    static MapElement* PathAt(int tileX, int tileY, int height) {
        for (MapElement* element = GetTileElements(tileX * TileSize, tileY * TileSize);; ++element) {
            if (IsPathElement(*element) && element->baseHeight == height) return element;
            if (IsLastElement(*element)) return nullptr;
        }
    }

    // A ride entrance of `ride`'s `station` at the tile, facing `direction` (its path side is
    // direction + 2), joined as the entrance command joins it.
    static MapElement* PlaceRideEntrance(int tileX, int tileY, int height, int direction, int ride, int station) {
        MapElement* entrance = PlaceElement(
            tileX, tileY,
            MakeElement(MapElementTypeEntrance, height, height + 20, 0x0F,
                        static_cast<std::uint32_t>(EntranceKindRideEntrance | (station << 12) | (ride << 24))));
        entrance->typeAndDirection |= static_cast<std::uint8_t>(direction);
        FakeRides[ride].exists = true;
        FakeRides[ride].entrance[station] = static_cast<std::uint16_t>(tileX | (tileY << 8));
        FakeRides[ride].height[station] = height;
        ResetPathConnectionList();
        ConnectPathsAroundTile(entrance, tileX * TileSize, tileY * TileSize);
        ConnectPathInDirection(entrance, tileX * TileSize, tileY * TileSize);
        UpdatePathEdgesAtTile();
        return entrance;
    }
};
