/*
 * Runs the game's whole start-up and then asks the start check whether a table row was left empty
 * or a pending entry is out of date. Two tests break one row on purpose and expect the check to
 * give its table, name and folder. The tables and the record of filled slots are global, so tests
 * undo what they change.
 */
#include <gtest/gtest.h>

#include "core/core_install.h"
#include "core/frame.h"
#include "core/game_command.h"
#include "core/start_check.h"
#include "park/park_install.h"
#include "platform/hook_slots.h"
#include "platform/shell.h"
#include "render/render_install.h"
#include "rides/rides_install.h"
#include "ui/ui_install.h"
#include "ui/sound_sources.h"
#include "world/world_install.h"

namespace {

// What the game's start-up fills before it checks.
void InstallTheGame() {
    InstallCore();
    InstallWorld();
    InstallRender();
    InstallUi();
    InstallPark();
    InstallRides();
    FillHook(HookSlotGameFrameRoutine, GameFrameRoutine, &RunGameFrame);
}

class HookSlotsTest : public ::testing::Test {
protected:
    // The record is cleared on both sides of a test, so slots filled by one test cannot count as
    // filled in the next.
    void SetUp() override { ForgetFilledHookSlots(); }
    void TearDown() override {
        ForgetFilledHookSlots();
        // InstallTheGame leaves this global pointing at RunGameFrame; an empty routine keeps later
        // tests from running a real frame.
        GameFrameRoutine = [] {};
    }
};

}  // namespace

// Every table the folders fill at start: steps, park checks, date hooks, commands and hooks.
TEST_F(HookSlotsTest, EveryRowOfEveryTableIsFilledOrListedAsPending) {
    InstallTheGame();
    UnfilledStartRow row;
    EXPECT_FALSE(FindUnfilledStartRow(row)) << row.table << " " << row.name << " of " << row.folder;
    EXPECT_FALSE(FindStalePendingStartRow(row)) << row.table << " " << row.name << " of " << row.folder;
}

TEST_F(HookSlotsTest, StartUpRefusesASlotNobodyFilled) {
    InstallTheGame();
    // Only the record of filling is cleared and the hook keeps its routine, so this shows that the
    // check goes by the record.
    HookSlotsFilled[HookSlotScreenSaveSettings] = 0;   // as if core forgot it
    UnfilledStartRow row;
    ASSERT_TRUE(FindUnfilledStartRow(row));
    EXPECT_STREQ(row.table, "hook");
    EXPECT_STREQ(row.name, "ScreenHooks.saveSettings");
    EXPECT_STREQ(row.folder, "core");
    EXPECT_FALSE(row.stale);
}

TEST_F(HookSlotsTest, StartUpRefusesACommandNobodyRegistered) {
    InstallTheGame();
    GameCommandRoutine setLoan = GameCommandTable[GameCommandSetLoan].run;
    GameCommandTable[GameCommandSetLoan].run = nullptr;
    UnfilledStartRow row;
    const bool found = FindUnfilledStartRow(row);
    // The routine goes back before the first ASSERT, because a failing ASSERT leaves the test at
    // once and TearDown does not restore the command table.
    GameCommandTable[GameCommandSetLoan].run = setLoan;
    ASSERT_TRUE(found);
    EXPECT_STREQ(row.table, "game command");
    EXPECT_STREQ(row.name, "44");
    EXPECT_STREQ(row.folder, "park");
}

TEST_F(HookSlotsTest, AFilledSlotStillListedAsPendingIsStale) {
    InstallTheGame();
    using CrowdRoutine = CrowdWeight (*)(std::uint16_t);
    CrowdRoutine crowd = [](std::uint16_t) { return CrowdWeightWalking; };
    CrowdRoutine before = crowd;
    // A null routine must not mark the slot as filled either, or the pending entry would already
    // be stale two lines below.
    FillHook(HookSlotSoundPersonCrowdWeight, crowd, CrowdRoutine{nullptr});
    EXPECT_EQ(crowd, before) << "a null routine changes nothing";
    EXPECT_EQ(FindStalePendingHookSlot(), nullptr);
    FillHook(HookSlotSoundPersonCrowdWeight, crowd, CrowdRoutine{[](std::uint16_t) { return CrowdWeightNone; }});
    ASSERT_NE(FindStalePendingHookSlot(), nullptr);
    EXPECT_STREQ(FindStalePendingHookSlot()->name, "SoundSourceHooks.personCrowdWeight");
}
