// Texts that the map store and the clearance checks leave as command error reasons.
// Error texts are quoted here without their leading colour and font bytes.
#pragma once

#include "draw/text_format.h"

inline constexpr TextId TextLandscapeDataAreaFull = 79;       // "Landscape data area full !"
inline constexpr TextId TextOffEdgeOfMap = 80;                // "Off edge of map!"
inline constexpr TextId TextPartlyAboveAndBelowWater = 81;    // "Cannot build partly above and partly below water!"
inline constexpr TextId TextAboveTreeHeight = 82;             // "Local authority won't allow construction above tree-height!"
inline constexpr TextId TextRaiseOrLowerLandFirst = 83;       // "Raise or lower land first"
inline constexpr TextId TextFootpathInTheWay = 84;            // "Footpath in the way"
inline constexpr TextId TextNamedThingInTheWay = 85;          // "{130} in the way": the name is the first argument
inline constexpr TextId TextRideEntranceInTheWay = 86;        // "Ride Entrance in the way"
inline constexpr TextId TextRideExitInTheWay = 87;            // "Ride Exit in the way"
inline constexpr TextId TextParkEntranceInTheWay = 88;        // "Park Entrance in the way"
inline constexpr TextId TextObjectInTheWay = 89;              // "Object in the way"

inline constexpr TextId TextTooLow = 122;                      // "Too low !"
inline constexpr TextId TextTooHigh = 123;                     // "Too high !"
inline constexpr TextId TextCantBuildUnderwater = 135;         // "Can't build this underwater!"
inline constexpr TextId TextEmpty = 0;                         // "": a command given arguments it never takes

inline constexpr TextId TextRideTypeNameBase = 257;           // + ride type: its generic name
inline constexpr TextId TextLargeSceneryNameBase = 2180;      // + large scenery object type
