// The two packed forms of image data: the back-reference stream and row runs. Decoders check
// their input completely; the encoders (used by the data generator and tests) write exactly the
// forms the decoders read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

inline constexpr int BackReferenceMaxDistance = 2047;
inline constexpr int BackReferenceMaxLength = 16;
inline constexpr int LiteralRunMaxLength = 127;
inline constexpr int RowRunMaxPixels = 127;
inline constexpr std::uint8_t RowRunLastFlag = 0x80;
inline constexpr int RowRunMaxColumn = 255;

// Expands a back-reference stream into exactly `out.size()` bytes. False (with `out` partly
// written) for a zero control byte, a literal or distance byte past the end of the stream, a
// distance of 0 or before the start of the output, or an item that would pass the end of the
// output. On success `streamBytes` (when given) is the length of the stream that was read.
bool ExpandBackReferenceStream(std::span<const std::uint8_t> stream, std::span<std::uint8_t> out,
                               std::size_t* streamBytes = nullptr);

// Encodes `plain` as a back-reference stream that expands to it exactly.
std::vector<std::uint8_t> CompressBackReferences(std::span<const std::uint8_t> plain);

// Checks a row-run image of `width` x `height` inside `data`: the row offset table, every row's
// runs up to its last-run flag, and every run within the image's columns and within `data`.
// On success `usedBytes` (when given) is the end of the furthest byte the image uses.
bool CheckRowRunImage(std::span<const std::uint8_t> data, int width, int height, std::size_t* usedBytes = nullptr);

// Expands a checked or unchecked row-run image into `pixels` and `covered` (both width x height;
// covered[i] = 1 where a run stores the pixel, else 0 with pixels[i] = 0). False when the data
// do not pass CheckRowRunImage.
bool DecodeRowRunImage(std::span<const std::uint8_t> data, int width, int height, std::span<std::uint8_t> pixels,
                       std::span<std::uint8_t> covered);

// Encodes the covered pixels of a width x height image as row runs (runs split at 127 pixels; an
// empty row is one empty run). `covered` empty: every non-zero pixel is covered. False when the
// image cannot be held in the form: a covered pixel past column 255 that no run can reach, or
// row lists beyond the 16-bit row offsets.
bool EncodeRowRunImage(std::span<const std::uint8_t> pixels, std::span<const std::uint8_t> covered, int width,
                       int height, std::vector<std::uint8_t>& out);
