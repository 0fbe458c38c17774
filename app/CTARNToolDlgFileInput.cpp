// The "Load log" command of the main dialog: the trace file is chosen, its parts are checked to
// form one set, and the editor is opened on the configuration imported from it.
#include <filesystem>
#include <string>
#include <system_error>

#include "app/CTARNToolDlg.h"
#include "app/TracePartSet.h"
#include "editor/CConstitutionDlg.h"
#include "files/CFileOperation.h"
#include "platform/core/Folder.h"
#include "platform/core/TraceLog.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/Guard.h"
#include "platform/ui/MessageBox.h"
#include "resources/StringTable.h"

namespace {

constexpr int kLoadLog = 1001;
constexpr int kMsgInstallLha = 6640;
constexpr int kMsgLogInaccurate = 6621;
constexpr int kMsgSystemError = 6699;
// CheckTraceFile after an exception, whose message has been shown.
constexpr int kCheckFailed = 99;

constexpr int kImported = 0;
constexpr int kImportCancelled = 1;

const char* const kTraceFilter = "Simple Trace Files(*.dat)|*.dat|";
const char* const kTraceExtension = "dat";

// The start folder of the file dialog: the program's folder, or the working folder when that
// is gone.
std::string StartFolder() {
    const std::string folder = core::ProgramFolder();
    std::error_code ec;
    return std::filesystem::is_directory(folder, ec) ? folder : std::string();
}

// Disables OK, Cancel and "Load log" of the main dialog while the import runs, and enables them
// again on every way out, an exception included.
class CommandsDisabled {
  public:
    explicit CommandsDisabled(ui::Window& dlg) : m_Dlg(dlg) { Enable(false); }
    ~CommandsDisabled() {
        try {
            Enable(true);
        } catch (...) {
            TraceLog("CTARNToolDlg::OnBnClickedFileInput, SYSTEM_ERR");
        }
    }
    CommandsDisabled(const CommandsDisabled&) = delete;
    CommandsDisabled& operator=(const CommandsDisabled&) = delete;

  private:
    void Enable(bool enable) {
        for (int id : {ui::kIdOk, ui::kIdCancel, kLoadLog}) m_Dlg.EnableItem(id, enable);
    }
    ui::Window& m_Dlg;
};

}  // namespace

bool CTARNToolDlg::IsLhaLibraryPresent() const {
    return CFileOperation::IsLhaLibraryPresent();
}

int CTARNToolDlg::CheckTraceFile(const std::string& path) {
    TraceLog("CTARNToolDlg::CheckTraceFile, FUNC_IN");
    int result = kCheckFailed;
    try {
        result = trace_parts::CheckTraceParts(path, m_TraceFilePath);
    } catch (...) {
        // Never an import after a failed check: no part 0 is kept.
        m_TraceFilePath.clear();
        ui::ReportSystemError("CTARNToolDlg::CheckTraceFile");
    }
    TraceLog("CTARNToolDlg::CheckTraceFile, FUNC_OUT, result:" + std::to_string(result));
    return result;
}

void CTARNToolDlg::OnBnClickedFileInput() {
    TraceLog("CTARNToolDlg::OnBnClickedFileInput, FUNC_IN");
    CConstitutionDlg editor;
    if (!IsLhaLibraryPresent()) {
        ui::MessageBox(res::LanguageId(kMsgInstallLha, m_Language), ui::Icon::Stop);
        return;
    }
    ui::FileDialog fileDlg(true, kTraceExtension, "", kTraceFilter, this);
    fileDlg.SetInitialDir(StartFolder());
    const CommandsDisabled disabled(*this);
    while (fileDlg.DoModal() == ui::kIdOk) {
        const int check = CheckTraceFile(fileDlg.GetPathName());
        if (check != trace_parts::kOneSet) {
            if (check != kCheckFailed)
                ui::MessageBox(res::LanguageId(kMsgLogInaccurate, m_Language), ui::Icon::Stop);
            continue;
        }
        editor.Set_Language(m_Language);
        editor.Set_TraceFilePath(m_TraceFilePath);
        editor.m_IniSetting = m_IniSetting;
        const int imported = editor.Initialize(1);
        if (imported == kImported) {
            if (editor.DoModal() == ui::kModalFailed)
                ui::MessageBox(res::LanguageId(kMsgSystemError, m_Language), ui::Icon::Stop);
            break;
        }
        if (imported == kImportCancelled) break;
    }
    TraceLog("CTARNToolDlg::OnBnClickedFileInput, FUNC_OUT");
}
