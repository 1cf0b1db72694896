/*
 * Checks which text RideSignText returns and how it packs the ride's name, by writing the ride
 * record directly instead of issuing commands.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstring>

#include "core/park_state.h"
#include "render/path_painter.h"
#include "rides/ride_table.h"

// A queue's sign names its ride only while the ride is open and running.
TEST(RideSignText, NamesAnOpenRideAndReadsClosedOtherwise) {
    ResetParkStateBlock();
    ResetRides();
    RideRecord& ride = RideRecords[7];
    // A type is what makes record 7 a live ride. Record 8 stays as ResetRides left it and serves
    // as the free slot below.
    ride.rideType = 1;
    ride.nameTextId = 0x1234;
    ride.nameArgs = 0x00050002;
    struct Case {
        std::uint8_t status;
        std::uint16_t flags;
        TextId text;
    };
    for (Case c : {Case{RideStatusOpen, 0, QueueSignOpenText}, Case{RideStatusOpen, RideFlagBrokenDown, QueueSignClosedText},
                   Case{RideStatusClosed, 0, QueueSignClosedText}, Case{RideStatusTesting, 0, QueueSignClosedText}}) {
        ride.status = c.status;
        ride.rideFlags = c.flags;
        std::array<std::uint8_t, TextImageArgBytes> args{};
        EXPECT_EQ(RideSignText(7, args), c.text);
        // The name is packed without a gap: its text id in bytes 0 and 1, its arguments in bytes 2
        // to 5. Copying avoids a misaligned 32-bit read at offset 2.
        if (c.text == QueueSignOpenText) {
            std::uint16_t name = 0;
            std::uint32_t nameArgs = 0;
            std::memcpy(&name, args.data(), 2);
            std::memcpy(&nameArgs, args.data() + 2, 4);
            EXPECT_EQ(name, 0x1234);
            EXPECT_EQ(nameArgs, 0x00050002u);
        }
    }
    std::array<std::uint8_t, TextImageArgBytes> args{};
    EXPECT_EQ(RideSignText(8, args), QueueSignClosedText) << "a free slot";
    // Ride records run from 0 to 254, so 255 has no record behind it and must still get the closed
    // text.
    EXPECT_EQ(RideSignText(255, args), QueueSignClosedText);
}
