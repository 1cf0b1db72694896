/*
 * Encodes bytes as run and literal packets through a small state machine. Both overloads feed one
 * encoder with Put and end with Finish, which writes the packet still held; without that call the
 * tail would be lost. Packet state carries over between pieces, so the split leaves no trace in
 * the output, and empty input gives none.
 */
#include "support/chunk_reference.h"

namespace {

constexpr int MaxPacket = 125;

struct ReferenceEncoder {
    enum State { Idle, OnePending, Run, Literal };
    State state = Idle;
    std::uint8_t pending[MaxPacket] = {};
    int count = 0;
    std::vector<std::uint8_t> out;

    void EmitRun(int length, std::uint8_t value) {
        // Runs give 0xFF for length 2 down to 0x84 for 125, while literals give 0 to 124, so the
        // top bit tells them apart.
        out.push_back(static_cast<std::uint8_t>(1 - length));
        out.push_back(value);
    }
    void EmitLiteral(int length) {
        out.push_back(static_cast<std::uint8_t>(length - 1));
        out.insert(out.end(), pending, pending + length);
    }
    void Start(std::uint8_t byte) {
        pending[0] = byte;
        count = 1;
        state = OnePending;
    }
    void Put(std::uint8_t byte) {
        switch (state) {
        case Idle:
            Start(byte);
            break;
        case OnePending:
            pending[1] = byte;
            count = 2;
            state = byte == pending[0] ? Run : Literal;
            break;
        case Run:
            if (byte == pending[0] && count < MaxPacket) {
                ++count;
            } else {
                EmitRun(count, pending[0]);
                Start(byte);
            }
            break;
        case Literal:
            // Tested before the repeat check, which also keeps the write below inside pending.
            if (count == MaxPacket) {
                EmitLiteral(count);
                Start(byte);
            } else if (byte == pending[count - 1]) {
                // The previous byte moves from the literal into the new run: for a, b, b the
                // literal keeps a and the run starts with two b.
                EmitLiteral(count - 1);
                pending[0] = byte;
                count = 2;
                state = Run;
            } else {
                pending[count++] = byte;
            }
            break;
        }
    }
    void Finish() {
        if (state == OnePending || state == Literal) EmitLiteral(count);
        if (state == Run) EmitRun(count, pending[0]);
        state = Idle;
    }
};

}  // namespace

std::vector<std::uint8_t> ReferenceChunkEncode(const std::uint8_t* data, std::size_t length) {
    ReferenceEncoder encoder;
    for (std::size_t i = 0; i < length; ++i) encoder.Put(data[i]);
    encoder.Finish();
    return encoder.out;
}

std::vector<std::uint8_t> ReferenceChunkEncode(const std::vector<std::vector<std::uint8_t>>& pieces) {
    ReferenceEncoder encoder;
    for (const auto& piece : pieces) {
        for (std::uint8_t byte : piece) encoder.Put(byte);
    }
    encoder.Finish();
    return encoder.out;
}
