// The painter interface: what every map element and sprite painter uses to describe what it
// shows. Painters never draw. They read the paint context below and add paint entries (an image,
// its box in world space and what it belongs to) through the builders; the session sorts the
// entries by their boxes and draws them (paint_render.h).
//
// Frames. Painters give offsets and box lengths in the painter's frame: x and y are the tile's
// axes as they lie in rotation 0. The builders turn them by ViewRotation and add them to
// PaintOriginX/Y, so one painter serves all four rotations (it still picks images by the rotated
// direction it is handed). Heights are world z (an element's base height x 4).
//
// A painter of a map element is called once per element of a painted tile, in run order (the
// surface first, then the rest by height), with the direction already turned by the view
// rotation; it sets PaintInteractionKind and then adds its entries. The paint context is reset
// for every tile, so the painters of one tile talk to each other through it, and only through it.
#pragma once

#include <cstdint>

#include "draw/image_draw.h"
#include "draw/text_format.h"
#include "core/records/map_element.h"

// What a paint entry belongs to; the pick returns it.
enum InteractionKind : std::uint8_t {
    InteractionKindNone,           // border tiles, the construction arrow, markers: never picked
    InteractionKindLand,           // the surface
    InteractionKindSprite,         // guests, staff, vehicles, effects, litter (set by the session)
    InteractionKindRide,           // track, ride parts, and ride entrances and exits: the ride
                                   // entrance painter uses this kind for all its entries (height
                                   // mark included), so an entrance is always picked as a ride
    InteractionKindWater,
    InteractionKindScenery,        // small scenery
    InteractionKindPath,
    InteractionKindPathAddition,
    InteractionKindPark,           // park fences and the park entrance
    InteractionKindWall,
    InteractionKindLargeScenery,
    InteractionKindEntrance,       // kept for the pick mask; no painter enters it (see Ride)
    InteractionKindBanner,
    InteractionKindCount,
};

// What an entry was painted for: a map element, or a sprite (element null).
struct PaintObject {
    MapElement* element = nullptr;
    std::uint16_t spriteIndex = 0xFFFF;
};

struct PaintAttachedImage {
    ImageId image = 0;
    std::int16_t offsetX = 0;       // view units from the entry's screen position
    std::int16_t offsetY = 0;
    PaintAttachedImage* next = nullptr;
};

// One image in the sorted list. The box runs from (boxX, boxY, boxZ) to (boxFarX, boxFarY,
// boxZMax); the far corner lies on the side the rotation turns the lengths to.
struct PaintEntry {
    ImageId image = 0;
    std::int16_t boxX = 0;
    std::int16_t boxY = 0;
    std::uint16_t boxZ = 0;
    std::uint16_t boxZMax = 0;
    std::int16_t boxFarX = 0;
    std::int16_t boxFarY = 0;
    std::int16_t screenX = 0;       // view position at which the image is drawn
    std::int16_t screenY = 0;
    std::uint16_t depthKey = 0;     // 0..255
    std::uint8_t sortFlags = 0;     // the sort's work bits
    std::uint8_t kind = InteractionKindNone;
    PaintAttachedImage* attached = nullptr;   // drawn after the entry, in the order attached
    PaintEntry* chained = nullptr;            // drawn right after this entry, not sorted itself
    PaintEntry* next = nullptr;               // the sorted list
    std::uint16_t mapX = 0;                   // the tile recorded for the pick
    std::uint16_t mapY = 0;
    PaintObject object;
};

// A text drawn over a column after its images. The painter's arguments are copied into the
// label's own block, and the glyph offsets have a field of their own.
struct PaintTextLabel {
    TextId text = TextIdNone;
    PaintTextLabel* next = nullptr;
    std::int16_t screenX = 0;
    std::int16_t screenY = 0;
    std::uint8_t args[TextFormatArgsSize] = {};    // three 32-bit words, then zeros
    const std::int8_t* glyphOffsets = nullptr;     // one signed vertical offset per glyph
};

// Capacities of one column (or one pick). A builder past a cap fails and adds nothing.
inline constexpr int MaxPaintEntries = 4254;
inline constexpr int MaxPaintAttachedImages = 4254;
inline constexpr int MaxPaintTextLabels = 64;

// A painter-frame offset turned into world axes for a view rotation, as the builders turn them.
struct PaintOffset {
    int x = 0;
    int y = 0;
};
constexpr PaintOffset TurnPaintOffset(int x, int y, int rotation) {
    switch (rotation & 3) {
    case 0: return {x, y};
    case 1: return {-y, x};
    case 2: return {-x, -y};
    default: return {y, -x};
    }
}

// ---- The paint context -------------------------------------------------------------------------

// Set by the session for the area being painted.
extern std::uint16_t PaintViewportFlags;   // ViewportFlag bits of the viewport
extern DrawingArea CurrentDrawArea;        // the column or the one-unit pick area; read its zoom

// Set by the session for each tile; painters may read them and change the origin and the kind.
extern std::int16_t PaintTileX;            // world position of the tile's corner
extern std::int16_t PaintTileY;
extern std::int16_t PaintOriginX;          // the builders' reference point: for a tile its corner
extern std::int16_t PaintOriginY;          // at the top of the screen, for a sprite its position
extern std::uint8_t PaintInteractionKind;  // copied into each new entry; none before each painter
struct PaintPosition {
    std::int16_t x = 0;
    std::int16_t y = 0;
};
extern PaintPosition PaintMapPosition;     // copied into each new entry; restored after each painter
extern PaintObject PaintCurrentObject;     // copied into each new entry
struct PaintBoxOrigin {
    std::int16_t x = 0;
    std::int16_t y = 0;
    std::int16_t z = 0;
};
extern PaintBoxOrigin PaintBoxOffset;      // box corner for the builders that take a separate box

inline constexpr std::uint8_t PaintTileFlagSurfacePainted = 0x01;
extern std::uint8_t PaintTileFlags;

// Support state, written and read by the painters of one tile.
inline constexpr int PaintSupportSegmentCount = 9;
inline constexpr std::uint16_t PaintHeightNone = 0xFFFF;
struct PaintSupportSegment {
    std::uint16_t height = PaintHeightNone;
    std::uint8_t slope = 0;
};
extern PaintSupportSegment PaintSegmentSupportHeights[PaintSupportSegmentCount];
extern std::uint16_t PaintTileSupportHeight;   // PaintHeightNone: none
extern std::uint8_t PaintTileSupportSlope;
extern std::uint8_t PaintTileSupportFlags;     // bit 0: the surface was painted
extern std::uint16_t PaintTileWaterHeight;     // water surface z, PaintHeightNone: none
// The entry a tile support's chained top piece is drawn right after (a track painter's track
// image); null for none. Reset for every tile.
extern PaintEntry* PaintSupportParentEntry;

// Tunnels through the land at the tile's two visible edges, written by track and path painters
// and read by the surface painter: TunnelCount entries, then one with height PaintTunnelEnd.
inline constexpr std::uint8_t PaintTunnelEnd = 0xFF;
inline constexpr int MaxPaintTunnels = 32;
struct PaintTunnel {
    std::uint8_t height = PaintTunnelEnd;   // z / 16
    std::uint8_t kind = 0;
};
extern PaintTunnel TunnelListA[MaxPaintTunnels + 1];
extern PaintTunnel TunnelListB[MaxPaintTunnels + 1];
extern std::uint8_t TunnelCountA;
extern std::uint8_t TunnelCountB;
extern PaintTunnel PaintVerticalTunnel;        // height PaintTunnelEnd: none

// Appends a tunnel to a list, keeping the end marker; false (nothing added) when the list is full.
bool PushPaintTunnel(PaintTunnel (&list)[MaxPaintTunnels + 1], std::uint8_t& count, std::uint8_t heightBy16,
                     std::uint8_t kind);

// The entry made last, for PaintAddImageChained, PaintAttachImage and callers of
// PaintAddImageUnlinked; null after a failed PaintAddImage, PaintAddImageWithBox or
// PaintAddImageUnlinked.
extern PaintEntry* PaintLastEntry;

// ---- The builders ------------------------------------------------------------------------------
// Each uses ViewRotation and the context above, and returns the new entry, or null when its pool
// is full or (for the image builders) the image lies wholly outside CurrentDrawArea or is not in
// the image table. A null result is not an error: the image is simply not in this column.

// The image at origin + (offsetX, offsetY) at height z; the box starts at the same point and runs
// lengthX x lengthY x lengthZ. Sorted.
PaintEntry* PaintAddImage(ImageId image, std::int8_t offsetX, std::int8_t offsetY, std::uint16_t lengthX,
                          std::uint16_t lengthY, std::int8_t lengthZ, std::int16_t z);

// As PaintAddImage, but the box starts at origin + (PaintBoxOffset.x, .y) at z = PaintBoxOffset.z.
PaintEntry* PaintAddImageWithBox(ImageId image, std::int8_t offsetX, std::int8_t offsetY, std::uint16_t lengthX,
                                 std::uint16_t lengthY, std::int8_t lengthZ, std::int16_t z);

// As PaintAddImageWithBox, but not sorted: drawn right after PaintLastEntry (however that moves in
// the sort), after anything already chained to it. With no last entry it is PaintAddImageWithBox.
PaintEntry* PaintAddImageChained(ImageId image, std::int8_t offsetX, std::int8_t offsetY, std::uint16_t lengthX,
                                 std::uint16_t lengthY, std::int8_t lengthZ, std::int16_t z);

// As PaintAddImageWithBox, but put in no list: the caller links it into a chain itself
// (PaintChainEntry); until then it is never drawn.
PaintEntry* PaintAddImageUnlinked(ImageId image, std::int8_t offsetX, std::int8_t offsetY, std::uint16_t lengthX,
                                  std::uint16_t lengthY, std::int8_t lengthZ, std::int16_t z);

// Puts `entry` at the end of `parent`'s chain.
void PaintChainEntry(PaintEntry* parent, PaintEntry* entry);

// Hangs an image on PaintLastEntry, drawn at its screen position plus the offset (view units)
// after the entry and its chain. False with no last entry or a full pool.
bool PaintAttachImage(ImageId image, std::int16_t offsetX, std::int16_t offsetY);

// A text label drawn over the column after its images, at the view position of the origin at
// height z moved right by xAdjust; `args` are three words of format arguments (copied). Only
// drawn at zoom 0, formatted and drawn in the medium font and colour 0 with glyph i moved down
// by glyphOffsets[i]; the table (null: none) holds an entry for every byte of the formatted text.
// False when the label pool is full.
bool PaintAddTextLabel(TextId text, std::uint32_t arg0, std::uint32_t arg1, std::uint32_t arg2,
                       const std::int8_t* glyphOffsets, std::int16_t xAdjust, std::int16_t z);

// ---- Recording ---------------------------------------------------------------------------------
// With PaintRecording set, the builders take every image, whether or not the image table holds
// it or it meets CurrentDrawArea, and note where its box lies; the entries are made as usual, so
// the painters run as they do on screen. The data generator learns the painters' boxes this way
// (render/paint_recording.h runs it).
struct PaintRecordedImage {
    ImageId image = 0;
    ImageId parent = 0;             // an attached image: the entry it hangs on (0: none)
    std::int16_t boxX = 0;          // the box's first corner from the point the image is drawn at,
    std::int16_t boxY = 0;          // in the painter's frame (an attached image: its entry's box)
    std::int16_t boxZ = 0;
    std::int16_t lengthX = 0;
    std::int16_t lengthY = 0;
    std::int16_t lengthZ = 0;
    std::int16_t viewOffsetX = 0;   // an attached image: view units from its entry's drawing point
    std::int16_t viewOffsetY = 0;
};
inline constexpr int MaxPaintRecords = MaxPaintEntries + MaxPaintAttachedImages;
extern bool PaintRecording;
extern PaintRecordedImage PaintRecords[MaxPaintRecords];   // in the order the builders took them
extern int PaintRecordCount;                               // emptied with the pools

// ---- Painters by element type ------------------------------------------------------------------

// A map element's painter: the direction (element direction + ViewRotation, mod 4), the element's
// base height in world z, and the element (also in PaintCurrentObject).
using MapElementPainter = void (*)(int direction, int z, const MapElement& element);

// Indexed by MapElementType. Each row is filled at start by the folder that owns the type's
// painter: surface (land), path, track (the track paint dispatcher), small scenery, entrance,
// wall, large scenery, banner. An unfilled row paints nothing (PaintElementNothing).
// Filled with FillHook, slots HookSlotElementPainter* (platform/hook_slots.h).
extern MapElementPainter MapElementPainters[MapElementTypeCount];
void PaintElementNothing(int direction, int z, const MapElement& element);

// The construction arrow, shown on its tile while MapSelectionFlagArrow is set; the ride
// construction code moves it.
struct ConstructionArrowPosition {
    std::int16_t x = 0;                // world units of the tile's corner
    std::int16_t y = 0;
    std::int16_t z = 0;                // world z
    std::uint8_t direction = 0;        // bits 0-1 the direction; bits 2+ pick the image set
};
extern ConstructionArrowPosition ConstructionArrow;
// The arrow's images: + the view direction (0..3), + 4 for the diagonal directions (4..7).
inline constexpr std::uint16_t ConstructionArrowImages = 36'020;
inline constexpr int ConstructionArrowImageCount = 8;
// The tile shown for the void beyond the map's border.
inline constexpr std::uint16_t VoidBorderImage = 36'032;
