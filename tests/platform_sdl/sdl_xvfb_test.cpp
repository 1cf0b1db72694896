#include <gtest/gtest.h>

#include <SDL.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "platform/cursor_images.h"
#include "platform/display.h"
#include "platform/file_chooser.h"
#include "platform/file_dialog.h"
#include "platform/prompt_dialog.h"
#include "platform/input_devices.h"
#include "platform/input_queues.h"
#include "platform/sdl/sdl_host_internal.h"
#include "platform/shell.h"
#include "platform/sound.h"
#include "support/temp_folder.h"
#include "x11_probe.h"

extern char** environ;

namespace {

constexpr char InnerRunVariable[] = "VELLORAMA_SDL_UNDER_XVFB";

bool InsideXvfb() { return std::getenv(InnerRunVariable) != nullptr; }

bool XvfbRunInstalled() {
    const char* path = std::getenv("PATH");
    std::string folders = path ? path : "/usr/bin:/bin";
    for (std::size_t start = 0; start <= folders.size();) {
        std::size_t end = folders.find(':', start);
        if (end == std::string::npos) end = folders.size();
        if (access((folders.substr(start, end - start) + "/xvfb-run").c_str(), X_OK) == 0) return true;
        start = end + 1;
    }
    return false;
}

struct Outcome {
    int status = -1;
    std::string output;
};

// Runs the command under a fresh Xvfb (its own server number, so that parallel runs do not
// collide; never reset between clients, so that a window test never finds it regenerating),
// bounded by a timeout; stdout and stderr together into the outcome.
Outcome RunUnderXvfb(const TempFolder& folder, std::vector<std::string> command) {
    std::vector<std::string> arguments = {"timeout", "60", "xvfb-run", "-a", "-n",
                                          std::to_string(100 + getpid() % 800), "-s", "-screen 0 1280x1024x24 -noreset"};
    arguments.insert(arguments.end(), command.begin(), command.end());
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    std::string outPath = folder.File("output.txt");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    unsetenv("VELLORAMA_PLATFORM");   // the SDL backend, whatever the caller runs on
    // The X, GL and D-Bus libraries under SDL keep memory to the end, some of it in modules
    // already unloaded (so no suppression can name them). Our own code's leaks are checked by
    // every headless test; here they would only drown in theirs.
    const char* sanitizer = std::getenv("ASAN_OPTIONS");
    std::string options = std::string(sanitizer ? sanitizer : "") + ":detect_leaks=0";
    setenv("ASAN_OPTIONS", options.c_str(), 1);
    Outcome outcome;
    pid_t child = 0;
    if (posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        waitpid(child, &status, 0);
        outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    std::vector<std::uint8_t> bytes = ReadWholeFile(outPath);
    outcome.output.assign(bytes.begin(), bytes.end());
    return outcome;
}

std::string ThisProgram() {
    char path[4096] = {};
    ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    return length > 0 ? std::string(path, static_cast<std::size_t>(length)) : std::string();
}

// The main loop's work without a game: messages, then the screen.
void RunPasses(std::uint32_t ms) {
    for (std::uint32_t start = SDL_GetTicks(); SDL_GetTicks() - start < ms;) {
        PumpMessages();
        if (DisplayReady) UpdateScreen();
        SDL_Delay(10);
    }
}

// Runs passes until the state holds, for at most `ms`: a loaded machine may take its time to
// map a window or switch it to full screen, so the tests wait on the state, never on time alone.
template <typename Condition>
bool RunPassesUntil(Condition condition, std::uint32_t ms = 15000) {
    for (std::uint32_t start = SDL_GetTicks(); !condition();) {
        if (SDL_GetTicks() - start >= ms) return false;
        RunPasses(20);
    }
    return true;
}

// Presents the whole picture again and again until what the window shows passes the check.
template <typename Check>
bool WaitForPicture(WindowScreenshot& shot, Check check) {
    return RunPassesUntil([&] {
        FullRedrawRequested = 1;
        RunPasses(20);
        shot = TakeWindowScreenshot(SdlMainWindow());
        return check(shot);
    });
}

// A window that is still being mapped or moved to full screen cannot be read for a moment.
WindowScreenshot TakeScreenshot() {
    WindowScreenshot shot = TakeWindowScreenshot(SdlMainWindow());
    for (int tries = 0; shot.pixels.empty() && tries < 40; ++tries) {
        RunPasses(50);
        FullRedrawRequested = 1;
        RunPasses(20);
        shot = TakeWindowScreenshot(SdlMainWindow());
    }
    return shot;
}

void FillBackBuffer(int left, int right, std::uint8_t colour) {
    for (int y = 0; y < FrameBufferDescriptor.height; ++y) {
        for (int x = left; x < right && x < FrameBufferDescriptor.width; ++x) {
            FrameBufferDescriptor.pixels[y * FrameBufferDescriptor.pitch + x] = colour;
        }
    }
}

void SetEntry(int entry, std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    PaletteEntries[entry] = {.blue = blue, .green = green, .red = red};
}

class SdlWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!InsideXvfb()) GTEST_SKIP() << "runs under Xvfb, started by SdlUnderXvfb.TheBackendsWindowTestsPass";
        Host = &SdlHost;
        ResetShellState();
        ResetInputQueues();
        ResetInputDevices();
        ResetDisplayState();
        ResetSoundState();
        ASSERT_TRUE(Host->start()) << Host->lastError();
        InitDisplayDrivers();
        InitDirectInput();
    }
    void TearDown() override {
        if (Host != &SdlHost) return;
        CloseDisplay();
        Host->stop();
        Host = &HeadlessHost;
    }
};

}  // namespace

TEST_F(SdlWindowTest, TheWindowShowsTheFrameBufferThroughThePalette) {
    ASSERT_EQ(SwitchDisplayMode(DisplayModeWindowed), 1) << Host->lastError();
    EXPECT_EQ(ClientWidth, 640);
    EXPECT_EQ(ClientHeight, 480);
    SetEntry(10, 200, 0, 0);
    SetEntry(11, 0, 180, 0);
    SetEntry(12, 0, 0, 220);
    SetDisplayPaletteEntries(PaletteEntries, 10, 236);
    FillBackBuffer(0, 200, 10);
    FillBackBuffer(200, 400, 11);
    FillBackBuffer(400, 640, 12);
    FullRedrawRequested = 1;
    RunPasses(300);
    WindowScreenshot shot = TakeScreenshot();
    ASSERT_EQ(shot.width, 640);
    ASSERT_EQ(shot.height, 480);
    EXPECT_EQ(shot.At(100, 100), 0xC80000u);
    EXPECT_EQ(shot.At(300, 100), 0x00B400u);
    EXPECT_EQ(shot.At(639, 479), 0x0000DCu);

    // A changed block reaches the screen once it is marked; an unmarked change does not.
    FillBackBuffer(0, 64, 11);
    MarkDirtyRect(0, 0, 63, 7);
    UpdateScreen();
    shot = TakeScreenshot();
    EXPECT_EQ(shot.At(10, 2), 0x00B400u);
    EXPECT_EQ(shot.At(10, 20), 0xC80000u);

    // A new palette shows everywhere with nothing marked.
    SetEntry(12, 255, 255, 255);
    SetDisplayPaletteEntries(PaletteEntries, 10, 236);
    UpdateScreen();
    shot = TakeScreenshot();
    EXPECT_EQ(shot.At(639, 479), 0xFFFFFFu);
    EXPECT_EQ(shot.At(10, 20), 0x00B400u) << "the whole frame was converted again";
}

TEST_F(SdlWindowTest, FullScreenIsLetterboxedAndTheWindowComesBack) {
    ASSERT_EQ(SwitchDisplayMode(DisplayModeFullScreen640x480), 1) << Host->lastError();
    EXPECT_NE(SDL_GetWindowFlags(SdlMainWindow()) & SDL_WINDOW_FULLSCREEN_DESKTOP, 0u);
    EXPECT_EQ(ClientWidth, 640);
    SetEntry(10, 200, 0, 0);
    SetDisplayPaletteEntries(PaletteEntries, 10, 236);
    FillBackBuffer(0, 640, 10);
    // The window covers the screen where a window manager makes it; Xvfb has none, so the
    // letterbox is checked against whatever size the window has once it shows the picture.
    WindowScreenshot shot;
    ASSERT_TRUE(WaitForPicture(shot, [](const WindowScreenshot& shown) {
        return shown.width >= 640 && shown.height >= 480 && shown.At(shown.width / 2, shown.height / 2) == 0xC80000u;
    })) << "the full-screen picture never showed";
    EXPECT_EQ(ClientWidth, 640) << "the size stays the logical one";
    EXPECT_EQ(ClientHeight, 480);
    ASSERT_GE(shot.width, 640);
    ASSERT_GE(shot.height, 480);
    int scaledWidth = std::min(shot.width, shot.height * 640 / 480);
    int scaledHeight = scaledWidth * 480 / 640;
    int top = (shot.height - scaledHeight) / 2;
    int left = (shot.width - scaledWidth) / 2;
    EXPECT_EQ(shot.At(shot.width / 2, shot.height / 2), 0xC80000u);
    EXPECT_EQ(shot.At(left + 1, top + 1), 0xC80000u);
    if (top > 1) {
        EXPECT_EQ(shot.At(shot.width / 2, top / 2), 0x000000u) << "the bar above";
    }
    if (left > 1) {
        EXPECT_EQ(shot.At(left / 2, shot.height / 2), 0x000000u) << "the bar on the left";
    }

    ASSERT_EQ(SwitchDisplayMode(DisplayModeWindowed), 1);
    FillBackBuffer(0, 1280, 10);   // a new back buffer: the game draws it again
    EXPECT_EQ(SDL_GetWindowFlags(SdlMainWindow()) & SDL_WINDOW_FULLSCREEN_DESKTOP, 0u);
    EXPECT_EQ(BackBufferWidth, 1280);
    EXPECT_TRUE(WaitForPicture(shot, [](const WindowScreenshot& shown) {
        return ClientWidth == 640 && !shown.pixels.empty() && shown.At(100, 100) == 0xC80000u;
    })) << "the window never came back with the picture; client width " << ClientWidth;
}

namespace {

bool ShotDiffersInside(const WindowScreenshot& a, const WindowScreenshot& b, const WindowRect& box) {
    if (a.pixels.empty() || b.pixels.empty() || a.width != b.width || a.height != b.height) return true;
    for (int y = std::max(box.top, 0); y < std::min(box.bottom, a.height); ++y) {
        for (int x = std::max(box.left, 0); x < std::min(box.right, a.width); ++x) {
            if (a.At(x, y) != b.At(x, y)) return true;
        }
    }
    return false;
}

int CountColourInside(const WindowScreenshot& shot, const WindowRect& box, std::uint32_t colour) {
    int count = 0;
    for (int y = std::max(box.top, 0); y < std::min(box.bottom, shot.height); ++y) {
        for (int x = std::max(box.left, 0); x < std::min(box.right, shot.width); ++x) count += shot.At(x, y) == colour;
    }
    return count;
}

// A key as the player types it: down, its text, up.
void TypeIntoSdl(const char* text) {
    for (const char* at = text; *at; ++at) {
        SDL_Event down{};
        down.type = SDL_KEYDOWN;
        down.key.windowID = SDL_GetWindowID(SdlMainWindow());
        down.key.state = SDL_PRESSED;
        down.key.keysym.sym = *at == '\r' ? SDLK_RETURN : static_cast<SDL_Keycode>(*at | 0x20);
        down.key.keysym.scancode = SDL_GetScancodeFromKey(down.key.keysym.sym);
        SDL_PushEvent(&down);
        if (*at != '\r') {
            SDL_Event typed{};
            typed.type = SDL_TEXTINPUT;
            typed.text.windowID = down.key.windowID;
            typed.text.text[0] = *at;
            SDL_PushEvent(&typed);
        }
        SDL_Event up = down;
        up.type = SDL_KEYUP;
        up.key.state = SDL_RELEASED;
        SDL_PushEvent(&up);
        RunPasses(30);
    }
}

}  // namespace

TEST_F(SdlWindowTest, TheTypedNameInThePromptAndTheChoosersListShowInTheWindow) {
    ASSERT_EQ(SwitchDisplayMode(DisplayModeWindowed), 1);
    SetEntry(10, 200, 0, 0);
    SetDisplayPaletteEntries(PaletteEntries, 10, 236);
    FillBackBuffer(0, 1280, 10);
    WindowScreenshot shot;
    ASSERT_TRUE(WaitForPicture(shot, [](const WindowScreenshot& shown) {
        return !shown.pixels.empty() && ClientWidth == 640 && shown.At(320, 240) == 0xC80000u;
    }));

    char name[64] = "";
    std::uint32_t done = 0;
    std::uint32_t result = 0;
    ASSERT_EQ(OpenPromptDialog("Park Name", "Enter the name of the park:", name, sizeof name, &done, &result), 1);
    WindowRect prompt{};
    WindowScreenshot empty;
    ASSERT_TRUE(RunPassesUntil([&] {
        RunPasses(20);
        prompt = PromptOverlayBounds();
        empty = TakeWindowScreenshot(SdlMainWindow());
        return CountColourInside(empty, prompt, 0xC80000u) == 0;
    })) << "the prompt covers its box in the window";
    EXPECT_LE(prompt.right, ClientWidth) << "centred in what the window shows";
    EXPECT_LE(prompt.bottom, ClientHeight);
    EXPECT_GT(prompt.left, 0);
    TypeIntoSdl("Zoo");
    WindowScreenshot typed;
    EXPECT_TRUE(RunPassesUntil([&] {
        RunPasses(20);
        typed = TakeWindowScreenshot(SdlMainWindow());
        return ShotDiffersInside(typed, empty, prompt);
    })) << "the typed name shows in the prompt";
    TypeIntoSdl("\r");
    EXPECT_TRUE(RunPassesUntil([&] { return done == 1; }));
    EXPECT_STREQ(name, "Zoo");
    EXPECT_TRUE(RunPassesUntil([&] {
        RunPasses(20);
        shot = TakeWindowScreenshot(SdlMainWindow());
        return CountColourInside(shot, prompt, 0xC80000u) == (prompt.right - prompt.left) * (prompt.bottom - prompt.top);
    })) << "closed, the game's picture shows where the prompt was";

    TempFolder saves;
    for (const char* file : {"Alpha Park.SV4", "Beta Land.sv4", "notes.txt"}) WriteWholeFile(saves.File(file), {1});
    ASSERT_TRUE(OpenFileChooser({.mode = HostFileDialogOpen, .title = "Load Game", .folder = saves.path().c_str(),
                                 .pattern = "*.SV4"}));
    WindowRect chooser{};
    EXPECT_TRUE(RunPassesUntil([&] {
        RunPasses(20);
        chooser = FileChooserBounds();
        shot = TakeWindowScreenshot(SdlMainWindow());
        return CountColourInside(shot, chooser, 0xC80000u) == 0;
    })) << "the chooser shows over the picture";
    EXPECT_LE(chooser.right, ClientWidth);
    EXPECT_LE(chooser.bottom, ClientHeight);
    std::vector<std::string> listed;
    for (int i = 0; i < FileChooserEntryCount(); ++i) listed.emplace_back(FileChooserEntryName(i));
    EXPECT_NE(std::find(listed.begin(), listed.end(), "Alpha Park.SV4"), listed.end());
    EXPECT_NE(std::find(listed.begin(), listed.end(), "Beta Land.sv4"), listed.end());
    EXPECT_EQ(std::find(listed.begin(), listed.end(), "notes.txt"), listed.end());
    CancelFileChooser();
}

namespace {

// The SDL host with its presents counted and, at each, whether the window was full screen.
std::uint32_t PresentsWhileFullScreen;
std::uint32_t PresentsInAWindow;
std::vector<bool> SuspendCalls;
HostBackend CountingSdlHost() {
    HostBackend host = SdlHost;
    host.present = [](const HostFrameUpdate& update) {
        bool full = (SDL_GetWindowFlags(SdlMainWindow()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
        ++(full ? PresentsWhileFullScreen : PresentsInAWindow);
        SdlHost.present(update);
    };
    host.suspendFullScreen = [](bool suspended) {
        SuspendCalls.push_back(suspended);
        SdlHost.suspendFullScreen(suspended);
    };
    return host;
}

}  // namespace

TEST_F(SdlWindowTest, TheDesktopsDialogShowsOverAWindowThatLeftFullScreenAndKeepsBeingPainted) {
    TempFolder folder;
    // A stand-in for zenity that takes a second to answer, as a player does.
    std::string zenity = folder.File("zenity");
    const std::string script = "#!/bin/sh\nsleep 1\necho /tmp/chosen.SV4\n";
    WriteWholeFile(zenity, std::vector<std::uint8_t>(script.begin(), script.end()));
    chmod(zenity.c_str(), 0755);
    std::string path = folder.path() + ":" + std::getenv("PATH");
    setenv("PATH", path.c_str(), 1);
    static HostBackend counting = CountingSdlHost();
    Host = &counting;
    ASSERT_EQ(SwitchDisplayMode(DisplayModeFullScreen640x480), 1) << Host->lastError();
    PresentsWhileFullScreen = 0;
    PresentsInAWindow = 0;
    SuspendCalls.clear();
    char chosen[260] = "park.SV4";
    EXPECT_EQ(RunFileDialog(FileDialogModeSave, "Save Game", chosen, sizeof chosen, "*.SV4", "Saved Game"), 1);
    EXPECT_STREQ(chosen, "/tmp/chosen.SV4");
    EXPECT_EQ(SuspendCalls, (std::vector<bool>{true, false}));
    EXPECT_GE(PresentsInAWindow, 1u) << "the picture is painted in a window while the dialog is up";
    EXPECT_EQ(QuitRequested, 0u);
    EXPECT_NE(SDL_GetWindowFlags(SdlMainWindow()) & SDL_WINDOW_FULLSCREEN_DESKTOP, 0u) << "and full screen after";
    CloseDisplay();
    Host = &SdlHost;
}

TEST_F(SdlWindowTest, TheCloseBoxAsksAndTheWindowStays) {
    ASSERT_EQ(SwitchDisplayMode(DisplayModeWindowed), 1);
    // Just after a mode switch the window system may not describe the window yet: ask again.
    bool sent = false;
    for (int attempt = 0; attempt < 50 && !sent; ++attempt) {
        RunPasses(100);
        sent = SendCloseBoxClick(SdlMainWindow());
    }
    ASSERT_TRUE(sent) << "window " << static_cast<void*>(SdlMainWindow()) << ": " << SDL_GetError();
    RunPasses(200);
    EXPECT_EQ(CloseRequested, 1u);
    EXPECT_EQ(QuitRequested, 0u);
    EXPECT_NE(SdlMainWindow(), nullptr);
}

TEST_F(SdlWindowTest, CursorsTheMouseAndTheSmallWindows) {
    ASSERT_EQ(SwitchDisplayMode(DisplayModeWindowed), 1);
    std::set<std::int32_t> handles;
    for (std::int32_t resource : GameCursorResources) {
        std::int32_t handle = Host->createCursor(CursorImageForResource(resource));
        EXPECT_GE(handle, 0) << resource;
        handles.insert(handle);
        Host->setCursor(handle);
    }
    EXPECT_EQ(handles.size(), static_cast<std::size_t>(GameCursorCount));
    EXPECT_EQ(Host->createCursor(HostCursorImage{}), -1);
    Host->setCursor(HostArrowCursor);

    Host->setCursorScreenPos(100, 120);
    RunPasses(50);
    std::int32_t x = 0;
    std::int32_t y = 0;
    ASSERT_TRUE(Host->getCursorScreenPos(x, y));
    EXPECT_EQ(x, 100);
    EXPECT_EQ(y, 120);
    Host->setMouseCapture(true);
    Host->setMouseCapture(false);
    Host->setRelativeMouse(true);
    Host->setRelativeMouse(false);
    EXPECT_FALSE(SDL_GetRelativeMouseMode());

    ASSERT_TRUE(Host->openProgressWindow("Vellorama"));
    Host->setProgress(128, 256);
    Host->closeProgressWindow();
    char path[260] = {};
    EXPECT_EQ(Host->runFileDialog(HostFileDialogRequest{}, path, sizeof path), -1);
}

TEST(SdlUnderXvfb, TheBackendsWindowTestsPass) {
    if (InsideXvfb()) GTEST_SKIP() << "this is the run under Xvfb";
    if (!XvfbRunInstalled()) GTEST_SKIP() << "xvfb-run is not installed";
    TempFolder folder;
    setenv(InnerRunVariable, "1", 1);
    Outcome outcome = RunUnderXvfb(folder, {ThisProgram(), "--gtest_filter=SdlWindowTest.*"});
    unsetenv(InnerRunVariable);
    EXPECT_EQ(outcome.status, 0) << outcome.output;
    EXPECT_NE(outcome.output.find("[  PASSED  ] 6 tests."), std::string::npos) << outcome.output;
}

TEST(SdlUnderXvfb, TheGameOpensItsWindowAndClosesCleanlyFromTheCloseBox) {
    if (InsideXvfb()) GTEST_SKIP() << "this is the run under Xvfb";
    if (!XvfbRunInstalled()) GTEST_SKIP() << "xvfb-run is not installed";
    TempFolder folder;
    std::string script = folder.File("smoke.sh");
    const std::string text =
        "\"$1\" & game=$!\n"
        // The stored setting starts the game full screen; a close sent while SDL is still
        // entering full screen (no window manager here) is not delivered, and a loaded machine
        // takes its time to get there: the close is sent again until the game has gone.
        "sleep 2\n"
        "tries=0\n"
        "while kill -0 $game 2>/dev/null; do\n"
        "  tries=$((tries + 1)); [ $tries -le 30 ] || { kill $game; wait $game; exit 90; }\n"
        "  \"$2\" Vellorama 1000 2>/dev/null; sleep 1\n"
        "done\n"
        "wait $game\n";
    WriteWholeFile(script, std::vector<std::uint8_t>(text.begin(), text.end()));
    setenv("VELLORAMA_SETUP", VELLORAMA_DATA_SETUP, 1);   // the game starts on the generated data
    UsePrivateInstanceLockFolder();   // a game being played meanwhile holds the usual lock
    Outcome outcome = RunUnderXvfb(folder, {"sh", script, VELLORAMA_EXECUTABLE, VELLORAMA_WINDOW_CLOSE});
    unsetenv("VELLORAMA_SETUP");
    EXPECT_EQ(outcome.status, 0) << outcome.output;
    EXPECT_NE(outcome.output.find("window 640x480"), std::string::npos) << outcome.output;
}
