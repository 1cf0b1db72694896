// The ride tests' common ground: an empty park with the ride commands installed, and short
// ways to issue them.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/core_install.h"
#include "core/game_command.h"
#include "core/game_command_pause.h"
#include "core/game_steps.h"
#include "core/park_state.h"
#include "core/saved_game_checks.h"
#include "draw/text_format.h"
#include "core/user_strings.h"
#include "rides/ride_commands.h"
#include "rides/ride_table.h"
#include "rides/rides_install.h"
#include "world/map_store.h"

class RideTest : public ::testing::Test {
protected:
    // InstallRides comes after the resets of commands, steps and checks, so what it installs is
    // still in place when the test body runs.
    void SetUp() override {
        ResetParkStateBlock();
        InstallCore();
        InitMapElements();
        ResetGameCommands();
        ResetGameSteps();
        ResetParkChecks();
        ResetTextEngine();
        ClearUserStrings();
        GamePausedFlags = 0;
        InstallRides();
        ResetRides();
    }
    // Removes the installed commands, steps and checks so they do not reach the next test in the
    // same program. The park state is left as it is, since SetUp clears it.
    void TearDown() override {
        ResetGameCommands();
        ResetGameSteps();
        ResetParkChecks();
    }

    static Money Issue(GameCommand command, std::initializer_list<std::int32_t> values,
                     std::uint16_t flags = GameCommandFlagApply) {
        GameCommandArgs args;
        int index = 0;
        for (std::int32_t value : values) args.values[index++] = value;
        return DoGameCommand(command, flags, args);
    }

    // A new ride of `type`; its index.
    static int Create(int type) {
        // ASSERT_NE cannot be used in a function that returns a value. A refusal is reported, but
        // the test carries on with whatever index CreatedRideIndex holds.
        EXPECT_NE(Issue(GameCommandCreateRide, {type}), GameCommandFailure);
        return CreatedRideIndex;
    }

    static std::string NameOf(int rideIndex) {
        char name[RideNameCapacity];
        FormatRideName(RideRecords[rideIndex], name, sizeof name);
        return name;
    }

    // Renames through the three parts, as the ride window sends them; the last part's cost.
    static Money Rename(int rideIndex, const std::string& name, std::uint16_t flags = GameCommandFlagApply) {
        char buffer[36] = {};
        // Names are cut at 36 bytes and shorter ones padded with zeros; a name of 36 bytes or more
        // has no closing zero.
        std::memcpy(buffer, name.data(), std::min<std::size_t>(name.size(), sizeof buffer));
        Money cost = 0;
        for (int part : {1, 2, 0}) {
            GameCommandArgs args;
            args.values[0] = part;
            args.values[1] = rideIndex;
            // Part 1 carries bytes 0 to 11, part 2 bytes 12 to 23, and part 0, sent last, bytes 24
            // to 35. A short name fits in part 1 and the other two send zeros.
            std::memcpy(args.text, buffer + (part == 0 ? 24 : (part - 1) * 12), 12);
            cost = DoGameCommand(GameCommandRenameRide, flags, args);
        }
        return cost;
    }
};
