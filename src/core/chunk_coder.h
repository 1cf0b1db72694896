// Chunk streams: run-length coded memory images with a checksum trailer. One stream at a time;
// the caller opens and closes the file and stores its handle in ChunkFileHandle.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/files.h"

inline constexpr int ChunkIoBufferSize = 1024;
inline constexpr int ChunkMaxPacket = 125;      // the writer's longest run or literal packet

enum ChunkKind : std::uint8_t {
    ChunkFileKindGame = 0,        // saved games and the scenario list
    ChunkFileKindScenario = 1,
};

enum ChunkCoderStateValue : std::uint8_t {
    ChunkCoderIdle = 0,
    ChunkCoderOnePending = 1,
    ChunkCoderRun = 2,
    ChunkCoderLiteral = 3,
};

extern FileHandle ChunkFileHandle;
extern std::uint8_t ChunkIoBuffer[ChunkIoBufferSize];
extern std::int32_t ChunkIoPosition;       // next byte of the buffer
extern std::int32_t ChunkIoCount;          // bytes held in the buffer (the writer's; the reader
                                           // takes the coded bytes in larger spans of its own)
extern std::uint8_t ChunkCoderState;       // ChunkCoderStateValue
extern std::uint8_t ChunkPending[ChunkMaxPacket];
extern std::int32_t ChunkCount;
extern std::uint32_t ChunkChecksum;
extern std::uint8_t ChunkWriteError;       // set by a short write; the caller reports the failure
extern std::uint8_t ChunkReadError;        // set when the coded data ran out before the image
extern std::uint8_t ChunkFileKind;         // ChunkKind of the game trailer

// The running checksum over one more coded byte.
constexpr std::uint32_t AddChunkChecksumByte(std::uint32_t checksum, std::uint8_t byte) {
    checksum = (checksum & 0xFFFFFF00u) | ((checksum + byte) & 0xFFu);
    return (checksum << 3) | (checksum >> 29);
}

// The running checksum over `count` more coded bytes.
std::uint32_t AddChunkChecksumBytes(std::uint32_t checksum, const std::uint8_t* bytes, std::size_t count);

// Writing: BeginChunkWrite, WriteChunkBytes (any number of times), EndChunkWrite, then one
// trailer. Afterwards the write failed when the close failed or ChunkWriteError is set.
void BeginChunkWrite();
void WriteChunkBytes(const void* data, std::size_t length);
void EndChunkWrite();
void WriteChecksumGame();    // the trailer of ChunkFileKind
void WriteChecksumTrack();

// Reading: verify first (the whole file, once), then BeginChunkRead and ReadChunkBytes.
bool VerifyChecksumGame();   // for ChunkFileKind; a file under 8 bytes is bad
bool VerifyChecksumTrack();  // a file under 14 bytes is bad
void BeginChunkRead();
// Decodes exactly `length` bytes into `destination`, never more. False, with ChunkReadError set,
// when the coded data ends first; the destination may then be partly written, so loaders decode
// into scratch memory.
bool ReadChunkBytes(void* destination, std::size_t length);
// True when every coded byte has been decoded and no packet is left half used: a stream that
// holds more than the caller read is a bad file.
bool ChunkReadAtEnd();
