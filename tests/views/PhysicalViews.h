// PhysicalViews.h: the physical view classes of two to ten racks made by name in a frame over a
// placeholder of the editor's size, over a model of a chosen code, rack count and units, for the
// offscreen view tests.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "model/CConstCtrl_Base.h"
#include "platform/ui/Dialog.h"
#include "tests/views/CellViews.h"
#include "views/PhysicalRackView.h"

namespace viewtest {

// A dialog with one placeholder of the editor's physical placeholder size.
class EditorSizeHost : public ui::Dialog {
  public:
    static constexpr int kPlaceholder = 1015;
    EditorSizeHost();
};

// A unit placed in the physical diagram only.
UnitRecord PlacedUnit(const std::string& type, const std::string& id, const std::string& serial, int rack,
                      int height);

// A model of code whose racks (of size 42 unless sizes says) hold units and nothing else.
std::unique_ptr<CConstCtrl_Base> PlanOf(int code, int racks, const std::vector<UnitRecord>& units,
                                        const CIniSetting& settings, const std::vector<int>& sizes = {});

// Makes a view of the class named className in English over model; null for an unknown name.
PhysicalRackView* MakePhysicalView(std::string_view className, ui::Window& host, CConstCtrl_Base& model,
                                   int code, const CIniSetting& settings, DiagramEditor& editor);

}  // namespace viewtest
