#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/EditorSession.h"

namespace {

using e2e::kMainTitle;
using e2e::kPatience;

// The new ORN250 plan, saved through the real save dialog with the name it proposes, in the
// program's folder, byte for byte.
TEST(EditorSaveE2E, TheNewPlanSavedThroughTheSaveDialog) {
    e2e::Harness h(TARN_TOOL, TARN_SETTINGS);
    const e2e::Session session = e2e::StartEditor(h, 11, "ORN250 Configuration");
    ASSERT_TRUE(session.failure.empty()) << session.failure;
    const std::string &main = session.main, &editor = session.editor;

    // From the first control (the logical Edit button) past Load to Save.
    for (const char* key : {"Tab", "Tab", "space"}) h.Key(editor, key);
    const auto save = h.WaitForWindow("Save As", kPatience, editor);
    h.Screenshot("save-dialog");
    ASSERT_TRUE(save) << "no save dialog";
    h.Key(*save, "Return");

    const std::string bytes = e2e::WaitForFile(h.ProgramFolder() + "/ORN250.csv");
    EXPECT_EQ(bytes,
              "5,0,1,0,0\r\n"
              "42,42,42,42,42,42,42,42,42,42\r\n"
              "-2,-2,0,0,ORN250,,,\r\n"
              "0,0,0,1,QLA,#00,,\r\n");

    // Save kept the focus: back past Load and the logical Edit button to End, the last control.
    for (const char* key : {"shift+Tab", "shift+Tab", "shift+Tab", "space"}) h.Key(editor, key);
    const auto question = h.WaitForWindow(kMainTitle, kPatience, main);
    ASSERT_TRUE(question) << "no question before closing";
    h.Key(*question, "Return");
    ASSERT_TRUE(h.WaitForWindow(kMainTitle, kPatience));
    e2e::PressLastControl(h, main);
    EXPECT_EQ(h.WaitForExit(kPatience), 0);
}

}  // namespace
