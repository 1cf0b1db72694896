// Random place, restyle and remove commands on a small patch of land with two ride entrances;
// after each command the paths must agree with a model of what connections mean.
#include "world/footpath_test_support.h"

#include <bit>
#include <random>
#include <set>
#include <string>

namespace {

// Commands touch tiles 10 to 17 on both axes. The checks also cover the ring of tiles around them,
// 9 to 18, where both entrances stand.
constexpr int PatchFirst = 10;
constexpr int PatchSize = 8;
constexpr int Commands = 100'000;

// Coordinates count tiles, so they are multiplied by `TileSize` wherever the map is asked for
// elements.
struct Tile {
    int x;
    int y;
    bool operator<(const Tile& other) const { return x != other.x ? x < other.x : y < other.y; }
};

struct Entrance {
    Tile tile;
    int height;
    int direction;   // the path side is direction + 2
    int ride;
    int station;
};
// The first entrance opens toward direction 2, larger x, onto (10, 13) at height 8; the second
// toward direction 3, smaller y, onto (14, 17) at height 4. Their rides must differ, because
// `CheckPaths` finds an entrance by its ride alone.
constexpr Entrance Entrances[] = {
    {{PatchFirst - 1, 13}, 8, 0, 3, 1},
    {{14, PatchFirst + PatchSize}, 4, 1, 7, 0},
};

// Masking the direction lets callers pass c + 1 or d + 2 without wrapping it first.
Tile StepTile(Tile tile, int direction) {
    return {tile.x + DirectionDeltas[direction & 3].x / TileSize, tile.y + DirectionDeltas[direction & 3].y / TileSize};
}

// The element is stored before its last flag is tested, so the final one is included; the tile
// must hold at least one element.
std::vector<MapElement*> ElementsOf(Tile tile) {
    std::vector<MapElement*> elements;
    for (MapElement* element = GetTileElements(tile.x * TileSize, tile.y * TileSize);; ++element) {
        elements.push_back(element);
        if (IsLastElement(*element)) return elements;
    }
}

bool RisesToward(const MapElement& path, int direction) {
    return (path.data[0] & 0x04) && (path.data[0] & 0x03) == (direction & 3);
}

// The path of `tile` whose edge facing back against `direction` lies at height `edge`.
MapElement* JoiningPath(Tile tile, int edge, int direction) {
    for (MapElement* element : ElementsOf(tile)) {
        if (GetElementType(*element) != MapElementTypePath) continue;
        bool flat = !(element->data[0] & 0x04);
        // Three shapes meet an edge at height 8 when walking in direction 2: a flat path at 8, a
        // slope at 8 rising onward toward 2, and a slope at 4 rising back toward 0, whose high
        // edge is 4 + 4.
        if ((element->baseHeight == edge && (flat || RisesToward(*element, direction))) ||
            (element->baseHeight == edge - 4 && RisesToward(*element, direction + 2))) {
            return element;
        }
    }
    return nullptr;
}

MapElement* FlatFootpath(Tile tile, int height) {
    for (MapElement* element : ElementsOf(tile)) {
        // The upper four bits of the first data byte are the path type, and type 0 is a queue.
        // Queues are left out because they do not take part in filled corners.
        if (GetElementType(*element) == MapElementTypePath && element->baseHeight == height &&
            !(element->data[0] & 0x04) && (element->data[0] >> 4) != 0) {
            return element;
        }
    }
    return nullptr;
}

bool EntranceJoins(Tile tile, int edge, int direction) {
    for (const Entrance& entrance : Entrances) {
        // A walker going in `direction` arrives at the side facing back. Leaving (10, 13) toward 0
        // arrives at side 2 of the first entrance, which is its path side.
        if (entrance.tile.x == tile.x && entrance.tile.y == tile.y && entrance.height == edge &&
            (entrance.direction + 2) % 4 == (direction + 2) % 4) {
            return true;
        }
    }
    return false;
}

// The queue tiles reachable along queue edges from the entrance.
std::set<const MapElement*> QueueReachedFrom(const Entrance& entrance) {
    std::set<const MapElement*> reached;
    struct Step {
        Tile tile;
        int edge;
        int direction;
    };
    // The walk starts on the entrance tile itself, leaving by its path side at the entrance's
    // height.
    std::vector<Step> open = {{entrance.tile, entrance.height, (entrance.direction + 2) % 4}};
    while (!open.empty()) {
        Step step = open.back();
        open.pop_back();
        Tile next = StepTile(step.tile, step.direction);
        MapElement* path = JoiningPath(next, step.edge, step.direction);
        // A step counts only if the next tile is a queue that has the edge back; a one-sided edge
        // ends the walk there.
        if (path == nullptr || (path->data[0] >> 4) != 0 || !((path->data[2] >> ((step.direction + 2) % 4)) & 1)) continue;
        // Going on only from newly found tiles is what ends the walk on a ring of queues.
        if (!reached.insert(path).second) continue;
        for (int d = 0; d < 4; ++d) {
            // The edge just entered by is pushed too. It leads to a tile already reached, or to
            // the entrance tile, where no path joins, so it is dropped on its turn. An edge on the
            // raised side lies 4 above the base.
            if ((path->data[2] >> d) & 1) open.push_back({next, path->baseHeight + (RisesToward(*path, d) ? 4 : 0), d});
        }
    }
    return reached;
}

// Every broken rule, as text; empty when the map agrees with the model.
std::string CheckPaths() {
    std::string faults;
    auto fault = [&](Tile tile, const MapElement& path, const char* what) {
        faults += "(" + std::to_string(tile.x) + "," + std::to_string(tile.y) + " h" + std::to_string(path.baseHeight) +
                  "): " + what + "\n";
    };
    // The array has a slot for each value a byte can hold, so any ride number read from a path is
    // a valid index; rides without an entrance keep an empty set.
    std::set<const MapElement*> reached[256];
    for (const Entrance& entrance : Entrances) reached[entrance.ride] = QueueReachedFrom(entrance);

    for (int x = PatchFirst - 1; x <= PatchFirst + PatchSize; ++x) {
        for (int y = PatchFirst - 1; y <= PatchFirst + PatchSize; ++y) {
            Tile tile{x, y};
            for (MapElement* element : ElementsOf(tile)) {
                if (GetElementType(*element) != MapElementTypePath) continue;
                const MapElement& path = *element;
                bool queue = (path.data[0] >> 4) == 0;
                bool sloped = (path.data[0] & 0x04) != 0;
                int edges = path.data[2] & 0x0F;
                for (int d = 0; d < 4; ++d) {
                    if (!((edges >> d) & 1)) continue;
                    // Only the parity matters: the slope direction's low bit is also the low bit
                    // of the whole byte. For byte 0x05 and d = 0 the remainder of -5 is -1, hence
                    // the test against 0 and not against 1.
                    if (sloped && (d - path.data[0]) % 2 != 0) {
                        fault(tile, path, "an edge across its slope");
                        continue;
                    }
                    int edge = path.baseHeight + (RisesToward(path, d) ? 4 : 0);
                    Tile next = StepTile(tile, d);
                    MapElement* other = JoiningPath(next, edge, d);
                    bool agrees = other != nullptr && ((other->data[2] >> ((d + 2) % 4)) & 1);
                    // An entrance has no edge bits to return, so matching its side and height is
                    // enough. Two neighbours that both lack the edge are no fault, since a queue
                    // keeps at most two.
                    if (!agrees && !EntranceJoins(next, edge, d)) fault(tile, path, "an edge its neighbour does not return");
                }
                if (queue && std::popcount(static_cast<unsigned>(edges)) > 2) fault(tile, path, "a queue with more than two edges");
                for (int c = 0; c < 4; ++c) {
                    // Corner c needs the three other tiles of its square: toward c, diagonally,
                    // and toward c + 1. For (10, 10) and c = 1 these are (10, 11), (11, 11) and
                    // (11, 10), all flat footpaths at the same height.
                    bool block = !queue && !sloped && FlatFootpath(StepTile(tile, c), path.baseHeight) &&
                                 FlatFootpath(StepTile(StepTile(tile, c), c + 1), path.baseHeight) &&
                                 FlatFootpath(StepTile(tile, c + 1), path.baseHeight);
                    bool corner = (path.data[2] >> (4 + c)) & 1;
                    if (corner && !block) fault(tile, path, "a corner without its square");
                    if (block && !corner) fault(tile, path, "a square without its corner");
                }
                int ride = path.data[3];
                // Footpaths are skipped because this byte may hold bin levels there, which are no
                // ride number.
                if (queue && ride != PathRideNone) {
                    const Entrance* linked = nullptr;
                    for (const Entrance& entrance : Entrances) {
                        if (entrance.ride == ride) linked = &entrance;
                    }
                    // The null test comes first and also guards the station comparison in the next
                    // branch.
                    if (linked == nullptr || !reached[ride].count(&path)) {
                        fault(tile, path, "linked to a ride it does not reach");
                    } else if (((path.data[1] >> 4) & 7) != linked->station) {
                        fault(tile, path, "linked to another station");
                    }
                }
                if ((path.data[0] & 0x08) && (!queue || ride == PathRideNone)) fault(tile, path, "an end mark off a linked queue");
            }
        }
    }
    // The reverse of the check above: a linked tile must be reachable, and a reachable tile must
    // be linked.
    for (const Entrance& entrance : Entrances) {
        for (const MapElement* path : reached[entrance.ride]) {
            if (path->data[3] != entrance.ride) {
                faults += "a queue tile reached from ride " + std::to_string(entrance.ride) + " but not linked\n";
            }
        }
    }
    return faults;
}

TEST_F(FootpathTest, RandomCommandsKeepConnectionsConsistent) {
    // The fixed seed repeats the same commands on each run, so a command number in a failure
    // message can be reached again.
    std::mt19937 random(20261226);
    for (int x = PatchFirst - 1; x <= PatchFirst + PatchSize; ++x) {
        for (int y = PatchFirst - 1; y <= PatchFirst + PatchSize; ++y) {
            // Land lies at 4, 8 or 12 while paths are tried at 4 to 16, so placements fall below,
            // on and above it.
            int height = 4 + 4 * static_cast<int>(random() % 3);
            Surface(x, y).baseHeight = static_cast<std::uint8_t>(height);
            Surface(x, y).clearanceHeight = static_cast<std::uint8_t>(height);
        }
    }
    for (const Entrance& entrance : Entrances) {
        Surface(entrance.tile.x, entrance.tile.y).baseHeight = static_cast<std::uint8_t>(entrance.height);
        Surface(entrance.tile.x, entrance.tile.y).clearanceHeight = static_cast<std::uint8_t>(entrance.height);
        PlaceRideEntrance(entrance.tile.x, entrance.tile.y, entrance.height, entrance.direction, entrance.ride,
                          entrance.station);
    }
    // Gives 0 to count - 1; count must not be 0. The plain remainder keeps the sequence the same
    // across standard libraries, which a library distribution would not promise.
    auto pick = [&](int count) { return static_cast<int>(random() % static_cast<unsigned>(count)); };
    int placed = 0;
    int linkedSeen = 0;
    for (int command = 0; command < Commands; ++command) {
        int tileX = PatchFirst + pick(PatchSize);
        int tileY = PatchFirst + pick(PatchSize);
        int choice = pick(100);
        const char* what = "";
        if (choice < 35) {
            what = "remove";
            std::vector<MapElement*> paths;
            for (MapElement* element : ElementsOf({tileX, tileY})) {
                if (GetElementType(*element) == MapElementTypePath) paths.push_back(element);
            }
            // Aiming at a path that exists makes most removals on occupied tiles do something. On
            // a tile without paths a random height is used, which also avoids calling `pick(0)`.
            int height = paths.empty() ? 4 * (1 + pick(4)) : paths[pick(static_cast<int>(paths.size()))]->baseHeight;
            Remove(tileX, tileY, height);
        } else {
            what = "place";
            // Each draw is a statement of its own, because the order in which function arguments
            // are evaluated is not fixed and the random sequence would depend on the compiler.
            int height = 4 * (1 + pick(4));
            int slope = pick(4) == 0 ? 4 | pick(4) : 0;
            int type = pick(2) == 0 ? 0 : 1 + pick(5);
            // Additions are drawn without regard to the path, so unsuitable pairs such as a bin on
            // a queue test that refusals keep the map consistent too.
            int addition = pick(8) == 0 ? pick(PathAdditionCount) : 0;
            int variant = pick(4) == 0 ? pick(4) : 0;
            if (Place(tileX, tileY, height, type, slope, addition, variant) != GameCommandFailure) ++placed;
        }
        // Checking after each command lets the message name the first one that broke a rule.
        std::string faults = CheckPaths();
        ASSERT_TRUE(faults.empty()) << "after command " << command << " (" << what << " at " << tileX << "," << tileY
                                    << "):\n" << faults;
        for (const Entrance& entrance : Entrances) linkedSeen += !QueueReachedFrom(entrance).empty();
        // Run after the check, so the next check also covers the elements as this step leaves
        // them.
        if (command % 16 == 0) DefragmentMapStep();
    }
    // Guards against a run that passes because nearly everything was refused: more than 10,000 of
    // the 100,000 commands must have placed a path or accepted one already there.
    EXPECT_GT(placed, Commands / 10) << "the commands mostly did something";
    EXPECT_GT(linkedSeen, Commands / 10) << "queues often reached the entrances";
}

}  // namespace
