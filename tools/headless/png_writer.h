// Writes an 8-bit frame with its palette as an indexed-colour PNG.
#pragma once

#include <cstdint>
#include <span>
#include <string>

// `pixels` holds width x height bytes, row after row; palette entries are blue, green, red, 0.
// False with the reason in `error`; no partial file is left behind.
bool WritePalettePng(const std::string& path, std::int32_t width, std::int32_t height,
                     std::span<const std::uint8_t> pixels, std::span<const std::uint32_t, 256> palette,
                     std::string& error);
