// Harness.h: runs the real program in a private X server (Xvfb) from a private program folder (a
// copy of the executable beside a given settings file), drives it with xdotool, and collects
// screenshots and the files it writes. Everything started is ended with the harness.
#pragma once

#include <sys/types.h>
#include <chrono>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tests/support/TempDir.h"

namespace e2e {

// How long a test waits for a window, a file or the program's end before it gives up.
inline constexpr std::chrono::seconds kPatience{30};

struct Geometry {
    int x = 0, y = 0, width = 0, height = 0;
};

class Harness {
  public:
    // Starts Xvfb on a free display and lays out the program folder.
    Harness(const std::string& executable, const std::string& settingsFile);
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    const std::string& ProgramFolder() const { return m_ProgramFolder; }
    const std::string& WorkingFolder() const { return m_WorkingFolder; }
    int Display() const { return m_Display; }

    // Starts program (a name in the program folder) with the working folder as its current folder.
    void Start(const std::string& program);
    // Copies another executable into the program folder, to be started by its file name.
    void AddProgram(const std::string& executable);
    // Where controls of the program stand: runs a layout probe (an executable that builds the
    // program's window from the same templates and fonts on this display and writes "id left top
    // right bottom" lines, in the window's client coordinates, into layoutFile of its working
    // folder), waits for it to end and reads the rectangles by control id. Empty on failure.
    std::map<int, Geometry> ProbeLayout(const std::string& probeExecutable, const std::string& layoutFile,
                                        std::chrono::milliseconds timeout);
    // The exit status once the program has ended, waiting up to timeout; nothing while it runs.
    std::optional<int> WaitForExit(std::chrono::milliseconds timeout);

    // The first visible window whose title matches the pattern title, other than except (such as
    // a message box over a dialog of the same title), waiting up to timeout for it to appear.
    std::optional<std::string> WaitForWindow(const std::string& title, std::chrono::milliseconds timeout,
                                             const std::string& except = {});
    Geometry WindowGeometry(const std::string& window);
    // Focuses window and presses keys (xdotool key names: "Down", "Return", "space").
    void Key(const std::string& window, const std::string& keys);
    // The mouse, in screen coordinates; button 1 is the left one, 3 the right one.
    void Click(int x, int y, int button = 1);
    void Drag(int fromX, int fromY, int toX, int toY);
    // The whole screen as a PNG file in the harness's folder; returns its path.
    std::string Screenshot(const std::string& name);

    // Files in the program and working folders that were not there when the program started.
    std::vector<std::string> FilesWritten() const;

    // Runs an X client on the display and returns what it printed; its exit status in status.
    std::string RunX(const std::vector<std::string>& argv, int* status = nullptr);

  private:
    std::set<std::string> Listing() const;
    // Moves the pointer to x, y and waits until it is there, then runs the xdotool words then
    // (a click, a button pressed or released). A pointer already there first steps a pixel
    // aside: a synchronous move onto the pointer's own place waits for a motion that never
    // comes, and the window under it learns where the pointer is only from a motion.
    void PointerTo(int x, int y, const std::vector<std::string>& then);

    testing_support::TempDir m_Dir;
    std::string m_ProgramFolder, m_WorkingFolder;
    pid_t m_Xvfb = -1;
    pid_t m_Program = -1;
    int m_Display = -1;
    std::set<std::string> m_Before;
};

}  // namespace e2e
