/*
 * Tests choosing a file at several levels: splitting a path, building zenity's argument list,
 * answering from the headless host's script, and running the chooser with synthetic keys and
 * clicks. The chooser is global state, so its tests share a fixture that resets it and lays out a
 * small folder of saved games. A chooser test opens it, feeds it input, looks at its entries or
 * status, and takes the outcome once it has closed.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/file_chooser.h"
#include "platform/file_dialog.h"
#include "platform/input_queues.h"
#include "platform/screen_overlay.h"
#include "platform/virtual_keys.h"
#include "platform_reset.h"
#include "support/temp_folder.h"
#include "synthetic_input.h"

TEST(FileDialogPath, SplitsIntoFolderAndFileName) {
    struct Case { const char* path; const char* folder; const char* fileName; };
    // A last part without a dot counts as a folder when a separator comes before it, so
    // "C:\\My.Games\\Tracks" is all folder and the dot further up does not matter. With no
    // separator at all the text is a file name, dot or not. Both kinds of slash separate, and the
    // last one stays with the folder.
    constexpr Case cases[] = {
        {"C:\\Vellorama\\Saved Games\\Park1.SV4", "C:\\Vellorama\\Saved Games\\", "Park1.SV4"},
        {"C:\\Vellorama\\Saved Games\\", "C:\\Vellorama\\Saved Games\\", ""},
        {"C:\\Vellorama\\Saved Games", "C:\\Vellorama\\Saved Games", ""},
        {"C:\\My.Games\\Saved Games\\", "C:\\My.Games\\Saved Games\\", ""},
        {"C:\\My.Games\\Tracks", "C:\\My.Games\\Tracks", ""},
        {"/home/p/vellorama\\Tracks\\Wooden Wonder.TD4", "/home/p/vellorama\\Tracks\\", "Wooden Wonder.TD4"},
        {"/home/p/Saved Games/park.sv4", "/home/p/Saved Games/", "park.sv4"},
        {"Park1.SV4", "", "Park1.SV4"},
        {"Park1", "", "Park1"},
        {"\\.SV4", "\\", ".SV4"},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        FileDialogPathSplit split;
        ASSERT_TRUE(SplitFileDialogPath(c.path, 260, split));
        EXPECT_STREQ(split.folder, c.folder);
        EXPECT_STREQ(split.fileName, c.fileName);
    }
    std::string tooLong(300, 'a');
    FileDialogPathSplit split;
    // The second argument limits how much is read. With 400 all 300 characters are seen and the
    // name is refused as too long; with 20 just the first 20 are read, and those fit.
    EXPECT_FALSE(SplitFileDialogPath(tooLong.c_str(), 400, split));
    EXPECT_TRUE(SplitFileDialogPath(tooLong.c_str(), 20, split)) << "read no further than the capacity";
    EXPECT_EQ(std::strlen(split.fileName), 20u);
}

TEST(FileDialogZenity, EveryTextIsOneArgumentAndNoShellIsInvolved) {
    ZenityArguments open;
    // The filter has to ignore case, so each letter of the pattern becomes a pair: "*.SV4" turns
    // into "*.[sS][vV]4", with the digit left alone.
    ASSERT_TRUE(BuildZenityArguments(FileDialogModeOpen, "Load Game", "/games/Saved Games/", "*.SV4",
                                     "Vellorama Saved Game", open));
    std::vector<std::string> argv;
    // The list ends with a null pointer, the form the exec functions take, and this loop relies on
    // it.
    for (const char* const* a = open.argv; *a; ++a) argv.emplace_back(*a);
    EXPECT_EQ(argv, (std::vector<std::string>{"zenity", "--file-selection", "--title=Load Game",
                                              "--filename=/games/Saved Games/",
                                              "--file-filter=Vellorama Saved Game | *.[sS][vV]4"}));

    ZenityArguments save;
    // Quotes, semicolon and command substitutions must come through byte for byte inside a single
    // argument. Saving adds two flags after the filter, the last of which makes zenity ask before
    // a file is replaced.
    ASSERT_TRUE(BuildZenityArguments(FileDialogModeSave, "x'; rm -rf ~; $(boom) `y`", "/t/My Ride.TD4", "*.TD4",
                                     "Track Design Files", save));
    argv.clear();
    for (const char* const* a = save.argv; *a; ++a) argv.emplace_back(*a);
    EXPECT_EQ(argv, (std::vector<std::string>{"zenity", "--file-selection", "--title=x'; rm -rf ~; $(boom) `y`",
                                              "--filename=/t/My Ride.TD4",
                                              "--file-filter=Track Design Files | *.[tT][dD]4", "--save",
                                              "--confirm-overwrite"}));
}

namespace {

// Gives each test its own "Saved Games" folder. Two files match "*.SV4" in different case,
// notes.txt has the wrong extension, .hidden.SV4 matches but is hidden, and "Old" is an empty
// folder. The expected listings depend on exactly this set.
class FileDialogs : public ::testing::Test {
protected:
    void SetUp() override {
        ResetPlatformForTest();
        ResetFileChooser();
        ResetScreenOverlays();
        std::filesystem::create_directory(folder.File("Saved Games"));
        std::filesystem::create_directory(folder.File("Saved Games/Old"));
        WriteWholeFile(folder.File("Saved Games/Park1.SV4"), {1});
        WriteWholeFile(folder.File("Saved Games/park2.sv4"), {2});
        WriteWholeFile(folder.File("Saved Games/notes.txt"), {3});
        WriteWholeFile(folder.File("Saved Games/.hidden.SV4"), {4});
        savedGames = folder.File("Saved Games");
    }
    // A test may end with the chooser still open, as the listing test does; the reset keeps that
    // from reaching the next one.
    void TearDown() override { ResetFileChooser(); }

    void OpenChooser(HostFileDialogMode mode, const char* fileName = "") {
        // A failed assertion here leaves just this helper, and the calling test goes on. The
        // folder's text belongs to the fixture, so it stays valid while the chooser is open.
        ASSERT_TRUE(OpenFileChooser({.mode = mode, .title = "Load Game", .folder = savedGames.c_str(),
                                     .fileName = fileName, .pattern = "*.SV4"}));
    }
    std::vector<std::string> Entries() {
        std::vector<std::string> names;
        for (std::int32_t i = 0; i < FileChooserEntryCount(); ++i) names.emplace_back(FileChooserEntryName(i));
        return names;
    }
    std::int32_t Outcome(std::string& path) {
        // The buffer starts zeroed, so a cancelled chooser that writes nothing gives an empty
        // path. The result is 1 for a chosen file and 0 for a cancel.
        char chosen[512] = {};
        std::int32_t outcome = TakeFileChooserOutcome(chosen, sizeof chosen);
        path = chosen;
        return outcome;
    }

    TempFolder folder;
    // Kept without a trailing separator, so that tests can append "/Old" or "/Park1.SV4" when they
    // compare.
    std::string savedGames;
};

}  // namespace

TEST_F(FileDialogs, HeadlessAnswersFromTheScript) {
    char path[64] = "C:\\Saved Games\\Park1.SV4";
    HeadlessQueueFileDialogAnswer("/parks/Park9.SV4");
    EXPECT_EQ(RunFileDialog(FileDialogModeOpen, "Load Game", path, sizeof path, "*.SV4", "Saved Game"), 1);
    EXPECT_STREQ(path, "/parks/Park9.SV4");

    // A null answer is a scripted cancel. Each run uses up one answer, which leaves none for the
    // third call.
    HeadlessQueueFileDialogAnswer(nullptr);
    EXPECT_EQ(RunFileDialog(FileDialogModeSave, "Save Game", path, sizeof path, "*.SV4", "Saved Game"), 0);
    EXPECT_STREQ(path, "/parks/Park9.SV4") << "a cancel leaves the path as it was";
    EXPECT_EQ(RunFileDialog(FileDialogModeOpen, "Load Game", path, sizeof path, "*.SV4", "Saved Game"), 0)
        << "nothing scripted: cancelled";

    char small[12] = "a.SV4";
    // The answer needs 23 characters and a terminator, and the buffer holds 12 bytes. The old path
    // must survive the refusal.
    HeadlessQueueFileDialogAnswer("/a/much/longer/path.SV4");
    EXPECT_EQ(RunFileDialog(FileDialogModeOpen, "Load Game", small, sizeof small, "*.SV4", "Saved Game"), 0)
        << "a path that does not fit is refused, never cut";
    EXPECT_STREQ(small, "a.SV4");
    EXPECT_EQ(RunFileDialog(3, "?", path, sizeof path, "*", ""), 0) << "no such mode";
}

TEST_F(FileDialogs, TheChooserListsFoldersThenMatchingFiles) {
    OpenChooser(HostFileDialogOpen);
    EXPECT_EQ(FileChooserFolder(), savedGames);
    EXPECT_EQ(Entries(), (std::vector<std::string>{"../", "Old/", "Park1.SV4", "park2.sv4"}));
    PressKey(VirtualKeyTab, '\t');                // to the list
    // Nothing is selected when the list gets the focus: the first Down goes to "../" and the
    // second to "Old/".
    PressKey(VirtualKeyDown);
    PressKey(VirtualKeyDown);                     // "Old/"
    PressKey(VirtualKeyReturn, '\r');
    EXPECT_EQ(FileChooserFolder(), savedGames + "/Old");
    EXPECT_EQ(Entries(), (std::vector<std::string>{"../"}));
    // The focus stays in the list after the folder changes, but the selection starts over, so one
    // Down is enough to reach "../".
    PressKey(VirtualKeyDown);
    PressKey(VirtualKeyReturn, '\r');
    EXPECT_EQ(FileChooserFolder(), savedGames);
    EXPECT_TRUE(IsFileChooserOpen());
}

TEST_F(FileDialogs, OpeningNeedsAnExistingFileAndFindsItIgnoringCase) {
    OpenChooser(HostFileDialogOpen);
    // The name field has the focus when the chooser opens, so typing needs no Tab first.
    TypeText("missing.SV4");
    PressKey(VirtualKeyReturn, '\r');
    EXPECT_TRUE(IsFileChooserOpen());
    EXPECT_STREQ(FileChooserStatus(), "File not found.");
    // The refused name is still in the field. Home and eleven deletes remove "missing.SV4", which
    // is eleven characters long.
    PressKey(VirtualKeyHome);
    for (int i = 0; i < 11; ++i) PressKey(VirtualKeyDelete);
    TypeText("PARK1.sv4");
    PressKey(VirtualKeyReturn, '\r');
    EXPECT_FALSE(IsFileChooserOpen());
    std::string path;
    EXPECT_EQ(Outcome(path), 1);
    // The result has the spelling found on the disk, not the one typed.
    EXPECT_EQ(path, savedGames + "/Park1.SV4");
}

TEST_F(FileDialogs, SavingOverAFileAsksFirstAndTypedNamesStayPlain) {
    OpenChooser(HostFileDialogSave, "Park1.SV4");
    // The first Return only puts the question in the status line; the second one, with the name
    // unchanged, confirms it.
    PressKey(VirtualKeyReturn, '\r');
    EXPECT_TRUE(IsFileChooserOpen()) << "asks before replacing";
    EXPECT_NE(std::strstr(FileChooserStatus(), "exists"), nullptr);
    PressKey(VirtualKeyReturn, '\r');
    std::string path;
    EXPECT_EQ(Outcome(path), 1);
    EXPECT_EQ(path, savedGames + "/Park1.SV4");

    OpenChooser(HostFileDialogSave);
    // Both kinds of slash are dropped while typing and the rest is kept, so the dots and "up" run
    // together into one name that cannot leave the folder. No such file exists, so a single Return
    // is enough.
    TypeText("../..\\up/new.SV4");
    PressKey(VirtualKeyReturn, '\r');
    EXPECT_EQ(Outcome(path), 1);
    EXPECT_EQ(path, savedGames + "/....upnew.SV4") << "no separator can be typed";
}

TEST_F(FileDialogs, TheChooserIsModalAndEscapeCancels) {
    OpenChooser(HostFileDialogOpen);
    ClickAt(2, 2);
    PressKey('A', 'a');
    // A queue is empty when its head equals its tail. The click and the key were both sent before
    // this check, so either one leaking through would show here.
    EXPECT_EQ(KeyQueue.head, KeyQueue.tail) << "the game gets no key while the chooser runs";
    EXPECT_EQ(MouseEventQueue.head, MouseEventQueue.tail);
    EXPECT_EQ(LeftButtonHeld, 0u);
    PressKey(VirtualKeyEscape, 27);
    EXPECT_FALSE(IsFileChooserOpen());
    std::string path;
    EXPECT_EQ(Outcome(path), 0);
    EXPECT_EQ(path, "");
}

TEST_F(FileDialogs, TheChooserDoesNotRunWithoutAScreen) {
    char path[64] = "x.SV4";
    // The reset leaves no screen to draw on, so the call has to return a cancel at once instead of
    // waiting for input that cannot come.
    EXPECT_EQ(RunFileChooser({.mode = HostFileDialogOpen, .folder = savedGames.c_str(), .pattern = "*.SV4"}, path,
                             sizeof path),
              0);
    EXPECT_FALSE(IsFileChooserOpen());
}
