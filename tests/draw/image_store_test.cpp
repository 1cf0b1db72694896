/*
 * Checks that the image store loads an index file and a data file into ImageTable, and that it
 * refuses inconsistent ones. The good and the damaged files are built in memory with ImageSet.
 * They then reach the store by one of two routes: written to a temporary folder and read by
 * LoadSpriteData, or handed as bytes to InstallImageTable. The first route reports failure by
 * throwing a FrameAbandon after filling in the error texts, the second by returning false.
 * ImageTable and the error variables are global, so the fixture resets them before each test.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "draw/frame_abandon.h"
#include "draw/image_draw.h"
#include "draw/image_store.h"
#include "platform/shell.h"
#include "support/image_set.h"
#include "support/temp_folder.h"

namespace {

// Pixel i has the value i % 7, so the data repeat every seven bytes and give a back-reference
// packer something to shorten. Value 0 turns up at pixels 0, 7, 14 and so on, mixing zeros in with
// the default transparent flag.
ImageSetEntry Entry(int number, std::int16_t width, std::int16_t height, std::uint16_t flags = ImageFlagTransparent) {
    ImageSetEntry entry{.number = number, .width = width, .height = height, .flags = flags};
    entry.pixels.resize(static_cast<std::size_t>(width * height));
    for (std::size_t i = 0; i < entry.pixels.size(); ++i) entry.pixels[i] = static_cast<std::uint8_t>(i % 7);
    return entry;
}

class ImageStoreTest : public ::testing::Test {
protected:
    // Unloading comes before the store is pointed at the new folder, so a table left by an earlier
    // test cannot satisfy an expectation here.
    void SetUp() override {
        ResetShellState();
        UnloadSpriteData();
        PointImageStoreAt(folder_.path());
    }
    // The table is dropped while folder_ still exists: gtest destroys the fixture's members only
    // after TearDown, so the records never outlive the files they point into.
    void TearDown() override {
        UnloadSpriteData();
        PointImageStoreAt("");
    }
    TempFolder folder_;
};

// True only for an abandon with the fatal reason. A normal return and an abandon for another
// reason both give false, and an exception of another type passes through and fails the test.
bool LoadAbandons() {
    try {
        LoadSpriteData();
    } catch (const FrameAbandon& abandon) {
        return abandon.reason == FrameAbandonReasonFatalError;
    }
    return false;
}

}  // namespace

TEST_F(ImageStoreTest, LoadPointsRecordsIntoTheMappedFile) {
    ImageSet set;
    set.AddColourMaps();
    ImageSetEntry plain = Entry(10, 3, 2);
    // A negative and a positive offset together show that the sign survives the trip through the
    // file.
    plain.xOffset = -4;
    plain.yOffset = 7;
    set.Add(plain, ImageSetPlain);
    set.Add(Entry(11, 40, 30), ImageSetBackReferences);
    // Nothing below looks at image 12. It is here so that a row-run image passes the loader's
    // checks, which the zero ErrorPending confirms.
    set.Add(Entry(12, 20, 5), ImageSetRowRuns);
    set.WriteFiles(folder_.path());
    LoadSpriteData();
    EXPECT_EQ(ErrorPending, 0u);
    const ImageRecord& record = ImageTable[10];
    EXPECT_EQ(record.width, 3);
    EXPECT_EQ(record.xOffset, -4);
    EXPECT_EQ(record.yOffset, 7);
    // 3 x 2 pixels at one byte each; a plain image is stored without any packing overhead.
    EXPECT_EQ(record.dataBytes, 6u);
    EXPECT_EQ(std::memcmp(record.data, plain.pixels.data(), 6), 0);
    // Entry asked only for the transparent flag, so the back-reference flag comes from the way the
    // image was added.
    EXPECT_EQ(ImageTable[11].flags, ImageFlagTransparent | ImageFlagBackReferences);
    // Unpacked, the image would take 40 x 30 = 1,200 bytes. A smaller figure shows that dataBytes
    // counts the stored form, not the pixels.
    EXPECT_LT(ImageTable[11].dataBytes, 1200u);
    EXPECT_EQ(ImageTable[RemapImageTable[3]].data[5], TestColourMap(3, 5));
}

TEST_F(ImageStoreTest, RefusesDamagedSetsAndKeepsTheTable) {
    ImageSet good;
    good.AddColourMaps();
    // An ASSERT, because the loop below compares against this table and means nothing without it.
    ASSERT_TRUE(InstallImageTable(good.IndexBytes(), good.DataBytes()));
    const ImageRecord before = ImageTable[RemapImageTable[0]];

    struct Case {
        const char* what;
        // A damage function may edit the index bytes directly or change the set. After changing
        // the set it must take the index again, since the caller fetched its copy beforehand.
        void (*damage)(ImageSet& set, std::vector<std::uint8_t>& index);
    };
    const Case cases[] = {
        {"index one record short", [](ImageSet&, std::vector<std::uint8_t>& index) { index.erase(index.end() - 16, index.end()); }},
        {"index one byte long", [](ImageSet&, std::vector<std::uint8_t>& index) { index.push_back(0); }},
        {"data offset past the file", [](ImageSet& set, std::vector<std::uint8_t>& index) {
             // A single pixel is the smallest demand on the data, so the offset alone causes the
             // refusal.
             set.Record(5) = ImageFileRecord{.dataOffset = 0x7FFFFFFF, .width = 1, .height = 1, .xOffset = 0, .yOffset = 0, .flags = 0, .smallerImage = 0};
             index = set.IndexBytes();
         }},
        {"plain data running past the end", [](ImageSet& set, std::vector<std::uint8_t>& index) {
             // 10 x 10 needs 100 bytes and three are supplied.
             set.AddRaw(5, ImageFileRecord{.dataOffset = 0, .width = 10, .height = 10, .xOffset = 0, .yOffset = 0, .flags = 0, .smallerImage = 0}, {1, 2, 3});
             index = set.IndexBytes();
         }},
        {"packed image larger than the decode buffer", [](ImageSet& set, std::vector<std::uint8_t>& index) {
             // 200 x 200 unpacks to 40,000 pixels. The packed data are well formed, so the refusal
             // rests on the unpacked size.
             set.Add(Entry(5, 200, 200), ImageSetBackReferences);
             index = set.IndexBytes();
         }},
        {"packed stream with a zero control byte", [](ImageSet& set, std::vector<std::uint8_t>& index) {
             set.AddRaw(5, ImageFileRecord{.dataOffset = 0, .width = 2, .height = 1, .xOffset = 0, .yOffset = 0, .flags = ImageFlagBackReferences, .smallerImage = 0}, {0, 0, 0});
             index = set.IndexBytes();
         }},
        {"row run past the width", [](ImageSet& set, std::vector<std::uint8_t>& index) {
             // Two pixels placed from column 1 would end at column 3 of a row that is only 2 wide.
             set.AddRaw(5, ImageFileRecord{.dataOffset = 0, .width = 2, .height = 1, .xOffset = 0, .yOffset = 0, .flags = ImageFlagRowRuns, .smallerImage = 0}, {2, 0, 0x82, 1, 7, 7});
             index = set.IndexBytes();
         }},
        {"both packed forms", [](ImageSet& set, std::vector<std::uint8_t>& index) {
             set.AddRaw(5, ImageFileRecord{.dataOffset = 0, .width = 1, .height = 1, .xOffset = 0, .yOffset = 0, .flags = ImageFlagRowRuns | ImageFlagBackReferences, .smallerImage = 0}, {2, 0, 0x81, 0, 7});
             index = set.IndexBytes();
         }},
        {"negative width", [](ImageSet& set, std::vector<std::uint8_t>& index) {
             // -1 x 1 makes a negative byte count, which a signed "fits in the file" comparison
             // alone would let through.
             set.AddRaw(5, ImageFileRecord{.dataOffset = 0, .width = -1, .height = 1, .xOffset = 0, .yOffset = 0, .flags = 0, .smallerImage = 0}, {});
             index = set.IndexBytes();
         }},
        {"colour map too small", [](ImageSet& set, std::vector<std::uint8_t>& index) {
             // A consistent image in itself, 255 bytes for 255 x 1. It fails because of its
             // number: a colour map needs an entry for each of the 256 byte values.
             set.AddRaw(RemapImageTable[40], ImageFileRecord{.dataOffset = 0, .width = 255, .height = 1, .xOffset = 0, .yOffset = 0, .flags = 0, .smallerImage = 0}, std::vector<std::uint8_t>(255));
             index = set.IndexBytes();
         }},
        {"colour map packed", [](ImageSet& set, std::vector<std::uint8_t>& index) {
             // The size is right here and only the packing is wrong. Colour maps are indexed
             // directly, as data[5] is in the load test, which packed bytes cannot serve.
             ImageSetEntry map = Entry(RemapImageTable[2], 256, 1, 0);
             set.Add(map, ImageSetBackReferences);
             index = set.IndexBytes();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ImageSet set;
        set.AddColourMaps();
        std::vector<std::uint8_t> index = set.IndexBytes();
        c.damage(set, index);
        // DataBytes is read after the damage, so bytes added by the case are included.
        EXPECT_FALSE(InstallImageTable(index, set.DataBytes()));
        EXPECT_EQ(ImageTable[RemapImageTable[0]].data, before.data) << "the table is untouched";
    }
}

TEST_F(ImageStoreTest, MissingOrDamagedFilesAreFatal) {
    EXPECT_TRUE(LoadAbandons()) << "no files";
    EXPECT_STREQ(ErrorCaption, "Game Initialization Failed");
    EXPECT_STREQ(ErrorText, "Unable to access graphic data file");

    ImageSet set;
    set.AddColourMaps();
    set.WriteFiles(folder_.path());
    std::vector<std::uint8_t> index = set.IndexBytes();
    index.pop_back();
    // The valid index written just before is replaced by one that is a byte short, while the data
    // file stays good.
    WriteWholeFile(folder_.File("Data/ZPG1I.DAT"), index);
    // Clears what the first failure left behind, so the ErrorPending checked below belongs to the
    // second.
    ResetShellState();
    EXPECT_TRUE(LoadAbandons()) << "short index";
    EXPECT_EQ(ErrorPending, 1u);
    EXPECT_EQ(ImageTable[RemapImageTable[0]].data, nullptr);
}
