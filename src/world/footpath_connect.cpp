// Path connections, corner filling and queue linking.
#include "world/footpath_connect.h"

#include <algorithm>
#include <bit>

#include "world/direction.h"
#include "world/entrance_element.h"
#include "world/footpath_element.h"
#include "world/footpath_hooks.h"
#include "world/map_animation.h"
#include "world/invalidation.h"
#include "world/map_store.h"
#include "world/pending_world.h"
#include "world/view_rotation.h"

// Only the first RideQueueRelinkCount entries count. AddRideToRelinkList fills them while paths
// are joined or undone and UpdatePathEdgesAtTile uses them up at the end, so a change that leaves
// out that last call leaves the queues it unlinked without their ride.
std::uint8_t RideQueueRelinkList[RideQueueRelinkSlots];
int RideQueueRelinkCount = 0;

namespace {

// Candidate priorities: an entrance before a queue before a footpath before track.
constexpr int PriorityEntrance = 8;
constexpr int PriorityQueue = 3;
constexpr int PriorityFootpath = 2;
constexpr int PriorityTrack = 1;
// Applied from both ends: FindCandidate passes over a neighbouring queue that already has two
// edges, and ConnectPathInDirection cuts a queue's own candidates to the two best.
constexpr int QueueMaxEdges = 2;
constexpr int RideNone = PathRideNone;
// Works as a mask only while TileSize is a power of two.
constexpr int TileOffsetMask = TileSize - 1;

struct TilePoint {
    int x = 0;
    int y = 0;
};

// The mask lets callers pass direction + 1 unwrapped: 3 + 1 becomes 0.
TilePoint Step(TilePoint from, int direction) {
    return {from.x + DirectionDeltas[direction & 3].x, from.y + DirectionDeltas[direction & 3].y};
}

// Redraws the element's height range on its tile.
void Redraw(TilePoint tile, const MapElement& element) {
    WorldInvalidation.tileHeights(tile.x, tile.y, element.baseHeight * 4, element.clearanceHeight * 4);
}

// The element's height at its edge toward `direction`; -1 when it cannot join that way (across a
// sloped path).
int EdgeHeightToward(const MapElement& element, int direction) {
    // Entrances and track count as level, whatever their shape. For a path at base 20 sloped
    // toward direction 1 the answers are 24 toward 1, 20 toward 3 and -1 toward 0 and 2.
    if (!IsPathElement(element) || !IsPathSloped(element)) {
        return element.baseHeight;
    }
    int slope = GetPathSlopeDirection(element);
    if (slope == direction) return element.baseHeight + PathSlopeRiseUnits;
    if (slope == ReverseDirection(direction)) return element.baseHeight;
    return -1;
}

// True when the path's edge facing back against `direction` lies at `edgeHeight`: flat or rising
// toward `direction` at that base, or a step lower rising back toward the one looking.
bool PathJoinsAt(const MapElement& path, int edgeHeight, int direction) {
    // With edgeHeight 24 and direction 0, a flat path at 24 joins, so does one at 24 rising toward
    // 0 (met at its low edge), and so does one at 20 rising toward 2 (met at its high edge). Paths
    // sloped across the way do not.
    if (path.baseHeight == edgeHeight) return !IsPathSloped(path) || PathRisesToward(path, direction);
    return path.baseHeight == edgeHeight - PathSlopeRiseUnits && PathRisesToward(path, ReverseDirection(direction));
}

// The first path of the tile that joins at `edgeHeight` looking toward `direction`; `skip` is
// never answered.
MapElement* FindJoiningPath(TilePoint tile, int edgeHeight, int direction, const MapElement* skip = nullptr) {
    MapElement* element = GetTileElements(tile.x, tile.y);
    if (element == nullptr) return nullptr;
    for (;; ++element) {
        // Tested before the last-element check, so the tile's final element is looked at too.
        if (IsPathElement(*element) && element != skip && PathJoinsAt(*element, edgeHeight, direction)) return element;
        if (IsLastElement(*element)) return nullptr;
    }
}

// The flat footpath (not a queue) of the tile at that base, or null.
MapElement* FindFlatFootpath(TilePoint tile, int baseHeight) {
    MapElement* element = GetTileElements(tile.x, tile.y);
    if (element == nullptr) return nullptr;
    for (;; ++element) {
        if (IsPathElement(*element) && element->baseHeight == baseHeight && !IsPathSloped(*element) &&
            !IsQueuePath(*element)) {
            return element;
        }
        if (IsLastElement(*element)) return nullptr;
    }
}

// The relative sides on which an entrance or track element joins paths; all four for a path.
std::uint8_t JoiningSides(const MapElement& element) {
    switch (GetElementType(element)) {
    case MapElementTypePath: return 0x0F;
    case MapElementTypeEntrance: return EntrancePathSides(element);
    case MapElementTypeTrack: return FootpathHooks.trackPathSides(element);
    default: return 0;
    }
}

bool JoinsOnSide(const MapElement& element, int direction) {
    // Turns the map direction into the element's own frame: an element facing 1 that is asked
    // about direction 0 tests side (0 - 1) & 3 = 3. A path keeps its variant in those direction
    // bits, which does no harm because its mask has all four sides set.
    int side = (direction - GetElementDirection(element)) & 3;
    return (JoiningSides(element) >> side) & 1;
}

bool IsRideEntranceOrExit(const MapElement& element) {
    return GetElementType(element) == MapElementTypeEntrance &&
           (GetEntranceKind(element) == EntranceKindRideEntrance || GetEntranceKind(element) == EntranceKindRideExit);
}

// Counts the four edge bits only; GetPathEdges masks out the filled corners that share the byte.
int CountEdges(const MapElement& path) { return std::popcount(GetPathEdges(path)); }

struct Candidate {
    // Zero stands for no candidate, so the Priority constants must stay above it.
    int priority = 0;
    int direction = 0;
    MapElement* neighbour = nullptr;
};

// The neighbour toward `direction` that the element may join, with its priority; priority 0 when
// there is none.
Candidate FindCandidate(const MapElement& element, TilePoint tile, int direction) {
    Candidate none{};
    if (!JoinsOnSide(element, direction)) return none;
    int edgeHeight = EdgeHeightToward(element, direction);
    if (edgeHeight < 0) return none;
    TilePoint next = Step(tile, direction);
    MapElement* neighbour = GetTileElements(next.x, next.y);
    if (neighbour == nullptr) return none;
    int back = ReverseDirection(direction);
    // The first element that fits wins, in the order the tile stores them; priorities are compared
    // only between directions, not within one tile.
    for (;; ++neighbour) {
        switch (GetElementType(*neighbour)) {
        case MapElementTypeEntrance:
            if (neighbour->baseHeight == edgeHeight && JoinsOnSide(*neighbour, back)) {
                return {PriorityEntrance, direction, neighbour};
            }
            break;
        case MapElementTypeTrack:
            if (neighbour->baseHeight == edgeHeight && JoinsOnSide(*neighbour, back)) {
                return {PriorityTrack, direction, neighbour};
            }
            break;
        case MapElementTypePath:
            if (PathJoinsAt(*neighbour, edgeHeight, direction)) {
                if (!IsQueuePath(*neighbour)) return {PriorityFootpath, direction, neighbour};
                // A full queue does not end the search: the loop goes on to the elements after it.
                if (CountEdges(*neighbour) < QueueMaxEdges) return {PriorityQueue, direction, neighbour};
            }
            break;
        default: break;
        }
        if (IsLastElement(*neighbour)) return none;
    }
}

// Before an element is connected or disconnected: its queue chain loses its ride, and the rides
// concerned are listed for relinking.
void UnlinkQueueAt(MapElement& element, TilePoint tile) {
    if (GetElementType(element) == MapElementTypeEntrance && GetEntranceKind(element) == EntranceKindRideEntrance) {
        AddRideToRelinkList(GetEntranceRide(element));
        // The walk leaves an entrance on the side opposite its direction, the same side
        // UpdatePathEdgesAtTile later relinks from.
        LinkQueuePathToStation(&element, tile.x, tile.y, ReverseDirection(GetElementDirection(element)), RideNone, 0);
        return;
    }
    if (!IsPathElement(element) || !IsQueuePath(element)) return;
    // Must come before the ride byte is overwritten below, or the ride would be lost and its queue
    // not relinked.
    AddRideToRelinkList(GetPathRide(element));
    std::uint8_t edges = GetPathEdges(element);
    // The element may sit in the middle of a chain, so the walk is made along each of its edges.
    // The edge bits must still be the old ones here, since the walk follows them.
    for (int direction = 0; direction < 4; ++direction) {
        if ((edges >> direction) & 1) {
            LinkQueuePathToStation(&element, tile.x, tile.y, direction, RideNone, 0);
        }
    }
    // The walks write from the next tile onward, so the starting element is cleared separately.
    SetPathRide(element, RideNone);
    // An unlinked queue carries no sign: the relinking marks the far end again.
    SetQueueEndMark(element, false);
}

// Sets the corner bits of every 2 x 2 square of flat footpaths at one height around `path`.
void FillCorners(MapElement& path, TilePoint tile) {
    // Each pass tests the square formed by this tile, its neighbours toward direction and
    // direction + 1, and the tile diagonal to it. Connections are not consulted, only height,
    // slope and type.
    for (int direction = 0; direction < 4; ++direction) {
        TilePoint first = Step(tile, direction);
        TilePoint diagonal = Step(first, direction + 1);
        TilePoint third = Step(tile, direction + 1);
        MapElement* firstPath = FindFlatFootpath(first, path.baseHeight);
        MapElement* diagonalPath = firstPath ? FindFlatFootpath(diagonal, path.baseHeight) : nullptr;
        MapElement* thirdPath = diagonalPath ? FindFlatFootpath(third, path.baseHeight) : nullptr;
        // The lookups are chained, so a null third path also covers a missing first or diagonal
        // one.
        if (thirdPath == nullptr) continue;
        // The four bits meet at the middle of the square, numbered one further on for each tile
        // around it. For direction 3 they are corner 3 here, 0 on the first path, 1 on the
        // diagonal and 2 on the third.
        SetPathCorner(path, direction);
        SetPathCorner(*firstPath, (direction + 1) & 3);
        SetPathCorner(*diagonalPath, (direction + 2) & 3);
        SetPathCorner(*thirdPath, (direction + 3) & 3);
        Redraw(tile, path);
        Redraw(first, *firstPath);
        Redraw(diagonal, *diagonalPath);
        Redraw(third, *thirdPath);
    }
}

}  // namespace

// Old entries stay in the array but are out of reach once the count is 0.
void ResetPathConnectionList() { RideQueueRelinkCount = 0; }

void AddRideToRelinkList(int ride) {
    if (ride == RideNone || RideQueueRelinkCount >= RideQueueRelinkSlots) return;
    const std::uint8_t* begin = RideQueueRelinkList;
    const std::uint8_t* end = begin + RideQueueRelinkCount;
    if (std::find(begin, end, static_cast<std::uint8_t>(ride)) != end) return;
    RideQueueRelinkList[RideQueueRelinkCount++] = static_cast<std::uint8_t>(ride);
}

void UpdatePathEdgesAtTile() {
    for (int index = 0; index < RideQueueRelinkCount; ++index) {
        int ride = RideQueueRelinkList[index];
        if (!RideStationHooks.rideExists(ride)) continue;
        for (int station = 0; station < StationsPerRide; ++station) {
            std::uint16_t position = RideStationHooks.stationEntrance(ride, station);
            if (position == RideStationNoEntrance) continue;
            // The position packs the tile's x in the low byte and y in the high byte: 0x0A05 is
            // tile column 5, row 10, scaled here to world units.
            TilePoint tile{(position & 0xFF) * TileSize, (position >> 8) * TileSize};
            MapElement* element = GetTileElements(tile.x, tile.y);
            if (element == nullptr) continue;   // a damaged ride record
            int height = RideStationHooks.stationHeight(ride, station);
            for (;; ++element) {
                // The height is compared because one tile can hold several elements; only a ride
                // entrance at the station's own height starts the walk.
                if (GetElementType(*element) == MapElementTypeEntrance &&
                    GetEntranceKind(*element) == EntranceKindRideEntrance && element->baseHeight == height) {
                    LinkQueuePathToStation(element, tile.x, tile.y, ReverseDirection(GetElementDirection(*element)), ride,
                                           station);
                    break;
                }
                if (IsLastElement(*element)) break;
            }
        }
    }
    RideQueueRelinkCount = 0;
}

void ConnectPathInDirection(MapElement* element, int worldX, int worldY) {
    TilePoint tile{worldX, worldY};
    // Done before any edge changes, because unlinking follows the chain as it was connected until
    // now.
    UnlinkQueueAt(*element, tile);

    Candidate candidates[4];
    int count = 0;
    for (int direction = 0; direction < 4; ++direction) {
        Candidate candidate = FindCandidate(*element, tile, direction);
        if (candidate.priority != 0) candidates[count++] = candidate;
    }
    // By exchange, highest first; equal priorities keep their order.
    for (int i = 0; i < count; ++i) {
        for (int j = i + 1; j < count; ++j) {
            if (candidates[i].priority < candidates[j].priority) std::swap(candidates[i], candidates[j]);
        }
    }
    bool elementIsPath = IsPathElement(*element);
    // The list is sorted by now, so the cut drops the weakest: a queue beside an entrance (8), a
    // queue (3) and a footpath (2) joins the first two.
    if (elementIsPath && IsQueuePath(*element)) count = std::min(count, QueueMaxEdges);

    for (int i = 0; i < count; ++i) {
        const Candidate& candidate = candidates[i];
        MapElement& neighbour = *candidate.neighbour;
        TilePoint next = Step(tile, candidate.direction);
        switch (GetElementType(neighbour)) {
        case MapElementTypeEntrance:
            if (IsRideEntranceOrExit(neighbour)) AddRideToRelinkList(GetEntranceRide(neighbour));
            break;
        case MapElementTypePath: {
            SetPathEdge(neighbour, ReverseDirection(candidate.direction));
            if (IsQueuePath(neighbour)) AddRideToRelinkList(GetPathRide(neighbour));
            // Copied because neighbour must not be read after the walls go. The other candidates
            // lie on different tiles, so their pointers are not affected by that.
            int neighbourBase = neighbour.baseHeight;
            FootpathHooks.standUpSeatedGuests(next.x, next.y, neighbourBase);
            Redraw(next, neighbour);
            // Last: removing walls moves the elements of that tile.
            InvalidateWallsOnTile(next.x, next.y, neighbourBase * 4);
            break;
        }
        default: break;
        }
        // An entrance or track element gets no edge bits of its own; for those, only the
        // neighbouring path is written.
        if (elementIsPath) {
            SetPathEdge(*element, candidate.direction);
            Redraw(tile, *element);
        }
    }

    if (elementIsPath && !IsPathSloped(*element) && !IsQueuePath(*element)) FillCorners(*element, tile);
}

void ConnectPathsAroundTile(MapElement* element, int worldX, int worldY) {
    TilePoint tile{worldX, worldY};
    UnlinkQueueAt(*element, tile);
    for (int direction = 0; direction < 4; ++direction) {
        int edgeHeight = EdgeHeightToward(*element, direction);
        if (edgeHeight < 0) continue;
        TilePoint next = Step(tile, direction);
        MapElement* neighbour = FindJoiningPath(next, edgeHeight, direction);
        // Skipping the diagonal as well is fine for corners: the square on that side needs a path
        // here to have been filled.
        if (neighbour == nullptr) continue;
        if (IsQueuePath(*neighbour)) AddRideToRelinkList(GetPathRide(*neighbour));
        ClearPathEdge(*neighbour, ReverseDirection(direction));
        // These are the neighbour's two corners that touch this tile, matching the numbering in
        // FillCorners: for direction 0, corners 1 and 2.
        ClearPathCorner(*neighbour, (direction + 1) & 3);
        ClearPathCorner(*neighbour, (direction + 2) & 3);
        Redraw(next, *neighbour);
        // One diagonal per direction, so the four passes go round the tile. Its corner facing back
        // is direction + 2.
        TilePoint diagonal = Step(next, direction + 1);
        if (MapElement* corner = FindFlatFootpath(diagonal, edgeHeight)) {
            ClearPathCorner(*corner, (direction + 2) & 3);
            Redraw(diagonal, *corner);
        }
    }
    // Clears edges and corners together, as both share this byte.
    if (IsPathElement(*element)) element->data[2] = 0;
}

void LinkQueuePathToStation(MapElement* start, int worldX, int worldY, int direction, int ride, int station) {
    MapElement* current = start;
    TilePoint tile{worldX, worldY};
    direction &= 3;
    // Handed to FindJoiningPath as the element to skip, which ends the walk when a ring of queue
    // tiles comes back to its start.
    const MapElement* firstQueue = nullptr;
    MapElement* lastFrom = nullptr;   // the last path stepped from, and where
    TilePoint lastTile{};
    int lastDirection = 0;

    // The limit also ends a walk caught in a loop that does not pass through firstQueue.
    for (int steps = 0; steps < MaxQueueWalkSteps; ++steps) {
        int height = current->baseHeight;
        if (IsPathElement(*current)) {
            // The next tile is looked for at the height of the edge being left: a path at base 20
            // rising this way is left at 24, one going down at 20.
            if (PathRisesToward(*current, direction)) height += PathSlopeRiseUnits;
            lastFrom = current;
            lastTile = tile;
            lastDirection = direction;
        }
        TilePoint next = Step(tile, direction);
        MapElement* path = FindJoiningPath(next, height, direction, firstQueue);
        if (path == nullptr || !IsQueuePath(*path)) break;
        SetQueueEndMark(*path, false);
        std::uint8_t edges = GetPathEdges(*path);
        // Standing next to each other is not enough; the queue found must have an edge back to the
        // tile just left.
        if (!((edges >> ReverseDirection(direction)) & 1)) break;
        SetPathRide(*path, ride);
        SetQueueStation(*path, station);
        if (firstQueue == nullptr) firstQueue = path;

        // Straight on is preferred, then direction + 1, then direction + 3. Entering toward 0 with
        // edges 1 and 2 set, edge 2 is the way back, so the walk turns to 1.
        if ((edges >> direction) & 1) {
            // straight on
        } else if ((edges >> ((direction + 1) & 3)) & 1) {
            direction = (direction + 1) & 3;
        } else if ((edges >> ((direction + 3) & 3)) & 1) {
            direction = (direction + 3) & 3;
        } else {
            break;
        }
        current = path;
        tile = next;
    }

    if (ride != RideNone && lastFrom != nullptr && IsQueuePath(*lastFrom)) {
        SetQueueEndMark(*lastFrom, true);
        // Where a queue runs into a footpath, the walk stops on finding the footpath, so lastFrom
        // is the final queue tile and the sign points toward the footpath.
        SetQueueSignDirection(*lastFrom, lastDirection);
        AddMapAnimation(lastTile.x, lastTile.y, lastFrom->baseHeight, MapAnimationKindQueuePath);
    }
}

int GetPathSlopeHeightOffset(int slopeByte, int worldX, int worldY) {
    if (!(slopeByte & PathSloped)) return 0;
    int xi = worldX & TileOffsetMask;
    int yi = worldY & TileOffsetMask;
    switch (slopeByte & PathSlopeDirectionMask) {
    // Directions 0 and 3 rise toward the low end of their axis, so the offset is mirrored. Ten
    // units in, direction 2 gives 5, and so do eleven.
    case 0: return (TileOffsetMask - xi) / 2;
    case 1: return yi / 2;
    case 2: return xi / 2;
    default: return (TileOffsetMask - yi) / 2;
    }
}

bool AnimateQueuePathElement(int worldX, int worldY, int baseHeight) {
    MapElement* element = GetTileElements(worldX, worldY);
    if (element == nullptr) return false;
    for (;; ++element) {
        if (IsPathElement(*element) && element->baseHeight == baseHeight && IsQueuePath(*element) &&
            HasQueueEndMark(*element)) {
            // Turns the sign's map direction into a screen direction: sign direction 3 with
            // ViewRotation 2 gives 5 & 3 = 1, which is redrawn.
            int view = (GetQueueSignDirection(*element) + ViewRotation) & 3;
            if (view == 1 || view == 2) {
                int z = baseHeight * 4;
                WorldInvalidation.tileHeights(worldX & ~TileOffsetMask, worldY & ~TileOffsetMask, z + 16, z + 30);
            }
            // Also true when the view needed no redraw, since the answer tells whether the marked
            // queue tile still stands.
            return true;
        }
        if (IsLastElement(*element)) return false;
    }
}
