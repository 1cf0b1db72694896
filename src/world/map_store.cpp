// Map element store; no drawing and no game rules here.
#include "world/map_store.h"

#include <algorithm>
#include <cassert>
#include <cstring>

#include "core/command_error.h"
#include "core/date.h"
#include "core/weather.h"
#include "world/world_texts.h"

// Keeps every tile's elements as one unbroken run inside a single fixed array, with a pointer per
// tile to the run's first slot. An insertion copies the tile's whole run to the free end and
// leaves its old slots as a gap; a removal closes up the run in place. Gaps are won back by
// sliding single runs down or, when the end still lacks room, by packing the whole store. The
// elements, MapTilePointers and MapElementsNextFree describe one layout, so a routine that moves a
// run updates them together.
MapElement* MapTilePointers[MapTileCount];
MapElement* MapElementsNextFree = MapElements;

namespace {

constexpr int RoomDefragmentSteps = 1'000;

// Compaction packs the runs here first, so that nothing of the map is lost on the way.
MapElement CompactionScratch[MapElementSlots];

MapElement* StoreEnd() { return MapElements + MapElementSlots; }

// Slots from `first` through its run's last element; 0 when the run does not end before `end`.
int RunLength(const MapElement* first, const MapElement* end) {
    for (const MapElement* element = first; element < end; ++element) {
        if (IsLastElement(*element)) {
            return static_cast<int>(element - first) + 1;
        }
    }
    return 0;
}

// A small request still has to leave the margin: 3 slots with atLeast 16 needs 16 free, while 40
// needs 40.
bool HasRoom(int slotsNeeded, int atLeast) { return StoreEnd() - MapElementsNextFree >= std::max(slotsNeeded, atLeast); }

// Wins back room, the cheap way first, until `slotsNeeded` (at least `atLeast`) are free at the end.
bool MakeRoom(int slotsNeeded, int atLeast) {
    if (HasRoom(slotsNeeded, atLeast)) {
        return true;
    }
    // Sliding helps only when a gap ends up directly below MapElementsNextFree; gaps further down
    // stay out of reach until compaction.
    for (int step = 0; step < RoomDefragmentSteps; ++step) {
        DefragmentMapStep();
    }
    if (HasRoom(slotsNeeded, atLeast)) {
        return true;
    }
    CompactMapElements();
    if (HasRoom(slotsNeeded, atLeast)) {
        return true;
    }
    CommandErrorReason = TextLandscapeDataAreaFull;
    return false;
}

void MarkFree(MapElement& element) { element.typeAndDirection = MapElementFreeMarker; }

}  // namespace

MapElement* GetTileElements(int worldX, int worldY) {
    return IsOnMap(worldX, worldY) ? MapTilePointers[GetTileIndex(worldX, worldY)] : nullptr;
}

void InitMapElements() {
    ResetGameDate();
    ParkState.mapAnimationCount = 0;
    MapDefragCursor = 0;
    constexpr MapElement flatSurface = {
        .typeAndDirection = 0,
        .flags = MapElementFlagLast,
        .baseHeight = 4,
        .clearanceHeight = 0,
        .data = {0, 0, 1, 0},
    };
    std::fill(MapElements, MapElements + MapTileCount, flatSurface);
    std::memset(MapElements + MapTileCount, 0, sizeof(MapElement) * (MapElementSlots - MapTileCount));
    ParkState.tileUpkeepCursor = 0;
    RebuildTileIndex();
    SetClimate(1);
}

bool RebuildTileIndex() {
    MapElement* next = MapElements;
    for (int tile = 0; tile < MapTileCount; ++tile) {
        int length = RunLength(next, StoreEnd());
        if (length == 0) {
            std::fill(MapTilePointers + tile, MapTilePointers + MapTileCount, static_cast<MapElement*>(MapElements));
            MapElementsNextFree = StoreEnd();
            return false;
        }
        MapTilePointers[tile] = next;
        next += length;
    }
    MapElementsNextFree = next;
    return true;
}

bool CheckMapElementRuns(const MapElement (&elements)[MapElementSlots]) {
    const MapElement* next = elements;
    const MapElement* end = elements + MapElementSlots;
    for (int tile = 0; tile < MapTileCount; ++tile) {
        int length = RunLength(next, end);
        if (length == 0) {
            return false;
        }
        int surfaces = 0;
        for (const MapElement* element = next; element < next + length; ++element) {
            // A free marker on a run's last slot would let DefragmentMapStep slide the next run
            // over it.
            if (IsFreeSlot(*element)) {
                return false;
            }
            surfaces += GetElementType(*element) == MapElementTypeSurface;
        }
        if (surfaces != 1) {
            return false;
        }
        next += length;
    }
    return true;
}

bool CheckMapElementSpace(int slotsNeeded) { return MakeRoom(slotsNeeded, MapElementRoomSlots); }

// Insertions of 5, 6 and 7 slots ask for 18 + 16 = 34: after the first two have used 11, 23 are
// left, so the third one's own check for 16 passes without moving a run.
bool CheckMapElementSpaceForInserts(int insertSlots) {
    // Each insertion keeps the usual margin behind it, so the last one finds its room as well.
    return MakeRoom(insertSlots + MapElementRoomSlots, MapElementRoomSlots);
}

int MapElementSlotsForInsert(int worldX, int worldY) {
    return IsOnMap(worldX, worldY) ? RunLength(MapTilePointers[GetTileIndex(worldX, worldY)], StoreEnd()) + 1 : 0;
}

MapElement* InsertMapElement(int worldX, int worldY, int baseHeight, std::uint8_t flags) {
    // Refused in every build: a command's coordinates come from the player and from files.
    if (!IsOnMap(worldX, worldY) || baseHeight < 0 || baseHeight > 255) {
        return nullptr;
    }
    int tile = GetTileIndex(worldX, worldY);
    // The relocated run needs its own length plus one; a fixed margin would let a long run
    // write past the store.
    if (!CheckMapElementSpace(RunLength(MapTilePointers[tile], StoreEnd()) + 1)) {
        return nullptr;
    }
    // Fetched only now, because the room check may have moved this run.
    MapElement* old = MapTilePointers[tile];
    MapElement* write = MapElementsNextFree;
    MapTilePointers[tile] = write;

    bool newIsLast = false;
    // Elements with an equal base stay in front: with bases 4, 8 and 20, inserting at 8 copies 4
    // and 8, places the new element third and leaves 20 for the second loop.
    while (old->baseHeight <= baseHeight) {
        bool wasLast = IsLastElement(*old);
        *write = *old;
        MarkFree(*old);
        ++old;
        if (wasLast) {
            // Every old element lies at or below the new one, so the last flag passes from the
            // copied element to the inserted one.
            write->flags &= static_cast<std::uint8_t>(~MapElementFlagLast);
            newIsLast = true;
            ++write;
            break;
        }
        ++write;
    }
    MapElement* inserted = write;
    *inserted = MapElement{
        .typeAndDirection = 0,
        .flags = static_cast<std::uint8_t>((flags & ~MapElementFlagLast) | (newIsLast ? MapElementFlagLast : 0)),
        .baseHeight = static_cast<std::uint8_t>(baseHeight),
        .clearanceHeight = static_cast<std::uint8_t>(baseHeight),
        .data = {0, 0, 0, 0},
    };
    ++write;
    if (!newIsLast) {
        bool wasLast = false;
        while (!wasLast) {
            wasLast = IsLastElement(*old);
            *write++ = *old;
            MarkFree(*old++);
        }
    }
    MapElementsNextFree = write;
    return inserted;
}

// Elements behind the removed one move down a slot, so a pointer to one of them no longer names
// the same element afterwards.
void RemoveMapElement(MapElement* element) {
    // The surface keeps every run from becoming empty.
    assert(GetElementType(*element) != MapElementTypeSurface);
    if (GetElementType(*element) == MapElementTypeSurface) {
        return;
    }
    MapElement* vacated = element;
    while (!IsLastElement(*vacated)) {
        vacated[0] = vacated[1];
        ++vacated;
    }
    // vacated is now the run's old last slot. If the removed element was itself the last, its
    // predecessor takes over the flag; otherwise the slot before already holds a copy that has it.
    // That slot exists because the surface is also in the run.
    vacated[-1].flags |= MapElementFlagLast;
    MarkFree(*vacated);
    if (vacated + 1 == MapElementsNextFree) {
        --MapElementsNextFree;
    }
}

void DefragmentMapStep() {
    // The mask wraps 16,383 to 0 and works only while the tile count is a power of two.
    MapDefragCursor = (MapDefragCursor + 1) & (MapTileCount - 1);
    MapElement* run = MapTilePointers[MapDefragCursor];
    MapElement* target = run;
    while (target > MapElements && IsFreeSlot(target[-1])) {
        --target;
    }
    if (target != run) {
        bool wasLast = false;
        MapTilePointers[MapDefragCursor] = target;
        // Copying upwards suits overlapping places, as target stays below from: a run in slots 10
        // to 12 with 8 and 9 free ends in 8 to 10, and 11 and 12 become free.
        for (MapElement* from = run; !wasLast; ++from, ++target) {
            wasLast = IsLastElement(*from);
            *target = *from;
            MarkFree(*from);
        }
    }
    while (MapElementsNextFree > MapElements && IsFreeSlot(MapElementsNextFree[-1])) {
        --MapElementsNextFree;
    }
}

void CompactMapElements() {
    // Each run keeps its offset from the scratch start once copied back, so the index is set here.
    MapElement* write = CompactionScratch;
    for (int tile = 0; tile < MapTileCount; ++tile) {
        const MapElement* read = MapTilePointers[tile];
        // With runs of 3 and 2 elements for tiles 0 and 1, tile 2 starts at slot 5.
        MapTilePointers[tile] = MapElements + (write - CompactionScratch);
        bool wasLast = false;
        while (!wasLast) {
            assert(read < StoreEnd());
            wasLast = IsLastElement(*read);
            *write++ = *read++;
        }
    }
    std::size_t used = static_cast<std::size_t>(write - CompactionScratch);
    std::memcpy(MapElements, CompactionScratch, sizeof(MapElement) * used);
    std::memset(MapElements + used, 0, sizeof(MapElement) * (MapElementSlots - used));
    MapElementsNextFree = MapElements + used;
}
