#include "tests/views/PhysicalViews.h"

#include "model/ModelFactory.h"
#include "views/CConstPhysiMH10Dlg.h"
#include "views/CConstPhysiMH3Dlg.h"
#include "views/CConstPhysiMH4Dlg.h"
#include "views/CConstPhysiMH5Dlg.h"
#include "views/CConstPhysiMH6Dlg.h"
#include "views/CConstPhysiMH7Dlg.h"
#include "views/CConstPhysiMH8Dlg.h"
#include "views/CConstPhysiMH9Dlg.h"
#include "views/CConstPhysiPQ500SDlg.h"
#include "views/CConstPhysiSDlg.h"
#include "views/CConstPhysiXSDlg.h"

namespace viewtest {
namespace {

res::DialogTemplate HostTemplate() {
    using enum res::ControlKind;
    return {.id = 0,
            .cx = 272,
            .cy = 326,
            .caption = "Host",
            .fontFace = "ＭＳ Ｐゴシック",
            .fontPoints = 9,
            .controls = {{EditorSizeHost::kPlaceholder, Static, 4, 4, 264, 318, 0, ""}}};
}

struct Named {
    std::string_view name;
    const ui::ViewClass& (*cls)();
};
constexpr Named kClasses[] = {
    {"CConstPhysiXSDlg", &ui::ViewClassOf<CConstPhysiXSDlg>},
    {"CConstPhysiPQ500SDlg", &ui::ViewClassOf<CConstPhysiPQ500SDlg>},
    {"CConstPhysiSDlg", &ui::ViewClassOf<CConstPhysiSDlg>},
    {"CConstPhysiMH3Dlg", &ui::ViewClassOf<CConstPhysiMH3Dlg>},
    {"CConstPhysiMH4Dlg", &ui::ViewClassOf<CConstPhysiMH4Dlg>},
    {"CConstPhysiMH5Dlg", &ui::ViewClassOf<CConstPhysiMH5Dlg>},
    {"CConstPhysiMH6Dlg", &ui::ViewClassOf<CConstPhysiMH6Dlg>},
    {"CConstPhysiMH7Dlg", &ui::ViewClassOf<CConstPhysiMH7Dlg>},
    {"CConstPhysiMH8Dlg", &ui::ViewClassOf<CConstPhysiMH8Dlg>},
    {"CConstPhysiMH9Dlg", &ui::ViewClassOf<CConstPhysiMH9Dlg>},
    {"CConstPhysiMH10Dlg", &ui::ViewClassOf<CConstPhysiMH10Dlg>},
};

}  // namespace

EditorSizeHost::EditorSizeHost() : ui::Dialog(HostTemplate()) {}

UnitRecord PlacedUnit(const std::string& type, const std::string& id, const std::string& serial, int rack,
                      int height) {
    return {.UnitData = type,
            .UnitID = id,
            .SerialNo = serial,
            .QLI_ID = "",
            .L_PathNo = kNotPlaced,
            .L_Height = kNotPlaced,
            .P_RackNo = rack,
            .P_Height = height};
}

std::unique_ptr<CConstCtrl_Base> PlanOf(int code, int racks, const std::vector<UnitRecord>& units,
                                        const CIniSetting& settings, const std::vector<int>& sizes) {
    auto model = CreateNewConfiguration(code, settings, "");
    model->m_RackData.clear();
    for (int r = 0; r < racks; ++r)
        model->m_RackData.push_back({r, r < static_cast<int>(sizes.size()) ? sizes[r] : 42});
    model->m_ConstData = units;
    return model;
}

PhysicalRackView* MakePhysicalView(std::string_view className, ui::Window& host, CConstCtrl_Base& model,
                                   int code, const CIniSetting& settings, DiagramEditor& editor) {
    for (const Named& n : kClasses)
        if (n.name == className)
            return MakeViewOf<PhysicalRackView>(n.cls(), host, EditorSizeHost::kPlaceholder, model, code,
                                                settings, editor);
    return nullptr;
}

}  // namespace viewtest
