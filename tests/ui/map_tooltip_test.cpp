// The cursor and the map tooltip over the park view: the person nearest the pointer.
#include <gtest/gtest.h>

#include <cstring>

#include "core/game_start.h"
#include "core/park_state.h"
#include "core/records/sprite.h"
#include "draw/image_store.h"
#include "render/paint_session.h"
#include "support/data_set.h"
#include "support/image_set.h"
#include "ui/map_tooltip.h"
#include "ui/tool.h"
#include "ui/widget_draw.h"
#include "ui/ui_install.h"
#include "world/map_store.h"
#include "world/sprite_table.h"
#include "window_test_support.h"

namespace {

constexpr TextId TextPersonTooltip = 1577;   // "{130}{5}({130})"
// The sprite the person routine was last asked about. SetUp clears it, so a value here comes from
// the running test.
std::uint16_t PersonAsked = SpriteIndexNone;

// Stands in for the person routine in MapPickHooks. It notes the sprite it was given, so that a
// test can check who was picked as well as the text shown.
bool PersonTooltip(std::uint16_t sprite, MapTooltipRecord& tooltip) {
    PersonAsked = sprite;
    tooltip.text = TextPersonTooltip;
    return true;
}

// A single viewport widget over the whole 640 x 480 view, with inclusive edges; the empty widget
// ends the list.
const Widget MainViewWidgets[] = {
    {WidgetTypeViewport, 0, 0, 639, 0, 479, WidgetContentBoxOnly, WidgetTooltipNone},
    {},
};

class MapTooltipTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        InstallUi();
        ResetParkStateBlock();
        InitMapElements();
        ResetSprites();
        // The first test ends with the title flag set, which would stop picking in a later test.
        ScreenModeFlags = 0;
        PersonAsked = SpriteIndexNone;
        OpenMainView()->widgets = MainViewWidgets;
    }
    void TearDown() override {
        // The hooks are global and may still point at a test's own routines, so they are cleared
        // before the next test.
        ResetMapPickHooks();
        ResetSprites();
        WindowTest::TearDown();
    }
    // A person at the map's centre; returns the screen point of its box centre.
    static ViewPoint PlacePerson() {
        const std::uint16_t index = CreateSprite(false);
        EXPECT_NE(index, SpriteIndexNone);
        MoveSpriteToList(index, SpriteListPersons);
        SpriteRecord& sprite = SpriteTable[index];
        sprite.spriteKind = SpriteKindPerson;
        // The box sizes are set before MoveSprite, and the screen edges are read only after it,
        // when they belong to the final position.
        sprite.drawHalfWidth = 8;
        sprite.drawHeightAbove = 20;
        sprite.drawHeightBelow = 4;
        MoveSprite(index, 2048, 2048, 0);
        return ViewToScreen(ViewportTable[0], (sprite.screenLeft + sprite.screenRight) / 2,
                            (sprite.screenTop + sprite.screenBottom) / 2);
    }
};

}  // namespace

// The offset (20, 12) is about 23 in a straight line and 32 when both parts are added; (40, 0) is
// 40 either way. The two points therefore fall on different sides of the limit.
TEST_F(MapTooltipTest, APersonWithin32ViewUnitsIsPickedWithItsTooltipAndTheHand) {
    const ViewPoint centre = PlacePerson();
    EXPECT_EQ(PickClickableMapObject(centre.x + 40, centre.y).kind, InteractionKindNone) << "40 units away";
    const MapPick stand = PickClickableMapObject(centre.x + 20, centre.y + 12);
    EXPECT_EQ(stand.kind, InteractionKindSprite) << "a person without its routine is still picked";
    EXPECT_EQ(MapTooltipArgs.text, TextIdNone);

    MapPickHooks.person = PersonTooltip;
    UpdateCursorAndMapTooltip(centre.x + 20, centre.y + 12);
    EXPECT_EQ(MapTooltipArgs.text, TextPersonTooltip);
    // The test places one person, so the head of the person list must be the sprite that was
    // passed on.
    EXPECT_EQ(PersonAsked, SpriteListHeads[SpriteListSlot(SpriteListPersons)]);
    EXPECT_EQ(LastCursorSet, CursorHand);

    UpdateCursorAndMapTooltip(centre.x + 40, centre.y);
    EXPECT_EQ(MapTooltipArgs.text, TextIdNone) << "rebuilt every frame";
    EXPECT_EQ(LastCursorSet, CursorArrow);

    // Cursor 7 belongs to a tool on widget 0, the viewport. The pointer is back on the person and
    // the routine is still installed, so the missing tooltip comes from the active tool.
    ASSERT_TRUE(SetTool(*GetMainWindow(), 0, 7));
    UpdateCursorAndMapTooltip(centre.x + 20, centre.y + 12);
    EXPECT_EQ(LastCursorSet, 7) << "the tool's cursor over the view";
    EXPECT_EQ(MapTooltipArgs.text, TextIdNone);
    CancelTool();

    // The same point picked the person before, so the title flag alone makes the difference.
    ScreenModeFlags = ScreenModeFlagTitle;
    EXPECT_EQ(PickClickableMapObject(centre.x + 20, centre.y + 12).kind, InteractionKindNone) << "nothing on the title screen";
}

TEST_F(MapTooltipTest, AResizableWindowsCornerShowsTheResizeCursor) {
    WindowRecord* window = CreateWindowAt(100, 100, 200, 150, WindowClassAbout, WindowFlagResizable, nullptr, nullptr);
    // Static because the window keeps a pointer to the list until TearDown, after this function
    // has returned.
    static const Widget frame[] = {{WidgetTypeFrame, 1, 0, 199, 0, 149, WidgetContentNone, WidgetTooltipNone}, {}};
    window->widgets = frame;
    // The window ends at (300, 250). The first point lies 10 pixels inside both edges, the second
    // 50 pixels inside.
    UpdateCursorAndMapTooltip(100 + 190, 100 + 140);
    EXPECT_EQ(LastCursorSet, CursorResize);
    UpdateCursorAndMapTooltip(100 + 150, 100 + 100);
    EXPECT_EQ(LastCursorSet, CursorArrow);
    // While a resize is under way the cursor stays, even at the point that has just shown the
    // arrow.
    InputResizingWindow = true;
    UpdateCursorAndMapTooltip(100 + 150, 100 + 100);
    EXPECT_EQ(LastCursorSet, CursorResize);
}

namespace {

constexpr int CoverImage = 30'000;
constexpr TextId TextBench = 1300;
// Read when the surface is painted, so a test must set it before it picks anything.
std::uint8_t CoverKind = InteractionKindScenery;

// Every tile's surface as one solid image of the kind under test.
void PaintCover(int, int z, const MapElement&) {
    // Set before the image is added, so that a pick on the image reports this kind.
    PaintInteractionKind = CoverKind;
    PaintAddImage(CoverImage, 0, 0, 32, 32, 1, static_cast<std::int16_t>(z));
}

TextId BenchName(const PaintPick&) { return TextBench; }
// Returning true brings up the modify hint with this text as its argument. The ride test later
// swaps in a routine that returns false.
bool ClosedRideLine(const PaintPick&, MapTooltipRecord& tooltip) {
    tooltip.text = 1335;
    return true;
}

class MapHintTest : public MapTooltipTest {
protected:
    void SetUp() override {
        MapTooltipTest::SetUp();
        ImageSet set = MinimalImageSet();
        // With these offsets the solid image covers x from -32 to 31 and y from -48 to 15 around
        // its anchor.
        set.Add(ImageSetEntry{.number = CoverImage, .width = 64, .height = 64, .xOffset = -32, .yOffset = -48,
                              .pixels = std::vector<std::uint8_t>(64 * 64, 7)},
                ImageSetPlain);
        // Fixture members outlive the installed table, which TearDown unloads before they are
        // destroyed.
        index = set.IndexBytes();
        data = set.DataBytes();
        ASSERT_TRUE(InstallImageTable(index, data));
        saved = MapElementPainters[MapElementTypeSurface];
        MapElementPainters[MapElementTypeSurface] = PaintCover;
        MapPickHooks.smallSceneryName = BenchName;
        MapPickHooks.rideModifyLine = ClosedRideLine;
    }
    void TearDown() override {
        MapElementPainters[MapElementTypeSurface] = saved;
        UnloadSpriteData();
        MapTooltipTest::TearDown();
    }
    // The centre of the 640 x 480 view. Each call runs the whole cursor and tooltip update, so it
    // shows the state the test has just set up.
    TextId HintAtCentre() {
        UpdateCursorAndMapTooltip(320, 240);
        return MapTooltipArgs.text;
    }
    MapElementPainter saved = nullptr;
    std::vector<std::uint8_t> index, data;
};

}  // namespace

TEST_F(MapHintTest, TheRemovalHintShowsOnlyWithABuildingToolOrAConstructionOrFootpathWindow) {
    CoverKind = InteractionKindScenery;
    // Proves that scenery lies under the pointer, so the empty hints that follow come from the
    // tool and window rules.
    ASSERT_EQ(PickModifiableMapObject(320, 240).kind, InteractionKindScenery);
    EXPECT_EQ(HintAtCentre(), TextIdNone) << "no building window or tool";
    // Spans (500, 400) to (600, 460), clear of the pointer at (320, 240); the footpath window
    // further down keeps clear as well.
    WindowRecord* land = CreateWindowAt(500, 400, 100, 60, WindowClassLand, 0, nullptr, nullptr);
    ASSERT_TRUE(SetTool(*land, 3, 12));
    EXPECT_EQ(HintAtCentre(), TextIdNone) << "a tool that is not a building tool";
    ToolIsBuilding = true;
    EXPECT_EQ(HintAtCentre(), TextRightClickToRemove);
    TextId name;
    std::memcpy(&name, MapTooltipArgs.args, sizeof name);
    EXPECT_EQ(name, TextBench);
    // The land window stays open after this, so the hint must have depended on the tool.
    CancelTool();
    EXPECT_EQ(HintAtCentre(), TextIdNone);
    CreateWindowAt(500, 300, 100, 60, WindowClassFootpath, 0, nullptr, nullptr);
    EXPECT_EQ(HintAtCentre(), TextRightClickToRemove) << "the footpath window is open";
}

TEST_F(MapHintTest, AClosedRideShowsTheModifyHintUnderItsFirstLine) {
    CoverKind = InteractionKindRide;
    EXPECT_EQ(HintAtCentre(), TextRightClickToModify);
    // The hint is the outer text, and the ride's own line travels as its first argument, copied
    // out of the raw argument bytes.
    TextId line;
    std::memcpy(&line, MapTooltipArgs.args, sizeof line);
    EXPECT_EQ(line, 1335);
    EXPECT_EQ(LastCursorSet, CursorHand) << "a ride is clickable";
    MapPickHooks.rideModifyLine = [](const PaintPick&, MapTooltipRecord&) { return false; };
    EXPECT_EQ(HintAtCentre(), TextIdNone) << "an open ride keeps its own tooltip (none here)";
}
