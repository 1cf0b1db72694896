// Text formatting. For now only the plain texts that start-up failures need.
#include "draw/text_format.h"

#include <cstring>

std::uint8_t TextFormatArgs[TextFormatArgsSize];

namespace {

struct PlainText {
    TextId id = 0;
    const char* text = nullptr;
};

// TODO: the full text table and the format codes come with the text engine.
constexpr PlainText PlainTexts[] = {
    {.id = 821, .text = "Unable to access graphic data file"},
    {.id = 836, .text = "Game Initialization Failed"},
    {.id = 838, .text = "Unable to initialize graphics system"},
};

}  // namespace

std::uint8_t* FormatText(TextId id, const std::uint8_t* args, std::uint8_t* out, std::size_t capacity) {
    (void)args;
    if (capacity == 0) {
        return out;
    }
    const char* text = "";
    for (const PlainText& row : PlainTexts) {
        if (row.id == id) {
            text = row.text;
        }
    }
    std::size_t length = std::strlen(text);
    if (length > capacity - 1) {
        length = capacity - 1;
    }
    std::memcpy(out, text, length);
    out[length] = 0;
    return out + length;
}
