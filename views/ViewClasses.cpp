/*
 * Looks up a diagram view class by the name the editor's view choice uses, in a fixed table of
 * names paired with class getters. ViewClassNamed walks the table in order and compares names
 * exactly, so the first matching entry wins and an unlisted name gives null. Each entry holds a
 * function that returns the class by reference, and that getter is called only when its name
 * matches.
 */
#include "views/ViewClasses.h"

#include "views/CConstLogiMHDlg.h"
#include "views/CConstLogiPQ500HDlg.h"
#include "views/CConstLogiPQ500MDlg.h"
#include "views/CConstLogiPQ500SDlg.h"
#include "views/CConstLogiPQDlg.h"
#include "views/CConstLogiSDlg.h"
#include "views/CConstLogiXSDlg.h"
#include "views/CConstPhysiMH10Dlg.h"
#include "views/CConstPhysiMH3Dlg.h"
#include "views/CConstPhysiMH4Dlg.h"
#include "views/CConstPhysiMH5Dlg.h"
#include "views/CConstPhysiMH6Dlg.h"
#include "views/CConstPhysiMH7Dlg.h"
#include "views/CConstPhysiMH8Dlg.h"
#include "views/CConstPhysiMH9Dlg.h"
#include "views/CConstPhysiPQ500HDlg.h"
#include "views/CConstPhysiPQ500MDlg.h"
#include "views/CConstPhysiPQ500SDlg.h"
#include "views/CConstPhysiPQDlg.h"
#include "views/CConstPhysiSDlg.h"
#include "views/CConstPhysiXSDlg.h"

namespace {

struct NamedView {
    std::string_view name;
    // Returns the view class for the entry's type through ui::ViewClassOf.
    const ui::ViewClass& (*cls)();
};

// A view reachable by name needs an entry here and the include for its class. Duplicate names
// would make every entry after the first unreachable.
constexpr NamedView kViews[] = {
    {"CConstLogiXSDlg", &ui::ViewClassOf<CConstLogiXSDlg>},
    {"CConstLogiPQ500SDlg", &ui::ViewClassOf<CConstLogiPQ500SDlg>},
    {"CConstLogiSDlg", &ui::ViewClassOf<CConstLogiSDlg>},
    {"CConstLogiPQ500MDlg", &ui::ViewClassOf<CConstLogiPQ500MDlg>},
    {"CConstLogiMHDlg", &ui::ViewClassOf<CConstLogiMHDlg>},
    {"CConstLogiPQDlg", &ui::ViewClassOf<CConstLogiPQDlg>},
    {"CConstLogiPQ500HDlg", &ui::ViewClassOf<CConstLogiPQ500HDlg>},
    {"CConstPhysiMH10Dlg", &ui::ViewClassOf<CConstPhysiMH10Dlg>},
    {"CConstPhysiPQDlg", &ui::ViewClassOf<CConstPhysiPQDlg>},
    {"CConstPhysiPQ500MDlg", &ui::ViewClassOf<CConstPhysiPQ500MDlg>},
    {"CConstPhysiPQ500HDlg", &ui::ViewClassOf<CConstPhysiPQ500HDlg>},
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
};

}  // namespace

const ui::ViewClass* ViewClassNamed(std::string_view name) {
    for (const NamedView& v : kViews)
        if (v.name == name) return &v.cls();
    return nullptr;
}
