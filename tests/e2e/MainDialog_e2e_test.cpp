#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include "tests/e2e/Harness.h"

namespace {

using namespace std::chrono_literals;
constexpr auto kPatience = 30s;
const std::string kMainTitle = "TARN Tool";

// Presses the last control of the window in its tab order (Cancel of the main dialog, End of the
// editor): the chain wraps from the first control, which has the focus when a dialog opens.
void PressLastControl(e2e::Harness& h, const std::string& window) {
    h.Key(window, "shift+Tab");
    h.Key(window, "space");
}

struct E2ERun {
    const char* name;
    const char* languageKeys;  // in the language dialog, before Return
    int modelDowns;            // Down presses in the model list
    const char* editorTitle;   // as a pattern
};

void PrintTo(const E2ERun& run, std::ostream* os) {
    *os << run.name;
}

class MainDialogE2E : public ::testing::TestWithParam<E2ERun> {};

TEST_P(MainDialogE2E, LanguageModelEditorAndBackToTheMainDialog) {
    const E2ERun& run = GetParam();
    e2e::Harness h(TARN_TOOL, TARN_SETTINGS);
    h.Start("tarn_tool");
    const auto language = h.WaitForWindow("Language", kPatience);
    ASSERT_TRUE(language) << "no language dialog";
    if (*run.languageKeys) h.Key(*language, run.languageKeys);
    h.Key(*language, "Return");

    const auto main = h.WaitForWindow(kMainTitle, kPatience);
    ASSERT_TRUE(main) << "no main dialog";
    for (int i = 0; i < run.modelDowns; ++i) h.Key(*main, "Down");
    h.Key(*main, "Return");

    const auto editor = h.WaitForWindow(run.editorTitle, kPatience);
    ASSERT_TRUE(editor) << "no editor titled " << run.editorTitle;
    h.Screenshot(std::string("editor-") + run.name);
    PressLastControl(h, *editor);
    const auto question = h.WaitForOtherWindow(kMainTitle, *main, kPatience);
    ASSERT_TRUE(question) << "no question before closing";
    h.Key(*question, "Return");

    // The main dialog stays; its Cancel ends the program.
    const auto mainAgain = h.WaitForWindow(kMainTitle, kPatience);
    ASSERT_TRUE(mainAgain);
    EXPECT_EQ(*mainAgain, *main);
    PressLastControl(h, *main);
    EXPECT_EQ(h.WaitForExit(kPatience), 0);
    EXPECT_TRUE(h.FilesWritten().empty());
}

const E2ERun kRuns[] = {
    {"EnglishOktR210", "", 0, "OKT R210\\(2\\.5\" drive deployment\\) Configuration"},
    {"EnglishOrn250", "", 11, "ORN250 Configuration"},
    {"JapaneseOrnQxQl72", "Down", 13, "ORN QX\\(QL72搭載\\)構成図"},
};

INSTANTIATE_TEST_SUITE_P(Runs, MainDialogE2E, ::testing::ValuesIn(kRuns),
                         [](const ::testing::TestParamInfo<E2ERun>& p) { return std::string(p.param.name); });

}  // namespace
