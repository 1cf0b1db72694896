// The progress window over the host's progress entries: this side keeps the range and position.
#include "platform/progress_window.h"

#include <algorithm>

#include "platform/host.h"

namespace {

// Keeps one progress window's range and position in Progress and sends both to the host after each
// change while the window is open. Values set before CreateProgressBarWindow are lost, since
// opening starts again from the defaults.
constexpr std::int32_t DefaultMaximum = 255;

struct ProgressWindowState {
    bool open = false;
    bool smooth = false;
    std::int32_t maximum = DefaultMaximum;
    std::int32_t position = 0;
};

ProgressWindowState Progress;

void ShowProgress() {
    if (Progress.open) {
        Host->setProgress(std::clamp(Progress.position, 0, Progress.maximum), Progress.maximum);
    }
}

}  // namespace

std::int32_t CreateProgressBarWindow(const char* title, std::int32_t smooth) {
    if (Progress.open) {
        DestroyProgressBarWindow();
    }
    if (!Host->openProgressWindow(title ? title : "")) {
        return 0;
    }
    Progress = {.open = true, .smooth = smooth != 0, .maximum = DefaultMaximum, .position = 0};
    ShowProgress();
    return 1;
}

void SetProgressBarRange(std::int32_t maximum) {
    // At least 1 keeps the bounds of the clamp in ShowProgress in order.
    Progress.maximum = std::max(maximum, 1);
    ShowProgress();
}

void SetProgressBarPosition(std::int32_t position) {
    // Stored unclamped: 300 shows as 255 in the default range, and as 300 once the range grows to
    // 400.
    Progress.position = position;
    ShowProgress();
}

void DestroyProgressBarWindow() {
    if (Progress.open) {
        Host->closeProgressWindow();
    }
    Progress = ProgressWindowState{};
}

std::int32_t IsProgressBarWindowOpen() { return Progress.open ? 1 : 0; }

// Forgets the state without telling the host, unlike DestroyProgressBarWindow.
void ResetProgressWindow() { Progress = ProgressWindowState{}; }
