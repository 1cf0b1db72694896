/*
 * Checks which sprites PaintTileSprites hands to the painters, and with what values. The fixture
 * swaps the four kinds' handlers for RecordPaint, which logs each call in Calls instead of
 * drawing, and puts the old handlers back afterwards. A test creates records, sets their kind,
 * moves them to a place and then paints a tile; a sprite is found on a tile only once it has been
 * moved there.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/park_state.h"
#include "render/paint_session.h"
#include "render/sprite_paint.h"
#include "world/sprite_table.h"
#include "world/view_rotation.h"

namespace {

struct PaintCall {
    int kind;
    std::uint16_t index;
    int z;
    int imageDirection;
    int originX;
    int originY;
    bool operator==(const PaintCall&) const = default;
};

// Global because the handlers are free functions with no access to the fixture; SetUp empties it
// for each test.
std::vector<PaintCall> Calls;
int InteractionKindSet;

// A handler is not told the sprite's kind, so each kind gets its own instance, and a call sent to
// the wrong handler shows up in the log.
template <int Kind>
void RecordPaint(std::uint16_t index, int z, int imageDirection) {
    EXPECT_EQ(PaintCurrentObject.spriteIndex, index) << "the record is the current object";
    InteractionKindSet = PaintInteractionKind;
    Calls.push_back({Kind, index, z, imageDirection, PaintOriginX, PaintOriginY});
}

class SpritePaintTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetParkStateBlock();
        ViewRotation = 0;
        ResetSprites();
        Calls.clear();
        InteractionKindSet = -1;
        for (int kind = 0; kind < SpriteKindCount; ++kind) {
            savedPainters[kind] = SpritePaintHandlers[kind];
        }
        SpritePaintHandlers[SpriteKindVehicle] = RecordPaint<SpriteKindVehicle>;
        SpritePaintHandlers[SpriteKindPerson] = RecordPaint<SpriteKindPerson>;
        SpritePaintHandlers[SpriteKindMisc] = RecordPaint<SpriteKindMisc>;
        SpritePaintHandlers[SpriteKindLitter] = RecordPaint<SpriteKindLitter>;
    }
    void TearDown() override {
        for (int kind = 0; kind < SpriteKindCount; ++kind) {
            SpritePaintHandlers[kind] = savedPainters[kind];
        }
    }

    SpritePainter savedPainters[SpriteKindCount] {};
};

}  // namespace

TEST_F(SpritePaintTest, PaintsOnlyBoxesThatOverlapTheAreaStrictly) {
    // At (16, 16, 0) in rotation 0 the screen point is (0, 16): box left -16, right 16, top -4,
    // bottom 24.
    std::uint16_t index = CreateSprite(false);
    SpriteTable[index].spriteKind = SpriteKindPerson;
    MoveSprite(index, 16, 16, 0);
    struct Case { const char* what; SpritePaintArea area; bool painted; };
    // Areas are left, top, width, height and zoom. Touching edges do not count: top -10 with
    // height 6 ends at -4, exactly the box top, and paints nothing, while height 7 ends at -3 and
    // paints.
    const Case cases[] = {
        {"area around the box", {-100, -100, 200, 200, 0}, true},
        {"area top on the box bottom", {-100, 24, 200, 50, 0}, false},
        {"area top one above the box bottom", {-100, 23, 200, 50, 0}, true},
        {"area bottom on the box top", {-100, -10, 200, 6, 0}, false},
        {"area bottom one below the box top", {-100, -10, 200, 7, 0}, true},
        {"area left on the box right", {16, -100, 50, 200, 0}, false},
        {"area right on the box left", {-20, -100, 4, 200, 0}, false},
        {"area right one past the box left", {-20, -100, 5, 200, 0}, true},
        {"zoom 1", {-100, -100, 200, 200, 1}, true},
        {"zoom 2: sprites are not drawn", {-100, -100, 200, 200, 2}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Calls.clear();
        PaintTileSprites(16, 16, c.area);
        EXPECT_EQ(Calls.size(), c.painted ? 1u : 0u);
    }
}

TEST_F(SpritePaintTest, HandsEachKindItsZAndImageDirection) {
    std::uint16_t car = CreateSprite(false);
    std::uint16_t litter = CreateSprite(false);
    std::uint16_t unset = CreateSprite(false);   // created, kind not yet set by its creator
    SpriteTable[car].spriteKind = SpriteKindVehicle;
    SpriteTable[car].direction = 30;
    SpriteTable[litter].spriteKind = SpriteKindLitter;
    SpriteTable[litter].direction = 3;
    ViewRotation = 3;
    MoveSprite(car, 100, 40, 48);
    MoveSprite(litter, 101, 41, 8);
    MoveSprite(unset, 102, 42, 8);
    SpritePaintArea everything {.left = -30000, .top = -30000, .width = 60000, .height = 60000, .zoom = 0};

    PaintTileSprites(96, 32, everything);
    // All three records lie on the tile at (96, 32), but the one without a kind reaches no
    // handler. The litter comes first although it was created and moved after the car. Rotation 3
    // adds 24 to the direction, modulo 32: 3 becomes 27 and 30 becomes 22. The origin is the
    // sprite's own position, not the tile's corner.
    const std::vector<PaintCall> expected = {
        {SpriteKindLitter, litter, 8, (24 + 3) & 31, 101, 41},
        {SpriteKindVehicle, car, 48, (24 + 30) & 31, 100, 40},
    };
    EXPECT_EQ(Calls, expected);
    EXPECT_EQ(InteractionKindSet, SpriteInteractionKind);
}

TEST_F(SpritePaintTest, NothingOutsideTheMapNorForRecordsOffIt) {
    std::uint16_t index = CreateSprite(false);
    SpriteTable[index].spriteKind = SpriteKindPerson;
    SpritePaintArea everything {.left = -30000, .top = -30000, .width = 60000, .height = 60000, .zoom = 0};
    for (int x = 0; x < 4096; x += 32) {
        PaintTileSprites(x, x, everything);
    }
    EXPECT_TRUE(Calls.empty()) << "a record never moved is on no tile";
    // 4095 is the last coordinate on the map, so 4096 and -1 on either axis lie just outside it.
    MoveSprite(index, 4095, 4095, 0);
    PaintTileSprites(4096, 4095, everything);
    PaintTileSprites(4095, 4096, everything);
    PaintTileSprites(-1, 4095, everything);
    EXPECT_TRUE(Calls.empty());
    // Finding the record here proves that the empty results above came from the coordinates and
    // not from a missing sprite.
    PaintTileSprites(4095, 4095, everything);
    EXPECT_EQ(Calls.size(), 1u);
}
