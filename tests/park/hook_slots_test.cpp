/*
 * Checks that the hook slots filled by the start-up installs agree with the list of pending slots.
 * A record beside the hooks notes which slots were filled, and the two Find functions return the
 * first slot that disagrees, or null.
 */
#include <gtest/gtest.h>

#include "core/core_install.h"
#include "core/frame.h"
#include "park/park_install.h"
#include "platform/hook_slots.h"
#include "platform/shell.h"
#include "render/render_install.h"
#include "world/world_install.h"

namespace {

// What the game's start-up fills before it checks.
void InstallTheGame() {
    InstallCore();
    InstallWorld();
    InstallRender();
    InstallPark();
    FillHook(HookSlotGameFrameRoutine, GameFrameRoutine, &RunGameFrame);
}

class HookSlotsTest : public ::testing::Test {
protected:
    void SetUp() override { ForgetFilledHookSlots(); }
    void TearDown() override {
        // The hook itself outlives the record, so the frame routine is put back to one that does
        // nothing.
        ForgetFilledHookSlots();
        GameFrameRoutine = [] {};
    }
};

}  // namespace

TEST_F(HookSlotsTest, EverySlotIsFilledOrListedAsPending) {
    InstallTheGame();
    EXPECT_EQ(FindUnfilledHookSlot(), nullptr);
    EXPECT_EQ(FindStalePendingHookSlot(), nullptr);
}

TEST_F(HookSlotsTest, StartUpRefusesASlotNobodyFilled) {
    InstallTheGame();
    // Only the record is cleared, since the check goes by the record and not by the hook's value.
    HookSlotsFilled[HookSlotScreenSaveSettings] = 0;   // as if core forgot it
    const HookSlotRow* slot = FindUnfilledHookSlot();
    ASSERT_NE(slot, nullptr);
    EXPECT_STREQ(slot->name, "ScreenHooks.saveSettings");
    EXPECT_STREQ(slot->folder, "core");
}

TEST_F(HookSlotsTest, AFilledSlotStillListedAsPendingIsStale) {
    InstallTheGame();
    void (*stopSounds)() = [] {};
    void (*before)() = stopSounds;
    // Null must leave both the variable and the record alone, so the slot remains properly
    // pending.
    FillHook(HookSlotStopAllSounds, stopSounds, static_cast<void (*)()>(nullptr));
    EXPECT_EQ(stopSounds, before) << "a null routine changes nothing";
    EXPECT_EQ(FindStalePendingHookSlot(), nullptr);
    FillHook(HookSlotStopAllSounds, stopSounds, static_cast<void (*)()>([] {}));
    ASSERT_NE(FindStalePendingHookSlot(), nullptr);
    EXPECT_STREQ(FindStalePendingHookSlot()->name, "StopAllSoundsRoutine");
}
