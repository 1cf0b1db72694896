// Numbered texts and their formatting into byte strings.
#pragma once

#include <cstddef>
#include <cstdint>

using TextId = std::uint16_t;
inline constexpr TextId TextIdNone = 0xFFFF;
inline constexpr int TextFormatArgsSize = 20;

// The shared argument block that callers fill before formatting or drawing a text.
extern std::uint8_t TextFormatArgs[TextFormatArgsSize];

// Expands `id` with arguments read from `args` into `out`, writing at most `capacity` bytes
// including the terminating zero. Returns the position of the terminating zero.
std::uint8_t* FormatText(TextId id, const std::uint8_t* args, std::uint8_t* out, std::size_t capacity);
