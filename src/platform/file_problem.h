// Why a file cannot serve, in words for a log line: start-up names the file and the cause behind
// its one error text.
#pragma once

#include <cstddef>

// Writes what is wrong with the file at the game path into `out` (at most `capacity` bytes with
// the zero): "<host path>: missing", "<host path>: unreadable (reason)", "<host path>: a folder,
// not a file", or "<host path>: readable" when nothing is.
void DescribeFileProblem(const char* gamePath, char* out, std::size_t capacity);
