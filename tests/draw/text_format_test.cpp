/*
 * Checks the formatter that expands text codes from an argument block read as a stream, along with
 * the number writers, typed names and string handles it draws on. Tests pack a little-endian block
 * with Args, format a text given in notation or by id, and compare the result in the same
 * notation, where {n} stands for byte n. Codes take arguments in order and nested texts go on from
 * the same stream, so a code that took too few or too many bytes would spoil the values after it.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "core/core_install.h"
#include "core/user_strings.h"
#include "draw/config_block.h"
#include "draw/text_arg_strings.h"
#include "draw/text_format.h"
#include "text_notation.h"

namespace {

// Little-endian argument blocks built field by field.
struct Args {
    std::vector<std::uint8_t> bytes;
    // Only the low two bytes of the value are stored.
    Args& U16(std::uint32_t value) { return Put(value, 2); }
    Args& U32(std::uint32_t value) { return Put(value, 4); }
    Args& I32(std::int32_t value) { return Put(static_cast<std::uint32_t>(value), 4); }
    Args& Put(std::uint32_t value, int size) {
        // The lowest byte goes first: 0x12345678 becomes 78 56 34 12.
        for (int i = 0; i < size; ++i) bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
        // In a chain such as Args().U16(1) this refers to a temporary, so the result has to be
        // copied or used within the same statement.
        return *this;
    }
};

// Formats a text given in the table's notation and returns the result in the same notation.
std::string FormatNotation(const std::string& text, const Args& args, std::size_t capacity = 512) {
    const std::vector<std::uint8_t> bytes = TextNotationBytes(text);
    // The stream only views the argument bytes, so args must outlive the formatting.
    TextArgStream stream{.block = args.bytes};
    // The fill is not 0, so a missing end mark is not hidden by a cleared buffer.
    std::vector<std::uint8_t> out(capacity + 1, 0xEE);
    FormatTextBytes(bytes, stream, out.data(), capacity);
    return TextNotation(out.data());
}

std::string FormatId(TextId id, const Args& args) {
    TextArgStream stream{.block = args.bytes};
    std::uint8_t out[512];
    FormatText(id, stream, out, sizeof out);
    return TextNotation(out);
}

class TextFormatTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetTextEngine();
        ClearUserStrings();
        // Units and currency are globals that the cases change, so each test starts from 0 for
        // both.
        GameConfig.measurementUnits = 0;
        GameConfig.currencySetting = 0;
    }
    // The same reset afterwards keeps changed settings from reaching other tests in the process.
    void TearDown() override { SetUp(); }
};

}  // namespace

TEST_F(TextFormatTest, FormatCodesWriteTheirArguments) {
    struct Case {
        const char* what;
        const char* text;
        Args args;
        // The rows use 0 for mph and feet, 1 for km/h and 2 for metres.
        std::uint8_t units;
        std::uint8_t currency;
        const char* expected;
    };
    // Money is in tenths: 1234 is 123.40 pounds, and yen and lire show a hundred times the amount,
    // 12,340. Whole money drops the tenths towards zero, so -15 gives -1, but metric speed rounds
    // down, so -1 mph becomes -2. A year has eight months from March: 17 is 17 % 8 = 1, April, in
    // year 17 / 8 + 1 = 3. The 16-bit value 0xFB2E is read as signed, -1234. Currency 0x81 loses
    // bit 7 and means 1, while 0x0C is too large and becomes 9.
    const Case cases[] = {
        {"commas", "{123}", Args().I32(1234567), 0, 0, "1,234,567"},
        {"commas at INT32_MIN", "{123}", Args().I32(INT32_MIN), 0, 0, "-2,147,483,648"},
        {"no separators", "{124}", Args().I32(-1234567), 0, 0, "-1234567"},
        {"zero", "{124}", Args().I32(0), 0, 0, "0"},
        {"two decimals, small", "{125}", Args().I32(5), 0, 0, "0.05"},
        {"two decimals, negative", "{125}", Args().I32(-123456), 0, 0, "-1,234.56"},
        {"two decimals, INT32_MIN", "{125}", Args().I32(INT32_MIN), 0, 0, "-21,474,836.48"},
        {"i16 with commas", "{126}", Args().U16(0xFB2E), 0, 0, "-1,234"},
        {"u16", "{127}", Args().U16(65535), 0, 0, "65535"},
        {"money, pounds", "{128}", Args().I32(1234), 0, 0, "{163}123.40"},
        {"money, dollars at INT32_MIN", "{128}", Args().I32(INT32_MIN), 0, 1, "-$214,748,364.80"},
        {"money, francs negative", "{128}", Args().I32(-5), 0, 2, "-0.50F"},
        {"money, marks", "{128}", Args().I32(1000000), 0, 3, "DM100,000.00"},
        {"money, yen", "{128}", Args().I32(5), 0, 4, "{165}50"},
        {"money, yen thousands", "{128}", Args().I32(1234), 0, 4, "{165}12,340"},
        {"money, yen zero", "{128}", Args().I32(0), 0, 4, "{165}0"},
        {"money, yen INT32_MIN", "{128}", Args().I32(INT32_MIN), 0, 4, "-{165}21,474,836,480"},
        {"money, pesetas", "{128}", Args().I32(25), 0, 5, "2.50Pts"},
        {"money whole, lire", "{129}", Args().I32(-1234), 0, 6, "-L12,340"},
        {"money whole, guilders", "{129}", Args().I32(99999), 0, 7, "Dfl.9,999"},
        {"money whole, kronor", "{129}", Args().I32(10), 0, 8, "1kr"},
        {"money whole, euros", "{129}", Args().I32(19), 0, 9, "{181}1"},
        {"money whole drops tenths", "{129}", Args().I32(-15), 0, 0, "-{163}1"},
        {"money whole, INT32_MIN", "{129}", Args().I32(INT32_MIN), 0, 0, "-{163}214,748,364"},
        {"currency bit 7 ignored", "{129}", Args().I32(20), 0, 0x81, "$2"},
        {"currency clamped to 9", "{129}", Args().I32(20), 0, 0x0C, "{181}2"},
        {"month and year, start", "{133}", Args().U16(0), 0, 0, "March, Year 1"},
        {"month and year, 17", "{133}", Args().U16(17), 0, 0, "April, Year 3"},
        {"month and year, last month", "{133}", Args().U16(15), 0, 0, "October, Year 2"},
        {"month", "{134}", Args().U16(10), 0, 0, "May"},
        {"speed, imperial", "{135}", Args().U16(100), 0, 0, "100mph"},
        {"speed, metric", "{135}", Args().U16(100), 1, 0, "160kmh{185}"},
        {"speed, metric commas", "{135}", Args().U16(1000), 1, 0, "1,609kmh{185}"},
        {"speed, metric negative rounds down", "{135}", Args().U16(0xFFFF), 1, 0, "-2kmh{185}"},
        {"seconds", "{138}", Args().U16(59), 0, 0, "59secs"},
        {"seconds past a minute", "{138}", Args().U16(61), 0, 0, "1min:1secs"},
        {"minutes", "{139}", Args().U16(59), 0, 0, "59mins"},
        {"one hour", "{139}", Args().U16(60), 0, 0, "1hour:0mins"},
        {"hours", "{139}", Args().U16(125), 0, 0, "2hours:5mins"},
        {"height, imperial", "{140}", Args().U16(10), 0, 0, "32ft"},
        {"height, imperial commas", "{140}", Args().U16(1000), 0, 0, "3,281ft"},
        {"height, metric", "{140}", Args().U16(10), 2, 0, "10m"},
        {"inline image", "{141}", Args().U32(0x12345678), 0, 0, "{23}xV4{18}"},
        {"control bytes with their arguments", "{1}{10}a{17}{3}{5}b{23}{9}{1}{2}{3}c{5}", Args(), 0, 0,
         "{1}{10}a{17}{3}{5}b{23}{9}{1}{2}{3}c{5}"},
        {"colour codes and characters", "{142}x{255}", Args(), 0, 0, "{142}x{255}"},
        {"codes in a row share the stream", "{124}/{126}/{127}", Args().I32(7).U16(8).U16(9), 0, 0, "7/8/9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both settings are set for each row, so no row inherits them from the one before.
        GameConfig.measurementUnits = c.units;
        GameConfig.currencySetting = c.currency;
        EXPECT_EQ(FormatNotation(c.text, c.args), c.expected);
    }
}

// In the first check code 130 takes id 1, and text 1 takes 257 for the type's name and 3 for the
// number. That leaves the stream at the 32-bit 99 for code 124. In the second, the bytes {1}{0}
// after code 131 are the id 1, low byte first, so the stream starts at 258.
TEST_F(TextFormatTest, NestedTextsContinueTheArgumentStream) {
    // Text 1 is a ride's default name: its type's short name and a number.
    EXPECT_EQ(FormatNotation("{130}: {124}", Args().U16(1).U16(257).U16(3).I32(99)), "Roller Coaster 3: 99");
    // Code 131 takes the id from the text and still shares the stream.
    EXPECT_EQ(FormatNotation("{131}{1}{0}!{124}", Args().U16(258).U16(2).I32(5)), "Roller Coaster 2!5");
    // Code 136 steps forward two bytes and 137 steps back two. The first number is read at byte 2,
    // giving 20; the two steps back from byte 4 then lead to the 10 at byte 0.
    EXPECT_EQ(FormatNotation("{136}{127}{137}{137}{127}", Args().U16(10).U16(20)), "2010");
}

TEST_F(TextFormatTest, NamesTakeTheArgumentRoomOfTheDefaultName) {
    InstallCore();   // typed names are read from the park through core
    TextId reason = 0;
    const TextId typed = AddUserString("Big Dipper", 4, reason);
    // The checks below need a valid id, so the test stops here if the name was not stored.
    ASSERT_NE(typed, 0);
    // Bits 10 and 11 of the id come out as 2 for the 4 passed above. The next check shows the name
    // stepping over four argument bytes, the 257 and the 3.
    EXPECT_EQ((typed >> 10) & 3, 2);
    // A ride name followed by a number reads the same whether the name is typed or the default.
    EXPECT_EQ(FormatNotation("{130}: {124}", Args().U16(typed).U16(257).U16(3).I32(99)), "Big Dipper: 99");
    // Generated guest names stand in for the 32-bit number of "Guest |".
    EXPECT_EQ(FormatNotation("{130} {124}", Args().U16(767).I32(12).I32(7)), "Guest 12 7");
    // The name shows no number but still steps over the four bytes of the 12, so the 7 is read
    // correctly.
    EXPECT_EQ(FormatNotation("{130} {124}", Args().U16(0xA000 + 2048).I32(12).I32(7)), "Aaron D. 7");
    EXPECT_EQ(FormatId(0xA000 + 2048, Args()), "Aaron D.");
    // This id is 0xA000 + 16383 = 0xDFFF, the last one before 0xE000, which must format as empty.
    EXPECT_EQ(FormatId(0xA000 + 15 * 1024 + 1023, Args()).back(), '.');
}

TEST_F(TextFormatTest, AdvancingFormLeavesTheStreamAfterWhatWasConsumed) {
    const Args args = Args().U16(767).I32(4).U16(2221 + 2);
    TextArgStream stream{.block = args.bytes};
    std::uint8_t out[64];
    FormatText(1284, stream, out, sizeof out);   // "{142}{130}"
    EXPECT_EQ(TextNotation(out), "{142}Guest 4");
    // Two bytes for the id 767 and four for the guest's number.
    EXPECT_EQ(stream.position, 6);
    // The same stream is passed on without a reset, so this call takes the next id, 2223, which is
    // the third month name.
    FormatText(1284, stream, out, sizeof out);
    EXPECT_EQ(TextNotation(out), "{142}May");
    EXPECT_EQ(stream.position, 8);
}

TEST_F(TextFormatTest, HostileIdsAndArgumentsStayBounded) {
    for (const TextId id : {TextId{3341}, TextId{0x7FFF}, TextId{0x9000}, TextId{0x9FFF}, TextId{0xE000}, TextIdNone}) {
        SCOPED_TRACE(id);
        // The buffer starts without a zero, so the end mark seen below must have been written by
        // the call.
        std::uint8_t out[8] = {1, 1, 1, 1, 1, 1, 1, 1};
        EXPECT_EQ(FormatText(id, TextFormatArgs, out, sizeof out), out);
        EXPECT_EQ(out[0], 0);
    }
    // Reads past the argument block give zeros.
    EXPECT_EQ(FormatNotation("{124}{124}", Args().U16(7)), "70");
    // The two steps back go to byte -4, and bytes before the block read as zero just like those
    // after it.
    EXPECT_EQ(FormatNotation("{137}{137}{127}", Args().I32(5)), "0");
    // Reading starts at byte -2: two zero bytes, then 5 and 0, which makes 5 * 65536 = 327680.
    EXPECT_EQ(FormatNotation("{137}{124}", Args().I32(5)), "327680");
    // The 20-byte form never reads past its block.
    std::uint8_t block[TextFormatArgsSize + 4] = {};
    // The 9 lies just behind the 20 bytes handed to the formatter, so a read past the end would
    // show it.
    block[20] = 9;
    std::uint8_t out[32];
    // Ten steps of two bytes move the stream to byte 20, exactly the end of the block.
    const std::vector<std::uint8_t> skipTen =
        TextNotationBytes("{136}{136}{136}{136}{136}{136}{136}{136}{136}{136}{127}");
    TextArgStream stream{.block = std::span<const std::uint8_t>(block, TextFormatArgsSize)};
    FormatTextBytes(skipTen, stream, out, sizeof out);
    EXPECT_EQ(TextNotation(out), "0");
}

TEST_F(TextFormatTest, NestingIsCapped) {
    // Text 1284 is "{142}{130}": an argument block full of its own id nests it again and again.
    Args args;
    // Each level writes {142} and takes one more id, so without the cap the result would hold 100
    // of them.
    for (int i = 0; i < 100; ++i) args.U16(1284);
    const std::string result = FormatNotation("{130}", args);
    std::string expected;
    for (int i = 0; i < MaxTextNesting; ++i) expected += "{142}";
    EXPECT_EQ(result, expected);
}

TEST_F(TextFormatTest, OutputStopsAtTheCallersCapacity) {
    std::uint8_t out[8];
    std::memset(out, 0xEE, sizeof out);
    // Capacity includes the end mark: 5 leaves room for four characters, and the returned pointer
    // is at the end mark.
    EXPECT_EQ(FormatText(2, TextFormatArgs, out, 5), out + 4);   // "Wooden Roller Coaster"
    EXPECT_EQ(std::string(reinterpret_cast<char*>(out)), "Wood");
    EXPECT_EQ(out[5], 0xEE);
    EXPECT_EQ(FormatText(2, TextFormatArgs, out, 1), out);
    EXPECT_EQ(out[0], 0);
    // The previous call left a 0 here. The new value shows that a capacity of 0 writes nothing at
    // all, not even an end mark.
    out[0] = 0xEE;
    EXPECT_EQ(FormatText(2, TextFormatArgs, out, 0), out);
    EXPECT_EQ(out[0], 0xEE);
    // A control sequence goes in whole or not at all; numbers may be cut.
    EXPECT_EQ(FormatNotation("ab{23}{1}{2}{3}{4}c", Args(), 6), "ab");
    // Byte 23 and its four image bytes need five places, but only four are left beside the end
    // mark. A sequence cut short would make a reader take the following bytes as its arguments.
    EXPECT_EQ(FormatNotation("{141}", Args().U32(1), 5), "");
    EXPECT_EQ(FormatNotation("{123}", Args().I32(1234567), 4), "1,2");
}

TEST_F(TextFormatTest, StringHandlesLastOneFrame) {
    const char* device = "Primary Sound Driver";
    const Args args = Args().U32(TextArgString(device));
    EXPECT_EQ(FormatNotation("{132}", args), "Primary Sound Driver");
    EXPECT_EQ(FormatId(1297, args), "Primary Sound Driver");
    // After the reset the old handle must give an empty text, and must not reach the pointer it
    // once stood for.
    ResetTextArgStrings();
    EXPECT_EQ(FormatNotation("{132}", args), "");
    EXPECT_EQ(FormatNotation("{132}", Args().U32(0)), "");
    EXPECT_EQ(FormatNotation("{132}", Args().U32(0xFFFFFFFF)), "");
    // Control bytes from outside could make the drawer read past the end: they are dropped.
    EXPECT_EQ(FormatNotation("{132}", Args().U32(TextArgString("a\x17" "b\x01"))), "ab");
    // The check above already took one handle since the reset, so the loop starts at 1 and fills
    // the table exactly. The same pointer takes a new place each time.
    for (int i = 1; i < MaxTextArgStrings; ++i) {
        EXPECT_NE(TextArgString(device), 0u);
    }
    // A full table gives handle 0, which formats as an empty text.
    EXPECT_EQ(TextArgString(device), 0u);
    EXPECT_EQ(TextArgString(nullptr), 0u);
}

TEST_F(TextFormatTest, DecimalWritersAndTheLeadingZeroFlag) {
    std::uint8_t out[DecimalTextCapacity];
    // The returned pointer is at the end mark, two characters on.
    EXPECT_EQ(WriteDecimal(-5, out), out + 2);
    EXPECT_EQ(TextNotation(out), "-5");
    // INT32_MIN has no positive counterpart in 32 bits, so a writer that simply negated the number
    // would go wrong here.
    WriteDecimalWithCommas(INT32_MIN, out);
    EXPECT_EQ(TextNotation(out), "-2,147,483,648");
    WriteDecimalWithCommas(999, out);
    EXPECT_EQ(TextNotation(out), "999");
    WriteDecimal2Places(INT32_MIN, out);
    EXPECT_EQ(TextNotation(out), "-21,474,836.48");
    WriteDecimal2Places(-7, out);
    EXPECT_EQ(TextNotation(out), "-0.07");

    // The flag is a global that the writers below read; it pads plain and comma numbers to ten
    // digits.
    NumberLeadingZeroFlag = '1';
    WriteDecimal(1234, out);
    EXPECT_EQ(TextNotation(out), "0000001234");
    WriteDecimalWithCommas(1234, out);
    EXPECT_EQ(TextNotation(out), "0,000,001,234");
    // Two-decimal numbers ignore the flag, as does money in the last check.
    WriteDecimal2Places(1234, out);
    EXPECT_EQ(TextNotation(out), "12.34");
    // Padding also reaches numbers that the formatter writes through its codes.
    EXPECT_EQ(FormatId(767, Args().I32(12)), "Guest 0000000012");
    EXPECT_EQ(FormatNotation("{128}", Args().I32(1234)), "{163}123.40");
}
