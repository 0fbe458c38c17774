// CTARNToolDlg.h: the main dialog: asks for the language, lists the models the settings offer,
// takes an optional box code, and opens the configuration editor. It stays open while and after
// the editor runs; only Cancel (or its close box) ends it and with it the program.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/Dialog.h"
#include "platform/ui/Font.h"
#include "settings/CIniSetting.h"

class CTARNToolDlg : public ui::Dialog {
  public:
    CTARNToolDlg();

    int Get_Language() const { return m_Language; }
    int Get_Model() const { return m_Model; }
    // The ModelCode of each entry of the model list, by position.
    const std::vector<int>& PositionTable() const { return m_PositionTable; }

    // Whether the trace parts in the folder of the chosen file form one set (0), else 5 or 11,
    // or a failure after the system-error message; the path of part 0 is stored on 0 and
    // emptied otherwise. Virtual so that tests can make it fail.
    virtual int CheckTraceFile(const std::string& path);
    const std::string& Get_TraceFilePath() const { return m_TraceFilePath; }

    // The dialog's own settings record, copied in by the start-up.
    CIniSetting m_IniSetting;

  protected:
    bool OnInitDialog() override;
    // Esc and the right mouse button are swallowed.
    bool PreTranslateMessage(const ui::Message& msg) override;
    // The presence test of the LHA library that the import needs; tests replace it.
    virtual bool IsLhaLibraryPresent() const;

  private:
    void OnBnClickedOk();
    void OnBnClickedCancel();
    void OnCbnSelchangeModel();
    // "Load log": the editor on a configuration imported from a maintenance trace.
    void OnBnClickedFileInput();

    void SetCaptions();
    void FillModelList();
    // The model code of the selected entry into m_Model; false with no selection.
    bool ReadSelectedModel();

    // The path of part 0 of the trace, found by the part-set check.
    std::string m_TraceFilePath;
    int m_Language = 0;
    int m_Model = 0;
    ui::Font m_Font;
    std::vector<int> m_PositionTable;
};
