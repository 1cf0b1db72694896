// The research list's walks, all bounded by its 180 slots: the markers, insertion, the scenario
// start's shuffle and the load's merge and checks.
#pragma once

#include <cstdint>

#include "core/park_state.h"

inline constexpr int SceneryItemBits = 1792;
static_assert(sizeof(ParkStateBlock::availableSceneryItems) * 8 == SceneryItemBits);

// The slot of the first `marker` in the list, or -1 when the list has none.
int FindResearchMarker(std::uint32_t marker);
// Puts the item just before `marker`, moving the rest of the list one slot later; false (nothing
// changed) when the marker is missing or the list is full.
bool InsertResearchItem(std::uint32_t marker, ResearchListItem item);

// The additions of the base scenarios to their own lists, by order key: items made invented,
// ended by -1, then items made researchable, ended by -2.
inline constexpr int ScenarioResearchAdditionLists = 22;
extern const ResearchListItem* const ScenarioResearchAdditions[ScenarioResearchAdditionLists];
