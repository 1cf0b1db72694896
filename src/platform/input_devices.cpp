// The device states behind the messages: the keyboard by DirectInput key number and the mouse as
// relative motion, each acquired only while the application is in the foreground.
#include "platform/input_devices.h"

#include <algorithm>
#include <cstring>

#include "platform/host.h"
#include "platform/shell.h"

std::uint8_t DirectInputKeyState[256];
std::uint32_t DirectInputKeyStateValid;
DirectInputMouseRecord DirectInputMouseState;
std::uint32_t DirectInputMouseStateValid;
std::uint32_t ExclusiveMouseOn;

namespace {

constexpr std::uint8_t DownBit = 0x80;

struct InputDeviceRecord {
    bool keyboardPresent = false;
    bool mousePresent = false;
    bool keyboardAcquired = false;
    bool mouseAcquired = false;     // only ever in exclusive mode
    std::uint8_t keys[256] = {};
    std::int32_t pendingX = 0;      // motion since the last read, while acquired
    std::int32_t pendingY = 0;
    std::int32_t pendingWheel = 0;
    std::uint8_t buttons[4] = {};
    std::int32_t savedCursorX = 0;
    std::int32_t savedCursorY = 0;
};

InputDeviceRecord Devices;

void AcquireMouse() {
    if (Devices.mouseAcquired || !Devices.mousePresent || !AppActive) return;
    if (!Host->setRelativeMouse(true)) return;
    Devices.mouseAcquired = true;
    Devices.pendingX = Devices.pendingY = Devices.pendingWheel = 0;
}

void UnacquireMouse() {
    if (!Devices.mouseAcquired) return;
    Host->setRelativeMouse(false);
    Devices.mouseAcquired = false;
}

void AcquireKeyboard() {
    if (!Devices.keyboardPresent || !AppActive) return;
    Devices.keyboardAcquired = true;
}

void ReadMouse() {
    DirectInputMouseState.x = DirectInputMouseState.y = DirectInputMouseState.wheel = 0;
    DirectInputMouseStateValid = 0;
    if (!Devices.mousePresent) return;
    if (!Devices.mouseAcquired) {
        if (ExclusiveMouseOn) AcquireMouse();   // readable from the next pump on
        return;
    }
    DirectInputMouseState.x = Devices.pendingX;
    DirectInputMouseState.y = Devices.pendingY;
    DirectInputMouseState.wheel = Devices.pendingWheel;
    Devices.pendingX = Devices.pendingY = Devices.pendingWheel = 0;
    std::copy(std::begin(Devices.buttons), std::end(Devices.buttons), DirectInputMouseState.buttons);
    DirectInputMouseState.anyButton = static_cast<std::uint8_t>(Devices.buttons[0] | Devices.buttons[1] |
                                                                Devices.buttons[2] | Devices.buttons[3]);
    DirectInputMouseStateValid = 1;
}

void SetButton(int button, bool down) { Devices.buttons[button] = down ? DownBit : 0; }

}  // namespace

void BeginExclusiveMouse() {
    if (ExclusiveMouseOn) return;
    if (!GetCursorScreenPos(Devices.savedCursorX, Devices.savedCursorY)) {
        Devices.savedCursorX = Devices.savedCursorY = 0;
    }
    ExclusiveMouseOn = 1;
    AcquireMouse();
    std::memset(DirectInputMouseState.buttons, 0, sizeof DirectInputMouseState.buttons);
    DirectInputMouseState.anyButton = 0;
    ReadMouse();
    DirectInputMouseState.x = DirectInputMouseState.y = DirectInputMouseState.wheel = 0;
}

void EndExclusiveMouse() {
    if (!ExclusiveMouseOn) return;
    UnacquireMouse();
    ExclusiveMouseOn = 0;
    SetCursorScreenPos(Devices.savedCursorX, Devices.savedCursorY);
}

bool GetCursorScreenPos(std::int32_t& x, std::int32_t& y) { return Host->getCursorScreenPos(x, y); }

void SetCursorScreenPos(std::int32_t x, std::int32_t y) { Host->setCursorScreenPos(x, y); }

void InitDirectInput() {
    ResetInputDevices();
    Devices.mousePresent = true;
    Devices.keyboardPresent = true;
    AcquireKeyboard();   // the mouse is acquired only in exclusive mode
}

void PollDirectInputDevices() {
    DirectInputKeyStateValid = 0;
    if (Devices.keyboardPresent) {
        if (Devices.keyboardAcquired) {
            std::memcpy(DirectInputKeyState, Devices.keys, sizeof DirectInputKeyState);
            DirectInputKeyStateValid = 1;
        } else {
            AcquireKeyboard();
        }
    }
    ReadMouse();
}

void AcquireInputDevices() {
    if (ExclusiveMouseOn) AcquireMouse();
    AcquireKeyboard();
}

void LoseInputDevices() {
    UnacquireMouse();
    Devices.keyboardAcquired = false;
    // Keys released in the background send nothing; a fresh acquire starts from all keys up.
    std::memset(Devices.keys, 0, sizeof Devices.keys);
}

void ReleaseDirectInput() {
    UnacquireMouse();
    ExclusiveMouseOn = 0;
    Devices.keyboardAcquired = false;
    Devices.keyboardPresent = false;
    Devices.mousePresent = false;
}

void ObserveInputDevices(const WindowMessage& message) {
    switch (message.kind) {
    case WindowMessageKeyDown:
    case WindowMessageSysKeyDown:
        Devices.keys[message.scanCode & 0xFF] = DownBit;
        break;
    case WindowMessageKeyUp:
    case WindowMessageSysKeyUp:
        Devices.keys[message.scanCode & 0xFF] = 0;
        break;
    case WindowMessageMouseMove:
        if (Devices.mouseAcquired) {
            Devices.pendingX += message.deltaX;
            Devices.pendingY += message.deltaY;
        }
        break;
    case WindowMessageMouseWheel:
        if (Devices.mouseAcquired) Devices.pendingWheel += message.wheel;
        break;
    case WindowMessageLeftButtonDown: SetButton(0, true); break;
    case WindowMessageLeftButtonUp: SetButton(0, false); break;
    case WindowMessageRightButtonDown: SetButton(1, true); break;
    case WindowMessageRightButtonUp: SetButton(1, false); break;
    default: break;
    }
}

void ResetInputDevices() {
    Devices = InputDeviceRecord{};
    std::memset(DirectInputKeyState, 0, sizeof DirectInputKeyState);
    DirectInputKeyStateValid = 0;
    DirectInputMouseState = DirectInputMouseRecord{};
    DirectInputMouseStateValid = 0;
    ExclusiveMouseOn = 0;
}
