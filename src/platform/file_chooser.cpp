// The in-window file chooser: a folder's sub-folders and matching files, a name field, OK and
// Cancel. Typed names are plain file names: no separators can be typed.
#include "platform/file_chooser.h"

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "platform/display.h"
#include "platform/edit_field.h"
#include "platform/files.h"
#include "platform/screen_overlay.h"
#include "platform/setup_record.h"
#include "platform/shell.h"
#include "platform/virtual_keys.h"
#include "platform/window_proc.h"

namespace {

// The order matters: a value indexes ControlAreas, and Tab steps through the controls in this
// order. None shares its value with Count, so it lies just past the real controls and must not be
// used as an index.
enum ChooserControl : std::uint8_t {
    ChooserControlField,
    ChooserControlList,
    ChooserControlOk,
    ChooserControlCancel,
    ChooserControlCount,
    ChooserControlNone = ChooserControlCount,
};

constexpr std::int32_t ChooserWidth = 400;
constexpr std::int32_t ChooserHeight = 300;
constexpr std::int32_t ListRowHeight = OverlayLineHeight;
constexpr std::int32_t FolderLineTop = 26;
constexpr std::int32_t StatusTop = 225;
constexpr std::int32_t NameLabelLeft = 8;
// Left, top, right and bottom, relative to the chooser's box rather than to the screen; OnScreen
// moves them. The rows follow ChooserControl, and the assertion below checks only their number,
// not their order.
constexpr WindowRect ControlAreas[] = {
    {74, 242, 392, 265},    // ChooserControlField
    {8, 42, 392, 222},      // ChooserControlList
    {232, 270, 307, 293},   // ChooserControlOk
    {317, 270, 392, 293},   // ChooserControlCancel
};
static_assert(std::size(ControlAreas) == ChooserControlCount);
// Whole rows that fit once the two border pixels at top and bottom are taken off: 222 - 42 - 4
// leaves 176 pixels to divide by the row height.
constexpr std::int32_t ListRows = (ControlAreas[ChooserControlList].bottom - ControlAreas[ChooserControlList].top - 4) / ListRowHeight;

constexpr std::uint32_t ModalPassMs = 15;

struct ChooserEntry {
    // The slash counts towards the capacity, and code that compares or enters a folder name has to
    // take it off first.
    char name[FileSearchNameCapacity] = {};   // as listed; folders end in '/'
    bool isFolder = false;
};

// Everything that belongs to one showing of the chooser. Assigning a fresh value closes it and
// clears the lot, so whatever must outlive the closing is kept outside.
struct FileChooserState {
    bool open = false;
    HostFileDialogMode mode = HostFileDialogOpen;
    char title[FileSearchNameCapacity] = {};
    char pattern[FileSearchNameCapacity] = {};
    char folder[PATH_MAX] = {};
    std::int32_t entryCount = 0;
    // -1 while no row is selected, as after each new listing.
    std::int32_t selected = -1;
    // The index of the entry drawn in the first row of the list.
    std::int32_t top = 0;
    EditField field{};
    ChooserControl focus = ChooserControlField;
    // The button on which the mouse went down, kept until the release; pressedInside tells whether
    // the pointer is still over it, and only the drawing reads that.
    ChooserControl pressed = ChooserControlNone;
    bool pressedInside = false;
    bool shiftHeld = false;
    char status[FileSearchNameCapacity + 64] = {};
    char confirmName[EditFieldCapacity] = {};   // a save over this file was asked once already
};

FileChooserState Chooser;
// The rows of the folder in Chooser.folder; only the first Chooser.entryCount are valid.
// ListFolder rewrites them in place, so a pointer or reference to a row does not survive a change
// of folder.
ChooserEntry Entries[MaxFileChooserEntries];
// 1 when a file was chosen, otherwise 0. It stands apart from Chooser because Close resets that
// before the caller can ask for the result.
std::int32_t Outcome = 0;
char OutcomePath[PATH_MAX] = {};

bool AcceptsNameCharacter(std::uint32_t character) {
    return IsGameTextCharacter(character) && character != '/' && character != '\\';
}

// Cuts the text to fit and always ends it with a zero; null counts as empty. The capacity must be
// at least 1, as 0 would wrap around in the subtraction.
void CopyBounded(char* to, std::size_t capacity, const char* from) {
    std::size_t length = from ? strnlen(from, capacity - 1) : 0;
    std::memcpy(to, from ? from : "", length);
    to[length] = '\0';
}

// Folders come first, with the parent at their head, and the rest follow by name without regard to
// case. Comparing the parent with itself gives false, which std::sort requires of its ordering.
bool EntryBefore(const ChooserEntry& a, const ChooserEntry& b) {
    if (a.isFolder != b.isFolder) return a.isFolder;
    if (std::strcmp(a.name, "../") == 0) return std::strcmp(b.name, "../") != 0;
    if (std::strcmp(b.name, "../") == 0) return false;
    return strcasecmp(a.name, b.name) < 0;
}

// Reads the folder into Entries and makes it the current one. When it cannot be opened nothing has
// been touched yet, so the previous listing stays usable. Chooser.pattern must be set before the
// call, and the argument must not be Chooser.folder itself, since the end of the function prints
// it into that buffer.
bool ListFolder(const char* folder) {
    DIR* dir = opendir(folder);
    if (!dir) return false;
    std::int32_t count = 0;
    if (std::strcmp(folder, "/") != 0) {
        std::strcpy(Entries[count].name, "../");
        Entries[count++].isFolder = true;
    }
    while (dirent* entry = readdir(dir)) {
        // The limit applies before the sort, so a very large folder keeps the entries readdir
        // happens to give first, not the first by name.
        if (count == MaxFileChooserEntries) break;
        if (entry->d_name[0] == '.') continue;   // itself, its parent (listed above) and hidden ones
        struct stat info;
        // Without flags fstatat follows symbolic links: a link to a folder is listed as a folder,
        // and one that leads nowhere fails here and is skipped.
        if (fstatat(dirfd(dir), entry->d_name, &info, 0) != 0) continue;
        std::size_t length = std::strlen(entry->d_name);
        bool isFolder = S_ISDIR(info.st_mode);
        // The name, a folder's slash and the terminating zero must all fit, which the copy and
        // strcat below rely on. Longer names are left out rather than cut, since a cut name would
        // not open.
        if (length + (isFolder ? 1 : 0) >= FileSearchNameCapacity) continue;
        if (!isFolder && (!S_ISREG(info.st_mode) || !MatchesFilePattern(Chooser.pattern, entry->d_name))) continue;
        ChooserEntry& row = Entries[count++];
        std::memcpy(row.name, entry->d_name, length + 1);
        if (isFolder) std::strcat(row.name, "/");
        row.isFolder = isFolder;
    }
    closedir(dir);
    std::sort(Entries, Entries + count, EntryBefore);
    Chooser.entryCount = count;
    Chooser.selected = -1;
    Chooser.top = 0;
    std::snprintf(Chooser.folder, sizeof Chooser.folder, "%s", folder);
    return true;
}

// Takes a name without its slash. For ".." the last part of the path is cut off; other names are
// appended.
void EnterFolder(const char* name) {
    char next[PATH_MAX];
    if (std::strcmp(name, "..") == 0) {
        std::snprintf(next, sizeof next, "%s", Chooser.folder);
        char* slash = std::strrchr(next, '/');
        // "/home/a" becomes "/home", but in "/home" the last slash is also the first and has to
        // stay, giving "/". The root itself comes out unchanged.
        if (slash == next) next[1] = '\0';
        else if (slash) *slash = '\0';
    } else {
        // The root already is a slash, so it is left out of the join: "/" and "etc" give "/etc"
        // and not "//etc".
        bool atRoot = std::strcmp(Chooser.folder, "/") == 0;
        int length = std::snprintf(next, sizeof next, "%s%s%s", atRoot ? "" : Chooser.folder, "/", name);
        if (length <= 0 || length >= static_cast<int>(sizeof next)) return;
    }
    if (!ListFolder(next)) {
        std::snprintf(Chooser.status, sizeof Chooser.status, "That folder cannot be opened.");
        return;
    }
    Chooser.status[0] = '\0';
}

// Every way out of an open chooser that leaves a result passes here. The path is copied before
// Chooser is reset, and the reset clears the open flag, which ends the loop in RunFileChooser.
void Close(std::int32_t outcome, const char* path) {
    Outcome = outcome;
    CopyBounded(OutcomePath, sizeof OutcomePath, path);
    Chooser = FileChooserState{};
    MarkWholeScreenDirty();
    RefreshOverlayCursor();
}

// The entry named (ignoring case), or -1.
std::int32_t FindEntry(const char* name, bool folder) {
    for (std::int32_t i = 0; i < Chooser.entryCount; ++i) {
        // A folder is compared without its slash, so "docs" finds "Docs/" and ".." finds the
        // parent row.
        std::size_t length = std::strlen(Entries[i].name) - (Entries[i].isFolder ? 1 : 0);
        if (Entries[i].isFolder == folder && length == std::strlen(name) && strncasecmp(Entries[i].name, name, length) == 0) {
            return i;
        }
    }
    return -1;
}

// Acts on the text of the name field. A folder's name only moves the listing there; a file's name
// closes the chooser once it passes the checks for the mode. The other outcomes leave the chooser
// open, most with a status line.
void Accept() {
    const char* name = Chooser.field.text;
    if (name[0] == '\0' || std::strcmp(name, ".") == 0) return;
    if (std::strcmp(name, "..") == 0 || FindEntry(name, true) >= 0) {
        // The name is copied out because EnterFolder relists and overwrites Entries. At the root
        // there is no parent row, so the row is -1 and the plain ".." is used, which keeps the
        // root.
        char folderName[EditFieldCapacity];
        std::int32_t row = FindEntry(name, true);
        CopyBounded(folderName, sizeof folderName, row >= 0 ? Entries[row].name : "..");
        if (char* slash = std::strchr(folderName, '/')) *slash = '\0';
        EnterFolder(folderName);
        SetEditFieldText(Chooser.field, "", 1, Chooser.field.maxLength);
        return;
    }
    std::int32_t file = FindEntry(name, false);
    // The listed spelling wins over the typed one, as the file system may tell cases apart: typing
    // "GAME.SAV" opens a listed "game.sav". A name that is not listed, for instance because the
    // pattern hides it, is still tried as typed.
    const char* spelled = file >= 0 ? Entries[file].name : name;
    char path[PATH_MAX];
    bool atRoot = std::strcmp(Chooser.folder, "/") == 0;
    int length = std::snprintf(path, sizeof path, "%s/%s", atRoot ? "" : Chooser.folder, spelled);
    if (length <= 0 || length >= static_cast<int>(sizeof path)) {
        std::snprintf(Chooser.status, sizeof Chooser.status, "That name is too long.");
        return;
    }
    struct stat info;
    bool exists = stat(path, &info) == 0;
    if (Chooser.mode == HostFileDialogOpen && (!exists || !S_ISREG(info.st_mode))) {
        std::snprintf(Chooser.status, sizeof Chooser.status, "File not found.");
        return;
    }
    if (Chooser.mode == HostFileDialogSave && exists) {
        if (!S_ISREG(info.st_mode)) {
            std::snprintf(Chooser.status, sizeof Chooser.status, "That name is taken by a folder.");
            return;
        }
        // The first OK on an existing file stores its name and returns with the question in the
        // status line. The second OK finds the same name stored and goes on to Close.
        if (strcasecmp(Chooser.confirmName, spelled) != 0) {
            CopyBounded(Chooser.confirmName, sizeof Chooser.confirmName, spelled);
            std::snprintf(Chooser.status, sizeof Chooser.status, "%.*s exists: OK again replaces it.", 40, spelled);
            return;
        }
    }
    Close(1, path);
}

// Accepts rows out of range and clamps them, so the keys can pass plain sums: with nothing
// selected, Up asks for -2 and gets row 0.
void Select(std::int32_t row) {
    if (Chooser.entryCount == 0) return;
    Chooser.selected = std::clamp(row, 0, Chooser.entryCount - 1);
    // Scrolls just far enough to show the selection. With ten rows, entry 12 selected and the top
    // at 0, the allowed range is 3 to 12, so the top becomes 3.
    Chooser.top = std::clamp(Chooser.top, std::max(0, Chooser.selected - ListRows + 1), Chooser.selected);
    const ChooserEntry& entry = Entries[Chooser.selected];
    // Selecting a folder leaves the field alone, so a name typed for a save survives browsing past
    // folders.
    if (!entry.isFolder) SetEditFieldText(Chooser.field, entry.name, sizeof entry.name, Chooser.field.maxLength);
}

void Activate(std::int32_t row) {
    if (row < 0 || row >= Chooser.entryCount) return;
    const ChooserEntry& entry = Entries[row];
    // The length serves as the read limit and drops a folder's slash: "docs/" is read for 4 bytes.
    // Accept then recognises "docs" as a folder.
    SetEditFieldText(Chooser.field, entry.name, std::strlen(entry.name) - (entry.isFolder ? 1 : 0), Chooser.field.maxLength);
    Accept();
}

void Press(ChooserControl control) {
    if (control == ChooserControlOk) {
        // With the focus in the list, OK means the selected row, even a folder whose name is not
        // in the field.
        if (Chooser.focus == ChooserControlList && Chooser.selected >= 0) Activate(Chooser.selected);
        else Accept();
    } else if (control == ChooserControlCancel) {
        Close(0, "");
    }
}

WindowRect ChooserRect() { return CentreOverlayBox(ChooserWidth, ChooserHeight); }

WindowRect OnScreen(const WindowRect& area) { return PlaceInBox(ChooserRect(), area); }

ChooserControl ControlAt(std::int32_t x, std::int32_t y) {
    // The index from AreaAt is taken as the control, which holds only while ControlAreas keeps the
    // order of the enumeration.
    return static_cast<ChooserControl>(AreaAt(ChooserRect(), ControlAreas, x, y));
}

// Escape, Return and Tab work whatever has the focus; the rest goes to the focused control.
// Ignored keys are reported as taken too.
bool TakeKeyDown(std::uint32_t key) {
    if (key == VirtualKeyEscape) {
        Press(ChooserControlCancel);
    } else if (key == VirtualKeyReturn) {
        Press(Chooser.focus == ChooserControlCancel ? ChooserControlCancel : ChooserControlOk);
    } else if (key == VirtualKeyTab) {
        // Going back is done by adding 3 modulo 4, which avoids a negative remainder: from the
        // field, 0 + 3 gives Cancel.
        int step = Chooser.shiftHeld ? ChooserControlCount - 1 : 1;
        Chooser.focus = static_cast<ChooserControl>((Chooser.focus + step) % ChooserControlCount);
    } else if (key == VirtualKeySpace && (Chooser.focus == ChooserControlOk || Chooser.focus == ChooserControlCancel)) {
        Press(Chooser.focus);
    } else if (Chooser.focus == ChooserControlList) {
        std::int32_t at = Chooser.selected;
        if (key == VirtualKeyUp) Select(at - 1);
        else if (key == VirtualKeyDown) Select(at + 1);
        else if (key == VirtualKeyPageUp) Select(at - ListRows);
        else if (key == VirtualKeyPageDown) Select(at + ListRows);
        else if (key == VirtualKeyHome) Select(0);
        else if (key == VirtualKeyEnd) Select(Chooser.entryCount - 1);
    } else if (Chooser.focus == ChooserControlField) {
        EditFieldKeyDown(Chooser.field, key, Chooser.shiftHeld);
    }
    return true;
}

bool TakeMouse(const WindowMessage& message) {
    ChooserControl control = ControlAt(message.x, message.y);
    switch (message.kind) {
    case WindowMessageLeftButtonDown:
        if (control == ChooserControlField) {
            Chooser.focus = control;
            WindowRect box = OnScreen(ControlAreas[control]);
            PlaceEditFieldCaret(Chooser.field, EditFieldIndexAt(Chooser.field, box, message.x), Chooser.shiftHeld);
        } else if (control == ChooserControlList) {
            Chooser.focus = control;
            // The 2 is the border that DrawFileChooser leaves above the first row; both places
            // have to agree for a click to hit the row it points at.
            std::int32_t row = Chooser.top + (message.y - OnScreen(ControlAreas[control]).top - 2) / ListRowHeight;
            if (row < Chooser.entryCount) {
                if (row == Chooser.selected) Activate(row);   // a second click on it opens it
                else Select(row);
            }
        } else if (control != ChooserControlNone) {
            Chooser.focus = control;
            Chooser.pressed = control;
            Chooser.pressedInside = true;
        }
        return true;
    case WindowMessageMouseMove:
        if (Chooser.pressed != ChooserControlNone) Chooser.pressedInside = control == Chooser.pressed;
        return true;
    case WindowMessageLeftButtonUp: {
        ChooserControl pressed = Chooser.pressed;
        Chooser.pressed = ChooserControlNone;
        if (pressed == ChooserControlNone) return false;
        // A button acts on release, and only if the pointer is over the one pressed; dragging off
        // it first calls the press off.
        if (control == pressed) Press(pressed);
        return true;
    }
    case WindowMessageMouseWheel:
        // A wheel value of 120 moves the list up by three rows. Only the view moves: the selection
        // stays and may go out of sight until Select brings it back.
        Chooser.top = std::clamp(Chooser.top - message.wheel / 40, 0, std::max(0, Chooser.entryCount - ListRows));
        return true;
    default:
        return false;
    }
}

}  // namespace

// Fails when a chooser is already open or the start folder cannot be listed. The pattern goes in
// before ListFolder, which filters by it.
bool OpenFileChooser(const FileChooserRequest& request) {
    if (Chooser.open) return false;
    InstallScreenOverlayFilter();
    FileChooserState fresh{.open = true, .mode = request.mode};
    Chooser = fresh;
    CopyBounded(Chooser.title, sizeof Chooser.title, request.title);
    CopyBounded(Chooser.pattern, sizeof Chooser.pattern, request.pattern && *request.pattern ? request.pattern : "*");
    char start[PATH_MAX] = {};
    if (request.folder && request.folder[0]) {
        CopyBounded(start, sizeof start, request.folder);
    } else if (!getcwd(start, sizeof start)) {
        std::strcpy(start, "/");
    }
    // Trailing slashes go, except the root's own, because EnterFolder finds the parent by the last
    // slash: from "/home/a/" it would cut only the slash and stay in the same folder.
    std::size_t length = std::strlen(start);
    while (length > 1 && start[length - 1] == '/') start[--length] = '\0';
    if (!ListFolder(start)) {
        Chooser = FileChooserState{};
        return false;
    }
    Chooser.field.accepts = AcceptsNameCharacter;
    SetEditFieldText(Chooser.field, request.fileName, EditFieldCapacity, EditFieldCapacity - 1);
    MarkWholeScreenDirty();
    return true;
}

bool IsFileChooserOpen() { return Chooser.open; }

void CancelFileChooser() {
    if (Chooser.open) Close(0, "");
}

// Hands the result over once: the outcome is cleared even when the path does not fit the caller's
// buffer. On 0 the buffer is left untouched.
std::int32_t TakeFileChooserOutcome(char* path, std::size_t capacity) {
    std::int32_t outcome = Outcome;
    std::size_t length = std::strlen(OutcomePath);
    Outcome = 0;
    if (outcome != 1 || !path || length >= capacity) return 0;
    std::memcpy(path, OutcomePath, length + 1);
    return 1;
}

// Runs its own message loop until the chooser closes, for callers that need the answer on return.
// The result is 1 with the path filled in, or 0.
std::int32_t RunFileChooser(const FileChooserRequest& request, char* path, std::size_t capacity) {
    if (!DisplayReady || !OpenFileChooser(request)) return 0;
    while (Chooser.open) {
        WindowMessage message;
        // The open flag is tested before each message is fetched, so those behind the one that
        // closed the chooser stay queued for the caller's loop.
        while (Chooser.open && Host->nextMessage(message)) {
            if (message.kind == WindowMessageQuit) {
                CancelFileChooser();
                // The quit message has been consumed here, so the request is raised again for the
                // program's main loop.
                RequestQuit();
                break;
            }
            DispatchWindowMessage(message);
        }
        // Once the display is gone nobody could answer, and the loop would not end by itself.
        if (!DisplayReady) CancelFileChooser();
        if (!Chooser.open) break;
        UpdateScreen();
        Host->sleepMilliseconds(ModalPassMs);
    }
    return TakeFileChooserOutcome(path, capacity);
}

// Points into the live state: the text changes with the folder and is empty once the chooser
// closes.
const char* FileChooserFolder() { return Chooser.folder; }
std::int32_t FileChooserEntryCount() { return Chooser.open ? Chooser.entryCount : 0; }
// The range check uses FileChooserEntryCount, which is 0 while closed, so rows left over from an
// earlier showing are not given out.
const char* FileChooserEntryName(std::int32_t index) {
    return index >= 0 && index < FileChooserEntryCount() ? Entries[index].name : "";
}
const char* FileChooserStatus() { return Chooser.status; }

WindowRect FileChooserBounds() { return Chooser.open ? ChooserRect() : WindowRect{}; }

// Also changes state: DrawEditField may scroll the name field to keep the caret in view.
void DrawFileChooser(const OverlayFrame& frame) {
    WindowRect box = ChooserRect();
    DrawOverlayWindow(frame, box, Chooser.title, box);
    WindowRect inner{box.left + 8, box.top, box.right - 8, box.bottom};
    std::size_t folderLength = std::strlen(Chooser.folder);
    std::size_t fits = static_cast<std::size_t>((inner.right - inner.left) / OverlayCharacterWidth);
    // A path too long for the line loses its beginning: with room for 48 characters, one of 60 is
    // shown from offset 12.
    const char* folderShown = Chooser.folder + (folderLength > fits ? folderLength - fits : 0);   // its end matters most
    DrawOverlayText(frame, inner.left, box.top + FolderLineTop, folderShown, std::strlen(folderShown), OverlayColourBlack, inner);

    WindowRect list = OnScreen(ControlAreas[ChooserControlList]);
    FillOverlayRect(frame, list, OverlayColourWhite, box);
    DrawOverlayBevel(frame, list, true, box);
    WindowRect rows{list.left + 2, list.top + 2, list.right - 2, list.bottom - 2};
    for (std::int32_t row = 0; row < ListRows && Chooser.top + row < Chooser.entryCount; ++row) {
        std::int32_t index = Chooser.top + row;
        std::int32_t y = rows.top + row * ListRowHeight;
        bool selected = index == Chooser.selected;
        if (selected) FillOverlayRect(frame, {rows.left, y, rows.right, y + ListRowHeight}, OverlayColourNavy, rows);
        DrawOverlayText(frame, rows.left + 2, y, Entries[index].name, std::strlen(Entries[index].name),
                        selected ? OverlayColourWhite : OverlayColourBlack, rows);
    }
    DrawOverlayText(frame, inner.left, box.top + StatusTop, Chooser.status, std::strlen(Chooser.status), OverlayColourBlack, inner);
    WindowRect field = OnScreen(ControlAreas[ChooserControlField]);
    constexpr char NameLabel[] = "Name:";
    DrawOverlayText(frame, box.left + NameLabelLeft, (field.top + field.bottom - OverlayLineHeight) / 2, NameLabel,
                    sizeof NameLabel - 1, OverlayColourBlack, box);
    DrawEditField(frame, field, Chooser.field, Chooser.focus == ChooserControlField, IsOverlayCaretShown(), box);
    const char* okText = Chooser.mode == HostFileDialogSave ? "Save" : "Open";
    const char* cancelText = PromptButtonTexts.cancel[0] ? PromptButtonTexts.cancel : "Cancel";
    // The fifth argument follows the rule for Return in TakeKeyDown, which presses OK unless
    // Cancel has the focus.
    DrawOverlayButton(frame, OnScreen(ControlAreas[ChooserControlOk]), okText,
                      Chooser.pressed == ChooserControlOk && Chooser.pressedInside, Chooser.focus != ChooserControlCancel,
                      Chooser.focus == ChooserControlOk, box);
    DrawOverlayButton(frame, OnScreen(ControlAreas[ChooserControlCancel]), cancelText,
                      Chooser.pressed == ChooserControlCancel && Chooser.pressedInside,
                      Chooser.focus == ChooserControlCancel, Chooser.focus == ChooserControlCancel, box);
}

// Does not test the open flag, so it is to be called only while the chooser is open; an Escape
// after closing would overwrite a result not yet taken.
bool TakeFileChooserMessage(const WindowMessage& message) {
    if ((message.kind == WindowMessageKeyDown || message.kind == WindowMessageKeyUp) &&
        (message.key == VirtualKeyShift || message.key == VirtualKeyLeftShift || message.key == VirtualKeyRightShift)) {
        // Shift is tracked from its own messages, as later key and mouse messages are handled
        // without asking for the keyboard's state.
        Chooser.shiftHeld = message.kind == WindowMessageKeyDown;
    }
    if (IsMouseMessage(message.kind)) return TakeMouse(message);
    if (message.kind == WindowMessageKeyDown) return TakeKeyDown(message.key);
    if (message.kind == WindowMessageChar) {
        if (Chooser.focus == ChooserControlField && EditFieldCharacter(Chooser.field, message.character)) {
            // An edited name has to be confirmed anew; a refused character changes nothing and
            // keeps the confirmation.
            Chooser.confirmName[0] = '\0';
        }
        return true;
    }
    return false;
}

// Unlike Close, this also discards a result not yet taken, and it does not ask for a redraw.
void ResetFileChooser() {
    Chooser = FileChooserState{};
    Outcome = 0;
    OutcomePath[0] = '\0';
}
