/*
 * Runs whole game frames on the headless platform and checks how many ticks each one gets, in what
 * order the steps run, and what a frame does before and after its ticks. RunFrameAfter sets the
 * start of the previous frame back by the wanted time and then calls RunGameFrame, so elapsed time
 * is an input of each test. Steps, queries and command hooks are replaced by routines that log or
 * interfere. All of them and the counters are globals, which is why the fixture starts a fresh
 * game and clears it afterwards.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/data_files.h"
#include "draw/fatal_error.h"
#include "draw/frame_abandon.h"
#include "core/game_command.h"
#include "core/game_start.h"
#include "core/game_tick.h"
#include "core/pending_steps.h"
#include "draw/text_arg_strings.h"
#include "frame_test_support.h"
#include "platform/display.h"
#include "platform/shell.h"

namespace {

class FrameTest : public ::testing::Test {
protected:
    void SetUp() override { StartGameForFrameTest(); }
    void TearDown() override { ResetGameForFrameTest(); }
};

void PumpAfterPush(const WindowMessage& message) {
    HeadlessPushEvent(message);
    PumpMessages();
}

// Counts by the difference of gameTickCounter, so earlier frames in the same test do not matter.
std::uint32_t TicksOfFrameAfter(std::uint32_t elapsedMs) {
    const std::uint32_t before = ParkState.gameTickCounter;
    RunFrameAfter(elapsedMs);
    return ParkState.gameTickCounter - before;
}

// A routine a test puts in a tick row: what it does on the tick it is told.
struct TickAction {
    // Zero means no action at all, because TicksSeen is at least 1 when the two are compared.
    int onTick = 0;
    void (*action)() = nullptr;
};
TickAction PlannedAction;
int TicksSeen;

// The count goes up first, so onTick = 2 acts during the second tick. A test must reset TicksSeen
// before its frame, since the count runs on across frames.
void CountTickAndAct() {
    ++TicksSeen;
    if (TicksSeen == PlannedAction.onTick) PlannedAction.action();
}

}  // namespace

TEST_F(FrameTest, FrameTimeGivesOneToFourTicks) {
    struct Case {
        const char* what;
        std::uint32_t elapsedMs;
        std::uint8_t paused;
        std::uint8_t tutorial;
        std::uint32_t ticks;
        std::uint16_t frameTimeMs;
        std::uint32_t gameMsAdded;
    };
    // The tick count is the elapsed time divided by 31, held between 1 and 4: 61 ms gives 1, 62
    // gives 2, and 130 gives 4. Time is capped at 500 ms before it is narrowed to 16 bits,
    // otherwise 65,598 would turn into 62. The tutorial fixes one tick and a frame time of 31 ms,
    // while game time still grows by the real 130 or 10 ms. A pause stops both ticks and game
    // time.
    const Case cases[] = {
        {"no time at all still runs one", 0, 0, 0, 1, 0, 0},
        {"20 ms", 20, 0, 0, 1, 20, 20},
        {"one tick's worth", 31, 0, 0, 1, 31, 31},
        {"just short of two", 61, 0, 0, 1, 61, 61},
        {"62 ms", 62, 0, 0, 2, 62, 62},
        {"three", 93, 0, 0, 3, 93, 93},
        {"four", 124, 0, 0, 4, 124, 124},
        {"130 ms", 130, 0, 0, 4, 130, 130},
        {"2 s counts as 500 ms", 2000, 0, 0, 4, 500, 500},
        {"a stall of 65,598 ms is long, not 62 ms", 65'536 + 62, 0, 0, 4, 500, 500},
        {"a stall of exactly 65,536 ms is long, not 0 ms", 65'536, 0, 0, 4, 500, 500},
        {"paused: no tick, no game time", 130, 1, 0, 0, 130, 0},
        {"paused by another reason", 130, 2, 0, 0, 130, 0},
        {"tutorial: 31 ms whatever the clock", 130, 0, 1, 1, 31, 130},
        {"tutorial, a short frame", 10, 0, 1, 1, 31, 10},
        {"tutorial, paused", 130, 1, 1, 0, 31, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GamePausedFlags = c.paused;
        TutorialMode = c.tutorial;
        // The cases share one running game, so the counters are compared with their values before
        // the frame.
        const std::uint32_t gameMs = GameMilliseconds;
        const std::uint16_t frames = ParkState.frameCounter;
        EXPECT_EQ(TicksOfFrameAfter(c.elapsedMs), c.ticks);
        EXPECT_EQ(FrameTimeMs, c.frameTimeMs);
        EXPECT_EQ(GameMilliseconds - gameMs, c.gameMsAdded);
        // The subtraction is done in int, and the cast back to 16 bits keeps the difference at 1
        // when the counter wraps from 65,535 to 0.
        EXPECT_EQ(static_cast<std::uint16_t>(ParkState.frameCounter - frames), 1) << "paused frames count too";
    }
}

TEST_F(FrameTest, TickRunsEveryStepInTheGameOrder) {
    InstallStepRecorders();
    struct Seen {
        std::uint32_t tickCounter;
        std::uint16_t monthProgress;
    };
    // Static, because the step routines are lambdas without captures; cleared, because it outlives
    // a single run of the test.
    static std::vector<Seen> seen;
    seen.clear();
    // These two replace the recorders installed above, so they must log their own names or the
    // order check would miss them.
    InstallGameStep(GameStepDefragmentMapStep, [] {
        seen.push_back({ParkState.gameTickCounter, ParkState.monthProgress});
        StepLog.emplace_back("DefragmentMapStep");
    });
    InstallGameStep(GameStepUpdateTilesPerTick, [] {
        seen.push_back({ParkState.gameTickCounter, ParkState.monthProgress});
        StepLog.emplace_back("UpdateTilesPerTick");
    });
    const std::vector<std::string> tick = {
        "DefragmentMapStep", "UpdateTilesPerTick", "UpdateAllGuests",      "UpdateAllVehicles",
        "UpdateMiscSprites", "UpdateRides",        "UpdatePark",           "UpdateResearch",
        "UpdateRideRatings", "UpdateRideMeasurements", "UpdateMapAnimations", "UpdateVehicleSounds",
        "UpdateCrowdSound",  "UpdateWeatherSounds", "UpdateTitleMusic",    "UpdateNews",
        "UpdateWindowsFrame",
    };
    // A frame of 62 ms runs two ticks. Keyboard and volumes come once before them, drawing and
    // mouse input once after them, and only the block in between repeats.
    std::vector<std::string> expected = {"ProcessKeyboardShortcuts", "UpdateSoundVolumes"};
    expected.insert(expected.end(), tick.begin(), tick.end());
    expected.insert(expected.end(), tick.begin(), tick.end());
    expected.insert(expected.end(), {"UpdateWindowsAndDraw", "ProcessInput"});

    RunFrameAfter(62);

    EXPECT_EQ(StepLog, expected);
    // Two entries per tick: indexes 0 and 2 are the map step of ticks 1 and 2, and index 1 is the
    // tile upkeep of the first tick.
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0].tickCounter, 1u) << "the counters move first";
    EXPECT_EQ(seen[0].monthProgress, 0) << "the map step comes before the date";
    EXPECT_EQ(seen[1].monthProgress, 4) << "the date moves before the tile upkeep";
    EXPECT_EQ(seen[2].tickCounter, 2u);
    EXPECT_EQ(ParkState.dateTickCounter, 2u);
    EXPECT_EQ(TicksSinceSave, 2);
}

TEST_F(FrameTest, TicksSinceSaveStopsAtItsTop) {
    // Four ticks from 65,534 must stop at 65,535; a plain 16-bit increment would wrap round to 2.
    TicksSinceSave = 65'534;
    RunFrameAfter(130);
    EXPECT_EQ(TicksSinceSave, 65'535);
}

TEST_F(FrameTest, InputCutsAFourTickFrameToOne) {
    struct Case {
        const char* what;
        void (*arrange)();
    };
    static bool viewScrolled;
    const Case cases[] = {
        {"a click", [] { PumpAfterPush(WindowMessage{.kind = WindowMessageLeftButtonDown, .x = 5, .y = 5}); }},
        {"a release", [] { PumpAfterPush(WindowMessage{.kind = WindowMessageRightButtonUp, .x = 5, .y = 5}); }},
        {"a mouse interaction", [] { InstallGameQuery(GameQueryMouseInteraction, [] { return true; }); }},
        {"a scroll of the view", [] {
             viewScrolled = true;
             // The exchange hands out true once and clears it, so the scroll shortens one frame
             // and not the next.
             InstallGameQuery(GameQueryTakeViewScrolled, [] { return std::exchange(viewScrolled, false); });
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartGameForFrameTest();
        c.arrange();
        EXPECT_EQ(TicksOfFrameAfter(130), 1u);
        EXPECT_EQ(MouseButtonEventSeen, 0u) << "the flag is taken";
        // The mouse interaction query answers true on each call, so it must be removed before the
        // next frame can run its four ticks.
        ResetGameSteps();
        EXPECT_EQ(TicksOfFrameAfter(130), 4u) << "the next frame runs in full";
    }
}

TEST_F(FrameTest, AClickArrivingDuringATickStopsTheFrameAfterIt) {
    InstallGameStep(GameStepUpdateAllGuests, CountTickAndAct);
    TicksSeen = 0;
    // The flag is raised inside tick 2. That tick is finished, ticks 3 and 4 are dropped, and the
    // flag is used up by the same frame.
    PlannedAction = {.onTick = 2, .action = [] { MouseButtonEventSeen = 1; }};
    EXPECT_EQ(TicksOfFrameAfter(130), 2u);
    EXPECT_EQ(MouseButtonEventSeen, 0u);
}

TEST_F(FrameTest, AClickWhilePausedWaitsForTheFirstFrameAfter) {
    MouseButtonEventSeen = 1;
    GamePausedFlags = 1;
    // A paused frame has no ticks to cut, so it leaves the flag alone for the first frame that
    // does.
    EXPECT_EQ(TicksOfFrameAfter(130), 0u);
    EXPECT_EQ(MouseButtonEventSeen, 1u);
    GamePausedFlags = 0;
    EXPECT_EQ(TicksOfFrameAfter(130), 1u);
}

TEST_F(FrameTest, FramePacesToTwentyFiveMillisecondsBySleeping) {
    const std::uint32_t start = GetMilliseconds();
    RunFrameAfter(0);
    // The clock here moves only when something advances it, so a frame without work shows exactly
    // the time it slept.
    EXPECT_EQ(GetMilliseconds() - start, 25u);
    EXPECT_EQ(ErrorTrapperActivity, ErrorLocationAfterFrame);

    // A frame whose work took longer than the minimum does not wait at all.
    InstallGameStep(GameStepUpdateWindowsAndDraw, [] { HeadlessAdvanceClock(40); });
    const std::uint32_t slowStart = GetMilliseconds();
    RunFrameAfter(0);
    // The work takes 40 ms, already past the minimum of 25, so the total stays 40 and not 65.
    EXPECT_EQ(GetMilliseconds() - slowStart, 40u);
}

TEST_F(FrameTest, EachFrameKeepsItsBookkeeping) {
    // The default input routine would use up the close request within the frame, so it is replaced
    // until the request has been checked.
    GameCommandHooks.processInput = [] {};   // the request waits for the input code
    CloseRequested = 1;
    GameCommandDepth = 3;
    MapBlipFlags = MapBlipGuestsRequested | MapBlipStaffRequested;
    FullRedrawRequested = 1;
    const std::uint32_t handle = TextArgString("old");
    RunFrameAfter(31);
    EXPECT_EQ(CloseRequested, 0u);
    EXPECT_EQ(WindowCloseRequest, WindowCloseRequested);
    EXPECT_EQ(GameCommandDepth, 0);
    // The frame turns the requested bits into shown bits and flips the phase bit. With no new
    // request, the next frame clears the shown bits and flips the phase back to 0.
    EXPECT_EQ(MapBlipFlags, MapBlipGuestsShown | MapBlipStaffShown | MapBlipPhase);
    GameCommandHooks.processInput = ProcessInputUntilWindowsExist;
    EXPECT_EQ(FullRedrawRequested, 0u);
    EXPECT_EQ(FindTextArgString(handle), nullptr) << "string handles last one frame";
    RunFrameAfter(31);
    EXPECT_EQ(MapBlipFlags, 0) << "shown for one frame, the blink phase back";
}

TEST_F(FrameTest, AbandonedFrameSkipsTheRestButTheNextIsNormal) {
    struct Case {
        const char* what;
        void (*abandon)();
        bool fatal;
    };
    const Case cases[] = {
        {"a finished load", [] { AbandonFrame(FrameAbandonReasonLoadFinished); }, false},
        {"a scenario start", [] { AbandonFrame(FrameAbandonReasonScenarioStarted); }, false},
        {"a return to the title", [] { ReturnToTitle(); }, false},
        {"a fatal error",
         [] {
             // A location other than the frame's last one shows that a fatal error leaves the
             // value where it was, while the other abandons still reach the step that sets it.
             ErrorTrapperActivity = ErrorLocationSound;
             FatalError(TextGameInitializationFailed, TextMissingDataFile);
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartGameForFrameTest();
        InstallStepRecorders();
        InstallGameStep(GameStepUpdateAllGuests, CountTickAndAct);
        TicksSeen = 0;
        PlannedAction = {.onTick = 2, .action = c.abandon};
        const std::uint16_t frames = ParkState.frameCounter;
        const std::uint32_t start = GetMilliseconds();

        // Of the four ticks due, the second is cut short halfway. It still counts because the tick
        // counter moves before the steps run.
        EXPECT_EQ(TicksOfFrameAfter(130), 2u) << "no tick after the abandon";
        EXPECT_EQ(CountLogged("UpdateWindowsAndDraw"), 0) << "no redraw";
        EXPECT_EQ(CountLogged("ProcessInput"), 0) << "no mouse input";
        EXPECT_EQ(ParkState.frameCounter, frames);
        EXPECT_EQ(GetMilliseconds(), start) << "no pacing wait";
        EXPECT_EQ(ErrorTrapperActivity, c.fatal ? ErrorLocationSound : ErrorLocationAfterFrame)
            << "only a fatal error skips the frame's last step";
        EXPECT_EQ(QuitRequested, c.fatal ? 1u : 0u);

        // Clearing the plan keeps the following frame from being abandoned as well.
        PlannedAction = {};
        StepLog.clear();
        GameCommandDepth = 2;   // as a command cut short would leave it
        EXPECT_EQ(TicksOfFrameAfter(130), 4u);
        EXPECT_EQ(CountLogged("UpdateWindowsAndDraw"), 1);
        EXPECT_EQ(GameCommandDepth, 0);
        EXPECT_EQ(ErrorTrapperActivity, ErrorLocationAfterFrame);
    }
}

TEST_F(FrameTest, ARefusedLoadIsReportedAfterTheNextTick) {
    static std::vector<std::pair<TextId, TextId>> shown;
    shown.clear();
    GameCommandHooks.showErrorWindow = [](TextId title, TextId reason) { shown.emplace_back(title, reason); };
    LoadErrorPending = 1;
    LoadErrorReason = 1234;
    GamePausedFlags = 1;
    RunFrameAfter(31);
    EXPECT_TRUE(shown.empty()) << "no tick while paused, so the report waits";
    GamePausedFlags = 0;
    // Four ticks run but one window appears, since the first report clears LoadErrorPending.
    RunFrameAfter(130);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].first, TextUnableToLoadSavedGame);
    EXPECT_EQ(shown[0].second, 1234);
    EXPECT_EQ(LoadErrorPending, 0);
}

// With the default input routine in place, the frame passes CloseRequested on as a window close
// request, and that routine clears it and sets QuitRequested instead.
TEST_F(FrameTest, WithoutWindowsACloseRequestQuits) {
    CloseRequested = 1;
    RunFrameAfter(31);
    EXPECT_EQ(WindowCloseRequest & WindowCloseRequested, 0);
    EXPECT_EQ(QuitRequested, 1u);
}
