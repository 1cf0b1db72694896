// A slow reference model of the chunk encoder: the run-length state machine a byte at a time,
// for differential tests of the real encoder's output.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// The coded bytes of `length` bytes written in one stream (no trailer). Pieces split the input
// into several writes, as callers that write a block in parts do; the output must not depend on it.
std::vector<std::uint8_t> ReferenceChunkEncode(const std::uint8_t* data, std::size_t length);
std::vector<std::uint8_t> ReferenceChunkEncode(const std::vector<std::vector<std::uint8_t>>& pieces);
