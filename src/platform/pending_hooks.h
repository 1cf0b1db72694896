// The hook slots no folder fills yet, each with what will fill it. Whoever builds the routine
// fills its slot (FillHook) in its folder's Install and deletes its line here; start-up refuses a
// slot that is neither filled nor listed, and the tests one that is both.
#pragma once

#include "platform/hook_slots.h"

inline constexpr HookSlot PendingHookSlots[] = {
    HookSlotScreenLayOutMainWindows,             // ui
    HookSlotCommandProcessInput,                 // ui: the mouse input
    HookSlotClearanceSmallSceneryName,           // world: the scenery objects
    HookSlotClearanceLargeSceneryTakesWallOnSide,  // world: the scenery objects
    HookSlotMapAnimationRideEntrance,            // rides
    HookSlotMapAnimationSmallScenery,            // world: scenery
    HookSlotMapAnimationParkEntrance,            // world: entrances
    HookSlotMapAnimationTrackPiece112,           // trackpaint
    HookSlotMapAnimationTrackPiece113,           // trackpaint
    HookSlotMapAnimationTrackPiece114,           // trackpaint
    HookSlotMapAnimationTrackPiece120,           // trackpaint
    HookSlotMapAnimationTrackPiece173,           // trackpaint
    HookSlotMapAnimationGhostTrainDoors,         // trackpaint
    HookSlotMapAnimationBanner,                  // world: banners
    HookSlotFootpathStandUpSeatedGuests,         // park: guests seated on benches
    HookSlotSpritePainterVehicle,                // rides
    HookSlotSpritePainterPerson,                 // park
    HookSlotElementPainterTrack,                 // trackpaint: the track paint dispatcher
    HookSlotElementPainterSmallScenery,          // render
    HookSlotElementPainterEntrance,              // render
    HookSlotElementPainterWall,                  // render
    HookSlotElementPainterLargeScenery,          // render
    HookSlotElementPainterBanner,                // render
    HookSlotPatrolAreaHighlight,                 // park: the staff patrol areas
    HookSlotMapPickRideEntrance,                 // rides: ride entrances and exits
    HookSlotMapPickRideTrack,                    // rides: stations and track
    HookSlotMapPickVehicle,                      // rides: trains
    HookSlotMapPickPerson,                       // park: guests and staff
    HookSlotMapPickEffectClickable,              // ui: balloons and ducks (then a direct call)
    HookSlotMapPickRideModifyLine,               // rides: closed rides
    HookSlotMapPickSmallSceneryName,             // ui: the scenery content tables (then a direct call)
    HookSlotMapPickPathName,                     // ui: the footpaths (then a direct call)
    HookSlotMapPickPathAdditionName,             // ui: the footpaths (then a direct call)
    HookSlotMapPickWallName,                     // ui: the scenery content tables (then a direct call)
    HookSlotMapPickLargeSceneryName,             // ui: large scenery (then a direct call)
    HookSlotMapPickBannerName,                   // ui: banners (then a direct call)
    HookSlotFinanceRedrawFinances,               // park: the finances window
    HookSlotFinanceRedrawCashPanel,              // ui: the bottom toolbar (then a direct call)
    HookSlotFinanceStaffWagesPerMonth,           // park: staff
    HookSlotFinanceOpenRideRunningCosts,         // rides
    HookSlotSoundCarSound,                       // rides: the trains (until then no car is heard)
    HookSlotSoundPersonCrowdWeight,              // park: guests, staff and queues (until then a walking guest)
    HookSlotNewsGuestCarLocation,                // park: the guest's car while on a ride
    HookSlotNewsOpenRide,                        // rides: the ride window
    HookSlotNewsOpenGuest,                       // park: the guest window
    HookSlotNewsOpenStaff,                       // park: the staff window
    HookSlotNewsOpenMoney,                       // park: the finances window on the subject's tab
    HookSlotNewsOpenResearch,                    // park: the new-ride window (rides) or the scenery window (ui)
    HookSlotNewsOpenThought,                     // park: the guest list by thought
    HookSlotNewsOpenAward,                       // park: the park window's awards tab
};
