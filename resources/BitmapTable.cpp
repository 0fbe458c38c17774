/*
 * Keeps every bitmap in one map by id, built on first use and locked for each call. Entries are
 * only inserted, never replaced or erased, so a span FindBitmap returns keeps pointing at live
 * bytes.
 */
#include "resources/BitmapTable.h"

#include <map>
#include <mutex>

namespace res {
namespace {

struct Table {
    std::mutex mutex;
    std::map<int, const std::vector<unsigned char>> bitmaps;  // nodes never move or change
};

Table& TheTable() {
    static Table table;
    return table;
}

}  // namespace

std::span<const unsigned char> FindBitmap(int id) {
    Table& t = TheTable();
    const std::lock_guard lock(t.mutex);
    auto it = t.bitmaps.find(id);
    return it == t.bitmaps.end() ? std::span<const unsigned char>{} : std::span(it->second);
}

bool RegisterBitmap(int id, std::vector<unsigned char> imageFile) {
    if (imageFile.empty()) return false;
    Table& t = TheTable();
    const std::lock_guard lock(t.mutex);
    // try_emplace leaves an existing entry alone, so a taken id yields false and the stored bytes
    // stay as they were.
    return t.bitmaps.try_emplace(id, std::move(imageFile)).second;
}

}  // namespace res
