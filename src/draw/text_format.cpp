// The text format engine: numbered texts, user strings and generated names expanded into byte
// strings with their arguments. Every read is bounded: the text by its table entry, arguments by
// their block, output by the caller's capacity, nesting by MaxTextNesting.
#include "draw/text_format.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "draw/config_block.h"
#include "draw/text_arg_strings.h"
#include "draw/text_guest_names.h"
#include "draw/text_table.h"

namespace {

// Turns a text id into a zero-ended byte string. Ids below TextCount are read from a table, where
// plain bytes are copied, control bytes move together with their arguments, and format codes are
// replaced by values from an argument block; two other id ranges give user strings and generated
// names. Nested texts recurse through FormatInto on the same argument stream, so inner and outer
// text share one running position. TextOut carries the write position through all levels, and the
// public writers go through WriteWith, which places the final zero.
constexpr std::size_t UserStringSlotBytes = 32;

const char* NoUserString(int) { return ""; }

}  // namespace

const char* (*UserStringText)(int slot) = NoUserString;
std::uint8_t TextFormatArgs[TextFormatArgsSize];
// Holds a character, not a boolean: only '1' switches on padding to ten digits.
std::uint8_t NumberLeadingZeroFlag = '0';

namespace {

// Output that stops at the end of the caller's buffer, keeping one byte for the zero.
struct TextOut {
    // The next byte to write. It never passes `end`, which is the byte kept for the zero.
    std::uint8_t* at = nullptr;
    std::uint8_t* end = nullptr;
    // Set when something did not fit and not cleared afterwards, so the copying loops and
    // FormatInto can stop early.
    bool full = false;
};

void Put(TextOut& out, std::uint8_t byte) {
    if (out.at == out.end) {
        out.full = true;
        return;
    }
    *out.at++ = byte;
}

void Put(TextOut& out, const char* text) {
    while (*text != '\0' && !out.full) {
        Put(out, static_cast<std::uint8_t>(*text++));
    }
}

// A control byte and its argument bytes go in whole or not at all, so that the drawer never finds
// the zero where an argument should be.
void PutWhole(TextOut& out, const std::uint8_t* bytes, std::size_t count) {
    // With three bytes left, a five-byte inline image sequence writes nothing and marks the output
    // full.
    if (static_cast<std::size_t>(out.end - out.at) < count) {
        out.full = true;
        return;
    }
    std::memcpy(out.at, bytes, count);
    out.at += count;
}

// Copies a string from outside the table (a typed name, a string argument). Its control bytes are
// dropped: they would make the drawer read argument bytes that are not there.
void PutPlain(TextOut& out, const char* text, std::size_t maxLength) {
    // The length is tested before the byte is read, so a user string that fills its slot without a
    // zero is not read past its end.
    for (std::size_t i = 0; i < maxLength && text[i] != '\0' && !out.full; ++i) {
        const auto byte = static_cast<std::uint8_t>(text[i]);
        // Bytes in the range of the format codes pass through as plain characters, because this
        // copy is not expanded again.
        if (byte >= 32) {
            Put(out, byte);
        }
    }
}

std::uint8_t ArgByte(const TextArgStream& args, std::ptrdiff_t offset) {
    // The position can be negative after a skip back or lie past the block after too many reads,
    // so both ends are checked; outside the block an argument byte reads as 0.
    const std::ptrdiff_t at = args.position + offset;
    return at >= 0 && at < static_cast<std::ptrdiff_t>(args.block.size()) ? args.block[static_cast<std::size_t>(at)] : 0;
}

std::uint32_t ReadArg(TextArgStream& args, int size) {
    std::uint32_t value = 0;
    for (int i = 0; i < size; ++i) {
        // The lowest byte comes first: 0x34, 0x12 reads as 0x1234.
        value |= static_cast<std::uint32_t>(ArgByte(args, i)) << (8 * i);
    }
    // The position moves on even when the bytes were outside the block, so later skips still count
    // from the right place.
    args.position += size;
    return value;
}

std::uint16_t ReadU16(TextArgStream& args) { return static_cast<std::uint16_t>(ReadArg(args, 2)); }
// The cast brings the sign back: bytes FE FF give -2 here but 65534 through ReadU16.
std::int16_t ReadI16(TextArgStream& args) { return static_cast<std::int16_t>(ReadArg(args, 2)); }
std::uint32_t ReadU32(TextArgStream& args) { return ReadArg(args, 4); }
std::int32_t ReadI32(TextArgStream& args) { return static_cast<std::int32_t>(ReadArg(args, 4)); }

// Digits of |value| from the highest down; 64 bits so that INT32_MIN and the no-decimal-point
// currencies' ten-fold amounts cannot overflow.
void PutNumber(TextOut& out, std::int64_t value, bool commas, bool allTenDigits) {
    if (value < 0) {
        Put(out, '-');
    }
    // Negating as unsigned is defined even for the lowest 64-bit value.
    std::uint64_t magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    char digits[24];
    int count = 0;
    // The body runs at least once, so zero is written as "0". Digits are collected lowest first
    // and written out in reverse below.
    do {
        digits[count++] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    // Pads with zeros at the high end: 42 becomes 0000000042, or 0,000,000,042 with commas.
    while (allTenDigits && count < 10) {
        digits[count++] = '0';
    }
    for (int i = count - 1; i >= 0; --i) {
        Put(out, static_cast<std::uint8_t>(digits[i]));
        // i is the number of digits still to come, so 1234567 gets its commas with 6 and 3 left:
        // 1,234,567.
        if (commas && i > 0 && i % 3 == 0) {
            Put(out, ',');
        }
    }
}

bool AllTenDigits() { return NumberLeadingZeroFlag == '1'; }

void PutDecimal(TextOut& out, std::int64_t value) { PutNumber(out, value, false, AllTenDigits()); }
void PutDecimalWithCommas(TextOut& out, std::int64_t value) { PutNumber(out, value, true, AllTenDigits()); }

void PutDecimal2Places(TextOut& out, std::int32_t hundredths) {
    const std::int64_t value = hundredths;
    const std::uint64_t magnitude = value < 0 ? static_cast<std::uint64_t>(-value) : static_cast<std::uint64_t>(value);
    // The sign is written on its own because the whole part may be 0: -5 has to come out as
    // "-0.05", and -1234567 as "-12,345.67".
    if (value < 0) {
        Put(out, '-');
    }
    PutNumber(out, static_cast<std::int64_t>(magnitude / 100), true, false);
    Put(out, '.');
    Put(out, static_cast<std::uint8_t>('0' + magnitude / 10 % 10));
    Put(out, static_cast<std::uint8_t>('0' + magnitude % 10));
}

struct CurrencyRow {
    const char* prefix = "";
    const char* suffix = "";
    bool noDecimalPoint = false;   // amounts are shown in tenths with a "0" appended
};

constexpr CurrencyRow CurrencyRows[] = {
    {.prefix = "\xA3"},                            // pounds
    {.prefix = "$"},                               // dollars
    {.suffix = "F"},                               // francs
    {.prefix = "DM"},                              // deutschmarks
    {.prefix = "\xA5", .noDecimalPoint = true},    // yen
    {.suffix = "Pts"},                             // pesetas
    {.prefix = "L", .noDecimalPoint = true},       // lire
    {.prefix = "Dfl."},                            // guilders
    {.suffix = "kr"},                              // kronor
    {.prefix = "\xB5"},                            // euros
};
constexpr int CurrencyCount = static_cast<int>(std::size(CurrencyRows));

const CurrencyRow& CurrentCurrency() {
    // The top bit of the setting is ignored, and a number past the table uses the last row.
    return CurrencyRows[std::min(GameConfig.currencySetting & 0x7F, CurrencyCount - 1)];
}

// Money is always written without leading zeros, whatever NumberLeadingZeroFlag holds.
void PutMoney(TextOut& out, std::int32_t tenths, bool withDecimals) {
    const CurrencyRow& currency = CurrentCurrency();
    const std::int64_t amount = tenths;
    const std::uint64_t magnitude = amount < 0 ? static_cast<std::uint64_t>(-amount) : static_cast<std::uint64_t>(amount);
    // The sign goes before the currency prefix: -1234 tenths in dollars gives "-$123.40".
    if (amount < 0) {
        Put(out, '-');
    }
    Put(out, currency.prefix);
    if (currency.noDecimalPoint) {
        // Tenths are scaled up instead of split: 1234 tenths are shown as 12,340 with no decimal
        // part.
        PutNumber(out, static_cast<std::int64_t>(magnitude * 10), true, false);
    } else {
        // Without decimals the tenths are dropped, not rounded: 1239 shows 123.
        PutNumber(out, static_cast<std::int64_t>(magnitude / 10), true, false);
        if (withDecimals) {
            Put(out, '.');
            Put(out, static_cast<std::uint8_t>('0' + magnitude % 10));
            // Amounts hold only tenths, so the second decimal is a fixed 0.
            Put(out, '0');
        }
    }
    Put(out, currency.suffix);
}

bool Metric() { return GameConfig.measurementUnits != 0; }

std::int64_t FloorDivide(std::int64_t value, std::int64_t divisor) {
    const std::int64_t quotient = value / divisor;
    // C++ division rounds towards zero, so a negative value with a remainder needs one less:
    // -11536 / 1024 gives -12, not -11.
    return (value % divisor != 0 && value < 0) ? quotient - 1 : quotient;
}

void FormatInto(TextId id, TextArgStream& args, TextOut& out, int depth);

void PutMonthName(TextOut& out, std::uint16_t month, int depth) {
    // The month name gets an empty argument stream, so expanding it cannot use up arguments of the
    // outer text.
    TextArgStream none{};
    // A year has eight months, counted from TextMonthMarch: month 10 gives the third name.
    FormatInto(static_cast<TextId>(TextMonthMarch + month % 8), none, out, depth + 1);
}

// One format code; `text` and `position` let code 131 take its id from the text.
void FormatCode(std::uint8_t code, std::span<const std::uint8_t> text, std::size_t& position, TextArgStream& args,
                TextOut& out, int depth) {
    switch (code) {
    case TextCodeCommaInt32:
        PutDecimalWithCommas(out, ReadI32(args));
        break;
    case TextCodeInt32:
        PutDecimal(out, ReadI32(args));
        break;
    case TextCodeCommaTwoDecimals:
        PutDecimal2Places(out, ReadI32(args));
        break;
    case TextCodeCommaInt16:
        PutDecimalWithCommas(out, ReadI16(args));
        break;
    case TextCodeUInt16:
        PutDecimal(out, ReadU16(args));
        break;
    case TextCodeMoneyTwoDecimals:
        PutMoney(out, ReadI32(args), true);
        break;
    case TextCodeMoneyWhole:
        PutMoney(out, ReadI32(args), false);
        break;
    case TextCodeNestedTextArg:
        // The id is read first, and the nested text then takes its own arguments from just behind
        // it. Whatever it reads is gone for the rest of the outer text.
        FormatInto(ReadU16(args), args, out, depth + 1);
        break;
    case TextCodeNestedTextInline: {
        // An id cut off by the end of the text has its missing bytes read as 0. The position may
        // then pass the end, which simply stops the caller's loop.
        const std::uint8_t low = position < text.size() ? text[position] : 0;
        const std::uint8_t high = position + 1 < text.size() ? text[position + 1] : 0;
        position += 2;
        FormatInto(static_cast<TextId>(low | high << 8), args, out, depth + 1);
        break;
    }
    case TextCodeString:
        // The four argument bytes are used up even when no string is found, so the arguments that
        // follow stay aligned.
        if (const char* string = FindTextArgString(ReadU32(args))) {
            PutPlain(out, string, static_cast<std::size_t>(-1));
        }
        break;
    case TextCodeMonthYear: {
        const std::uint16_t months = ReadU16(args);
        PutMonthName(out, months, depth);
        Put(out, ", Year ");
        // Month counts start at 0 and years at 1: 10 gives Year 2.
        PutDecimal(out, months / 8 + 1);
        break;
    }
    case TextCodeMonth:
        PutMonthName(out, ReadU16(args), depth);
        break;
    case TextCodeSpeed: {
        const std::int16_t mph = ReadI16(args);
        if (Metric()) {
            // 10 mph is 16480 / 1024, shown as 16. The product is formed in 64 bits.
            PutDecimalWithCommas(out, FloorDivide(std::int64_t{mph} * 1648, 1024));
            Put(out, "kmh");
            Put(out, 185);
        } else {
            PutDecimalWithCommas(out, mph);
            Put(out, "mph");
        }
        break;
    }
    case TextCodeSkipForward:
        args.position += 2;
        break;
    case TextCodeSkipBack:
        // Lets the next code read the previous 16-bit argument again, for example to show one
        // value in two forms.
        args.position -= 2;
        break;
    case TextCodeDurationSeconds: {
        const std::uint16_t seconds = ReadU16(args);
        // The minutes part is left out when it is 0: 59 gives "59secs", 125 gives "2min:5secs".
        if (seconds / 60 != 0) {
            PutDecimal(out, seconds / 60);
            Put(out, "min:");
        }
        PutDecimal(out, seconds % 60);
        Put(out, "secs");
        break;
    }
    case TextCodeDurationMinutes: {
        const std::uint16_t minutes = ReadU16(args);
        const int hours = minutes / 60;
        if (hours != 0) {
            PutDecimal(out, hours);
            // Only the hours have a singular form: 61 gives "1hour:1mins".
            Put(out, hours == 1 ? "hour:" : "hours:");
        }
        PutDecimal(out, minutes % 60);
        Put(out, "mins");
        break;
    }
    case TextCodeHeight: {
        const std::uint16_t metres = ReadU16(args);
        if (Metric()) {
            PutDecimalWithCommas(out, metres);
            Put(out, "m");
        } else {
            // 100 metres is 84000 / 256, shown as 328ft.
            PutDecimalWithCommas(out, std::int64_t{metres} * 840 / 256);
            Put(out, "ft");
        }
        break;
    }
    case TextCodeInlineImage: {
        const std::uint32_t image = ReadU32(args);
        // Becomes control byte 23 followed by the image number, lowest byte first, ready for the
        // drawer to read.
        const std::uint8_t bytes[5] = {23, static_cast<std::uint8_t>(image), static_cast<std::uint8_t>(image >> 8),
                                       static_cast<std::uint8_t>(image >> 16), static_cast<std::uint8_t>(image >> 24)};
        PutWhole(out, bytes, sizeof bytes);
        break;
    }
    default:
        break;
    }
}

void FormatNumberedText(std::span<const std::uint8_t> text, TextArgStream& args, TextOut& out, int depth) {
    std::size_t position = 0;
    while (position < text.size() && !out.full) {
        const std::uint8_t byte = text[position++];
        if (byte < 32) {
            const std::size_t following = static_cast<std::size_t>(ControlArgumentBytes(byte));
            // The count is limited to what the text still holds, so the copy below cannot read
            // past its end.
            const std::size_t count = std::min(following, text.size() - position);
            std::uint8_t sequence[5] = {byte};
            std::memcpy(sequence + 1, text.data() + position, count);
            position += count;
            // A control byte whose arguments are cut off by the end of the text is dropped along
            // with them.
            if (count == following) {
                PutWhole(out, sequence, 1 + count);
            }
        } else if (byte >= TextCodeCommaInt32 && byte <= TextCodeInlineImage) {
            FormatCode(byte, text, position, args, out, depth);
        } else {
            Put(out, byte);
        }
    }
}

void FormatInto(TextId id, TextArgStream& args, TextOut& out, int depth) {
    // The depth limit ends texts that nest themselves, directly or in a circle; beyond it nothing
    // is written.
    if (depth > MaxTextNesting || out.full) {
        return;
    }
    if (id < TextCount) {
        FormatNumberedText(NumberedTextBytes(id), args, out, depth);
    } else if (id >= UserStringIdFirst && id < UserStringIdEnd) {
        // Bits 10 and 11 of the id tell how many 16-bit arguments to pass over, 0 to 3. A user
        // string does not read them, but codes after it in the outer text rely on the position.
        args.position += 2 * ((id >> 10) & 3);
        PutPlain(out, UserStringText(id & 0x3FF), UserStringSlotBytes);
    } else if (id >= GeneratedNameIdFirst && id < GeneratedNameIdEnd) {
        // A generated name likewise passes over four argument bytes without reading them.
        args.position += 4;
        const int offset = id - GeneratedNameIdFirst;
        // The low ten bits of the offset pick the first name and the next four the initial: offset
        // 0x805 gives name 5 and initial 2.
        Put(out, GuestFirstNames[offset & 0x3FF]);
        Put(out, ' ');
        Put(out, static_cast<std::uint8_t>(GuestNameInitials[(offset >> 10) & 0xF]));
        Put(out, '.');
    }
}

template <typename Writer>
std::uint8_t* WriteWith(std::uint8_t* out, std::size_t capacity, Writer write) {
    // With no capacity there is not even room for the zero, so nothing is written.
    if (capacity == 0) {
        return out;
    }
    TextOut text{.at = out, .end = out + capacity - 1};
    write(text);
    *text.at = 0;
    // Returns the address of the zero, so a caller can append there or work out the length.
    return text.at;
}

}  // namespace

std::uint8_t* FormatText(TextId id, TextArgStream& args, std::uint8_t* out, std::size_t capacity) {
    // The caller's stream is left where formatting stopped, so a further text can go on with the
    // next arguments.
    return WriteWith(out, capacity, [&](TextOut& text) { FormatInto(id, args, text, 0); });
}

std::uint8_t* FormatText(TextId id, const std::uint8_t* args, std::uint8_t* out, std::size_t capacity) {
    // A null pointer becomes an empty block, from which each argument reads as 0. Any other
    // pointer must have TextFormatArgsSize readable bytes behind it.
    TextArgStream stream{.block = args ? std::span<const std::uint8_t>(args, TextFormatArgsSize)
                                       : std::span<const std::uint8_t>()};
    return FormatText(id, stream, out, capacity);
}

std::uint8_t* FormatTextBytes(std::span<const std::uint8_t> text, TextArgStream& args, std::uint8_t* out,
                              std::size_t capacity) {
    return WriteWith(out, capacity, [&](TextOut& written) { FormatNumberedText(text, args, written, 0); });
}

std::uint8_t* WriteDecimal(std::int32_t value, std::uint8_t* out) {
    // No size is passed in, so `out` must have room for DecimalTextCapacity bytes.
    return WriteWith(out, DecimalTextCapacity, [&](TextOut& text) { PutDecimal(text, value); });
}

std::uint8_t* WriteDecimalWithCommas(std::int32_t value, std::uint8_t* out) {
    return WriteWith(out, DecimalTextCapacity, [&](TextOut& text) { PutDecimalWithCommas(text, value); });
}

std::uint8_t* WriteDecimal2Places(std::int32_t hundredths, std::uint8_t* out) {
    return WriteWith(out, DecimalTextCapacity, [&](TextOut& text) { PutDecimal2Places(text, hundredths); });
}

void ResetTextEngine() {
    // Clears the shared arguments, the padding flag and the argument strings; the UserStringText
    // hook stays as installed.
    std::memset(TextFormatArgs, 0, sizeof TextFormatArgs);
    NumberLeadingZeroFlag = '0';
    ResetTextArgStrings();
}
