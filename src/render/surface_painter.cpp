// The land surface painter. Adds paint entries only; the session sorts and draws them.
#include "render/surface_painter.h"

#include <algorithm>

#include "render/paint_session.h"
#include "render/viewport.h"
#include "world/land.h"
#include "world/map_selection.h"
#include "world/map_store.h"
#include "world/view_rotation.h"

namespace {

// Paints one land tile: its top, the overlays on it, the faces down to lower neighbours, any water
// with faces of its own, and the park fences. Slopes are first turned into the view, so corner
// numbers and tables here refer to the view rather than the map. Overlays hang on the top's entry,
// which is why the helpers put PaintLastEntry back after use. Faces are worked out in whole land
// steps and turned into world z when entered. The last act is to record the heights that the
// support painters start from, so supports must follow the surface.
std::uint8_t NoPatrolHighlight(int, int) { return 0; }

constexpr std::uint8_t HeightMarkColour = 12;
constexpr std::uint8_t SeeThroughLandColour = 45;
constexpr std::uint8_t UnderwaterBlendColour = 30;
constexpr std::uint8_t SelectionQuarterColour = 31;
constexpr std::uint8_t SelectionTileColour = 35;
constexpr std::uint8_t SelectionWaterColour = 36;
constexpr std::uint8_t SelectionEdgeColour = 37;
constexpr std::uint8_t SelectionListColour = 41;
// Longer grass is treated as this length.
constexpr int LongestGrass = 6;
constexpr int LevelOverMark = 3;   // marks and signs sit this far above the land


ImageId Remapped(int number, std::uint8_t colour) { return MakeImageId(static_cast<std::uint32_t>(number), colour, 0, ImageIdRemap); }

// Attaches to a given entry, leaving the last entry as it was.
void AttachTo(PaintEntry* entry, ImageId image, int offsetX = 0, int offsetY = 0) {
    if (entry == nullptr) {
        return;
    }
    // PaintAttachImage takes its target from PaintLastEntry, so that is pointed at `entry` for the
    // one call.
    PaintEntry* last = PaintLastEntry;
    PaintLastEntry = entry;
    PaintAttachImage(image, static_cast<std::int16_t>(offsetX), static_cast<std::int16_t>(offsetY));
    PaintLastEntry = last;
}

// Enters an image without taking the place of `keep` as the entry overlays attach to.
void AddBeside(PaintEntry* keep, ImageId image, int offsetX, int offsetY, int lengthX, int lengthY, int lengthZ, int z) {
    PaintAddImage(image, static_cast<std::int8_t>(offsetX), static_cast<std::int8_t>(offsetY),
                  static_cast<std::uint16_t>(lengthX), static_cast<std::uint16_t>(lengthY),
                  static_cast<std::int8_t>(lengthZ), static_cast<std::int16_t>(z));
    // Written back even when `keep` is null.
    PaintLastEntry = keep;
}

// ---- Faces -------------------------------------------------------------------------------------

struct EdgeSide {
    // Turned by the view rotation in FindNeighbour before it is used on the map.
    int stepX = 0;                 // painter-frame step to the neighbour across this side
    int stepY = 0;
    // Corner 0 has the largest x and y, 1 the largest x and smallest y, 2 the smallest of both,
    // and 3 the smallest x and largest y. The number is also the corner's bit in a slope.
    int firstCorner = 0;           // this tile's corners at the face's start and end
    int secondCorner = 0;
    int neighbourFirst = 0;        // the neighbour's corners facing them
    int neighbourSecond = 0;
    // Front sides get full faces and tunnels. Back sides get an outline, or faces in the
    // underground view.
    bool front = false;
    int offsetX = 0;               // where the face images are drawn
    int offsetY = 0;
    int lengthX = 0;               // face step boxes
    int lengthY = 0;
    int faceSet = 0;               // 0 or FaceSetAlongX
    int backOutline = 0;           // back sides: 0 or BackOutlineSmallestY
    int tunnelImage = 0;           // front sides: +0 or +2 within a tunnel kind
    int tunnelBoxX[2] = {};        // the two tunnel walls' boxes
    int tunnelBoxY[2] = {};
    int tunnelLengthX = 0;
    int tunnelLengthY = 0;
};

// Back sides first (smallest y, smallest x), then the front ones (largest x, largest y).
constexpr EdgeSide SmallestYSide = {.stepX = 0, .stepY = -TileSize, .firstCorner = 2, .secondCorner = 1,
                                    .neighbourFirst = 3, .neighbourSecond = 0, .offsetX = 0, .offsetY = -FaceImageInset,
                                    .lengthX = 30, .lengthY = 0, .faceSet = FaceSetAlongX,
                                    .backOutline = BackOutlineSmallestY};
// The neighbour lies at smaller x, so its corners on the shared edge are those with the largest x:
// its 1 meets this tile's 2, and its 0 meets this tile's 3. The other sides pair up the same way.
constexpr EdgeSide SmallestXSide = {.stepX = -TileSize, .stepY = 0, .firstCorner = 2, .secondCorner = 3,
                                    .neighbourFirst = 1, .neighbourSecond = 0, .offsetX = -FaceImageInset, .offsetY = 0,
                                    .lengthX = 0, .lengthY = 30, .faceSet = 0, .backOutline = 0};
constexpr EdgeSide LargestXSide = {.stepX = TileSize, .stepY = 0, .firstCorner = 1, .secondCorner = 0,
                                   .neighbourFirst = 2, .neighbourSecond = 3, .front = true,
                                   .offsetX = TileSize - FaceImageInset, .offsetY = 0, .lengthX = 0, .lengthY = 30,
                                   .faceSet = 0, .tunnelImage = 0, .tunnelBoxX = {0, 0}, .tunnelBoxY = {0, 31},
                                   .tunnelLengthX = 32, .tunnelLengthY = 1};
constexpr EdgeSide LargestYSide = {.stepX = 0, .stepY = TileSize, .firstCorner = 3, .secondCorner = 0,
                                   .neighbourFirst = 2, .neighbourSecond = 1, .front = true, .offsetX = 0,
                                   .offsetY = TileSize - FaceImageInset, .lengthX = 30, .lengthY = 0,
                                   .faceSet = FaceSetAlongX, .tunnelImage = 2, .tunnelBoxX = {0, 31},
                                   .tunnelBoxY = {0, 0}, .tunnelLengthX = 1, .tunnelLengthY = 32};

// Passed by pointer so that PaintFace can move it along; it goes forward only, as levels rise.
struct TunnelCursor {
    const PaintTunnel* next = nullptr;
};

// PaintSurfaceElement fills this for the land and reuses it for the water with a new outline owner
// and base level.
struct FaceContext {
    const EdgeStyleImageRow* style = nullptr;
    bool underground = false;
    int rotation = 0;
    PaintEntry* outlineOwner = nullptr;   // back outlines hang on it
    int baseLevel = 0;                    // this tile's base in steps: back outlines rise from it
};

void AddFacePiece(const EdgeSide& side, int image, int level) {
    PaintAddImage(static_cast<ImageId>(image), static_cast<std::int8_t>(side.offsetX), static_cast<std::int8_t>(side.offsetY),
                  static_cast<std::uint16_t>(side.lengthX), static_cast<std::uint16_t>(side.lengthY), 15,
                  static_cast<std::int16_t>(level * LandStepZ));
}

// The tunnel walls at `level`; returns the steps the tunnel takes.
int AddTunnel(const EdgeSide& side, const FaceContext& context, int kind, int level) {
    const TunnelKindRow& row = TunnelKinds[kind];
    // A style without images for this kind borrows those of kind 0, while the sizes still come
    // from the real kind's row.
    int imageKind = kind < context.style->tunnelKinds ? kind : 0;
    int image = context.style->tunnels + imageKind * TunnelImagesPerKind + side.tunnelImage;
    int z = level * LandStepZ;
    for (int wall = 0; wall < 2; ++wall) {
        int boxZ = z + row.boxZOffset;
        int boxHeight = row.boxSteps * LandStepZ - 1;
        // Lifts the bottom of the box by one step and shortens it by the same amount, so its top
        // stays put. Wall 0 is adjusted whenever its box starts below one step, wall 1 only when
        // it starts at exactly 0.
        if ((wall == 0 && boxZ < LandStepZ) || (wall == 1 && boxZ == 0)) {
            boxZ += LandStepZ;
            boxHeight -= LandStepZ;
        }
        PaintBoxOffset = {.x = static_cast<std::int16_t>(side.tunnelBoxX[wall]),
                          .y = static_cast<std::int16_t>(side.tunnelBoxY[wall]),
                          .z = static_cast<std::int16_t>(boxZ)};
        PaintAddImageWithBox(static_cast<ImageId>(image + wall), static_cast<std::int8_t>(side.offsetX),
                             static_cast<std::int8_t>(side.offsetY), static_cast<std::uint16_t>(side.tunnelLengthX),
                             static_cast<std::uint16_t>(side.tunnelLengthY), static_cast<std::int8_t>(boxHeight),
                             static_cast<std::int16_t>(z));
    }
    return row.heightSteps;
}

// One side's face, from this tile's corners (first, second) down to the neighbour's (steps).
void PaintFace(const EdgeSide& side, const FaceContext& context, int first, int second, int neighbourFirst,
               int neighbourSecond, TunnelCursor* tunnels) {
    // Something shows only where at least one corner stands above the neighbour's. Level edges
    // draw nothing, and between two plain steps just the higher tile draws the face.
    if (first <= neighbourFirst && second <= neighbourSecond) {
        return;
    }
    // A back side needs a single overlay, chosen by how its edge runs: falling, level and rising
    // are images 0, 1 and 2. Corners 4 and 5 give a rise of 1, so image 2. It is moved up by as
    // many steps as the first corner stands above the base.
    if (!side.front && !context.underground) {
        int rise = std::clamp(second - first, -1, 1);
        AttachTo(context.outlineOwner, static_cast<ImageId>(context.style->backOutline + side.backOutline + rise + 1), 0,
                 -LandStepZ * (first - context.baseLevel));
        return;
    }
    // Back sides get this far in the underground view alone, so they use the underground faces as
    // well.
    int base = side.front && !context.underground ? context.style->faces : context.style->undergroundFaces;
    base += side.faceSet;
    // Edges one step apart that slope opposite ways cross halfway: no step fits the triangle
    // between them. (Only the land's own face set has these pieces.)
    bool crossAtStart = first > neighbourFirst && second < neighbourSecond;
    // For example, corners 5 and 4 against a neighbour's 4 and 5: this tile is higher at the
    // start, and one piece at level 4 covers its half.
    if (crossAtStart || (first < neighbourFirst && second > neighbourSecond)) {
        if (!context.underground) {
            AddFacePiece(side, base + (crossAtStart ? FacePieceCrossAtStart : FacePieceCrossAtEnd), std::min(first, second));
        }
        return;
    }
    // Filling starts at the neighbour's lower corner. With neighbour corners 2 and 3 below a level
    // edge at 5, a wedge goes at 2, full pieces at 3 and 4, and the loop stops at 5.
    int level = std::min(neighbourFirst, neighbourSecond);
    if (neighbourFirst != neighbourSecond) {
        if (level != first && level != second) {
            AddFacePiece(side, base + (neighbourFirst > neighbourSecond ? FacePieceBottomStartHigher : FacePieceBottomEndHigher),
                         level);
        }
        // Counts the uneven step as passed even when no wedge was needed.
        ++level;
    }
    while (level < first && level < second) {
        if (side.front && tunnels != nullptr) {
            // Drops tunnels below the current level. This works because the list rises in height
            // and ends with PaintTunnelEnd.
            while (tunnels->next->height != PaintTunnelEnd && tunnels->next->height < level) {
                ++tunnels->next;
            }
            if (tunnels->next->height == level) {
                int kind = tunnels->next->kind < TunnelKindCount ? tunnels->next->kind : 0;
                // A tunnel that would break through the top edge at either corner gives way to its
                // fallback kind. At level 4 under a corner at 5, a kind two steps high would not
                // fit.
                if (level + TunnelKinds[kind].heightSteps > first || level + TunnelKinds[kind].heightSteps > second) {
                    kind = TunnelKinds[kind].fallback;
                }
                // Jumps over the whole opening, so no full piece is drawn across it.
                level += AddTunnel(side, context, kind, level);
                ++tunnels->next;
                continue;
            }
        }
        AddFacePiece(side, base + FacePieceFull, level);
        ++level;
    }
    // The loop stops at the lower corner. Corners 5 and 4 leave level at 4, and one wedge toward
    // the start closes the gap.
    if (level < first) {
        AddFacePiece(side, base + FacePieceTopToStart, level);
    } else if (level < second) {
        AddFacePiece(side, base + FacePieceTopToEnd, level);
    }
}

// A null surface stands for a neighbour off the map or a tile without land; PaintEdges draws no
// face there.
struct NeighbourSurface {
    const MapElement* surface = nullptr;
    std::uint8_t viewSlope = 0;
};

NeighbourSurface FindNeighbour(const EdgeSide& side, int rotation) {
    PaintOffset step = TurnPaintOffset(side.stepX, side.stepY, rotation);
    int x = PaintTileX + step.x;
    int y = PaintTileY + step.y;
    if (!IsOnMap(x, y)) {
        return {};
    }
    const MapElement* surface = GetSurfaceElement(x, y);
    if (surface == nullptr) {
        return {};
    }
    // Turned by the same rotation as this tile's slope, so that facing corners can be compared
    // directly.
    return {.surface = surface, .viewSlope = RotateSlope(GetSurfaceSlope(*surface), rotation)};
}

// The land's faces (waterLevel 0) or the water's (this tile's corners at the water level).
void PaintEdges(const FaceContext& context, std::uint8_t viewSlope, int baseSteps, int waterLevel) {
    // Each call copies the lists and starts new cursors, so the water pass meets every tunnel
    // again after the land pass has moved through them. The extra element gives the scan in
    // PaintFace something to read after a full list.
    PaintTunnel listA[MaxPaintTunnels + 1];
    PaintTunnel listB[MaxPaintTunnels + 1];
    std::copy(std::begin(TunnelListA), std::end(TunnelListA), listA);
    std::copy(std::begin(TunnelListB), std::end(TunnelListB), listB);
    listA[MaxPaintTunnels] = PaintTunnel{};
    listB[MaxPaintTunnels] = PaintTunnel{};
    TunnelCursor cursorA{.next = listA};
    TunnelCursor cursorB{.next = listB};
    struct SideRun {
        const EdgeSide* side;
        TunnelCursor* tunnels;
    };
    // The two back sides come before the two front ones and carry no tunnels.
    const SideRun sides[] = {{&SmallestYSide, nullptr}, {&SmallestXSide, nullptr}, {&LargestXSide, &cursorA},
                             {&LargestYSide, &cursorB}};
    for (const SideRun& run : sides) {
        NeighbourSurface neighbour = FindNeighbour(*run.side, context.rotation);
        if (neighbour.surface == nullptr) {
            continue;
        }
        int first = baseSteps + SlopeCornerSteps(viewSlope, run.side->firstCorner);
        int second = baseSteps + SlopeCornerSteps(viewSlope, run.side->secondCorner);
        if (waterLevel != 0) {
            // Equal water on both tiles is one unbroken sheet, so no face belongs between them.
            if (GetWaterLevel(*neighbour.surface) == waterLevel) {
                continue;
            }
            // Water is level, so both corners take its height and the land slope no longer
            // matters. Where the neighbour's land is as high or higher, PaintFace returns at once.
            first = second = waterLevel;
        }
        int neighbourBase = neighbour.surface->baseHeight / LandStepUnits;
        PaintFace(*run.side, context, first, second,
                  neighbourBase + SlopeCornerSteps(neighbour.viewSlope, run.side->neighbourFirst),
                  neighbourBase + SlopeCornerSteps(neighbour.viewSlope, run.side->neighbourSecond), run.tunnels);
    }
}

// ---- The top and its overlays ------------------------------------------------------------------

int GrassImage(const MapElement& element, bool grid, int rotation) {
    int length = std::min(GetGrassLength(element), LongestGrass);
    // Numbers the tiles of a 2 by 2 block from 0 to 3, so neighbouring tiles of long grass take
    // different rows. Tile column 3, row 2 gives 1.
    int parity = ((PaintTileX / TileSize) & 1) + 2 * ((PaintTileY / TileSize) & 1);
    const GrassImageRow* row = nullptr;
    if (length == 0) {
        // Mown grass has two image rows that swap with each quarter turn of the view.
        row = &MownGrassImages[rotation & 1];
    } else if (length <= 3) {
        // Lengths 1 to 3 use the ordinary grass row, the same one used when zoomed out.
        return grid ? SurfaceStyleImages[TerrainStyleGrass].grid : SurfaceStyleImages[TerrainStyleGrass].plain;
    } else if (length <= 5) {
        row = &LongGrassImages[parity];
    } else {
        row = &LongestGrassImages[parity];
    }
    return grid ? row->grid : row->plain;
}

// A checkerboard takes a second row at odd rotations; other styles look the same from each side.
int StyleRow(const MapElement& element, int rotation) {
    int style = GetTerrainStyle(element);
    return style == TerrainStyleCheckerboard && (rotation & 1) != 0 ? SurfaceStyleOddCheckerboard : style;
}

void PaintVerticalTunnelRim(int z) {
    struct Rim {
        int boxX, boxY, boxZ, lengthX, lengthY, lengthZ;
    };
    // Images 0 and 3 have boxes that reach from 40 below the land to 1 below it. Images 1 and 2
    // are flat boxes at land height.
    const Rim rims[] = {{-2, 1, z - 40, 1, 30, 39}, {1, 31, z, 30, 1, 0}, {31, 1, z, 1, 30, 0}, {1, -2, z - 40, 30, 1, 39}};
    for (int i = 0; i < 4; ++i) {
        const Rim& rim = rims[i];
        PaintBoxOffset = {.x = static_cast<std::int16_t>(rim.boxX), .y = static_cast<std::int16_t>(rim.boxY),
                          .z = static_cast<std::int16_t>(rim.boxZ)};
        PaintAddImageWithBox(static_cast<ImageId>(VerticalTunnelImage + i), 0, 0, static_cast<std::uint16_t>(rim.lengthX),
                             static_cast<std::uint16_t>(rim.lengthY), static_cast<std::int8_t>(rim.lengthZ),
                             static_cast<std::int16_t>(z));
    }
}

bool TileInSelectionList() {
    for (const MapSelectionTile& tile : MapSelectionTiles) {
        // Entries after the end mark are ignored. A list that fills the array needs no mark, since
        // the loop ends with it.
        if (tile.x == MapSelectionListEnd) {
            return false;
        }
        if (tile.x == PaintTileX && tile.y == PaintTileY) {
            return true;
        }
    }
    return false;
}

void PaintSelection(PaintEntry* surface, const MapElement& element, std::uint8_t viewSlope, int slopeIndex, int z,
                    int rotation) {
    // The rectangle includes both of its far edges. The branches below rely on the numeric order
    // of the selection kinds, so a new kind has to be placed with care.
    if ((MapSelectionFlags & MapSelectionFlagArea) != 0 && PaintTileX >= MapSelectionRect.x1 &&
        PaintTileX <= MapSelectionRect.x2 && PaintTileY >= MapSelectionRect.y1 && PaintTileY <= MapSelectionRect.y2) {
        int type = MapSelectionType;
        if (type == MapSelectionKindWaterLevel) {
            int water = GetWaterLevel(element) * WaterLevelUnits;
            int index = slopeIndex;
            int height = z;
            if (water != 0 && water > z) {
                index = 0;
                height = water;
                // With water one step above the base of a steep tile, the top corner stays dry and
                // the marker must bend around it. In view slope 23 corner 3 is the low one; its
                // bit, 8, turned half way round becomes 2, which is corner 1, the highest.
                if ((viewSlope & SlopeSteep) != 0 && water == z + LandStepZ) {
                    index = SurfaceSlopeImageIndex[RotateSlope(~viewSlope & SlopeCornersMask, 2)];
                }
            }
            // Entered as an image of its own because it may lie at water height, above the land
            // that the other markers attach to.
            AddBeside(surface, Remapped(SelectionImages + index, SelectionWaterColour), 0, 0, 32, 32, -1, height);
        } else if (type < MapSelectionKindWholeTile) {
            // Adding the rotation keeps the marked quarter fixed to the map as the view turns.
            // Type 1 at rotation 3 gives 0, so colour 31.
            AttachTo(surface, Remapped(SelectionImages + slopeIndex,
                                       static_cast<std::uint8_t>(SelectionQuarterColour + ((type + rotation) & 3))));
        } else if (type == MapSelectionKindWholeTile) {
            AttachTo(surface, Remapped(SelectionImages + slopeIndex, SelectionTileColour));
        } else if (type < MapSelectionKindOutline) {
            // Works like the quarters, with colours 37 to 40.
            AttachTo(surface, Remapped(SelectionEdgeImages + slopeIndex,
                                       static_cast<std::uint8_t>(SelectionEdgeColour + ((type - MapSelectionKindEdge0 + rotation) & 3))));
        } else {
            // Whatever kind is left uses the outline images in the quarter colours 31 to 34.
            AttachTo(surface, Remapped(SelectionOutlineImages + slopeIndex,
                                       static_cast<std::uint8_t>(SelectionQuarterColour + ((type - 9 + rotation) & 3))));
        }
    }
    // Independent of the rectangle: a tile in both gets both overlays.
    if ((MapSelectionFlags & MapSelectionFlagList) != 0 && TileInSelectionList()) {
        bool highlight = (MapSelectionFlags & MapSelectionFlagListHighlight) != 0;
        AttachTo(surface, Remapped(SelectionImages + slopeIndex, highlight ? SelectionListColour : SelectionTileColour));
    }
}

void PaintOwnership(PaintEntry* surface, const MapElement& element, int slopeIndex) {
    std::uint8_t ownership = element.data[3];
    // Land and rights can both be for sale; the shared flag makes that one sign instead of two.
    bool sign = false;
    if ((PaintViewportFlags & ViewportFlagLandOwnership) != 0) {
        if ((ownership & OwnershipLandOwned) != 0) {
            AttachTo(surface, static_cast<ImageId>(LandOwnedImages + slopeIndex));
        } else if ((ownership & OwnershipLandForSale) != 0) {
            sign = true;
        }
    }
    // Owned land shows no rights overlay or rights sign, even when the ownership view is off.
    if ((PaintViewportFlags & ViewportFlagConstructionRights) != 0 && (ownership & OwnershipLandOwned) == 0) {
        if ((ownership & OwnershipRightsOwned) != 0) {
            AttachTo(surface, static_cast<ImageId>(RightsOwnedImages + slopeIndex));
        } else if ((ownership & OwnershipRightsForSale) != 0) {
            sign = true;
        }
    }
    if (sign) {
        // Measured at the middle of the tile, where the sign stands, so on a slope it does not
        // sink into the land.
        int h = GetLandHeight(PaintTileX + TileSize / 2, PaintTileY + TileSize / 2).landZ;
        AddBeside(surface, ForSaleSignImage, TileSize / 2, TileSize / 2, 1, 1, 0, h + LevelOverMark);
    }
}

// ---- Water and fences --------------------------------------------------------------------------

void PaintWater(std::uint8_t viewSlope, int z, int water) {
    PaintInteractionKind = InteractionKindWater;
    // Support stacks read this so that no two-step piece spans the water surface.
    PaintTileWaterHeight = static_cast<std::uint16_t>(water);
    // Up to one step above the base, raised corners can still touch the surface, so the image
    // follows the slope. From the next step on, water covers the tile and the flat image serves.
    int index = water <= z + LandStepZ ? WaterSlopeImageIndex[viewSlope & SlopeCornersMask] : 0;
    ImageId image = WaterImage + static_cast<ImageId>(index);
    if ((PaintViewportFlags & ViewportFlagUnderwater) != 0) {
        image = MakeImageId(UnderwaterWaterImage + static_cast<std::uint32_t>(index), UnderwaterBlendColour, 0,
                            ImageIdRemap | ImageIdGlass);
    }
    PaintAddImage(image, 0, 0, 32, 32, -1, static_cast<std::int16_t>(water));
}

// Corners are numbered as in EdgeSide. The offsets place the image, the box fields place its
// sorting box.
struct FenceEdge {
    std::uint8_t bit = 0;
    int offsetX = 0;
    int offsetY = 0;
    int boxX = 0;
    int boxY = 0;
    int lengthX = 0;
    int lengthY = 0;
    int firstCorner = 0;
    int secondCorner = 0;
    std::uint16_t flat = 0;
    std::uint16_t firstRaised = 0;    // only the first corner up: the fence rises toward it
    std::uint16_t secondRaised = 0;
    std::uint8_t steepFirst = 0;      // both up on a steep slope with this corner up too: rising to the first
    std::uint8_t steepSecond = 0;
};

// In edge order: largest y, largest x, smallest y, smallest x. On the first edge, view slope 27
// has corners 0 and 3 up along with corner 1 (0x02). Corner 2 is the low one, so corner 0 opposite
// it is highest and the fence rises toward its first corner.
constexpr FenceEdge FenceEdges[] = {
    {.bit = 0x01, .offsetX = 1, .offsetY = 31, .boxX = 1, .boxY = 31, .lengthX = ParkFenceLength, .lengthY = 1,
     .firstCorner = 0, .secondCorner = 3, .flat = ParkFenceAlongXFlat, .firstRaised = ParkFenceAlongXRisingToHighX,
     .secondRaised = ParkFenceAlongXRisingToLowX, .steepFirst = 0x02, .steepSecond = 0x04},
    {.bit = 0x02, .offsetX = 31, .offsetY = 0, .boxX = 31, .boxY = 1, .lengthX = 1, .lengthY = ParkFenceLength,
     .firstCorner = 0, .secondCorner = 1, .flat = ParkFenceAlongYFlat, .firstRaised = ParkFenceAlongYRisingToHighY,
     .secondRaised = ParkFenceAlongYRisingToLowY, .steepFirst = 0x08, .steepSecond = 0x04},
    {.bit = 0x04, .offsetX = 1, .offsetY = 0, .boxX = 1, .boxY = 1, .lengthX = ParkFenceLength, .lengthY = 1,
     .firstCorner = 2, .secondCorner = 1, .flat = ParkFenceAlongXFlat, .firstRaised = ParkFenceAlongXRisingToLowX,
     .secondRaised = ParkFenceAlongXRisingToHighX, .steepFirst = 0x08, .steepSecond = 0x01},
    {.bit = 0x08, .offsetX = 1, .offsetY = 1, .boxX = 1, .boxY = 1, .lengthX = 1, .lengthY = ParkFenceLength,
     .firstCorner = 2, .secondCorner = 3, .flat = ParkFenceAlongYFlat, .firstRaised = ParkFenceAlongYRisingToLowY,
     .secondRaised = ParkFenceAlongYRisingToHighY, .steepFirst = 0x02, .steepSecond = 0x01},
};

void PaintFences(const MapElement& element, std::uint8_t viewSlope, int z, int rotation) {
    // Fence bits turn with the view by the same rotation as slope corners.
    std::uint8_t fences = RotateSlope(GetParkFences(element), rotation) & ParkFenceMask;
    if (fences == 0) {
        return;
    }
    PaintInteractionKind = InteractionKindPark;
    int water = GetWaterLevel(element) * WaterLevelUnits;
    for (const FenceEdge& edge : FenceEdges) {
        if ((fences & edge.bit) == 0) {
            continue;
        }
        bool first = (viewSlope & (1 << edge.firstCorner)) != 0;
        bool second = (viewSlope & (1 << edge.secondCorner)) != 0;
        std::uint16_t image = edge.flat;
        int height = z;
        if (first && second) {
            // With both ends up the whole fence stands one step higher. With one end up it stays
            // at the base and the image does the climbing.
            height += LandStepZ;
            if ((viewSlope & SlopeSteep) != 0) {
                // The third raised corner says which end stands two steps up.
                if ((viewSlope & edge.steepFirst) != 0) {
                    image = edge.firstRaised;
                } else if ((viewSlope & edge.steepSecond) != 0) {
                    image = edge.secondRaised;
                }
            }
        } else if (first) {
            image = edge.firstRaised;
        } else if (second) {
            image = edge.secondRaised;
        }
        // Judged by the fence's foot alone. A fence at exactly water level is drawn, while one
        // that starts below and rises out of the water is left out.
        if (water != 0 && height < water && (PaintViewportFlags & ViewportFlagUnderwater) == 0) {
            continue;
        }
        PaintBoxOffset = {.x = static_cast<std::int16_t>(edge.boxX), .y = static_cast<std::int16_t>(edge.boxY),
                          .z = static_cast<std::int16_t>(height + 1)};
        PaintAddImageWithBox(image, static_cast<std::int8_t>(edge.offsetX), static_cast<std::int8_t>(edge.offsetY),
                             static_cast<std::uint16_t>(edge.lengthX), static_cast<std::uint16_t>(edge.lengthY),
                             ParkFenceHeight, static_cast<std::int16_t>(height));
    }
}

void RecordSupportHeights(std::uint8_t viewSlope, int z) {
    PaintTileSupportHeight = static_cast<std::uint16_t>(z);
    PaintTileSupportSlope = viewSlope;
    // The support painters test this bit; until it is set they draw nothing and return true.
    PaintTileSupportFlags |= 0x01;
    const SurfaceSupportRow& row = SurfaceSupportHeights[viewSlope & 0x1F];
    for (int segment = 0; segment < PaintSupportSegmentCount; ++segment) {
        // Overwrites whatever earlier supports recorded. On view slope 1, segment 3 gets the base
        // height plus 12 and slope 27, while segment 0 stays at the base.
        PaintSegmentSupportHeights[segment] = {.height = static_cast<std::uint16_t>(z + row[segment].heightOffset),
                                               .slope = row[segment].slope};
    }
}

// Pairs are height offset and slope, in segment order from 0. Segments without a pair keep the
// defaults.
constexpr SurfaceSupportRow SupportRow(std::initializer_list<std::pair<int, int>> segments) {
    SurfaceSupportRow row{};
    int i = 0;
    for (auto [offset, slope] : segments) {
        row[static_cast<std::size_t>(i++)] = {.heightOffset = static_cast<std::uint8_t>(offset),
                                              .slope = static_cast<std::uint8_t>(slope)};
    }
    return row;
}

constexpr std::array<SurfaceSupportRow, 32> MakeSupportHeights() {
    std::array<SurfaceSupportRow, 32> rows{};   // slopes not listed stand as flat land
    rows[1] = SupportRow({{0, 0}, {0, 1}, {0, 1}, {12, 27}, {0, 1}, {0, 0}, {0, 0}, {6, 27}, {6, 27}});
    rows[2] = SupportRow({{0, 2}, {12, 23}, {0, 0}, {0, 2}, {0, 2}, {6, 23}, {0, 0}, {6, 23}, {0, 0}});
    // Corners 0 and 1 are up, so the land climbs 16 along x and each offset is half the segment's
    // x: 2 at x 4, 8 at x 16, and 14 at x 28.
    rows[3] = SupportRow({{2, 3}, {14, 3}, {2, 3}, {14, 3}, {8, 3}, {8, 3}, {2, 3}, {14, 3}, {8, 3}});
    rows[4] = SupportRow({{12, 30}, {0, 4}, {0, 4}, {0, 0}, {0, 4}, {6, 30}, {6, 30}, {0, 0}, {0, 0}});
    rows[5] = SupportRow({{12, 30}, {0, 5}, {0, 5}, {12, 27}, {0, 5}, {6, 30}, {6, 30}, {6, 27}, {6, 27}});
    rows[6] = SupportRow({{14, 6}, {14, 6}, {2, 6}, {2, 6}, {8, 6}, {14, 6}, {8, 6}, {8, 6}, {2, 6}});
    rows[7] = SupportRow({{16, 7}, {16, 0}, {4, 23}, {16, 7}, {16, 7}, {16, 0}, {10, 23}, {16, 0}, {10, 23}});
    rows[8] = SupportRow({{0, 8}, {0, 0}, {12, 29}, {0, 8}, {0, 8}, {0, 0}, {6, 29}, {0, 0}, {6, 29}});
    rows[9] = SupportRow({{2, 9}, {2, 9}, {14, 9}, {14, 9}, {8, 9}, {2, 9}, {8, 9}, {8, 9}, {14, 9}});
    rows[10] = SupportRow({{0, 10}, {12, 23}, {12, 29}, {0, 10}, {0, 10}, {6, 23}, {6, 29}, {6, 23}, {6, 29}});
    rows[11] = SupportRow({{4, 27}, {16, 11}, {16, 11}, {16, 0}, {16, 11}, {10, 27}, {10, 27}, {16, 0}, {16, 0}});
    rows[12] = SupportRow({{14, 12}, {2, 12}, {14, 12}, {2, 12}, {8, 12}, {8, 12}, {14, 12}, {2, 12}, {8, 12}});
    rows[13] = SupportRow({{16, 13}, {4, 29}, {16, 0}, {16, 13}, {16, 13}, {10, 29}, {16, 0}, {10, 29}, {16, 0}});
    rows[14] = SupportRow({{16, 0}, {16, 14}, {16, 14}, {4, 30}, {16, 14}, {16, 0}, {16, 0}, {10, 30}, {10, 30}});
    // A steep slope spans two steps: 4 near the low corner, 16 in the middle, 28 near the top.
    rows[23] = SupportRow({{16, 23}, {28, 23}, {4, 23}, {16, 23}, {16, 23}, {22, 23}, {10, 23}, {22, 23}, {10, 23}});
    rows[27] = SupportRow({{4, 27}, {16, 27}, {16, 27}, {28, 27}, {16, 27}, {10, 27}, {10, 27}, {22, 27}, {22, 27}});
    rows[29] = SupportRow({{16, 29}, {4, 29}, {28, 29}, {16, 29}, {16, 29}, {10, 29}, {22, 29}, {10, 29}, {22, 29}});
    rows[30] = SupportRow({{28, 30}, {16, 30}, {16, 30}, {4, 30}, {16, 30}, {22, 30}, {22, 30}, {10, 30}, {10, 30}});
    return rows;
}

}  // namespace

const std::array<SurfaceSupportRow, 32> SurfaceSupportHeights = MakeSupportHeights();

// Returns the highlight's colour, or 0 for none. It is called without a null test, so a
// replacement must be a real function.
std::uint8_t (*PatrolAreaHighlightRoutine)(int worldX, int worldY) = NoPatrolHighlight;

void PaintSurfaceElement(int, int z, const MapElement& element) {
    int rotation = ViewRotation & 3;
    std::uint8_t viewSlope = RotateSlope(GetSurfaceSlope(element), rotation);
    int slopeIndex = SurfaceSlopeImageIndex[viewSlope];
    bool zoomedIn = CurrentDrawArea.zoom == 0;
    bool seeThrough = (PaintViewportFlags & (ViewportFlagUnderground | ViewportFlagHideBaseLand)) != 0;
    bool grid = (PaintViewportFlags & ViewportFlagGridlines) != 0;
    PaintInteractionKind = InteractionKindLand;
    PaintTileFlags |= PaintTileFlagSurfacePainted;

    // Entered before the top, so that the mark is not the last entry when `surface` is taken
    // below.
    if ((PaintViewportFlags & ViewportFlagLandHeights) != 0 && zoomedIn) {
        int h = GetLandHeight(PaintTileX + TileSize / 2, PaintTileY + TileSize / 2).landZ;
        PaintAddImage(HeightMarkImage(h + LevelOverMark, HeightMarkColour), HeightMarkOffset, HeightMarkOffset, 1, 1, 0,
                      static_cast<std::int16_t>(h + LevelOverMark));
    }

    // An opening at exactly this height replaces the top with its rim. Overlays then attach to the
    // last rim image.
    if (PaintVerticalTunnel.height != PaintTunnelEnd && PaintVerticalTunnel.height * LandStepZ == z) {
        PaintVerticalTunnelRim(z);
    } else {
        int styleRow = StyleRow(element, rotation);
        int base = 0;
        // Grass length shows at the closest zoom on solid land; other views use the plain style
        // row.
        if (zoomedIn && GetTerrainStyle(element) == TerrainStyleGrass && !seeThrough) {
            base = GrassImage(element, grid, rotation);
        } else {
            base = grid ? SurfaceStyleImages[styleRow].grid : SurfaceStyleImages[styleRow].plain;
        }
        ImageId image = static_cast<ImageId>(base + slopeIndex);
        if (seeThrough) {
            image = MakeImageId(image, SeeThroughLandColour, 0, ImageIdGlass);
        }
        PaintAddImage(image, 0, 0, 32, 32, -1, static_cast<std::int16_t>(z));
    }
    // Must be taken right after the top is entered, because the overlays and back outlines hang on
    // it.
    PaintEntry* surface = PaintLastEntry;

    if (std::uint8_t patrol = PatrolAreaHighlightRoutine(PaintTileX, PaintTileY); patrol != 0) {
        AttachTo(surface, Remapped(PatrolAreaImages + slopeIndex, patrol));
    }
    PaintOwnership(surface, element, slopeIndex);
    PaintSelection(surface, element, viewSlope, slopeIndex, z, rotation);
    // Added after the other overlays, and left out when the base land is hidden.
    if ((PaintViewportFlags & ViewportFlagUnderground) != 0 && (PaintViewportFlags & ViewportFlagHideBaseLand) == 0) {
        AttachTo(surface, static_cast<ImageId>(SurfaceStyleImages[StyleRow(element, rotation)].underground + slopeIndex));
    }

    const EdgeStyleImageRow& edgeStyle = EdgeStyleImages[GetEdgeStyle(element)];
    FaceContext faces{.style = &edgeStyle,
                      .underground = (PaintViewportFlags & ViewportFlagUnderground) != 0,
                      .rotation = rotation,
                      .outlineOwner = surface,
                      .baseLevel = z / LandStepZ};
    bool showFaces = (PaintViewportFlags & ViewportFlagHideVerticalFaces) == 0;
    if (showFaces) {
        // Runs before the water is painted, while the outline owner and base level still describe
        // the land.
        PaintEdges(faces, viewSlope, z / LandStepZ, 0);
    }

    int waterLevel = GetWaterLevel(element);
    if (waterLevel != 0) {
        int water = waterLevel * WaterLevelUnits;
        PaintWater(viewSlope, z, water);
        // Water outlines hang on the water image just entered. With the base level equal to the
        // water level, their upward shift comes to 0.
        faces.outlineOwner = PaintLastEntry;
        faces.baseLevel = waterLevel;
        if (showFaces) {
            PaintEdges(faces, viewSlope, z / LandStepZ, waterLevel);
        }
    }

    PaintFences(element, viewSlope, z, rotation);

    // Fences may have switched this to the park kind, so it is set back for entries that follow.
    PaintInteractionKind = InteractionKindLand;
    RecordSupportHeights(viewSlope, z);
}
