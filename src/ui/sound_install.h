// The sound logic's start-time registrations: its game steps and the stop-everything hook.
#pragma once

void InstallSound();
