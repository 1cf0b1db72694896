// Track navigation over the map elements; no changes to the map but the origin options.
#include "rides/track_navigation.h"

#include "rides/track_element.h"
#include "rides/track_piece.h"
#include "world/invalidation.h"
#include "world/map_selection.h"
#include "world/map_store.h"

namespace {

// The block record of a track element, or null when its piece or sequence is out of range.
const TrackBlock* GetElementBlock(const MapElement& element) {
    if (!IsTrackElement(element)) return nullptr;
    const int piece = GetTrackPiece(element);
    if (!IsValidTrackPiece(piece)) return nullptr;
    const TrackPieceRow& row = GetTrackPieceRow(piece);
    const int sequence = GetTrackSequence(element);
    // The sequence is used as an index into the row's blocks, so it is checked against the row's
    // own count and not just the four bits it is stored in.
    if (sequence >= row.blockCount) return nullptr;
    return &row.blocks[sequence];
}

// Reads the record after `block`, so the argument must refer into a row's block list that is
// closed by a TrackBlockEnd record. A copied block would not do.
bool IsLastBlock(const TrackBlock& block) { return (&block)[1].sequence == TrackBlockEnd; }

bool IsOnMapTile(int x, int y) { return IsOnMap(x, y); }

}  // namespace

// Only sequence 0 can match, since a piece is entered through its first block. The element's
// height less its block's z is the piece's origin height; adding startZ gives the height of the
// entry joint, which must equal z exactly.
MapElement* GetTrackElementAtEnd(int x, int y, int z, int direction, int ride) {
    if (!IsOnMapTile(x, y)) return nullptr;
    MapElement* element = GetTileElements(x, y);
    if (!element) return nullptr;
    for (;; ++element) {
        if (IsTrackElement(*element) && GetTrackRideIndex(*element) == ride && GetTrackSequence(*element) == 0) {
            const TrackBlock* block = GetElementBlock(*element);
            if (block) {
                const TrackPieceCoords& coords = GetTrackPieceCoords(GetTrackPiece(*element));
                const int d = GetTrackDirection(*element);
                if (RotateTrackDirection(coords.startDirection, d) == direction &&
                    element->baseHeight * 4 + coords.startZ - block->z == z) {
                    return element;
                }
            }
        }
        // The elements of a tile lie one after another, and the flag on the last one is the only
        // stop. It is tested after the match so that the last element is looked at too.
        if (IsLastElement(*element)) return nullptr;
    }
}

// The counterpart of GetTrackElementAtEnd: here the last block of a piece must match, with the
// piece's end direction and end height in place of its start.
MapElement* GetTrackElementAtStart(int x, int y, int z, int direction, int ride) {
    if (!IsOnMapTile(x, y)) return nullptr;
    MapElement* element = GetTileElements(x, y);
    if (!element) return nullptr;
    for (;; ++element) {
        if (IsTrackElement(*element) && GetTrackRideIndex(*element) == ride) {
            const TrackBlock* block = GetElementBlock(*element);
            if (block && IsLastBlock(*block)) {
                const TrackPieceCoords& coords = GetTrackPieceCoords(GetTrackPiece(*element));
                const int d = GetTrackDirection(*element);
                if (RotateTrackDirection(coords.endDirection, d) == direction &&
                    element->baseHeight * 4 - block->z + coords.endZ == z) {
                    return element;
                }
            }
        }
        if (IsLastElement(*element)) return nullptr;
    }
}

// Works from any block of the piece: the rotated block offset is taken off to reach the piece's
// origin tile, then the rotated end offset is added and one step is made onto the neighbouring
// tile.
bool GetNextTrackElement(int x, int y, const MapElement& element, TrackCursor* next) {
    const TrackBlock* block = GetElementBlock(element);
    if (!block) return false;
    const TrackPieceCoords& coords = GetTrackPieceCoords(GetTrackPiece(element));
    const int d = GetTrackDirection(element);
    const TrackDelta blockOffset = RotateTrackOffset(block->x, block->y, d);
    const TrackDelta endOffset = RotateTrackOffset(coords.endX, coords.endY, d);
    int endX = x - blockOffset.x + endOffset.x;
    int endY = y - blockOffset.y + endOffset.y;
    // With base height 12, block z 8 and endZ 16 the joint lies at 48 - 8 + 16 = 56.
    const int endZ = element.baseHeight * 4 - block->z + coords.endZ;
    const int direction = RotateTrackDirection(coords.endDirection, d);
    // A diagonal joint uses the end offset as it stands; only a straight one needs the extra tile
    // in the direction of travel.
    if (!(direction & TrackDirectionDiagonal)) {
        endX += DirectionDeltas[direction].x;
        endY += DirectionDeltas[direction].y;
    }
    MapElement* found = GetTrackElementAtEnd(endX, endY, endZ, direction, GetTrackRideIndex(element));
    if (!found) return false;
    *next = {.x = endX, .y = endY, .z = found->baseHeight * 4, .direction = direction, .element = found};
    return true;
}

bool GetPreviousTrackElement(int x, int y, const MapElement& element, TrackCursor* previous, TrackCursor* origin) {
    const TrackBlock* block = GetElementBlock(element);
    if (!block) return false;
    const TrackPieceCoords& coords = GetTrackPieceCoords(GetTrackPiece(element));
    const int d = GetTrackDirection(element);
    const TrackDelta blockOffset = RotateTrackOffset(block->x, block->y, d);
    int startX = x - blockOffset.x;
    int startY = y - blockOffset.y;
    const int startZ = element.baseHeight * 4 - block->z + coords.startZ;
    const int direction = RotateTrackDirection(coords.startDirection, d);
    if (!(direction & TrackDirectionDiagonal)) {
        // Xor 2 turns a direction round (0 and 2, 1 and 3), so this steps against the way the
        // track runs.
        startX += DirectionDeltas[direction ^ 2].x;
        startY += DirectionDeltas[direction ^ 2].y;
    }
    // The direction is passed unreversed, because the previous piece must end in the direction in
    // which this one starts.
    MapElement* found = GetTrackElementAtStart(startX, startY, startZ, direction, GetTrackRideIndex(element));
    if (!found) return false;
    *previous = {.x = startX, .y = startY, .z = found->baseHeight * 4, .direction = direction ^ 2, .element = found};
    if (origin) {
        // The block cannot be null here: GetTrackElementAtStart returns only elements for which it
        // found one.
        const TrackBlock& last = *GetElementBlock(*found);
        const int foundDirection = GetTrackDirection(*found);
        const TrackDelta lastOffset = RotateTrackOffset(last.x, last.y, foundDirection);
        *origin = {.x = startX - lastOffset.x, .y = startY - lastOffset.y, .z = previous->z - last.z,
                   .direction = RotateTrackDirection(GetTrackPieceCoords(GetTrackPiece(*found)).startDirection,
                                                     foundDirection),
                   .element = nullptr};
        // The origin's tile, height and direction are already filled in; its element stays null
        // when the tile is off the map or holds no matching first block.
        if (IsOnMap(origin->x, origin->y)) {
            MapElement* first = GetTileElements(origin->x, origin->y);
            for (; first; ++first) {
                // Pieces can be stacked on one tile, so piece, direction, ride and height must all
                // agree before the element counts as the start of the same piece.
                if (IsTrackElement(*first) && GetTrackPiece(*first) == GetTrackPiece(*found) &&
                    GetTrackDirection(*first) == foundDirection && GetTrackSequence(*first) == 0 &&
                    GetTrackRideIndex(*first) == GetTrackRideIndex(*found) && first->baseHeight * 4 == origin->z) {
                    origin->element = first;
                    break;
                }
                if (IsLastElement(*first)) break;
            }
        }
    }
    return true;
}

namespace {

// The element of the piece's block `sequence` with height h + block z, or null.
MapElement* FindBlockElement(int x, int y, int height, int piece, int direction, int sequence) {
    // The ride is not compared here; GetPieceFirstElement does that itself on the result.
    if (!IsOnMap(x, y)) return nullptr;
    for (MapElement* element = GetTileElements(x, y); element; ++element) {
        if (IsTrackElement(*element) && GetTrackPiece(*element) == piece && GetTrackDirection(*element) == direction &&
            GetTrackSequence(*element) == sequence && element->baseHeight * 4 == height) {
            return element;
        }
        if (IsLastElement(*element)) return nullptr;
    }
    return nullptr;
}

}  // namespace

bool FindTrackPieceOrigin(int x, int y, int z, int piece, int direction, std::uint8_t options, int colourScheme,
                          TrackCursor* origin) {
    if (!IsValidTrackPiece(piece) || !IsOnMap(x, y)) return false;
    // Brings any point of the tile to its corner, which the rotated block offsets are added to.
    // The mask relies on TileSize being a power of two.
    x &= ~(TileSize - 1);
    y &= ~(TileSize - 1);
    direction &= 3;
    const TrackPieceRow& row = GetTrackPieceRow(piece);
    MapElement* clicked = nullptr;
    for (MapElement* element = GetTileElements(x, y); element; ++element) {
        // The sequence is checked against the row because it picks the block below. The first
        // match on the tile wins.
        if (IsTrackElement(*element) && GetTrackPiece(*element) == piece && GetTrackDirection(*element) == direction &&
            element->baseHeight * 4 == z && GetTrackSequence(*element) < row.blockCount) {
            clicked = element;
            break;
        }
        if (IsLastElement(*element)) break;
    }
    if (!clicked) return false;
    const TrackBlock& block = row.blocks[GetTrackSequence(*clicked)];
    const TrackDelta offset = RotateTrackOffset(block.x, block.y, direction);
    const int originX = x - offset.x;
    const int originY = y - offset.y;
    // The piece's origin height: a block with z 8 clicked at 56 gives 48, and each block is then
    // looked for at 48 plus its own z.
    const int height = z - block.z;
    // Every block first, so that a missing one changes nothing.
    MapElement* elements[TrackPieceMaxBlocks] = {};
    for (int i = 0; i < row.blockCount; ++i) {
        const TrackBlock& b = row.blocks[i];
        const TrackDelta o = RotateTrackOffset(b.x, b.y, direction);
        elements[i] = FindBlockElement(originX + o.x, originY + o.y, height + b.z, piece, direction, b.sequence);
        if (!elements[i]) return false;
    }
    for (int i = 0; i < row.blockCount; ++i) {
        MapElement& element = *elements[i];
        // Clearing comes before setting, so an element ends highlighted when both options are
        // given.
        if (options & TrackOriginClearHighlight) SetTrackHighlighted(element, false);
        if (options & TrackOriginSetHighlight) SetTrackHighlighted(element, true);
        if (options & TrackOriginSetColourScheme) SetTrackColourScheme(element, colourScheme);
        const TrackDelta o = RotateTrackOffset(row.blocks[i].x, row.blocks[i].y, direction);
        WorldInvalidation.tile(originX + o.x, originY + o.y);
    }
    if (origin) {
        *origin = {.x = originX, .y = originY, .z = elements[0]->baseHeight * 4,
                   .direction = RotateTrackDirection(row.coords.startDirection, direction), .element = elements[0]};
    }
    return true;
}

bool FindRideTrackElement(int ride, TrackCursor* found) {
    // Tile numbers run along x first, then y. The cursor gets the element's own direction, not
    // that of a joint.
    for (int tile = 0; tile < MapTileCount; ++tile) {
        const int x = (tile % MapSizeTiles) * TileSize;
        const int y = (tile / MapSizeTiles) * TileSize;
        for (MapElement* element = GetTileElements(x, y); element; ++element) {
            if (IsTrackElement(*element) && GetTrackRideIndex(*element) == ride) {
                *found = {.x = x, .y = y, .z = element->baseHeight * 4, .direction = GetTrackDirection(*element),
                          .element = element};
                return true;
            }
            if (IsLastElement(*element)) break;
        }
    }
    return false;
}

namespace {

// The first element of the piece of `from`, found back from its block; `from` itself when the
// first tile's element is missing.
TrackCursor GetPieceFirstElement(const TrackCursor& from) {
    const TrackBlock* block = GetElementBlock(*from.element);
    // A block of sequence 0 is already the first, and a malformed element has no offsets to go
    // back by; both are returned unchanged.
    if (!block || block->sequence == 0) return from;
    const int d = GetTrackDirection(*from.element);
    const TrackDelta o = RotateTrackOffset(block->x, block->y, d);
    const int x = from.x - o.x;
    const int y = from.y - o.y;
    const int height = from.element->baseHeight * 4 - block->z;
    MapElement* first = FindBlockElement(x, y, height, GetTrackPiece(*from.element), d, 0);
    // FindBlockElement ignores the ride, so without this check the walk could start on another
    // ride's piece.
    if (!first || GetTrackRideIndex(*first) != GetTrackRideIndex(*from.element)) return from;
    return {.x = x, .y = y, .z = height, .direction = from.direction, .element = first};
}

}  // namespace

void BeginTrackWalk(TrackWalker* walker, const TrackCursor& from, bool backwards) {
    *walker = {};
    walker->backwards = backwards;
    // Such a walk is over before its first step: StepTrackWalk returns false at once, and the
    // start element stays null.
    if (!from.element || !GetElementBlock(*from.element)) {
        walker->state = TrackWalkStateEnd;
        return;
    }
    // The start has to be the piece's first element, because StepTrackWalk knows a circuit by
    // comparing element pointers and forward steps land on first elements. Started from a middle
    // block, a walk would miss its own start. The pointers must stay valid for the whole walk.
    walker->start = GetPieceFirstElement(from);
    walker->current = walker->start;
}

bool StepTrackWalk(TrackWalker* walker) {
    if (walker->state != TrackWalkStateWalking) return false;
    // Each step lands on an element, so more steps than there are slots means that some piece was
    // repeated without meeting the start. This limit is what ends such a walk.
    if (walker->steps >= MapElementSlots) {
        walker->state = TrackWalkStateTooLong;
        return false;
    }
    TrackCursor next;
    bool found = false;
    if (walker->backwards) {
        TrackCursor previous;
        TrackCursor origin;
        found = GetPreviousTrackElement(walker->current.x, walker->current.y, *walker->current.element, &previous,
                                        &origin);
        // GetPreviousTrackElement finds the last block of the previous piece; its origin is
        // preferred so that walks both ways rest on first elements. The last block serves when the
        // first is missing.
        if (found) next = origin.element ? origin : previous;
    } else {
        found = GetNextTrackElement(walker->current.x, walker->current.y, *walker->current.element, &next);
    }
    if (!found) {
        walker->state = TrackWalkStateEnd;
        return false;
    }
    ++walker->steps;
    // The step is counted and taken before the circuit test, so a circuit of three pieces ends
    // with steps at 3 and current back on the start, though the call returns false.
    walker->current = next;
    if (next.element == walker->start.element) {
        walker->state = TrackWalkStateCircuit;
        return false;
    }
    return true;
}

bool FindTrackStart(const TrackCursor& from, TrackCursor* start) {
    if (!from.element || !GetElementBlock(*from.element)) return false;
    TrackWalker walker;
    BeginTrackWalk(&walker, from, true);
    // Follows the walk back only while steps succeed, so an open track leaves it on its earliest
    // piece. When the walk stops for another reason, the starting piece is used instead.
    TrackCursor first = walker.start;
    while (StepTrackWalk(&walker)) first = walker.current;
    *start = walker.state == TrackWalkStateEnd ? first : walker.start;
    return true;
}
