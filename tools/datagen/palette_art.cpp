// The palette design. Eighteen ramps of twelve shades fill entries 10-225; the object colours,
// tints and glass maps are all built from them, so every recolouring lands on a real shade.
#include "palette_art.h"

#include <algorithm>
#include <cmath>

namespace {

struct RampAnchors {
    Rgb dark;
    Rgb mid;     // shade 6
    Rgb light;
};

constexpr RampAnchors Ramps[RampCount] = {
    {{6, 6, 6}, {118, 118, 118}, {252, 252, 252}},     // 0 grey
    {{18, 24, 32}, {96, 114, 134}, {210, 222, 234}},   // 1 slate
    {{18, 26, 6}, {72, 92, 36}, {180, 200, 124}},      // 2 olive
    {{38, 34, 10}, {140, 132, 68}, {238, 234, 180}},   // 3 khaki
    {{58, 38, 0}, {226, 186, 0}, {255, 248, 172}},     // 4 yellow
    {{62, 22, 0}, {232, 112, 16}, {255, 218, 164}},    // 5 orange
    {{70, 30, 18}, {212, 140, 108}, {255, 230, 210}},  // 6 salmon
    {{34, 18, 6}, {128, 76, 36}, {222, 184, 140}},     // 7 brown
    {{40, 4, 8}, {138, 24, 42}, {234, 146, 158}},      // 8 bordeaux
    {{58, 0, 0}, {210, 26, 18}, {255, 178, 162}},      // 9 red
    {{62, 6, 38}, {216, 80, 152}, {255, 210, 238}},    // 10 pink
    {{30, 6, 46}, {124, 52, 168}, {230, 198, 250}},    // 11 purple
    {{2, 6, 46}, {32, 64, 178}, {166, 194, 252}},      // 12 dark blue
    {{6, 30, 62}, {64, 132, 212}, {210, 238, 255}},    // 13 light blue
    {{0, 34, 34}, {24, 140, 132}, {178, 242, 230}},    // 14 teal
    {{6, 30, 2}, {56, 132, 32}, {186, 234, 146}},      // 15 green
    {{10, 38, 0}, {98, 186, 24}, {218, 252, 162}},     // 16 bright green: the secondary remap range
    {{46, 34, 18}, {178, 150, 102}, {252, 242, 214}},  // 17 sand
};
static_assert(FirstRampEntry + RampCount * RampShades == 226);
static_assert(SecondaryRemapFirst == FirstRampEntry + 16 * RampShades);

constexpr int RemapPreviewRamp = 10;   // how the primary remap range looks unrecoloured

struct ObjectColourRow {
    std::uint8_t ramp = 0;
    std::int8_t shift = 0;   // shades moved along the ramp (clamped at its ends)
};

constexpr ObjectColourRow ObjectColours[ObjectColourCount] = {
    {0, -4}, {0, 0},  {0, 4},   {11, -2}, {11, 2},  {11, 0},  {12, -1}, {13, 1}, {13, 3}, {14, 0},
    {14, 2}, {15, 0}, {15, -2}, {2, 0},   {16, 0},  {3, 0},   {2, -2},  {4, 1},  {4, 0},  {4, -2},
    {5, 2},  {5, -1}, {7, 2},   {7, 0},   {7, -2},  {6, 0},   {8, 0},   {9, 0},  {9, 2},  {10, 1},
};

Rgb Mix(Rgb a, Rgb b, double towardB) {
    auto channel = [towardB](int x, int y) {
        return static_cast<std::uint8_t>(std::lround(x + (y - x) * towardB));
    };
    return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b)};
}

Rgb Scale(Rgb colour, double factor) {
    auto channel = [factor](int x) { return static_cast<std::uint8_t>(std::min(255L, std::lround(x * factor))); };
    return {channel(colour.r), channel(colour.g), channel(colour.b)};
}

Rgb RampShade(int ramp, int shade) {
    const RampAnchors& anchors = Ramps[ramp];
    return shade <= 6 ? Mix(anchors.dark, anchors.mid, shade / 6.0) : Mix(anchors.mid, anchors.light, (shade - 6) / 5.0);
}

std::uint8_t RampEntry(int ramp, int shade) {
    return static_cast<std::uint8_t>(FirstRampEntry + ramp * RampShades + std::clamp(shade, 0, RampShades - 1));
}

// The dimming of the two gloomy weather levels, shared by the gloom maps and the cycles.
constexpr double WeatherDimming[WeatherLevelCount] = {1.0, 0.78, 0.6};

std::array<Rgb, 256> MakeGamePalette() {
    std::array<Rgb, 256> palette{};
    for (int entry = 1; entry < 10; ++entry) {
        palette[static_cast<std::size_t>(entry)] = {static_cast<std::uint8_t>(entry * 6),
                                                    static_cast<std::uint8_t>(entry * 6),
                                                    static_cast<std::uint8_t>(entry * 6)};
    }
    for (int ramp = 0; ramp < RampCount; ++ramp) {
        for (int shade = 0; shade < RampShades; ++shade) {
            palette[RampEntry(ramp, shade)] = RampShade(ramp, shade);
        }
    }
    palette[PaletteExtraBlack] = {0, 0, 0};
    palette[PaletteExtraWhite] = {255, 255, 255};
    palette[PaletteMarker] = {148, 20, 148};
    palette[PaletteMarkerDark] = {52, 6, 52};
    // The cycles' entries rest at phase 0 of clear weather, as the colour cycling starts them.
    for (int cycle = 1; cycle <= 3; ++cycle) {
        std::vector<Rgb> colours = CycleColours(cycle, 0);
        const int first = cycle == 1 ? 230 : cycle == 2 ? 235 : 240;
        const int count = cycle == 3 ? 3 : 5;
        const int step = cycle == 3 ? 1 : 3;
        for (int i = 0; i < count; ++i) {
            palette[static_cast<std::size_t>(first + i)] = colours[static_cast<std::size_t>(i * step % colours.size())];
        }
    }
    for (int shade = 0; shade < RampShades; ++shade) {
        palette[static_cast<std::size_t>(PrimaryRemapFirst + shade)] = RampShade(RemapPreviewRamp, shade);
    }
    palette[255] = {255, 255, 255};
    return palette;
}

int Distance(Rgb a, Rgb b) {
    const int dr = a.r - b.r;
    const int dg = a.g - b.g;
    const int db = a.b - b.b;
    return 3 * dr * dr + 4 * dg * dg + 2 * db * db;
}

Rgb ObjectColourMid(int colour) {
    const ObjectColourRow& row = ObjectColours[colour];
    return RampShade(row.ramp, std::clamp(6 + row.shift, 0, RampShades - 1));
}

std::vector<std::uint8_t> IdentityMap() {
    std::vector<std::uint8_t> map(256);
    for (int p = 0; p < 256; ++p) {
        map[static_cast<std::size_t>(p)] = static_cast<std::uint8_t>(p);
    }
    return map;
}

// Identity, with the primary remap range sent along a ramp.
std::vector<std::uint8_t> RecolourMap(int ramp, int shift) {
    std::vector<std::uint8_t> map = IdentityMap();
    for (int shade = 0; shade < RampShades; ++shade) {
        map[static_cast<std::size_t>(PrimaryRemapFirst + shade)] = RampEntry(ramp, shade + shift);
    }
    return map;
}

// The selection images keep each quarter or edge in three remap shades of its own (243 + 3q ..):
// the map shows one part (or all, for part -1) in light, middle and dark shades of a ramp and
// leaves the others out.
std::vector<std::uint8_t> SelectionMap(int ramp, int part) {
    std::vector<std::uint8_t> map = IdentityMap();
    constexpr int ShadesPerPart = 3;
    for (int entry = 0; entry < RampShades; ++entry) {
        bool shown = part < 0 || entry / ShadesPerPart == part;
        map[static_cast<std::size_t>(PrimaryRemapFirst + entry)] =
            shown ? RampEntry(ramp, 5 + 2 * (entry % ShadesPerPart)) : std::uint8_t{0};
    }
    return map;
}

bool IsAnimated(int entry) { return entry >= FirstCycleEntry && entry < PrimaryRemapFirst; }

// Every colour through a change of its look; 0 stays transparent and the animated entries stay
// themselves, since the cycles carry their own weather versions.
template <typename Change>
std::vector<std::uint8_t> TintMap(Change change) {
    const std::array<Rgb, 256>& palette = GamePalette();
    std::vector<std::uint8_t> map = IdentityMap();
    for (int p = 1; p < 256; ++p) {
        if (!IsAnimated(p)) {
            map[static_cast<std::size_t>(p)] = NearestPaletteEntry(change(palette[static_cast<std::size_t>(p)]));
        }
    }
    return map;
}

// Row s - 1 holds source colour s half over every colour beneath. Colour 1 is the platform's and
// never drawn, so row 0 is free to be the plain map of colour 30: a water tint.
std::vector<std::uint8_t> WaterBlendTable() {
    const std::array<Rgb, 256>& palette = GamePalette();
    constexpr Rgb Water = {40, 96, 168};
    std::vector<std::uint8_t> table = TintMap([&](Rgb c) { return Mix(c, Water, 0.4); });
    table.resize(256 * 256);
    for (int row = 1; row < 256; ++row) {
        const Rgb source = palette[static_cast<std::size_t>(std::min(row + 1, 255))];
        for (int below = 0; below < 256; ++below) {
            table[static_cast<std::size_t>(row * 256 + below)] =
                NearestPaletteEntry(Mix(source, palette[static_cast<std::size_t>(below)], 0.5));
        }
    }
    return table;
}

int Luminance(Rgb c) { return (3 * c.r + 6 * c.g + c.b) / 10; }

// The tints: every colour scaled, then mixed toward a colour. 45 and 46 are the gloom of the two
// gloomy weather levels, and dim as the colour cycles do.
struct TintRow {
    std::uint8_t colour = 0;
    Rgb toward = {};
    double amount = 0;
    double scale = 1;
};

constexpr TintRow Tints[] = {
    {.colour = 43, .toward = {200, 230, 255}, .amount = 0.35},   // glass
    {.colour = 44, .toward = {255, 255, 255}, .amount = 0.5},    // pale glass
    {.colour = 45, .scale = WeatherDimming[1]},
    {.colour = 46, .toward = {20, 28, 48}, .amount = 0.1, .scale = WeatherDimming[2]},
    {.colour = 47, .toward = {220, 30, 20}, .amount = 0.4},
    {.colour = 48, .toward = {40, 180, 40}, .amount = 0.4},
    {.colour = 49, .toward = {40, 80, 220}, .amount = 0.4},
    {.colour = 50, .toward = {240, 220, 40}, .amount = 0.4},
    {.colour = 51, .toward = {240, 130, 20}, .amount = 0.4},
    {.colour = 52, .toward = {140, 50, 190}, .amount = 0.4},
    {.colour = 54, .scale = 0.5},
    {.colour = 55, .toward = {255, 255, 255}, .amount = 0.3},
    {.colour = 56, .toward = {150, 110, 60}, .amount = 0.45},     // sepia
};

struct TextColourRow {
    std::uint8_t ramp = 0;
    std::uint8_t shade = 0;
};

constexpr TextColourRow TextColours[TextColourCount] = {
    {0, 0},  {0, 11}, {4, 9},  {0, 8},  {13, 9}, {16, 9}, {5, 8},  {9, 8},  {10, 9}, {11, 9}, {14, 8},
    {12, 4}, {15, 3}, {8, 4},  {0, 4},  {7, 5},  {1, 9},  {3, 10}, {6, 9},  {17, 10}, {2, 9}, {4, 5},
    {5, 5},  {9, 5},  {11, 5}, {12, 7}, {13, 6}, {14, 5}, {15, 7}, {16, 6}, {4, 11}, {13, 11},
};

}  // namespace

const std::array<Rgb, 256>& GamePalette() {
    static const std::array<Rgb, 256> palette = MakeGamePalette();
    return palette;
}

std::uint8_t ObjectColourShade(int colour, int shade) {
    const ObjectColourRow& row = ObjectColours[std::clamp(colour, 0, ObjectColourCount - 1)];
    return RampEntry(row.ramp, shade + row.shift);
}

std::vector<Rgb> CycleColours(int cycle, int weatherLevel) {
    const double dim = WeatherDimming[std::clamp(weatherLevel, 0, WeatherLevelCount - 1)];
    std::vector<Rgb> colours;
    if (cycle == 3) {
        for (Rgb light : {Rgb{255, 232, 80}, Rgb{172, 112, 24}, Rgb{76, 40, 8}}) {
            colours.push_back(Scale(light, dim));
        }
        return colours;
    }
    constexpr double Pi = 3.14159265358979323846;
    for (int k = 0; k < 15; ++k) {
        const double wave = 0.5 + 0.5 * std::cos(2 * Pi * k / 15);
        Rgb colour = cycle == 1 ? Mix(Rgb{28, 72, 140}, Rgb{76, 136, 204}, wave)
                                : Mix(Rgb{52, 108, 180}, Rgb{236, 246, 255}, std::pow(wave, 6));
        colours.push_back(Scale(colour, dim));
    }
    return colours;
}

std::vector<std::uint8_t> ColourMapData(int colour) {
    const std::array<Rgb, 256>& palette = GamePalette();
    if (colour >= 0 && colour < ObjectColourCount) {
        return RecolourMap(ObjectColours[colour].ramp, ObjectColours[colour].shift);
    }
    if (colour >= 57 && colour < 57 + ObjectColourCount) {
        const Rgb glass = ObjectColourMid(colour - 57);
        return TintMap([glass](Rgb c) { return Mix(c, glass, 0.45); });
    }
    switch (colour) {
    case 30:
        return WaterBlendTable();
    case 31: case 32: case 33: case 34:
        return SelectionMap(4, colour - 31);   // one quarter of the tile
    case 37: case 38: case 39: case 40:
        return SelectionMap(4, colour - 37);   // one edge
    case 35:
        return SelectionMap(4, -1);            // the whole tile
    case 36:
        return SelectionMap(13, -1);           // the water level being set
    case 41:
        return SelectionMap(16, -1);           // tiles in the selection list
    case 42: {                      // highlight: every colour by its brightness in light blue
        std::vector<std::uint8_t> map = IdentityMap();
        for (int p = 1; p < 256; ++p) {
            map[static_cast<std::size_t>(p)] = RampEntry(13, 3 + Luminance(palette[static_cast<std::size_t>(p)]) * 9 / 256);
        }
        return map;
    }
    case 53:
        return TintMap([](Rgb c) {
            const auto grey = static_cast<std::uint8_t>(Luminance(c));
            return Rgb{grey, grey, grey};
        });
    default:
        for (const TintRow& row : Tints) {
            if (row.colour == colour) {
                return TintMap([&row](Rgb c) { return Mix(Scale(c, row.scale), row.toward, row.amount); });
            }
        }
        return IdentityMap();
    }
}

std::array<std::uint8_t, 4> TextColourEntries(int textColour) {
    const TextColourRow& row = TextColours[std::clamp(textColour, 0, TextColourCount - 1)];
    const bool dark = row.shade < 6;
    return {RampEntry(row.ramp, row.shade), dark ? RampEntry(0, 9) : std::uint8_t{PaletteBlack},
            RampEntry(row.ramp, row.shade + 2), RampEntry(row.ramp, row.shade - 3)};
}

std::uint8_t NearestPaletteEntry(Rgb colour) {
    const std::array<Rgb, 256>& palette = GamePalette();
    int best = FirstRampEntry;
    int bestDistance = Distance(colour, palette[FirstRampEntry]);
    for (int entry = FirstRampEntry + 1; entry < FirstCycleEntry; ++entry) {
        if (entry == PaletteMarker || entry == PaletteMarkerDark) {
            continue;
        }
        const int distance = Distance(colour, palette[static_cast<std::size_t>(entry)]);
        if (distance < bestDistance) {
            best = entry;
            bestDistance = distance;
        }
    }
    return static_cast<std::uint8_t>(best);
}
