// Puts the whole platform layer back to its start state on the headless host.
#pragma once

#include "platform/display.h"
#include "platform/headless/headless_host.h"
#include "platform/host.h"
#include "platform/input_devices.h"
#include "platform/input_queues.h"
#include "platform/shell.h"
#include "platform/sound.h"
#include "support/temp_folder.h"

inline void ResetPlatformForTest() {
    UsePrivateInstanceLockFolder();
    Host = &HeadlessHost;
    HeadlessReset();
    ResetShellState();
    ResetInputQueues();
    ResetInputDevices();
    ResetDisplayState();
    ResetSoundState();
    GameFrameRoutine = [] {};
    InitDirectInput();
}
