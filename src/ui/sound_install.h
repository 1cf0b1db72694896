// The sound logic's start-time registrations: its game steps, the stop-everything hook and the
// pause command's.
#pragma once

void InstallSound();
