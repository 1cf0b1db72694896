// Palette upload and the per-frame palette effects.
#include "draw/palette.h"

#include <algorithm>
#include <iterator>
#include <span>

#include "draw/image_store.h"
#include "platform/display.h"
#include "platform/shell.h"

// Keeps the game's own palette entries in PaletteEntries and sends them to the display. Colours
// come from palette images in ImageTable: CopyPaletteImage passes each component through a
// function (unchanged, scaled or brightened) and SendPaletteEntries uploads a range. Once a frame
// UpdatePaletteEffects either shows a requested flash or sets the cycled entries for the game time
// and gloom level. PaletteFlashState carries the flash from one frame to the next, so the frame
// after it can put the normal colours back.
std::uint8_t PaletteFlashState;

namespace {

constexpr int LastGamePaletteEntry = FirstGamePaletteEntry + GamePaletteEntryCount - 1;
// This range must span every row of ColourCycles (230-234, 235-239, 240-242), because
// UpdatePaletteEffects normally sends nothing else.
constexpr int FirstCycledEntry = 230;
constexpr int CycledEntryCount = 13;   // 230..242

void SendPaletteEntries(int first, int count) {
    // The activity marker names the display only for the length of the call. It goes back to the
    // game location, not to whatever it held before.
    ErrorTrapperActivity = ErrorLocationDisplay;
    SetDisplayPaletteEntries(std::span<const PaletteEntry, 256>(PaletteEntries), first, count);
    ErrorTrapperActivity = ErrorLocationGame;
}

// The colours of a palette image, or an empty span when the number or the data cannot be used.
std::span<const std::uint8_t> PaletteColours(std::uint32_t image) {
    if (image >= static_cast<std::uint32_t>(ImageCount)) return {};
    const ImageRecord& record = ImageTable[image];
    // The width is the number of colours, so it is limited to the 256 entries a palette can have.
    if (record.data == nullptr || record.width <= 0 || record.width > 256) return {};
    const auto bytes = static_cast<std::size_t>(3 * record.width);
    if (record.dataBytes < bytes) return {};
    return {record.data, bytes};
}

PaletteEntry EntryFromColour(const std::uint8_t* blueGreenRed) {
    return {.blue = blueGreenRed[0], .green = blueGreenRed[1], .red = blueGreenRed[2], .reserved = 0};
}

// Copies a palette image's colours into the game's entries, each component through `change`.
template <typename Change>
bool CopyPaletteImage(std::uint32_t image, Change change) {
    std::span<const std::uint8_t> colours = PaletteColours(image);
    if (colours.empty()) return false;
    // Indexing without a check is fine here, because a non-empty span means PaletteColours
    // accepted the number.
    const int first = ImageTable[image].xOffset;
    for (int colour = 0; colour < static_cast<int>(colours.size() / 3); ++colour) {
        const int entry = first + colour;
        // Colours aimed outside 10..245 are skipped one by one: with an xOffset of 0, colours 0-9
        // are dropped and colour 10 is the first one stored. Entries the image does not reach keep
        // their values.
        if (entry < FirstGamePaletteEntry || entry > LastGamePaletteEntry) continue;
        const std::uint8_t* at = colours.data() + 3 * colour;
        PaletteEntries[entry] = {.blue = change(at[0]), .green = change(at[1]), .red = change(at[2]), .reserved = 0};
    }
    return true;
}

std::uint8_t Unchanged(std::uint8_t component) { return component; }

void SetColourCycles(std::uint32_t gameMilliseconds, std::uint8_t gloomLevel) {
    const int level = PaletteWeatherLevel(gloomLevel);
    for (int cycle = 0; cycle < ColourCycleCount; ++cycle) {
        const ColourCycleRow& row = ColourCycles[cycle];
        std::span<const std::uint8_t> colours = PaletteColours(row.firstImage + static_cast<std::uint32_t>(level));
        // An image too short for the cycle (under 45 bytes for 15 colours) leaves that cycle's
        // entries as they were; the other cycles still move.
        if (colours.size() < 3u * row.colourCount) continue;
        for (int entry = 0; entry < row.entryCount; ++entry) {
            const int colour = ColourCyclePhaseColour(cycle, entry, gameMilliseconds);
            PaletteEntries[row.firstEntry + entry] = EntryFromColour(colours.data() + 3 * colour);
        }
    }
}

}  // namespace

void UploadGamePalette() {
    if (CopyPaletteImage(PaletteImage, Unchanged)) SendPaletteEntries(FirstGamePaletteEntry, GamePaletteEntryCount);
}

void UploadScaledPalette(std::uint32_t paletteImage, std::uint8_t scale) {
    // The product is computed as int, so it cannot overflow: 200 at scale 128 gives 100. Even
    // scale 255 darkens slightly, 255 becoming 254.
    auto scaled = [scale](std::uint8_t component) { return static_cast<std::uint8_t>(component * scale >> 8); };
    if (CopyPaletteImage(paletteImage, scaled)) SendPaletteEntries(FirstGamePaletteEntry, GamePaletteEntryCount);
}

int PaletteWeatherLevel(std::uint8_t gloomLevel) {
    // The range test comes first, so a gloom level past the table counts as no overlay.
    if (gloomLevel >= std::size(GloomOverlayCodes) || GloomOverlayCodes[gloomLevel] == 0) return 0;
    return GloomOverlayCodes[gloomLevel] == (FillRecolour | 45) ? 1 : 2;
}

int ColourCyclePhaseColour(int cycle, int entry, std::uint32_t gameMilliseconds) {
    if (cycle == 2) {
        // The negated product makes q fall as time rises, one full turn taking about 68 ms. At 10
        // ms q is 55,936, which gives colour 2 for entry 0 and colour 0 for entry 1.
        const std::uint32_t q = (0u - 960u * gameMilliseconds) & 0xFFFF;
        return static_cast<int>((q * 3 >> 16) + static_cast<std::uint32_t>(entry)) % 3;
    }
    // Halving and masking give 512 steps in 1,024 ms. At 100 ms q is 462 and 462 * 15 / 512 is 13,
    // so entry 0 shows colour 13 and entry 1, three colours on, wraps to 1.
    const std::uint32_t q = ((0u - gameMilliseconds) >> 1) & 511;
    return static_cast<int>(q * 15 / 512 + 3 * static_cast<std::uint32_t>(entry)) % 15;
}

void UpdatePaletteEffects(std::uint32_t gameMilliseconds, std::uint8_t gloomLevel) {
    if (PaletteFlashState == PaletteFlashRequested) {
        // Half the distance to 255 is removed: 0 becomes 128, 100 becomes 178 and 255 stays.
        auto brightened = [](std::uint8_t component) { return static_cast<std::uint8_t>(255 - (255 - component) / 2); };
        if (CopyPaletteImage(PaletteImage, brightened)) SendPaletteEntries(FirstGamePaletteEntry, GamePaletteEntryCount);
        PaletteFlashState = PaletteFlashShown;
        return;
    }
    const bool afterFlash = PaletteFlashState == PaletteFlashShown;
    // The plain colours must return before SetColourCycles runs; copied later, they would
    // overwrite the cycle colours just set wherever the image covers those entries.
    if (afterFlash) CopyPaletteImage(PaletteImage, Unchanged);
    SetColourCycles(gameMilliseconds, gloomLevel);
    SendPaletteEntries(FirstCycledEntry, CycledEntryCount);
    if (afterFlash) {
        SendPaletteEntries(FirstGamePaletteEntry, GamePaletteEntryCount);
        PaletteFlashState = PaletteFlashNone;
    }
    if ((DisplayMode == DisplayModeWindowed || DisplayMode == DisplayModeWindowedDirect) && ScreenFormat.bitsPerPixel != 8) {
        FullRedrawRequested = 1;
    }
}

void ResetPaletteState() { PaletteFlashState = PaletteFlashNone; }
