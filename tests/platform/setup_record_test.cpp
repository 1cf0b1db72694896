/*
 * Writes small setup files into a temporary folder, reads them back and checks which values
 * arrive. A file is named either directly to ReadSetupFile or through an environment variable to
 * ReadSetupRegistry. Values go to the caller's record and to the globals DialogFont and
 * PromptButtonTexts, which is why the state is reset before and after each test. A bad line costs
 * that line alone, while a missing or oversized file gives no record.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/setup_record.h"
#include "support/temp_folder.h"

namespace {

// The text is written as bytes, so embedded zeros and \r\n reach the file unchanged.
void WriteText(const std::string& path, const std::string& text) {
    WriteWholeFile(path, std::vector<std::uint8_t>(text.begin(), text.end()));
}

class SetupRecordTest : public ::testing::Test {
protected:
    void SetUp() override { ResetSetupRecordState(); }
    void TearDown() override {
        // The environment belongs to the whole process; left set, the variable would point later
        // tests at this test's file.
        unsetenv("VELLORAMA_SETUP");
        ResetSetupRecordState();
    }
    TempFolder folder_;
};

}  // namespace

TEST_F(SetupRecordTest, ReadsTheNineValues) {
    // The first line is a comment, Title has blanks around its equals sign and Path ends in \r\n.
    // None of these may show up in the values.
    WriteText(folder_.File("setup.ini"),
              "; written by the installer\n"
              "Title = Vellorama\n"
              "Path=/games/vl\r\n"
              "SetupPath=/media/cd\n"
              "InstallLevel=3\n"
              "FontPointSize=-11\n"
              "FontFaceName=Sans\n"
              "CharSet=0\n"
              "OKPrompt=OK\n"
              "CancelPrompt=Cancel\n");
    setenv("VELLORAMA_SETUP", folder_.File("setup.ini").c_str(), 1);
    SetupRegistryRecord record;
    ASSERT_EQ(ReadSetupRegistry(&record, "Vellorama Setup"), 1);
    EXPECT_STREQ(record.title, "Vellorama");
    EXPECT_STREQ(record.path, "/games/vl");
    EXPECT_STREQ(record.setupPath, "/media/cd");
    EXPECT_EQ(record.installLevel, 3u);
    EXPECT_EQ(DialogFont.present, 1u);
    EXPECT_EQ(DialogFont.pointSize, -11);
    EXPECT_STREQ(DialogFont.faceName, "Sans");
    EXPECT_STREQ(PromptButtonTexts.ok, "OK");
    EXPECT_STREQ(PromptButtonTexts.cancel, "Cancel");
}

TEST_F(SetupRecordTest, BadOrMissingValuesLeaveTheirFields) {
    std::string longPath(300, 'p');
    // The 300-character path and the 40-character face name do not fit their fields, and "lots" is
    // no number; such lines are skipped and the result is still 1. "[vellorama setup]" matches
    // "Vellorama Setup" regardless of case, so reading resumes there after the other product's
    // section.
    WriteText(folder_.File("setup.ini"),
              "Path=" + longPath + "\n"
              "InstallLevel=lots\n"
              "FontFaceName=" + std::string(40, 'f') + "\n"
              "[Other Product]\n"
              "Title=Not ours\n"
              "[vellorama setup]\n"
              "SetupPath=cd\n"
              "Unknown=1\n"
              "no equals sign\n");
    SetupRegistryRecord record;
    // Set beforehand, so that a rejected value can be told from one that was cut short or cleared.
    std::strcpy(record.path, "kept");
    record.installLevel = 9;
    ASSERT_EQ(ReadSetupFile(folder_.File("setup.ini").c_str(), &record, "Vellorama Setup"), 1);
    EXPECT_STREQ(record.path, "kept") << "too long";
    EXPECT_EQ(record.installLevel, 9u) << "not a number";
    EXPECT_STREQ(DialogFont.faceName, "") << "too long";
    EXPECT_STREQ(record.title, "") << "another product's section";
    EXPECT_EQ(std::string(record.setupPath), folder_.path() + "/cd") << "relative to the setup file";
}

TEST_F(SetupRecordTest, NoFileIsNoRecord) {
    setenv("VELLORAMA_SETUP", folder_.File("missing.ini").c_str(), 1);
    SetupRegistryRecord record;
    EXPECT_EQ(ReadSetupRegistry(&record, "Vellorama Setup"), 0);
    EXPECT_STREQ(record.path, "");
    char exe[512];
    ASSERT_TRUE(GetExecutableFolder(exe, sizeof exe));
    EXPECT_EQ(exe[0], '/');
    // Two bytes are too few for the folder, which must be reported as failure and not as a
    // shortened path.
    char tiny[2];
    EXPECT_FALSE(GetExecutableFolder(tiny, sizeof tiny));
}

TEST_F(SetupRecordTest, AnOverlongLineIsIgnoredWholeNotReadInPieces) {
    // A reader that took long lines in fixed pieces could meet "Path=/elsewhere" at the start of a
    // piece and accept it.
    WriteText(folder_.File("setup.ini"),
              "Title=" + std::string(2100, 'x') + "Path=/elsewhere\n"
              "SetupPath=/source\n");
    SetupRegistryRecord record;
    std::strcpy(record.path, "kept");
    ASSERT_EQ(ReadSetupFile(folder_.File("setup.ini").c_str(), &record, "Vellorama Setup"), 1);
    EXPECT_STREQ(record.path, "kept") << "the tail of the long line is not a line of its own";
    EXPECT_STREQ(record.title, "");
    EXPECT_STREQ(record.setupPath, "/source") << "the next line is read";
}

TEST_F(SetupRecordTest, AZeroByteLosesOnlyItsOwnLine) {
    // The length is passed because construction from a plain literal would stop at the embedded
    // zero. The damaged line has 17 bytes, Path with its \r\n has 15 and SetupPath has 17, 49
    // together.
    WriteText(folder_.File("setup.ini"), std::string("Title=Vello\0rama\nPath=/install\r\nSetupPath=/source", 49));
    setenv("VELLORAMA_SETUP", folder_.File("setup.ini").c_str(), 1);
    SetupRegistryRecord record;
    ASSERT_EQ(ReadSetupRegistry(&record, "Vellorama Setup"), 1);
    EXPECT_STREQ(record.title, "") << "the damaged line is not read in part";
    EXPECT_STREQ(record.path, "/install");
    EXPECT_STREQ(record.setupPath, "/source") << "a last line without its end is read";
}

TEST_F(SetupRecordTest, AFileThatNeverEndsIsNoRecord) {
    // /dev/zero yields zero bytes for ever, so neither a newline nor the end of the file can stop
    // the read; a limit on the size must.
    setenv("VELLORAMA_SETUP", "/dev/zero", 1);
    SetupRegistryRecord record;
    EXPECT_EQ(ReadSetupRegistry(&record, "Vellorama Setup"), 0);
    // This file does end, after 14 + 102400 = 102414 bytes, and its first line is well formed. It
    // is still refused whole, and path stays empty.
    WriteText(folder_.File("huge.ini"), "Path=/install\n" + std::string(100 * 1024, ';'));
    setenv("VELLORAMA_SETUP", folder_.File("huge.ini").c_str(), 1);
    EXPECT_EQ(ReadSetupRegistry(&record, "Vellorama Setup"), 0);
    EXPECT_STREQ(record.path, "");
}
