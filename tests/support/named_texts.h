// Checks that a text id named in code holds the text the code means.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "draw/text_format.h"
#include "draw/text_table.h"

struct NamedText {
    const char* name = "";
    TextId id = 0;
    const char* text = "";   // as quoted, without the leading colour and font bytes
};

// The table's text for `id` with its leading {10}{142} left out, as plain bytes.
inline std::string QuotedTableText(TextId id) {
    auto bytes = NumberedTextBytes(id);
    std::string text(bytes.begin(), bytes.end());
    if (text.size() >= 2 && text[0] == 10 && static_cast<std::uint8_t>(text[1]) == 142) {
        text.erase(0, 2);
    }
    return text;
}

template <std::size_t N>
void ExpectNamedTexts(const NamedText (&texts)[N]) {
    for (const NamedText& named : texts) {
        EXPECT_EQ(QuotedTableText(named.id), named.text) << named.name << " = " << named.id;
    }
}
