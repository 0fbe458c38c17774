// DiagramEditor.h: what the diagram cells need of the editor that hosts their views: its active
// diagram, the cell colours, the two views and the box selection dialog. The editor implements
// it, so the views need nothing of the editor's own code.
#pragma once

#include <string>

class CConstCtrl_Base;
class CIniSetting;
class DiagramView;

// The position and the unit a right click opens the box selection dialog for.
struct SelectDriveRequest {
    int position = 0;  // the path or the rack
    int height = 0;
    int diagram = 0;  // 0 logical, 1 physical
    std::string unitData;
    std::string qliId;
    std::string serialNo;
};

class DiagramEditor {
  public:
    DiagramEditor() = default;
    DiagramEditor(const DiagramEditor&) = delete;
    DiagramEditor& operator=(const DiagramEditor&) = delete;
    virtual ~DiagramEditor() = default;

    // The active diagram: 0 none, 1 logical, 2 physical.
    virtual int Get_Edit_Mode() const = 0;
    virtual void Set_Edit_Mode(int editMode) = 0;
    // The selected cell and the target of an accepted move (0: none) turn gold in both views,
    // with the marks the views hold.
    virtual void SetSelectColor(int selectID, int dropID) = 0;
    // The views the editor shows; null while there is none.
    virtual DiagramView* LogiView() const = 0;
    virtual DiagramView* PhysiView() const = 0;
    // Runs the box selection dialog on model with the cell's settings and language; its result:
    // OK after it placed the user's choice, Cancel, or -1 when it cannot be made.
    virtual int RunSelectDrive(CConstCtrl_Base& model, const CIniSetting& settings, int language,
                               const SelectDriveRequest& request) = 0;
};
