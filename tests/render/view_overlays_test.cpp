/*
 * Checks that the view overlays count their users and touch the main viewport's flags only when
 * the first user arrives or the last one leaves. The fixture supplies a single claimed viewport as
 * the main view and counts redraw requests, so each test can compare flag changes with redraws.
 */
#include <gtest/gtest.h>

#include "draw/config_block.h"
#include "render/view_overlays.h"
#include "render/viewport.h"

namespace {

// Kept outside the fixture because the routines below are plain function pointers, whose lambdas
// cannot capture a fixture object.
int Redraws = 0;
int MainSlot = -1;

class ViewOverlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetViewports();
        ResetViewOverlays();
        savedConfig = GameConfig;
        // Must precede the claim, which copies this setting into the new viewport's flags.
        GameConfig.gridLinesAlwaysOn = 0;
        MainSlot = ClaimViewport(0, 0, 64, 64, 0, 2048, 2048, 0);
        ViewportTable[MainSlot].flags = 0;
        Redraws = 0;
        savedRoutine = MainViewportRoutine;
        MainViewportRoutine = [] { return MainSlot; };
        ViewportWindows.invalidateViewportWindow = [](int) { ++Redraws; };
    }
    void TearDown() override {
        MainViewportRoutine = savedRoutine;
        GameConfig = savedConfig;
        ResetViewOverlays();
        ResetViewports();
    }
    static std::uint16_t Flags() { return ViewportTable[MainSlot].flags; }

    int (*savedRoutine)() = nullptr;
    ConfigBlock savedConfig{};
};

TEST_F(ViewOverlayTest, NestedReferencesSwitchTheFlagOnceEachWay) {
    struct Overlay {
        void (*addRef)();
        void (*release)();
        std::uint16_t flag;
    };
    const Overlay overlays[] = {
        {GridLinesAddRef, GridLinesRelease, ViewportFlagGridlines},
        {LandOwnershipViewAddRef, LandOwnershipViewRelease, ViewportFlagLandOwnership},
        {ConstructionRightsViewAddRef, ConstructionRightsViewRelease, ViewportFlagConstructionRights},
    };
    for (const Overlay& overlay : overlays) {
        Redraws = 0;
        overlay.addRef();
        overlay.addRef();
        EXPECT_EQ(Flags(), overlay.flag);
        EXPECT_EQ(Redraws, 1);
        overlay.release();
        EXPECT_EQ(Flags(), overlay.flag);
        overlay.release();
        EXPECT_EQ(Flags(), 0);
        EXPECT_EQ(Redraws, 2);
        // If the count went below zero here, the next reference would only bring it back to 0 and
        // the flag would stay off.
        overlay.release();   // unmatched: nothing
        overlay.addRef();
        EXPECT_EQ(Flags(), overlay.flag);
        overlay.release();
    }
}

TEST_F(ViewOverlayTest, GridLinesStayWhenAlwaysOnAndNothingWithoutAMainView) {
    GameConfig.gridLinesAlwaysOn = 1;
    ViewportTable[MainSlot].flags = ViewportFlagGridlines;
    GridLinesAddRef();
    EXPECT_EQ(Redraws, 0);   // already on
    GridLinesRelease();
    EXPECT_EQ(Flags(), ViewportFlagGridlines);

    MainViewportRoutine = [] { return -1; };
    LandOwnershipViewAddRef();
    // The reference is counted even with no viewport to flag or redraw.
    EXPECT_EQ(LandOwnershipRefCount, 1);
    EXPECT_EQ(Flags(), ViewportFlagGridlines);
    EXPECT_EQ(Redraws, 0);
}

}  // namespace
