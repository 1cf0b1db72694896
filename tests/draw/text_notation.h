// The quoted-text notation of the text table for tests: {n} is byte n; a '{' that does not open
// such a group is the byte itself.
#pragma once

#include <cctype>
#include <cstdint>
#include <string>
#include <vector>

inline std::vector<std::uint8_t> TextNotationBytes(const std::string& source) {
    std::vector<std::uint8_t> bytes;
    for (std::size_t i = 0; i < source.size(); ++i) {
        if (source[i] == '{') {
            std::size_t j = i + 1;
            int value = 0;
            while (j < source.size() && j - i <= 3 && std::isdigit(static_cast<unsigned char>(source[j]))) {
                value = value * 10 + (source[j] - '0');
                ++j;
            }
            if (j > i + 1 && j < source.size() && source[j] == '}') {
                bytes.push_back(static_cast<std::uint8_t>(value));
                i = j;
                continue;
            }
        }
        bytes.push_back(static_cast<std::uint8_t>(source[i]));
    }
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
