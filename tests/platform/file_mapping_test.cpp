/*
 * Tests mapping files into memory through game-style paths, for reading and for reading and
 * writing. Each test works in its own temporary folder, maps a file, checks the view's address and
 * size, and releases it by address. Refusals show as a null view. For writable views the file is
 * read back after the unmap, since what counts there is its contents and length on the disk.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <vector>

#include "platform/file_mapping.h"
#include "support/temp_folder.h"

TEST(FileMapping, MapsWholeFilesReadOnly) {
    TempFolder folder;
    WriteWholeFile(folder.File("Data.bin"), {1, 2, 3, 4, 5});
    // The backslash and the different case must still lead to Data.bin.
    std::string gamePath = folder.path() + "\\data.BIN";
    MappedFileView view = MapFileIntoMemory(gamePath.c_str(), FileMapModeReadOnly, 0);
    ASSERT_NE(view.view, nullptr);
    EXPECT_EQ(view.size, 5u);
    EXPECT_EQ(static_cast<const std::uint8_t*>(view.view)[4], 5);
    EXPECT_NE(UnmapFileView(view.view), 0);
    // Views are looked up by address, so a released address is no longer known and gives 0 instead
    // of being unmapped again.
    EXPECT_EQ(UnmapFileView(view.view), 0) << "already unmapped";
    EXPECT_EQ(UnmapFileView(nullptr), 0);
}

TEST(FileMapping, RefusesWhatCannotBeMapped) {
    TempFolder folder;
    WriteWholeFile(folder.File("empty.bin"), {});
    WriteWholeFile(folder.File("small.bin"), {1, 2});
    EXPECT_EQ(MapFileIntoMemory(folder.File("missing.bin").c_str(), FileMapModeReadOnly, 0).view, nullptr);
    EXPECT_EQ(MapFileIntoMemory(folder.File("empty.bin").c_str(), FileMapModeReadOnly, 0).view, nullptr);
    // Three bytes are asked of a file that has two. A read-only mapping cannot make the file
    // longer, so the request is refused instead of giving a view that runs past the end.
    EXPECT_EQ(MapFileIntoMemory(folder.File("small.bin").c_str(), FileMapModeReadOnly, 3).view, nullptr);
    EXPECT_EQ(MapFileIntoMemory(folder.path().c_str(), FileMapModeReadOnly, 0).view, nullptr) << "a folder";
    EXPECT_EQ(MapFileIntoMemory(folder.File("small.bin").c_str(), 7, 0).view, nullptr) << "unknown mode";
}

TEST(FileMapping, ReadWriteCreatesAndGrowsTheFile) {
    TempFolder folder;
    // The file does not exist yet, so the size asked becomes its length. The byte written through
    // the view must be in the file once it is unmapped.
    MappedFileView view = MapFileIntoMemory(folder.File("new.bin").c_str(), FileMapModeReadWrite, 4096);
    ASSERT_NE(view.view, nullptr);
    EXPECT_EQ(view.size, 4096u);
    static_cast<std::uint8_t*>(view.view)[10] = 0x42;
    EXPECT_NE(UnmapFileView(view.view), 0);
    std::vector<std::uint8_t> bytes = ReadWholeFile(folder.File("new.bin"));
    ASSERT_EQ(bytes.size(), 4096u);
    EXPECT_EQ(bytes[10], 0x42);
}

TEST(FileMapping, LiveViewsAreLimited) {
    TempFolder folder;
    WriteWholeFile(folder.File("a.bin"), {1});
    std::vector<void*> views;
    // Each mapping takes a slot of its own, even for the same file, so one small file is enough to
    // use up all MaxMappedViews of them.
    for (int i = 0; i < MaxMappedViews; ++i) {
        views.push_back(MapFileIntoMemory(folder.File("a.bin").c_str(), FileMapModeReadOnly, 0).view);
        ASSERT_NE(views.back(), nullptr);
    }
    EXPECT_EQ(MapFileIntoMemory(folder.File("a.bin").c_str(), FileMapModeReadOnly, 0).view, nullptr);
    UnmapFileView(views.back());
    views.back() = MapFileIntoMemory(folder.File("a.bin").c_str(), FileMapModeReadOnly, 0).view;
    EXPECT_NE(views.back(), nullptr) << "a released slot is used again";
    for (void* view : views) UnmapFileView(view);
}

TEST(FileMapping, SizesOfReadWriteViewsOnExistingFiles) {
    struct Case { const char* what; std::size_t fileSize; std::size_t asked; std::size_t viewSize; std::size_t sizeAfter; };
    // A size of 0 means the whole file. Asking for 10 of 100 bytes gives a short view but must not
    // cut the file, while asking for 5000 makes it longer.
    constexpr Case cases[] = {
        {"whole file", 100, 0, 100, 100},
        {"a part keeps the rest", 100, 10, 10, 100},
        {"grown to the size asked", 100, 5000, 5000, 5000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        std::vector<std::uint8_t> bytes(c.fileSize);
        // Byte i holds i + 1, so the last of 100 bytes is 100, equal to the file's size. The check
        // on the old contents relies on that, and it holds only for sizes up to 255.
        for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i + 1);
        WriteWholeFile(folder.File("Scratch.DAT"), bytes);
        // The name differs from the one on the disk in case alone. Creating it as given would
        // leave Scratch.DAT untouched and put a second file beside it.
        MappedFileView view = MapFileIntoMemory((folder.path() + "\\SCRATCH.dat").c_str(), FileMapModeReadWrite, c.asked);
        ASSERT_NE(view.view, nullptr);
        EXPECT_EQ(view.size, c.viewSize);
        auto* mapped = static_cast<std::uint8_t*>(view.view);
        EXPECT_EQ(mapped[0], 1);
        mapped[0] = 0xF0;
        UnmapFileView(view.view);
        std::vector<std::uint8_t> after = ReadWholeFile(folder.File("Scratch.DAT"));
        ASSERT_EQ(after.size(), c.sizeAfter);
        EXPECT_EQ(after[0], 0xF0);
        EXPECT_EQ(after[c.fileSize - 1], c.fileSize) << "the old contents stay";
        EXPECT_FALSE(std::filesystem::exists(folder.File("SCRATCH.dat"))) << "no second file";
    }
}

TEST(FileMapping, AFailedReadWriteMapLeavesNoNewFile) {
    TempFolder folder;
    // Opening for writing can create the file before the missing size is noticed; after the
    // refusal no empty file may remain.
    EXPECT_EQ(MapFileIntoMemory(folder.File("new.bin").c_str(), FileMapModeReadWrite, 0).view, nullptr)
        << "nothing to map: a new file with no size";
    EXPECT_FALSE(std::filesystem::exists(folder.File("new.bin")));
    WriteWholeFile(folder.File("empty.bin"), {});
    // The same refusal for a file that existed before must not delete it.
    EXPECT_EQ(MapFileIntoMemory(folder.File("empty.bin").c_str(), FileMapModeReadWrite, 0).view, nullptr);
    EXPECT_TRUE(std::filesystem::exists(folder.File("empty.bin"))) << "a file that was there stays";
}
