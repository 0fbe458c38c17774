// The Base command end to end: counts typed into the drive box count dialog with the real
// keyboard, the built configuration saved through the save dialog and compared byte for byte.
#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/EditorSession.h"

namespace {

using e2e::kPatience;

// Replaces the text of the focused count field and moves on to the next control.
void TypeCount(e2e::Harness& h, const std::string& window, const std::string& digits) {
    h.Key(window, "ctrl+a");
    h.Key(window, "BackSpace");
    h.Key(window, digits);
    h.Key(window, "Tab");
}

TEST(BaseCommandE2E, CountsTypedForRealAreBuiltAndSaved) {
    e2e::Harness h(TARN_TOOL, TARN_SETTINGS);
    const e2e::Session session = e2e::StartEditor(h, 11, "ORN250 Configuration");
    ASSERT_TRUE(session.failure.empty()) << session.failure;
    const std::string& editor = session.editor;

    // The first control has the focus: Edit, then Load, Save and Base.
    for (const char* key : {"Tab", "Tab", "Tab", "space"}) h.Key(editor, key);
    const auto counts = h.WaitForWindow("Number of Drive Box", kPatience);
    ASSERT_TRUE(counts) << "no drive box count dialog";
    // QLE, QLA, QLI, QLO, QLY, then OK.
    TypeCount(h, *counts, "2");
    TypeCount(h, *counts, "0");
    TypeCount(h, *counts, "1");
    TypeCount(h, *counts, "0");
    TypeCount(h, *counts, "1");
    h.Screenshot("base-counts");
    h.Key(*counts, "space");
    h.Screenshot("base-built");

    // Save: the button before Base.
    h.Key(editor, "shift+Tab");
    h.Key(editor, "space");
    const auto save = h.WaitForWindow("Save As", kPatience);
    ASSERT_TRUE(save) << "no save dialog";
    const std::string path = h.WorkingFolder() + "/built.csv";
    e2e::TypeSavePath(h, *save, path);
    EXPECT_EQ(e2e::WaitForFile(path),
              "5,0,1,0,0\r\n"
              "42,42,42,42,42,42,42,42,42,42\r\n"
              "-2,-2,0,0,ORN250,,,\r\n"
              "0,0,0,1,QLY,#00,,\r\n"
              "0,1,0,4,QLE,#03,,\r\n"
              "1,0,0,2,QLI,#01,,A\r\n"
              "2,0,0,2,QLI,#01,,B\r\n"
              "3,0,0,3,QLE,#02,,\r\n");
}

}  // namespace
