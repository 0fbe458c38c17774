/*
 * Maps string ids to UTF-8 texts and fills a "%1" placeholder with a name. The lookup table is
 * built once, on the first call of StringText, from the entry arrays the included files supply.
 * After that, each lookup is a single hash-map find.
 */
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
#include "resources/strings/cable.inc"
#include "resources/strings/editor.inc"
#include "resources/strings/rackcount.inc"
#include "resources/strings/selectdrive.inc"
#include "resources/strings/views.inc"
};

const std::unordered_map<int, std::string_view>& Table() {
    static const std::unordered_map<int, std::string_view> table = [] {
        std::unordered_map<int, std::string_view> t;
        // emplace keeps the first entry of an id, so a later entry with the same id is ignored.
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

std::string ReplacePercentOne(std::string_view text, std::string_view name) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A "%" at the end, or one before any other character, is copied as it is. For example,
        // "%%1" with name "X" copies the first "%", replaces the pair "%1" and gives "%X".
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] == '1') {
            out += name;
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace res
