// The palette design: colour ramps, the animated colours, the colour maps and the text colours.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
};

inline constexpr int RampShades = 12;
inline constexpr int RampCount = 18;
inline constexpr int FirstRampEntry = 10;         // ramp k holds entries 10 + 12k .. 21 + 12k
inline constexpr int FirstCycleEntry = 230;       // 230-242: the three colour cycles
inline constexpr int PrimaryRemapFirst = 243;     // 243-254: recoloured by an object's first colour
inline constexpr int SecondaryRemapFirst = 202;   // 202-213: recoloured by its second colour
inline constexpr int ObjectColourCount = 30;      // the colours a player can give an object
inline constexpr int TextColourCount = 32;
inline constexpr int WeatherLevelCount = 3;

// Named palette entries other art uses.
enum PaletteEntryName : std::uint8_t {
    PaletteBlack = 10,        // ramp 0 is grey, darkest first
    PaletteWhite = 21,
    PaletteExtraBlack = 226,
    PaletteExtraWhite = 227,
    PaletteMarker = 228,      // placeholder boxes
    PaletteMarkerDark = 229,
};

// The game palette, all 256 entries (the platform keeps the first and last ten for itself).
const std::array<Rgb, 256>& GamePalette();

// Palette entry of shade 0..11 of an object colour 0..29.
std::uint8_t ObjectColourShade(int colour, int shade);

// The colours of a cycle (1..3) at a weather level (0..2): 15, 15 and 3 colours.
std::vector<Rgb> CycleColours(int cycle, int weatherLevel);

// The 256-byte colour map of a colour 0..86; colour 30 is the 65,536-byte blend table of
// see-through water, whose first 256 bytes are its map.
std::vector<std::uint8_t> ColourMapData(int colour);

// Per text colour 0..31 the palette entries of glyph pixel values 1 to 4 (2 is the outline).
std::array<std::uint8_t, 4> TextColourEntries(int textColour);

// The game palette entry nearest to a colour, among the entries the game owns that never animate.
std::uint8_t NearestPaletteEntry(Rgb colour);
