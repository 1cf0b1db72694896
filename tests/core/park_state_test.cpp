/*
 * Writes the park block through the chunk coder to a file, reads it back into a separate block and
 * compares the two byte for byte.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/chunk_coder.h"
#include "core/park_state.h"
#include "support/temp_folder.h"

// The layout itself is pinned by the header's static_asserts; this checks the block travels
// through the coder whole.
TEST(ParkStateBlock, ZeroedBlockRoundTripsThroughTheCoder) {
    TempFolder folder;
    std::string path = folder.File("park.sv4");
    ResetParkStateBlock();
    ParkState.monthsElapsed = 17;
    ParkState.parkCash = -123456;
    ParkState.upgradeFlags = 0x80000001;
    // Values at the extremes show up faults that zeroes would hide: a negative amount, the top bit
    // of a word and a byte in the last user string.
    ParkState.userStrings[1023][30] = 'z';

    ChunkFileHandle = CreateFileForWrite(path.c_str());
    ASSERT_NE(ChunkFileHandle, NoFileHandle);
    ChunkFileKind = ChunkFileKindGame;
    BeginChunkWrite();
    WriteChunkBytes(&ParkState, sizeof ParkState);
    EndChunkWrite();
    // The checksum follows EndChunkWrite, because it has to cover the finished coded data.
    WriteChecksumGame();
    ASSERT_EQ(ChunkWriteError, 0);
    ASSERT_NE(CloseFileHandle(ChunkFileHandle), 0);

    auto copy = std::make_unique<ParkStateBlock>();
    // A byte the reader failed to write would keep this pattern instead of passing as a correct
    // zero.
    std::memset(copy.get(), 0x5A, sizeof *copy);
    ChunkFileHandle = OpenFileForRead(path.c_str());
    ASSERT_TRUE(VerifyChecksumGame());
    BeginChunkRead();
    ASSERT_TRUE(ReadChunkBytes(copy.get(), sizeof *copy));
    EXPECT_TRUE(ChunkReadAtEnd());
    CloseFileHandle(ChunkFileHandle);
    EXPECT_EQ(std::memcmp(copy.get(), &ParkState, sizeof ParkState), 0);
    EXPECT_LT(ReadWholeFile(path).size(), 40000u) << "a mostly zero block codes small";
}
