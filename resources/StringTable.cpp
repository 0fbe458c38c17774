#include "resources/StringTable.h"

#include <unordered_map>

namespace res {
namespace {

struct Entry {
    int id;
    std::string_view text;
};

// One file of entries per part of the program, each listing Japanese and English texts.
constexpr Entry kEntries[] = {
#include "resources/strings/app.inc"
#include "resources/strings/basedrive.inc"
#include "resources/strings/editor.inc"
#include "resources/strings/rackcount.inc"
#include "resources/strings/cable.inc"
#include "resources/strings/views.inc"
#include "resources/strings/selectdrive.inc"
};

const std::unordered_map<int, std::string_view>& Table() {
    static const std::unordered_map<int, std::string_view> table = [] {
        std::unordered_map<int, std::string_view> t;
        for (const Entry& e : kEntries) t.emplace(e.id, e.text);
        return t;
    }();
    return table;
}

}  // namespace

std::string_view StringText(int id) {
    auto it = Table().find(id);
    return it == Table().end() ? std::string_view{} : it->second;
}

}  // namespace res
