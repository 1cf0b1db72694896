// The colours a text is drawn in: the text colour map behind every glyph, and how colour bytes,
// colour codes and control bytes inside a text set it. No drawing here.
#pragma once

#include <array>
#include <cstdint>

#include "draw/image_store.h"

// The colour byte that a draw is given.
inline constexpr std::uint8_t TextColourKeep = 0xFE;        // keep the previous colours; no early reject
inline constexpr std::uint8_t TextColourKeepToo = 0xFF;     // keep the previous colours
inline constexpr std::uint8_t TextColourOutlineBit = 0x20;  // the outline (shadow) is drawn
inline constexpr std::uint8_t TextColourWindowBit = 0x40;   // bits 0-4 are a window colour

inline constexpr std::uint8_t FirstTextColourCode = 142;    // colour codes 142..155 name text colours 0..13
inline constexpr std::uint8_t LastTextColourCode = 155;
inline constexpr int TextColourTableImage = 37'745;         // 4 bytes per text colour
inline constexpr int TextColourTableEntries = 32;
inline constexpr int WindowColourCount = 30;
inline constexpr std::uint8_t TextOutlineMapColour = 1;     // control byte 2's outline: palette colour 1

// Entries 1..4 colour the glyph pixel values 1..4; entry 0 stays 0, so value 0 is transparent.
// Entry 2 is the outline and is 0 while the outline is off.
extern std::array<std::uint8_t, 256> TextColourMap;
extern bool TextOutlineOn;
extern bool TextWindowColours;   // a window colour is in force: codes inside the text are ignored

// Shade `shade` (0..7) of window colour `colour` (0..29, clamped). The window manager installs
// its shade table at start; until then the shades are read from the colours' colour maps
// (bytes 245..252), where the window manager takes them from.
// Filled with FillHook, slot HookSlotWindowColourShade (platform/hook_slots.h).
extern std::uint8_t (*WindowColourShade)(int colour, int shade);
std::uint8_t ColourMapWindowShade(int colour, int shade);

// Byte `entry` (0..3) of text colour `colour` (clamped to the table); 0 without a table.
std::uint8_t TextColourEntry(int colour, int entry);

// Sets the colours from a draw's colour byte; TextColourKeep and TextColourKeepToo change nothing.
void SetTextColours(std::uint8_t colourByte);

// A colour code (142..155) inside a text; ignored while a window colour is in force.
void ApplyTextColourCode(std::uint8_t code);

// Control byte 2 with colour map `colour` (0..86, clamped); ignored while a window colour is in force.
void ApplyTextColourMapColour(std::uint8_t colour);

// Control bytes 11 and 12: the outline of the colours in force is drawn or left out.
void SetTextOutline(bool on);

// Makes the blitter draw through TextColourMap (before each glyph).
void SelectTextColourMap();

// Restores the start state: an empty colour map, outline off, no window colour, default shades.
void ResetTextColours();
