// Text colour maps from colour bytes, colour codes and control bytes.
#include "draw/text_draw_colours.h"

#include <algorithm>

#include "draw/image_draw.h"

// Builds the small palette that glyph pixels pass through, from a text colour number, a colour map
// or a window colour. The colour setters record the source and number in CurrentSource and
// CurrentColour, then BuildColours fills entries 1 to 4, so a later outline switch can rebuild
// them without the original byte. SelectTextColourMap has to point the blitter at the map before a
// glyph is drawn. All of this is global state, so colours carry over from one text to the next
// until something sets them again.
std::array<std::uint8_t, 256> TextColourMap;
bool TextOutlineOn;
bool TextWindowColours;
std::uint8_t (*WindowColourShade)(int colour, int shade) = ColourMapWindowShade;

namespace {

enum TextColourSource : std::uint8_t {
    TextColourSourceTable,       // a text colour number
    TextColourSourceColourMap,   // control byte 2
    TextColourSourceWindow,      // a window colour
};

// What the colours in force were made from, so that the outline can be switched afterwards.
TextColourSource CurrentSource = TextColourSourceTable;
int CurrentColour = 0;

constexpr int ColourMapShadeBase = 245;
constexpr int ColourMapTextEntry = 249;

std::uint8_t ColourMapEntry(int colour, int entry) {
    const ImageRecord& map = ImageTable[RemapImageTable[std::clamp(colour, 0, RemapColourCount - 1)]];
    // An image without data, or too short for a whole colour map, gives 0, which the glyph map
    // treats as transparent.
    return map.data && map.dataBytes >= ColourMapBytes ? map.data[entry] : 0;
}

void BuildColours() {
    switch (CurrentSource) {
    case TextColourSourceTable:
        for (int entry = 0; entry < 4; ++entry) {
            TextColourMap[static_cast<std::size_t>(entry + 1)] = TextColourEntry(CurrentColour, entry);
        }
        if (!TextOutlineOn) {
            TextColourMap[2] = 0;
        }
        break;
    case TextColourSourceColourMap:
        TextColourMap[1] = ColourMapEntry(CurrentColour, ColourMapTextEntry);
        TextColourMap[2] = TextOutlineOn ? TextOutlineMapColour : 0;
        TextColourMap[3] = 0;
        TextColourMap[4] = 0;
        break;
    case TextColourSourceWindow:
        TextColourMap[1] = WindowColourShade(CurrentColour, 4);
        TextColourMap[2] = WindowColourShade(CurrentColour, 6);
        TextColourMap[3] = 0;
        TextColourMap[4] = 0;
        break;
    }
}

void UseColours(TextColourSource source, int colour) {
    CurrentSource = source;
    CurrentColour = colour;
    BuildColours();
}

}  // namespace

std::uint8_t TextColourEntry(int colour, int entry) {
    const ImageRecord& table = ImageTable[TextColourTableImage];
    const int rows = table.data ? static_cast<int>(table.dataBytes / 4) : 0;
    if (rows == 0) {
        return 0;
    }
    // The upper bound is the smaller of the rows really loaded and the table limit. The return
    // above for zero rows keeps that bound from falling to -1, which std::clamp does not allow.
    colour = std::clamp(colour, 0, std::min(rows, TextColourTableEntries) - 1);
    return table.data[colour * 4 + std::clamp(entry, 0, 3)];
}

std::uint8_t ColourMapWindowShade(int colour, int shade) {
    return ColourMapEntry(std::clamp(colour, 0, WindowColourCount - 1), ColourMapShadeBase + std::clamp(shade, 0, 7));
}

void SetTextColours(std::uint8_t colourByte) {
    // This test must come first: the keep values also have the outline and window bits set, so
    // 0xFE would otherwise select window colour 29.
    if (colourByte == TextColourKeep || colourByte == TextColourKeepToo) {
        return;
    }
    TextOutlineOn = colourByte & TextColourOutlineBit;
    TextWindowColours = colourByte & TextColourWindowBit;
    if (TextWindowColours) {
        // The low five bits can reach 31, so they are capped: 0x45 gives window colour 5, 0x5F
        // gives 29.
        UseColours(TextColourSourceWindow, std::min(colourByte & 0x1F, WindowColourCount - 1));
    } else {
        // 0x25 is text colour 5 with the outline on; a number past the table becomes its last
        // entry.
        UseColours(TextColourSourceTable, std::min(colourByte & ~TextColourOutlineBit, TextColourTableEntries - 1));
    }
}

void ApplyTextColourCode(std::uint8_t code) {
    if (!TextWindowColours && code >= FirstTextColourCode && code <= LastTextColourCode) {
        UseColours(TextColourSourceTable, code - FirstTextColourCode);
    }
}

void ApplyTextColourMapColour(std::uint8_t colour) {
    if (!TextWindowColours) {
        UseColours(TextColourSourceColourMap, std::min<int>(colour, RemapColourCount - 1));
    }
}

void SetTextOutline(bool on) {
    TextOutlineOn = on;
    BuildColours();
}

void SelectTextColourMap() {
    SpriteDrawMode = ImageIdRemap;
    CurrentRemapTable = TextColourMap.data();
    CurrentRemapBytes = static_cast<std::uint32_t>(TextColourMap.size());
}

void ResetTextColours() {
    TextColourMap.fill(0);
    TextOutlineOn = false;
    TextWindowColours = false;
    WindowColourShade = ColourMapWindowShade;
    CurrentSource = TextColourSourceTable;
    CurrentColour = 0;
}
