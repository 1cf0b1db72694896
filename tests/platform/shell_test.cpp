/*
 * These tests run the shell's whole main loop against a headless host, whose clock, events, memory
 * size and screen are set by the test, so nothing waits for real time or needs a window. A test
 * puts its own routine in GameFrameRoutine, calls RunShell and then checks the exit code, the
 * message boxes and the state left behind. The frame routines talk to the test bodies through
 * globals, which the fixture clears before each test. The last test follows a prompt through
 * several frames and compares the pictures presented on the way.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "draw/fatal_error.h"
#include "draw/frame_abandon.h"
#include "platform/prompt_dialog.h"
#include "platform/screen_overlay.h"
#include "platform/virtual_keys.h"
#include "platform_reset.h"

namespace {

int FramesSeen;
// The frame number at which CountingFrame asks to quit. Zero means never, because the counter is
// already at least 1 when the two are compared.
int QuitAtFrame;
std::vector<std::string> HostCalls;

void CountingFrame() {
    ++FramesSeen;
    if (FramesSeen == QuitAtFrame) RequestQuit();
}

class ShellTest : public ::testing::Test {
protected:
    // The counters and the call list are globals that outlive a test, so each test has to start by
    // clearing them.
    void SetUp() override {
        ResetPlatformForTest();
        FramesSeen = 0;
        QuitAtFrame = 0;
        HostCalls.clear();
    }
    // A test may have pointed Host at a HostBackend on its own stack, which is gone by the time
    // this runs. The host and both routines are therefore put back so that nothing later calls
    // into a finished test.
    void TearDown() override {
        Host = &HeadlessHost;
        GameFrameRoutine = [] {};
        StopAllSoundsRoutine = [] {};
    }
};

// The headless host with the shut-down's host calls written down in order.
HostBackend MakeRecordingHost() {
    // Starting from a copy keeps the other host calls headless. The replaced calls that pass on to
    // HeadlessHost still change its state, which is what lets a test ask afterwards whether the
    // timer or the audio is still open.
    HostBackend host = HeadlessHost;
    host.closeWindow = [] {
        HostCalls.push_back("close window");
        HeadlessHost.closeWindow();
    };
    host.stopTimer = [] {
        HostCalls.push_back("stop timer");
        HeadlessHost.stopTimer();
    };
    host.closeAudio = [] {
        HostCalls.push_back("close audio");
        HeadlessHost.closeAudio();
    };
    host.setRelativeMouse = [](bool on) {
        // The argument becomes part of the entry, so that letting go of the mouse cannot be
        // mistaken for taking it.
        HostCalls.push_back(on ? "relative mouse on" : "relative mouse off");
        return HeadlessHost.setRelativeMouse(on);
    };
    host.messageBox = [](const char* caption, const char* text, HostMessageBoxIcon icon) {
        HostCalls.push_back("message box");
        HeadlessHost.messageBox(caption, text, icon);
    };
    // This entry is only written down and is not passed on to the headless host.
    host.stop = [] { HostCalls.push_back("stop host"); };
    return host;
}

}  // namespace

TEST_F(ShellTest, RequestQuitEndsTheLoopAfterThatFrame) {
    GameFrameRoutine = CountingFrame;
    // The quit is requested from inside frame 3. That frame still finishes, and a count of 3
    // afterwards shows that no fourth one was begun.
    QuitAtFrame = 3;
    EXPECT_EQ(RunShell("park.SV4"), ShellExitNormal);
    EXPECT_EQ(FramesSeen, 3);
    EXPECT_STREQ(CommandLine, "park.SV4");
    EXPECT_EQ(HeadlessMessageBoxCount(), 0u) << "no error, no box";
}

TEST_F(ShellTest, AQuitMessageEndsTheLoopBeforeTheNextFrame) {
    // The quit falls due at 60 ms, in the middle of the third frame's sleep from 50 to 75 ms, so
    // the loop can only meet it once that frame has returned.
    HeadlessPushEventAt(60, {.kind = WindowMessageQuit});
    GameFrameRoutine = [] {
        ++FramesSeen;
        // On the headless host a sleep moves the clock forward by its length, which makes the
        // frame times exact.
        SleepMilliseconds(25);
    };
    EXPECT_EQ(RunShell(""), ShellExitNormal);
    EXPECT_EQ(FramesSeen, 3) << "frames at 0, 25 and 50 ms; the quit is seen at 75";
    EXPECT_EQ(GetMilliseconds(), 75u);
}

TEST_F(ShellTest, AHostThatCannotStartEndsTheProgramWithoutAFrame) {
    GameFrameRoutine = CountingFrame;
    HeadlessSetStartFails(true);
    EXPECT_EQ(RunShell(""), ShellExitNoHost);
    EXPECT_EQ(FramesSeen, 0);
}

TEST_F(ShellTest, SystemFactsSaturateTheMemoryAndReadTheDesktop) {
    struct Case { std::uint64_t bytes; std::uint32_t reported; };
    // The reported size has only 32 bits. 4 GiB is 0x100000000, whose low 32 bits are zero, so
    // plain truncation would report no memory at all; 8 GiB would also come out as 0. Both must
    // give the largest value instead, while 0xFFFFFFFF is the last size that is reported exactly.
    constexpr Case cases[] = {
        {256ull << 20, 256u << 20},
        {0xFFFFFFFFull, 0xFFFFFFFFu},
        {0x100000000ull, 0xFFFFFFFFu},
        {8ull << 30, 0xFFFFFFFFu},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        ResetPlatformForTest();
        HeadlessSetPhysicalMemory(c.bytes);
        HeadlessSetDesktopMode({.width = 1920, .height = 1080, .bitsPerPixel = 24});
        // RequestQuit itself serves as the frame, so each case runs the start-up and a single
        // frame.
        GameFrameRoutine = RequestQuit;
        RunShell("");
        EXPECT_EQ(SystemInfo.totalPhysicalMemory, c.reported);
        EXPECT_EQ(ScreenFormat.width, 1920);
        EXPECT_EQ(ScreenFormat.height, 1080);
        EXPECT_EQ(ScreenFormat.bitsPerPixel, 24);
    }
}

TEST_F(ShellTest, ClocksComeFromTheHost) {
    EXPECT_EQ(GetMilliseconds(), 0u);
    SleepMilliseconds(40);
    // Sleeping and advancing add up on the same clock: 40 + 2 = 42.
    HeadlessAdvanceClock(2);
    EXPECT_EQ(GetMilliseconds(), 42u);
    HeadlessSetLocalTime(23, 59);
    ReadLocalClock();
    EXPECT_EQ(LocalClock.hour, 23);
    EXPECT_EQ(LocalClock.minute, 59);
    // 60000 ms is one minute, which takes 23:59 past midnight. LocalClock is read again first, and
    // both hour and minute must wrap to 0.
    HeadlessAdvanceClock(60000);
    ReadLocalClock();
    EXPECT_EQ(LocalClock.hour, 0);
    EXPECT_EQ(LocalClock.minute, 0);
}

TEST_F(ShellTest, MemoryIsGivenOnlyForFlagZero) {
    void* block = AllocateMemory(192 * 102, 0);
    ASSERT_NE(block, nullptr);
    // Writing the full 19584 bytes proves that the block is as large as was asked for, not merely
    // that a pointer came back.
    std::memset(block, 0xAB, 192 * 102);
    FreeMemory(block);
    EXPECT_EQ(AllocateMemory(16, 1), nullptr);
    // Null must be accepted here, since AllocateMemory hands out null when the flag is not zero.
    FreeMemory(nullptr);
}

TEST_F(ShellTest, ShutDownStopsTheTimerBeforeTheSoundAndShowsTheErrorLast) {
    HostBackend recording = MakeRecordingHost();
    Host = &recording;
    // The frame first opens the window, sound, timer and mouse, so that every step of the
    // shut-down has something to undo.
    GameFrameRoutine = [] {
        ASSERT_EQ(SwitchDisplayMode(DisplayModeWindowed), 1);
        ASSERT_EQ(OpenSoundDevice(0, 0, 2, 22050, 16), 1);
        ASSERT_EQ(StartStreamTimer(), 1);
        BeginExclusiveMouse();
        ErrorTrapperActivity = ErrorLocationFiles;
        // Drops what the opening calls above recorded, leaving only the shut-down in the list.
        HostCalls.clear();
        try {
            FatalError(FatalCodeCompactionCreate, TextIdNone);
        } catch (const FrameAbandon&) {
        }
    };
    EXPECT_EQ(RunShell(""), ShellExitFatalError);
    // The timer goes before the audio because the stream refill that it drives locks the audio.
    // The mouse is let go before the box appears, and the host stops last because the box still
    // needs it.
    const std::vector<std::string> expected = {"close window",       "stop timer",  "close audio",
                                               "relative mouse off", "message box", "stop host"};
    EXPECT_EQ(HostCalls, expected);
    ASSERT_EQ(HeadlessMessageBoxCount(), 1u);
    EXPECT_STREQ(HeadlessMessageBoxAt(0).caption, "KVT Error Trapper");
    EXPECT_STREQ(HeadlessMessageBoxAt(0).text,
                 "\nError Location: Windows I/O Driver"
                 "\n00001112, 00000000, 00000000, 00000000"
                 "\n00000000, 00000000, 00000000, 00000003");
    EXPECT_EQ(HeadlessMessageBoxAt(0).icon, HostMessageBoxIconError);
    EXPECT_FALSE(HeadlessDeviceState().timerRunning);
    EXPECT_FALSE(HeadlessDeviceState().audioOpen);
}

TEST_F(ShellTest, AnExceptionOutOfTheFrameIsReportedAsACrash) {
    GameFrameRoutine = [] {
        // Text already in ErrorText is expected as the second line of the box, and the activity
        // set below picks the location line. The exception's own message does not appear.
        std::strcpy(ErrorText, "left over");
        ErrorTrapperActivity = ErrorLocationDisplay;
        throw std::runtime_error("not the game's");
    };
    EXPECT_EQ(RunShell(""), ShellExitCrash);
    ASSERT_EQ(HeadlessMessageBoxCount(), 1u);
    EXPECT_STREQ(HeadlessMessageBoxAt(0).caption, "Error Trapper");
    EXPECT_STREQ(HeadlessMessageBoxAt(0).text,
                 "Exception Raised - Unspecified\nleft over\nError Location: Windows Display Driver");
}

namespace {

// Any pixel on the screen with another value must have come from the prompt, since the game draws
// nothing else.
constexpr std::uint8_t GameColour = 20;
// The prompt is given pointers to these and fills them in frames later, so they cannot be locals
// of the frame that opens it.
char PromptText[64];
std::uint32_t PromptDone;
std::uint32_t PromptOutcome;
std::vector<std::uint8_t> ShownWithEmptyPrompt;
std::vector<std::uint8_t> ShownWithName;

// Returns a copy, so the picture can still be compared after later frames have been presented.
std::vector<std::uint8_t> Shown() {
    HeadlessFrameView frame = HeadlessFrame();
    return {frame.pixels.begin(), frame.pixels.end()};
}

bool BackBufferIsAllGameColour() {
    for (int y = 0; y < FrameBufferDescriptor.height; ++y) {
        for (int x = 0; x < ClientWidth; ++x) {
            // Rows are pitch bytes apart, which need not equal the visible width, so the row start
            // is computed from the pitch and only ClientWidth pixels of it are compared.
            if (FrameBufferDescriptor.pixels[y * FrameBufferDescriptor.pitch + x] != GameColour) return false;
        }
    }
    return true;
}

// A game that draws one still picture, opens the name prompt and, as the game's frame does,
// clears the full-redraw request every frame; the screen changes only through what it presents.
void PromptFrame() {
    ++FramesSeen;
    FullRedrawRequested = 0;
    // The steps are two frames apart. Events pushed in frame 3 are handled by the loop after that
    // frame returns, and by frame 5 their effect has been presented and can be captured; the same
    // holds for Return between frames 5 and 7.
    if (FramesSeen == 1) {
        SwitchDisplayMode(DisplayModeWindowed);
        std::memset(FrameBufferDescriptor.pixels, GameColour,
                    static_cast<std::size_t>(FrameBufferDescriptor.pitch) * FrameBufferDescriptor.height);
        // Marked only once. In later frames the game reports no change, so removing the prompt
        // from the screen is left entirely to the shell.
        MarkWholeScreenDirty();
        OpenPromptDialog("Park Name", "Enter the name of the park:", PromptText, sizeof PromptText, &PromptDone,
                         &PromptOutcome);
    } else if (FramesSeen == 3) {
        ShownWithEmptyPrompt = Shown();
        for (char c : std::string("Zoo")) {
            // Letter keys have the code of their capital, while the character message carries the
            // letter as typed. The first 'o' is thus key 'O' down, character 'o', key 'O' up.
            HeadlessPushEvent({.kind = WindowMessageKeyDown, .key = static_cast<std::uint32_t>(std::toupper(c))});
            HeadlessPushEvent({.kind = WindowMessageChar, .character = static_cast<std::uint32_t>(c)});
            HeadlessPushEvent({.kind = WindowMessageKeyUp, .key = static_cast<std::uint32_t>(std::toupper(c))});
        }
    } else if (FramesSeen == 5) {
        ShownWithName = Shown();
        HeadlessPushEvent({.kind = WindowMessageKeyDown, .key = VirtualKeyReturn});
        HeadlessPushEvent({.kind = WindowMessageChar, .character = '\r'});
        HeadlessPushEvent({.kind = WindowMessageKeyUp, .key = VirtualKeyReturn});
    } else if (FramesSeen == 7) {
        RequestQuit();
    }
}

}  // namespace

TEST_F(ShellTest, TheMainLoopPresentsTheOpenPromptOverTheGamesPictureAndTakesItAwayAfter) {
    ResetPromptDialog();
    ResetScreenOverlays();
    // Starts from an empty text, so that the "Zoo" found at the end can only have been typed.
    std::strcpy(PromptText, "");
    GameFrameRoutine = PromptFrame;
    EXPECT_EQ(RunShell(""), ShellExitNormal);
    // Shows that frame 3 was reached and a picture was really captured before the pixels are
    // counted.
    ASSERT_FALSE(ShownWithEmptyPrompt.empty());
    std::size_t covered = std::count_if(ShownWithEmptyPrompt.begin(), ShownWithEmptyPrompt.end(),
                                        [](std::uint8_t pixel) { return pixel != GameColour; });
    EXPECT_GT(covered, 10000u) << "the prompt's box is on the screen";
    EXPECT_NE(ShownWithName, ShownWithEmptyPrompt) << "the typed name is shown as it is typed";
    EXPECT_STREQ(PromptText, "Zoo");
    EXPECT_EQ(PromptOutcome, static_cast<std::uint32_t>(PromptResultOk));
    std::vector<std::uint8_t> after = Shown();
    EXPECT_TRUE(std::all_of(after.begin(), after.end(), [](std::uint8_t pixel) { return pixel == GameColour; }))
        << "closed, the game's picture is shown again where the prompt was";
    EXPECT_TRUE(BackBufferIsAllGameColour()) << "the game's own picture was never drawn over";
}
