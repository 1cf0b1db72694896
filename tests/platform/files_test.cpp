#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "platform/files.h"
#include "support/temp_folder.h"

namespace {

std::vector<std::uint8_t> Pattern(std::size_t size) {
    std::vector<std::uint8_t> bytes(size);
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(i * 31 + i / 251);
    return bytes;
}

}  // namespace

TEST(Files, ReadToEndFromTheMiddleAndSeekFromEnd) {
    TempFolder folder;
    auto bytes = Pattern(1000);
    WriteWholeFile(folder.File("a.bin"), bytes);
    FileHandle handle = OpenFileForRead(folder.File("a.bin").c_str());
    ASSERT_GT(handle, 0);
    EXPECT_EQ(SeekFileFromEnd(handle, 0), 1000);
    EXPECT_EQ(SeekFileFromStart(handle, 400), 400);
    std::vector<std::uint8_t> rest(2000, 0xEE);
    EXPECT_EQ(ReadFileBytes(handle, rest.data(), ReadToEnd, rest.size()), 600);
    EXPECT_TRUE(std::equal(rest.begin(), rest.begin() + 600, bytes.begin() + 400));
    EXPECT_EQ(rest[600], 0xEE);
    EXPECT_EQ(ReadFileBytes(handle, rest.data(), 10, rest.size()), 0) << "at the end";
    EXPECT_EQ(CloseFileHandle(handle), 1);
}

TEST(Files, ReadsNeverPassTheCallersCapacity) {
    TempFolder folder;
    WriteWholeFile(folder.File("a.bin"), Pattern(300));
    FileHandle handle = OpenFileForRead(folder.File("a.bin").c_str());
    std::uint8_t small[17];
    small[16] = 0xAB;
    EXPECT_EQ(ReadFileBytes(handle, small, 100, 16), 16);
    EXPECT_EQ(small[16], 0xAB);
    EXPECT_EQ(ReadFileBytes(handle, small, ReadToEnd, 16), 16);
    EXPECT_EQ(small[0], Pattern(300)[16]);
    CloseFileHandle(handle);
}

// Random reads and seeks through the read-ahead buffer agree with the file's bytes.
TEST(Files, ReadAheadAgreesWithTheFileUnderSeeks) {
    TempFolder folder;
    auto bytes = Pattern(300'000);
    WriteWholeFile(folder.File("big.bin"), bytes);
    FileHandle handle = OpenFileForRead(folder.File("big.bin").c_str());
    std::mt19937 random(3);
    std::size_t position = 0;
    std::vector<std::uint8_t> chunk(200'000);
    for (int step = 0; step < 300; ++step) {
        if (random() % 5 == 0) {
            position = random() % (bytes.size() + 10);
            std::int32_t at = SeekFileFromStart(handle, static_cast<std::int32_t>(position));
            ASSERT_EQ(at, static_cast<std::int32_t>(position));
        }
        std::size_t count = random() % 3 == 0 ? random() % 100'000 : random() % 1500;
        std::int32_t got = ReadFileBytes(handle, chunk.data(), static_cast<std::int32_t>(count), chunk.size());
        std::size_t expected = position >= bytes.size() ? 0 : std::min(count, bytes.size() - position);
        ASSERT_EQ(got, static_cast<std::int32_t>(expected)) << "step " << step;
        ASSERT_TRUE(std::equal(chunk.begin(), chunk.begin() + got, bytes.begin() + static_cast<long>(position)));
        position += expected;
    }
    CloseFileHandle(handle);
}

TEST(Files, GamePathsResolveBackslashesAndCase) {
    TempFolder folder;
    std::string base = folder.path();
    WriteWholeFile(folder.File("Mixed.DAT"), {1, 2, 3});
    std::string gamePath = base + "\\mixed.dat";
    FileHandle handle = OpenFileForRead(gamePath.c_str());
    ASSERT_GT(handle, 0);
    std::uint8_t got[3];
    EXPECT_EQ(ReadFileBytes(handle, got, ReadToEnd, sizeof got), 3);
    CloseFileHandle(handle);
    EXPECT_EQ(DeleteFileByName((base + "\\MIXED.dat").c_str()), 0);
    EXPECT_EQ(OpenFileForRead(gamePath.c_str()), NoFileHandle);
    EXPECT_EQ(DeleteFileByName(gamePath.c_str()), -1);
}

TEST(Files, RenameReplacesTheTargetWhole) {
    TempFolder folder;
    WriteWholeFile(folder.File("new.tmp"), {7, 7});
    WriteWholeFile(folder.File("Old.CFG"), {1, 2, 3});
    std::string from = folder.path() + "\\new.tmp";
    std::string to = folder.path() + "\\old.cfg";
    EXPECT_EQ(RenameFileReplacing(from.c_str(), to.c_str()), 0);
    EXPECT_EQ(ReadWholeFile(folder.File("Old.CFG")), (std::vector<std::uint8_t>{7, 7}));
    EXPECT_EQ(RenameFileReplacing(from.c_str(), to.c_str()), -1) << "nothing to rename";
    EXPECT_EQ(ReadWholeFile(folder.File("Old.CFG")), (std::vector<std::uint8_t>{7, 7}));
}
