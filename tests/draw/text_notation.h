// The text table's notation in tests: quotations to bytes and bytes back to quotations.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "draw/text_gen/text_notation.h"

inline std::vector<std::uint8_t> TextNotationBytes(const std::string& source) {
    std::vector<std::uint8_t> bytes;
    EXPECT_TRUE(TextNotationBytes(std::string_view(source), bytes)) << source;
    return bytes;
}

// Bytes shown back in the notation, so that a failing comparison reads like the table.
inline std::string TextNotation(const std::uint8_t* bytes) {
    std::string shown;
    for (; *bytes != 0; ++bytes) {
        if (*bytes < 32 || *bytes > 126) {
            shown += "{" + std::to_string(*bytes) + "}";
        } else {
            shown += static_cast<char>(*bytes);
        }
    }
    return shown;
}
