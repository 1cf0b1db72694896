// Chunk stream coder: run-length packets through a 1 KB buffer, with the running checksum.
#include "core/chunk_coder.h"

#include <algorithm>
#include <cstring>

#include "core/chunk_constants.h"

FileHandle ChunkFileHandle = NoFileHandle;
std::uint8_t ChunkIoBuffer[ChunkIoBufferSize];
std::int32_t ChunkIoPosition;
std::int32_t ChunkIoCount;
std::uint8_t ChunkCoderState;
std::uint8_t ChunkPending[ChunkMaxPacket];
std::int32_t ChunkCount;
std::uint32_t ChunkChecksum;
std::uint8_t ChunkWriteError;
std::uint8_t ChunkReadError;
std::uint8_t ChunkFileKind;

namespace {

// Decoder state beside the shared buffer.
std::int32_t PacketRemaining;      // bytes of the current packet still to be returned
bool PacketIsRun;
std::uint8_t RunValue;
std::int64_t CodedRemaining;       // coded bytes in the file not yet taken into the buffer

const ChunkTrailerConstants& GameTrailer() {
    return ChunkFileKind == ChunkFileKindScenario ? ChunkTrailerScenario : ChunkTrailerGame;
}

void FlushBuffer() {
    if (ChunkIoCount > 0 && WriteFileBytes(ChunkFileHandle, ChunkIoBuffer, ChunkIoCount) != ChunkIoCount) {
        ChunkWriteError = 1;
    }
    ChunkIoCount = 0;
}

void PutEncodedByte(std::uint8_t byte) {
    if (ChunkIoCount == ChunkIoBufferSize) {
        FlushBuffer();
    }
    ChunkIoBuffer[ChunkIoCount++] = byte;
    ChunkChecksum = AddChunkChecksumByte(ChunkChecksum, byte);
}

void EmitRun(std::int32_t count, std::uint8_t value) {
    PutEncodedByte(static_cast<std::uint8_t>(1 - count));
    PutEncodedByte(value);
}

void EmitLiteral(std::int32_t count) {
    PutEncodedByte(static_cast<std::uint8_t>(count - 1));
    for (std::int32_t i = 0; i < count; ++i) {
        PutEncodedByte(ChunkPending[i]);
    }
}

void StartPending(std::uint8_t byte) {
    ChunkPending[0] = byte;
    ChunkCount = 1;
    ChunkCoderState = ChunkCoderOnePending;
}

void EncodeRunByte(std::uint8_t byte) {
    switch (ChunkCoderState) {
    case ChunkCoderIdle:
        StartPending(byte);
        break;
    case ChunkCoderOnePending:
        if (byte == ChunkPending[0]) {
            ChunkCount = 2;
            ChunkCoderState = ChunkCoderRun;
        } else {
            ChunkPending[1] = byte;
            ChunkCount = 2;
            ChunkCoderState = ChunkCoderLiteral;
        }
        break;
    case ChunkCoderRun:
        if (byte == ChunkPending[0] && ChunkCount < ChunkMaxPacket) {
            ++ChunkCount;
        } else {
            EmitRun(ChunkCount, ChunkPending[0]);
            StartPending(byte);
        }
        break;
    default:   // ChunkCoderLiteral
        if (ChunkCount == ChunkMaxPacket) {
            EmitLiteral(ChunkCount);
            StartPending(byte);
        } else if (byte == ChunkPending[ChunkCount - 1]) {
            EmitLiteral(ChunkCount - 1);
            ChunkPending[0] = byte;
            ChunkCount = 2;
            ChunkCoderState = ChunkCoderRun;
        } else {
            ChunkPending[ChunkCount++] = byte;
        }
        break;
    }
}

void FlushRunEncoder() {
    switch (ChunkCoderState) {
    case ChunkCoderOnePending:
        EmitLiteral(1);
        break;
    case ChunkCoderRun:
        EmitRun(ChunkCount, ChunkPending[0]);
        break;
    case ChunkCoderLiteral:
        EmitLiteral(ChunkCount);
        break;
    default:
        break;
    }
    ChunkCoderState = ChunkCoderIdle;
    ChunkCount = 0;
}

void WriteTrailer(std::uint32_t constant) {
    std::uint32_t trailer = ChunkChecksum + constant;
    std::uint8_t bytes[4] = {static_cast<std::uint8_t>(trailer), static_cast<std::uint8_t>(trailer >> 8),
                             static_cast<std::uint8_t>(trailer >> 16), static_cast<std::uint8_t>(trailer >> 24)};
    if (WriteFileBytes(ChunkFileHandle, bytes, 4) != 4) {
        ChunkWriteError = 1;
    }
}

bool VerifyTrailer(const ChunkTrailerConstants& constants, std::int32_t minimumSize) {
    std::int32_t size = SeekFileFromEnd(ChunkFileHandle, 0);
    if (size < minimumSize || SeekFileFromStart(ChunkFileHandle, 0) != 0) {
        return false;
    }
    std::uint32_t checksum = 0;
    std::int32_t left = size - 4;
    while (left > 0) {
        std::int32_t block = std::min(left, ChunkIoBufferSize);
        if (ReadFileBytes(ChunkFileHandle, ChunkIoBuffer, block, sizeof ChunkIoBuffer) != block) {
            return false;
        }
        for (std::int32_t i = 0; i < block; ++i) {
            checksum = AddChunkChecksumByte(checksum, ChunkIoBuffer[i]);
        }
        left -= block;
    }
    std::uint8_t bytes[4];
    if (ReadFileBytes(ChunkFileHandle, bytes, 4, sizeof bytes) != 4) {
        return false;
    }
    std::uint32_t trailer = bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
    return trailer == checksum + constants.current || trailer == checksum + constants.earlier;
}

// Refills the buffer from the coded part of the file; false when nothing is left.
bool RefillBuffer() {
    if (CodedRemaining <= 0) {
        return false;
    }
    std::int32_t wanted = static_cast<std::int32_t>(std::min<std::int64_t>(CodedRemaining, ChunkIoBufferSize));
    std::int32_t got = ReadFileBytes(ChunkFileHandle, ChunkIoBuffer, wanted, sizeof ChunkIoBuffer);
    if (got <= 0) {
        CodedRemaining = 0;
        return false;
    }
    CodedRemaining -= got;
    ChunkIoPosition = 0;
    ChunkIoCount = got;
    return true;
}

bool ReadRawByte(std::uint8_t& byte) {
    if (ChunkIoPosition == ChunkIoCount && !RefillBuffer()) {
        return false;
    }
    byte = ChunkIoBuffer[ChunkIoPosition++];
    return true;
}

}  // namespace

void BeginChunkWrite() {
    ChunkIoPosition = 0;
    ChunkIoCount = 0;
    ChunkCoderState = ChunkCoderIdle;
    ChunkCount = 0;
    ChunkWriteError = 0;
    ChunkChecksum = 0;
}

void WriteChunkBytes(const void* data, std::size_t length) {
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    for (std::size_t i = 0; i < length; ++i) {
        EncodeRunByte(bytes[i]);
    }
}

void EndChunkWrite() {
    FlushRunEncoder();
    FlushBuffer();
}

void WriteChecksumGame() { WriteTrailer(GameTrailer().current); }

void WriteChecksumTrack() { WriteTrailer(ChunkTrailerTrack.current); }

bool VerifyChecksumGame() { return VerifyTrailer(GameTrailer(), 8); }

bool VerifyChecksumTrack() { return VerifyTrailer(ChunkTrailerTrack, 14); }

void BeginChunkRead() {
    std::int32_t size = SeekFileFromEnd(ChunkFileHandle, 0);
    CodedRemaining = size > 4 ? size - 4 : 0;
    if (SeekFileFromStart(ChunkFileHandle, 0) != 0) {
        CodedRemaining = 0;
    }
    ChunkIoPosition = 0;
    ChunkIoCount = 0;
    PacketRemaining = 0;
    PacketIsRun = false;
    ChunkReadError = 0;
}

namespace {

// Whole packets straight out of the buffer while both sides have room for a 16-byte over-copy:
// short packets then cost no calls and no length-dependent loops. Leaves the rest to the
// careful path below.
std::size_t DecodeWholePacketsFast(std::uint8_t* out, std::size_t length) {
    std::size_t produced = 0;
    const std::uint8_t* buffer = ChunkIoBuffer;
    std::int32_t position = ChunkIoPosition;
    const std::int32_t count = ChunkIoCount;
    while (count - position >= 2 + 128 && length - produced >= 129 + 16) {
        std::uint8_t control = buffer[position];
        std::uint8_t* to = out + produced;
        if (control < 128) {
            std::size_t size = control + 1u;
            const std::uint8_t* from = buffer + position + 1;
            std::memcpy(to, from, 16);
            if (size > 16) {
                std::memcpy(to + 16, from + 16, size - 16);
            }
            position += static_cast<std::int32_t>(size) + 1;
            produced += size;
        } else {
            std::size_t size = 257u - control;
            std::uint8_t value = buffer[position + 1];
            std::memset(to, value, 16);
            if (size > 16) {
                std::memset(to + 16, value, size - 16);
            }
            position += 2;
            produced += size;
        }
    }
    ChunkIoPosition = position;
    return produced;
}

}  // namespace

bool ReadChunkBytes(void* destination, std::size_t length) {
    auto* out = static_cast<std::uint8_t*>(destination);
    while (length > 0) {
        if (PacketRemaining == 0) {
            std::size_t fast = DecodeWholePacketsFast(out, length);
            out += fast;
            length -= fast;
            if (length == 0) {
                break;
            }
            std::uint8_t control;
            if (!ReadRawByte(control)) {
                ChunkReadError = 1;
                return false;
            }
            if (control < 128) {
                PacketIsRun = false;
                PacketRemaining = control + 1;
            } else {
                if (!ReadRawByte(RunValue)) {
                    ChunkReadError = 1;
                    return false;
                }
                PacketIsRun = true;
                PacketRemaining = 257 - control;
            }
        }
        std::size_t take = std::min<std::size_t>(length, static_cast<std::size_t>(PacketRemaining));
        if (PacketIsRun) {
            std::memset(out, RunValue, take);
        } else {
            // Literal bytes straight from the buffer, a buffer's worth at a time.
            std::size_t copied = 0;
            while (copied < take) {
                if (ChunkIoPosition == ChunkIoCount && !RefillBuffer()) {
                    ChunkReadError = 1;
                    return false;
                }
                std::size_t piece = std::min<std::size_t>(take - copied,
                                                          static_cast<std::size_t>(ChunkIoCount - ChunkIoPosition));
                std::memcpy(out + copied, ChunkIoBuffer + ChunkIoPosition, piece);
                ChunkIoPosition += static_cast<std::int32_t>(piece);
                copied += piece;
            }
        }
        out += take;
        length -= take;
        PacketRemaining -= static_cast<std::int32_t>(take);
    }
    return true;
}

bool ChunkReadAtEnd() {
    return PacketRemaining == 0 && ChunkIoPosition == ChunkIoCount && CodedRemaining == 0;
}
