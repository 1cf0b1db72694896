// The error title and reason of the command being run: the caller sets the title, the command
// routine or a check leaves the reason.
#pragma once

#include "draw/text_format.h"

extern TextId CommandErrorTitle;
extern TextId CommandErrorReason;
