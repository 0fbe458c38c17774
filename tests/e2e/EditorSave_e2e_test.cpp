#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include "tests/e2e/Harness.h"
#include "tests/support/TempDir.h"

namespace {

using namespace std::chrono_literals;
constexpr auto kPatience = 30s;
const std::string kMainTitle = "TARN Tool";

// Waits until path holds bytes, or the patience runs out.
std::string WaitForFile(const std::string& path) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    do {
        const std::string bytes = testing_support::ReadFile(path);
        if (!bytes.empty()) return bytes;
        std::this_thread::sleep_for(100ms);
    } while (std::chrono::steady_clock::now() < deadline);
    return {};
}

// The new ORN250 plan, saved through the real save dialog with the name it proposes, in the
// program's folder, byte for byte.
TEST(EditorSaveE2E, TheNewPlanSavedThroughTheSaveDialog) {
    e2e::Harness h(TARN_TOOL, TARN_SETTINGS);
    h.Start("tarn_tool");
    const auto language = h.WaitForWindow("Language", kPatience);
    ASSERT_TRUE(language) << "no language dialog";
    h.Key(*language, "Return");
    const auto main = h.WaitForWindow(kMainTitle, kPatience);
    ASSERT_TRUE(main) << "no main dialog";
    for (int i = 0; i < 11; ++i) h.Key(*main, "Down");
    h.Key(*main, "Return");
    const auto editor = h.WaitForWindow("ORN250 Configuration", kPatience);
    ASSERT_TRUE(editor) << "no editor";

    // From the first control (the logical Edit button) past Load to Save.
    for (const char* key : {"Tab", "Tab", "space"}) h.Key(*editor, key);
    const auto save = h.WaitForOtherWindow("Save As", *editor, kPatience);
    h.Screenshot("save-dialog");
    ASSERT_TRUE(save) << "no save dialog";
    h.Key(*save, "Return");

    const std::string bytes = WaitForFile(h.ProgramFolder() + "/ORN250.csv");
    EXPECT_EQ(bytes,
              "5,0,1,0,0\r\n"
              "42,42,42,42,42,42,42,42,42,42\r\n"
              "-2,-2,0,0,ORN250,,,\r\n"
              "0,0,0,1,QLA,#00,,\r\n");

    // Save kept the focus: back past Load and the logical Edit button to End, the last control.
    for (const char* key : {"shift+Tab", "shift+Tab", "shift+Tab", "space"}) h.Key(*editor, key);
    const auto question = h.WaitForOtherWindow(kMainTitle, *main, kPatience);
    ASSERT_TRUE(question) << "no question before closing";
    h.Key(*question, "Return");
    ASSERT_TRUE(h.WaitForWindow(kMainTitle, kPatience));
    h.Key(*main, "shift+Tab");
    h.Key(*main, "space");
    EXPECT_EQ(h.WaitForExit(kPatience), 0);
}

}  // namespace
