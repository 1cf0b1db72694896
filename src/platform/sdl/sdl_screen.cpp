// The SDL backend's windows: the main window with its streaming texture, presented through the
// palette (letterboxed at a logical size in full screen), and the small progress window.
#include <algorithm>

#include "platform/sdl/frame_conversion.h"
#include "platform/sdl/sdl_host_internal.h"

namespace {

// Keeps a main window and a progress window, each in its own static record. SdlOpenWindow makes
// the window, its renderer and the event context; the texture waits for SdlPresent, which sizes it
// to the frame, converts the planned rectangles into it through Screen.conversion and draws only
// if something was converted. A new window, a new texture or a full screen switch sets
// wholeFrameDue, so the next SdlPresent has to rebuild the picture. The progress window works
// apart from this and is redrawn whenever its values are set.
constexpr std::int32_t ProgressWidth = 340;
constexpr std::int32_t ProgressHeight = 24;
constexpr std::int32_t DefaultProgressMaximum = 255;

// The renderer draws into the window and the texture belongs to the renderer, so they are made in
// that order and destroyed in reverse. A null pointer means that part does not exist.
struct ScreenRecord {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    // Both sizes are 0 without a texture; SdlPresent compares them with the frame's size to decide
    // whether to make a new one.
    std::int32_t textureWidth = 0;
    std::int32_t textureHeight = 0;
    bool fullScreen = false;
    // Set by SdlNotePictureLost and acted on only at the next SdlPresent.
    bool pictureLost = false;
    // SdlCloseWindow does not reset this, so conversion state set before a window is closed or
    // reopened carries over.
    FrameConversionState conversion;
    SdlEventContext context;
};

struct ProgressRecord {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::int32_t position = 0;
    std::int32_t maximum = DefaultProgressMaximum;
};

ScreenRecord Screen;
ProgressRecord Progress;

// The first call lets SDL pick a renderer; only if that fails is the software one asked for. Null
// means both failed.
SDL_Renderer* CreateRenderer(SDL_Window* window) {
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    return renderer ? renderer : SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

void DestroyTexture() {
    if (Screen.texture) SDL_DestroyTexture(Screen.texture);
    Screen.texture = nullptr;
    Screen.textureWidth = Screen.textureHeight = 0;
}

// Replaces any old texture. On failure the texture stays null with size 0, so the next SdlPresent
// tries again.
bool CreateTexture(std::int32_t width, std::int32_t height) {
    DestroyTexture();
    Screen.texture =
        SDL_CreateTexture(Screen.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height);
    if (!Screen.texture) {
        SdlNoteError("the screen texture cannot be made");
        return false;
    }
    // Nearest sampling keeps hard pixel edges when full screen scales the picture.
    SDL_SetTextureScaleMode(Screen.texture, SDL_ScaleModeNearest);
    Screen.textureWidth = width;
    Screen.textureHeight = height;
    // A fresh texture holds no picture yet, so converting only the changed parts would leave the
    // rest undefined.
    Screen.conversion.wholeFrameDue = true;
    return true;
}

// Needs a rectangle already clipped to the texture. Right and bottom are exclusive: left 10 and
// right 30 lock 20 columns.
bool ConvertIntoTexture(const HostFrameUpdate& update, const WindowRect& rect) {
    SDL_Rect area{rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
    void* pixels = nullptr;
    int pitch = 0;
    // SDL returns a pointer to the first pixel of the area, not of the texture, and does not
    // promise the old contents, so the whole area must be written before unlocking.
    if (SDL_LockTexture(Screen.texture, &area, &pixels, &pitch) != 0) return false;
    ConvertFrameRect(Screen.conversion, update, rect, pixels, pitch);
    SDL_UnlockTexture(Screen.texture);
    return true;
}

// Converts what the plan says; false when the texture failed (lost) on the way.
bool ConvertPlanned(const HostFrameUpdate& update, bool& converted) {
    for (const WindowRect& planned : PlanFrameConversion(Screen.conversion, update)) {
        // Planned rectangles may reach past the frame, and locking outside the texture is not
        // allowed. With a 640 wide frame, -4 to 700 becomes 0 to 640; one wholly outside ends up
        // empty and is skipped.
        WindowRect rect{.left = std::max(planned.left, 0),
                        .top = std::max(planned.top, 0),
                        .right = std::min(planned.right, update.width),
                        .bottom = std::min(planned.bottom, update.height)};
        if (rect.left >= rect.right || rect.top >= rect.bottom) continue;
        if (!ConvertIntoTexture(update, rect)) return false;
        converted = true;
    }
    return true;
}

void Render() {
    // SDL leaves the back buffer undefined after a present, so each drawing starts from black,
    // which also fills whatever the picture does not cover.
    SDL_SetRenderDrawColor(Screen.renderer, 0, 0, 0, 255);
    SDL_RenderClear(Screen.renderer);
    if (Screen.fullScreen) {
        SDL_RenderCopy(Screen.renderer, Screen.texture, nullptr, nullptr);   // the logical size scales it
    } else {
        // The back buffer is the desktop's size; the window shows its top left.
        int width = 0;
        int height = 0;
        SDL_GetWindowSize(Screen.window, &width, &height);
        // The same area serves as source and target, so the picture is cropped or bordered but not
        // scaled: a 640x480 texture in a 500x600 window shows 500x480, with black below.
        SDL_Rect area{0, 0, std::min(width, Screen.textureWidth), std::min(height, Screen.textureHeight)};
        SDL_RenderCopy(Screen.renderer, Screen.texture, &area, &area);
    }
    SDL_RenderPresent(Screen.renderer);
}

void DrawProgress() {
    if (!Progress.renderer) return;
    SDL_SetRenderDrawColor(Progress.renderer, 212, 208, 200, 255);
    SDL_RenderClear(Progress.renderer);
    SDL_Rect trough{4, 4, ProgressWidth - 8, ProgressHeight - 8};
    SDL_SetRenderDrawColor(Progress.renderer, 128, 128, 128, 255);
    SDL_RenderDrawRect(Progress.renderer, &trough);
    // A maximum of 0 or less draws just the empty trough; it would otherwise divide by zero or
    // give clamp reversed bounds.
    if (Progress.maximum > 0) {
        std::int64_t inner = trough.w - 4;
        // The 64-bit product cannot overflow for large positions. The trough is 332 wide and inner
        // is 328, so position 128 of 255 gives 41984 / 255 = 164 pixels.
        std::int64_t done = inner * std::clamp(Progress.position, 0, Progress.maximum) / Progress.maximum;
        SDL_Rect bar{trough.x + 2, trough.y + 2, static_cast<int>(done), trough.h - 4};
        SDL_SetRenderDrawColor(Progress.renderer, 0, 0, 128, 255);
        SDL_RenderFillRect(Progress.renderer, &bar);
    }
    SDL_RenderPresent(Progress.renderer);
    SDL_PumpEvents();   // the game is busy while it shows progress: let the window system see us
}

}  // namespace

// Any open main window is closed first, even when the request then proves invalid. On failure
// nothing stays open and the reason is kept by SdlNoteError.
bool SdlOpenWindow(const HostWindowRequest& request) {
    SdlCloseWindow();
    if (request.width <= 0 || request.height <= 0) {
        SdlNoteError("window size must be positive", false);
        return false;
    }
    // Full screen takes the desktop's own mode, so the display mode is not switched and the
    // renderer does the scaling.
    Uint32 flags = SDL_WINDOW_SHOWN | (request.fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : SDL_WINDOW_RESIZABLE);
    Screen.window = SDL_CreateWindow(request.title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, request.width,
                                     request.height, flags);
    if (!Screen.window) {
        SdlNoteError("the window cannot be made");
        return false;
    }
    Screen.renderer = CreateRenderer(Screen.window);
    if (!Screen.renderer) {
        SdlNoteError("the window cannot be drawn into");
        SdlCloseWindow();
        return false;
    }
    Screen.fullScreen = request.fullScreen;
    if (request.fullScreen) {
        SDL_RenderSetLogicalSize(Screen.renderer, request.width, request.height);   // letterboxed
    } else {
        // A limit applies only when both of its sides are positive; otherwise the window has no
        // such limit.
        if (request.minWidth > 0 && request.minHeight > 0) {
            SDL_SetWindowMinimumSize(Screen.window, request.minWidth, request.minHeight);
        }
        if (request.maxWidth > 0 && request.maxHeight > 0) {
            SDL_SetWindowMaximumSize(Screen.window, request.maxWidth, request.maxHeight);
        }
    }
    Screen.context = SdlEventContext{.windowId = SDL_GetWindowID(Screen.window),
                                     .fullScreen = request.fullScreen,
                                     .logicalWidth = request.width,
                                     .logicalHeight = request.height,
                                     .windowWidth = request.width,
                                     .windowHeight = request.height};
    Screen.conversion.wholeFrameDue = true;
    SDL_StartTextInput();
    // Shows black until the first SdlPresent brings a frame.
    SDL_SetRenderDrawColor(Screen.renderer, 0, 0, 0, 255);
    SDL_RenderClear(Screen.renderer);
    SDL_RenderPresent(Screen.renderer);
    return true;
}

// Screen.fullScreen stays true while suspended, so Render keeps using the logical size and a later
// call with false can go back.
void SdlSuspendFullScreen(bool suspended) {
    if (!Screen.window || !Screen.fullScreen) return;
    // The logical size stays, so the picture is letterboxed in the window meanwhile.
    SDL_SetWindowFullscreen(Screen.window, suspended ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    Screen.conversion.wholeFrameDue = true;
}

// Works on a partly opened window too, as SdlOpenWindow needs when the renderer fails. The texture
// goes first because destroying the renderer would free it and leave the pointer stale.
void SdlCloseWindow() {
    DestroyTexture();
    if (Screen.renderer) SDL_DestroyRenderer(Screen.renderer);
    if (Screen.window) SDL_DestroyWindow(Screen.window);
    Screen.renderer = nullptr;
    Screen.window = nullptr;
    Screen.fullScreen = false;
    Screen.pictureLost = false;
    Screen.context = SdlEventContext{};
}

void SdlSetPalette(std::span<const std::uint32_t, 256> entries) { SetConversionPalette(Screen.conversion, entries); }

void SdlPresent(const HostFrameUpdate& update) {
    if (!Screen.renderer || !update.pixels || update.width <= 0 || update.height <= 0) return;
    if (Screen.pictureLost) {
        DestroyTexture();
        Screen.pictureLost = false;
    }
    // Also true after a lost picture, whose texture was just destroyed, and after a change of
    // frame size.
    if ((!Screen.texture || Screen.textureWidth != update.width || Screen.textureHeight != update.height) &&
        !CreateTexture(update.width, update.height)) {
        return;
    }
    bool converted = false;
    if (!ConvertPlanned(update, converted)) {
        // A texture that cannot be locked is lost: make it again and convert all of it once more.
        if (!CreateTexture(update.width, update.height) || !ConvertPlanned(update, converted)) return;
    }
    // With nothing converted the window already shows this frame, so drawing is skipped.
    if (converted) Render();
}

SDL_Window* SdlMainWindow() { return Screen.window; }

SdlEventContext& SdlWindowContext() { return Screen.context; }

void SdlNotePictureLost() { Screen.pictureLost = true; }

bool SdlOpenProgressWindow(const char* title) {
    SdlCloseProgressWindow();
    Progress.window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, ProgressWidth,
                                       ProgressHeight, SDL_WINDOW_SHOWN | SDL_WINDOW_UTILITY);
    if (!Progress.window) {
        SdlNoteError("the progress window cannot be made");
        return false;
    }
    // The window counts as open even without a renderer; DrawProgress then does nothing.
    Progress.renderer = SDL_CreateRenderer(Progress.window, -1, SDL_RENDERER_SOFTWARE);
    Progress.position = 0;
    Progress.maximum = DefaultProgressMaximum;
    DrawProgress();
    return true;
}

void SdlSetProgress(std::int32_t position, std::int32_t maximum) {
    Progress.position = position;
    Progress.maximum = maximum;
    DrawProgress();
}

void SdlCloseProgressWindow() {
    if (Progress.renderer) SDL_DestroyRenderer(Progress.renderer);
    if (Progress.window) SDL_DestroyWindow(Progress.window);
    Progress = ProgressRecord{};
}
