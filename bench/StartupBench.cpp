// Start-up of the program to its language dialog on a private X server (Xvfb), against a minimal
// Qt program showing a dialog like it: the time from starting the program until its dialog is
// mapped, as the X server reports it, and the program's peak memory at that moment.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bench/BenchSupport.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr auto kPatience = std::chrono::seconds(30);
constexpr const char* kCaption = "Language";

// An Xvfb of our own, started on the first use and ended with this program, and a connection
// that hears of every top-level window mapped on it.
class XServer {
  public:
    XServer() {
        int fds[2];
        if (::pipe(fds) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], 3);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        // -noreset: a server that resets when its last client leaves refuses clients meanwhile.
        const char* argv[] = {"Xvfb", "-displayfd",  "3",         "-noreset", "-screen",
                              "0",    "1024x768x24", "-nolisten", "tcp",      nullptr};
        const int spawned =
            ::posix_spawnp(&m_Pid, "Xvfb", &actions, nullptr, const_cast<char**>(argv), environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(fds[1]);
        std::string number;
        for (char c = 0; spawned == 0 && ::read(fds[0], &c, 1) == 1 && c != '\n';) number += c;
        ::close(fds[0]);
        if (number.empty()) return;
        m_Display = ":" + number;
        m_Connection = xcb_connect(m_Display.c_str(), nullptr);
        if (xcb_connection_has_error(m_Connection)) return;
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(m_Connection)).data->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_Connection, root, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(m_Connection);
    }
    ~XServer() {
        if (m_Connection) xcb_disconnect(m_Connection);
        if (m_Pid > 0) {
            ::kill(m_Pid, SIGTERM);
            ::waitpid(m_Pid, nullptr, 0);
        }
    }
    bool Ready() const { return m_Connection && !xcb_connection_has_error(m_Connection); }
    const std::string& Display() const { return m_Display; }

    // Forgets the windows mapped so far.
    void Drain() {
        while (xcb_generic_event_t* event = xcb_poll_for_event(m_Connection)) std::free(event);
    }

    // Waits until a window with the caption is mapped; the moment it was reported, or nothing
    // when the patience ran out first.
    std::optional<Clock::time_point> WaitForMap(Clock::time_point deadline) {
        while (Clock::now() < deadline) {
            xcb_generic_event_t* event = xcb_poll_for_event(m_Connection);
            if (!event) {
                pollfd fd{xcb_get_file_descriptor(m_Connection), POLLIN, 0};
                ::poll(&fd, 1, 100);
                continue;
            }
            const auto now = Clock::now();
            const bool mapped = (event->response_type & 0x7F) == XCB_MAP_NOTIFY;
            const xcb_window_t window = mapped ? reinterpret_cast<xcb_map_notify_event_t*>(event)->window : 0;
            std::free(event);
            if (mapped && Caption(window) == kCaption) return now;
        }
        return std::nullopt;
    }

  private:
    std::string Caption(xcb_window_t window) {
        const auto cookie =
            xcb_get_property(m_Connection, 0, window, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, 256);
        std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
            xcb_get_property_reply(m_Connection, cookie, nullptr), &std::free);
        if (!reply) return "";
        return std::string(static_cast<const char*>(xcb_get_property_value(reply.get())),
                           static_cast<std::size_t>(xcb_get_property_value_length(reply.get())));
    }

    pid_t m_Pid = -1;
    std::string m_Display;
    xcb_connection_t* m_Connection = nullptr;
};

XServer& Server() {
    static XServer server;
    return server;
}

bool HasXvfb() {
    const char* path = std::getenv("PATH");
    std::string folders = path ? path : "";
    for (std::size_t at = 0; at <= folders.size();) {
        const std::size_t end = std::min(folders.find(':', at), folders.size());
        if (::access((folders.substr(at, end - at) + "/Xvfb").c_str(), X_OK) == 0) return true;
        at = end + 1;
    }
    return false;
}

// The environment of a started program: this one's, drawing on our server, with a run-time
// folder of its own (the program's single-instance lock lives there).
std::vector<std::string> Environment(const std::string& runtimeFolder) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        if (entry.rfind("DISPLAY=", 0) != 0 && entry.rfind("QT_QPA_PLATFORM=", 0) != 0 &&
            entry.rfind("XDG_RUNTIME_DIR=", 0) != 0)
            env.push_back(entry);
    }
    env.push_back("DISPLAY=" + Server().Display());
    env.push_back("QT_QPA_PLATFORM=xcb");
    env.push_back("XDG_RUNTIME_DIR=" + runtimeFolder);
    return env;
}

double PeakKiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6));
    return 0;
}

// Each iteration starts the program in a working folder of its own and ends it once its dialog
// is mapped.
void StartUp(benchmark::State& state, const char* program) {
    XServer& server = Server();
    if (!server.Ready()) {
        state.SkipWithError("Xvfb did not start");
        return;
    }
    const std::string folder = bench::DataFolder() + "/startup";
    const std::string runtime = folder + "/run", work = folder + "/work";
    fs::create_directories(runtime);
    fs::create_directories(work);
    fs::permissions(runtime, fs::perms::owner_all);
    std::vector<std::string> env = Environment(fs::absolute(runtime).string());
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    const std::string path = bench::ProgramFolder() + "/" + program;
    char* argv[] = {const_cast<char*>(path.c_str()), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, work.c_str());
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    double peak = 0;
    for (auto _ : state) {
        server.Drain();
        pid_t pid = 0;
        const auto start = Clock::now();
        if (::posix_spawn(&pid, path.c_str(), &actions, nullptr, argv, envp.data()) != 0) {
            state.SkipWithError((path + " did not start").c_str());
            break;
        }
        const auto mapped = server.WaitForMap(start + kPatience);
        peak = PeakKiB(pid);
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        if (!mapped) {
            state.SkipWithError((path + " showed no dialog").c_str());
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(*mapped - start).count());
    }
    posix_spawn_file_actions_destroy(&actions);
    state.counters["peak_kib"] = peak;
}

const bool kRegistered = [] {
    if (!HasXvfb()) {
        bench::AddNote("startup: not measured, Xvfb is missing");
        return false;
    }
    for (const auto& [name, program] : {std::pair{"startup/language_dialog", "tarn_tool"},
                                        std::pair{"startup/minimal_qt_dialog", "tarn_bench_startup_floor"}})
        benchmark::RegisterBenchmark(name, StartUp, program)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(10);
    bench::AddFigure("startup/language_dialog", "startup/minimal_qt_dialog");
    bench::AddFigure("startup/minimal_qt_dialog", "");
    return true;
}();

}  // namespace
