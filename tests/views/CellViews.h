// CellViews.h: small diagram views for the cell tests: form views with a few cells of a real
// grid that implement the diagram view interface, a host dialog with both placeholders and a
// Create button, and an editor that records what the cells ask of it.
#pragma once

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "platform/ui/Dialog.h"
#include "platform/ui/FormView.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Ids.h"
#include "resources/DialogTemplate.h"
#include "tests/views/FakeDiagram.h"
#include "views/CEditForDaD.h"
#include "views/DiagramEditor.h"

namespace viewtest {

inline constexpr int kLogiHost = 1012, kPhysiHost = 1015, kCreate = 1010;

inline res::DialogTemplate CellHostTemplate() {
    using enum res::ControlKind;
    return {.id = 0,
            .cx = 300,
            .cy = 120,
            .caption = "Host",
            .fontFace = "Courier New",
            .fontPoints = 9,
            .controls = {{kLogiHost, Static, 4, 4, 140, 80, 0, ""},
                         {kPhysiHost, Static, 150, 4, 140, 80, 0, ""},
                         {kCreate, PushButton, 4, 90, 40, 14, 0, "Create"}}};
}

class CellHostDlg : public ui::Dialog {
  public:
    CellHostDlg() : ui::Dialog(CellHostTemplate()) {}
};

// Cells of the given ids, 30 x 12 dialog units each, four to a row.
inline res::DialogTemplate CellTemplate(const std::vector<int>& ids) {
    using namespace res::style;
    res::DialogTemplate t{.id = 0,
                          .cx = 130,
                          .cy = 70,
                          .caption = "",
                          .fontFace = "Courier New",
                          .fontPoints = 9,
                          .style = 0,
                          .controls = {}};
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const int x = 2 + 31 * static_cast<int>(i % 4), y = 2 + 13 * static_cast<int>(i / 4);
        t.controls.push_back({ids[i], res::ControlKind::Edit, x, y, 30, 12,
                              kBorder | kReadOnly | kCenter | kMultiLine, std::to_string(ids[i])});
    }
    return t;
}

// A logical ORN250-like view (four paths) or a ten-rack physical view with a few cells.
template <bool Logical>
class CellView : public ui::FormView, public FakeDiagram {
  public:
    static std::vector<int> Ids() {
        return Logical ? std::vector<int>{4000, 4001, 4002, 4003, 4004, 4005}
                       : std::vector<int>{5000, 5001, 5002, 5021, 5022};
    }
    CellView()
        : ui::FormView(CellTemplate(Ids())),
          FakeDiagram(
              Logical ? Traits{.overLimitIds = 5, .overLimitMarks = 5, .blue = true, .overLimitColor = true}
                      : Traits{.logical = false,
                               .overLimitIds = 5,
                               .overLimitMarks = 5,
                               .blue = true,
                               .overLimitColor = true,
                               .grid = CellGrid::Physical(10, 21)}) {}

    void OnInitialUpdate() override {
        for (int id : Ids()) cells[id].SetUp(*this, id, *this);
    }
    ui::DropEffect OnDragOver(const ui::DataObject&, ui::Point point) override {
        dragOverPoints.push_back(point);
        if (throwInDragOver) throw std::runtime_error("drag over");
        return dragOverEffect;
    }
    void Repaint() override { Invalidate(); }

    std::map<int, CEditForDaD> cells;
    std::vector<ui::Point> dragOverPoints;
    ui::DropEffect dragOverEffect = ui::DropEffect::Copy;
    bool throwInDragOver = false;
};
using LogiCellView = CellView<true>;
using PhysiCellView = CellView<false>;

class FakeEditor : public DiagramEditor {
  public:
    int Get_Edit_Mode() const override { return editMode; }
    void Set_Edit_Mode(int mode) override { editMode = mode; }
    void SetSelectColor(int selectID, int dropID) override { selections.emplace_back(selectID, dropID); }
    DiagramView* LogiView() const override { return logi; }
    DiagramView* PhysiView() const override { return physi; }
    int RunSelectDrive(CConstCtrl_Base&, const CIniSetting& settings, int language,
                       const SelectDriveRequest& request) override {
        requests.push_back(request);
        requestSettings = settings;
        requestLanguage = language;
        return selectDriveResult;
    }

    int editMode = 0;
    DiagramView* logi = nullptr;
    DiagramView* physi = nullptr;
    std::vector<std::pair<int, int>> selections;
    std::vector<SelectDriveRequest> requests;
    CIniSetting requestSettings;
    int requestLanguage = -1;
    int selectDriveResult = ui::kIdCancel;
};

// A view of class cls in a frame over placeholder of host, showing model (of modelCode) in
// English, whose cells reach editor; null when cls does not make a V.
template <class V>
V* MakeViewOf(const ui::ViewClass& cls, ui::Window& host, int placeholder, CConstCtrl_Base& model,
              int modelCode, const CIniSetting& settings, DiagramEditor& editor) {
    ui::Frame& frame = ui::Frame::Create(host, host.ItemRect(placeholder));
    auto* view = dynamic_cast<V*>(frame.CreateView(cls));
    if (!view) return nullptr;
    view->m_Model = modelCode;
    view->m_Language = 1;
    view->m_cls_ConstCtrl = &model;
    view->m_IniSetting = settings;
    view->OnInitialUpdate();
    view->m_cls_ConstitutionDlg = &editor;
    return view;
}

// A view of class V made as MakeViewOf makes it.
template <class V>
V* MakeCellView(ui::Window& host, int placeholder, CConstCtrl_Base& model, int modelCode,
                const CIniSetting& settings, DiagramEditor& editor) {
    return MakeViewOf<V>(ui::ViewClassOf<V>(), host, placeholder, model, modelCode, settings, editor);
}

}  // namespace viewtest
