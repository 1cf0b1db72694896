/*
 * Generates a complete install folder once and checks that the game's own code accepts it. Most
 * tests first call StartLikeTheGame, which locates the folder through an environment variable and
 * loads the image store, and then examine ImageTable or the palette globals. The sound and chunk
 * tests read files from the folder directly. The last test generates a second folder and compares
 * the two byte for byte. The loaders keep their results in globals, so the fixture resets paths,
 * configuration and images around each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/chunk_coder.h"
#include "draw/config_block.h"
#include "core/data_file_sizes.h"
#include "core/data_files.h"
#include "draw/frame_abandon.h"
#include "draw/glyph_font.h"
#include "core/park_state.h"
#include "core/settings_file.h"
#include "draw/image_codec.h"
#include "draw/image_draw.h"
#include "draw/image_store.h"
#include "draw/palette.h"
#include "install_root.h"
#include "palette_art.h"
#include "platform/display.h"
#include "platform/files.h"
#include "platform/shell.h"
#include "support/image_reference.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// Uses memcpy because `at` need not be a multiple of four. The four bytes starting there must lie
// inside the vector.
std::uint32_t U32At(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    std::uint32_t value = 0;
    std::memcpy(&value, bytes.data() + at, sizeof value);
    return value;
}

std::uint16_t U16At(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    std::uint16_t value = 0;
    std::memcpy(&value, bytes.data() + at, sizeof value);
    return value;
}

// The plain sum of the three channels, 0 to 765, good enough to order colours from dark to light;
// the channel order does not matter to it.
int Brightness(const std::uint8_t* bgr) { return bgr[0] + bgr[1] + bgr[2]; }

// One generated root for the whole suite: generating takes a moment.
class GeneratedSet : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        Root = std::make_unique<TempFolder>();
        std::string error;
        // The result is kept so that each test's SetUp can stop at once when there is no set to
        // test, instead of failing later on missing files.
        Generated = GenerateInstallRoot(Root->path(), error);
        EXPECT_TRUE(Generated) << error;
    }
    static void TearDownTestSuite() { Root.reset(); }

    void SetUp() override {
        UsePrivateInstanceLockFolder();
        ASSERT_TRUE(Generated);
        ResetShellState();
        ResetDataFileState();
        ResetGameConfig();
    }
    void TearDown() override {
        // Puts back what a start leaves behind: the loaded images, the environment variable and
        // the located paths would otherwise leak into the next test.
        UnloadSpriteData();
        unsetenv("VELLORAMA_SETUP");
        ResetDataFileState();
        ResetGameConfig();
    }

    static std::string File(const std::string& name) { return Root->File(name); }

    // Finds, sizes and loads the set the way the game starts; false when any step is fatal.
    static bool StartLikeTheGame() {
        // Must be set before InitGamePaths, so that the search ends in the generated folder and
        // not in some installed one.
        setenv("VELLORAMA_SETUP", File(SetupFileName).c_str(), 1);
        try {
            InitGamePaths();
            // Comes after the paths are known, since it opens its file through them. A fatal step
            // shows up as a thrown FrameAbandon, which becomes false here; other exceptions pass
            // through and fail the test.
            LoadSpriteData();
        } catch (const FrameAbandon&) {
            return false;
        }
        return true;
    }

    static std::unique_ptr<TempFolder> Root;
    static bool Generated;
};

std::unique_ptr<TempFolder> GeneratedSet::Root;
bool GeneratedSet::Generated = false;

// The image's pixels, decoded from whichever form it is stored in.
bool DecodeImage(const ImageRecord& record, std::vector<std::uint8_t>& pixels) {
    const std::size_t count = static_cast<std::size_t>(record.width) * static_cast<std::size_t>(record.height);
    // Starts from zeros, so pixels that a row-run image does not cover read as 0, the empty value.
    pixels.assign(count, 0);
    // An image without area counts as decoded; the format codes in the fonts are stored with width
    // 0.
    if (count == 0) {
        return true;
    }
    std::span<const std::uint8_t> data(record.data, record.dataBytes);
    if (record.flags & ImageFlagRowRuns) {
        // The decoder also reports which pixels it wrote; that is not needed here, but it must
        // have a buffer of full size.
        std::vector<std::uint8_t> covered(count);
        return DecodeRowRunImage(data, record.width, record.height, pixels, covered);
    }
    if (record.flags & ImageFlagBackReferences) {
        return ExpandBackReferenceStream(data, pixels);
    }
    // Plain data needs one byte per pixel. More bytes than that are accepted and the rest is
    // ignored.
    if (record.dataBytes < count) {
        return false;
    }
    std::copy(record.data, record.data + count, pixels.begin());
    return true;
}

constexpr int FontFirstImage = 36'692;

// Characters start at 32, so the medium 'A' is image 36,692 + 224 + 65 - 32 = 36,949.
const ImageRecord& Glyph(int font, int character) { return ImageTable[FontFirstImage + font + character - 32]; }

// Fonts 448 and 672 add one column after the stored width, while 0 and 224 carry that column
// within it. A small 'A' of width 3 therefore advances 4.
int Advance(int font, int character) {
    const int width = Glyph(font, character).width;
    return width + (font == 448 || font == 672 ? 1 : 0);
}

// These numbers hold palettes, colour cycles, colour maps and the text colour table rather than
// pictures, so the rule about opaque plain images does not apply to them.
bool IsTableImage(int number) {
    const bool palette = (number >= 1226 && number <= 1235) || number == 57'520 || number == 57'524 ||
                         number == 57'527 || number == 57'534;
    return palette || number == 37'745 || std::find(std::begin(RemapImageTable), std::end(RemapImageTable), number) !=
                                              std::end(RemapImageTable);
}

}  // namespace

TEST_F(GeneratedSet, PassesTheGamesLocatorSizeCheckAndImageStore) {
    ASSERT_TRUE(StartLikeTheGame());
    EXPECT_EQ(ErrorPending, 0u);
    EXPECT_EQ(std::string(InstallRoot), File("."));
    // Each file must be found in the install root, so none may be missing or come from another
    // place.
    for (int number = 0; number < DataFileCount; ++number) {
        EXPECT_EQ(DataFileRootFlags[number], DataFileRootInstall) << number << ": found in the install root";
    }
    EXPECT_NE(ImageTable[PaletteImage].data, nullptr);
}

TEST_F(GeneratedSet, EveryImageDecodesAndRecolourableImagesAreTransparentOrRowRuns) {
    ASSERT_TRUE(StartLikeTheGame());
    std::vector<std::uint8_t> pixels;
    int failures = 0;
    // Stops after about ten failures, because one mistake in the encoder could otherwise report
    // thousands of images.
    for (int number = 0; number < ImageCount && failures < 10; ++number) {
        const ImageRecord& record = ImageTable[number];
        if (!DecodeImage(record, pixels)) {
            ADD_FAILURE() << "image " << number << " does not decode";
            ++failures;
        }
        // Remapping and zooming need a transparent image or one in row runs, so a picture with
        // neither flag is refused here.
        if (!IsTableImage(number) && !(record.flags & (ImageFlagTransparent | ImageFlagRowRuns))) {
            ADD_FAILURE() << "image " << number << " is opaque plain data: it vanishes when remapped or zoomed";
            ++failures;
        }
    }
}

// Every image of the generated set through the real blitter and the reference model, each in a
// drawing mode and zoom of its own, at a place where it is partly clipped or whole.
TEST_F(GeneratedSet, EveryImageDrawsThroughTheBlitterLikeTheModel) {
    ASSERT_TRUE(StartLikeTheGame());
    ResetImageDrawState();
    ResetReferenceModel();
    // The fixed seed gives each image the same mode, zoom and place on each run, so a failure can
    // be repeated.
    std::mt19937 random(2026);
    std::vector<std::uint8_t> real(160 * 120);
    std::vector<std::uint8_t> model(real.size());
    int drawn = 0;
    for (int number = 0; number < ImageCount; ++number) {
        const int zoom = static_cast<int>(random() % 3);
        // The drawing mode sits in the top three bits of the image id, hence 0 to 7 shifted by 29.
        const ImageId mode = static_cast<ImageId>(random() % 8) << 29;
        const ImageId id = MakeImageId(static_cast<std::uint32_t>(number), random() % 87, random() % 32, mode);
        // Positions are scaled by the zoom just like the area's size, so the image starts between
        // 20 pixels left of the 160-pixel buffer and 19 past its right edge whatever the zoom.
        // Clipped, whole and fully outside images all occur.
        const int x = (static_cast<int>(random() % 200) - 20) << zoom;
        const int y = (static_cast<int>(random() % 160) - 20) << zoom;
        // The background is the low byte of the image number, 44 for image 300, so it varies from
        // image to image. Both buffers start alike, and a stray or missing pixel in one of them
        // shows in the comparison.
        std::fill(real.begin(), real.end(), static_cast<std::uint8_t>(number));
        model = real;
        DrawingArea area{.bits = real.data(), .x = 0, .y = 0, .width = static_cast<std::int16_t>(160 << zoom),
                         .height = static_cast<std::int16_t>(120 << zoom), .lineSkip = 0,
                         .zoom = static_cast<std::uint16_t>(zoom)};
        DrawImage(id, static_cast<std::int16_t>(x), static_cast<std::int16_t>(y), &area);
        // The same area is used again with other pixels behind it, so both drawers work with
        // identical bounds and zoom.
        area.bits = model.data();
        ReferenceDrawImage(id, x, y, area);
        ASSERT_EQ(real, model) << "image " << number << " mode " << (mode >> 29) << " zoom " << zoom;
        // Counts images that changed at least one pixel. Two untouched buffers also compare equal,
        // so the equality alone would pass if nothing were ever drawn.
        drawn += std::any_of(real.begin(), real.end(), [number](std::uint8_t p) { return p != static_cast<std::uint8_t>(number); });
    }
    EXPECT_GT(drawn, ImageCount / 4) << "most draws must change pixels, or the comparison proves little";
}

TEST_F(GeneratedSet, EveryCharacterHasAGlyphWithItsAdvanceInEveryFont) {
    ASSERT_TRUE(StartLikeTheGame());
    std::vector<std::uint8_t> pixels;
    for (int font : {0, 224, 448, 672}) {
        for (int character = 32; character <= 255; ++character) {
            SCOPED_TRACE(testing::Message() << "font " << font << " character " << character);
            const ImageRecord& glyph = Glyph(font, character);
            // Codes 123 to 158 steer the text and are not printed, so they must have zero width
            // and skip the glyph checks below.
            if (character >= 123 && character <= 158) {
                EXPECT_EQ(glyph.width, 0) << "format and colour codes take no room";
                continue;
            }
            EXPECT_GE(Advance(font, character), 2);
            EXPECT_EQ(glyph.xOffset, 0);
            EXPECT_TRUE(glyph.flags & ImageFlagTransparent);
            ASSERT_TRUE(DecodeImage(glyph, pixels));
            EXPECT_TRUE(std::all_of(pixels.begin(), pixels.end(), [](std::uint8_t p) { return p <= 2; }))
                << "only body and outline pixels";
            if (font == 448) {
                // Sign texts are built from small glyphs drawn into an 8 x 8 area.
                EXPECT_LE(glyph.width, 8);
                EXPECT_GE(glyph.yOffset, 0);
                EXPECT_LE(glyph.yOffset + glyph.height, 8);
            }
        }
    }
    struct Case {
        int font;
        int character;
        int advance;
    };
    // Medium capitals are 5 pixels wide with one column to the next; small ones 3 and 1; large
    // print doubles the medium shape and its column.
    constexpr Case cases[] = {
        {224, 'A', 6}, {0, 'A', 6},   {224, 'i', 2},  {224, ' ', 4},  {224, 'M', 6},
        {448, 'A', 4}, {448, 'M', 6}, {448, ' ', 3},  {672, 'A', 12}, {672, 'i', 4},
        {672, ' ', 8}, {224, 201, 6}, {448, 201, 4},  {224, 233, 6},  {672, 209, 12},
    };
    // The accented letters in the table keep the advance of plain capitals of their font: 201
    // takes 6 in medium print and 4 in small, and 209 takes 12 in large.
    for (const Case& c : cases) {
        EXPECT_EQ(Advance(c.font, c.character), c.advance) << "font " << c.font << " character " << c.character;
    }
    for (int font : {0, 224, 448, 672}) {
        for (int digit = '1'; digit <= '9'; ++digit) {
            EXPECT_EQ(Advance(font, digit), Advance(font, '0')) << "figures line up in columns";
        }
    }
}

// The text drawer skips a line on its start row alone and a glyph on its start column: every
// inked pixel of every font must lie where it looks.
TEST_F(GeneratedSet, EveryGlyphPixelLiesWithinTheRowsAndColumnsTheTextDrawerLooksAt) {
    ASSERT_TRUE(StartLikeTheGame());
    std::vector<std::uint8_t> pixels;
    for (int font : {0, 224, 448, 672}) {
        for (int character = 32; character <= 255; ++character) {
            const ImageRecord& glyph = Glyph(font, character);
            // Glyphs without area, such as the format codes, have no pixels to place.
            if (glyph.width <= 0 || glyph.height <= 0) continue;
            ASSERT_TRUE(DecodeImage(glyph, pixels));
            for (int row = 0; row < glyph.height; ++row) {
                for (int column = 0; column < glyph.width; ++column) {
                    if (pixels[static_cast<std::size_t>(row * glyph.width + column)] == 0) continue;
                    // Offsets are relative to the point where the text is drawn, so row 2 of a
                    // glyph with offset 7 lies 9 rows below that point.
                    const int y = glyph.yOffset + row;
                    const int x = glyph.xOffset + column;
                    // The row limit is exclusive but the column limit is inclusive: a pixel in
                    // column GlyphReachRight is still allowed.
                    EXPECT_TRUE(y >= 0 && y < GlyphRows && x >= 0 && x <= GlyphReachRight)
                        << "font " << font << " character " << character << " has a pixel at " << x << "," << y;
                }
            }
        }
    }
}

TEST_F(GeneratedSet, PalettesCyclesAndColourMapsHaveTheirShapes) {
    ASSERT_TRUE(StartLikeTheGame());
    const ImageRecord& palette = ImageTable[PaletteImage];
    EXPECT_EQ(palette.width, 256);
    EXPECT_EQ(palette.xOffset, 0);
    // 256 entries of three bytes each.
    EXPECT_GE(palette.dataBytes, 768u);
    struct CycleCase {
        int first;
        int colours;
        int firstEntry;
    };
    // Each cycle has three images, one per weather level: 1227 to 1229, 1230 to 1232 and 1233 to
    // 1235. The width gives the number of colours, and the x offset names the palette entry where
    // the cycle begins.
    for (const CycleCase& cycle : {CycleCase{1227, 15, 230}, CycleCase{1230, 15, 235}, CycleCase{1233, 3, 240}}) {
        for (int level = 0; level < 3; ++level) {
            const ImageRecord& image = ImageTable[cycle.first + level];
            EXPECT_EQ(image.width, cycle.colours);
            EXPECT_EQ(image.xOffset, cycle.firstEntry);
            EXPECT_GE(image.dataBytes, static_cast<std::uint32_t>(3 * cycle.colours));
        }
        const ImageRecord& clear = ImageTable[cycle.first];
        const ImageRecord& stormy = ImageTable[cycle.first + 2];
        // Brightness reads three bytes, so this compares only the first colour of the two images.
        EXPECT_GT(Brightness(clear.data), Brightness(stormy.data)) << "stormy weather dims the cycle";
    }
    for (int colour = 0; colour < 30; ++colour) {
        SCOPED_TRACE(colour);
        // A map gives a new palette index for each of the old ones, and that index times three
        // finds the colour's bytes in the palette.
        const std::uint8_t* map = ImageTable[RemapImageTable[colour]].data;
        EXPECT_EQ(map[0], 0);
        EXPECT_EQ(map[100], 100) << "colours outside the remap range stay";
        // Below any brightness, so the first shade passes; after that each of the twelve entries
        // 243 to 254 must be at least as bright as the one before.
        int previous = -1;
        for (int entry = 243; entry <= 254; ++entry) {
            const std::uint8_t* shade = palette.data + 3 * map[entry];
            EXPECT_GE(Brightness(shade), previous) << "the ramp runs from dark to light";
            previous = Brightness(shade);
            EXPECT_TRUE(map[entry] >= 10 && map[entry] <= 229) << "onto a colour the game owns";
        }
    }
    // One byte for each pair of two colours, 256 * 256.
    EXPECT_EQ(ImageTable[RemapImageTable[30]].dataBytes, 65'536u) << "the water blend table";
    for (int gloom : {45, 46}) {
        const std::uint8_t* map = ImageTable[RemapImageTable[gloom]].data;
        for (int entry = 230; entry <= 242; ++entry) {
            EXPECT_EQ(map[entry], entry) << "animated colours carry their own weather";
        }
        // Entry 21 stands as a sample: the colour it maps to must be darker than the colour
        // itself.
        EXPECT_LT(Brightness(palette.data + 3 * map[21]), Brightness(palette.data + 3 * 21)) << "gloom darkens";
    }
    const ImageRecord& textColours = ImageTable[37'745];
    EXPECT_GE(textColours.dataBytes, 32u * 4);
}

TEST_F(GeneratedSet, TheGameReadsThePaletteAndItsCyclesAsTheyWereDesigned) {
    ASSERT_TRUE(StartLikeTheGame());
    auto matches = [](int entry, const Rgb& colour) {
        const PaletteEntry& shown = PaletteEntries[entry];
        return shown.red == colour.r && shown.green == colour.g && shown.blue == colour.b;
    };
    UploadGamePalette();
    // These entries must match the design exactly after the upload; the ends of the palette
    // outside 10 to 245 are not compared.
    for (int entry = 10; entry <= 245; ++entry) {
        EXPECT_TRUE(matches(entry, GamePalette()[static_cast<std::size_t>(entry)])) << entry;
    }
    ParkState.weatherState.gloomLevel = 0;
    // At time 0 and without gloom the animation must show the colours the upload already put
    // there, or the screen would flicker when it starts.
    UpdatePaletteEffects(0, ParkState.weatherState.gloomLevel);
    for (int entry = 230; entry <= 242; ++entry) {
        EXPECT_TRUE(matches(entry, GamePalette()[static_cast<std::size_t>(entry)])) << entry << ": no jump at the first frame";
    }
    for (int level = 1; level < WeatherLevelCount; ++level) {
        ParkState.weatherState.gloomLevel = static_cast<std::uint8_t>(level);
        UpdatePaletteEffects(0, ParkState.weatherState.gloomLevel);
        for (int cycle = 0; cycle < ColourCycleCount; ++cycle) {
            // CycleColours counts cycles from 1, while ColourCycles is indexed from 0. At time 0 a
            // cycle's first entry must show its first colour.
            const std::vector<Rgb> colours = CycleColours(cycle + 1, level);
            EXPECT_TRUE(matches(ColourCycles[cycle].firstEntry, colours[0])) << "cycle " << cycle + 1 << " level " << level;
        }
    }
    // The fixture does not reset the park state, so the gloom level is put back by hand for the
    // tests that follow.
    ParkState.weatherState.gloomLevel = 0;
}

TEST_F(GeneratedSet, SampleBankHoldsEverySoundInItsLayout) {
    const std::vector<std::uint8_t> bank = ReadWholeFile(File("Data/ZPS1.DAT"));
    ASSERT_EQ(bank.size(), SampleBankFileBytes);
    const std::uint32_t count = U32At(bank, 0);
    EXPECT_EQ(count, 48u);
    // The first sample may start only after the count and the offset table: 4 + 4 * 48 = 196
    // bytes.
    std::size_t previousEnd = 4 + 4 * count;
    for (std::uint32_t sample = 0; sample < count; ++sample) {
        SCOPED_TRACE(sample);
        const std::uint32_t offset = U32At(bank, 4 + 4 * sample);
        ASSERT_GE(offset, previousEnd) << "samples follow one another";
        const std::uint32_t length = U32At(bank, offset);
        // A sample is a 4-byte length, an 18-byte format record and then the data, so its data
        // starts 22 bytes after its offset.
        ASSERT_LE(offset + 4 + 18 + length, bank.size());
        EXPECT_EQ(U16At(bank, offset + 4), 1) << "PCM";
        EXPECT_EQ(U16At(bank, offset + 6), 1) << "mono";
        EXPECT_EQ(U32At(bank, offset + 8), 22'050u);
        // Bytes per second: 22,050 samples of two bytes each.
        EXPECT_EQ(U32At(bank, offset + 12), 44'100u);
        EXPECT_EQ(U16At(bank, offset + 16), 2);
        EXPECT_EQ(U16At(bank, offset + 18), 16);
        EXPECT_EQ(U16At(bank, offset + 20), 0);
        EXPECT_GT(length, 0u);
        bool heard = false;
        // Walks the 16-bit samples and stops at the first one above 1000, so a bank full of zeros
        // or faint noise fails while a real sound is settled quickly.
        for (std::uint32_t at = offset + 22; at + 1 < offset + 22 + length && !heard; at += 2) {
            heard = static_cast<std::int16_t>(U16At(bank, at)) > 1000;
        }
        EXPECT_TRUE(heard) << "not silent";
        previousEnd = offset + 22 + length;
    }
}

TEST_F(GeneratedSet, StreamsAreWaveFilesOfTheOneFormat) {
    int streams = 0;
    for (int number = 0; number < DataFileCount; ++number) {
        const char* path = DataFilePathTable[number];
        // The sample bank and the scenario list have ZPS names as well but are no wave files; they
        // have tests of their own.
        if (!path || !std::strstr(path, "ZPS") || number == DataFileSampleBank || number == DataFileScenarioList) {
            continue;
        }
        SCOPED_TRACE(path);
        std::string file = File(path);
        // The table's paths may use backslashes, which do not separate folders here.
        std::replace(file.begin(), file.end(), '\\', '/');
        const std::vector<std::uint8_t> wave = ReadWholeFile(file);
        ASSERT_GE(wave.size(), StreamWaveHeaderBytes);
        EXPECT_EQ(std::memcmp(wave.data(), "RIFF", 4), 0);
        // The RIFF size leaves out the 8 bytes of its own tag and size field.
        EXPECT_EQ(U32At(wave, 4), wave.size() - 8);
        EXPECT_EQ(std::memcmp(wave.data() + 8, "WAVEfmt ", 8), 0);
        EXPECT_EQ(U32At(wave, 16), 16u);
        EXPECT_EQ(U16At(wave, 20), 1);
        EXPECT_EQ(U16At(wave, 22), StreamChannelCount);
        EXPECT_EQ(U32At(wave, 24), StreamSampleRate);
        EXPECT_EQ(U16At(wave, 34), StreamBitsPerSample);
        EXPECT_EQ(std::memcmp(wave.data() + 36, "data", 4), 0);
        // The data size covers the rest of the file after the header, so nothing may follow the
        // samples.
        EXPECT_EQ(U32At(wave, 40), wave.size() - StreamWaveHeaderBytes);
        ++streams;
    }
    EXPECT_EQ(streams, 34) << "ZPS2 to ZPS35";
}

TEST_F(GeneratedSet, ChunkStreamFilesVerifyAndDecode) {
    struct Case {
        const char* file;
        ChunkKind kind;
        std::size_t bytes;
    };
    const Case cases[] = {
        {"Data/ZPS0.DAT", ChunkFileKindGame, 14'876},
        {"Scenarios/SC.IDX", ChunkFileKindGame, 14'864},
        {"Data/QB.DAT", ChunkFileKindScenario, sizeof(ParkStateBlock)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        std::vector<std::uint8_t> image(c.bytes);
        // The chunk reader works on the globals ChunkFileHandle and ChunkFileKind, so both are set
        // before the checksum is verified and reading begins.
        ChunkFileHandle = OpenFileForRead(File(c.file).c_str());
        ASSERT_NE(ChunkFileHandle, NoFileHandle);
        ChunkFileKind = c.kind;
        EXPECT_TRUE(VerifyChecksumGame());
        BeginChunkRead();
        EXPECT_TRUE(ReadChunkBytes(image.data(), image.size()));
        // Together with the read above this pins the decoded size exactly: a shorter stream fails
        // the read, and a longer one is not at its end.
        EXPECT_TRUE(ChunkReadAtEnd());
        CloseFileHandle(ChunkFileHandle);
        ChunkFileHandle = NoFileHandle;
        if (c.kind == ChunkFileKindGame) {
            EXPECT_EQ(U32At(image, 10'240), 0x80000000u) << "no best result";
            EXPECT_EQ(image[0], 0) << "no scenario files yet";
        }
        // Only the first case has this size, and the second file is too short to hold the word at
        // 14,864. A clear bit means an open slot: 0xFFFFFFE0 clears bits 0 to 4, and 0xFFFFE0FF
        // clears bits 8 to 12 of the second word, which are slots 32 + 8 = 40 to 44.
        if (c.bytes == 14'876) {
            EXPECT_EQ(U32At(image, 14'860), 0xFFFFFFE0u) << "slots 0 to 4 open";
            EXPECT_EQ(U32At(image, 14'864), 0xFFFFE0FFu) << "slots 40 to 44 open";
        }
        if (c.kind == ChunkFileKindScenario) {
            EXPECT_EQ(U16At(image, offsetof(ParkStateBlock, scenarioNumber)), 21) << "the bonus scenario's slot";
        }
    }
}

TEST_F(GeneratedSet, GeneratingAgainGivesTheSameBytes) {
    TempFolder again;
    std::string error;
    ASSERT_TRUE(GenerateInstallRoot(again.path(), error)) << error;
    int files = 0;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(Root->path())) {
        if (!entry.is_regular_file()) {
            continue;
        }
        // The path relative to the first root names the matching file in the second one.
        const std::string relative = fs::relative(entry.path(), Root->path()).string();
        SCOPED_TRACE(relative);
        // Compares inside EXPECT_TRUE, so a mismatch reports the file's name without printing both
        // files' bytes.
        EXPECT_TRUE(ReadWholeFile(entry.path().string()) == ReadWholeFile(again.File(relative)));
        ++files;
    }
    // An empty folder would pass the loop without comparing anything, so a minimum number of files
    // is required.
    EXPECT_GT(files, 40);
}
