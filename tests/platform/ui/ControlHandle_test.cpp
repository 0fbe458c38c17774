/*
 * Checks ui::ControlHandle, which names a control by its window and id. It enables and disables
 * the control while both exist. Once the control or its window is destroyed, or for a
 * default-built handle, its calls do nothing and both IsAlive and IsWindowEnabled give false.
 */
#include "platform/ui/ControlHandle.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/ui/testing/Testing.h"
#include "tests/platform/ui/TestViews.h"

namespace {

using namespace uitest;
namespace t = ui::test;

TEST(ControlHandle, EnablesTheControlOfItsWindow) {
    t::Reset();
    HostDlg host;
    ASSERT_TRUE(t::Open(host));
    const ui::ControlHandle handle(host, kOther);
    EXPECT_EQ(handle.GetDlgCtrlID(), kOther);
    handle.EnableWindow(false);
    EXPECT_FALSE(host.IsItemEnabled(kOther));
    EXPECT_FALSE(handle.IsWindowEnabled());
    handle.EnableWindow(true);
    EXPECT_TRUE(host.IsItemEnabled(kOther));
    EXPECT_TRUE(handle.IsWindowEnabled());
}

TEST(ControlHandle, IsHarmlessOnceTheControlOrTheWindowHasEnded) {
    t::Reset();
    auto host = std::make_unique<HostDlg>();
    ASSERT_TRUE(t::Open(*host));
    const ui::ControlHandle handle(*host, kOther);
    const ui::ControlHandle copy = handle;
    // Ending only the control is enough to make the handle dead, although the window still stands.
    host->DestroyItem(kOther);
    EXPECT_FALSE(handle.IsAlive());
    handle.EnableWindow(true);
    EXPECT_FALSE(handle.IsWindowEnabled());
    host.reset();
    // The copy outlives the dialog itself, and its call is ignored.
    copy.EnableWindow(true);
    EXPECT_FALSE(copy.IsAlive());
    const ui::ControlHandle none;
    none.EnableWindow(true);
    EXPECT_FALSE(none.IsAlive());
}

}  // namespace
