/*
 * Ties the text ids used in core and park code to the wording they are meant to show, so that an
 * edit which shifts or replaces an entry in the text table is caught here.
 */
#include <gtest/gtest.h>

#include "core/data_files.h"
#include "draw/fatal_error.h"
#include "core/game_command.h"
#include "core/game_command_pause.h"
#include "park/finance.h"
#include "support/named_texts.h"

// The numbers in code must name the texts the code means; the table is edited by hand.
TEST(NamedTexts, CoreAndParkIdsHoldTheirTexts) {
    // Each row holds the constant's name, its number and the expected text. A new id used by this
    // code needs a row here, and a deliberate change of wording must be made in both places.
    const NamedText texts[] = {
        {"TextGameInitializationFailed", TextGameInitializationFailed, "Game Initialization Failed"},
        {"TextUnableToAccessGraphicData", TextUnableToAccessGraphicData, "Unable to access graphic data file"},
        {"TextUnableToInitializeGraphics", TextUnableToInitializeGraphics, "Unable to initialize graphics system"},
        {"TextMissingDataFile", TextMissingDataFile, "Missing or inaccessible data file"},
        {"TextNotEnoughCashRequires", TextNotEnoughCashRequires, "Not enough cash - requires \x80"},
        {"TextConstructionNotAllowedWhilePaused", TextConstructionNotAllowedWhilePaused,
         "Construction not allowed while game is paused!"},
        {"TextBankRefusesLoan", TextBankRefusesLoan, "The bank refuses to increase your loan!"},
        {"TextNotEnoughCashAvailable", TextNotEnoughCashAvailable, "Not enough cash available!"},
        {"TextMarketingForbidden", TextMarketingForbidden, "Marketing campaigns forbidden by local authority"},
    };
    ExpectNamedTexts(texts);
}
