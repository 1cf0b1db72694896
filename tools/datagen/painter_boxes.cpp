// Recording runs of the game's painters over sample tiles. The park state is put back as it was
// after them, so nothing of the samples reaches the data set's other files or whoever asked.
#include "painter_boxes.h"

#include <map>
#include <memory>
#include <vector>

#include "core/park_state.h"
#include "draw/image_store.h"
#include "render/paint_recording.h"
#include "render/paint_steps.h"
#include "render/support_painter.h"
#include "render/viewport.h"
#include "world/land.h"
#include "world/map_selection.h"
#include "world/map_store.h"

namespace {

constexpr int SampleTile = 64;
constexpr int SampleBase = 8;                 // height units: two steps over the flat neighbours
constexpr int SupportTop = 160;               // world z supports reach up to: several steps

constexpr int SampleSlopes[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 23, 27, 29, 30};

// Views in which the land painter enters images of its own (overlays, outlines, marks).
constexpr std::uint16_t SampleViews[] = {
    0, ViewportFlagGridlines, ViewportFlagUnderground, ViewportFlagLandHeights,
    ViewportFlagLandOwnership | ViewportFlagConstructionRights,
};

// The support call the `after` painter makes; a plain routine has no context of its own.
struct SupportSample {
    int type = 0;
    int topPiece = 0;
    bool flatTop = false;
    int segment = -1;            // segment samples: the segment, and the neighbour left open
    int openNeighbour = -1;
};
SupportSample Sample;

void PaintSampleSupports() {
    if (Sample.segment < 0) {
        if (Sample.flatTop) {
            PaintTileSupportSlope = SupportSlopeFlatTop;
        }
        PaintTileSupports(Sample.type, 0, SupportTop, Sample.topPiece);
        return;
    }
    // Pillars of every piece height, then a crossbeam from a closed segment to the open one.
    PaintSegmentSupports(Sample.segment, Sample.type, 0, SupportTop + Sample.segment, 16);
    BlockSupportSegments(SegmentsAll);
    SetSupportSegments(SegmentBit(Sample.openNeighbour), 0, 0);
    PaintSegmentSupports(Sample.segment, Sample.type, 0, SupportTop, 0);
}

void Keep(std::map<int, PainterBox>& boxes, std::span<const PaintRecordedImage> records) {
    for (const PaintRecordedImage& record : records) {
        int number = static_cast<int>(record.image & ImageIdNumberMask);
        boxes.try_emplace(number, PainterBox{.x = record.boxX, .y = record.boxY, .z = record.boxZ,
                                             .lengthX = record.lengthX, .lengthY = record.lengthY,
                                             .lengthZ = record.lengthZ, .attached = record.parent != 0});
    }
}

MapElement& SampleSurface() { return *GetSurfaceElement(SampleTile * TileSize, SampleTile * TileSize); }

void RecordLand(std::map<int, PainterBox>& boxes) {
    for (int slope : SampleSlopes) {
        SetSurfaceSlope(SampleSurface(), slope);
        for (std::uint16_t view : SampleViews) {
            for (int rotation = 0; rotation < 4; ++rotation) {
                Keep(boxes, RecordTilePaint(SampleTile * TileSize, SampleTile * TileSize, rotation, view));
            }
        }
    }
    SetSurfaceSlope(SampleSurface(), 0);
    Keep(boxes, RecordTilePaint(0, SampleTile * TileSize, 0, 0));   // the void border
    MapSelectionFlags = MapSelectionFlagArrow;
    for (int direction = 0; direction < 8; ++direction) {
        ConstructionArrow = {.x = SampleTile * TileSize, .y = SampleTile * TileSize, .z = SampleBase * 4,
                             .direction = static_cast<std::uint8_t>(direction)};
        Keep(boxes, RecordTilePaint(SampleTile * TileSize, SampleTile * TileSize, 0, 0));
    }
    ResetMapSelection();
}

void RecordSupports(std::map<int, PainterBox>& boxes) {
    const int x = SampleTile * TileSize;
    for (int slope : SampleSlopes) {
        SetSurfaceSlope(SampleSurface(), slope);
        for (int type = 0; type < TileSupportTypeCount; ++type) {
            for (int topPiece = 0; topPiece <= TileSupportTopPieceCount; ++topPiece) {
                Sample = {.type = type, .topPiece = topPiece, .flatTop = slope == 0 && topPiece == 0};
                Keep(boxes, RecordTilePaint(x, x, 0, 0, PaintSampleSupports));
            }
        }
    }
    SetSurfaceSlope(SampleSurface(), 0);
    for (int type = 0; type < SegmentSupportTypeCount; ++type) {
        for (int segment = 0; segment < PaintSupportSegmentCount; ++segment) {
            for (int neighbour = 0; neighbour < PaintSupportSegmentCount; ++neighbour) {   // beams reach a few
                Sample = {.type = type, .segment = segment, .openNeighbour = neighbour};
                Keep(boxes, RecordTilePaint(x, x, 0, 0, PaintSampleSupports));
            }
        }
    }
}

std::map<int, PainterBox> RecordAll() {
    // The tile index points into the park state, which comes back at the same place.
    auto saved = std::make_unique<ParkStateBlock>(ParkState);
    std::vector<MapElement*> savedTiles(std::begin(MapTilePointers), std::end(MapTilePointers));
    MapElement* savedNextFree = MapElementsNextFree;
    const std::uint16_t savedSelection = MapSelectionFlags;
    const ConstructionArrowPosition savedArrow = ConstructionArrow;
    ResetParkStateBlock();
    InitMapElements();
    ResetMapSelection();
    for (int y = SampleTile - 1; y <= SampleTile + 1; ++y) {
        for (int x = SampleTile - 1; x <= SampleTile + 1; ++x) {
            GetSurfaceElement(x * TileSize, y * TileSize)->clearanceHeight = 0;
        }
    }
    MapElement& surface = SampleSurface();
    surface.baseHeight = SampleBase;
    surface.clearanceHeight = SampleBase;
    std::map<int, PainterBox> boxes;
    RecordLand(boxes);
    RecordSupports(boxes);
    ParkState = *saved;
    std::copy(savedTiles.begin(), savedTiles.end(), MapTilePointers);
    MapElementsNextFree = savedNextFree;
    MapSelectionFlags = savedSelection;
    ConstructionArrow = savedArrow;
    return boxes;
}

}  // namespace

const std::map<int, PainterBox>& PainterBoxes() {
    static const std::map<int, PainterBox> Recorded = RecordAll();
    return Recorded;
}

const PainterBox* FindPainterBox(int number) {
    auto found = PainterBoxes().find(number);
    return found == PainterBoxes().end() ? nullptr : &found->second;
}
