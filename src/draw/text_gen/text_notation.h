// The notation of texts.tsv: {n} is the byte n; a '{' that does not open such a group (and any
// other character from 32 to 127) is the byte itself. Shared by the table tool and the tests.
#pragma once

#include <cctype>
#include <cstdint>
#include <string_view>
#include <vector>

// Appends the bytes of `source` to `bytes`; false for a raw byte outside 32..127 or a group
// above 255.
inline bool TextNotationBytes(std::string_view source, std::vector<std::uint8_t>& bytes) {
    for (std::size_t i = 0; i < source.size(); ++i) {
        const auto c = static_cast<unsigned char>(source[i]);
        if (c < 32 || c >= 128) {
            return false;
        }
        if (c == '{') {
            std::size_t j = i + 1;
            int value = 0;
            while (j < source.size() && j - i <= 3 && std::isdigit(static_cast<unsigned char>(source[j]))) {
                value = value * 10 + (source[j] - '0');
                ++j;
            }
            if (j > i + 1 && j < source.size() && source[j] == '}') {
                if (value > 255) {
                    return false;
                }
                bytes.push_back(static_cast<std::uint8_t>(value));
                i = j;
                continue;
            }
        }
        bytes.push_back(c);
    }
    return true;
}
