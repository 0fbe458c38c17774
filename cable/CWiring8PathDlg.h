// CWiring8PathDlg.h: the cable figure dialog of the eight-path model (OKT R280): the cable
// figure dialog with a third row of path buttons and counts for paths 4 to 7, enabled with the
// editor's TRZ option on and gone, with the rows above closing up, when the model does not offer
// the option. It shows the eight-path figure and accepts no other model.
#pragma once

#include "cable/CWiringDlg.h"

class CWiring8PathDlg : public CWiringDlg {
  public:
    explicit CWiring8PathDlg(ui::Window* parent = nullptr);

    // The editor's TRZ option: 1 on, 0 off.
    void Set_ONOFF_TRZ(int onOff);

    int m_ONOFF_TRZ = 0;

  protected:
    bool AcceptsModel() const override;
    std::string TitleText() const override;
    bool UsesClusterCaptions() const override { return true; }
    const ui::ViewClass* ViewClassToShow() const override;
    void ArrangePaths() override;
    void PrepareView(WiringView& view) override;
    bool OnInitDialog() override;

  private:
    void OnBnClickedPath4();
    void OnBnClickedPath5();
    void OnBnClickedPath6();
    void OnBnClickedPath7();
};
