/*
 * Checks what raising a fatal error or quitting leaves in the shell's global state: caption, text,
 * diagnostic words, the pending and quit flags and the count of sound stops. The fixture resets
 * that state and hooks the sound routine before a test. FatalError leaves by throwing
 * FrameAbandon, so the tests call it through a wrapper that catches the exception, and then read
 * the globals.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "draw/fatal_error.h"
#include "draw/frame_abandon.h"
#include "platform/shell.h"

namespace {

// Lives outside the fixture because CountStop, a free function, has no object to count in; SetUp
// zeroes it so that counts do not carry over.
int SoundsStopped;
void CountStop() { ++SoundsStopped; }

class FatalErrorTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetShellState();
        SoundsStopped = 0;
        StopAllSoundsRoutine = CountStop;
    }
    void TearDown() override { StopAllSoundsRoutine = [] {}; }
};

// Runs `raise` and reports whether it abandoned the frame as a fatal error without running on.
template <typename Raise>
bool AbandonsFrame(Raise raise, bool& ranOn) {
    ranOn = false;
    try {
        raise();
        ranOn = true;
    } catch (const FrameAbandon& abandon) {
        // A frame abandoned for another reason gives false, and so does a raise that returns;
        // ranOn tells the two apart. Exceptions of other types pass through to GoogleTest.
        return abandon.reason == FrameAbandonReasonFatalError;
    }
    return false;
}

}  // namespace

TEST_F(FatalErrorTest, TextFormReplacesCaptionAndText) {
    bool ranOn = false;
    EXPECT_TRUE(AbandonsFrame([] { FatalError(TextGameInitializationFailed, TextUnableToInitializeGraphics); }, ranOn));
    EXPECT_FALSE(ranOn);
    EXPECT_STREQ(ErrorCaption, "Game Initialization Failed");
    EXPECT_STREQ(ErrorText, "Unable to initialize graphics system");
    EXPECT_EQ(ErrorPending, 1u);
    EXPECT_EQ(ErrorHasLocation, 0u);
    EXPECT_EQ(QuitRequested, 1u);
    EXPECT_EQ(SoundsStopped, 1);
}

TEST_F(FatalErrorTest, CodeFormKeepsPlatformCaption) {
    // Stale text makes the empty-string check below prove that the code form without a message
    // clears it.
    std::strcpy(ErrorText, "left over");
    bool ranOn = false;
    EXPECT_TRUE(AbandonsFrame([] { FatalError(FatalCodeCompactionCreate, TextIdNone); }, ranOn));
    EXPECT_FALSE(ranOn);
    EXPECT_STREQ(ErrorCaption, "KVT Error Trapper");
    EXPECT_STREQ(ErrorText, "");
    EXPECT_EQ(ErrorDiagnosticWords[0], 0x00001112u);
    for (int word = 1; word < 8; ++word) {
        EXPECT_EQ(ErrorDiagnosticWords[word], 0u);
    }
    EXPECT_EQ(ErrorHasLocation, 1u);
    EXPECT_EQ(ErrorPending, 1u);
    EXPECT_EQ(QuitRequested, 1u);
}

TEST_F(FatalErrorTest, CodeFormWithMessageFormatsIt) {
    bool ranOn = false;
    EXPECT_TRUE(AbandonsFrame([] { FatalError(FatalCodeNoFreeViewport, TextUnableToAccessGraphicData); }, ranOn));
    EXPECT_STREQ(ErrorCaption, "KVT Error Trapper");
    EXPECT_STREQ(ErrorText, "Unable to access graphic data file");
    EXPECT_EQ(ErrorDiagnosticWords[0], 0xFF000001u);
}

TEST_F(FatalErrorTest, QuitProgramStopsSoundsAndRequestsQuitWithoutError) {
    QuitProgram();
    EXPECT_EQ(SoundsStopped, 1);
    EXPECT_EQ(QuitRequested, 1u);
    EXPECT_EQ(ErrorPending, 0u);
}
