// What the game knows about each kind of ride: one constant row per RideType with its flags,
// properties, defaults, prices, rating weights, breakdowns, start piece, nouns and track groups.
// Reading a property is a plain lookup; nothing computes them.
#pragma once

#include <cstdint>
#include <iterator>

#include "core/records/ride.h"
#include "draw/text_format.h"

// Each value is one bit of a 32-bit word, so a row stores its whole set as one hexadecimal number.
// The Drink Stall's 0x0106A908 splits into bits 3, 8, 11, 13, 15, 17, 18 and 24. The rows hold
// plain numbers, not these names, so moving a flag to another bit also means rewriting every row
// that carries it. Bit 19 has no name here and is clear in all rows.
enum RideTypeFlag : std::uint32_t {
    // The three colour bits combine freely in the lowest hexadecimal digit: a 5 is main and
    // support, a 7 is all three, and the Miniature Railway's 4 is support alone. Stalls differ
    // too: the Ice Cream Stall has 0x0086A909 and the Chip Shop 0x0086A908, so just the former has
    // a main colour.
    RideTypeFlagTrackMainColour = 1u << 0,
    // No row sets this without the main colour bit. The Single-Rail Roller Coaster ends in 7 and
    // has it, while the Wooden Wild Mouse ends in 5 and does not.
    RideTypeFlagTrackAdditionalColour = 1u << 1,
    // The Dodgems (0x0404890F) and the Flying Saucers (0x0404890B) have the same flags except for
    // this bit, which the Flying Saucers lack.
    RideTypeFlagTrackSupportColour = 1u << 2,
    // Set on each row that has RideTypeFlagPlacedWhole, and on the Hedge Maze, which is not placed
    // whole. A test for one of these two flags therefore cannot stand in for the other.
    RideTypeFlagNoTrackCircuit = 1u << 3,
    // This and the next flag are separate permissions. The Miniature Railway and both monorails
    // have this one without synchronising, and the Ghost Train has synchronising without this one.
    // Most roller coasters have both, which shows as the B in 0x...B7.
    RideTypeFlagCanLeaveOnArrival = 1u << 4,
    // The low-speed track rides such as the Car Ride (0xB4104225) have this without
    // RideTypeFlagCanLeaveOnArrival: the 2 in the second lowest digit is bit 5 alone.
    RideTypeFlagCanSynchronise = 1u << 5,
    // Boat Hire is the one row with this bit. The other types of RideCategoryWater leave it clear,
    // so the category cannot be used in place of the flag.
    RideTypeFlagOnWater = 1u << 6,
    // Set on every roller coaster row and also on the Water Slide and the Ghost Train. It is wider
    // than RideTypeExtraFlagChecksGForces, which four of these types do not have.
    RideTypeFlagHasGForces = 1u << 7,
    // Covers all the flat rides and also the three towers: Launched Freefall, Observation Tower
    // and Roto-Drop. The towers do not have RideTypeFlagFlatRide, so code that means both groups
    // has to test this bit.
    RideTypeFlagPlacedWhole = 1u << 8,
    // No flat ride has this. Among the towers, Launched Freefall and Roto-Drop have it (0x...430F)
    // and the Observation Tower does not (0x...410F).
    RideTypeFlagHasMeasurements = 1u << 9,
    // Found only together with RideTypeFlagHasMeasurements, as the 6 in 0x...46B7. The reverse
    // does not hold: the Miniature Railway's third lowest digit is 2, so it has measurements but
    // no drops.
    RideTypeFlagHasDrops = 1u << 10,
    // Not limited to flat rides and shops. The Cycle Railway (0xB4104A27) and the Cycle Monorail
    // (0xB4104227) have the same flags apart from this bit, which the Cycle Railway sets.
    RideTypeFlagNoViewChoice = 1u << 11,
    // Belongs to the Water Slide alone. Its 0xBC1056B7 is the Single-Rail Roller Coaster's
    // 0xBC1046B7 with this one bit added.
    RideTypeFlagWaterSlideShapes = 1u << 12,
    // Set on the shops, the Hedge Maze and the Spiral Slide. Their rows still name a vehicle noun,
    // so this flag and not the noun tells whether a type has vehicles. None of these rows has
    // RideTypeFlagVehicleColours.
    RideTypeFlagNoVehicles = 1u << 13,
    // Among the flat rides this goes with RideTypeFlagSingleStructure, with the Ferris Wheel
    // (0x04058109) as the exception that lacks it. Go Karts, Miniature Golf and the Hedge Maze
    // lack it as well, although they are not flat rides.
    RideTypeFlagHasDepartureSettings = 1u << 14,
    // The exact opposite of RideTypeFlagCanSaveDesign in this table: each row has one of the two
    // and no row has both. A new row that sets both or neither would break code that relies on
    // either one to split the types.
    RideTypeFlagFlatRide = 1u << 15,
    // A subset of the flat rides. The Spiral Slide, Dodgems, Flying Saucers, Space Rings and all
    // shops are flat rides without it, so it does not follow from RideTypeFlagFlatRide.
    RideTypeFlagSingleStructure = 1u << 16,
    // Agrees with the category in every row: the types with this bit are exactly those in
    // RideCategoryShop, including the Toilets and the Information Kiosk. Keep the two in step when
    // a row is added or changed.
    RideTypeFlagIsShop = 1u << 17,
    // Each flat ride has this, and so do some tracked types. It has to be read row by row: the
    // Wooden Roller Coaster has it (0xFC14...), while the Wooden Wild Mouse does not (0xBC10...).
    RideTypeFlagNoWalls = 1u << 18,
    // Skips bit 19, so the value is 0x00100000. It is clear on the flat rides, the four Transport
    // types, Boat Hire, the Observation Tower, the Hedge Maze and Miniature Golf, and set on all
    // the other rows.
    RideTypeFlagRatedByRiders = 1u << 20,
    // The Toilets row alone has this, and it also sets RideTypeFlagToilets. The two are different
    // bits of 0x0266A908: this one is in the first 6 and the other is in the 2.
    RideTypeFlagIsToilet = 1u << 21,
    // Carried by types that otherwise have little in common: the Hedge Maze, Toilets, 3D Cinema,
    // Haunted House, Circus Show and Crooked House. It does not imply a flat ride, because the
    // Hedge Maze is none.
    RideTypeFlagGuestsInside = 1u << 22,
    // Tells the food stalls from the other shops. Stalls such as the Balloon Stall and the Hat
    // Stall, as well as the Information Kiosk, sell items but set neither this nor
    // RideTypeFlagSellsDrinks.
    RideTypeFlagSellsFood = 1u << 23,
    // The Drink Stall is the one row with this bit, and it does not also set
    // RideTypeFlagSellsFood. A stall that sold both would need both bits, because neither includes
    // the other.
    RideTypeFlagSellsDrinks = 1u << 24,
    // Set beside RideTypeFlagIsToilet in the Toilets row and nowhere else. A second type of this
    // kind would need both bits, or a test for just one of them would miss it.
    RideTypeFlagToilets = 1u << 25,
    // Being without this does not mean having no vehicles. The Merry-Go-Round, Haunted House,
    // Crooked House and Miniature Golf leave both this and RideTypeFlagNoVehicles clear.
    RideTypeFlagVehicleColours = 1u << 26,
    // Set on all roller coasters, on the Water Slide and on Boat Hire. The Log Flume, River Rapids
    // and River Ride do not have it, even though they share a category with the last two.
    RideTypeFlagCheckStuckTrains = 1u << 27,
    // Set on every type that is not a flat ride, including the three towers and the Hedge Maze.
    RideTypeFlagCanSaveDesign = 1u << 28,
    // Narrower than RideTypeFlagCanSaveDesign and never set without it. Boat Hire, the Hedge Maze,
    // Miniature Golf, the three towers and the Reverse Freefall Roller Coaster have the saving
    // flag but not this one.
    RideTypeFlagHasTrackDesigns = 1u << 29,
    // The only flag in which the Steel Roller Coaster (0xFC1046B7) differs from the Single-Rail
    // Roller Coaster (0xBC1046B7). It is not kept to coasters: the Miniature Railway and both
    // monorails have it too.
    RideTypeFlagLargeCurves = 1u << 30,
    // The top bit, 0x80000000, is above what a signed 32-bit integer holds, which is why the
    // shifts use 1u and the enum is based on an unsigned type. All types that are not flat rides
    // have it except the Hedge Maze.
    RideTypeFlagColourSchemes = 1u << 31,
};

// A second set of bits, kept in RideTypeRow::extraFlags. The values overlap those of RideTypeFlag:
// 0x04 is RideTypeExtraFlagMusicControls here but RideTypeFlagTrackSupportColour there.
// RideTypeHasFlag reads only the first set, so passing it one of these compiles and answers a
// different question. Test these against extraFlags directly.
enum RideTypeExtraFlag : std::uint16_t {
    // Only the Ghost Train has it: its 0x5 is this bit plus RideTypeExtraFlagMusicControls.
    RideTypeExtraFlagGhostTrainDoors = 0x01,
    // Independent of the controls bit. The Dodgems, Merry-Go-Round and Flying Saucers have 0x6,
    // which is both, while the Circus Show has 0x2, which is this one without the controls.
    RideTypeExtraFlagMusicOnByDefault = 0x02,
    // Missing from the shops, the Hedge Maze and the Circus Show. Those rows still hold a
    // musicStyle, so a style number by itself does not mean that a type has music controls.
    RideTypeExtraFlagMusicControls = 0x04,
    // Goes with a twinType other than 0. The Flying Roller Coaster is the one such row: its 0x1C
    // is 0x10 + 0x08 + 0x04, and its twinType is 64.
    RideTypeExtraFlagHasInvertedTwin = 0x08,
    // Most roller coasters have it, as the 0x10 in 0x14. The Water Slide, the Reverse Freefall
    // Roller Coaster, the Ghost Train and type 64 have RideTypeFlagHasGForces but not this bit.
    RideTypeExtraFlagChecksGForces = 0x10,
};

// The new-ride window's tabs.
enum RideCategory : std::uint8_t {
    // The value 0, and so the category of a row that names none. Four types belong here: the
    // Miniature Railway, the Monorail, the Chairlift and the Suspended Monorail.
    RideCategoryTransport,
    // Mixes tracked types such as the Car Ride and the Ghost Train with flat rides such as the
    // Ferris Wheel, so the category does not tell how a type is built.
    RideCategoryGentle,
    // Holds 23 of the types, more than any other category. The Water Slide has nearly the same
    // flags as these but is listed under water.
    RideCategoryRollerCoaster,
    // Has two of the three towers, while the Observation Tower is in RideCategoryGentle. Go Karts
    // are here too, as the only member with an ordinary track.
    RideCategoryThrill,
    // All five types here use RideNounBoat for their vehicles, but RideTypeFlagOnWater is set on
    // Boat Hire alone.
    RideCategoryWater,
    // Has the same members as RideTypeFlagIsShop, so either test gives the same answer for the
    // rows below.
    RideCategoryShop,
    // Equals 6 because the values above run from 0 without gaps. A new category has to go above
    // this line, or tables sized by it would be one entry short.
    RideCategoryCount,   // sizes tables; never stored
};

// Each noun starts seven texts: singular, plural, capitalised, capitalised plural, "~ train",
// "~ trains", "Train ~".
enum RideNoun : std::uint8_t {
    // The number of each noun is its place in the text table, so the order must match the order of
    // the texts. This one takes 3116 to 3122. It is also the default vehicleNoun, and the Hedge
    // Maze and Spiral Slide keep it although they have no vehicles.
    RideNounTrain,
    // Starts at text 3123, seven after the trains. All types of RideCategoryWater use it, the
    // Water Slide included.
    RideNounBoat,
    // Starts at 3130. The default structureNoun, used by the tracked types and the three towers;
    // Boat Hire and Miniature Golf name something else.
    RideNounTrack,
    // Starts at 3137. Boat Hire uses it for both its structure and its station, so the same word
    // stands in for either there.
    RideNounDockingPlatform,
    // Starts at 3144. Every row except Boat Hire has it as stationNoun, including the shops.
    RideNounStation,
    // Starts at 3151. The shop rows also name it as their vehicle although they set
    // RideTypeFlagNoVehicles, so check that flag before showing a vehicle text.
    RideNounCar,
    // Starts at 3158. It serves in two roles: as structureNoun of the shops, Spiral Slide, Dodgems
    // and Flying Saucers, and as vehicleNoun of the 3D Cinema, Haunted House, Circus Show and
    // Crooked House.
    RideNounBuilding,
    // Starts at 3165. The structureNoun of many flat rides. The Twist names it for the vehicle
    // too, so its vehicle and structure texts are the same.
    RideNounStructure,
    // Starts at 3172. Used by the Swinging Ship and the Swinging Inverter Ship.
    RideNounShip,
    // Starts at 3179. Only the Observation Tower uses it; the other two towers call their vehicle
    // a car.
    RideNounCabin,
    // Starts at 3186 and is used by the Ferris Wheel alone.
    RideNounWheel,
    // Starts at 3193 and is used by the Space Rings alone.
    RideNounRing,
    // Starts at 3200. Miniature Golf puts its players in the place of vehicles, which fits with
    // its RideTypeFlagNoVehicles bit being clear.
    RideNounPlayer,
    // Starts at 3207 and ends the block at 3213. It is the structureNoun of Miniature Golf, where
    // other tracked types say track.
    RideNounCourse,
    // Equals 14, so the nouns take 14 x 7 = 98 texts. As an argument to RideNounText it would give
    // 3214, the first id past the block.
    RideNounCount,   // sizes tables; never stored
};
// The singular of the first noun. The whole block runs from 3116 to 3213, and its layout is fixed
// by the order of RideNoun together with the seven texts for each noun.
inline constexpr TextId TextRideNounBase = 3116;
// The step from one noun to the next. Adding an eighth form changes this step and moves the texts
// of every noun after the first, so the text table has to change with it.
inline constexpr int RideNounTextsEach = 7;
// Gives the singular form; add 1 to 6 for the other forms in the order listed above RideNoun. For
// RideNounShip, number 8, it is 3116 + 7 x 8 = 3172, and adding 1 gives the plural, 3173. Adding 7
// would land on the singular of the next noun. There is no check that `noun` is below
// RideNounCount.
constexpr TextId RideNounText(RideNoun noun) {
    // The sum is done in int, where the largest real case, 3116 + 7 x 13 = 3207, has ample room,
    // and is then cast back to the text type.
    return static_cast<TextId>(TextRideNounBase + RideNounTextsEach * noun);
}

// Texts of a type: its name, the short name of default ride names, its description.
inline constexpr TextId TextRideTypeNameBase = 2;
// Lies 255 after the name base, which leaves room for types 0 to 254. With the 73 types of the
// table the short names take 257 to 329.
inline constexpr TextId TextRideTypeShortNameBase = 257;
// Another 255 further on, so the three text blocks share one layout and one type number serves as
// the offset in each. Type 22 has its name at 24, its short name at 279 and its description at
// 534.
inline constexpr TextId TextRideTypeDescriptionBase = 512;
// The offset here is an operating mode and not a ride type, so a type number must not be added to
// it.
inline constexpr TextId TextOperatingModeBase = 1196;   // + OperatingMode

// Cannot be 0, because 0 is a real item number: the Balloon Stall has firstItem 0. The rows below
// write it as a plain 255, so changing this constant alone would not change them.
inline constexpr std::uint8_t ShopItemNone = 255;

// The types the ride code treats by number.
enum RideTypeNumber : std::uint8_t {
    // Each number here has to equal the position of the type's row in RideTypeRows, which the
    // compiler does not check. This one is the row with docking platforms for both structure and
    // station.
    RideTypeBoatHire = 8,
    // The maze is an exception to the usual groups: it has no vehicles and no track circuit, yet
    // it is neither a flat ride nor placed whole. It starts from piece 101 and has no default
    // track groups.
    RideTypeHedgeMaze = 20,
    // Has an ordinary track that starts from piece 1, but neither departure settings nor
    // measurements, unlike most tracked types.
    RideTypeGoKarts = 22,
    // A flat ride without RideTypeFlagSingleStructure, and the one type whose vehicles are called
    // rings.
    RideTypeSpaceRings = 41,
    // The one type with players and a course for its nouns. It starts from piece 1 like the
    // tracked types, and its breakdown mask is 0.
    RideTypeMiniatureGolf = 67,
};

// A plain aggregate whose members all have defaults, which lets the table name each value.
// Designated initialisers must follow the order of declaration, so moving a member here stops the
// table from compiling until its rows are reordered. A member left out of a row takes its default
// without any message. A constant too large for its member, such as 256 for an 8-bit one, is
// refused by the compiler because it would be a narrowing conversion.
struct RideTypeRow {
    // The type's flags and the range of the operating setting.
    std::uint32_t flags = 0;                 // RideTypeFlag bits
    // The lower end of the range. 0 with a maximum of 0 is used by the many types that give no
    // range, such as the Wooden Roller Coaster.
    std::uint8_t settingMinimum = 0;
    // Never below the minimum in any row. It may equal it: the Toilets have 4 and 4, which leaves
    // a single value. The unit depends on the type, so ranges such as 20 to 180 for the Dodgems
    // and 1 to 16 for the Hedge Maze cannot be compared.
    std::uint8_t settingMaximum = 0;
    // Other than 0 in eight rows, the same eight that have a booster acceleration. A 0 is common
    // even among coasters with a lift, so it should not be taken as a ready speed limit without
    // looking at how the value is used.
    std::uint8_t maxLiftHillSpeed = 0;
    // Set separately from the lift speed, and the two do not rise together: the Steel Twister has
    // 30 and 17, while the Steel Corkscrew has 30 and 25. The largest value is the 40 of the
    // Reverse Freefall Roller Coaster.
    std::uint8_t boosterAcceleration = 0;
    // Its properties.
    std::uint8_t maxHeight = 0;              // track above the land, in land steps; 255 no limit
    // Counted in finer units than maxHeight, so the two cannot be compared directly. Values go
    // from 16 for Boat Hire to 176 for the Ferris Wheel and the Swinging Inverter Ship, which is
    // more than a signed byte could hold.
    std::uint8_t clearance = 0;              // reserved above each track element
    // Signed, unlike its neighbours, although the rows here use only 0 to 32. Types whose cars
    // hang below the track have the large values: 29 for the Inverted Roller Coaster and 32 for
    // the Suspended Monorail, against 8 for the Wooden Roller Coaster.
    std::int8_t vehicleZOffset = 0;          // of vehicles and riders
    // Varies widely with the length of the cars, from 2 for the Car Ride to 78 for the two
    // monorails. The value 255 is in every flat ride row and in some tracked ones, such as the Log
    // Flume and Go Karts.
    std::uint8_t carSpacing = 0;             // car spacing factor of trains
    // Not derived from vehicleZOffset. The Suspended Roller Coaster has 29 for the vehicles but 8
    // here, so raising one of the two leaves the other where it was.
    std::uint8_t guestZOffset = 0;           // guest height in stations
    // Stored for each type and not worked out from the flags. For shops it has to agree with
    // RideTypeFlagIsShop.
    RideCategory category = RideCategoryTransport;
    // A typical size and not a limit: 1 for flat rides, 4 for the three towers and up to 55 for
    // the Steel Twister Roller Coaster. Changing it alters the estimate for a new ride and not the
    // price of any piece.
    std::uint8_t approxPieces = 0;           // pieces in the approximate cost of a new ride
    // Ranges from 5 for the Toilets to 120 for the Steel Twister Roller Coaster. The other shops
    // all have 15. It stands apart from the three rating weights, which are 0 for shops.
    std::uint8_t parkValue = 0;              // the type's worth to the park value
    // Its defaults.
    std::uint8_t firstItem = ShopItemNone;   // first item sold
    // Only the Information Kiosk and the Souvenir Stall name a second item here, and it is item 4
    // in both. Rides hold 255 even where they have a second price.
    std::uint8_t secondItem = ShopItemNone;  // second item, or the on-ride photo
    // The price for the ride itself or, in a shop, for firstItem. The Toilets are the one row with
    // 0.
    std::uint8_t defaultPrice = 0;
    // Belongs to the type and not to the item: item 4 starts at 25 in the Information Kiosk and at
    // 30 in the Souvenir Stall. Most coasters and four of the water types have 20 here while
    // secondItem is 255, so a price above 0 does not show that there is a second item.
    std::uint8_t defaultSecondPrice = 0;
    // A separate word because these bits reuse the low values of RideTypeFlag. A mask meant for
    // `flags` must not be applied here, nor the other way round.
    std::uint16_t extraFlags = 0;            // RideTypeExtraFlag bits
    // 0 is a real style: the Dodgems have it together with music that is on by default. Whether
    // music is on or can be changed is told by extraFlags. The shops all hold 12 although they
    // have no music controls.
    std::uint8_t musicStyle = 0;
    // A type number that is also used as a flag, so type 0 can never be named as a twin. The link
    // goes one way: type 62 names 64, but type 64 has 0. The two rows share their flags, prices
    // and weights, and differ in extraFlags, music style, this member and the default track
    // groups, so a change to one probably belongs in the other as well.
    std::uint8_t twinType = 0;               // the inverted twin type, 0 none
    // Build prices: a piece costs trackPrice x its price factor / 65,536.
    std::uint16_t trackPrice = 0;
    // At the Wooden Roller Coaster's 7, a support 24 units high costs 24 / 4 x 7 = 42. It is 0 for
    // the shops, the three towers and the Reverse Freefall Roller Coaster, whose supports
    // therefore add nothing to the cost.
    std::uint16_t supportPrice = 0;          // per 4 height units
    // Rating weights of the ride value.
    std::int16_t excitementWeight = 0;
    // 0 for the shops and also for the Hedge Maze, where excitement alone carries weight. The
    // largest is the 66 of the Reverse Freefall Roller Coaster, which is more than its excitement
    // weight of 44.
    std::int16_t intensityWeight = 0;
    // The reason these weights are signed: the Miniature Railway and both monorails have -10, so
    // nausea counts against them. The two wild mouse coasters go the other way with 30, three
    // times the usual 10.
    std::int16_t nauseaWeight = 0;
    // To read a mask, split it into bits: 0x67 is 64 + 32 + 4 + 2 + 1, so kinds 0, 1, 2, 5 and 6
    // can occur. The monorails have 0x39, which is kinds 0, 3, 4 and 5, and the Merry-Go-Round
    // alone has kind 7, through 0x81. Shops, the Hedge Maze, Miniature Golf and the Crooked House
    // have 0, so code that picks a kind at random has to deal with an empty mask first.
    std::uint32_t breakdownMask = 0;         // bit n: breakdown kind n; 0 never breaks down
    // 1 for ordinary track, 66 for the three towers and 101 for the Hedge Maze. Flat rides use 110
    // and above and often share a piece, as the Twist and the Haunted House share 123, so the
    // piece does not tell which type it belongs to.
    std::uint8_t startPiece = 0;             // the first piece built, the single piece of flat rides
    // Filled even where RideTypeFlagNoVehicles is set, so it is never empty and gives no sign of
    // whether there are vehicles.
    RideNoun vehicleNoun = RideNounTrain;
    // Follows the way the type is built in most rows: track for tracked types, and building or
    // structure for flat rides.
    RideNoun structureNoun = RideNounTrack;
    // Boat Hire is the only row that changes it from the default.
    RideNoun stationNoun = RideNounStation;
    // Needs 64 bits because groups above 31 are in use. The Wooden Reverser's 0x080101A10E is the
    // Side-Friction Coaster's 0x0101A10E with bit 35 added. Test group n with a 64-bit one shifted
    // by n, since a 32-bit shift cannot reach those groups. For example, 0x4106 is groups 1, 2, 8
    // and 14. The value 0 means no groups at all, as for flat rides and the Hedge Maze, which have
    // only their start piece.
    std::uint64_t defaultTrackGroups = 0;    // bit n: track group n buildable before research
};

// A row is found by its position alone. The number in the comment above it is for the reader, and
// nothing compares the two. Inserting or removing a row in the middle would shift all later types
// away from RideTypeNumber, from twinType and from the text offsets, so new types belong at the
// end. The table is constexpr, so it can be read in constant expressions and cannot change at run
// time, and inline makes all source files that include it share one table. The size is left open
// so that the check after it can count the rows.
inline constexpr RideTypeRow RideTypeRows[] = {
    // 0 Wooden Roller Coaster
    {.flags = 0xFC1446B7, .settingMinimum = 0, .settingMaximum = 0, .maxLiftHillSpeed = 0,
     .boosterAcceleration = 0, .maxHeight = 24, .clearance = 24, .vehicleZOffset = 8, .carSpacing = 15,
     .guestZOffset = 11, .category = RideCategoryRollerCoaster, .approxPieces = 50, .parkValue = 100,
     .firstItem = 255, .secondItem = 255, .defaultPrice = 20, .defaultSecondPrice = 20, .extraFlags = 0x14,
     .musicStyle = 15, .twinType = 0, .trackPrice = 75, .supportPrice = 7, .excitementWeight = 50,
     .intensityWeight = 30, .nauseaWeight = 10, .breakdownMask = 0x67, .startPiece = 1,
     .vehicleNoun = RideNounTrain, .structureNoun = RideNounTrack, .stationNoun = RideNounStation,
     .defaultTrackGroups = 0x000000000501AB4E},
    // 1 Stand-Up Steel Roller Coaster
    {.flags = 0xFC1046B7, .settingMinimum = 7, .settingMaximum = 27, .maxLiftHillSpeed = 0,
     .boosterAcceleration = 0, .maxHeight = 30, .clearance = 24, .vehicleZOffset = 9, .carSpacing = 18,
     .guestZOffset = 11, .category = RideCategoryRollerCoaster, .approxPieces = 50, .parkValue = 90,
     .firstItem = 255, .secondItem = 255, .defaultPrice = 20, .defaultSecondPrice = 20, .extraFlags = 0x14,
     .musicStyle = 11, .twinType = 0, .trackPrice = 100, .supportPrice = 5, .excitementWeight = 50,
     .intensityWeight = 30, .nauseaWeight = 10, .breakdownMask = 0x67, .startPiece = 1,
     .vehicleNoun = RideNounTrain, .structureNoun = RideNounTrack, .stationNoun = RideNounStation,
     .defaultTrackGroups = 0x000000000501AB4E},
    // 2 Suspended Roller Coaster
    {.flags = 0xFC1046B7, .settingMinimum = 0, .settingMaximum = 0, .maxLiftHillSpeed = 0,
     .boosterAcceleration = 0, .maxHeight = 24, .clearance = 40, .vehicleZOffset = 29, .carSpacing = 26,
     .guestZOffset = 8, .category = RideCategoryRollerCoaster, .approxPieces = 50, .parkValue = 90,
     .firstItem = 255, .secondItem = 255, .defaultPrice = 20, .defaultSecondPrice = 20, .extraFlags = 0x14,
     .musicStyle = 17, .twinType = 0, .trackPrice = 95, .supportPrice = 5, .excitementWeight = 50,
     .intensityWeight = 30, .nauseaWeight = 10, .breakdownMask = 0x67, .startPiece = 1,
     .vehicleNoun = RideNounTrain, .structureNoun = RideNounTrack, .stationNoun = RideNounStation,
     .defaultTrackGroups = 0x000000000181AB0E},
    // 3 Inverted Roller Coaster
    {.flags = 0xFC1046B7, .settingMinimum = 7, .settingMaximum = 27, .maxLiftHillSpeed = 0,
     .boosterAcceleration = 0, .maxHeight = 27, .clearance = 40, .vehicleZOffset = 29, .carSpacing = 18,
     .guestZOffset = 8, .category = RideCategoryRollerCoaster, .approxPieces = 50, .parkValue = 100,
     .firstItem = 255, .secondItem = 255, .defaultPrice = 20, .defaultSecondPrice = 20, .extraFlags = 0x14,
     .musicStyle = 11, .twinType = 0, .trackPrice = 110, .supportPrice = 5, .excitementWeight = 50,
     .intensityWeight = 30, .nauseaWeight = 10, .breakdownMask = 0x67, .startPiece = 1,
     .vehicleNoun = RideNounTrain, .structureNoun = RideNounTrack, .stationNoun = RideNounStation,
     .defaultTrackGroups = 0x000000000541BB4E},
    // 4 Steel Mini Roller Coaster
    {.flags = 0xFC1046B7, .settingMinimum = 0, .settingMaximum = 0, .maxLiftHillSpeed = 0,
     .boosterAcceleration = 0, .maxHeight = 15, .clearance = 24, .vehicleZOffset = 4, .carSpacing = 13,
     .guestZOffset = 7, .category = RideCategoryRollerCoaster, .approxPieces = 40, .parkValue = 60,
     .firstItem = 255, .secondItem = 255, .defaultPrice = 20, .defaultSecondPrice = 20, .extraFlags = 0x14,
     .musicStyle = 13, .twinType = 0, .trackPrice = 45, .supportPrice = 4, .excitementWeight = 50,
     .intensityWeight = 30, .nauseaWeight = 10, .breakdownMask = 0x67, .startPiece = 1,
     .vehicleNoun = RideNounTrain, .structureNoun = RideNounTrack, .stationNoun = RideNounStation,
     .defaultTrackGroups = 0x000000000101AF2E},
    // 5 Miniature Railway
    {.flags = 0xF4004214, .settingMinimum = 0, .settingMaximum = 0, .maxLiftHillSpeed = 0,
     .boosterAcceleration = 0, .maxHeight = 7, .clearance = 32, .vehicleZOffset = 5, .carSpacing = 39,
     .guestZOffset = 9, .category = RideCategoryTransport, .approxPieces = 50, .parkValue = 50,
     .firstItem = 255, .secondItem = 255, .defaultPrice = 10, .defaultSecondPrice = 0, .extraFlags = 0x4,
     .musicStyle = 13, .twinType = 0, .trackPrice = 35, .supportPrice = 6, .excitementWeight = 70,
     .intensityWeight = 6, .nauseaWeight = -10, .breakdownMask = 0x21, .startPiece = 1,
     .vehicleNoun = RideNounTrain, .structureNoun = RideNounTrack, .stationNoun = RideNounStation,
     .defaultTrackGroups = 0x000000000001A106},
    // 6 Monorail
    {.flags = 0xF4004217, .settingMinimum = 0, .settingMaximum = 0, .maxLiftHillSpeed = 0,
     .boosterAcceleration = 0, .maxHeight = 8, .clearance = 32, .vehicleZOffset = 8, .carSpacing = 78,
     .guestZOffset = 9, .category = RideCategoryTransport, .approxPieces = 50, .parkValue = 60,
     .firstItem = 255, .secondItem = 255, .defaultPrice = 10, .defaultSecondPrice = 0, .extraFlags = 0x4,
     .musicStyle = 13, .twinType = 0, .trackPrice = 42, .supportPrice = 5, .excitementWeight = 70,
     .intensityWeight = 6, .nauseaWeight = -10, .breakdownMask = 0x39, .startPiece = 1,
     .vehicleNoun = RideNounTrain, .structureNoun = RideNounTrack, .stationNoun = RideNounStation,
     .defaultTrackGroups = 0x000000000001A106},
    // 7 Suspended Single-Rail Roller Coaster
    {.flags = 0xBC1046B5, .settingMinimum = 0, .settingMaximum = 0, .maxLiftHillSpeed = 0,
     .boosterAcceleration = 0, .maxHeight = 10, .clearance = 24, .vehicleZOffset = 24, .carSpacing = 3,
     .guestZOffset = 8, .category = RideCategoryRollerCoaster, .approxPieces = 40, .parkValue = 50,
     .firstItem = 255, .secondItem = 255, .defaultPrice = 20, .defaultSecondPrice = 20, .extraFlags = 0x14,
     .musicStyle = 15, .twinType = 0, .trackPrice = 60, .supportPrice = 5, .excitementWeight = 50,
     .intensityWeight = 30, .nauseaWeight = 10, .breakdownMask = 0x67, .startPiece = 1,
     .vehicleNoun = RideNounTrain, .structureNoun = RideNounTrack, .stationNoun = RideNounStation,
     .defaultTrackGroups = 0x000000000001A10E},
    // 8 Boat Hire
    {.flags = 0x9C044845, .settingMinimum = 0, .settingMaximum = 0, .maxLiftHillSpeed = 0,
     .boosterAcceleration = 0, .maxHeight = 255, .clearance = 16, .vehicleZOffset = 0, .carSpacing = 255,
     .guestZOffset = 3, .category = RideCategoryWater, .approxPieces = 5, .parkValue = 40, .firstItem = 255,
     .secondItem = 255, .defaultPrice = 10, .defaultSecondPrice = 0, .extraFlags = 0x4, .musicStyle = 14,
     .twinType = 0, .trackPrice = 55, .supportPrice = 5, .excitementWeight = 70, .intensityWeight = 6,
     .nauseaWeight = 0, .breakdownMask = 0x20, .startPiece = 1, .vehicleNoun = RideNounBoat,
     .structureNoun = RideNounDockingPlatform, .stationNoun = RideNounDockingPlatform,
     .defaultTrackGroups = 0x0000000000004006},
    // 9 Wooden Wild Mouse Roller Coaster
    {.flags = 0xBC1046B5, .settingMinimum = 0, .settingMaximum = 0, .maxLiftHillSpeed = 0,
     .boosterAcceleration = 0, .maxHeight = 14, .clearance = 24, .vehicleZOffset = 4, .carSpacing = 4,
     .guestZOffset = 7, .category = RideCategoryRollerCoaster, .approxPieces = 40, .parkValue = 55,
     .firstItem = 255, .secondItem = 255, .defaultPrice = 20, .defaultSecondPrice = 20, .extraFlags = 0x14,
     .musicStyle = 15, .twinType = 0, .trackPrice = 50, .supportPrice = 6, .excitementWeight = 50,
     .intensityWeight = 30, .nauseaWeight = 30, .breakdownMask = 0x61, .startPiece = 1,
     .vehicleNoun = RideNounCar, .structureNoun = RideNounTrack, .stationNoun = RideNounStation,
     .defaultTrackGroups = 0x000000000000C71E},
    // 10 Single-Rail Roller Coaster
    {.flags = 0xBC1046B7, .settingMinimum = 0, .settingMaximum = 0, .maxLiftHillSpeed = 0,
     .boosterAcceleration = 0, .maxHeight = 14, .clearance = 24, .vehicleZOffset = 7, .carSpacing = 4,
     .guestZOffset = 7, .category = RideCategoryRollerCoaster, .approxPieces = 40, .parkValue = 60,
     .firstItem = 255, .secondItem = 255, .defaultPrice = 20, .defaultSecondPrice = 20, .extraFlags = 0x14,
     .musicStyle = 17, .twinType = 0, .trackPrice = 57, .supportPrice = 4, .excitementWeight = 50,
     .intensityWeight = 30, .nauseaWeight = 10, .breakdownMask = 0x61, .startPiece = 1,
     .vehicleNoun = RideNounCar, .structureNoun = RideNounTrack, .stationNoun = RideNounStation,
     .defaultTrackGroups = 0x000000000001A10E},
    // 11 Car Ride
    {.flags = 0xB4104225, .settingMinimum = 0, .settingMaximum = 0, .maxLiftHillSpeed = 0,
     .boosterAcceleration = 0, .maxHeight = 6, .clearance = 24, .vehicleZOffset = 4, .carSpacing = 2,
     .guestZOffset = 7, .category = RideCategoryGentle, .approxPieces = 30, .parkValue = 50, .firstItem = 255,
     .secondItem = 255, .defaultPrice = 15, .defaultSecondPrice = 0, .extraFlags = 0x4, .musicStyle = 13,
     .twinType = 0, .trackPrice = 25, .supportPrice = 5, .excitementWeight = 70, .intensityWeight = 10,
     .nauseaWeight = 10, .breakdownMask = 0x21, .startPiece = 1, .vehicleNoun = RideNounCar,
     .structureNoun = RideNounTrack, .stationNoun = RideNounStation, .defaultTrackGroups = 0x000000000000C106},
    // 12 Launched Freefall
    {.flags = 0x9414430F, .settingMinimum = 10, .settingMaximum = 40, .maxLiftHillSpeed = 0,
     .boosterAcceleration = 0, .maxHeight = 255, .clearance = 32, .vehicleZOffset = 3, .carSpacing = 15,
     .guestZOffset = 2, .category = RideCategoryThrill, .approxPieces = 4, .parkValue = 65, .firstItem = 255,
     .secondItem = 255, .defaultPrice = 20, .defaultSecondPrice = 0, .extraFlags = 0x4, .musicStyle = 11,
     .twinType = 0, .trackPrice = 50, .supportPrice = 0, .excitementWeight = 50, .intensityWeight = 50,
     .nauseaWeight = 10, .breakdownMask = 0x27, .startPiece = 66, .vehicleNoun = RideNounCar,
     .structureNoun = RideNounTrack, .stationNoun = RideNounStation, .defaultTrackGroups = 0x0000000000100000},
    // 13 Bobsled Roller Coaster
    {.flags = 0xBC1446B7, .settingMinimum = 0, .settingMaximum = 0, .maxLiftHillSpeed = 0,
     .boosterAcceleration = 0, .maxHeight = 18, .clearance = 24, .vehicleZOffset = 5, .carSpacing = 25,
     .guestZOffset = 7, .category = RideCategoryRollerCoaster, .approxPieces = 45, .parkValue = 75,
     .firstItem = 255, .secondItem = 255, .defaultPrice = 20, .defaultSecondPrice = 20, .extraFlags = 0x14,
     .musicStyle = 17, .twinType = 0, .trackPrice = 80, .supportPrice = 5, .excitementWeight = 50,
     .intensityWeight = 30, .nauseaWeight = 10, .breakdownMask = 0x61, .startPiece = 1,
     .vehicleNoun = RideNounTrain, .structureNoun = RideNounTrack, .stationNoun = RideNounStation,
     .defaultTrackGroups = 0x000000000021A14E},
    // 14 Observation Tower
    {.flags = 0x9404410F, .settingMinimum = 0, .settingMaximum = 0, .maxLiftHillSpeed = 0,
     .boosterAcceleration = 0, .maxHeight = 255, .clearance = 32, .vehicleZOffset = 3, .carSpacing = 15,
     .guestZOffset = 2, .category = RideCategoryGentle, .approxPieces = 4, .parkValue = 45, .firstItem = 255,
     .secondItem = 255, .defaultPrice = 10, .defaultSecondPrice = 0, .extraFlags = 0x4, .musicStyle = 13,
     .twinType = 0, .trackPrice = 37, .supportPrice = 0, .excitementWeight = 80, .intensityWeight = 10,
     .nauseaWeight = 0, .breakdownMask = 0x21, .startPiece = 66, .vehicleNoun = RideNounCabin,
     .structureNoun = RideNounTrack, .stationNoun = RideNounStation, .defaultTrackGroups = 0x0000000000100000},
    // 15 Steel Roller Coaster
    {.flags = 0xFC1046B7, .settingMinimum = 10, .settingMaximum = 27, .maxLiftHillSpeed = 26,
     .boosterAcceleration = 18, .maxHeight = 35, .clearance = 24, .vehicleZOffset = 5, .carSpacing = 18,
     .guestZOffset = 7, .category = RideCategoryRollerCoaster, .approxPieces = 50, .parkValue = 95,
     .firstItem = 255, .secondItem = 255, .defaultPrice = 20, .defaultSecondPrice = 20, .extraFlags = 0x14,
     .musicStyle = 17, .twinType = 0, .trackPrice = 90, .supportPrice = 5, .excitementWeight = 50,
     .intensityWeight = 30, .nauseaWeight = 10, .breakdownMask = 0x67, .startPiece = 1,
     .vehicleNoun = RideNounTrain, .structureNoun = RideNounTrack, .stationNoun = RideNounStation,
     .defaultTrackGroups = 0x000000000721BB4E},
    // 16 Water Slide
    {.flags = 0xBC1056B7, .settingMinimum = 0, .settingMaximum = 0, .maxLiftHillSpeed = 0,
     .boosterAcceleration = 0, .maxHeight = 15, .clearance = 24, .vehicleZOffset = 5, .carSpacing = 5,
     .guestZOffset = 7, .category = RideCategoryWater, .approxPieces = 40, .parkValue = 55, .firstItem = 255,
     .secondItem = 255, .defaultPrice = 20, .defaultSecondPrice = 20, .extraFlags = 0x4, .musicStyle = 14,
     .twinType = 0, .trackPrice = 40, .supportPrice = 4, .excitementWeight = 50, .intensityWeight = 30,
     .nauseaWeight = 10, .breakdownMask = 0x01, .startPiece = 1, .vehicleNoun = RideNounBoat,
     .structureNoun = RideNounTrack, .stationNoun = RideNounStation, .defaultTrackGroups = 0x000000000001A30E},
    // 17 Mine Train Roller Coaster
    {.flags = 0xFC1046B7, .settingMinimum = 0, .settingMaximum = 0, .maxLiftHillSpeed = 0,
     .boosterAcceleration = 0, .maxHeight = 16, .clearance = 24, .vehicleZOffset = 4, .carSpacing = 15,
     .guestZOffset = 7, .category = RideCategoryRollerCoaster, .approxPieces = 50, .parkValue = 85,
     .firstItem = 255, .secondItem = 255, .defaultPrice = 20, .defaultSecondPrice = 20, .extraFlags = 0x14,
     .musicStyle = 15, .twinType = 0, .trackPrice = 82, .supportPrice = 6, .excitementWeight = 50,
     .intensityWeight = 30, .nauseaWeight = 10, .breakdownMask = 0x67, .startPiece = 1,
     .vehicleNoun = RideNounTrain, .structureNoun = RideNounTrack, .stationNoun = RideNounStation,
     .defaultTrackGroups = 0x000000000521AB4E},
    // 18 Chairlift
    {.flags = 0xB4004005, .settingMinimum = 1, .settingMaximum = 4, .maxLiftHillSpeed = 0,
     .boosterAcceleration = 0, .maxHeight = 40, .clearance = 32, .vehicleZOffset = 28, .carSpacing = 18,
     .guestZOffset = 2, .category = RideCategoryTransport, .approxPieces = 30, .parkValue = 55,
     .firstItem = 255, .secondItem = 255, .defaultPrice = 10, .defaultSecondPrice = 0, .extraFlags = 0x4,
     .musicStyle = 13, .twinType = 0, .trackPrice = 65, .supportPrice = 1, .excitementWeight = 70,
     .intensityWeight = 10, .nauseaWeight = 0, .breakdownMask = 0x01, .startPiece = 1,
     .vehicleNoun = RideNounCar, .structureNoun = RideNounTrack, .stationNoun = RideNounStation,
     .defaultTrackGroups = 0x0000000000004106},
    // 19 Steel Corkscrew Roller Coaster
    {.flags = 0xFC1046B7, .settingMinimum = 10, .settingMaximum = 27, .maxLiftHillSpeed = 30,
     .boosterAcceleration = 25, .maxHeight = 55, .clearance = 24, .vehicleZOffset = 8, .carSpacing = 18,
     .guestZOffset = 11, .category = RideCategoryRollerCoaster, .approxPieces = 50, .parkValue = 100,
     .firstItem = 255, .secondItem = 255, .defaultPrice = 20, .defaultSecondPrice = 20, .extraFlags = 0x14,
     .musicStyle = 17, .twinType = 0, .trackPrice = 105, .supportPrice = 5, .excitementWeight = 50,
     .intensityWeight = 30, .nauseaWeight = 10, .breakdownMask = 0x67, .startPiece = 1,
     .vehicleNoun = RideNounTrain, .structureNoun = RideNounTrack, .stationNoun = RideNounStation,
     .defaultTrackGroups = 0x000000000721BB4E},
    // 20 Hedge Maze
    {.flags = 0x10442808, .settingMinimum = 1, .settingMaximum = 16, .maxLiftHillSpeed = 0,
     .boosterAcceleration = 0, .maxHeight = 6, .clearance = 24, .vehicleZOffset = 0, .carSpacing = 18,
     .guestZOffset = 1, .category = RideCategoryGentle, .approxPieces = 8, .parkValue = 40, .firstItem = 255,
     .secondItem = 255, .defaultPrice = 10, .defaultSecondPrice = 0, .extraFlags = 0x0, .musicStyle = 13,
     .twinType = 0, .trackPrice = 55, .supportPrice = 2, .excitementWeight = 50, .intensityWeight = 0,
     .nauseaWeight = 0, .breakdownMask = 0x00, .startPiece = 101, .vehicleNoun = RideNounTrain,
     .structureNoun = RideNounTrack, .stationNoun = RideNounStation, .defaultTrackGroups = 0x0000000000000000},
    // 21 Spiral Slide
    {.flags = 0x0004A90F, .settingMinimum = 1, .settingMaximum = 5, .maxLiftHillSpeed = 0,
     .boosterAcceleration = 0, .maxHeight = 15, .clearance = 128, .vehicleZOffset = 0, .carSpacing = 255,
     .guestZOffset = 2, .category = RideCategoryGentle, .approxPieces = 1, .parkValue = 40, .firstItem = 255,
     .secondItem = 255, .defaultPrice = 15, .defaultSecondPrice = 0, .extraFlags = 0x4, .musicStyle = 13,
     .twinType = 0, .trackPrice = 165, .supportPrice = 2, .excitementWeight = 50, .intensityWeight = 10,
     .nauseaWeight = 0, .breakdownMask = 0x01, .startPiece = 110, .vehicleNoun = RideNounTrain,
     .structureNoun = RideNounBuilding, .stationNoun = RideNounStation,
     .defaultTrackGroups = 0x0000000000000000},
    // 22 Go Karts
    {.flags = 0xB4140805, .settingMinimum = 1, .settingMaximum = 10, .maxLiftHillSpeed = 0,
     .boosterAcceleration = 0, .maxHeight = 7, .clearance = 24, .vehicleZOffset = 2, .carSpacing = 255,
     .guestZOffset = 1, .category = RideCategoryThrill, .approxPieces = 20, .parkValue = 55, .firstItem = 255,
     .secondItem = 255, .defaultPrice = 20, .defaultSecondPrice = 0, .extraFlags = 0x4, .musicStyle = 11,
     .twinType = 0, .trackPrice = 62, .supportPrice = 4, .excitementWeight = 120, .intensityWeight = 20,
     .nauseaWeight = 0, .breakdownMask = 0x20, .startPiece = 1, .vehicleNoun = RideNounCar,
     .structureNoun = RideNounTrack, .stationNoun = RideNounStation, .defaultTrackGroups = 0x0000000000004106},
    // 23 Log Flume
    {.flags = 0xB4104637, .settingMinimum = 0, .settingMaximum = 0, .maxLiftHillSpeed = 0,
     .boosterAcceleration = 0, .maxHeight = 9, .clearance = 24, .vehicleZOffset = 7, .carSpacing = 255,
     .guestZOffset = 9, .category = RideCategoryWater, .approxPieces = 40, .parkValue = 65, .firstItem = 255,
     .secondItem = 255, .defaultPrice = 20, .defaultSecondPrice = 20, .extraFlags = 0x4, .musicStyle = 14,
     .twinType = 0, .trackPrice = 45, .supportPrice = 5, .excitementWeight = 80, .intensityWeight = 34,
     .nauseaWeight = 6, .breakdownMask = 0x41, .startPiece = 1, .vehicleNoun = RideNounBoat,
     .structureNoun = RideNounTrack, .stationNoun = RideNounStation, .defaultTrackGroups = 0x000000000000A106},
    // 24 River Rapids
    {.flags = 0xB4144635, .settingMinimum = 0, .settingMaximum = 0, .maxLiftHillSpeed = 0,
     .boosterAcceleration = 0, .maxHeight = 9, .clearance = 32, .vehicleZOffset = 14, .carSpacing = 255,
     .guestZOffset = 15, .category = RideCategoryWater, .approxPieces = 40, .parkValue = 70, .firstItem = 255,
     .secondItem = 255, .defaultPrice = 20, .defaultSecondPrice = 20, .extraFlags = 0x4, .musicStyle = 14,
     .twinType = 0, .trackPrice = 62, .supportPrice = 6, .excitementWeight = 72, .intensityWeight = 26,
     .nauseaWeight = 6, .breakdownMask = 0x41, .startPiece = 1, .vehicleNoun = RideNounBoat,
     .structureNoun = RideNounTrack, .stationNoun = RideNounStation, .defaultTrackGroups = 0x0000000000004106},
    // 25 Dodgems
    {.flags = 0x0404890F, .settingMinimum = 20, .settingMaximum = 180, .maxLiftHillSpeed = 0,
     .boosterAcceleration = 0, .maxHeight = 9, .clearance = 48, .vehicleZOffset = 2, .carSpacing = 255,
     .guestZOffset = 2, .category = RideCategoryGentle, .approxPieces = 1, .parkValue = 35, .firstItem = 255,
     .secondItem = 255, .defaultPrice = 15, .defaultSecondPrice = 0, .extraFlags = 0x6, .musicStyle = 0,
     .twinType = 0, .trackPrice = 55, .supportPrice = 2, .excitementWeight = 40, .intensityWeight = 20,
     .nauseaWeight = 0, .breakdownMask = 0x01, .startPiece = 111, .vehicleNoun = RideNounCar,
     .structureNoun = RideNounBuilding, .stationNoun = RideNounStation,
     .defaultTrackGroups = 0x0000000000000000},
    // 26 Swinging Ship
    {.flags = 0x0405C10D, .settingMinimum = 7, .settingMaximum = 25, .maxLiftHillSpeed = 0,
     .boosterAcceleration = 0, .maxHeight = 12, .clearance = 112, .vehicleZOffset = 7, .carSpacing = 255,
     .guestZOffset = 11, .category = RideCategoryThrill, .approxPieces = 1, .parkValue = 35, .firstItem = 255,
     .secondItem = 255, .defaultPrice = 15, .defaultSecondPrice = 0, .extraFlags = 0x4, .musicStyle = 17,
     .twinType = 0, .trackPrice = 155, .supportPrice = 2, .excitementWeight = 50, .intensityWeight = 30,
     .nauseaWeight = 10, .breakdownMask = 0x01, .startPiece = 116, .vehicleNoun = RideNounShip,
     .structureNoun = RideNounStructure, .stationNoun = RideNounStation,
     .defaultTrackGroups = 0x0000000000000000},
    // 27 Swinging Inverter Ship
    {.flags = 0x0405C10F, .settingMinimum = 7, .settingMaximum = 15, .maxLiftHillSpeed = 0,
     .boosterAcceleration = 0, .maxHeight = 15, .clearance = 176, .vehicleZOffset = 7, .carSpacing = 255,
     .guestZOffset = 11, .category = RideCategoryThrill, .approxPieces = 1, .parkValue = 35, .firstItem = 255,
     .secondItem = 255, .defaultPrice = 15, .defaultSecondPrice = 0, .extraFlags = 0x4, .musicStyle = 11,
     .twinType = 0, .trackPrice = 212, .supportPrice = 2, .excitementWeight = 50, .intensityWeight = 30,
     .nauseaWeight = 10, .breakdownMask = 0x01, .startPiece = 119, .vehicleNoun = RideNounShip,
     .structureNoun = RideNounStructure, .stationNoun = RideNounStation,
     .defaultTrackGroups = 0x0000000000000000},
    // 28 Ice Cream Stall
    {.flags = 0x0086A909, .settingMinimum = 0, .settingMaximum = 0, .maxLiftHillSpeed = 0,
     .boosterAcceleration = 0, .maxHeight = 12, .clearance = 48, .vehicleZOffset = 0, .carSpacing = 255,
     .guestZOffset = 0, .category = RideCategoryShop, .approxPieces = 1, .parkValue = 15, .firstItem = 8,
     .secondItem = 255, .defaultPrice = 9, .defaultSecondPrice = 0, .extraFlags = 0x0, .musicStyle = 12,
     .twinType = 0, .trackPrice = 500, .supportPrice = 0, .excitementWeight = 0, .intensityWeight = 0,
     .nauseaWeight = 0, .breakdownMask = 0x00, .startPiece = 118, .vehicleNoun = RideNounCar,
     .structureNoun = RideNounBuilding, .stationNoun = RideNounStation,
     .defaultTrackGroups = 0x0000000000000000},
    // 29 Chip Shop
    {.flags = 0x0086A908, .settingMinimum = 0, .settingMaximum = 0, .maxLiftHillSpeed = 0,
     .boosterAcceleration = 0, .maxHeight = 12, .clearance = 80, .vehicleZOffset = 0, .carSpacing = 255,
     .guestZOffset = 0, .category = RideCategoryShop, .approxPieces = 1, .parkValue = 15, .firstItem = 7,
     .secondItem = 255, .defaultPrice = 15, .defaultSecondPrice = 0, .extraFlags = 0x0, .musicStyle = 12,
     .twinType = 0, .trackPrice = 600, .supportPrice = 0, .excitementWeight = 0, .intensityWeight = 0,
     .nauseaWeight = 0, .breakdownMask = 0x00, .startPiece = 118, .vehicleNoun = RideNounCar,
     .structureNoun = RideNounBuilding, .stationNoun = RideNounStation,
     .defaultTrackGroups = 0x0000000000000000},
    // 30 Drink Stall
    {.flags = 0x0106A908, .settingMinimum = 0, .settingMaximum = 0, .maxLiftHillSpeed = 0,
     .boosterAcceleration = 0, .maxHeight = 12, .clearance = 48, .vehicleZOffset = 0, .carSpacing = 255,
     .guestZOffset = 0, .category = RideCategoryShop, .approxPieces = 1, .parkValue = 15, .firstItem = 5,
     .secondItem = 255, .defaultPrice = 12, .defaultSecondPrice = 0, .extraFlags = 0x0, .musicStyle = 12,
     .twinType = 0, .trackPrice = 450, .supportPrice = 0, .excitementWeight = 0, .intensityWeight = 0,
     .nauseaWeight = 0, .breakdownMask = 0x00, .startPiece = 118, .vehicleNoun = RideNounCar,
     .structureNoun = RideNounBuilding, .stationNoun = RideNounStation,
     .defaultTrackGroups = 0x0000000000000000},
    // 31 Candyfloss Stall
    {.flags = 0x0086A908, .settingMinimum = 0, .settingMaximum = 0, .maxLiftHillSpeed = 0,
     .boosterAcceleration = 0, .maxHeight = 12, .clearance = 48, .vehicleZOffset = 0, .carSpacing = 255,
     .guestZOffset = 0, .category = RideCategoryShop, .approxPieces = 1, .parkValue = 15, .firstItem = 9,
     .secondItem = 255, .defaultPrice = 8, .defaultSecondPrice = 0, .extraFlags = 0x0, .musicStyle = 12,
     .twinType = 0, .trackPrice = 500, .supportPrice = 0, .excitementWeight = 0, .intensityWeight = 0,
     .nauseaWeight = 0, .breakdownMask = 0x00, .startPiece = 118, .vehicleNoun = RideNounCar,
     .structureNoun = RideNounBuilding, .stationNoun = RideNounStation,
     .defaultTrackGroups = 0x0000000000000000},
    // 32 Burger Bar
    {.flags = 0x0086A908, .settingMinimum = 0, .settingMaximum = 0, .maxLiftHillSpeed = 0,
     .boosterAcceleration = 0, .maxHeight = 12, .clearance = 32, .vehicleZOffset = 0, .carSpacing = 255,
     .guestZOffset = 0, .category = RideCategoryShop, .approxPieces = 1, .parkValue = 15, .firstItem = 6,
     .secondItem = 255, .defaultPrice = 15, .defaultSecondPrice = 0, .extraFlags = 0x0, .musicStyle = 12,
     .twinType = 0, .trackPrice = 600, .supportPrice = 0, .excitementWeight = 0, .intensityWeight = 0,
     .nauseaWeight = 0, .breakdownMask = 0x00, .startPiece = 118, .vehicleNoun = RideNounCar,
     .structureNoun = RideNounBuilding, .stationNoun = RideNounStation,
     .defaultTrackGroups = 0x0000000000000000},
    // 33 Merry-Go-Round
    {.flags = 0x0005C108, .settingMinimum = 4, .settingMaximum = 25, .maxLiftHillSpeed = 0,
     .boosterAcceleration = 0, .maxHeight = 12, .clearance = 64, .vehicleZOffset = 3, .carSpacing = 255,
     .guestZOffset = 2, .category = RideCategoryGentle, .approxPieces = 1, .parkValue = 45, .firstItem = 255,
     .secondItem = 255, .defaultPrice = 10, .defaultSecondPrice = 0, .extraFlags = 0x6, .musicStyle = 1,
     .twinType = 0, .trackPrice = 115, .supportPrice = 2, .excitementWeight = 50, .intensityWeight = 10,
     .nauseaWeight = 0, .breakdownMask = 0x81, .startPiece = 123, .vehicleNoun = RideNounCar,
     .structureNoun = RideNounStructure, .stationNoun = RideNounStation,
     .defaultTrackGroups = 0x0000000000000000},
    // 34 Balloon Stall
    {.flags = 0x0006A909, .settingMinimum = 0, .settingMaximum = 0, .maxLiftHillSpeed = 0,
     .boosterAcceleration = 0, .maxHeight = 12, .clearance = 64, .vehicleZOffset = 0, .carSpacing = 255,
     .guestZOffset = 0, .category = RideCategoryShop, .approxPieces = 1, .parkValue = 15, .firstItem = 0,
     .secondItem = 255, .defaultPrice = 9, .defaultSecondPrice = 0, .extraFlags = 0x0, .musicStyle = 12,
     .twinType = 0, .trackPrice = 400, .supportPrice = 0, .excitementWeight = 0, .intensityWeight = 0,
     .nauseaWeight = 0, .breakdownMask = 0x00, .startPiece = 118, .vehicleNoun = RideNounCar,
     .structureNoun = RideNounBuilding, .stationNoun = RideNounStation,
     .defaultTrackGroups = 0x0000000000000000},
    // 35 Information Kiosk
    {.flags = 0x0006A909, .settingMinimum = 0, .settingMaximum = 0, .maxLiftHillSpeed = 0,
     .boosterAcceleration = 0, .maxHeight = 12, .clearance = 48, .vehicleZOffset = 0, .carSpacing = 255,
     .guestZOffset = 0, .category = RideCategoryShop, .approxPieces = 1, .parkValue = 15, .firstItem = 2,
     .secondItem = 4, .defaultPrice = 6, .defaultSecondPrice = 25, .extraFlags = 0x0, .musicStyle = 12,
     .twinType = 0, .trackPrice = 500, .supportPrice = 0, .excitementWeight = 0, .intensityWeight = 0,
     .nauseaWeight = 0, .breakdownMask = 0x00, .startPiece = 121, .vehicleNoun = RideNounCar,
     .structureNoun = RideNounBuilding, .stationNoun = RideNounStation,
     .defaultTrackGroups = 0x0000000000000000},
    // 36 Toilets
    {.flags = 0x0266A908, .settingMinimum = 4, .settingMaximum = 4, .maxLiftHillSpeed = 0,
     .boosterAcceleration = 0, .maxHeight = 12, .clearance = 32, .vehicleZOffset = 0, .carSpacing = 255,
     .guestZOffset = 0, .category = RideCategoryShop, .approxPieces = 1, .parkValue = 5, .firstItem = 255,
     .secondItem = 255, .defaultPrice = 0, .defaultSecondPrice = 0, .extraFlags = 0x0, .musicStyle = 12,
     .twinType = 0, .trackPrice = 400, .supportPrice = 0, .excitementWeight = 0, .intensityWeight = 0,
     .nauseaWeight = 0, .breakdownMask = 0x00, .startPiece = 118, .vehicleNoun = RideNounCar,
     .structureNoun = RideNounBuilding, .stationNoun = RideNounStation,
     .defaultTrackGroups = 0x0000000000000000},
    // 37 Ferris Wheel
    {.flags = 0x04058109, .settingMinimum = 1, .settingMaximum = 8, .maxLiftHillSpeed = 0,
     .boosterAcceleration = 0, .maxHeight = 16, .clearance = 176, .vehicleZOffset = 3, .carSpacing = 255,
     .guestZOffset = 2, .category = RideCategoryGentle, .approxPieces = 1, .parkValue = 45, .firstItem = 255,
     .secondItem = 255, .defaultPrice = 10, .defaultSecondPrice = 0, .extraFlags = 0x4, .musicStyle = 13,
     .twinType = 0, .trackPrice = 225, .supportPrice = 2, .excitementWeight = 60, .intensityWeight = 20,
     .nauseaWeight = 10, .breakdownMask = 0x01, .startPiece = 122, .vehicleNoun = RideNounWheel,
     .structureNoun = RideNounStructure, .stationNoun = RideNounStation,
     .defaultTrackGroups = 0x0000000000000000},
    // 38 Motion Simulator
    {.flags = 0x0405C108, .settingMinimum = 0, .settingMaximum = 0, .maxLiftHillSpeed = 0,
     .boosterAcceleration = 0, .maxHeight = 12, .clearance = 64, .vehicleZOffset = 3, .carSpacing = 255,
     .guestZOffset = 2, .category = RideCategoryThrill, .approxPieces = 1, .parkValue = 45, .firstItem = 255,
     .secondItem = 255, .defaultPrice = 20, .defaultSecondPrice = 0, .extraFlags = 0x4, .musicStyle = 17,
     .twinType = 0, .trackPrice = 220, .supportPrice = 2, .excitementWeight = 24, .intensityWeight = 20,
     .nauseaWeight = 10, .breakdownMask = 0x01, .startPiece = 110, .vehicleNoun = RideNounCar,
     .structureNoun = RideNounStructure, .stationNoun = RideNounStation,
     .defaultTrackGroups = 0x0000000000000000},
    // 39 3D Cinema
    {.flags = 0x0445C108, .settingMinimum = 0, .settingMaximum = 0, .maxLiftHillSpeed = 0,
     .boosterAcceleration = 0, .maxHeight = 12, .clearance = 128, .vehicleZOffset = 3, .carSpacing = 255,
     .guestZOffset = 2, .category = RideCategoryThrill, .approxPieces = 1, .parkValue = 45, .firstItem = 255,
     .secondItem = 255, .defaultPrice = 20, .defaultSecondPrice = 0, .extraFlags = 0x4, .musicStyle = 17,
     .twinType = 0, .trackPrice = 140, .supportPrice = 2, .excitementWeight = 20, .intensityWeight = 10,
     .nauseaWeight = 0, .breakdownMask = 0x01, .startPiece = 123, .vehicleNoun = RideNounBuilding,
     .structureNoun = RideNounStructure, .stationNoun = RideNounStation,
     .defaultTrackGroups = 0x0000000000000000},
    // 40 Top Spin
    {.flags = 0x0405C10F, .settingMinimum = 0, .settingMaximum = 0, .maxLiftHillSpeed = 0,
     .boosterAcceleration = 0, .maxHeight = 16, .clearance = 112, .vehicleZOffset = 3, .carSpacing = 255,
     .guestZOffset = 2, .category = RideCategoryThrill, .approxPieces = 1, .parkValue = 55, .firstItem = 255,
     .secondItem = 255, .defaultPrice = 20, .defaultSecondPrice = 0, .extraFlags = 0x4, .musicStyle = 11,
     .twinType = 0, .trackPrice = 145, .supportPrice = 2, .excitementWeight = 24, .intensityWeight = 20,
     .nauseaWeight = 10, .breakdownMask = 0x01, .startPiece = 123, .vehicleNoun = RideNounCar,
     .structureNoun = RideNounStructure, .stationNoun = RideNounStation,
     .defaultTrackGroups = 0x0000000000000000},
    // 41 Space Rings
    {.flags = 0x04048908, .settingMinimum = 0, .settingMaximum = 0, .maxLiftHillSpeed = 0,
     .boosterAcceleration = 0, .maxHeight = 16, .clearance = 48, .vehicleZOffset = 3, .carSpacing = 255,
     .guestZOffset = 2, .category = RideCategoryGentle, .approxPieces = 1, .parkValue = 30, .firstItem = 255,
     .secondItem = 255, .defaultPrice = 5, .defaultSecondPrice = 0, .extraFlags = 0x4, .musicStyle = 12,
     .twinType = 0, .trackPrice = 72, .supportPrice = 2, .excitementWeight = 12, .intensityWeight = 4,
     .nauseaWeight = 4, .breakdownMask = 0x01, .startPiece = 123, .vehicleNoun = RideNounRing,
     .structureNoun = RideNounStructure, .stationNoun = RideNounStation,
     .defaultTrackGroups = 0x0000000000000000},
    // 42 Reverse Freefall Roller Coaster
    {.flags = 0x9C1046A7, .settingMinimum = 7, .settingMaximum = 30, .maxLiftHillSpeed = 30,
     .boosterAcceleration = 40, .maxHeight = 255, .clearance = 32, .vehicleZOffset = 4, .carSpacing = 255,
     .guestZOffset = 7, .category = RideCategoryRollerCoaster, .approxPieces = 45, .parkValue = 70,
     .firstItem = 255, .secondItem = 255, .defaultPrice = 20, .defaultSecondPrice = 0, .extraFlags = 0x4,
     .musicStyle = 17, .twinType = 0, .trackPrice = 200, .supportPrice = 0, .excitementWeight = 44,
     .intensityWeight = 66, .nauseaWeight = 10, .breakdownMask = 0x27, .startPiece = 1,
     .vehicleNoun = RideNounCar, .structureNoun = RideNounTrack, .stationNoun = RideNounStation,
     .defaultTrackGroups = 0x0000000000000006},
    // 43 Souvenir Stall
    {.flags = 0x0006A909, .settingMinimum = 0, .settingMaximum = 0, .maxLiftHillSpeed = 0,
     .boosterAcceleration = 0, .maxHeight = 12, .clearance = 48, .vehicleZOffset = 0, .carSpacing = 255,
     .guestZOffset = 0, .category = RideCategoryShop, .approxPieces = 1, .parkValue = 15, .firstItem = 1,
     .secondItem = 4, .defaultPrice = 25, .defaultSecondPrice = 30, .extraFlags = 0x0, .musicStyle = 12,
     .twinType = 0, .trackPrice = 420, .supportPrice = 0, .excitementWeight = 0, .intensityWeight = 0,
     .nauseaWeight = 0, .breakdownMask = 0x00, .startPiece = 118, .vehicleNoun = RideNounCar,
     .structureNoun = RideNounBuilding, .stationNoun = RideNounStation,
     .defaultTrackGroups = 0x0000000000000000},
    // 44 Vertical Roller Coaster
    {.flags = 0xFC1046B7, .settingMinimum = 10, .settingMaximum = 27, .maxLiftHillSpeed = 26,
     .boosterAcceleration = 18, .maxHeight = 55, .clearance = 24, .vehicleZOffset = 8, .carSpacing = 25,
     .guestZOffset = 11, .category = RideCategoryRollerCoaster, .approxPieces = 42, .parkValue = 95,
     .firstItem = 255, .secondItem = 255, .defaultPrice = 20, .defaultSecondPrice = 20, .extraFlags = 0x14,
     .musicStyle = 17, .twinType = 0, .trackPrice = 120, .supportPrice = 5, .excitementWeight = 52,
     .intensityWeight = 38, .nauseaWeight = 10, .breakdownMask = 0x67, .startPiece = 1,
     .vehicleNoun = RideNounTrain, .structureNoun = RideNounTrack, .stationNoun = RideNounStation,
     .defaultTrackGroups = 0x000000011521BF5E},
    // 45 Pizza Stall
    {.flags = 0x0086A908, .settingMinimum = 0, .settingMaximum = 0, .maxLiftHillSpeed = 0,
     .boosterAcceleration = 0, .maxHeight = 12, .clearance = 48, .vehicleZOffset = 0, .carSpacing = 255,
     .guestZOffset = 0, .category = RideCategoryShop, .approxPieces = 1, .parkValue = 15, .firstItem = 13,
     .secondItem = 255, .defaultPrice = 16, .defaultSecondPrice = 0, .extraFlags = 0x0, .musicStyle = 12,
     .twinType = 0, .trackPrice = 550, .supportPrice = 0, .excitementWeight = 0, .intensityWeight = 0,
     .nauseaWeight = 0, .breakdownMask = 0x00, .startPiece = 118, .vehicleNoun = RideNounCar,
     .structureNoun = RideNounBuilding, .stationNoun = RideNounStation,
     .defaultTrackGroups = 0x0000000000000000},
    // 46 Twist
    {.flags = 0x0405C108, .settingMinimum = 3, .settingMaximum = 6, .maxLiftHillSpeed = 0,
     .boosterAcceleration = 0, .maxHeight = 12, .clearance = 64, .vehicleZOffset = 3, .carSpacing = 255,
     .guestZOffset = 2, .category = RideCategoryThrill, .approxPieces = 1, .parkValue = 40, .firstItem = 255,
     .secondItem = 255, .defaultPrice = 10, .defaultSecondPrice = 0, .extraFlags = 0x4, .musicStyle = 12,
     .twinType = 0, .trackPrice = 90, .supportPrice = 2, .excitementWeight = 40, .intensityWeight = 20,
     .nauseaWeight = 10, .breakdownMask = 0x01, .startPiece = 123, .vehicleNoun = RideNounStructure,
     .structureNoun = RideNounStructure, .stationNoun = RideNounStation,
     .defaultTrackGroups = 0x0000000000000000},
    // 47 Haunted House
    {.flags = 0x0045C108, .settingMinimum = 0, .settingMaximum = 0, .maxLiftHillSpeed = 0,
     .boosterAcceleration = 0, .maxHeight = 16, .clearance = 160, .vehicleZOffset = 3, .carSpacing = 255,
     .guestZOffset = 2, .category = RideCategoryGentle, .approxPieces = 1, .parkValue = 22, .firstItem = 255,
     .secondItem = 255, .defaultPrice = 10, .defaultSecondPrice = 0, .extraFlags = 0x4, .musicStyle = 10,
     .twinType = 0, .trackPrice = 85, .supportPrice = 2, .excitementWeight = 20, .intensityWeight = 10,
     .nauseaWeight = 0, .breakdownMask = 0x01, .startPiece = 123, .vehicleNoun = RideNounBuilding,
     .structureNoun = RideNounStructure, .stationNoun = RideNounStation,
     .defaultTrackGroups = 0x0000000000000000},
    // 48 Popcorn Stall
    {.flags = 0x0086A908, .settingMinimum = 0, .settingMaximum = 0, .maxLiftHillSpeed = 0,
     .boosterAcceleration = 0, .maxHeight = 12, .clearance = 48, .vehicleZOffset = 0, .carSpacing = 255,
     .guestZOffset = 0, .category = RideCategoryShop, .approxPieces = 1, .parkValue = 15, .firstItem = 15,
     .secondItem = 255, .defaultPrice = 12, .defaultSecondPrice = 0, .extraFlags = 0x0, .musicStyle = 12,
     .twinType = 0, .trackPrice = 500, .supportPrice = 0, .excitementWeight = 0, .intensityWeight = 0,
     .nauseaWeight = 0, .breakdownMask = 0x00, .startPiece = 118, .vehicleNoun = RideNounCar,
     .structureNoun = RideNounBuilding, .stationNoun = RideNounStation,
     .defaultTrackGroups = 0x0000000000000000},
    // 49 Circus Show
    {.flags = 0x0445C108, .settingMinimum = 0, .settingMaximum = 0, .maxLiftHillSpeed = 0,
     .boosterAcceleration = 0, .maxHeight = 12, .clearance = 128, .vehicleZOffset = 3, .carSpacing = 255,
     .guestZOffset = 2, .category = RideCategoryGentle, .approxPieces = 1, .parkValue = 39, .firstItem = 255,
     .secondItem = 255, .defaultPrice = 15, .defaultSecondPrice = 0, .extraFlags = 0x2, .musicStyle = 8,
     .twinType = 0, .trackPrice = 125, .supportPrice = 2, .excitementWeight = 20, .intensityWeight = 10,
     .nauseaWeight = 0, .breakdownMask = 0x01, .startPiece = 123, .vehicleNoun = RideNounBuilding,
     .structureNoun = RideNounStructure, .stationNoun = RideNounStation,
     .defaultTrackGroups = 0x0000000000000000},
    // 50 Ghost Train
    {.flags = 0xB41046A7, .settingMinimum = 0, .settingMaximum = 0, .maxLiftHillSpeed = 0,
     .boosterAcceleration = 0, .maxHeight = 8, .clearance = 24, .vehicleZOffset = 6, .carSpacing = 2,
     .guestZOffset = 7, .category = RideCategoryGentle, .approxPieces = 30, .parkValue = 50, .firstItem = 255,
     .secondItem = 255, .defaultPrice = 15, .defaultSecondPrice = 0, .extraFlags = 0x5, .musicStyle = 10,
     .twinType = 0, .trackPrice = 26, .supportPrice = 5, .excitementWeight = 70, .intensityWeight = 10,
     .nauseaWeight = 10, .breakdownMask = 0x21, .startPiece = 1, .vehicleNoun = RideNounCar,
     .structureNoun = RideNounTrack, .stationNoun = RideNounStation, .defaultTrackGroups = 0x000000000100C106},
    // 51 Steel Twister Roller Coaster
    {.flags = 0xFC1046B7, .settingMinimum = 10, .settingMaximum = 27, .maxLiftHillSpeed = 30,
     .boosterAcceleration = 17, .maxHeight = 65, .clearance = 24, .vehicleZOffset = 8, .carSpacing = 31,
     .guestZOffset = 9, .category = RideCategoryRollerCoaster, .approxPieces = 55, .parkValue = 120,
     .firstItem = 255, .secondItem = 255, .defaultPrice = 20, .defaultSecondPrice = 20, .extraFlags = 0x14,
     .musicStyle = 17, .twinType = 0, .trackPrice = 120, .supportPrice = 5, .excitementWeight = 52,
     .intensityWeight = 36, .nauseaWeight = 10, .breakdownMask = 0x67, .startPiece = 1,
     .vehicleNoun = RideNounTrain, .structureNoun = RideNounTrack, .stationNoun = RideNounStation,
     .defaultTrackGroups = 0x00000001252DBBCE},
    // 52 Wooden Twister Roller Coaster
    {.flags = 0xFC1446B7, .settingMinimum = 0, .settingMaximum = 0, .maxLiftHillSpeed = 0,
     .boosterAcceleration = 0, .maxHeight = 24, .clearance = 24, .vehicleZOffset = 8, .carSpacing = 15,
     .guestZOffset = 11, .category = RideCategoryRollerCoaster, .approxPieces = 50, .parkValue = 105,
     .firstItem = 255, .secondItem = 255, .defaultPrice = 20, .defaultSecondPrice = 20, .extraFlags = 0x14,
     .musicStyle = 15, .twinType = 0, .trackPrice = 75, .supportPrice = 7, .excitementWeight = 52,
     .intensityWeight = 33, .nauseaWeight = 8, .breakdownMask = 0x67, .startPiece = 1,
     .vehicleNoun = RideNounTrain, .structureNoun = RideNounTrack, .stationNoun = RideNounStation,
     .defaultTrackGroups = 0x000000010521BB4E},
    // 53 Wooden Side-Friction Roller Coaster
    {.flags = 0xFC1446B7, .settingMinimum = 0, .settingMaximum = 0, .maxLiftHillSpeed = 0,
     .boosterAcceleration = 0, .maxHeight = 18, .clearance = 24, .vehicleZOffset = 4, .carSpacing = 15,
     .guestZOffset = 11, .category = RideCategoryRollerCoaster, .approxPieces = 37, .parkValue = 65,
     .firstItem = 255, .secondItem = 255, .defaultPrice = 20, .defaultSecondPrice = 20, .extraFlags = 0x14,
     .musicStyle = 12, .twinType = 0, .trackPrice = 55, .supportPrice = 6, .excitementWeight = 48,
     .intensityWeight = 28, .nauseaWeight = 7, .breakdownMask = 0x61, .startPiece = 1,
     .vehicleNoun = RideNounCar, .structureNoun = RideNounTrack, .stationNoun = RideNounStation,
     .defaultTrackGroups = 0x000000000101A10E},
    // 54 Steel Wild Mouse Roller Coaster
    {.flags = 0xBC1046B7, .settingMinimum = 0, .settingMaximum = 0, .maxLiftHillSpeed = 0,
     .boosterAcceleration = 0, .maxHeight = 16, .clearance = 24, .vehicleZOffset = 4, .carSpacing = 4,
     .guestZOffset = 7, .category = RideCategoryRollerCoaster, .approxPieces = 40, .parkValue = 55,
     .firstItem = 255, .secondItem = 255, .defaultPrice = 20, .defaultSecondPrice = 20, .extraFlags = 0x14,
     .musicStyle = 17, .twinType = 0, .trackPrice = 55, .supportPrice = 4, .excitementWeight = 50,
     .intensityWeight = 30, .nauseaWeight = 30, .breakdownMask = 0x61, .startPiece = 1,
     .vehicleNoun = RideNounCar, .structureNoun = RideNounTrack, .stationNoun = RideNounStation,
     .defaultTrackGroups = 0x000000000100CF1E},
    // 55 Hot Dog Stall
    {.flags = 0x0086A908, .settingMinimum = 0, .settingMaximum = 0, .maxLiftHillSpeed = 0,
     .boosterAcceleration = 0, .maxHeight = 12, .clearance = 48, .vehicleZOffset = 0, .carSpacing = 255,
     .guestZOffset = 0, .category = RideCategoryShop, .approxPieces = 1, .parkValue = 15, .firstItem = 16,
     .secondItem = 255, .defaultPrice = 10, .defaultSecondPrice = 0, .extraFlags = 0x0, .musicStyle = 12,
     .twinType = 0, .trackPrice = 580, .supportPrice = 0, .excitementWeight = 0, .intensityWeight = 0,
     .nauseaWeight = 0, .breakdownMask = 0x00, .startPiece = 118, .vehicleNoun = RideNounCar,
     .structureNoun = RideNounBuilding, .stationNoun = RideNounStation,
     .defaultTrackGroups = 0x0000000000000000},
    // 56 Exotic Sea-Food Stall
    {.flags = 0x0086A908, .settingMinimum = 0, .settingMaximum = 0, .maxLiftHillSpeed = 0,
     .boosterAcceleration = 0, .maxHeight = 12, .clearance = 64, .vehicleZOffset = 0, .carSpacing = 255,
     .guestZOffset = 0, .category = RideCategoryShop, .approxPieces = 1, .parkValue = 15, .firstItem = 17,
     .secondItem = 255, .defaultPrice = 15, .defaultSecondPrice = 0, .extraFlags = 0x0, .musicStyle = 12,
     .twinType = 0, .trackPrice = 650, .supportPrice = 0, .excitementWeight = 0, .intensityWeight = 0,
     .nauseaWeight = 0, .breakdownMask = 0x00, .startPiece = 118, .vehicleNoun = RideNounCar,
     .structureNoun = RideNounBuilding, .stationNoun = RideNounStation,
     .defaultTrackGroups = 0x0000000000000000},
    // 57 Hat Stall
    {.flags = 0x0006A909, .settingMinimum = 0, .settingMaximum = 0, .maxLiftHillSpeed = 0,
     .boosterAcceleration = 0, .maxHeight = 12, .clearance = 48, .vehicleZOffset = 0, .carSpacing = 255,
     .guestZOffset = 0, .category = RideCategoryShop, .approxPieces = 1, .parkValue = 15, .firstItem = 18,
     .secondItem = 255, .defaultPrice = 15, .defaultSecondPrice = 0, .extraFlags = 0x0, .musicStyle = 12,
     .twinType = 0, .trackPrice = 500, .supportPrice = 0, .excitementWeight = 0, .intensityWeight = 0,
     .nauseaWeight = 0, .breakdownMask = 0x00, .startPiece = 118, .vehicleNoun = RideNounCar,
     .structureNoun = RideNounBuilding, .stationNoun = RideNounStation,
     .defaultTrackGroups = 0x0000000000000000},
    // 58 Toffee Apple Stand
    {.flags = 0x0086A908, .settingMinimum = 0, .settingMaximum = 0, .maxLiftHillSpeed = 0,
     .boosterAcceleration = 0, .maxHeight = 12, .clearance = 80, .vehicleZOffset = 0, .carSpacing = 255,
     .guestZOffset = 0, .category = RideCategoryShop, .approxPieces = 1, .parkValue = 15, .firstItem = 19,
     .secondItem = 255, .defaultPrice = 7, .defaultSecondPrice = 0, .extraFlags = 0x0, .musicStyle = 12,
     .twinType = 0, .trackPrice = 490, .supportPrice = 0, .excitementWeight = 0, .intensityWeight = 0,
     .nauseaWeight = 0, .breakdownMask = 0x00, .startPiece = 118, .vehicleNoun = RideNounCar,
     .structureNoun = RideNounBuilding, .stationNoun = RideNounStation,
     .defaultTrackGroups = 0x0000000000000000},
    // 59 Virginia Reel
    {.flags = 0xBC1046B7, .settingMinimum = 0, .settingMaximum = 0, .maxLiftHillSpeed = 0,
     .boosterAcceleration = 0, .maxHeight = 14, .clearance = 24, .vehicleZOffset = 6, .carSpacing = 15,
     .guestZOffset = 7, .category = RideCategoryRollerCoaster, .approxPieces = 25, .parkValue = 50,
     .firstItem = 255, .secondItem = 255, .defaultPrice = 20, .defaultSecondPrice = 20, .extraFlags = 0x14,
     .musicStyle = 17, .twinType = 0, .trackPrice = 53, .supportPrice = 6, .excitementWeight = 30,
     .intensityWeight = 15, .nauseaWeight = 25, .breakdownMask = 0x61, .startPiece = 1,
     .vehicleNoun = RideNounCar, .structureNoun = RideNounTrack, .stationNoun = RideNounStation,
     .defaultTrackGroups = 0x000000000000C10E},
    // 60 River Ride
    {.flags = 0xB4104637, .settingMinimum = 0, .settingMaximum = 0, .maxLiftHillSpeed = 0,
     .boosterAcceleration = 0, .maxHeight = 16, .clearance = 24, .vehicleZOffset = 7, .carSpacing = 255,
     .guestZOffset = 11, .category = RideCategoryWater, .approxPieces = 30, .parkValue = 65, .firstItem = 255,
     .secondItem = 255, .defaultPrice = 20, .defaultSecondPrice = 20, .extraFlags = 0x4, .musicStyle = 14,
     .twinType = 0, .trackPrice = 57, .supportPrice = 5, .excitementWeight = 80, .intensityWeight = 34,
     .nauseaWeight = 6, .breakdownMask = 0x41, .startPiece = 1, .vehicleNoun = RideNounBoat,
     .structureNoun = RideNounTrack, .stationNoun = RideNounStation, .defaultTrackGroups = 0x0000000000012306},
    // 61 Cycle Monorail
    {.flags = 0xB4104227, .settingMinimum = 0, .settingMaximum = 0, .maxLiftHillSpeed = 0,
     .boosterAcceleration = 0, .maxHeight = 7, .clearance = 24, .vehicleZOffset = 4, .carSpacing = 2,
     .guestZOffset = 7, .category = RideCategoryGentle, .approxPieces = 30, .parkValue = 45, .firstItem = 255,
     .secondItem = 255, .defaultPrice = 15, .defaultSecondPrice = 0, .extraFlags = 0x4, .musicStyle = 13,
     .twinType = 0, .trackPrice = 25, .supportPrice = 5, .excitementWeight = 70, .intensityWeight = 10,
     .nauseaWeight = 10, .breakdownMask = 0x21, .startPiece = 1, .vehicleNoun = RideNounCar,
     .structureNoun = RideNounTrack, .stationNoun = RideNounStation, .defaultTrackGroups = 0x000000000000C106},
    // 62 Flying Roller Coaster
    {.flags = 0xFC1046B7, .settingMinimum = 10, .settingMaximum = 27, .maxLiftHillSpeed = 30,
     .boosterAcceleration = 25, .maxHeight = 26, .clearance = 24, .vehicleZOffset = 8, .carSpacing = 25,
     .guestZOffset = 11, .category = RideCategoryRollerCoaster, .approxPieces = 50, .parkValue = 100,
     .firstItem = 255, .secondItem = 255, .defaultPrice = 20, .defaultSecondPrice = 20, .extraFlags = 0x1C,
     .musicStyle = 17, .twinType = 64, .trackPrice = 107, .supportPrice = 5, .excitementWeight = 50,
     .intensityWeight = 30, .nauseaWeight = 10, .breakdownMask = 0x67, .startPiece = 1,
     .vehicleNoun = RideNounTrain, .structureNoun = RideNounTrack, .stationNoun = RideNounStation,
     .defaultTrackGroups = 0x000000000521BBCE},
    // 63 Suspended Monorail
    {.flags = 0xF4004217, .settingMinimum = 0, .settingMaximum = 0, .maxLiftHillSpeed = 0,
     .boosterAcceleration = 0, .maxHeight = 12, .clearance = 40, .vehicleZOffset = 32, .carSpacing = 78,
     .guestZOffset = 8, .category = RideCategoryTransport, .approxPieces = 50, .parkValue = 60,
     .firstItem = 255, .secondItem = 255, .defaultPrice = 10, .defaultSecondPrice = 0, .extraFlags = 0x4,
     .musicStyle = 13, .twinType = 0, .trackPrice = 65, .supportPrice = 5, .excitementWeight = 70,
     .intensityWeight = 6, .nauseaWeight = -10, .breakdownMask = 0x39, .startPiece = 1,
     .vehicleNoun = RideNounTrain, .structureNoun = RideNounTrack, .stationNoun = RideNounStation,
     .defaultTrackGroups = 0x000000000001A106},
    // 64 (empty name)
    {.flags = 0xFC1046B7, .settingMinimum = 10, .settingMaximum = 27, .maxLiftHillSpeed = 30,
     .boosterAcceleration = 25, .maxHeight = 26, .clearance = 24, .vehicleZOffset = 8, .carSpacing = 25,
     .guestZOffset = 11, .category = RideCategoryRollerCoaster, .approxPieces = 50, .parkValue = 100,
     .firstItem = 255, .secondItem = 255, .defaultPrice = 20, .defaultSecondPrice = 20, .extraFlags = 0x4,
     .musicStyle = 12, .twinType = 0, .trackPrice = 107, .supportPrice = 5, .excitementWeight = 50,
     .intensityWeight = 30, .nauseaWeight = 10, .breakdownMask = 0x67, .startPiece = 1,
     .vehicleNoun = RideNounTrain, .structureNoun = RideNounTrack, .stationNoun = RideNounStation,
     .defaultTrackGroups = 0x000000000501BB42},
    // 65 Wooden Reverser Roller Coaster
    {.flags = 0xBC1046B7, .settingMinimum = 0, .settingMaximum = 0, .maxLiftHillSpeed = 0,
     .boosterAcceleration = 0, .maxHeight = 18, .clearance = 24, .vehicleZOffset = 8, .carSpacing = 15,
     .guestZOffset = 11, .category = RideCategoryRollerCoaster, .approxPieces = 37, .parkValue = 65,
     .firstItem = 255, .secondItem = 255, .defaultPrice = 20, .defaultSecondPrice = 20, .extraFlags = 0x14,
     .musicStyle = 11, .twinType = 0, .trackPrice = 55, .supportPrice = 6, .excitementWeight = 48,
     .intensityWeight = 28, .nauseaWeight = 7, .breakdownMask = 0x61, .startPiece = 1,
     .vehicleNoun = RideNounCar, .structureNoun = RideNounTrack, .stationNoun = RideNounStation,
     .defaultTrackGroups = 0x000000080101A10E},
    // 66 Heartline Twister Roller Coaster
    {.flags = 0xBC1046B7, .settingMinimum = 10, .settingMaximum = 27, .maxLiftHillSpeed = 30,
     .boosterAcceleration = 25, .maxHeight = 22, .clearance = 24, .vehicleZOffset = 15, .carSpacing = 18,
     .guestZOffset = 9, .category = RideCategoryRollerCoaster, .approxPieces = 30, .parkValue = 35,
     .firstItem = 255, .secondItem = 255, .defaultPrice = 15, .defaultSecondPrice = 20, .extraFlags = 0x14,
     .musicStyle = 11, .twinType = 0, .trackPrice = 135, .supportPrice = 7, .excitementWeight = 50,
     .intensityWeight = 30, .nauseaWeight = 10, .breakdownMask = 0x27, .startPiece = 1,
     .vehicleNoun = RideNounCar, .structureNoun = RideNounTrack, .stationNoun = RideNounStation,
     .defaultTrackGroups = 0x000000040000031E},
    // 67 Miniature Golf
    {.flags = 0x90000807, .settingMinimum = 0, .settingMaximum = 0, .maxLiftHillSpeed = 0,
     .boosterAcceleration = 0, .maxHeight = 7, .clearance = 32, .vehicleZOffset = 2, .carSpacing = 255,
     .guestZOffset = 2, .category = RideCategoryGentle, .approxPieces = 20, .parkValue = 23, .firstItem = 255,
     .secondItem = 255, .defaultPrice = 10, .defaultSecondPrice = 0, .extraFlags = 0x4, .musicStyle = 13,
     .twinType = 0, .trackPrice = 50, .supportPrice = 7, .excitementWeight = 50, .intensityWeight = 30,
     .nauseaWeight = 10, .breakdownMask = 0x00, .startPiece = 1, .vehicleNoun = RideNounPlayer,
     .structureNoun = RideNounCourse, .stationNoun = RideNounStation, .defaultTrackGroups = 0x0000000000004106},
    // 68 (empty name)
    {.flags = 0xB4104025, .settingMinimum = 0, .settingMaximum = 0, .maxLiftHillSpeed = 0,
     .boosterAcceleration = 0, .maxHeight = 6, .clearance = 32, .vehicleZOffset = 4, .carSpacing = 3,
     .guestZOffset = 7, .category = RideCategoryGentle, .approxPieces = 30, .parkValue = 50, .firstItem = 255,
     .secondItem = 255, .defaultPrice = 15, .defaultSecondPrice = 0, .extraFlags = 0x4, .musicStyle = 13,
     .twinType = 0, .trackPrice = 26, .supportPrice = 5, .excitementWeight = 70, .intensityWeight = 10,
     .nauseaWeight = 10, .breakdownMask = 0x21, .startPiece = 1, .vehicleNoun = RideNounCar,
     .structureNoun = RideNounTrack, .stationNoun = RideNounStation, .defaultTrackGroups = 0x0000000000000006},
    // 69 Roto-Drop
    {.flags = 0x9414430F, .settingMinimum = 0, .settingMaximum = 0, .maxLiftHillSpeed = 0,
     .boosterAcceleration = 0, .maxHeight = 255, .clearance = 32, .vehicleZOffset = 3, .carSpacing = 15,
     .guestZOffset = 2, .category = RideCategoryThrill, .approxPieces = 4, .parkValue = 45, .firstItem = 255,
     .secondItem = 255, .defaultPrice = 20, .defaultSecondPrice = 0, .extraFlags = 0x4, .musicStyle = 17,
     .twinType = 0, .trackPrice = 55, .supportPrice = 0, .excitementWeight = 50, .intensityWeight = 50,
     .nauseaWeight = 10, .breakdownMask = 0x27, .startPiece = 66, .vehicleNoun = RideNounCar,
     .structureNoun = RideNounTrack, .stationNoun = RideNounStation, .defaultTrackGroups = 0x0000000000100000},
    // 70 Flying Saucers
    {.flags = 0x0404890B, .settingMinimum = 20, .settingMaximum = 180, .maxLiftHillSpeed = 0,
     .boosterAcceleration = 0, .maxHeight = 9, .clearance = 48, .vehicleZOffset = 2, .carSpacing = 255,
     .guestZOffset = 2, .category = RideCategoryGentle, .approxPieces = 1, .parkValue = 35, .firstItem = 255,
     .secondItem = 255, .defaultPrice = 15, .defaultSecondPrice = 0, .extraFlags = 0x6, .musicStyle = 17,
     .twinType = 0, .trackPrice = 70, .supportPrice = 4, .excitementWeight = 50, .intensityWeight = 25,
     .nauseaWeight = 0, .breakdownMask = 0x01, .startPiece = 111, .vehicleNoun = RideNounCar,
     .structureNoun = RideNounBuilding, .stationNoun = RideNounStation,
     .defaultTrackGroups = 0x0000000000000000},
    // 71 Crooked House
    {.flags = 0x0045C108, .settingMinimum = 0, .settingMaximum = 0, .maxLiftHillSpeed = 0,
     .boosterAcceleration = 0, .maxHeight = 16, .clearance = 96, .vehicleZOffset = 3, .carSpacing = 255,
     .guestZOffset = 2, .category = RideCategoryGentle, .approxPieces = 1, .parkValue = 22, .firstItem = 255,
     .secondItem = 255, .defaultPrice = 10, .defaultSecondPrice = 0, .extraFlags = 0x4, .musicStyle = 12,
     .twinType = 0, .trackPrice = 65, .supportPrice = 2, .excitementWeight = 15, .intensityWeight = 8,
     .nauseaWeight = 0, .breakdownMask = 0x00, .startPiece = 123, .vehicleNoun = RideNounBuilding,
     .structureNoun = RideNounStructure, .stationNoun = RideNounStation,
     .defaultTrackGroups = 0x0000000000000000},
    // 72 Cycle Railway
    {.flags = 0xB4104A27, .settingMinimum = 0, .settingMaximum = 0, .maxLiftHillSpeed = 0,
     .boosterAcceleration = 0, .maxHeight = 5, .clearance = 24, .vehicleZOffset = 8, .carSpacing = 2,
     .guestZOffset = 7, .category = RideCategoryGentle, .approxPieces = 30, .parkValue = 45, .firstItem = 255,
     .secondItem = 255, .defaultPrice = 15, .defaultSecondPrice = 0, .extraFlags = 0x4, .musicStyle = 13,
     .twinType = 0, .trackPrice = 20, .supportPrice = 5, .excitementWeight = 50, .intensityWeight = 10,
     .nauseaWeight = 10, .breakdownMask = 0x20, .startPiece = 1, .vehicleNoun = RideNounCar,
     .structureNoun = RideNounTrack, .stationNoun = RideNounStation, .defaultTrackGroups = 0x000000000001A006},
};
// Stops the build when the number of rows and RideTypeCount differ, for instance when a type was
// added in one place only. The last row is type 72, so the count has to be 73. It does not notice
// two rows that were swapped, because the total stays the same.
static_assert(std::size(RideTypeRows) == RideTypeCount);

// The type's row; `type` must be below RideTypeCount.
constexpr const RideTypeRow& GetRideTypeRow(std::uint8_t type) { return RideTypeRows[type]; }
// Tests `flags` and never extraFlags. For the Drink Stall and RideTypeFlagSellsDrinks, 0x0106A908
// & 0x01000000 leaves 0x01000000, so the answer is true; for the Ice Cream Stall's 0x0086A909 it
// leaves 0. With several flags joined by | the answer is true when at least one is set, so a test
// for all of them needs one call for each. A `flag` of 0 gives false. `type` has the same limit as
// above, since it is used as the index without a check.
constexpr bool RideTypeHasFlag(std::uint8_t type, std::uint32_t flag) { return (RideTypeRows[type].flags & flag) != 0; }
