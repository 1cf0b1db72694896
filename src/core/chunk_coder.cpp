// Chunk stream coder: run-length packets through a 1 KB buffer, with the running checksum.
#include "core/chunk_coder.h"

#include <algorithm>
#include <bit>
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

// The decoder reads the coded bytes in large spans: its packet loop then rarely meets a span's end.
constexpr std::int32_t ReadSpanSize = 64 * 1024;

// Decoder state beside the shared buffer.
std::uint8_t ReadSpan[ReadSpanSize];
std::int32_t ReadPosition;         // next byte of the span
std::int32_t ReadCount;            // bytes held in the span
std::int32_t PacketRemaining;      // bytes of the current packet still to be returned
bool PacketIsRun;
std::uint8_t RunValue;
std::int64_t CodedRemaining;       // coded bytes in the file not yet taken into the span

constexpr bool LittleEndian = std::endian::native == std::endian::little;
constexpr std::uint64_t EveryByte = 0x0101010101010101ull;

std::uint64_t LoadWord(const std::uint8_t* at) {
    std::uint64_t word;
    std::memcpy(&word, at, sizeof word);
    return word;
}

// The index of the lowest zero byte of `word`, or 8 when there is none. The borrow trick can
// mark a byte above a zero byte wrongly, never one below it, so the lowest mark is exact.
int FirstZeroByte(std::uint64_t word) {
    std::uint64_t marks = (word - EveryByte) & ~word & (EveryByte << 7);
    return marks ? std::countr_zero(marks) / 8 : 8;
}

// How many of the first `count` bytes equal `value`.
inline std::size_t CountSame(const std::uint8_t* bytes, std::size_t count, std::uint8_t value) {
    std::size_t at = 0;
    if constexpr (LittleEndian) {
        std::uint64_t pattern = EveryByte * value;
        for (; at + 8 <= count; at += 8) {
            std::uint64_t differ = LoadWord(bytes + at) ^ pattern;
            if (differ) {
                return at + static_cast<std::size_t>(std::countr_zero(differ) / 8);
            }
        }
    }
    while (at < count && bytes[at] == value) {
        ++at;
    }
    return at;
}

// How many of the first `count` bytes differ from the byte before them (`previous` for the first).
// Inlined: the packet loop calls it for nearly every packet.
__attribute__((always_inline)) inline std::size_t CountUnrepeated(const std::uint8_t* bytes, std::size_t count,
                                                                  std::uint8_t previous) {
    std::size_t at = 0;
    if (count > 0 && bytes[0] == previous) {
        return 0;
    }
    at = 1;
    if constexpr (LittleEndian) {
        for (; at + 8 <= count; at += 8) {
            int same = FirstZeroByte(LoadWord(bytes + at) ^ LoadWord(bytes + at - 1));
            if (same < 8) {
                return at + static_cast<std::size_t>(same);
            }
        }
    }
    while (at < count && bytes[at] != bytes[at - 1]) {
        ++at;
    }
    return std::min(at, count);
}

const ChunkTrailerConstants& GameTrailer() {
    return ChunkFileKind == ChunkFileKindScenario ? ChunkTrailerScenario : ChunkTrailerGame;
}

// The checksum is taken as the buffer goes out, a buffer's worth at a time.
void FlushBuffer() {
    ChunkChecksum = AddChunkChecksumBytes(ChunkChecksum, ChunkIoBuffer, static_cast<std::size_t>(ChunkIoCount));
    if (ChunkIoCount > 0 && WriteFileBytes(ChunkFileHandle, ChunkIoBuffer, ChunkIoCount) != ChunkIoCount) {
        ChunkWriteError = 1;
    }
    ChunkIoCount = 0;
}

void PutEncodedBytes(const std::uint8_t* bytes, std::size_t count) {
    while (count > 0) {
        if (ChunkIoCount == ChunkIoBufferSize) {
            FlushBuffer();
        }
        std::size_t piece = std::min(count, static_cast<std::size_t>(ChunkIoBufferSize - ChunkIoCount));
        std::memcpy(ChunkIoBuffer + ChunkIoCount, bytes, piece);
        ChunkIoCount += static_cast<std::int32_t>(piece);
        bytes += piece;
        count -= piece;
    }
}

void EmitRun(std::int32_t count, std::uint8_t value) {
    std::uint8_t packet[2] = {static_cast<std::uint8_t>(1 - count), value};
    PutEncodedBytes(packet, 2);
}

void EmitLiteral(std::int32_t count) {
    std::uint8_t control = static_cast<std::uint8_t>(count - 1);
    PutEncodedBytes(&control, 1);
    PutEncodedBytes(ChunkPending, static_cast<std::size_t>(count));
}

void StartPending(std::uint8_t byte) {
    ChunkPending[0] = byte;
    ChunkCount = 1;
    ChunkCoderState = ChunkCoderOnePending;
}

// Whole packets while the input holds a packet and a word more: the same cuts as the byte
// machine below (a repeat ends a literal one byte early and starts a run of two), written
// straight into the buffer with 16-byte over-copies. Leaves the state idle.
constexpr std::size_t FastLead = ChunkMaxPacket + 16;
constexpr std::int32_t FastRoom = 1 + 128;   // a literal's control and its rounded-up bytes

const std::uint8_t* EncodeWholePackets(const std::uint8_t* at, const std::uint8_t* end) {
    while (static_cast<std::size_t>(end - at) >= FastLead) {
        if (ChunkIoBufferSize - ChunkIoCount < FastRoom) {
            FlushBuffer();
        }
        std::uint8_t* out = ChunkIoBuffer + ChunkIoCount;
        std::uint8_t first = at[0];
        if (at[1] == first) {
            std::size_t length = 2 + CountSame(at + 2, ChunkMaxPacket - 2, first);
            out[0] = static_cast<std::uint8_t>(1 - static_cast<int>(length));
            out[1] = first;
            ChunkIoCount += 2;
            at += length;
            continue;
        }
        std::size_t length = 2 + CountUnrepeated(at + 2, ChunkMaxPacket - 2, at[1]);
        if (length < static_cast<std::size_t>(ChunkMaxPacket)) {
            --length;   // the byte before the repeat starts the next run
        }
        out[0] = static_cast<std::uint8_t>(length - 1);
        for (std::size_t piece = 0; piece < length; piece += 16) {
            std::memcpy(out + 1 + piece, at + piece, 16);
        }
        ChunkIoCount += static_cast<std::int32_t>(length) + 1;
        at += length;
    }
    return at;
}

// A packet at a time: a run grows over every following copy of its byte and a literal over every
// byte unlike the one before it, up to the packet limit. The state carries over between calls, so
// the stream does not depend on how the caller splits its bytes.
void EncodeBytes(const std::uint8_t* begin, const std::uint8_t* end) {
    const std::uint8_t* at = begin;
    while (at < end) {
        auto left = static_cast<std::size_t>(end - at);
        // A byte just taken from this input is as good as not taken yet: whole packets are then
        // cut straight from the input.
        if (ChunkCoderState == ChunkCoderOnePending && at > begin && left + 1 >= FastLead) {
            --at;
            ++left;
            ChunkCoderState = ChunkCoderIdle;
        }
        if (ChunkCoderState == ChunkCoderIdle && left >= FastLead) {
            at = EncodeWholePackets(at, end);
            continue;
        }
        switch (ChunkCoderState) {
        case ChunkCoderIdle:
            StartPending(*at++);
            break;
        case ChunkCoderOnePending:
            ChunkPending[1] = *at;
            ChunkCount = 2;
            ChunkCoderState = *at == ChunkPending[0] ? ChunkCoderRun : ChunkCoderLiteral;
            ++at;
            break;
        case ChunkCoderRun: {
            std::uint8_t value = ChunkPending[0];
            std::size_t room = static_cast<std::size_t>(ChunkMaxPacket - ChunkCount);
            std::size_t same = CountSame(at, std::min(room, left), value);
            ChunkCount += static_cast<std::int32_t>(same);
            at += same;
            if (at < end) {   // the packet is full or the run ended
                EmitRun(ChunkCount, value);
                StartPending(*at++);
            }
            break;
        }
        default: {   // ChunkCoderLiteral
            std::size_t room = static_cast<std::size_t>(ChunkMaxPacket - ChunkCount);
            std::size_t taken = CountUnrepeated(at, std::min(room, left), ChunkPending[ChunkCount - 1]);
            std::memcpy(ChunkPending + ChunkCount, at, taken);
            ChunkCount += static_cast<std::int32_t>(taken);
            at += taken;
            if (at == end) {
                break;
            }
            if (ChunkCount == ChunkMaxPacket) {
                EmitLiteral(ChunkCount);
                StartPending(*at++);
            } else {   // a repeat: the literal ends before it and a run of two begins
                EmitLiteral(ChunkCount - 1);
                ChunkPending[0] = *at++;
                ChunkCount = 2;
                ChunkCoderState = ChunkCoderRun;
            }
            break;
        }
        }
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
        std::int32_t block = std::min(left, ReadSpanSize);
        if (ReadFileBytes(ChunkFileHandle, ReadSpan, block, sizeof ReadSpan) != block) {
            return false;
        }
        checksum = AddChunkChecksumBytes(checksum, ReadSpan, static_cast<std::size_t>(block));
        left -= block;
    }
    std::uint8_t bytes[4];
    if (ReadFileBytes(ChunkFileHandle, bytes, 4, sizeof bytes) != 4) {
        return false;
    }
    std::uint32_t trailer = bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
    return trailer == checksum + constants.current || trailer == checksum + constants.earlier;
}

// Refills the span from the coded part of the file; false when nothing is left.
bool RefillBuffer() {
    if (CodedRemaining <= 0) {
        return false;
    }
    std::int32_t wanted = static_cast<std::int32_t>(std::min<std::int64_t>(CodedRemaining, ReadSpanSize));
    std::int32_t got = ReadFileBytes(ChunkFileHandle, ReadSpan, wanted, sizeof ReadSpan);
    if (got <= 0) {
        CodedRemaining = 0;
        return false;
    }
    CodedRemaining -= got;
    ReadPosition = 0;
    ReadCount = got;
    return true;
}

bool ReadRawByte(std::uint8_t& byte) {
    if (ReadPosition == ReadCount && !RefillBuffer()) {
        return false;
    }
    byte = ReadSpan[ReadPosition++];
    return true;
}

}  // namespace

// Step by step, the checksum chains an add and a rotate through every byte. The same sum
// unrolled: with M the low byte after each add, M[n] = 8 M[n-1] + x[n] (mod 256), where x[n] is
// the byte plus the three bits T[n] that rotate into the low byte, the top bits of M[n-9] (of the
// starting checksum in the first steps). As 8^3 = 0 (mod 256), M[n] = x[n] + 8 x[n-1] + 64 x[n-2]:
// no chain from byte to byte at all, only through T nine steps on. The checksum is rebuilt from
// the last M and the pending T at the end.
std::uint32_t AddChunkChecksumBytes(std::uint32_t checksum, const std::uint8_t* bytes, std::size_t count) {
    constexpr int Lag = 9;
    std::uint32_t top[Lag];
    top[0] = checksum & 7;
    for (int j = 1; j < 8; ++j) {
        top[j] = (checksum >> (32 - 3 * j)) & 7;
    }
    top[8] = (checksum >> 8) & 7;
    std::uint32_t low = (checksum >> 3) & 0xFF;   // M; only its low byte counts
    std::uint32_t previous = low;                 // x[n-1], x[n-2]: the starting M stands for them
    std::uint32_t beforePrevious = 0;
    auto step = [&](std::uint8_t byte, std::uint32_t& pending) {
        std::uint32_t x = byte + pending;
        low = x + 8 * previous + 64 * beforePrevious;
        pending = (low >> 5) & 7;
        beforePrevious = previous;
        previous = x;
    };
    std::size_t at = 0;
    for (; at + Lag <= count; at += Lag) {
#pragma GCC unroll 9
        for (int j = 0; j < Lag; ++j) {   // unrolled, so `top` lives in registers
            step(bytes[at + static_cast<std::size_t>(j)], top[j]);
        }
    }
    int slot = 0;
    for (; at < count; ++at, ++slot) {
        step(bytes[at], top[slot]);
    }
    std::uint32_t result = (low & 0xFF) << 3 | top[slot % Lag];
    for (int j = 1; j < 8; ++j) {
        result |= top[(slot + j) % Lag] << (32 - 3 * j);
    }
    return result;
}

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
    EncodeBytes(bytes, bytes + length);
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
    ReadPosition = 0;
    ReadCount = 0;
    PacketRemaining = 0;
    PacketIsRun = false;
    ChunkReadError = 0;
}

namespace {

using Lanes = std::uint8_t __attribute__((vector_size(16)));

// Whole packets straight out of the span while both sides have room for an over-copy rounded up
// to 16 bytes: packets then cost no calls. Leaves the rest to the careful path below.
std::size_t DecodeWholePacketsFast(std::uint8_t* out, std::size_t length) {
    std::size_t produced = 0;
    const std::uint8_t* span = ReadSpan;
    std::int32_t position = ReadPosition;
    const std::int32_t count = ReadCount;
    while (count - position >= 2 + 128 + 16 && length - produced >= 129 + 16) {
        std::uint8_t control = span[position];
        std::uint8_t* to = out + produced;
        if (control < 128) {
            std::size_t size = control + 1u;
            const std::uint8_t* from = span + position + 1;
            for (std::size_t at = 0; at < size; at += 16) {
                std::memcpy(to + at, from + at, 16);
            }
            position += static_cast<std::int32_t>(size) + 1;
            produced += size;
        } else {
            std::size_t size = 257u - control;
            Lanes value = Lanes{} + span[position + 1];
            for (std::size_t at = 0; at < size; at += 16) {
                std::memcpy(to + at, &value, 16);
            }
            position += 2;
            produced += size;
        }
    }
    ReadPosition = position;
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
            // Literal bytes straight from the span, a span's worth at a time.
            std::size_t copied = 0;
            while (copied < take) {
                if (ReadPosition == ReadCount && !RefillBuffer()) {
                    ChunkReadError = 1;
                    return false;
                }
                std::size_t piece = std::min<std::size_t>(take - copied, static_cast<std::size_t>(ReadCount - ReadPosition));
                std::memcpy(out + copied, ReadSpan + ReadPosition, piece);
                ReadPosition += static_cast<std::int32_t>(piece);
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
    return PacketRemaining == 0 && ReadPosition == ReadCount && CodedRemaining == 0;
}
