// The hand-drawn glyph shapes the fonts are made of.
#pragma once

#include <cstdint>
#include <span>

struct HandGlyph {
    std::uint8_t character = 0;
    const char* rows = "";   // from the top of the capitals down, '/' between rows, '#' a pixel
};

enum Accent : std::uint8_t {
    AccentGrave,
    AccentAcute,
    AccentCircumflex,
    AccentTilde,
    AccentDiaeresis,
    AccentRing,
    AccentCedilla,   // hangs below the letter; the others sit above it
    AccentCount,
};

struct AccentMark {
    const char* rows = "";
};

struct ComposedGlyph {
    std::uint8_t character = 0;
    std::uint8_t base = 0;   // the letter beneath the mark; 1 = dotless i
    Accent accent = AccentGrave;
};

struct FontShapeSet {
    std::span<const HandGlyph> glyphs;
    std::span<const AccentMark> marks;   // AccentCount of them
    HandGlyph dotlessI;
    std::int16_t capitalHeight = 0;      // rows from the top of the capitals to the baseline
    std::int16_t lowercaseTop = 0;
    bool hasLowercase = false;           // without: lower case is drawn as small capitals
};

extern const FontShapeSet MediumShapeSet;
extern const FontShapeSet SmallShapeSet;
extern const std::span<const ComposedGlyph> ComposedGlyphs;
