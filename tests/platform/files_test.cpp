/*
 * Tests the game's file calls: reading with read-ahead, gathered writing, seeking, deleting,
 * renaming, wildcard matching and folder searches. Files are prepared and checked through separate
 * helpers, so the calls under test are compared with bytes they did not produce themselves.
 * Handles and searches come from limited tables, which is why tests close what they open. Several
 * tests use a path whose case or slashes differ from those on the disk.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "platform/files.h"
#include "support/temp_folder.h"

namespace {

std::vector<std::uint8_t> Pattern(std::size_t size) {
    std::vector<std::uint8_t> bytes(size);
    // Without the second term the bytes would repeat every 256, and data read from the wrong block
    // could pass unnoticed. With it, byte 0 is 0 and byte 256 is 1.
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
    // A seek returns the new position, so going to the end with offset 0 gives the file's size.
    EXPECT_EQ(SeekFileFromEnd(handle, 0), 1000);
    EXPECT_EQ(SeekFileFromStart(handle, 400), 400);
    // The buffer is larger than the 600 bytes left after position 400. Its filler shows at index
    // 600 that nothing was written beyond the bytes reported.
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
    // A guard byte just past the 16 the calls are told about. Neither a count of 100 nor ReadToEnd
    // may reach it.
    small[16] = 0xAB;
    EXPECT_EQ(ReadFileBytes(handle, small, 100, 16), 16);
    EXPECT_EQ(small[16], 0xAB);
    EXPECT_EQ(ReadFileBytes(handle, small, ReadToEnd, 16), 16);
    // The second read goes on at offset 16, so bytes held back by the capacity are not lost: the
    // first one is 16 * 31 = 496, which is 240 as a byte.
    EXPECT_EQ(small[0], Pattern(300)[16]);
    CloseFileHandle(handle);
}

// Random reads and seeks through the read-ahead buffer agree with the file's bytes.
TEST(Files, ReadAheadAgreesWithTheFileUnderSeeks) {
    TempFolder folder;
    auto bytes = Pattern(300'000);
    WriteWholeFile(folder.File("big.bin"), bytes);
    FileHandle handle = OpenFileForRead(folder.File("big.bin").c_str());
    // The fixed seed makes each run take the same steps, so a failing step number can be
    // reproduced.
    std::mt19937 random(3);
    std::size_t position = 0;
    std::vector<std::uint8_t> chunk(200'000);
    for (int step = 0; step < 300; ++step) {
        if (random() % 5 == 0) {
            // The target may lie up to 9 bytes past the end. Such a seek succeeds, and a read from
            // there gives 0 bytes.
            position = random() % (bytes.size() + 10);
            std::int32_t at = SeekFileFromStart(handle, static_cast<std::int32_t>(position));
            ASSERT_EQ(at, static_cast<std::int32_t>(position));
        }
        // About a third of the reads can be as long as 99,999 bytes and the rest stay under 1500,
        // so the buffer meets both small steps and large jumps.
        std::size_t count = random() % 3 == 0 ? random() % 100'000 : random() % 1500;
        std::int32_t got = ReadFileBytes(handle, chunk.data(), static_cast<std::int32_t>(count), chunk.size());
        std::size_t expected = position >= bytes.size() ? 0 : std::min(count, bytes.size() - position);
        ASSERT_EQ(got, static_cast<std::int32_t>(expected)) << "step " << step;
        ASSERT_TRUE(std::equal(chunk.begin(), chunk.begin() + got, bytes.begin() + static_cast<long>(position)));
        // Moves on by the bytes really delivered, not by the count asked, so that near the end
        // this model stays in step with the handle.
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
    // Deleting finds the file by the same case-blind rule, here with yet another spelling. It
    // returns 0 when the file is gone and -1 when there was nothing to delete.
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
    // The target is given in lower case, yet the contents must land in the existing Old.CFG. The
    // second attempt has no source any more and must leave the target as it is.
    EXPECT_EQ(RenameFileReplacing(from.c_str(), to.c_str()), 0);
    EXPECT_EQ(ReadWholeFile(folder.File("Old.CFG")), (std::vector<std::uint8_t>{7, 7}));
    EXPECT_EQ(RenameFileReplacing(from.c_str(), to.c_str()), -1) << "nothing to rename";
    EXPECT_EQ(ReadWholeFile(folder.File("Old.CFG")), (std::vector<std::uint8_t>{7, 7}));
}

// With standard input closed the system hands out descriptor 0; the game's handle must still be
// non-zero, since 0 is the game's "no file".
TEST(Files, HandlesAreNeverZeroWithStandardInputClosed) {
    TempFolder folder;
    WriteWholeFile(folder.File("a.bin"), {9, 8, 7});
    // Keeps a copy of standard input, so it can be put back for the tests that follow.
    int savedInput = dup(0);
    ASSERT_GE(savedInput, 0);
    // The system gives out the lowest free descriptor, so the next open gets 0.
    close(0);
    FileHandle handle = OpenFileForRead(folder.File("a.bin").c_str());
    std::uint8_t got[3] = {};
    std::int32_t read = ReadFileBytes(handle, got, ReadToEnd, sizeof got);
    std::int32_t closed = CloseFileHandle(handle);
    // Input is restored before the results are checked, so no check runs while descriptor 0 is
    // missing.
    dup2(savedInput, 0);
    close(savedInput);
    EXPECT_GT(handle, 0);
    EXPECT_EQ(read, 3);
    EXPECT_EQ(got[2], 7);
    EXPECT_EQ(closed, 1);
}

TEST(Files, UnknownHandlesFailCleanly) {
    std::uint8_t byte = 0;
    // Covers zero, a negative number, and values at and just past the table's limit, so the bounds
    // have to be tested before a slot is touched.
    for (FileHandle handle : {0, -1, MaxOpenFiles, MaxOpenFiles + 1, 12345}) {
        SCOPED_TRACE(handle);
        EXPECT_EQ(ReadFileBytes(handle, &byte, 1, 1), -1);
        EXPECT_EQ(WriteFileBytes(handle, &byte, 1), -1);
        EXPECT_EQ(SeekFileFromEnd(handle, 0), -1);
        // The result 0 is what a close gives when gathered bytes could not be written, so an
        // unknown handle must not produce it.
        EXPECT_NE(CloseFileHandle(handle), 0);
    }
}

TEST(Files, WrittenFilesReadBackAndCreateReplacesTheOldContents) {
    TempFolder folder;
    WriteWholeFile(folder.File("Park.SV4"), Pattern(500));
    std::string gamePath = folder.path() + "\\park.sv4";
    // Creating empties the 500-byte file. The seek to the end then gives 4, which shows that
    // nothing of the old contents is left behind the new bytes.
    FileHandle handle = CreateFileForWrite(gamePath.c_str());
    ASSERT_GT(handle, 0);
    const std::uint8_t bytes[] = {1, 2, 3, 4};
    EXPECT_EQ(WriteFileBytes(handle, bytes, 4), 4);
    EXPECT_EQ(SeekFileFromEnd(handle, 0), 4);
    EXPECT_EQ(CloseFileHandle(handle), 1);
    EXPECT_EQ(ReadWholeFile(folder.File("Park.SV4")), (std::vector<std::uint8_t>{1, 2, 3, 4}))
        << "the existing file, whatever its case, is the one written";
    EXPECT_FALSE(std::filesystem::exists(folder.File("park.sv4")));
}

TEST(FileMatching, WildcardsIgnoreCase) {
    struct Case { const char* pattern; const char* name; bool matches; };
    // The pattern must cover the whole name; a star may stand for nothing, while a question mark
    // needs exactly one character. For "A*B*C" against "abcabc" the first c is not the end of the
    // name, so the matcher has to go back and let a star take more.
    constexpr Case cases[] = {
        {"*.SV4", "park1.sv4", true},
        {"*.SV4", "Park1.SV4", true},
        {"*.SV4", ".sv4", true},
        {"*.SV4", "park1.sv40", false},
        {"*.SV4", "park1sv4", false},
        {"*.SV4", "park1.sv4.bak", false},
        {"?.TD4", "a.td4", true},
        {"?.TD4", "ab.td4", false},
        {"?.TD4", ".td4", false},
        {"A*B*C", "aXbYc", true},
        {"A*B*C", "abcabc", true},
        {"A*B*C", "abcab", false},
        {"*", "", true},
        {"", "", true},
        {"", "a", false},
        {"**x", "aax", true},
        {"scr?.pcx", "SCR1.PCX", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pattern) + " / " + c.name);
        EXPECT_EQ(MatchesFilePattern(c.pattern, c.name), c.matches);
    }
}

namespace {

// Runs a whole search and returns the names in the order found. When sizes is given, it receives
// one entry per name, at the same index.
std::vector<std::string> SearchAll(const std::string& pattern, std::vector<std::uint64_t>* sizes = nullptr) {
    std::vector<std::string> names;
    FileSearchRecord found;
    FileSearchHandle search = FindFirstFileMatch(pattern.c_str(), &found);
    // No match and a missing folder both come back as -1, and both give an empty list.
    if (search == -1) return names;
    EXPECT_NE(search, 0);
    // The first call has already filled the record, so it is stored before the next one is asked
    // for.
    do {
        names.push_back(found.fileName);
        // The size comes in two 32-bit halves. A high word of 1 and a low word of 5 make
        // 4294967301.
        if (sizes) sizes->push_back((std::uint64_t{found.sizeHigh} << 32) | found.sizeLow);
    } while (FindNextFileMatch(search, &found) == 1);
    EXPECT_EQ(FindNextFileMatch(search, &found), 0) << "stays at the end";
    CloseFileSearch(search);
    return names;
}

}  // namespace

TEST(FileSearch, FindsRegularFilesByPatternInAGamePathFolder) {
    TempFolder folder;
    std::filesystem::create_directory(folder.File("Saved Games"));
    // This folder's name matches the pattern, so only its kind can keep it out of the result.
    std::filesystem::create_directory(folder.File("Saved Games/Folder.SV4"));
    WriteWholeFile(folder.File("Saved Games/One.SV4"), Pattern(10));
    WriteWholeFile(folder.File("Saved Games/two.sv4"), Pattern(300));
    WriteWholeFile(folder.File("Saved Games/three.SC4"), Pattern(1));
    std::vector<std::uint64_t> sizes;
    std::vector<std::string> names = SearchAll(folder.path() + "\\saved games\\*.SV4", &sizes);
    std::vector<std::pair<std::string, std::uint64_t>> pairs;
    // The search promises no order, so each name is tied to its size before sorting; sorting the
    // names alone would break the match by index.
    for (std::size_t i = 0; i < names.size(); ++i) pairs.emplace_back(names[i], sizes[i]);
    std::sort(pairs.begin(), pairs.end());
    EXPECT_EQ(pairs, (std::vector<std::pair<std::string, std::uint64_t>>{{"One.SV4", 10}, {"two.sv4", 300}}))
        << "the folder named like a saved game is not found";
    EXPECT_TRUE(SearchAll(folder.path() + "\\Saved Games\\*.TD4").empty());
    EXPECT_TRUE(SearchAll(folder.path() + "\\Missing\\*.SV4").empty());
    // A pattern without wildcards still goes through the search and returns the name as spelled on
    // the disk.
    EXPECT_EQ(SearchAll(folder.path() + "/Saved Games/THREE.sc4"), (std::vector<std::string>{"three.SC4"}));
}

TEST(FileSearch, LargeFileSizesKeepTheirHighWord) {
    TempFolder folder;
    std::string path = folder.File("big.SC4");
    WriteWholeFile(path, {});
    // The size is 2^32 + 5, so a result that lost its high word would be 5.
    std::filesystem::resize_file(path, (std::uint64_t{1} << 32) + 5);   // sparse
    std::vector<std::uint64_t> sizes;
    EXPECT_EQ(SearchAll(folder.path() + "\\*.sc4", &sizes).size(), 1u);
    EXPECT_EQ(sizes, (std::vector<std::uint64_t>{(std::uint64_t{1} << 32) + 5}));
}

TEST(FileSearch, OpenSearchesAreLimitedAndSlotsComeBack) {
    TempFolder folder;
    WriteWholeFile(folder.File("a.dat"), {1});
    std::string pattern = folder.path() + "\\*.DAT";
    FileSearchRecord found;
    std::vector<FileSearchHandle> searches;
    // The searches all run over the same folder at once, and each holds a slot until it is closed.
    for (int i = 0; i < MaxFileSearches; ++i) {
        searches.push_back(FindFirstFileMatch(pattern.c_str(), &found));
        ASSERT_GT(searches.back(), 0);
    }
    EXPECT_EQ(FindFirstFileMatch(pattern.c_str(), &found), -1);
    CloseFileSearch(searches.back());
    CloseFileSearch(searches.back());   // twice is harmless
    // The slot freed above can be taken again, although it was closed twice.
    searches.back() = FindFirstFileMatch(pattern.c_str(), &found);
    EXPECT_GT(searches.back(), 0);
    for (FileSearchHandle search : searches) CloseFileSearch(search);
    // A closed search answers like one that has reached its end, so a loop that goes on while the
    // result is 1 stops.
    EXPECT_EQ(FindNextFileMatch(searches.front(), &found), 0) << "a closed search";
}

// Writes are gathered: mixed small and large writes arrive whole and in order, and seeks and the
// size see every byte written before them.
TEST(Files, GatheredWritesArriveInOrder) {
    TempFolder folder;
    std::string path = folder.File("out.bin");
    std::vector<std::uint8_t> data = Pattern(300'000);
    FileHandle handle = CreateFileForWrite(path.c_str());
    ASSERT_GT(handle, 0);
    std::mt19937 random(5);
    std::size_t at = 0;
    while (at < data.size()) {
        // One write in four is 70,000 bytes and the others 1 to 3000, so small gathered pieces and
        // large ones follow each other in changing order. The minimum trims the last write to end
        // exactly at 300,000.
        std::size_t size = std::min<std::size_t>(data.size() - at, random() % 4 == 0 ? 70'000 : 1 + random() % 3000);
        ASSERT_EQ(WriteFileBytes(handle, data.data() + at, static_cast<std::int32_t>(size)), static_cast<std::int32_t>(size));
        at += size;
        if (random() % 20 == 0) {
            // The position must include bytes that are still gathered. The seek also leaves the
            // handle at the end, so the next write continues where the last one stopped.
            ASSERT_EQ(SeekFileFromEnd(handle, 0), static_cast<std::int32_t>(at));
        }
    }
    EXPECT_EQ(CloseFileHandle(handle), 1);
    EXPECT_EQ(ReadWholeFile(path), data);
}

// A write that fails only when the gathered bytes go out is still reported: by the flush to the
// disk and by the close.
TEST(Files, AGatheredWriteThatFailsIsReportedByFlushAndClose) {
    // On Linux each write to this device fails as if the disk were full, which gives a failure
    // without filling one.
    if (access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full";
    const std::uint8_t bytes[16] = {};
    FileHandle handle = CreateFileForWrite("/dev/full");
    ASSERT_GT(handle, 0);
    // The 16 bytes are merely gathered at this point, so the write reports success; the device
    // refuses them at the flush, which returns 0.
    EXPECT_EQ(WriteFileBytes(handle, bytes, sizeof bytes), 16);
    EXPECT_EQ(FlushFileToDisk(handle), 0);
    EXPECT_EQ(WriteFileBytes(handle, bytes, sizeof bytes), -1) << "the handle stays failed";
    EXPECT_EQ(CloseFileHandle(handle), 0);
    // The second round leaves out the flush, so the close is the first call to send the bytes out
    // and the only one that can report the loss.
    handle = CreateFileForWrite("/dev/full");
    ASSERT_GT(handle, 0);
    EXPECT_EQ(WriteFileBytes(handle, bytes, sizeof bytes), 16);
    EXPECT_EQ(CloseFileHandle(handle), 0);
}
