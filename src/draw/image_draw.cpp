// The image blitter: clipping, zoom subsampling and one loop per encoding, zoom and mode.
#include "draw/image_draw.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <span>
#include <type_traits>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "draw/image_codec.h"

std::uint32_t SpriteDrawMode;
const std::uint8_t* CurrentRemapTable;
std::uint32_t CurrentRemapBytes;
std::uint8_t SpriteDecodeBuffer[SpriteDecodeBufferSize];
std::uint8_t SpriteHitFlag;

namespace {

constexpr std::array<std::uint8_t, ColourMapBytes> MakeIdentityMap() {
    std::array<std::uint8_t, ColourMapBytes> map{};
    for (int entry = 0; entry < ColourMapBytes; ++entry) {
        map[static_cast<std::size_t>(entry)] = static_cast<std::uint8_t>(entry);
    }
    return map;
}

}  // namespace

std::array<std::uint8_t, ColourMapBytes> CombinedRemapTable = MakeIdentityMap();

namespace {

constexpr int UncombinedColour = 42;
constexpr int PrimaryRangeStart = 0xF3;
constexpr int SecondaryRangeStart = 0xCA;
constexpr int RemapRangeLength = 12;

enum DrawMode : std::uint8_t {
    DrawModePlain,
    DrawModeRemap,
    DrawModeGlass,
    DrawModeBlend,
    DrawModeCount,
};

DrawMode DrawModeOf(std::uint32_t modeBits) {
    bool remap = modeBits & ImageIdRemap;
    bool glass = modeBits & ImageIdGlass;
    return remap ? (glass ? DrawModeBlend : DrawModeRemap) : (glass ? DrawModeGlass : DrawModePlain);
}

const std::uint8_t* ColourMapOf(int colour, std::uint32_t& bytes) {
    const ImageRecord& map = ImageTable[RemapImageTable[colour]];
    if (!map.data || map.dataBytes < ColourMapBytes) {
        return nullptr;
    }
    bytes = map.dataBytes;
    return map.data;
}

// Which kept columns and rows of an image land inside the area. Kept column j is image column
// j * step and lands on destination column baseX + j; kept row k is image row rowStart + k * step
// and lands on destination row baseY + k.
struct ImageClip {
    int baseX = 0;
    int baseY = 0;
    int firstColumn = 0;
    int endColumn = 0;
    int firstRow = 0;
    int endRow = 0;
    int rowStart = 0;
};

ImageClip PlaceImage(const ImageRecord& image, int x, int y, int areaX, int areaY, int zoom, int keptColumns) {
    int step = 1 << zoom;
    int left = (x + image.xOffset) & -step;
    int top = (y + image.yOffset) & -step;
    return ImageClip{
        .baseX = (left - areaX) >> zoom,
        .baseY = (top - areaY) >> zoom,
        .endColumn = keptColumns,
        .endRow = image.height >> zoom,
        .rowStart = image.height & (step - 1),
    };
}

bool ClipToArea(ImageClip& clip, const DrawingArea& area) {
    int areaColumns = std::max<int>(area.width, 0) >> area.zoom;
    int areaRows = std::max<int>(area.height, 0) >> area.zoom;
    clip.firstColumn = std::max(0, -clip.baseX);
    clip.endColumn = std::min(clip.endColumn, areaColumns - clip.baseX);
    clip.firstRow = std::max(0, -clip.baseY);
    clip.endRow = std::min(clip.endRow, areaRows - clip.baseY);
    return clip.firstColumn < clip.endColumn && clip.firstRow < clip.endRow;
}

int KeptColumns(const ImageRecord& image, int zoom) {
    // Row runs keep every multiple of the step inside a run; plain data keep whole steps only.
    int step = 1 << zoom;
    return image.flags & ImageFlagRowRuns ? (image.width + step - 1) >> zoom : image.width >> zoom;
}

struct BlitJob {
    const std::uint8_t* source = nullptr;   // plain: the first visible kept pixel; row runs: the data
    std::size_t sourcePitch = 0;            // plain: bytes between kept rows
    std::uint8_t* dest = nullptr;           // the first visible destination pixel
    std::size_t destPitch = 0;
    int columns = 0;
    int rows = 0;
    const std::uint8_t* map = nullptr;
    std::uint32_t mapBytes = 0;
    int firstColumn = 0;                    // row runs: visible kept columns [first, end)
    int endColumn = 0;
    int firstImageRow = 0;                  // row runs: image row of the first visible kept row
    const std::uint8_t* sourceEnd = nullptr;  // row runs: the end of the image's data
};

using BlitRoutine = void (*)(const BlitJob& job);

// Per-pixel rules. Plain data are transparent here: opaque plain data only ever copy.
struct PlainTransparentRule {
    static std::uint8_t Apply(std::uint8_t s, std::uint8_t d, const std::uint8_t*, std::uint32_t) { return s ? s : d; }
};
struct RemapTransparentRule {   // also the blend of plain data
    static std::uint8_t Apply(std::uint8_t s, std::uint8_t d, const std::uint8_t* map, std::uint32_t) {
        std::uint8_t mapped = map[s];
        return mapped ? mapped : d;
    }
};
struct GlassTransparentRule {
    static std::uint8_t Apply(std::uint8_t s, std::uint8_t d, const std::uint8_t* map, std::uint32_t) {
        return s ? map[d] : d;
    }
};
struct CopyRule {
    static std::uint8_t Apply(std::uint8_t s, std::uint8_t, const std::uint8_t*, std::uint32_t) { return s; }
};
struct RemapRule {
    static std::uint8_t Apply(std::uint8_t s, std::uint8_t, const std::uint8_t* map, std::uint32_t) { return map[s]; }
};
struct GlassRule {
    static std::uint8_t Apply(std::uint8_t, std::uint8_t d, const std::uint8_t* map, std::uint32_t) { return map[d]; }
};
struct BlendRule {   // row runs: a 2-D table, row (s - 1), column d; outside the table nothing changes
    static std::uint8_t Apply(std::uint8_t s, std::uint8_t d, const std::uint8_t* map, std::uint32_t mapBytes) {
        std::uint32_t at = (static_cast<std::uint32_t>(s) - 1) * ColourMapBytes + d;
        return s != 0 && at < mapBytes ? map[at] : d;
    }
};

void BlitOpaque(const BlitJob& job) {
    const std::uint8_t* source = job.source;
    std::uint8_t* dest = job.dest;
    for (int row = 0; row < job.rows; ++row, source += job.sourcePitch, dest += job.destPitch) {
        std::memcpy(dest, source, static_cast<std::size_t>(job.columns));
    }
}

// Sixteen pixels at a time: a lane-wise select keeps the destination under source zeros.
using PixelLanes = std::uint8_t __attribute__((vector_size(16)));

void CopyTransparentRowPortable(const std::uint8_t* source, std::uint8_t* dest, int columns) {
    int column = 0;
    for (; column + 16 <= columns; column += 16) {
        PixelLanes s;
        PixelLanes d;
        std::memcpy(&s, source + column, sizeof s);
        std::memcpy(&d, dest + column, sizeof d);
        d = s != 0 ? s : d;
        std::memcpy(dest + column, &d, sizeof d);
    }
    for (; column < columns; ++column) {
        if (source[column]) {
            dest[column] = source[column];
        }
    }
}

constexpr bool LittleEndian = std::endian::native == std::endian::little;

// Eight lookups gathered into one word: the loads of the map are the only memory traffic per
// pixel, and the row is read and written a word at a time.
inline std::uint64_t MapWord(std::uint64_t word, const std::uint8_t* map) {
    auto at = [&](int byte) { return static_cast<std::uint64_t>(map[(word >> (8 * byte)) & 0xFF]) << (8 * byte); };
    return at(0) | at(1) | at(2) | at(3) | at(4) | at(5) | at(6) | at(7);
}

inline std::uint64_t LoadPixels(const std::uint8_t* at) {
    std::uint64_t word;
    std::memcpy(&word, at, sizeof word);
    return word;
}

// Lane-wise `s != 0 ? s : d` over the eight pixels of two words.
using EightLanes = std::uint8_t __attribute__((vector_size(8)));

inline std::uint64_t SelectWhereSet(std::uint64_t test, std::uint64_t taken, std::uint64_t kept) {
    EightLanes t;
    EightLanes a;
    EightLanes b;
    std::memcpy(&t, &test, 8);
    std::memcpy(&a, &taken, 8);
    std::memcpy(&b, &kept, 8);
    EightLanes r = t != 0 ? a : b;
    std::uint64_t out;
    std::memcpy(&out, &r, 8);
    return out;
}

// Also runs in place (source == dest): each word is read before it is written.
void RemapRowPortable(const std::uint8_t* source, std::uint8_t* dest, int columns, const std::uint8_t* map) {
    int column = 0;
    if constexpr (LittleEndian) {
        for (; column + 8 <= columns; column += 8) {
            std::uint64_t mapped = MapWord(LoadPixels(source + column), map);
            std::memcpy(dest + column, &mapped, 8);
        }
    }
    for (; column < columns; ++column) {
        dest[column] = map[source[column]];
    }
}

void RemapTransparentRowPortable(const std::uint8_t* source, std::uint8_t* dest, int columns, const std::uint8_t* map) {
    int column = 0;
    if constexpr (LittleEndian) {
        for (; column + 8 <= columns; column += 8) {
            std::uint64_t mapped = MapWord(LoadPixels(source + column), map);
            std::uint64_t out = SelectWhereSet(mapped, mapped, LoadPixels(dest + column));
            std::memcpy(dest + column, &out, 8);
        }
    }
    for (; column < columns; ++column) {
        std::uint8_t mapped = map[source[column]];
        if (mapped) {
            dest[column] = mapped;
        }
    }
}

// Glass over plain data: the destination mapped where the source is set.
void GlassTransparentRowPortable(const std::uint8_t* source, std::uint8_t* dest, int columns, const std::uint8_t* map) {
    int column = 0;
    if constexpr (LittleEndian) {
        for (; column + 8 <= columns; column += 8) {
            std::uint64_t under = LoadPixels(dest + column);
            std::uint64_t out = SelectWhereSet(LoadPixels(source + column), MapWord(under, map), under);
            std::memcpy(dest + column, &out, 8);
        }
    }
    for (; column < columns; ++column) {
        if (source[column]) {
            dest[column] = map[dest[column]];
        }
    }
}

// Zoomed out, a row keeps every second or fourth pixel: eight of them picked out of two or four
// words. Only taken while a word more of the row is left, so no read passes the row's last kept
// pixel.
template <int Step>
inline std::uint64_t GatherKept(const std::uint8_t* source) {
    if constexpr (Step == 2) {
        auto pick = [](std::uint64_t w) {
            w &= 0x00FF00FF00FF00FFull;
            w = (w | w >> 8) & 0x0000FFFF0000FFFFull;
            return (w | w >> 16) & 0xFFFFFFFFull;
        };
        return pick(LoadPixels(source)) | pick(LoadPixels(source + 8)) << 32;
    } else {
        auto pick = [](std::uint64_t w) { return (w & 0xFF) | (w >> 24 & 0xFF00); };
        return pick(LoadPixels(source)) | pick(LoadPixels(source + 8)) << 16 | pick(LoadPixels(source + 16)) << 32 |
               pick(LoadPixels(source + 24)) << 48;
    }
}

// Kept pixels of a zoomed-out row: copied, mapped, or laid down where they (or their mapped
// colour) are set; the pixels left over go one at a time.
enum KeptRowRule : std::uint8_t { KeptCopy, KeptRemap, KeptTransparent, KeptRemapTransparent };

// The low `count` (1 to 8) bytes of `word` to `dest`, in at most two overlapping stores.
inline void StoreLowBytes(std::uint8_t* dest, std::uint64_t word, int count) {
    if (count == 8) {
        std::memcpy(dest, &word, 8);
    } else if (count >= 4) {
        auto head = static_cast<std::uint32_t>(word);
        auto tail = static_cast<std::uint32_t>(word >> (8 * (count - 4)));
        std::memcpy(dest, &head, 4);
        std::memcpy(dest + count - 4, &tail, 4);
    } else if (count >= 2) {
        auto head = static_cast<std::uint16_t>(word);
        auto tail = static_cast<std::uint16_t>(word >> (8 * (count - 2)));
        std::memcpy(dest, &head, 2);
        std::memcpy(dest + count - 2, &tail, 2);
    } else {
        dest[0] = static_cast<std::uint8_t>(word);
    }
}

// `sourceEnd` bounds the image's data: a short rest of a row still goes as one word when the
// reads stay inside them (copy and remap only: they never read the destination).
template <int Step, KeptRowRule Rule>
int BlitKeptWords(const std::uint8_t* source, std::uint8_t* dest, int columns, const std::uint8_t* map,
                  const std::uint8_t* sourceEnd = nullptr) {
    int column = 0;
    if constexpr (LittleEndian) {
        for (; column + 9 <= columns; column += 8) {
            std::uint64_t kept = GatherKept<Step>(source + column * Step);
            if constexpr (Rule == KeptRemap || Rule == KeptRemapTransparent) {
                kept = MapWord(kept, map);
            }
            if constexpr (Rule == KeptTransparent || Rule == KeptRemapTransparent) {
                kept = SelectWhereSet(kept, kept, LoadPixels(dest + column));
            }
            std::memcpy(dest + column, &kept, 8);
        }
        if constexpr (Rule == KeptCopy || Rule == KeptRemap) {
            if (column < columns && sourceEnd && sourceEnd - (source + column * Step) >= 8 * Step) {
                std::uint64_t kept = GatherKept<Step>(source + column * Step);
                if constexpr (Rule == KeptRemap) {
                    kept = MapWord(kept, map);
                }
                StoreLowBytes(dest + column, kept, columns - column);
                column = columns;
            }
        }
    }
    return column;
}

#if defined(__x86_64__)
// The same rows 64 pixels at a time where the processor has byte permutes: a 256-entry colour map
// is four registers, and masked stores keep the destination under source zeros.
#define VELLORAMA_WIDE_PIXELS __attribute__((target("avx512f,avx512bw,avx512vbmi")))

VELLORAMA_WIDE_PIXELS inline __mmask64 TailMask(int count) {
    return count >= 64 ? ~__mmask64{0} : (__mmask64{1} << count) - 1;
}

struct MapRegisters {
    __m512i quarter[4];
};

VELLORAMA_WIDE_PIXELS inline MapRegisters LoadMap(const std::uint8_t* map) {
    return {{_mm512_loadu_si512(map), _mm512_loadu_si512(map + 64), _mm512_loadu_si512(map + 128),
             _mm512_loadu_si512(map + 192)}};
}

VELLORAMA_WIDE_PIXELS inline __m512i MapLanes(__m512i index, const MapRegisters& map) {
    const __m512i (&table)[4] = map.quarter;
    __m512i low = _mm512_permutex2var_epi8(table[0], index, table[1]);
    __m512i high = _mm512_permutex2var_epi8(table[2], index, table[3]);
    return _mm512_mask_blend_epi8(_mm512_movepi8_mask(index), low, high);
}

VELLORAMA_WIDE_PIXELS void CopyTransparentRowWide(const std::uint8_t* source, std::uint8_t* dest, int columns) {
    for (int column = 0; column < columns; column += 64) {
        __mmask64 lanes = TailMask(columns - column);
        __m512i s = _mm512_maskz_loadu_epi8(lanes, source + column);
        _mm512_mask_storeu_epi8(dest + column, _mm512_test_epi8_mask(s, s), s);
    }
}

VELLORAMA_WIDE_PIXELS void RemapRowWide(const std::uint8_t* source, std::uint8_t* dest, int columns,
                                        const std::uint8_t* map) {
    const MapRegisters table = LoadMap(map);
    for (int column = 0; column < columns; column += 64) {
        __mmask64 lanes = TailMask(columns - column);
        __m512i s = _mm512_maskz_loadu_epi8(lanes, source + column);
        _mm512_mask_storeu_epi8(dest + column, lanes, MapLanes(s, table));
    }
}

VELLORAMA_WIDE_PIXELS void RemapTransparentRowWide(const std::uint8_t* source, std::uint8_t* dest, int columns,
                                                   const std::uint8_t* map) {
    const MapRegisters table = LoadMap(map);
    for (int column = 0; column < columns; column += 64) {
        __mmask64 lanes = TailMask(columns - column);
        __m512i mapped = MapLanes(_mm512_maskz_loadu_epi8(lanes, source + column), table);
        // A colour that maps to 0 is transparent too, as in the plain loops.
        _mm512_mask_storeu_epi8(dest + column, lanes & _mm512_test_epi8_mask(mapped, mapped), mapped);
    }
}

VELLORAMA_WIDE_PIXELS void GlassTransparentRowWide(const std::uint8_t* source, std::uint8_t* dest, int columns,
                                                   const std::uint8_t* map) {
    const MapRegisters table = LoadMap(map);
    for (int column = 0; column < columns; column += 64) {
        __mmask64 lanes = TailMask(columns - column);
        __m512i s = _mm512_maskz_loadu_epi8(lanes, source + column);
        __mmask64 under = _mm512_test_epi8_mask(s, s);
        __m512i d = _mm512_maskz_loadu_epi8(under, dest + column);
        _mm512_mask_storeu_epi8(dest + column, under, MapLanes(d, table));
    }
}
#undef VELLORAMA_WIDE_PIXELS

const bool WidePixelsSupported = __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
                                 __builtin_cpu_supports("avx512vbmi");
bool WidePixels = WidePixelsSupported;
inline bool HasWidePixels() { return WidePixels; }
#else
constexpr bool WidePixelsSupported = false;
constexpr bool WidePixels = false;
inline bool HasWidePixels() { return false; }
void CopyTransparentRowWide(const std::uint8_t*, std::uint8_t*, int) {}
void RemapRowWide(const std::uint8_t*, std::uint8_t*, int, const std::uint8_t*) {}
void RemapTransparentRowWide(const std::uint8_t*, std::uint8_t*, int, const std::uint8_t*) {}
void GlassTransparentRowWide(const std::uint8_t*, std::uint8_t*, int, const std::uint8_t*) {}
#endif

// Colour maps passed here always hold 256 bytes (maps that do not draw nothing). Short rows stay
// on the plain loops: loading the map into registers costs more than a few lookups.
constexpr int WideRowMinimum = 24;

void CopyTransparentRow(const std::uint8_t* source, std::uint8_t* dest, int columns) {
    columns >= WideRowMinimum && HasWidePixels() ? CopyTransparentRowWide(source, dest, columns)
                                                 : CopyTransparentRowPortable(source, dest, columns);
}

void RemapRow(const std::uint8_t* source, std::uint8_t* dest, int columns, const std::uint8_t* map) {
    columns >= WideRowMinimum && HasWidePixels() ? RemapRowWide(source, dest, columns, map)
                                                 : RemapRowPortable(source, dest, columns, map);
}

void RemapTransparentRow(const std::uint8_t* source, std::uint8_t* dest, int columns, const std::uint8_t* map) {
    columns >= WideRowMinimum && HasWidePixels() ? RemapTransparentRowWide(source, dest, columns, map)
                                                 : RemapTransparentRowPortable(source, dest, columns, map);
}

void GlassTransparentRow(const std::uint8_t* source, std::uint8_t* dest, int columns, const std::uint8_t* map) {
    columns >= WideRowMinimum && HasWidePixels() ? GlassTransparentRowWide(source, dest, columns, map)
                                                 : GlassTransparentRowPortable(source, dest, columns, map);
}

// Runs are mostly short: small copies stay inline, as two overlapping moves of the widest size
// that fits (a run of one or two rows is the common case, so no call and no byte loop).
void CopyRun(const std::uint8_t* source, std::uint8_t* dest, int length) {
    if (length >= 16) {
        int at = 0;
        for (; at + 16 <= length; at += 16) {
            std::memcpy(dest + at, source + at, 16);
        }
        std::memcpy(dest + length - 16, source + length - 16, 16);
    } else if (length >= 8) {
        std::uint64_t head = LoadPixels(source);
        std::uint64_t tail = LoadPixels(source + length - 8);
        std::memcpy(dest, &head, 8);
        std::memcpy(dest + length - 8, &tail, 8);
    } else if (length >= 4) {
        std::uint32_t head;
        std::uint32_t tail;
        std::memcpy(&head, source, 4);
        std::memcpy(&tail, source + length - 4, 4);
        std::memcpy(dest, &head, 4);
        std::memcpy(dest + length - 4, &tail, 4);
    } else if (length > 0) {
        dest[0] = source[0];
        dest[length / 2] = source[length / 2];
        dest[length - 1] = source[length - 1];
    }
}

template <int Step, typename Rule>
void BlitPlainTransparent(const BlitJob& job) {
    const std::uint8_t* source = job.source;
    std::uint8_t* dest = job.dest;
    for (int row = 0; row < job.rows; ++row, source += job.sourcePitch, dest += job.destPitch) {
        if constexpr (Step == 1 && std::is_same_v<Rule, PlainTransparentRule>) {
            CopyTransparentRow(source, dest, job.columns);
        } else if constexpr (Step == 1 && std::is_same_v<Rule, RemapTransparentRule>) {
            RemapTransparentRow(source, dest, job.columns, job.map);
        } else if constexpr (Step == 1 && std::is_same_v<Rule, GlassTransparentRule>) {
            GlassTransparentRow(source, dest, job.columns, job.map);
        } else {
            int column = 0;
            if constexpr (std::is_same_v<Rule, PlainTransparentRule>) {
                column = BlitKeptWords<Step, KeptTransparent>(source, dest, job.columns, job.map);
            } else if constexpr (std::is_same_v<Rule, RemapTransparentRule>) {
                column = BlitKeptWords<Step, KeptRemapTransparent>(source, dest, job.columns, job.map);
            }
            for (; column < job.columns; ++column) {
                dest[column] = Rule::Apply(source[column * Step], dest[column], job.map, job.mapBytes);
            }
        }
    }
}

template <int Step, typename Rule>
void BlitRowRuns(const BlitJob& job) {
    constexpr int Zoom = Step == 1 ? 0 : Step == 2 ? 1 : 2;
    const std::uint8_t* data = job.source;
    std::uint8_t* dest = job.dest;
    int imageRow = job.firstImageRow;
    for (int row = 0; row < job.rows; ++row, imageRow += Step, dest += job.destPitch) {
        std::size_t at = static_cast<std::size_t>(data[imageRow * 2] | data[imageRow * 2 + 1] << 8);
        for (;;) {
            std::uint8_t header = data[at];
            int count = header & 0x7F;
            int column = data[at + 1];
            const std::uint8_t* pixels = data + at + 2;
            at += 2 + static_cast<std::size_t>(count);
            // The kept columns this run covers, cut to the visible ones; hidden pixels are skipped.
            int first = std::max((column + Step - 1) >> Zoom, job.firstColumn);
            int end = std::min((column + count + Step - 1) >> Zoom, job.endColumn);
            if (first < end) {
                const std::uint8_t* source = pixels + (first * Step - column);
                std::uint8_t* target = dest + (first - job.firstColumn);
                int length = end - first;
                if constexpr (Step == 1 && std::is_same_v<Rule, CopyRule>) {
                    CopyRun(source, target, length);
                } else if constexpr (Step == 1 && std::is_same_v<Rule, RemapRule>) {
                    RemapRow(source, target, length, job.map);
                } else if constexpr (std::is_same_v<Rule, GlassRule>) {
                    RemapRow(target, target, length, job.map);   // glass ignores the pixels' values
                } else {
                    int i = 0;
                    if constexpr (std::is_same_v<Rule, CopyRule>) {
                        i = BlitKeptWords<Step, KeptCopy>(source, target, length, job.map, job.sourceEnd);
                    } else if constexpr (std::is_same_v<Rule, RemapRule>) {
                        i = BlitKeptWords<Step, KeptRemap>(source, target, length, job.map, job.sourceEnd);
                    }
                    for (; i < length; ++i) {
                        target[i] = Rule::Apply(source[i * Step], target[i], job.map, job.mapBytes);
                    }
                }
            }
            if (header & RowRunLastFlag) {
                break;
            }
        }
    }
}

template <int Step>
constexpr BlitRoutine PlainTransparentBlits[DrawModeCount] = {
    BlitPlainTransparent<Step, PlainTransparentRule>,   // DrawModePlain
    BlitPlainTransparent<Step, RemapTransparentRule>,   // DrawModeRemap
    BlitPlainTransparent<Step, GlassTransparentRule>,   // DrawModeGlass
    BlitPlainTransparent<Step, RemapTransparentRule>,   // DrawModeBlend
};

template <int Step>
constexpr BlitRoutine RowRunBlits[DrawModeCount] = {
    BlitRowRuns<Step, CopyRule>,    // DrawModePlain
    BlitRowRuns<Step, RemapRule>,   // DrawModeRemap
    BlitRowRuns<Step, GlassRule>,   // DrawModeGlass
    BlitRowRuns<Step, BlendRule>,   // DrawModeBlend
};

constexpr const BlitRoutine* PlainTransparentBlitsByZoom[MaxZoom + 1] = {
    PlainTransparentBlits<1>, PlainTransparentBlits<2>, PlainTransparentBlits<4>};
constexpr const BlitRoutine* RowRunBlitsByZoom[MaxZoom + 1] = {RowRunBlits<1>, RowRunBlits<2>, RowRunBlits<4>};

// Plain and back-reference data: the visible pixels as a plain image, expanding a packed one
// into SpriteDecodeBuffer only once it is known to be visible. Null when it cannot be expanded.
const std::uint8_t* PlainPixelsOf(const ImageRecord& image) {
    if (!(image.flags & ImageFlagBackReferences)) {
        return image.data;
    }
    std::size_t bytes = static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height);
    if (bytes > SpriteDecodeBufferSize ||
        !ExpandBackReferenceStream(std::span(image.data, image.dataBytes), std::span(SpriteDecodeBuffer, bytes))) {
        return nullptr;
    }
    return SpriteDecodeBuffer;
}

// The image to draw at the area's zoom after the zoom rules, with the area and position it is
// drawn at (both stepped down for a smaller image). Null when nothing is drawn.
const ImageRecord* ResolveZoomedImage(std::uint32_t number, int& x, int& y, DrawingArea& area, bool hitTest) {
    for (;;) {
        if (number >= ImageCount || area.zoom > MaxZoom) {
            return nullptr;
        }
        const ImageRecord& image = ImageTable[number];
        if (area.zoom == 0) {
            return &image;
        }
        if (image.flags & ImageFlagHiddenWhenZoomed) {
            return nullptr;
        }
        if (!(image.flags & ImageFlagSmallerWhenZoomed)) {
            return &image;
        }
        area.x = static_cast<std::int16_t>(area.x >> 1);
        area.y = static_cast<std::int16_t>(area.y >> 1);
        if (!hitTest) {
            area.width = static_cast<std::int16_t>(area.width >> 1);
            area.height = static_cast<std::int16_t>(area.height >> 1);
        }
        area.zoom = static_cast<std::uint16_t>(area.zoom - 1);
        x >>= 1;
        y >>= 1;
        number = image.smallerImage;
    }
}

}  // namespace

void SelectImageRemap(ImageId id) {
    SpriteDrawMode = id & (ImageIdRemap | ImageIdGlass);
    CurrentRemapTable = nullptr;
    CurrentRemapBytes = 0;
    int firstColour = static_cast<int>(id >> ImageIdFirstColourShift & ImageIdFirstColourMask);
    if (SpriteDrawMode == 0 || firstColour >= RemapColourCount) {
        return;
    }
    std::uint32_t bytes = 0;
    const std::uint8_t* first = ColourMapOf(firstColour, bytes);
    if (!(id & ImageIdTwoColour) || firstColour == UncombinedColour) {
        CurrentRemapTable = first;
        CurrentRemapBytes = first ? bytes : 0;
        return;
    }
    int secondColour = static_cast<int>(id >> ImageIdSecondColourShift & ImageIdSecondColourMask);
    const std::uint8_t* second = ColourMapOf(secondColour, bytes);
    if (!first || !second) {
        return;
    }
    std::memcpy(CombinedRemapTable.data() + PrimaryRangeStart, first + PrimaryRangeStart, RemapRangeLength);
    std::memcpy(CombinedRemapTable.data() + SecondaryRangeStart, second + PrimaryRangeStart, RemapRangeLength);
    CurrentRemapTable = CombinedRemapTable.data();
    CurrentRemapBytes = ColourMapBytes;
}

void DrawImage(ImageId id, std::int16_t x, std::int16_t y, const DrawingArea* area) {
    SelectImageRemap(id);
    DrawSpriteImage(id, x, y, area);
}

void DrawSpriteImage(ImageId id, std::int16_t x, std::int16_t y, const DrawingArea* target) {
    DrawingArea area = *target;
    int drawX = x;
    int drawY = y;
    const ImageRecord* image = ResolveZoomedImage(id & ImageIdNumberMask, drawX, drawY, area, false);
    if (!image || !image->data || image->width <= 0 || image->height <= 0) {
        return;
    }
    DrawMode mode = DrawModeOf(SpriteDrawMode);
    if (mode != DrawModePlain && !CurrentRemapTable) {
        return;
    }
    bool rowRuns = image->flags & ImageFlagRowRuns;
    bool transparent = image->flags & ImageFlagTransparent;
    if (!rowRuns && !transparent && (area.zoom > 0 || mode != DrawModePlain)) {
        return;
    }
    int zoom = area.zoom;
    ImageClip clip = PlaceImage(*image, drawX, drawY, area.x, area.y, zoom, KeptColumns(*image, zoom));
    if (!ClipToArea(clip, area)) {
        return;
    }
    auto destPitch = static_cast<std::size_t>((std::max<int>(area.width, 0) >> zoom) + area.lineSkip);
    BlitJob job{
        .destPitch = destPitch,
        .columns = clip.endColumn - clip.firstColumn,
        .rows = clip.endRow - clip.firstRow,
        .map = CurrentRemapTable,
        .mapBytes = CurrentRemapBytes,
    };
    job.dest = area.bits + static_cast<std::ptrdiff_t>(clip.baseY + clip.firstRow) * static_cast<std::ptrdiff_t>(destPitch) +
               (clip.baseX + clip.firstColumn);
    int step = 1 << zoom;
    if (rowRuns) {
        job.source = image->data;
        job.sourceEnd = image->data + image->dataBytes;
        job.firstColumn = clip.firstColumn;
        job.endColumn = clip.endColumn;
        job.firstImageRow = clip.rowStart + clip.firstRow * step;
        RowRunBlitsByZoom[zoom][mode](job);
        return;
    }
    const std::uint8_t* pixels = PlainPixelsOf(*image);
    if (!pixels) {
        return;
    }
    auto width = static_cast<std::size_t>(image->width);
    job.sourcePitch = width * static_cast<std::size_t>(step);
    job.source = pixels + static_cast<std::size_t>(clip.rowStart + clip.firstRow * step) * width +
                 static_cast<std::size_t>(clip.firstColumn * step);
    if (!transparent) {
        BlitOpaque(job);
    } else {
        PlainTransparentBlitsByZoom[zoom][mode](job);
    }
}

void HitTestSprite(ImageId id, std::int16_t x, std::int16_t y, const DrawingArea* target) {
    SpriteHitFlag = 0;
    SelectImageRemap(id & ~ImageIdGlass);
    DrawingArea area = *target;
    int drawX = x;
    int drawY = y;
    const ImageRecord* image = ResolveZoomedImage(id & ImageIdNumberMask, drawX, drawY, area, true);
    if (!image || !image->data || image->width <= 0 || image->height <= 0) {
        return;
    }
    bool remap = SpriteDrawMode & ImageIdRemap;
    if (remap && !CurrentRemapTable) {
        return;
    }
    int zoom = area.zoom;
    int step = 1 << zoom;
    ImageClip clip = PlaceImage(*image, drawX, drawY, area.x, area.y, zoom, KeptColumns(*image, zoom));
    // The area's pixel is destination (0, 0): find the kept pixel that lands there.
    int column = -clip.baseX;
    int row = -clip.baseY;
    if (column < 0 || column >= clip.endColumn || row < 0 || row >= clip.endRow) {
        return;
    }
    int imageColumn = column * step;
    int imageRow = clip.rowStart + row * step;
    if (image->flags & ImageFlagRowRuns) {
        const std::uint8_t* data = image->data;
        std::size_t at = static_cast<std::size_t>(data[imageRow * 2] | data[imageRow * 2 + 1] << 8);
        for (;;) {
            std::uint8_t header = data[at];
            int count = header & 0x7F;
            int start = data[at + 1];
            if (imageColumn >= start && imageColumn < start + count) {
                SpriteHitFlag = 1;
                return;
            }
            at += 2 + static_cast<std::size_t>(count);
            if (header & RowRunLastFlag) {
                return;
            }
        }
    }
    bool transparent = image->flags & ImageFlagTransparent;
    if (!transparent) {
        SpriteHitFlag = remap ? 0 : 1;
        return;
    }
    const std::uint8_t* pixels = PlainPixelsOf(*image);
    if (!pixels) {
        return;
    }
    std::uint8_t source = pixels[static_cast<std::size_t>(imageRow) * static_cast<std::size_t>(image->width) +
                                 static_cast<std::size_t>(imageColumn)];
    SpriteHitFlag = (remap ? CurrentRemapTable[source] : source) != 0 ? 1 : 0;
}

bool WidePixelPathAvailable() { return WidePixelsSupported; }

bool UseWidePixelPath(bool wide) {
#if defined(__x86_64__)
    WidePixels = wide && WidePixelsSupported;
#else
    (void)wide;
#endif
    return WidePixels;
}

void ResetImageDrawState() {
    SpriteDrawMode = 0;
    CurrentRemapTable = nullptr;
    CurrentRemapBytes = 0;
    CombinedRemapTable = MakeIdentityMap();
    SpriteHitFlag = 0;
}
