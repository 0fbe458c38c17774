/*
 * Tests application start-up: a second instance is refused with a message before settings are
 * read, and the first instance's lock is left alone. A normal run loads the settings, shows the
 * language dialog and holds the single-instance lock until ExitInstance. The fixture points
 * XDG_RUNTIME_DIR at a temporary folder so the lock cannot collide with other runs. TearDown
 * restores or unsets the variable.
 */
#include "app/CTARNToolApp.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "app/CLanguageDlg.h"
#include "platform/core/InstanceLock.h"
#include "platform/ui/testing/Testing.h"
#include "tests/support/TempDir.h"

namespace {

namespace t = ui::test;
using core::InstanceLock;

// The lock name the application itself takes, as the AlreadyHeld checks show.
constexpr const char* kLockName = "TARN____TOOL";
constexpr int kAlreadyRunningEn = 7722;

// The single-instance lock lives in a run-time folder of the test's own; the settings file is
// the bundled one beside the test program.
class AppStartUp : public ::testing::Test {
  protected:
    void SetUp() override {
        t::Reset();
        // The old value is kept so that TearDown can restore it, or unset the variable if there
        // was none.
        if (const char* old = std::getenv("XDG_RUNTIME_DIR")) m_OldRuntime = old;
        ::setenv("XDG_RUNTIME_DIR", m_Runtime.Path().c_str(), 1);
    }
    void TearDown() override {
        if (m_OldRuntime) {
            ::setenv("XDG_RUNTIME_DIR", m_OldRuntime->c_str(), 1);
        } else {
            ::unsetenv("XDG_RUNTIME_DIR");
        }
    }

    // Probes the lock with a separate object; AlreadyHeld means some other holder has it.
    static InstanceLock::Result TryLock() { return InstanceLock(kLockName).Acquire(); }

  private:
    testing_support::TempDir m_Runtime;
    std::optional<std::string> m_OldRuntime;
};

TEST_F(AppStartUp, ASecondInstanceSaysSoBeforeReadingSettingsAndLeavesTheFirstAlone) {
    InstanceLock first(kLockName);
    ASSERT_EQ(first.Acquire(), InstanceLock::Result::Acquired);
    CTARNToolApp second;
    EXPECT_FALSE(second.InitInstance());
    ASSERT_EQ(t::Messages().size(), 1u);
    EXPECT_EQ(t::Messages()[0].id, kAlreadyRunningEn);
    EXPECT_EQ(t::Messages()[0].text, "Tarn tool is already running.");
    EXPECT_EQ(t::Messages()[0].icon, ui::Icon::Stop);
    // The empty English name shows that the settings were never read.
    EXPECT_TRUE(second.m_IniSetting.m_CE1.empty());
    second.ExitInstance();
    // The second instance's ExitInstance must not release a lock it never took.
    EXPECT_EQ(TryLock(), InstanceLock::Result::AlreadyHeld);
}

TEST_F(AppStartUp, LoadsTheSettingsRunsTheMainDialogAndHoldsTheLockUntilExit) {
    CTARNToolApp app;
    bool languageAsked = false;
    t::AnswerNextDialogOf<CLanguageDlg>([&languageAsked](CLanguageDlg& d) {
        languageAsked = true;
        // Cancelling the language dialog ends the main dialog, so InitInstance returns false
        // without any message.
        t::Click(d, ui::kIdCancel);
    });
    EXPECT_FALSE(app.InitInstance());
    EXPECT_TRUE(languageAsked);
    EXPECT_TRUE(t::Messages().empty());
    // The bundled settings file names English model 1 "ORN210".
    EXPECT_EQ(app.m_IniSetting.m_CE1, "ORN210");
    // Only the main dialog's copy gets a language.
    EXPECT_TRUE(app.m_IniSetting.m_CTL1.empty());
    EXPECT_EQ(TryLock(), InstanceLock::Result::AlreadyHeld);
    app.ExitInstance();
    EXPECT_EQ(TryLock(), InstanceLock::Result::Acquired);
}

}  // namespace
