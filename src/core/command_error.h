// The error texts of the game command being run: the caller's title and the reason a routine or a
// check left. The reason's text arguments are in TextFormatArgs.
#pragma once

#include "draw/text_format.h"

// Set by the caller before it issues a command ("Can't build footpath here..." and the like).
extern TextId CommandErrorTitle;
// TextIdNone at the start of each command; set by the routine or check that refuses it.
extern TextId CommandErrorReason;
