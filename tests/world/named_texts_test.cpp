/*
 * Checks a table of text ids against the wording each one should carry. A single test builds rows
 * of constant name, id and expected text, then hands the whole array to the shared helper
 * ExpectNamedTexts, which is where the comparing is done.
 */
#include <gtest/gtest.h>

#include "support/named_texts.h"
#include "world/footpath_element.h"
#include "world/world_texts.h"

TEST(NamedTexts, WorldIdsHoldTheirTexts) {
    // The first column spells the constant in the second, so a renamed id needs both changed.
    // Spacing counts in the wanted text: "full !" has a blank before its mark and "map!" has none.
    // In "\x82 in the way" the space also ends the hex escape, which would otherwise swallow any
    // hex digit after it.
    const NamedText texts[] = {
        {"TextLandscapeDataAreaFull", TextLandscapeDataAreaFull, "Landscape data area full !"},
        {"TextOffEdgeOfMap", TextOffEdgeOfMap, "Off edge of map!"},
        {"TextPartlyAboveAndBelowWater", TextPartlyAboveAndBelowWater, "Cannot build partly above and partly below water!"},
        {"TextAboveTreeHeight", TextAboveTreeHeight, "Local authority won't allow construction above tree-height!"},
        {"TextRaiseOrLowerLandFirst", TextRaiseOrLowerLandFirst, "Raise or lower land first"},
        {"TextFootpathInTheWay", TextFootpathInTheWay, "Footpath in the way"},
        {"TextNamedThingInTheWay", TextNamedThingInTheWay, "\x82 in the way"},
        {"TextRideEntranceInTheWay", TextRideEntranceInTheWay, "Ride Entrance in the way"},
        {"TextRideExitInTheWay", TextRideExitInTheWay, "Ride Exit in the way"},
        {"TextParkEntranceInTheWay", TextParkEntranceInTheWay, "Park Entrance in the way"},
        {"TextObjectInTheWay", TextObjectInTheWay, "Object in the way"},
        {"TextTooLow", TextTooLow, "Too low !"},
        {"TextTooHigh", TextTooHigh, "Too high !"},
        {"TextCantBuildUnderwater", TextCantBuildUnderwater, "Can't build this underwater!"},
        {"TextEmpty", TextEmpty, ""},
        {"TextLandSlopeUnsuitable", TextLandSlopeUnsuitable, "Land slope unsuitable"},
        {"TextCantBuildOnSlopedFootpath", TextCantBuildOnSlopedFootpath, "Can't build this on sloped footpath"},
        {"TextCantPlaceOnQueueArea", TextCantPlaceOnQueueArea, "Cannot place these on queue area"},
        {"TextTooHighForSupports", TextTooHighForSupports, "Too high for supports!"},
    };
    // The array goes over without a separate count, so a new row needs no other change here.
    ExpectNamedTexts(texts);
}
