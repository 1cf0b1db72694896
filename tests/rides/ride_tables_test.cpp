/*
 * Holds the fixed ride tables to known numbers and to one another. Some tests compare chosen rows
 * with values written out here; others walk the ride types or vehicle types and check that lists
 * end within their rows, name known entries and keep colours in range. Rows are mostly addressed
 * by bare type number, so moving a row breaks these tests. The last test ties text ids to their
 * English strings.
 */
#include <gtest/gtest.h>

#include <set>

#include "rides/ride_type_lists.h"
#include "rides/ride_types.h"
#include "support/named_texts.h"
#include "rides/ride_commands.h"

namespace {

// The loops count types as int while the flag lookup takes a byte; with 73 types the cast loses
// nothing.
bool IsShop(int type) { return RideTypeHasFlag(static_cast<std::uint8_t>(type), RideTypeFlagIsShop); }

}  // namespace

TEST(RideTypeTables, ListOrderHoldsEveryTypeOnceButTheNamelessOne) {
    std::set<int> seen;
    // The table has RideTypeCount slots: 72 types at 0 to 71, then the end mark at 72. An end mark
    // that came too early would fail the range check or count as a repeat.
    for (int index = 0; index < RideTypeCount - 1; ++index) {
        const int type = RideTypeListOrder[index];
        ASSERT_LT(type, RideTypeCount);
        EXPECT_TRUE(seen.insert(type).second) << "type " << type << " listed twice";
    }
    EXPECT_EQ(RideTypeListOrder[RideTypeCount - 1], RideListEnd);
    EXPECT_EQ(seen.count(64), 0u);
    // 72 different numbers below 73, none of them 64, leave no room for a missing type.
    EXPECT_EQ(seen.size(), 72u);
    EXPECT_EQ(RideTypeListOrder[0], 5) << "the Miniature Railway comes first";
    EXPECT_EQ(RideTypeListOrder[71], 36) << "the Toilets come last";
}

TEST(RideTypeTables, RowsCarryThePrintedColumns) {
    // A few rows as printed, column by column.
    const RideTypeRow& wooden = RideTypeRows[0];
    EXPECT_EQ(wooden.flags, 0xFC1446B7u);
    EXPECT_EQ(wooden.extraFlags, 0x14);
    EXPECT_EQ(wooden.breakdownMask, 0x67u);
    EXPECT_EQ(wooden.defaultTrackGroups, 0x0501AB4Eu);
    const RideTypeRow& vertical = RideTypeRows[44];
    // This value has bit 32 set, so it needs 33 bits. A column narrowed to 32 bits would lose the
    // leading 1 and fail here.
    EXPECT_EQ(vertical.defaultTrackGroups, 0x1'1521BF5Eull);
    EXPECT_EQ(vertical.excitementWeight, 52);
    const RideTypeRow& railway = RideTypeRows[5];
    // Weights may be negative, so the column must be signed: as an unsigned byte, -10 would read
    // back as 246.
    EXPECT_EQ(railway.nauseaWeight, -10);
    EXPECT_EQ(railway.category, RideCategoryTransport);
    const RideTypeRow& dodgems = RideTypeRows[25];
    EXPECT_EQ(dodgems.settingMinimum, 20);
    EXPECT_EQ(dodgems.settingMaximum, 180);
    EXPECT_EQ(dodgems.startPiece, 111);
    EXPECT_EQ(dodgems.vehicleNoun, RideNounCar);
    EXPECT_EQ(dodgems.structureNoun, RideNounBuilding);
    const RideTypeRow& kiosk = RideTypeRows[35];
    EXPECT_EQ(kiosk.firstItem, 2);
    EXPECT_EQ(kiosk.secondItem, 4);
    EXPECT_EQ(kiosk.defaultSecondPrice, 25);
    EXPECT_EQ(RideTypeRows[15].maxLiftHillSpeed, 26);
    EXPECT_EQ(RideTypeRows[42].boosterAcceleration, 40);
    EXPECT_EQ(RideTypeRows[8].maxHeight, 255);
    EXPECT_EQ(RideTypeRows[2].vehicleZOffset, 29);
}

TEST(RideTypeTables, ShopsHaveNoRatingsBreakdownsOrMeasurements) {
    int shops = 0;
    for (int type = 0; type < RideTypeCount; ++type) {
        if (!IsShop(type)) continue;
        SCOPED_TRACE(type);
        ++shops;
        const RideTypeRow& row = RideTypeRows[type];
        // The OR of the three weights is zero only when each one is zero, negative weights
        // included.
        EXPECT_EQ(row.excitementWeight | row.intensityWeight | row.nauseaWeight, 0);
        EXPECT_EQ(row.breakdownMask, 0u);
        EXPECT_EQ(row.flags & RideTypeFlagHasMeasurements, 0u);
        EXPECT_EQ(row.category, RideCategoryShop);
        EXPECT_TRUE(RideListHas(RideTypeModeLists[type], OperatingModeShopStall));
    }
    // Without the count, shops that lost their flag would be skipped and the test would still
    // pass.
    EXPECT_EQ(shops, 15);
}

TEST(RideTypeTables, TheTwinFlagAndTheTwinTypeGoTogether) {
    for (int type = 0; type < RideTypeCount; ++type) {
        const RideTypeRow& row = RideTypeRows[type];
        // A twinType of 0 means no twin, so type 0 cannot be named as one. Flag and twin must be
        // both there or both missing.
        EXPECT_EQ((row.extraFlags & RideTypeExtraFlagHasInvertedTwin) != 0, row.twinType != 0) << type;
        if (row.twinType != 0) {
            EXPECT_LT(row.twinType, RideTypeCount);
        }
    }
    // The twin named here, 64, is the type that the list order leaves out.
    EXPECT_EQ(RideTypeRows[62].twinType, 64);
}

TEST(RideTypeTables, EveryListIsEndedAndNamesKnownModesAndVehicles) {
    std::set<int> vehiclesUsed;
    for (int type = 0; type < RideTypeCount; ++type) {
        SCOPED_TRACE(type);
        // The length counts the entries before the end mark, so it also serves as the bound for
        // the loops below.
        const int modes = RideListLength(RideTypeModeLists[type]);
        const int vehicles = RideListLength(RideTypeVehicleLists[type]);
        EXPECT_GE(modes, 1);
        // A full list of MaxModesPerRideType entries is allowed. A longer count means the search
        // for the end mark ran on past the row.
        EXPECT_LT(modes, MaxModesPerRideType + 1) << "the list is ended inside its row";
        EXPECT_GE(vehicles, 1);
        EXPECT_LT(vehicles, MaxVehiclesPerRideType + 1);
        for (int index = 0; index < modes; ++index) EXPECT_LT(RideTypeModeLists[type][index], OperatingModeCount);
        for (int index = 0; index < vehicles; ++index) {
            EXPECT_LT(RideTypeVehicleLists[type][index], VehicleTypeCount);
            vehiclesUsed.insert(RideTypeVehicleLists[type][index]);
        }
    }
    // Each number collected should be below VehicleTypeCount, so a set of that size holds them
    // all. A new vehicle type must therefore be added to some ride type's list.
    EXPECT_EQ(vehiclesUsed.size(), static_cast<std::size_t>(VehicleTypeCount)) << "every vehicle type has a ride type";
}

TEST(RideTypeTables, FirstModesAreTheOnesTheTypesStartIn) {
    struct Case { int type; int mode; };
    constexpr Case cases[] = {
        {0, OperatingModeContinuousCircuit}, {15, OperatingModeContinuousCircuit},
        {18, OperatingModeStationToStation}, {8, OperatingModeBoatHire},
        {22, OperatingModeRace}, {42, OperatingModeReverseInclineLaunchedShuttle},
        {20, OperatingModeMaze}, {28, OperatingModeShopStall},
    };
    // Position matters here: the mode has to be entry 0 of the list. The checks after this one
    // accept a mode anywhere in the list.
    for (const Case& c : cases) EXPECT_EQ(RideTypeModeLists[c.type][0], c.mode) << c.type;
    for (int type : {1, 3, 15, 19}) EXPECT_TRUE(RideListHas(RideTypeModeLists[type], OperatingModePoweredLaunch)) << type;
    // The modes the rating routines test are offered by their types.
    struct Offered { int type; int mode; };
    // Pairs are ride type, then mode number. Types 39 and 40 appear twice because two of their
    // modes are checked.
    constexpr Offered offered[] = {{12, 31}, {21, 10}, {22, 12}, {38, 24}, {39, 25}, {39, 26}, {40, 27}, {40, 28}};
    for (const Offered& o : offered) EXPECT_TRUE(RideListHas(RideTypeModeLists[o.type], o.mode)) << o.type;
}

TEST(RideTypeTables, VehicleNumbersTheRatingsTestBelongToTheirTypes) {
    struct Case { int vehicle; int type; };
    // The vehicle comes first and the ride type second, the reverse of the tables above. A vehicle
    // may belong to several types, as 1 does to 15 and 19, and a type may have several vehicles,
    // as 8 has 9, 11, 15 and 24.
    constexpr Case cases[] = {
        {1, 15}, {1, 19}, {7, 4}, {17, 4}, {9, 8}, {11, 8}, {15, 8}, {24, 8}, {10, 6}, {16, 0}, {20, 7},
        {21, 9}, {22, 2}, {34, 11}, {34, 68}, {59, 5}, {60, 51}, {61, 51}, {71, 51}, {63, 18},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(RideListHas(RideTypeVehicleLists[c.type], c.vehicle)) << "vehicle " << c.vehicle << ", type " << c.type;
    }
}

TEST(RideTypeTables, VehicleLimitsAndPresetsAreInRange) {
    for (int vehicle = 0; vehicle < VehicleTypeCount; ++vehicle) {
        SCOPED_TRACE(vehicle);
        const VehicleTypeLimitRow& limits = VehicleTypeLimits[vehicle];
        EXPECT_GE(limits.minCars, 1);
        EXPECT_LE(limits.minCars, limits.maxCars);
        EXPECT_LE(limits.maxCars, RideTrainCount);
        const VehicleColourPresetList& presets = VehicleTypeColourPresets[vehicle];
        // The count is either a number of colour pairs or the per-train marker. The marker is not
        // a length: it stands for one pair for each of RideTrainCount trains, so it is turned into
        // that number before the loop.
        const int pairs = presets.count == VehicleColourPresetPerTrain ? RideTrainCount : presets.count;
        EXPECT_TRUE(presets.count == VehicleColourPresetPerTrain || (presets.count >= 1 && presets.count <= RideTrainCount));
        for (int pair = 0; pair < pairs; ++pair) {
            EXPECT_LT(presets.pairs[pair][0], RideColourCount);
            EXPECT_LT(presets.pairs[pair][1], RideColourCount);
        }
    }
    for (int type = 0; type < RideTypeCount; ++type) {
        SCOPED_TRACE(type);
        const TrackColourPresetList& presets = RideTypeTrackColourPresets[type];
        // Each ride type offers two to six presets, and each preset is a set of three colours.
        // Slots past the count are not looked at.
        EXPECT_GE(presets.count, 2);
        EXPECT_LE(presets.count, 6);
        for (int preset = 0; preset < presets.count; ++preset) {
            for (std::uint8_t colour : presets.triples[preset]) EXPECT_LT(colour, RideColourCount);
        }
    }
}

TEST(RideTypeTables, UpkeepCoefficientsAsPrinted) {
    struct Case { int type; std::uint16_t coefficients[9]; };
    // Rows can be nearly alike: types 0 and 2 differ only in the seventh number, 10 against 20,
    // and types 8 and 36 only there too, 4 against 0. All nine are compared, so even such a swap
    // shows.
    const Case cases[] = {
        {0, {10, 80, 20, 40, 80, 20, 10, 3, 40}},  {2, {10, 80, 20, 40, 80, 20, 20, 3, 40}},
        {8, {50, 0, 0, 40, 80, 20, 4, 0, 0}},      {36, {50, 0, 0, 40, 80, 20, 0, 0, 0}},
        {65, {9, 80, 20, 40, 10, 20, 10, 3, 40}},  {70, {90, 0, 0, 40, 80, 20, 5, 0, 0}},
        {72, {47, 0, 20, 40, 80, 20, 8, 3, 35}},   {64, {15, 90, 20, 40, 80, 20, 11, 3, 45}},
    };
    for (const Case& c : cases) {
        for (int index = 0; index < 9; ++index) EXPECT_EQ(RideTypeUpkeepCoefficients[c.type][index], c.coefficients[index]) << c.type;
    }
}

TEST(NamedTexts, RideIdsHoldTheirTexts) {
    // The three ids ending in Base open runs of texts, where an entry is the base plus its number.
    // Their strings are therefore those of entry 0, such as "Normal Mode" for operating mode 0.
    const NamedText texts[] = {
        {"TextTooManyRides", TextTooManyRides, "Too many rides/attractions"},
        {"TextRideProtected", TextRideProtected, "Local authority forbids demolition or modifications to this ride"},
        {"TextEntranceNotYetBuilt", TextEntranceNotYetBuilt, "Entrance not yet built"},
        {"TextExitNotYetBuilt", TextExitNotYetBuilt, "Exit not yet built"},
        {"TextMoreThanOneStationInMode", TextMoreThanOneStationInMode,
         "Unable to operate with more than one station platform in this mode"},
        {"TextNotYetConstructed", TextNotYetConstructed, "Not yet constructed !"},
        {"TextRequiresStationPlatform", TextRequiresStationPlatform, "Requires a station platform"},
        {"TextTrackNotCompleteCircuit", TextTrackNotCompleteCircuit, "Track is not a complete circuit"},
        {"TextTrackUnsuitableForTrain", TextTrackUnsuitableForTrain, "Track unsuitable for type of train"},
        {"TextRideMustStartAndEndWithStations", TextRideMustStartAndEndWithStations,
         "Ride must start and end with stations"},
        {"TextStationNotLongEnough", TextStationNotLongEnough, "Station not long enough"},
        {"TextUnableToCreateVehicles", TextUnableToCreateVehicles, "Unable to create enough vehicles"},
        {"TextBrokenDownNeedsFixing", TextBrokenDownNeedsFixing, "Has broken down and requires fixing"},
        {"TextInvalidRideName", TextInvalidRideName, "Invalid ride/attraction name"},
        {"TextMustBeClosedFirst", TextMustBeClosedFirst, "Must be closed first"},
        {"TextRideNounBase", TextRideNounBase, "train"},
        {"TextOperatingModeBase", TextOperatingModeBase, "Normal Mode"},
        {"TextRideTypeShortNameBase", TextRideTypeShortNameBase, "Roller Coaster"},
    };
    ExpectNamedTexts(texts);
    EXPECT_EQ(QuotedTableText(RideNounText(RideNounCourse)), "course");
    // Looks further into the mode run, so a run that starts right but has a text too many or too
    // few before this entry is caught.
    EXPECT_EQ(QuotedTableText(TextOperatingModeBase + OperatingModeFreefallDrop), "Freefall Drop Mode");
}
