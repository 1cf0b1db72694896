// The start-up check over every table that folders fill at start: the game steps and queries,
// the park checks, the date hooks, the game commands and the hook slots. A row that nobody filled
// and that is not on its table's pending list stops the start; a pending list that names a filled
// row is stale, which the tests refuse.
#pragma once

struct UnfilledStartRow {
    const char* table = "";    // "game step", "hook" ...
    const char* name = "";
    const char* folder = "";   // the folder that should fill it
    bool stale = false;        // filled, yet still listed as pending
};

// After every folder's Install: true with the first row neither filled nor pending in `row`.
bool FindUnfilledStartRow(UnfilledStartRow& row);
// True with the first row filled yet still pending in `row`.
bool FindStalePendingStartRow(UnfilledStartRow& row);
