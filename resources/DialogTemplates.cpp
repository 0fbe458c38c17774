#include "resources/DialogTemplate.h"

#include <algorithm>

#include "resources/LogicalViewTemplates.h"
#include "resources/PhysicalViewTemplates.h"
#include "resources/ViewTemplates.h"

namespace res {
namespace {

using enum ControlKind;
using namespace style;

// The face of every template: the system's Japanese proportional dialog font.
const std::string kTemplateFace = "ＭＳ Ｐゴシック";

// One file of templates per part of the program.
const std::vector<DialogTemplate>& Templates() {
    static const std::vector<DialogTemplate> templates = {
#include "resources/dialogs/app.inc"
#include "resources/dialogs/basedrive.inc"
#include "resources/dialogs/cable.inc"
#include "resources/dialogs/editor.inc"
#include "resources/dialogs/logicalviews.inc"
#include "resources/dialogs/physicalviews.inc"
#include "resources/dialogs/rackcount.inc"
#include "resources/dialogs/selectdrive.inc"
#include "resources/dialogs/views.inc"
    };
    return templates;
}

}  // namespace

const DialogTemplate* FindDialogTemplate(int id) {
    const auto& all = Templates();
    auto it = std::find_if(all.begin(), all.end(), [id](const DialogTemplate& t) { return t.id == id; });
    return it == all.end() ? nullptr : &*it;
}

}  // namespace res
