// The image store: every picture and colour table of the game, described by ImageTable and held
// in the mapped image data file. Filled once at start-up; nothing here draws.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

// An image reference: the number, two colours and the drawing mode in one word.
using ImageId = std::uint32_t;
inline constexpr ImageId ImageIdNumberMask = 0x1FFFF;
inline constexpr int ImageIdFirstColourShift = 17;
inline constexpr ImageId ImageIdFirstColourMask = 0x7F;
inline constexpr int ImageIdSecondColourShift = 24;
inline constexpr ImageId ImageIdSecondColourMask = 0x1F;
inline constexpr ImageId ImageIdRemap = 1u << 29;
inline constexpr ImageId ImageIdGlass = 1u << 30;
inline constexpr ImageId ImageIdTwoColour = 1u << 31;   // only with ImageIdRemap or ImageIdGlass

constexpr ImageId MakeImageId(std::uint32_t number, std::uint32_t firstColour = 0, std::uint32_t secondColour = 0,
                              ImageId modeBits = 0) {
    return (number & ImageIdNumberMask) | (firstColour & ImageIdFirstColourMask) << ImageIdFirstColourShift |
           (secondColour & ImageIdSecondColourMask) << ImageIdSecondColourShift | modeBits;
}

enum ImageFlag : std::uint16_t {
    ImageFlagTransparent = 0x01,         // pixel value 0 is not drawn
    ImageFlagBackReferences = 0x02,      // the data are a back-reference stream
    ImageFlagRowRuns = 0x04,             // the data are row runs
    ImageFlagSmallerWhenZoomed = 0x10,   // zoomed out, smallerImage is drawn one zoom step down
    ImageFlagHiddenWhenZoomed = 0x20,    // zoomed out, nothing is drawn
};

inline constexpr int ImageCount = 57'535;
inline constexpr int SpriteDecodeBufferSize = 32'768;   // the largest expanded back-reference image
inline constexpr int RemapColourCount = 87;
inline constexpr int ColourMapBytes = 256;
inline constexpr int PaletteImage = 1226;

// One record of ZPG1I.DAT: these exact 16 bytes.
struct ImageFileRecord {
    std::uint32_t dataOffset;      // byte offset of the image's data in ZPG1.DAT
    std::int16_t width;
    std::int16_t height;
    std::int16_t xOffset;          // added to the drawing position to give the left column
    std::int16_t yOffset;          // and the top row
    std::uint16_t flags;           // ImageFlag bits
    std::uint16_t smallerImage;    // drawn instead when zoomed, with ImageFlagSmallerWhenZoomed
};
static_assert(sizeof(ImageFileRecord) == 16);
static_assert(offsetof(ImageFileRecord, width) == 4);
static_assert(offsetof(ImageFileRecord, height) == 6);
static_assert(offsetof(ImageFileRecord, xOffset) == 8);
static_assert(offsetof(ImageFileRecord, yOffset) == 10);
static_assert(offsetof(ImageFileRecord, flags) == 12);
static_assert(offsetof(ImageFileRecord, smallerImage) == 14);

inline constexpr std::uint32_t ImageIndexFileBytes = ImageCount * sizeof(ImageFileRecord);
static_assert(ImageIndexFileBytes == 920'560);

// An image in memory: the file record with its data as a real pointer (null: no image) and the
// number of bytes there that belong to it (checked at load; for plain data width x height).
struct ImageRecord {
    const std::uint8_t* data = nullptr;
    std::uint32_t dataBytes = 0;
    std::int16_t width = 0;
    std::int16_t height = 0;
    std::int16_t xOffset = 0;
    std::int16_t yOffset = 0;
    std::uint16_t flags = 0;
    std::uint16_t smallerImage = 0;
};

extern ImageRecord ImageTable[ImageCount];

// The colour map image of each colour 0..86: 256 bytes, map[p] replaces p.
inline constexpr std::uint16_t RemapImageTable[RemapColourCount] = {
    37746, 37747, 37748, 37749, 37750, 37751, 37752, 37753, 37754, 37755, 37756, 37757, 37758, 37759, 37760,
    37761, 37762, 37763, 37764, 37765, 37766, 37767, 37768, 37769, 37770, 37771, 37772, 37773, 37774, 37775,
    37776,                                       // 0-30
    36009, 36010, 36011, 36012, 36013,           // 31-35
    36015, 36016, 36017, 36018, 36019,           // 36-40
    36014,                                       // 41
    37777,                                       // 42
    37781, 37782, 37783, 37784,                  // 43-46
    37778, 37779, 37780,                         // 47-49
    37785, 37786, 37787, 37788, 37789, 37790, 37791, 37792, 37793, 37794, 37795, 37796, 37797, 37798, 37799,
    37800, 37801, 37802, 37803, 37804, 37805, 37806, 37807, 37808, 37809, 37810, 37811, 37812, 37813, 37814,
    37815, 37816, 37817, 37818, 37819, 37820, 37821,   // 50-86
};

// Bytes that an image's data occupy at `data` when they pass every check, else 0 (with `ok`
// false). Plain: width x height. Back references: the stream that expands to width x height
// (at most SpriteDecodeBufferSize). Row runs: up to the furthest run. An image of zero width or
// height uses no bytes.
std::size_t MeasureImageData(std::span<const std::uint8_t> data, const ImageFileRecord& record, bool& ok);

// Checks an index file's records against the data file and fills ImageTable from them, with the
// data pointers into `dataFile`. False (ImageTable untouched) when the index is not exactly
// ImageIndexFileBytes, a record's data do not lie whole inside the data file, flags name both
// packed forms, or a colour map image is not plain data of at least 256 bytes.
bool InstallImageTable(std::span<const std::uint8_t> indexFile, std::span<const std::uint8_t> dataFile);

// Start-up, before anything is drawn: maps the image data file and reads the index (paths from
// the data-file table). Fatal ("Game Initialization Failed" / "Unable to access graphic data
// file") when either cannot be read or fails InstallImageTable.
void LoadSpriteData();

// Where LoadSpriteData finds its two files; the data-file table installs its routine at start.
// Filled with FillHook, slot HookSlotImageStoreFilePath (platform/hook_slots.h).
extern const char* (*ImageStoreFilePath)(int fileNumber);

// Unmaps the data file and empties ImageTable (shut-down and tests).
void UnloadSpriteData();
