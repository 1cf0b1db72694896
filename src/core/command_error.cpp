// The error texts of the command being run.
#include "core/command_error.h"

TextId CommandErrorTitle = TextIdNone;
TextId CommandErrorReason = TextIdNone;
