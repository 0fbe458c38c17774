#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include <string>

#include "tests/e2e/EditorSession.h"

namespace {

using e2e::kPatience;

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
    const e2e::Session session = e2e::StartEditor(h, run.modelDowns, run.editorTitle, run.languageKeys);
    ASSERT_TRUE(session.failure.empty()) << session.failure;
    const std::string shot = h.Screenshot(std::string("editor-") + run.name);
    // Kept for a look when asked for: the editor with its diagrams.
    if (const char* dir = std::getenv("TARN_SHOT_DIR"))
        std::filesystem::copy_file(shot, std::filesystem::path(dir) / std::filesystem::path(shot).filename(),
                                   std::filesystem::copy_options::overwrite_existing);
    // The main dialog stays; its Cancel ends the program.
    const std::string closing = e2e::CloseEditor(h, session);
    ASSERT_TRUE(closing.empty()) << closing;
    e2e::PressLastControl(h, session.main);
    EXPECT_EQ(h.WaitForExit(kPatience), 0);
    EXPECT_TRUE(h.FilesWritten().empty());
}

const E2ERun kRuns[] = {
    {"EnglishOktR210", "", 0, "OKT R210\\(2\\.5\" drive deployment\\) Configuration"},
    {"EnglishOrn250", "", 11, "ORN250 Configuration"},
    {"JapaneseOrn250", "Down", 11, "ORN250構成図"},
    {"JapaneseOrnQxQl72", "Down", 13, "ORN QX\\(QL72搭載\\)構成図"},
};

INSTANTIATE_TEST_SUITE_P(Runs, MainDialogE2E, ::testing::ValuesIn(kRuns),
                         [](const ::testing::TestParamInfo<E2ERun>& p) { return std::string(p.param.name); });

}  // namespace
