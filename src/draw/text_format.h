// Numbered texts and their formatting into byte strings; no drawing here.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

using TextId = std::uint16_t;
inline constexpr TextId TextIdNone = 0xFFFF;
inline constexpr int TextFormatArgsSize = 20;
inline constexpr int MaxTextNesting = 16;        // deeper nested texts format as nothing
inline constexpr std::size_t DecimalTextCapacity = 16;   // "-2,147,483,648" and its zero

// Id ranges besides the numbered texts 0..3,340.
inline constexpr TextId UserStringIdFirst = 0x8000;      // ..0x8FFF: slot in bits 0-9, skip in 10-11
inline constexpr TextId UserStringIdEnd = 0x9000;
inline constexpr TextId GeneratedNameIdFirst = 0xA000;   // ..0xDFFF: first name 0-9, initial 10-13
inline constexpr TextId GeneratedNameIdEnd = 0xE000;

// The text of user-string slot 0..1,023 (at most 32 bytes, zero-ended or cut there): the park
// state's slot once core fills this at start; an empty text until then.
// Filled with FillHook, slot HookSlotUserStringText (platform/hook_slots.h).
extern const char* (*UserStringText)(int slot);

// Texts the engine itself inserts.
inline constexpr TextId TextMonthMarch = 2221;           // eight month names from here
inline constexpr TextId TextCurrencyPounds = 2579;       // ten currency names from here

// Format codes with a name of their own.
enum TextFormatCode : std::uint8_t {
    TextCodeCommaInt32 = 123,
    TextCodeInt32 = 124,
    TextCodeCommaTwoDecimals = 125,
    TextCodeCommaInt16 = 126,
    TextCodeUInt16 = 127,
    TextCodeMoneyTwoDecimals = 128,
    TextCodeMoneyWhole = 129,
    TextCodeNestedTextArg = 130,
    TextCodeNestedTextInline = 131,
    TextCodeString = 132,
    TextCodeMonthYear = 133,
    TextCodeMonth = 134,
    TextCodeSpeed = 135,
    TextCodeSkipForward = 136,
    TextCodeSkipBack = 137,
    TextCodeDurationSeconds = 138,
    TextCodeDurationMinutes = 139,
    TextCodeHeight = 140,
    TextCodeInlineImage = 141,
};

// The shared argument block that callers fill before formatting or drawing a text.
extern std::uint8_t TextFormatArgs[TextFormatArgsSize];

// 48 ('0'): leading zeros are left out. A caller that sets 49 for the duration of a call gets all
// ten digits from the plain and comma decimal writers (name sorting compares numbers as strings).
extern std::uint8_t NumberLeadingZeroFlag;

// A read position in an argument block. Reads outside the block give zero bytes, so a text that
// consumes more than its caller supplied (or a hostile id from a saved park) cannot read past it.
struct TextArgStream {
    std::span<const std::uint8_t> block;
    std::ptrdiff_t position = 0;   // may stand outside the block after codes 136 and 137
};

// Expands `id` with the arguments in `args` (a block of TextFormatArgsSize bytes) into `out`,
// writing at most `capacity` bytes including the terminating zero; returns the position of that
// zero (out itself when capacity is 0, nothing written). Unknown ids give an empty text; output
// that does not fit is cut before a character or before a whole control sequence.
std::uint8_t* FormatText(TextId id, const std::uint8_t* args, std::uint8_t* out, std::size_t capacity);

// As above, reading from `args` and leaving its position after what the text consumed, so that
// several texts can be formatted from one block in a row.
std::uint8_t* FormatText(TextId id, TextArgStream& args, std::uint8_t* out, std::size_t capacity);

// Formats `text`, the bytes of a text in the table's form without its zero, as FormatText formats
// a numbered text (tools and tests build texts this way).
std::uint8_t* FormatTextBytes(std::span<const std::uint8_t> text, TextArgStream& args, std::uint8_t* out,
                              std::size_t capacity);

// Decimal writers: "-" for negatives, digits with leading zeros left out (see
// NumberLeadingZeroFlag), the last digit always written, then a zero. `out` holds at least
// DecimalTextCapacity bytes. They return the position of the zero.
std::uint8_t* WriteDecimal(std::int32_t value, std::uint8_t* out);
std::uint8_t* WriteDecimalWithCommas(std::int32_t value, std::uint8_t* out);
std::uint8_t* WriteDecimal2Places(std::int32_t hundredths, std::uint8_t* out);   // "-1,234.56"

// Restores the engine's globals (argument block, leading-zero flag, string handles).
void ResetTextEngine();
