// A small but real park for the load tests.
#include "support/playable_park.h"

#include <cstring>

#include "core/park_state.h"
#include "world/map_store.h"
#include "world/sprite_table.h"

void BuildPlayablePark(const PlayableParkOptions& options) {
    ResetParkStateBlock();
    InitMapElements();
    ResetSprites();
    // A ridge across the middle: 20 x 100 tiles two land steps up.
    for (int y = 10; y < 110; ++y) {
        for (int x = 50; x < 70; ++x) {
            MapElement& surface = *MapTilePointers[y * MapSizeTiles + x];
            surface.baseHeight = 12;
            surface.clearanceHeight = 12;
        }
    }
    // Scenery on 300 tiles, then every other one taken away again, so that the store has holes
    // and the runs do not lie in tile order.
    for (int i = 0; i < 600; ++i) {
        const int x = 4 + i % 120;
        const int y = 4 + (i / 120) * 7;
        const int land = GetTileElements(x * TileSize, y * TileSize)->baseHeight;
        MapElement* tree = InsertMapElement(x * TileSize, y * TileSize, land, 0x0F);
        tree->typeAndDirection = static_cast<std::uint8_t>(MapElementTypeSmallScenery << 2 | (i & 3));
        tree->clearanceHeight = static_cast<std::uint8_t>(land + 16);
        tree->data[0] = static_cast<std::uint8_t>(i);
    }
    for (int i = 1; i < 600; i += 2) {
        const int x = 4 + i % 120;
        const int y = 4 + (i / 120) * 7;
        MapElement* surface = GetTileElements(x * TileSize, y * TileSize);
        RemoveMapElement(surface + 1);
    }
    for (int i = 0; i < 40; ++i) {
        const std::uint16_t sprite = CreateSprite(i % 4 == 0);
        SpriteTable[sprite].spriteKind = i % 4 == 0 ? SpriteKindMisc : SpriteKindLitter;
        MoveSprite(sprite, static_cast<std::int16_t>(100 + i * 97), static_cast<std::int16_t>(2000 - i * 31), 40);
    }
    // Litter cleared away again leaves used-then-freed records with stale fields.
    for (std::uint16_t sprite = 0; sprite < 40; sprite += 5) {
        FreeSprite(sprite);
    }
    ParkState.upgradeFlags = options.upgradeFlags;
    ParkState.scenarioNumber = options.scenarioNumber;
    // An empty research list: its three end markers.
    ParkState.researchList[0] = {0xFFFFFFFF, 0};
    ParkState.researchList[1] = {0xFFFFFFFE, 0};
    ParkState.researchList[2] = {0xFFFFFFFD, 0};
    std::strncpy(ParkState.scenarioName, options.scenarioName, sizeof ParkState.scenarioName - 1);
    ParkState.parkCash = 123'456;
    ParkState.guestsInPark = 17;
    ParkState.randomState[0] = 0x1234'5678;
    ParkState.randomState[1] = 0x9ABC'DEF0;
    std::strcpy(ParkState.userStrings[5], "Tea Cup Ride");
    for (RideRecord& ride : ParkState.rideRecords) ride.rideType = RideTypeNone;
}
