/*
 * Checks the table of game steps from both sides: after the four folders have installed, a row
 * without a routine must be listed as pending, and a pending row must still be without one.
 */
#include <gtest/gtest.h>

#include "core/game_steps.h"
#include "park/park_install.h"
#include "rides/rides_install.h"
#include "ui/ui_install.h"
#include "world/world_install.h"

namespace {

class GameStepsTest : public ::testing::Test {
protected:
    void TearDown() override { ResetGameSteps(); }
};

}  // namespace

TEST_F(GameStepsTest, EveryRowIsFilledOrListedAsPending) {
    ResetGameSteps();
    InstallWorld();
    InstallUi();
    InstallPark();
    InstallRides();
    EXPECT_EQ(FindUnfilledGameStep(), nullptr);
    EXPECT_EQ(FindStalePendingGameStep(), nullptr);
}

TEST_F(GameStepsTest, CheckNamesTheRowThatIsWrong) {
    ResetGameSteps();
    ASSERT_NE(FindUnfilledGameStep(), nullptr);
    EXPECT_STREQ(FindUnfilledGameStep()->name, "SelectSoundDevice") << "the first row no folder installed";
    EXPECT_EQ(FindStalePendingGameStep(), nullptr);
    InstallWorld();
    // This row is listed as pending, so filling it makes the list out of date.
    InstallGameStep(GameStepUpdateAllGuests, [] {});
    ASSERT_NE(FindStalePendingGameStep(), nullptr);
    EXPECT_STREQ(FindStalePendingGameStep()->name, "UpdateAllGuests") << "installed, so no longer pending";
    // Installing null is ignored, so the routine from before stays and the row is still reported.
    InstallGameStep(GameStepUpdateAllGuests, nullptr);
    EXPECT_STREQ(FindStalePendingGameStep()->name, "UpdateAllGuests") << "a null routine changes nothing";
}
