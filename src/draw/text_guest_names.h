// The names behind the generated guest-name ids 0xA000..0xDFFF.
#pragma once

inline constexpr int GuestFirstNameCount = 1024;
inline constexpr int GuestNameInitialCount = 16;

// Common English first names in alphabetical order; id bits 0-9 pick one.
extern const char* const GuestFirstNames[GuestFirstNameCount];
// The initials that id bits 10-13 pick.
extern const char GuestNameInitials[GuestNameInitialCount + 1];
