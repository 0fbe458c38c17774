/*
 * Builds a two-part packed ORN250 trace in a folder of its own and opens its second part through
 * the main dialog's Load log. It then accepts the rack-count dialog and expects the editor on the
 * imported plan. The program must end with status 0, write nothing and leave the trace folder as
 * it was.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/EditorSession.h"
#include "tests/files/TraceBuilder.h"
#include "tests/support/TempDir.h"

namespace {

using namespace trace_test;
using e2e::kPatience;

// A trace of an ORN250 array in two parts, its blocks packed by jlha as the array packs them.
void WriteOrn250Trace(const testing_support::TempDir& dir) {
    const std::string uwwn = Uwwn({"BOX00000", "BOX00001", "BOX00002", "BOX00003"});
    const std::string di2o = Di2o({{19, 0, 0}, {22, 1, 1}, {2, 2, 2}, {1, 3, 2}, {18, 4, 3}, {19, 5, 0}});
    // Part 0 says more parts follow (more = 1) and holds CHKF and UWWN; part 1 ends the trace
    // (more = 0) and holds DI2O.
    dir.Write("LOG_1.dat", Header({.version = "V940000D", .traceNo = 3, .partNo = 0, .more = 1}) +
                               PackedBlock("CHKF", 3, 0, Chkf("SER250", 0)) +
                               PackedBlock("UWWN", 3, 0, uwwn));
    dir.Write("LOG_2.dat", Header({.version = "V940000D", .traceNo = 3, .partNo = 1, .more = 0}) +
                               PackedBlock("DI2O", 3, 0, di2o));
}

TEST(LoadLogE2E, ASplitPackedTraceOpensTheEditorOnItsPlan) {
    testing_support::TempDir traces;
    WriteOrn250Trace(traces);
    // Listed before the run, so the last check shows the program added or removed no entry in the
    // trace folder.
    const auto tracesBefore = testing_support::EntriesOf(traces.Path());
    e2e::Harness h(TARN_TOOL, TARN_SETTINGS);
    const e2e::Session session = e2e::StartMainDialog(h);
    ASSERT_TRUE(session.failure.empty()) << session.failure;
    const std::string& main = session.main;

    // The model list has the focus; "Load log" comes after the box code edit.
    h.Key(main, "Tab");
    h.Key(main, "Tab");
    h.Key(main, "space");
    const auto files = h.WaitForWindow("Open", kPatience);
    ASSERT_TRUE(files) << "no file dialog";
    // The last part of the trace is the one opened; the editor is expected to follow from it.
    e2e::TypeOpenPath(h, *files, traces.File("LOG_2.dat"));

    const auto racks = h.WaitForWindow("ORN250 Rack size", kPatience);
    ASSERT_TRUE(racks) << "no rack-count dialog";
    h.Screenshot("rack-count");
    // Return takes the dialog's default and accepts the rack count it offers.
    h.Key(*racks, "Return");

    const auto editor = h.WaitForWindow("ORN250 Configuration", kPatience);
    ASSERT_TRUE(editor) << "no editor on the imported plan";
    h.Screenshot("imported-editor");
    const std::string closing = e2e::CloseEditor(h, {.main = main, .editor = *editor, .failure = {}});
    ASSERT_TRUE(closing.empty()) << closing;
    e2e::PressLastControl(h, main);
    EXPECT_EQ(h.WaitForExit(kPatience), 0);
    EXPECT_TRUE(h.FilesWritten().empty());
    EXPECT_EQ(testing_support::EntriesOf(traces.Path()), tracesBefore);
}

}  // namespace
