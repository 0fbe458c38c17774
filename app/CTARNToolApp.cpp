/*
 * Application start-up takes the named single-instance lock, loads the settings from the program
 * folder, then runs the main dialog with a copy of them. InitInstance stops at the first step that
 * fails, after a stop message, and returns false in every case; ExitInstance releases the lock.
 */
#include "app/CTARNToolApp.h"

#include "app/CTARNToolDlg.h"
#include "platform/core/TraceLog.h"
#include "platform/core/Folder.h"
#include "platform/ui/MessageBox.h"

namespace {

constexpr int kMsgAlreadyRunning = 7722;
constexpr int kMsgSystemError = 7723;

void ShowStop(int englishId) {
    ui::MessageBox(englishId, ui::Icon::Stop);
}

}  // namespace

CTARNToolApp::CTARNToolApp() : m_Mutex("TARN____TOOL") {}

bool CTARNToolApp::InitInstance() {
    TraceLog("CTARNToolApp::InitInstance, FUNC_IN");
    switch (m_Mutex.Acquire()) {
        case core::InstanceLock::Result::Acquired:
            break;
        case core::InstanceLock::Result::AlreadyHeld:
            ShowStop(kMsgAlreadyRunning);
            return false;
        case core::InstanceLock::Result::Failed:
            // Without the lock the single-instance rule cannot hold: refuse to run.
            TraceLog("CTARNToolApp::InitInstance, " + m_Mutex.Detail());
            ShowStop(kMsgSystemError);
            return false;
    }
    // LoadIniFile is handed ShowStop to report its own errors; a result of 0 ends the start-up
    // before any dialog is shown.
    if (m_IniSetting.LoadIniFile(core::ProgramFolder(), ShowStop) == 0) return false;
    RunMainDialog();
    TraceLog("CTARNToolApp::InitInstance, FUNC_OUT");
    return false;
}

void CTARNToolApp::RunMainDialog() {
    CTARNToolDlg dlg;
    // The dialog works on its own copy of the settings, so the application's record is not changed
    // by it.
    dlg.m_IniSetting = m_IniSetting;
    dlg.DoModal();
}

int CTARNToolApp::ExitInstance() {
    m_Mutex.Release();
    return 0;
}
