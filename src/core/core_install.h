// Core's start-time fills of the hooks below it.
#pragma once

// Fills draw's hooks that core answers: the user-string texts, the image store's file paths and
// the screen code's sound device, invalidation and settings. Repeatable.
void InstallCore();
