// The open and save dialogs. zenity is started with an argument vector, never through a shell,
// so nothing in a title or a file name can become a command.
#include "platform/file_dialog.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>

#include "platform/display.h"
#include "platform/error_trapper.h"
#include "platform/file_chooser.h"
#include "platform/files.h"
#include "platform/host.h"
#include "platform/shell.h"
#include "platform/window_proc.h"

// Asks the player for a file and hands back its host path. RunFileDialog splits the starting path,
// resolves the folder on the host, then tries zenity, the host's dialog and the in-window chooser
// in that order, moving on only while the outcome is negative; a cancel (0) ends the search.
// zenity runs as a child process whose standard output is read through a pipe, and the main window
// is served whenever that pipe is idle. The caller's path buffer is written only at the very end,
// once the choice is known to fit.
extern char** environ;

namespace {

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

// Appends a zero-terminated argument to the storage; null when it does not fit.
const char* AddArgument(ZenityArguments& arguments, std::size_t& used, const char* first, const char* second = "") {
    std::size_t length = std::strlen(first) + std::strlen(second);
    // The + 1 is the zero that ends each argument. strcpy and strcat below have no bound of their
    // own and rely on this test.
    if (used + length + 1 > sizeof arguments.storage) return nullptr;
    char* at = arguments.storage + used;
    std::strcpy(at, first);
    std::strcat(at, second);
    used += length + 1;
    return at;
}

// "*.SV4" as a glob that ignores case: "*.[sS][vV]4".
bool CaseFreeGlob(const char* pattern, char* glob, std::size_t capacity) {
    std::size_t used = 0;
    for (const char* c = pattern; *c; ++c) {
        unsigned char letter = static_cast<unsigned char>(*c);
        bool both = std::isalpha(letter) != 0;
        // A letter grows to four characters, anything else stays one, and the + 1 below keeps room
        // for the final zero. "*.SV4" needs 1 + 1 + 4 + 4 + 1 = 11 characters and the zero.
        std::size_t need = both ? 4 : 1;
        if (used + need + 1 > capacity) return false;
        if (both) {
            glob[used++] = '[';
            glob[used++] = static_cast<char>(std::tolower(letter));
            glob[used++] = static_cast<char>(std::toupper(letter));
            glob[used++] = ']';
        } else {
            glob[used++] = *c;
        }
    }
    glob[used] = '\0';
    return true;
}

// The first executable `name` along $PATH.
bool FindProgram(const char* name, char* found, std::size_t capacity) {
    const char* search = std::getenv("PATH");
    if (!search) return false;
    while (*search) {
        const char* end = std::strchr(search, ':');
        std::size_t length = end ? static_cast<std::size_t>(end - search) : std::strlen(search);
        // An empty entry, which a shell would take as the current folder, is skipped.
        if (length > 0) {
            int written = std::snprintf(found, capacity, "%.*s/%s", static_cast<int>(length), search, name);
            struct stat info;
            // A path that snprintf had to cut is passed over. The regular-file test is needed
            // because folders carry the execute bit too.
            if (written > 0 && static_cast<std::size_t>(written) < capacity && stat(found, &info) == 0 &&
                S_ISREG(info.st_mode) && access(found, X_OK) == 0) {
                return true;
            }
        }
        // Steps over the colon only if there was one, so the last entry ends on the terminating
        // zero and stops the loop.
        search += length + (end ? 1 : 0);
    }
    return false;
}

bool DesktopHasDisplay() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // A variable that is set but empty counts as no display.
    return (x11 && *x11) || (wayland && *wayland);
}

constexpr std::uint32_t DialogPassMs = 30;

// One pass of the main loop's screen work while another program's dialog is up: window messages
// go to the window procedure except input, which belongs to the dialog; the screen is updated.
// True when the player or the system asked to quit.
bool ServiceWindowDuringDialog() {
    WindowMessage message;
    bool quit = InterruptSignal != 0;
    while (Host->nextMessage(message)) {
        if (message.kind == WindowMessageQuit) {
            // The loop goes on after a quit so that the queue is emptied; RequestQuit below passes
            // the wish on once.
            quit = true;
            continue;
        }
        // Input taken here is dropped, not kept, so keys and clicks made during the dialog do not
        // reach the game afterwards.
        bool input = IsMouseMessage(message.kind) || message.kind == WindowMessageKeyDown ||
                     message.kind == WindowMessageKeyUp || message.kind == WindowMessageChar ||
                     message.kind == WindowMessageSysKeyDown || message.kind == WindowMessageSysKeyUp;
        if (!input) DispatchWindowMessage(message);
    }
    if (DisplayReady) UpdateScreen();
    if (quit) RequestQuit();
    return quit;
}

// 1 chosen, 0 cancelled, -1 zenity could not be run or failed by itself.
std::int32_t RunZenity(const ZenityArguments& arguments, char* chosen, std::size_t capacity) {
    char program[PATH_MAX];
    if (!FindProgram("zenity", program, sizeof program)) return -1;
    int output[2];
    // O_CLOEXEC keeps both ends out of the child; the dup2 action below makes a copy without that
    // flag, so the child holds the write end only as its standard output.
    if (pipe2(output, O_CLOEXEC) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, output[1], 1);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    int spawned = posix_spawn(&child, program, &actions, nullptr, const_cast<char* const*>(arguments.argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's write end must be closed before reading: while it is open the pipe never
    // reports its end and the loop below would not finish.
    close(output[1]);
    if (spawned != 0) {
        close(output[0]);
        return -1;
    }
    char answer[PATH_MAX + 2];
    std::size_t got = 0;
    bool quit = false;
    for (;;) {
        // The window is kept serviced while the dialog is up: painted, sized, and its quit heard.
        pollfd waiting{.fd = output[0], .events = POLLIN, .revents = 0};
        int ready = poll(&waiting, 1, static_cast<int>(DialogPassMs));
        // Nothing arrived in time, or a signal broke the wait. After a quit the window is no
        // longer served and the loop only waits for the child to close the pipe.
        if (ready == 0 || (ready < 0 && errno == EINTR)) {
            if (!quit && ServiceWindowDuringDialog()) {
                quit = true;
                kill(child, SIGTERM);   // the answer no longer matters
            }
            continue;
        }
        char scratch[512];
        ssize_t count = read(output[0], scratch, sizeof scratch);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) break;
        // Output beyond the buffer is still read but thrown away, so a full pipe cannot hold up
        // the child. The - 1 keeps a place for the zero.
        std::size_t keep = std::min(static_cast<std::size_t>(count), sizeof answer - 1 - got);
        std::memcpy(answer + got, scratch, keep);
        got += keep;
    }
    close(output[0]);
    answer[got] = '\0';
    int status = 0;
    // The child is collected on each outcome, also after a quit, so that no zombie process stays
    // behind.
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // This test has to come first: a child ended by the SIGTERM above did not exit normally, and
    // the next line would turn the quit into -1 and bring up another dialog.
    if (quit) return 0;
    if (!WIFEXITED(status)) return -1;
    // Exit code 1 is a cancel. Any other nonzero code counts as zenity failing, which lets
    // RunFileDialog try the next dialog.
    if (WEXITSTATUS(status) == 1) return 0;
    if (WEXITSTATUS(status) != 0) return -1;
    if (char* newline = std::strchr(answer, '\n')) *newline = '\0';
    std::size_t length = std::strlen(answer);
    if (answer[0] != '/' || length >= capacity) return 0;   // not a path we can hand back whole
    std::memcpy(chosen, answer, length + 1);
    return 1;
}

}  // namespace

bool SplitFileDialogPath(const char* path, std::size_t capacity, FileDialogPathSplit& split) {
    // Both parts start as all zeros, so the pieces copied in below are terminated without a
    // further write.
    split = FileDialogPathSplit{};
    std::size_t length = path ? strnlen(path, capacity) : 0;
    if (length >= FileDialogPathCapacity) return false;
    std::size_t nameStart = 0;
    bool hasSeparator = false;
    for (std::size_t i = 0; i < length; ++i) {
        if (IsSeparator(path[i])) {
            nameStart = i + 1;
            hasSeparator = true;
        }
    }
    // "SAVES\A.SV4" has its separator at 5, so the name starts at 6. "SAVES\GAMES" has no dot
    // after the separator and becomes all folder, without a slash at its end; "GAMES" alone stays
    // a file name.
    bool hasExtension = std::memchr(path + nameStart, '.', length - nameStart) != nullptr;
    if (hasSeparator && !hasExtension) nameStart = length;   // all folder
    std::memcpy(split.folder, path, nameStart);
    std::memcpy(split.fileName, path + nameStart, length - nameStart);
    return true;
}

bool BuildZenityArguments(std::int32_t mode, const char* title, const char* startPath, const char* pattern,
                          const char* filterName, ZenityArguments& arguments) {
    // The pointers in argv refer to this object's own storage, so a copy of it would still point
    // into the original.
    arguments = ZenityArguments{};
    std::size_t used = 0;
    std::size_t count = 0;
    char glob[FileDialogPathCapacity * 4];
    if (!CaseFreeGlob(pattern, glob, sizeof glob)) return false;
    char filter[sizeof glob + FileDialogPathCapacity + 4];
    // snprintf returns the length it wanted, so a value of the buffer's size or more means the
    // filter was cut. "Saved" with "*.SV4" gives "Saved | *.[sS][vV]4".
    if (std::snprintf(filter, sizeof filter, "%s | %s", filterName, glob) >= static_cast<int>(sizeof filter)) return false;
    // An option and its value form one argument, so a title that begins with a dash is not read as
    // an option. A null first part leaves the entry out.
    const char* parts[][2] = {
        {"zenity", ""},
        {"--file-selection", ""},
        {"--title=", title},
        {"--filename=", startPath},
        {"--file-filter=", filter},
        {mode == FileDialogModeSave ? "--save" : nullptr, ""},
        {mode == FileDialogModeSave ? "--confirm-overwrite" : nullptr, ""},
    };
    static_assert(std::size(parts) <= ZenityArgumentCount);
    // At most 7 of the 9 places in argv are filled and the others stay null, which gives the null
    // end that posix_spawn needs.
    for (const auto& part : parts) {
        if (!part[0]) continue;
        const char* argument = AddArgument(arguments, used, part[0], part[1]);
        if (!argument) return false;
        arguments.argv[count++] = argument;
    }
    return true;
}

std::int32_t RunFileDialog(std::int32_t mode, const char* title, char* path, std::size_t capacity,
                           const char* pattern, const char* filterName) {
    if ((mode != FileDialogModeOpen && mode != FileDialogModeSave) || !path || capacity == 0) return 0;
    title = title ? title : "";
    pattern = pattern ? pattern : "*";
    filterName = filterName ? filterName : "";
    FileDialogPathSplit split;
    if (!SplitFileDialogPath(path, capacity, split)) return 0;
    char folder[PATH_MAX] = {};
    if (split.folder[0] && !ResolveGamePath(split.folder, folder, sizeof folder)) return 0;
    char chosen[PATH_MAX] = {};
    std::int32_t outcome = -1;

    if (Host != &HeadlessHost && DesktopHasDisplay()) {   // headless runs never start programs
        // Sized for the longest case: PATH_MAX - 1 characters of folder, a slash, 259 of name and
        // the zero make exactly PATH_MAX + 260.
        char startPath[PATH_MAX + FileDialogPathCapacity];
        std::size_t folderLength = std::strlen(folder);
        // An empty folder gets no slash, since that would turn a bare file name into a path in the
        // root.
        bool needsSlash = folderLength > 0 && folder[folderLength - 1] != '/';
        std::snprintf(startPath, sizeof startPath, "%s%s%s", folder, needsSlash ? "/" : "", split.fileName);
        ZenityArguments arguments;
        if (BuildZenityArguments(mode, title, startPath, pattern, filterName, arguments)) {
            // A full-screen window would hide the dialog: the window leaves full screen meanwhile.
            Host->suspendFullScreen(true);
            MarkWholeScreenDirty();
            outcome = RunZenity(arguments, chosen, sizeof chosen);
            // Full screen comes back before the fallbacks below run, whatever zenity's outcome
            // was.
            Host->suspendFullScreen(false);
            MarkWholeScreenDirty();
        }
    }
    if (outcome < 0) {
        HostFileDialogRequest request{
            .mode = mode == FileDialogModeSave ? HostFileDialogSave : HostFileDialogOpen,
            .title = title,
            .folder = folder,
            .fileName = split.fileName,
            .pattern = pattern,
            .filterName = filterName,
        };
        outcome = Host->runFileDialog(request, chosen, sizeof chosen);
        if (outcome < 0) {
            outcome = RunFileChooser(FileChooserRequest{.mode = request.mode, .title = title, .folder = folder,
                                                        .fileName = split.fileName, .pattern = pattern},
                                     chosen, sizeof chosen);
        }
    }
    std::size_t length = strnlen(chosen, sizeof chosen);
    // An answer that does not fit counts as a cancel, with the caller's path left as it was.
    if (outcome != 1 || length == 0 || length >= capacity) return 0;
    std::memcpy(path, chosen, length + 1);
    return 1;
}
