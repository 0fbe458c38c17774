/*
 * Maps each model code from 0 to 13 to its move family and to the one or two settings members
 * holding that model's controller names. Families are shared constants, so several codes point to
 * the same one. MoveModelOf is the only way in and returns null for any other code.
 */
#include "views/MoveFamilies.h"

#include <iterator>

namespace {

constexpr MoveFamily kXS{"DragAndDropXS", 0, false, false};
constexpr MoveFamily kS{"DragAndDropS", 1, true, false};
constexpr MoveFamily kMH{"DragAndDropMH", -1, true, true};
constexpr MoveFamily kPQ_S{"DragAndDropPQ_S", 0, false, false};
constexpr MoveFamily kPQ_M{"DragAndDropPQ_M", -1, false, false};
constexpr MoveFamily kPQ_H{"DragAndDropPQ_H", -1, false, false};

using S = CIniSetting;
// By model code 0..13.
constexpr MoveModel kModels[] = {
    {&kXS, {&S::m_CTL1, nullptr}},      {&kXS, {&S::m_CTL1, nullptr}},
    {&kS, {&S::m_CTL2, nullptr}},       {&kS, {&S::m_CTL2, nullptr}},
    {&kMH, {&S::m_CTL4, nullptr}},      {&kMH, {&S::m_CTL3, nullptr}},
    {&kMH, {&S::m_CTL4, nullptr}},      {&kPQ_S, {&S::m_CTL5, &S::m_CTL6}},
    {&kPQ_S, {&S::m_CTL5, &S::m_CTL6}}, {&kPQ_S, {&S::m_CTL5, &S::m_CTL6}},
    {&kPQ_S, {&S::m_CTL5, &S::m_CTL6}}, {&kPQ_M, {&S::m_CTL7, &S::m_CTL8}},
    {&kPQ_M, {&S::m_CTL7, &S::m_CTL8}}, {&kPQ_H, {&S::m_CTL9, nullptr}},
};

}  // namespace

const MoveModel* MoveModelOf(int modelCode) {
    // Codes outside the table give null, so callers must check before use.
    if (modelCode < 0 || modelCode >= static_cast<int>(std::size(kModels))) return nullptr;
    return &kModels[modelCode];
}
