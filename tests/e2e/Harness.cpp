/*
 * Runs a program under test inside its own temporary folder and its own virtual X server. The
 * constructor copies the executable and settings into a "program" folder, makes a "work" folder,
 * and starts Xvfb, which reports its display number over a pipe. Start forks the program with that
 * display and the work folder as its current folder. WaitForExit reaps that child. RunX runs X
 * tools such as xdotool and import against the same display, and the mouse, key, window and
 * screenshot helpers are built on it. Start records a listing of both folders so that FilesWritten
 * can report what appeared afterwards. The destructor kills whatever is still running.
 */
#include "tests/e2e/Harness.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace e2e {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
// The interval between tries in WaitForExit and WaitForWindow.
constexpr auto kPoll = std::chrono::milliseconds(100);
// Longer than the double-click time of a Qt program on an X server without settings (400 ms).
constexpr auto kDoubleClickTime = std::chrono::milliseconds(500);

// The pointers point into args, which must outlive the returned vector. The trailing nullptr ends
// the list as execvp requires.
std::vector<char*> Argv(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    return argv;
}

// In a new child: dies with the test, sees the display, runs argv; never returns.
[[noreturn]] void Exec(const std::vector<std::string>& args, int display, const std::string& cwd) {
    // The child gets SIGKILL when its parent dies, so a crashed test leaves no Xvfb or program
    // running.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // Xvfb gets -1 because it is the display and needs no DISPLAY of its own.
    if (display >= 0) setenv("DISPLAY", (":" + std::to_string(display)).c_str(), 1);
    // The program draws on the X server, not offscreen as the unit tests do.
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    // A run-time folder of its own (the single-instance lock lives there), so that programs of
    // tests running at the same time do not see each other.
    if (!cwd.empty()) setenv("XDG_RUNTIME_DIR", fs::path(cwd).parent_path().c_str(), 1);
    // _exit with 126 or 127 ends the child without running the parent's exit handlers. WaitForExit
    // then reports a nonzero code.
    if (!cwd.empty() && chdir(cwd.c_str()) != 0) _exit(126);
    auto argv = Argv(args);
    execvp(argv[0], argv.data());
    _exit(127);
}

// Only stdin and stderr are silenced; stdout stays so that RunX can capture it.
void Quiet() {
    const int null = open("/dev/null", O_RDWR);
    dup2(null, STDIN_FILENO);
    dup2(null, STDERR_FILENO);
    close(null);
}

}  // namespace

Harness::Harness(const std::string& executable, const std::string& settingsFile)
    : m_ProgramFolder(m_Dir.File("program")), m_WorkingFolder(m_Dir.File("work")) {
    fs::create_directories(m_ProgramFolder);
    fs::create_directories(m_WorkingFolder);
    // copy_file without options throws if the target exists, which cannot happen in the fresh
    // folder; AddProgram overwrites instead.
    fs::copy_file(executable, fs::path(m_ProgramFolder) / fs::path(executable).filename());
    fs::copy_file(settingsFile, fs::path(m_ProgramFolder) / fs::path(settingsFile).filename());

    int pipeFd[2];
    if (pipe(pipeFd) != 0) throw std::runtime_error("pipe");
    m_Xvfb = fork();
    if (m_Xvfb == 0) {
        Quiet();
        close(pipeFd[0]);
        // -displayfd 3 writes to descriptor 3. When the write end already is 3, a dup2 onto itself
        // followed by close would leave nothing open there.
        if (pipeFd[1] != 3) {
            dup2(pipeFd[1], 3);
            close(pipeFd[1]);
        }
        // -noreset: by default the server resets whenever its last client leaves (between two
        // xdotool calls, say) and refuses the clients that connect meanwhile.
        Exec({"Xvfb", "-displayfd", "3", "-noreset", "-screen", "0", "1024x768x24", "-nolisten", "tcp"}, -1,
             "");
    }
    // The parent drops its write end so that read sees end of file if Xvfb dies before writing a
    // number.
    close(pipeFd[1]);
    // Xvfb writes the number of the free display it took once it accepts clients.
    std::string number;
    char c = 0;
    while (read(pipeFd[0], &c, 1) == 1 && c != '\n') number += c;
    close(pipeFd[0]);
    if (number.empty()) throw std::runtime_error("Xvfb did not start");
    m_Display = std::stoi(number);
}

// The program goes first, with SIGKILL, while its display still exists. Xvfb gets SIGTERM, and
// waitpid reaps both.
Harness::~Harness() {
    for (pid_t pid : {m_Program, m_Xvfb}) {
        if (pid <= 0) continue;
        kill(pid, pid == m_Xvfb ? SIGTERM : SIGKILL);
        waitpid(pid, nullptr, 0);
    }
}

void Harness::Start(const std::string& program) {
    // Taken before the fork, so files the new program writes count as written.
    m_Before = Listing();
    m_Program = fork();
    if (m_Program == 0) {
        Quiet();
        Exec({(fs::path(m_ProgramFolder) / program).string()}, m_Display, m_WorkingFolder);
    }
}

void Harness::AddProgram(const std::string& executable) {
    fs::copy_file(executable, fs::path(m_ProgramFolder) / fs::path(executable).filename(),
                  fs::copy_options::overwrite_existing);
}

// Reads lines of "id left top right bottom" as Geometry x, y, width, height: "4000 10 20 70 32"
// gives {10, 20, 60, 12}. A later line with the same id wins, and parsing stops at the first
// malformed line.
std::map<int, Geometry> Harness::ProbeLayout(const std::string& probeExecutable,
                                             const std::string& layoutFile,
                                             std::chrono::milliseconds timeout) {
    AddProgram(probeExecutable);
    Start(fs::path(probeExecutable).filename().string());
    std::map<int, Geometry> rects;
    // A timeout yields nullopt, which also differs from 0, so a probe that never ends gives an
    // empty map.
    if (WaitForExit(timeout) != 0) return rects;
    std::ifstream in(fs::path(m_WorkingFolder) / layoutFile);
    for (int id = 0, left = 0, top = 0, right = 0, bottom = 0; in >> id >> left >> top >> right >> bottom;)
        rects[id] = {left, top, right - left, bottom - top};
    return rects;
}

std::optional<int> Harness::WaitForExit(std::chrono::milliseconds timeout) {
    const auto deadline = Clock::now() + timeout;
    do {
        int status = 0;
        // With WNOHANG the check does not block. Setting m_Program to -1 stops later calls and the
        // destructor from touching a reaped pid. A death by signal maps to 128 plus the signal, so
        // SIGKILL gives 137.
        if (m_Program > 0 && waitpid(m_Program, &status, WNOHANG) == m_Program) {
            m_Program = -1;
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        }
        std::this_thread::sleep_for(kPoll);
    } while (Clock::now() < deadline);
    return std::nullopt;
}

std::string Harness::RunX(const std::vector<std::string>& argv, int* status) {
    int pipeFd[2];
    if (pipe(pipeFd) != 0) throw std::runtime_error("pipe");
    const pid_t pid = fork();
    if (pid == 0) {
        Quiet();
        dup2(pipeFd[1], STDOUT_FILENO);
        close(pipeFd[0]);
        close(pipeFd[1]);
        Exec(argv, m_Display, "");
    }
    close(pipeFd[1]);
    std::string out;
    char buf[256];
    // Reading everything before waitpid keeps a tool with long output from blocking on a full
    // pipe. There is no timeout: RunX waits as long as the tool runs.
    for (ssize_t n; (n = read(pipeFd[0], buf, sizeof buf)) > 0;) out.append(buf, static_cast<size_t>(n));
    close(pipeFd[0]);
    int st = 0;
    waitpid(pid, &st, 0);
    // status is -1 when the tool was ended by a signal.
    if (status) *status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return out;
}

std::optional<std::string> Harness::WaitForWindow(const std::string& title, std::chrono::milliseconds timeout,
                                                  const std::string& except) {
    const auto deadline = Clock::now() + timeout;
    do {
        // The title is anchored with ^ and $, so it must match the whole name, though it is still
        // a pattern. The first id other than except is returned.
        std::istringstream ids(RunX({"xdotool", "search", "--onlyvisible", "--name", "^" + title + "$"}));
        for (std::string id; ids >> id;)
            if (id != except) return id;
        std::this_thread::sleep_for(kPoll);
    } while (Clock::now() < deadline);
    return std::nullopt;
}

Geometry Harness::WindowGeometry(const std::string& window) {
    std::istringstream lines(RunX({"xdotool", "getwindowgeometry", "--shell", window}));
    Geometry g;
    // xdotool prints "KEY=value" lines; keys that are missing leave their field at 0.
    for (std::string line; std::getline(lines, line);) {
        const auto eq = line.find('=');
        if (eq == std::string::npos) continue;
        const std::string key = line.substr(0, eq);
        const int value = std::atoi(line.c_str() + eq + 1);
        if (key == "X") g.x = value;
        if (key == "Y") g.y = value;
        if (key == "WIDTH") g.width = value;
        if (key == "HEIGHT") g.height = value;
    }
    return g;
}

void Harness::Key(const std::string& window, const std::string& keys) {
    // Focus is set with --sync before the keys, so they reach this window. --clearmodifiers stops
    // held modifiers from changing them.
    RunX({"xdotool", "windowfocus", "--sync", window});
    RunX({"xdotool", "key", "--clearmodifiers", keys});
}

void Harness::PointerTo(int x, int y, const std::vector<std::string>& then) {
    std::istringstream where(RunX({"xdotool", "getmouselocation"}));
    std::string atX, atY;
    where >> atX >> atY;
    std::vector<std::string> argv{"xdotool"};
    // xdotool prints "x:N y:N ..."; only an exact match with the target triggers the wait and the
    // one-pixel nudge.
    if (atX == "x:" + std::to_string(x) && atY == "y:" + std::to_string(y)) {
        // A second press on the same place within the double-click time would be a double click.
        std::this_thread::sleep_for(kDoubleClickTime);
        argv.insert(argv.end(), {"mousemove", "--sync", std::to_string(x + 1), std::to_string(y)});
    }
    argv.insert(argv.end(), {"mousemove", "--sync", std::to_string(x), std::to_string(y)});
    argv.insert(argv.end(), then.begin(), then.end());
    // The moves and the trailing commands run chained in one xdotool call, so the button action
    // follows the move at once.
    RunX(argv);
}

void Harness::Click(int x, int y, int button) {
    PointerTo(x, y, {"click", std::to_string(button)});
}

void Harness::Drag(int fromX, int fromY, int toX, int toY) {
    PointerTo(fromX, fromY, {"mousedown", "1"});
    // Through a point between, so that the drag starts before it arrives.
    PointerTo((fromX + toX) / 2, (fromY + toY) / 2, {});
    PointerTo(toX, toY, {"mouseup", "1"});
}

std::string Harness::Screenshot(const std::string& name) {
    const std::string path = m_Dir.File(name + ".png");
    int status = 0;
    // Grabs the whole root window of the virtual display with ImageMagick's import. The same name
    // overwrites the earlier picture.
    RunX({"import", "-window", "root", path}, &status);
    if (status != 0) throw std::runtime_error("screenshot failed");
    return path;
}

std::set<std::string> Harness::Listing() const {
    std::set<std::string> names;
    for (const std::string& folder : {m_ProgramFolder, m_WorkingFolder}) {
        for (const auto& entry : fs::recursive_directory_iterator(folder))
            names.insert(entry.path().string());
    }
    return names;
}

// Reports only paths that were added since Start, not files changed in place or deleted.
std::vector<std::string> Harness::FilesWritten() const {
    std::vector<std::string> added;
    for (const std::string& name : Listing()) {
        if (!m_Before.contains(name)) added.push_back(name);
    }
    return added;
}

}  // namespace e2e
