// Joining paths to their neighbours (paths, entrances, track), filling the corners of paved
// squares, and linking queue lines to the ride entrance they lead to. The path commands, the
// entrance commands and the track builder call these around every change; nothing here draws.
#pragma once

#include <cstdint>

#include "core/records/map_element.h"

// Rides whose queues a change touched, relinked by UpdatePathEdgesAtTile when it ends. Each
// ride is listed once; a full list drops more (relinking is the same for all of them).
inline constexpr int RideQueueRelinkSlots = 114;
extern std::uint8_t RideQueueRelinkList[RideQueueRelinkSlots];
extern int RideQueueRelinkCount;

// Begins a change: the relink list emptied.
void ResetPathConnectionList();
// Lists `ride` for relinking (0xff, no ride, is never listed).
void AddRideToRelinkList(int ride);
// Ends a change: for every listed ride that exists, every station with an entrance walks its
// queue from that entrance and links it to the ride and station. The list is emptied.
void UpdatePathEdgesAtTile();

// Joins `element` (a path, an entrance or a track tile, on the tile whose corner is (worldX,
// worldY)) to every neighbour it may connect with: edge bits on both sides, a queue to at most
// two neighbours (entrances first, then queues, footpaths, track), the corners of 2 x 2 paved
// squares, and the touched rides listed for relinking. Its queue is unlinked first.
void ConnectPathInDirection(MapElement* element, int worldX, int worldY);

// Undoes every connection between `element` and its neighbours: their edge and corner bits
// toward it, its own edges and corners when it is a path; its queue is unlinked. Called before
// an element is removed or changed.
void ConnectPathsAroundTile(MapElement* element, int worldX, int worldY);

// Walks a queue chain from `start` toward `direction`, storing `ride` (0xff: unlinking) and
// `station` in every queue tile connected back along it. Linking a real ride marks the chain's
// far end (QueueEndMark, the sign's direction, a queue map animation). Stops on leaving queue
// tiles, at a dead end, on the walk's first queue tile and after MaxQueueWalkSteps steps.
void LinkQueuePathToStation(MapElement* start, int worldX, int worldY, int direction, int ride, int station);
inline constexpr int MaxQueueWalkSteps = 16'384;

// World z above its base of the point (worldX, worldY) on a path whose byte 4 is `slopeByte`:
// 0 on a flat path; on a sloped one half the distance from the low edge (truncated).
int GetPathSlopeHeightOffset(int slopeByte, int worldX, int worldY);

// Map animation of queue ends: redraws the sign while the queue tile with the mark stands at
// that base height (only in the views that show the sign's text); false when it is gone.
bool AnimateQueuePathElement(int worldX, int worldY, int baseHeight);
