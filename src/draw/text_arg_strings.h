// Plain strings passed to texts through format code 132: 32-bit handles into a per-frame table,
// because an argument block has room for 32 bits and pointers are 64.
#pragma once

#include <cstdint>

inline constexpr int MaxTextArgStrings = 64;

// A handle for `text` that code 132 formats as its bytes until the next ResetTextArgStrings.
// The caller keeps the string alive that long. 0 (formats as nothing) for a null string or a
// full table.
std::uint32_t TextArgString(const char* text);

// The string of a handle, or nullptr for 0, an unknown handle or one from before the last reset.
const char* FindTextArgString(std::uint32_t handle);

// Forgets every handle; the frame calls it once per pass, and old handles then format as nothing.
void ResetTextArgStrings();
