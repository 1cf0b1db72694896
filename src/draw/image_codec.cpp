// Back-reference streams and row runs, both ways.
#include "draw/image_codec.h"

#include <algorithm>
#include <cstring>

namespace {

// Packs and unpacks image bytes in two independent forms. Back-reference streams mix literal runs
// with short copies of earlier output; the compressor finds those copies through hash chains and
// the expander checks each item before writing it. Row-run images begin with a table of 16-bit row
// offsets, each leading to a list of runs that ends at a flagged header. Decoding such an image
// relies on CheckRowRunImage having accepted the same data first.
constexpr int MinimumMatch = 3;        // a back-reference costs two bytes
constexpr int HashBits = 12;
constexpr int MaxChainSteps = 256;

// Reads three bytes, so the caller must make sure that at + 2 is inside. Different triples may
// share a hash; the compressor compares the actual bytes, so a collision costs only time.
std::uint32_t HashAt(std::span<const std::uint8_t> bytes, std::size_t at) {
    std::uint32_t key = bytes[at] | (bytes[at + 1] << 8) | (bytes[at + 2] << 16);
    return (key * 2654435761u) >> (32 - HashBits);
}

// Splits long stretches: 300 bytes become runs of 127, 127 and 46. An empty range writes nothing,
// so the zero control byte that the expander refuses is never produced.
void FlushLiterals(std::span<const std::uint8_t> plain, std::size_t start, std::size_t end,
                   std::vector<std::uint8_t>& out) {
    while (start < end) {
        std::size_t count = std::min<std::size_t>(end - start, LiteralRunMaxLength);
        out.push_back(static_cast<std::uint8_t>(count));
        out.insert(out.end(), plain.begin() + static_cast<long>(start), plain.begin() + static_cast<long>(start + count));
        start += count;
    }
}

std::uint16_t ReadU16(std::span<const std::uint8_t> data, std::size_t at) {
    return static_cast<std::uint16_t>(data[at] | (data[at + 1] << 8));
}

}  // namespace

bool ExpandBackReferenceStream(std::span<const std::uint8_t> stream, std::span<std::uint8_t> out,
                               std::size_t* streamBytes) {
    std::size_t in = 0;
    std::size_t produced = 0;
    // Ends as soon as the output is full, so bytes after the stream are left unread and an empty
    // output succeeds without reading anything.
    while (produced < out.size()) {
        if (in >= stream.size()) {
            return false;
        }
        std::uint8_t control = stream[in++];
        if (control == 0) {
            return false;
        }
        if (control < 0x80) {
            // Compared with what remains rather than by adding to the positions; neither
            // subtraction can wrap, as both positions stay within their sizes.
            if (control > stream.size() - in || control > out.size() - produced) {
                return false;
            }
            std::memcpy(out.data() + produced, stream.data() + in, control);
            in += control;
            produced += control;
            continue;
        }
        if (in >= stream.size()) {
            return false;
        }
        std::size_t distance = static_cast<std::size_t>((control & 0x07) << 8 | stream[in++]);
        // The length is stored as its shortfall from 16. Bytes 0xD9 0x2C give distance 1 << 8 |
        // 0x2C = 300 and length 16 - 11 = 5.
        std::size_t length = BackReferenceMaxLength - ((control >> 3) & 0x0F);
        if (distance == 0 || distance > produced || length > out.size() - produced) {
            return false;
        }
        for (std::size_t i = 0; i < length; ++i, ++produced) {   // overlapping copies repeat
            out[produced] = out[produced - distance];
        }
    }
    if (streamBytes) {
        *streamBytes = in;
    }
    return true;
}

std::vector<std::uint8_t> CompressBackReferences(std::span<const std::uint8_t> plain) {
    std::vector<std::uint8_t> out;
    // head has the latest position for each hash and previous links each position to the one
    // before it with the same hash; -1 ends a chain.
    std::vector<std::int32_t> head(std::size_t{1} << HashBits, -1);
    std::vector<std::int32_t> previous(plain.size(), -1);
    auto insert = [&](std::size_t at) {
        if (at + MinimumMatch <= plain.size()) {
            std::uint32_t hash = HashAt(plain, at);
            previous[at] = head[hash];
            head[hash] = static_cast<std::int32_t>(at);
        }
    };
    std::size_t literalStart = 0;
    std::size_t at = 0;
    while (at < plain.size()) {
        std::size_t bestLength = 0;
        std::size_t bestDistance = 0;
        if (at + MinimumMatch <= plain.size()) {
            std::size_t limit = std::min<std::size_t>(BackReferenceMaxLength, plain.size() - at);
            std::int32_t candidate = head[HashAt(plain, at)];
            for (int steps = 0; candidate >= 0 && steps < MaxChainSteps; ++steps) {
                std::size_t distance = at - static_cast<std::size_t>(candidate);
                // Chains run from newest to oldest, so once one candidate is too far away the rest
                // are too.
                if (distance > BackReferenceMaxDistance) {
                    break;
                }
                std::size_t length = 0;
                // The match may run past `at` into the bytes being encoded; the expander's
                // byte-by-byte copy reproduces such an overlap.
                while (length < limit && plain[static_cast<std::size_t>(candidate) + length] == plain[at + length]) {
                    ++length;
                }
                // A strict comparison keeps the nearest candidate among equally long ones.
                if (length > bestLength) {
                    bestLength = length;
                    bestDistance = distance;
                    if (length == limit) {
                        break;
                    }
                }
                candidate = previous[static_cast<std::size_t>(candidate)];
            }
        }
        // The byte stays pending as a literal: literalStart does not move until a match is
        // written.
        if (bestLength < MinimumMatch) {
            insert(at);
            ++at;
            continue;
        }
        FlushLiterals(plain, literalStart, at, out);
        out.push_back(static_cast<std::uint8_t>(0x80 | (BackReferenceMaxLength - bestLength) << 3 | bestDistance >> 8));
        out.push_back(static_cast<std::uint8_t>(bestDistance & 0xFF));
        // Positions inside the match are entered as well, so later matches can start in the middle
        // of it.
        for (std::size_t i = 0; i < bestLength; ++i) {
            insert(at + i);
        }
        at += bestLength;
        literalStart = at;
    }
    FlushLiterals(plain, literalStart, at, out);
    return out;
}

bool CheckRowRunImage(std::span<const std::uint8_t> data, int width, int height, std::size_t* usedBytes) {
    if (width < 0 || height < 0 || static_cast<std::size_t>(height) * 2 > data.size()) {
        return false;
    }
    std::size_t used = static_cast<std::size_t>(height) * 2;
    for (int row = 0; row < height; ++row) {
        std::size_t at = ReadU16(data, static_cast<std::size_t>(row) * 2);
        for (;;) {
            // The size test comes first because size() - 2 would wrap for shorter data. Each run
            // moves `at` on by at least 2, so a list with no last flag ends in failure here.
            if (data.size() < 2 || at > data.size() - 2) {
                return false;
            }
            std::uint8_t header = data[at];
            int count = header & 0x7F;
            int column = data[at + 1];
            at += 2;
            if (column + count > width || static_cast<std::size_t>(count) > data.size() - at) {
                return false;
            }
            at += static_cast<std::size_t>(count);
            if (header & RowRunLastFlag) {
                break;
            }
        }
        // Rows may be stored in any order or share runs, so the furthest end is kept rather than
        // the last.
        used = std::max(used, at);
    }
    if (usedBytes) {
        *usedBytes = used;
    }
    return true;
}

bool DecodeRowRunImage(std::span<const std::uint8_t> data, int width, int height, std::span<std::uint8_t> pixels,
                       std::span<std::uint8_t> covered) {
    std::size_t area = static_cast<std::size_t>(std::max(width, 0)) * static_cast<std::size_t>(std::max(height, 0));
    // The loops below index without bounds tests, so this check must stay ahead of them.
    if (!CheckRowRunImage(data, width, height) || pixels.size() < area || covered.size() < area) {
        return false;
    }
    std::fill_n(pixels.begin(), area, 0);
    std::fill_n(covered.begin(), area, 0);
    for (int row = 0; row < height; ++row) {
        std::size_t at = ReadU16(data, static_cast<std::size_t>(row) * 2);
        std::size_t rowStart = static_cast<std::size_t>(row) * static_cast<std::size_t>(width);
        for (;;) {
            std::uint8_t header = data[at];
            int count = header & 0x7F;
            std::size_t column = data[at + 1];
            at += 2;
            for (int i = 0; i < count; ++i) {
                pixels[rowStart + column + static_cast<std::size_t>(i)] = data[at + static_cast<std::size_t>(i)];
                covered[rowStart + column + static_cast<std::size_t>(i)] = 1;
            }
            at += static_cast<std::size_t>(count);
            if (header & RowRunLastFlag) {
                break;
            }
        }
    }
    return true;
}

bool EncodeRowRunImage(std::span<const std::uint8_t> pixels, std::span<const std::uint8_t> covered, int width,
                       int height, std::vector<std::uint8_t>& out) {
    out.clear();
    if (width < 0 || height < 0) {
        return false;
    }
    auto w = static_cast<std::size_t>(width);
    auto isCovered = [&](std::size_t index) { return covered.empty() ? pixels[index] != 0 : covered[index] != 0; };
    out.resize(static_cast<std::size_t>(height) * 2);
    for (int row = 0; row < height; ++row) {
        // Only the start of a row must fit in 16 bits; the last row's runs may extend beyond that.
        if (out.size() > 0xFFFF) {
            return false;
        }
        out[static_cast<std::size_t>(row) * 2] = static_cast<std::uint8_t>(out.size() & 0xFF);
        out[static_cast<std::size_t>(row) * 2 + 1] = static_cast<std::uint8_t>(out.size() >> 8);
        std::size_t rowStart = static_cast<std::size_t>(row) * w;
        std::size_t lastHeader = SIZE_MAX;
        std::size_t column = 0;
        while (column < w) {
            if (!isCovered(rowStart + column)) {
                ++column;
                continue;
            }
            // The limit applies to where a run starts, not to its pixels: a fully covered row of
            // 300 has runs at 0, 127 and 254, the last one 46 long.
            if (column > RowRunMaxColumn) {
                return false;
            }
            std::size_t count = 0;
            while (column + count < w && count < RowRunMaxPixels && isCovered(rowStart + column + count)) {
                ++count;
            }
            lastHeader = out.size();
            out.push_back(static_cast<std::uint8_t>(count));
            out.push_back(static_cast<std::uint8_t>(column));
            out.insert(out.end(), pixels.begin() + static_cast<long>(rowStart + column),
                       pixels.begin() + static_cast<long>(rowStart + column + count));
            column += count;
        }
        // Readers expect at least one run per row, so a row with nothing covered gets a run of
        // count 0.
        if (lastHeader == SIZE_MAX) {
            lastHeader = out.size();
            out.push_back(0);
            out.push_back(0);
        }
        // Which run is last is known only after the whole row is scanned, so its header is patched
        // by index, which stays valid when the vector grows.
        out[lastHeader] |= RowRunLastFlag;
    }
    return true;
}
