// The paint context, the pools of one column and the paint-entry builders. No drawing here.
#include "render/paint_session.h"

#include <algorithm>
#include <cstring>

#include "render/paint_session_internal.h"
#include "render/viewport.h"
#include "world/view_rotation.h"

// Turns a painter's description of an image into a pool entry with a world box, a view position
// and a depth key, and files it for the sort. The image builders share MakeEntry, which refuses
// images that cannot show; PushSorted then puts an entry into the list of its key, while
// PaintChainEntry hangs it on another entry. PaintLastEntry carries state from call to call:
// chaining and attaching act on it, so the order of a painter's calls matters. The pools are fixed
// arrays handed out by a count, so an entry's address holds until ResetPaintPools starts the next
// column.
std::uint16_t PaintViewportFlags;
DrawingArea CurrentDrawArea;
std::int16_t PaintTileX;
std::int16_t PaintTileY;
std::int16_t PaintOriginX;
std::int16_t PaintOriginY;
std::uint8_t PaintInteractionKind;
PaintPosition PaintMapPosition;
PaintObject PaintCurrentObject;
PaintBoxOrigin PaintBoxOffset;
std::uint8_t PaintTileFlags;
PaintSupportSegment PaintSegmentSupportHeights[PaintSupportSegmentCount];
std::uint16_t PaintTileSupportHeight = PaintHeightNone;
std::uint8_t PaintTileSupportSlope;
std::uint8_t PaintTileSupportFlags;
std::uint16_t PaintTileWaterHeight = PaintHeightNone;
PaintEntry* PaintSupportParentEntry;
PaintTunnel TunnelListA[MaxPaintTunnels + 1];
PaintTunnel TunnelListB[MaxPaintTunnels + 1];
std::uint8_t TunnelCountA;
std::uint8_t TunnelCountB;
PaintTunnel PaintVerticalTunnel;
PaintEntry* PaintLastEntry;
ConstructionArrowPosition ConstructionArrow;

bool PaintRecording;
PaintRecordedImage PaintRecords[MaxPaintRecords];
int PaintRecordCount;

PaintEntry PaintEntries[MaxPaintEntries];
int PaintEntryCount;
PaintAttachedImage PaintAttachedImages[MaxPaintAttachedImages];
int PaintAttachedImageCount;
PaintTextLabel PaintTextLabels[MaxPaintTextLabels];
int PaintTextLabelCount;
PaintTextLabel* PaintFirstLabel;
PaintTextLabel* PaintLastLabel;
PaintEntry* PaintQuadrantHeads[PaintQuadrantCount];
int PaintQuadrantMin;
int PaintQuadrantMax;

namespace {

using Turned = PaintOffset;

Turned TurnOffset(int ox, int oy, int rotation) { return TurnPaintOffset(ox, oy, rotation); }

// The lengths turn with the view: rotations 1 and 3 swap them, and a side that turns negative runs
// down from the corner. An upward side ends at length - 1, a downward one at the full length. A 32
// x 20 box at (64, 64) ends at (95, 83) in rotation 0 and at (44, 95) in rotation 1.
Turned FarCorner(int x, int y, int lengthX, int lengthY, int rotation) {
    switch (rotation & 3) {
    case 0: return {x + lengthX - 1, y + lengthY - 1};
    case 1: return {x - lengthY, y + lengthX - 1};
    case 2: return {x - lengthX, y - lengthY};
    default: return {x + lengthY - 1, y - lengthX};
    }
}

// Grows toward the viewer in each rotation; the added 4096 or 8192 keeps it from going negative on
// the map. The point (320, 640) gets 960 / 32 = 30 in rotation 0, 4416 / 32 = 138 in rotation 1
// and 7232 / 32 = 226 in rotation 2.
int DepthKeyOf(int x, int y, int rotation) {
    int key = 0;
    switch (rotation & 3) {
    case 0: key = x + y; break;
    case 1: key = y - x + 4096; break;
    case 2: key = 8192 - x - y; break;
    default: key = x - y + 4096; break;
    }
    // The key indexes PaintQuadrantHeads, so points off either end share the first or last list.
    return std::clamp(key / 32, 0, PaintQuadrantCount - 1);
}

enum BoxFrom : std::uint8_t { BoxFromImage, BoxFromBoxOffset };

// While recording, the record each entry of the pool was made with (-1: none, the records full).
int RecordOfEntry[MaxPaintEntries];

// Returns the record's index, -1 when the records are full.
int RecordBox(ImageId image, int offsetX, int offsetY, int lengthX, int lengthY, int lengthZ, int z, BoxFrom boxFrom) {
    if (PaintRecordCount >= MaxPaintRecords) {
        return -1;
    }
    PaintRecordedImage& recorded = PaintRecords[PaintRecordCount++];
    recorded = PaintRecordedImage{.image = image, .lengthX = static_cast<std::int16_t>(lengthX),
                                  .lengthY = static_cast<std::int16_t>(lengthY), .lengthZ = static_cast<std::int16_t>(lengthZ)};
    // The corner is kept relative to the image's point and before any turning, so it does not
    // depend on the view rotation. With an offset of (1, 0), z 48 and a box offset of (3, 2, 50)
    // it is (2, 2, 2). For BoxFromImage both points coincide and the zeros stand.
    if (boxFrom == BoxFromBoxOffset) {
        recorded.boxX = static_cast<std::int16_t>(PaintBoxOffset.x - offsetX);
        recorded.boxY = static_cast<std::int16_t>(PaintBoxOffset.y - offsetY);
        recorded.boxZ = static_cast<std::int16_t>(PaintBoxOffset.z - z);
    }
    return PaintRecordCount - 1;
}

// The record of the entry an image is attached to: its box, and the offset in view units.
void RecordAttached(ImageId image, const PaintEntry& entry, int viewOffsetX, int viewOffsetY) {
    if (PaintRecordCount >= MaxPaintRecords) {
        return;
    }
    // The subtraction gives the pool index, so the entry must be an element of PaintEntries.
    int own = RecordOfEntry[&entry - PaintEntries];
    PaintRecordedImage parent = own >= 0 ? PaintRecords[own] : PaintRecordedImage{};
    PaintRecordedImage& recorded = PaintRecords[PaintRecordCount++];
    recorded = parent;
    recorded.image = image;
    recorded.parent = entry.image;
    recorded.viewOffsetX = static_cast<std::int16_t>(viewOffsetX);
    recorded.viewOffsetY = static_cast<std::int16_t>(viewOffsetY);
}

// Steps every image builder shares; null when the pool is full or the image cannot show in the
// current area. The entry is left in no list.
PaintEntry* MakeEntry(ImageId image, int offsetX, int offsetY, int lengthX, int lengthY, int lengthZ, int z,
                      BoxFrom boxFrom) {
    if (PaintEntryCount >= MaxPaintEntries) {
        return nullptr;
    }
    // Only the number bits index the table; the entry keeps the whole id with its other bits.
    int number = static_cast<int>(image & ImageIdNumberMask);
    if (number >= ImageCount) {
        return nullptr;
    }
    int rotation = ViewRotation & 3;
    Turned offset = TurnOffset(offsetX, offsetY, rotation);
    int worldX = PaintOriginX + offset.x;
    int worldY = PaintOriginY + offset.y;
    ViewPoint at = ProjectToView(worldX, worldY, z, rotation);
    int recordIndex = -1;
    // Recording skips the size and area tests, so that an image is noted wherever the tile happens
    // to lie.
    if (PaintRecording) {
        recordIndex = RecordBox(image, offsetX, offsetY, lengthX, lengthY, lengthZ, z, boxFrom);
    } else {
        const ImageRecord& record = ImageTable[number];
        if (record.width <= 0 || record.height <= 0) {
            return nullptr;
        }
        int left = at.x + record.xOffset;
        int top = at.y + record.yOffset;
        const DrawingArea& area = CurrentDrawArea;
        // Touching edges do not count as overlap. For an area from x = 64 with width 32, an image
        // starting at 96 is out, and so is one of width 30 starting at 34, since it ends at 64.
        if (left >= area.x + area.width || left + record.width <= area.x || top >= area.y + area.height ||
            top + record.height <= area.y) {
            return nullptr;
        }
    }
    int boxX = worldX;
    int boxY = worldY;
    int boxZ = z;
    // Only the box moves here. The view position computed above still comes from the image's own
    // offset, so a painter can shift the sorting without shifting the picture.
    if (boxFrom == BoxFromBoxOffset) {
        Turned box = TurnOffset(PaintBoxOffset.x, PaintBoxOffset.y, rotation);
        boxX = PaintOriginX + box.x;
        boxY = PaintOriginY + box.y;
        boxZ = PaintBoxOffset.z;
    }
    Turned far = FarCorner(boxX, boxY, lengthX, lengthY, rotation);
    // Written for each entry, -1 included, because the slot may still hold the index of an earlier
    // column's record.
    RecordOfEntry[PaintEntryCount] = recordIndex;
    PaintEntry& entry = PaintEntries[PaintEntryCount++];
    // The whole entry is assigned, which also clears the links and sort bits left in the slot by
    // an earlier column.
    entry = PaintEntry{
        .image = image,
        .boxX = static_cast<std::int16_t>(boxX),
        .boxY = static_cast<std::int16_t>(boxY),
        .boxZ = static_cast<std::uint16_t>(boxZ),
        .boxZMax = static_cast<std::uint16_t>(boxZ + lengthZ),
        .boxFarX = static_cast<std::int16_t>(far.x),
        .boxFarY = static_cast<std::int16_t>(far.y),
        .screenX = static_cast<std::int16_t>(at.x),
        .screenY = static_cast<std::int16_t>(at.y),
        .depthKey = static_cast<std::uint16_t>(DepthKeyOf(boxX, boxY, rotation)),
        .kind = PaintInteractionKind,
        .mapX = static_cast<std::uint16_t>(PaintMapPosition.x),
        .mapY = static_cast<std::uint16_t>(PaintMapPosition.y),
        .object = PaintCurrentObject,
    };
    // Reached only on success. A refused image leaves PaintLastEntry alone, so each builder
    // decides beforehand what a failure should leave there.
    PaintLastEntry = &entry;
    return &entry;
}

// Adds at the head of the key's list and widens the range of keys the sort has to visit. Null
// passes straight through, so builders can wrap MakeEntry in it.
PaintEntry* PushSorted(PaintEntry* entry) {
    if (entry != nullptr) {
        int key = entry->depthKey;
        entry->next = PaintQuadrantHeads[key];
        PaintQuadrantHeads[key] = entry;
        PaintQuadrantMin = std::min(PaintQuadrantMin, key);
        PaintQuadrantMax = std::max(PaintQuadrantMax, key);
    }
    return entry;
}

}  // namespace

// Resets the counts and list heads only; old pool contents stay until a builder overwrites them.
void ResetPaintPools() {
    PaintRecordCount = 0;
    PaintEntryCount = 0;
    PaintAttachedImageCount = 0;
    PaintTextLabelCount = 0;
    PaintFirstLabel = nullptr;
    PaintLastLabel = nullptr;
    PaintLastEntry = nullptr;
    std::fill(std::begin(PaintQuadrantHeads), std::end(PaintQuadrantHeads), nullptr);
    // A lowest key above the highest means no sorted entries. The first push, say with key 30,
    // makes both 30.
    PaintQuadrantMin = PaintQuadrantCount;
    PaintQuadrantMax = 0;
}

// The array has one slot more than the cap: the 32nd tunnel goes to index 31 and the end marker to
// index 32.
bool PushPaintTunnel(PaintTunnel (&list)[MaxPaintTunnels + 1], std::uint8_t& count, std::uint8_t heightBy16,
                     std::uint8_t kind) {
    if (count >= MaxPaintTunnels) {
        return false;
    }
    list[count] = {.height = heightBy16, .kind = kind};
    ++count;
    list[count] = PaintTunnel{};
    return true;
}

PaintEntry* PaintAddImage(ImageId image, std::int8_t offsetX, std::int8_t offsetY, std::uint16_t lengthX,
                          std::uint16_t lengthY, std::int8_t lengthZ, std::int16_t z) {
    // Cleared first, so that if this image is refused, a following attach fails instead of hanging
    // its image on an earlier, unrelated entry.
    PaintLastEntry = nullptr;
    return PushSorted(MakeEntry(image, offsetX, offsetY, lengthX, lengthY, lengthZ, z, BoxFromImage));
}

PaintEntry* PaintAddImageWithBox(ImageId image, std::int8_t offsetX, std::int8_t offsetY, std::uint16_t lengthX,
                                 std::uint16_t lengthY, std::int8_t lengthZ, std::int16_t z) {
    PaintLastEntry = nullptr;
    return PushSorted(MakeEntry(image, offsetX, offsetY, lengthX, lengthY, lengthZ, z, BoxFromBoxOffset));
}

PaintEntry* PaintAddImageChained(ImageId image, std::int8_t offsetX, std::int8_t offsetY, std::uint16_t lengthX,
                                 std::uint16_t lengthY, std::int8_t lengthZ, std::int16_t z) {
    PaintEntry* parent = PaintLastEntry;
    if (parent == nullptr) {
        // When the parent was refused, this image can still show, sorted by its own box.
        return PaintAddImageWithBox(image, offsetX, offsetY, lengthX, lengthY, lengthZ, z);
    }
    PaintEntry* entry = MakeEntry(image, offsetX, offsetY, lengthX, lengthY, lengthZ, z, BoxFromBoxOffset);
    if (entry == nullptr) {
        // Unlike the other builders, a refusal here keeps the parent as last entry, so the next
        // chained or attached image still finds its place.
        PaintLastEntry = parent;
        return nullptr;
    }
    PaintChainEntry(parent, entry);
    return entry;
}

PaintEntry* PaintAddImageUnlinked(ImageId image, std::int8_t offsetX, std::int8_t offsetY, std::uint16_t lengthX,
                                  std::uint16_t lengthY, std::int8_t lengthZ, std::int16_t z) {
    // The new entry becomes the last entry although it is in no list, so images can be attached to
    // it before it is linked.
    PaintLastEntry = nullptr;
    return MakeEntry(image, offsetX, offsetY, lengthX, lengthY, lengthZ, z, BoxFromBoxOffset);
}

// Walks to the end of the chain, so entries come out in the order they were added, and anything
// already chained to the new entry comes with it. The entry must not be in the parent's chain
// already, as that would close a loop.
void PaintChainEntry(PaintEntry* parent, PaintEntry* entry) {
    if (parent == nullptr || entry == nullptr || parent == entry) {
        return;
    }
    while (parent->chained != nullptr) {
        parent = parent->chained;
    }
    parent->chained = entry;
}

bool PaintAttachImage(ImageId image, std::int16_t offsetX, std::int16_t offsetY) {
    if (PaintLastEntry == nullptr || PaintAttachedImageCount >= MaxPaintAttachedImages) {
        return false;
    }
    if (PaintRecording) {
        RecordAttached(image, *PaintLastEntry, offsetX, offsetY);
    }
    PaintAttachedImage& attached = PaintAttachedImages[PaintAttachedImageCount++];
    attached = {.image = image, .offsetX = offsetX, .offsetY = offsetY};
    // Following the address of the link rather than the node lets an empty list and a filled one
    // end in the same assignment.
    PaintAttachedImage** link = &PaintLastEntry->attached;
    while (*link != nullptr) {
        link = &(*link)->next;
    }
    *link = &attached;
    return true;
}

// Labels form a queue in the order added and are not tested against CurrentDrawArea. The glyph
// offsets are kept as a pointer, so the table must outlive the drawing of the column.
bool PaintAddTextLabel(TextId text, std::uint32_t arg0, std::uint32_t arg1, std::uint32_t arg2,
                       const std::int8_t* glyphOffsets, std::int16_t xAdjust, std::int16_t z) {
    if (PaintTextLabelCount >= MaxPaintTextLabels) {
        return false;
    }
    ViewPoint at = ProjectToView(PaintOriginX, PaintOriginY, z, ViewRotation);
    PaintTextLabel& label = PaintTextLabels[PaintTextLabelCount++];
    label = PaintTextLabel{
        .text = text,
        .screenX = static_cast<std::int16_t>(at.x + xAdjust),
        .screenY = static_cast<std::int16_t>(at.y),
        .glyphOffsets = glyphOffsets,
    };
    const std::uint32_t words[] = {arg0, arg1, arg2};
    // Fills the first 12 bytes of the block; the assignment above has zeroed the rest.
    std::memcpy(label.args, words, sizeof words);
    if (PaintLastLabel != nullptr) {
        PaintLastLabel->next = &label;
    } else {
        PaintFirstLabel = &label;
    }
    PaintLastLabel = &label;
    return true;
}
