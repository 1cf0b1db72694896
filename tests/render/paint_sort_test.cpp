#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "render/paint_session_internal.h"
#include "render_test_support.h"

namespace {

struct Box {
    int key;
    std::uint16_t x, y, z, farX, farY, zMax;   // compared unsigned, as the rule says
};

// The drawing-order rule written out from its table: the later entry E goes first when R's far
// corner is not before E's near corner on the rotation's pattern of axes, unless R's near corner
// is before E's far corner on the complementary pattern.
bool ReferenceSwap(int rotation, const Box& r, const Box& e) {
    bool c[7] = {false, r.x < e.farX, r.y < e.farY, r.z < e.zMax, r.farX < e.x, r.farY < e.y, r.zMax < e.z};
    struct Pattern { bool c4, c5, c6, c1, c2, c3; };
    constexpr Pattern patterns[4] = {
        {false, false, false, true, true, true},
        {true, false, false, false, true, true},
        {true, true, false, false, false, true},
        {false, true, false, true, false, true},
    };
    const Pattern& p = patterns[rotation];
    bool farMatches = c[4] == p.c4 && c[5] == p.c5 && c[6] == p.c6;
    bool nearExcluded = c[1] == p.c1 && c[2] == p.c2 && c[3] == p.c3;
    return farMatches && !nearExcluded;
}

// A slow model of the sort over a vector of box numbers, step by step as the rule reads.
std::vector<int> ReferenceSort(const std::vector<Box>& boxes, int rotation) {
    std::vector<int> order(boxes.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i] = static_cast<int>(i);
    }
    // Key lists joined lowest key first, each list newest first.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return boxes[a].key != boxes[b].key ? boxes[a].key < boxes[b].key : a > b;
    });
    if (order.empty()) {
        return order;
    }
    int low = 256;
    int high = 0;
    for (const Box& box : boxes) {
        low = std::min(low, box.key);
        high = std::max(high, box.key);
    }
    std::vector<int> flags(boxes.size(), 0);
    auto round = [&](int q, bool first) {
        std::size_t start = 0;
        while (start < order.size() && boxes[order[start]].key < q) {
            ++start;
        }
        std::size_t end = start;
        for (; end < order.size(); ++end) {
            int key = boxes[order[end]].key;
            if (key > q + 1) {
                break;
            }
            flags[order[end]] = key == q + 1 || (key == q && first) ? 3 : key == q ? 1 : 0;
        }
        std::size_t searchFrom = start;
        for (;;) {
            std::size_t r = searchFrom;
            while (r < end && !(flags[order[r]] & 1)) {
                ++r;
            }
            if (r >= end) {
                return;
            }
            int reference = order[r];
            flags[reference] &= ~1;
            searchFrom = r;   // moved entries land here, before the reference
            for (std::size_t j = r + 1; j < end; ++j) {
                int e = order[j];
                if ((flags[e] & 2) && ReferenceSwap(rotation, boxes[reference], boxes[e])) {
                    order.erase(order.begin() + static_cast<std::ptrdiff_t>(j));
                    order.insert(order.begin() + static_cast<std::ptrdiff_t>(searchFrom), e);
                    ++r;
                }
            }
        }
    };
    round(low, true);
    for (int q = low + 1; q < high; ++q) {
        round(q, false);
    }
    return order;
}

int ReferenceKey(int rotation, int x, int y) {
    int k = rotation == 0 ? x + y : rotation == 1 ? y - x + 4096 : rotation == 2 ? 8192 - x - y : x - y + 4096;
    return std::clamp(k / 32, 0, 255);
}

class PaintSortTest : public PaintFixture {};

TEST_F(PaintSortTest, SwapTableHoldsSevenOrdersPerRotation) {
    for (int rotation = 0; rotation < 4; ++rotation) {
        int ones = 0;
        for (int index = 0; index < 64; ++index) {
            ones += PaintOverlapSwapTable[rotation][index];
        }
        EXPECT_EQ(ones, 7) << rotation;   // one far pattern of eight, less its excluded near pattern
    }
    EXPECT_EQ(PaintOverlapSwapTable[0][0b000'000], 1);
    EXPECT_EQ(PaintOverlapSwapTable[0][0b000'111], 0);
    EXPECT_EQ(PaintOverlapSwapTable[1][0b001'000], 1);
    EXPECT_EQ(PaintOverlapSwapTable[1][0b001'110], 0);
    EXPECT_EQ(PaintOverlapSwapTable[3][0b010'101], 0);
    EXPECT_EQ(PaintOverlapSwapTable[3][0b010'001], 1);
}

TEST_F(PaintSortTest, MatchesTheSlowModelOnRandomBoxesInEveryRotation) {
    std::mt19937 random(1234);
    int reordered = 0;   // trials where the boxes changed the key order: the model is exercised
    for (int rotation = 0; rotation < 4; ++rotation) {
        for (int trial = 0; trial < 150; ++trial) {
            SCOPED_TRACE(testing::Message() << "rotation " << rotation << " trial " << trial);
            ViewRotation = static_cast<std::uint8_t>(rotation);
            CurrentDrawArea = DrawingArea{.x = -8000, .y = -8000, .width = 16000, .height = 16000};
            ResetPaintSession();
            PaintOriginX = 1000;
            PaintOriginY = 1000;
            int count = std::uniform_int_distribution<int>(0, 60)(random);
            // Boxes spread over a few tiles so that keys repeat and neighbour, some of them long.
            std::uniform_int_distribution<int> offset(-100, 100);
            std::uniform_int_distribution<int> length(1, 40);
            std::uniform_int_distribution<int> height(0, 60);
            std::vector<Box> boxes;
            std::vector<PaintEntry*> entries;
            for (int i = 0; i < count; ++i) {
                PaintBoxOffset = {.x = static_cast<std::int16_t>(offset(random)),
                                  .y = static_cast<std::int16_t>(offset(random)),
                                  .z = static_cast<std::int16_t>(height(random))};
                PaintEntry* entry = PaintAddImageWithBox(TestPixelImageFirst, 0, 0, static_cast<std::uint16_t>(length(random)),
                                                         static_cast<std::uint16_t>(length(random)),
                                                         static_cast<std::int8_t>(height(random)), 0);
                ASSERT_NE(entry, nullptr);
                ASSERT_EQ(entry->depthKey, ReferenceKey(rotation, entry->boxX, entry->boxY));
                entries.push_back(entry);
                boxes.push_back(Box{.key = entry->depthKey,
                                    .x = static_cast<std::uint16_t>(entry->boxX),
                                    .y = static_cast<std::uint16_t>(entry->boxY),
                                    .z = entry->boxZ,
                                    .farX = static_cast<std::uint16_t>(entry->boxFarX),
                                    .farY = static_cast<std::uint16_t>(entry->boxFarY),
                                    .zMax = entry->boxZMax});
            }
            std::vector<int> expected = ReferenceSort(boxes, rotation);
            std::vector<int> actual;
            for (PaintEntry* entry = SortPaintList(); entry != nullptr; entry = entry->next) {
                actual.push_back(static_cast<int>(std::find(entries.begin(), entries.end(), entry) - entries.begin()));
            }
            ASSERT_EQ(actual, expected);
            std::vector<int> keyOrder = expected;
            std::stable_sort(keyOrder.begin(), keyOrder.end(), [&](int a, int b) {
                return boxes[a].key != boxes[b].key ? boxes[a].key < boxes[b].key : a > b;
            });
            reordered += keyOrder != expected;
        }
    }
    EXPECT_GT(reordered, 400);
}

// Rotation 0: two entries in neighbouring key buckets whose boxes overlap in y and z; the one
// whose box ends at a smaller x than the other's starts is drawn first, although its key is the
// higher one and whichever was made first.
TEST_F(PaintSortTest, ABoxEndingBeforeAnotherStartsIsDrawnFirst) {
    for (bool endingFirstMadeFirst : {true, false}) {
        SCOPED_TRACE(endingFirstMadeFirst);
        ViewRotation = 0;
        CurrentDrawArea = DrawingArea{.x = -2000, .y = -2000, .width = 4000, .height = 4000};
        ResetPaintSession();
        PaintOriginX = 0;
        PaintOriginY = 0;
        // Ending first: x 0..9, y 50..79 (key 1). The other: x 20..29, y 0..59 (key 0).
        auto endingFirst = [] {
            PaintBoxOffset = {.x = 0, .y = 50, .z = 0};
            return PaintAddImageWithBox(TestPixelImageFirst, 0, 0, 10, 30, 10, 0);
        };
        auto other = [] {
            PaintBoxOffset = {.x = 20, .y = 0, .z = 5};
            return PaintAddImageWithBox(TestPixelImageFirst, 0, 0, 10, 60, 10, 0);
        };
        PaintEntry* a = endingFirstMadeFirst ? endingFirst() : other();
        PaintEntry* b = endingFirstMadeFirst ? other() : endingFirst();
        PaintEntry* ending = endingFirstMadeFirst ? a : b;
        ASSERT_EQ(ending->depthKey, 1);
        PaintEntry* first = SortPaintList();
        EXPECT_EQ(first, ending);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->next, endingFirstMadeFirst ? b : a);
    }
}

TEST_F(PaintSortTest, AnEmptySessionSortsToNothing) {
    CurrentDrawArea = DrawingArea{.x = 0, .y = 0, .width = 32, .height = 32};
    ResetPaintSession();
    EXPECT_EQ(SortPaintList(), nullptr);
}

}  // namespace
