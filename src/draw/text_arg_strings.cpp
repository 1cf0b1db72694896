// The per-frame table behind format code 132's string handles.
#include "draw/text_arg_strings.h"

namespace {

// A handle is the table generation in its high 24 bits and slot + 1 in its low 8, so a handle kept
// past a reset is recognised as stale instead of naming whatever string took its slot.
const char* ArgStrings[MaxTextArgStrings];
int ArgStringCount = 0;
std::uint32_t ArgStringGeneration = 1;

constexpr std::uint32_t GenerationMask = 0xFFFFFF;
static_assert(MaxTextArgStrings < 256);

}  // namespace

std::uint32_t TextArgString(const char* text) {
    if (text == nullptr || ArgStringCount == MaxTextArgStrings) {
        return 0;
    }
    ArgStrings[ArgStringCount] = text;
    ++ArgStringCount;
    return (ArgStringGeneration << 8) | static_cast<std::uint32_t>(ArgStringCount);
}

const char* FindTextArgString(std::uint32_t handle) {
    const std::uint32_t slot = handle & 0xFF;
    if ((handle >> 8) != ArgStringGeneration || slot == 0 || slot > static_cast<std::uint32_t>(ArgStringCount)) {
        return nullptr;
    }
    return ArgStrings[slot - 1];
}

void ResetTextArgStrings() {
    ArgStringCount = 0;
    ArgStringGeneration = (ArgStringGeneration + 1) & GenerationMask;
    if (ArgStringGeneration == 0) {
        ArgStringGeneration = 1;
    }
}
