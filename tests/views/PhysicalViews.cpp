/*
 * Builds what the offscreen physical-view tests combine: a host dialog holding a single
 * placeholder control, unit records placed only physically, a model with a chosen rack list and
 * units, and a view made by class name in that placeholder.
 */
#include "tests/views/PhysicalViews.h"

#include "model/ModelFactory.h"
#include "views/ViewClasses.h"

namespace viewtest {
namespace {

res::DialogTemplate HostTemplate() {
    using enum res::ControlKind;
    // The placeholder keeps a 4-unit margin on every side: 4 + 264 + 4 = 272 across and 4 + 318 +
    // 4 = 326 down.
    return {.id = 0,
            .cx = 272,
            .cy = 326,
            .caption = "Host",
            .fontFace = "ＭＳ Ｐゴシック",
            .fontPoints = 9,
            .controls = {{EditorSizeHost::kPlaceholder, Static, 4, 4, 264, 318, 0, ""}}};
}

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
    // The new configuration's racks are dropped so the rack count is exactly racks; a rack past
    // the end of sizes gets 42, so racks = 3 with sizes {20} gives 20, 42, 42.
    model->m_RackData.clear();
    for (int r = 0; r < racks; ++r)
        model->m_RackData.push_back({r, r < static_cast<int>(sizes.size()) ? sizes[r] : 42});
    model->m_ConstData = units;
    return model;
}

PhysicalRackView* MakePhysicalView(std::string_view className, ui::Window& host, CConstCtrl_Base& model,
                                   int code, const CIniSetting& settings, DiagramEditor& editor) {
    const ui::ViewClass* cls = ViewClassNamed(className);
    // An unknown class name returns null here, before any view is made.
    if (!cls) return nullptr;
    return MakeViewOf<PhysicalRackView>(*cls, host, EditorSizeHost::kPlaceholder, model, code, settings,
                                        editor);
}

}  // namespace viewtest
