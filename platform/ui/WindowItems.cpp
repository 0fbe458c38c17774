// WindowItems.cpp: the controls of a window by id: text, state, radio groups, combo boxes,
// fonts, colours, pictures.
#include "platform/ui/Window.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <charconv>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/ui/Bitmap.h"
#include "platform/ui/detail/BitmapImpl.h"
#include "platform/ui/detail/Controls.h"
#include "platform/ui/detail/QtText.h"
#include "platform/ui/detail/WindowImpl.h"
#include "platform/ui/detail/WindowParts.h"

namespace ui {
namespace detail {

// Gives a window's controls, looked up by id, their text, enabled and shown state, checks, combo
// entries, fonts, colours and pictures, all through Qt widgets. Every per-id call passes through
// Entry, which first requires the window to exist (std::logic_error otherwise) and then a control
// entry with a live widget (std::out_of_range otherwise). The controls map is ordered by id, which
// lets the radio button calls walk an id range in order. Colours are only stored here and then
// repainted; CtlColorFor reads them and applies them when the control paints.
QWidget& Top(const Window::Impl& impl) {
    if (!impl.widget) throw std::logic_error("the window does not exist");
    return *impl.widget;
}

// Top runs first, so a missing window throws before any id lookup. An entry whose widget is gone
// counts as absent. The const_cast lets const getters and setters share this one lookup.
ControlEntry& Entry(const Window::Impl& impl, int id) {
    Top(impl);
    auto it = impl.controls.find(id);
    if (it == impl.controls.end() || !it->second.widget) {
        throw std::out_of_range("no control " + std::to_string(id));
    }
    return const_cast<ControlEntry&>(it->second);
}

// This still throws through Top. It falls back to the top widget when the window has no separate
// client area.
QWidget& ClientArea(const Window::Impl& impl) {
    QWidget& top = Top(impl);
    return impl.clientArea ? *impl.clientArea : top;
}

}  // namespace detail

namespace {

using detail::As;
using detail::ClientArea;
using detail::Entry;
using detail::Top;
using res::ControlKind;

// Sets the checked state of radio buttons of exclusive groups, which Qt would not let go of.
void SetRadioChecks(const std::vector<std::pair<ControlEntry*, bool>>& checks) {
    // Exclusivity is lifted for every button before any check changes. Otherwise Qt would refuse
    // to clear the one checked button of its group. It is restored only after all buttons are set.
    for (const auto& [entry, checked] : checks) {
        if (entry->group) entry->group->setExclusive(false);
    }
    for (const auto& [entry, checked] : checks) {
        static_cast<QAbstractButton*>(entry->widget.data())->setChecked(checked);
    }
    for (const auto& [entry, checked] : checks) {
        if (entry->group) entry->group->setExclusive(true);
    }
}

void SetPicture(const Window::Impl& impl, int id, const QPixmap& pixmap) {
    auto& label = As<QLabel>(impl, id);
    label.setPixmap(pixmap);
    // A picture control takes the size of its picture, as the system's bitmap statics do.
    if (Entry(impl, id).kind == ControlKind::Picture && !pixmap.isNull()) label.resize(pixmap.size());
}

}  // namespace

bool Window::HasItem(int id) const {
    return m_Impl->widget && m_Impl->controls.contains(id);
}

void Window::SetItemText(int id, const std::string& text) {
    ControlEntry& entry = Entry(*m_Impl, id);
    const QString q = detail::ToQ(text);
    QWidget* w = entry.widget;
    // The raw text is stored for every kind. ItemText returns it for labels and group boxes, which
    // show the StaticDisplayText form instead.
    entry.text = text;
    if (detail::IsEdit(w)) {
        detail::SetEditText(w, q);
    } else if (auto* label = qobject_cast<QLabel*>(w)) {
        label->setText(detail::StaticDisplayText(q));
    } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        button->setText(q);
    } else if (auto* box = qobject_cast<QGroupBox*>(w)) {
        box->setTitle(detail::StaticDisplayText(q));
    }
}

std::string Window::ItemText(int id) const {
    const ControlEntry& entry = Entry(*m_Impl, id);
    // Edits and combo boxes answer from the widget, since the user can change them.
    if (detail::IsEdit(entry.widget)) return detail::FromQ(detail::EditText(entry.widget));
    if (auto* combo = qobject_cast<QComboBox*>(entry.widget)) return detail::FromQ(combo->currentText());
    return entry.text;
}

int Window::ItemInt(int id) const {
    const std::string text = ItemText(id);
    int value = 0;
    const char* end = text.data() + text.size();
    // Only a whole-string match counts. "-5" gives -5, but "42a", " 7", "+5" and values out of int
    // range all give 0.
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end ? value : 0;
}

void Window::EnableItem(int id, bool enable) {
    Entry(*m_Impl, id).widget->setEnabled(enable);
}

bool Window::IsItemEnabled(int id) const {
    return Entry(*m_Impl, id).widget->isEnabled();
}

void Window::ShowItem(int id, bool show) {
    Entry(*m_Impl, id).widget->setVisible(show);
}

bool Window::IsItemShown(int id) const {
    // This is true when nothing between the control and the top widget is hidden, whether or not
    // the top widget itself is shown.
    return Entry(*m_Impl, id).widget->isVisibleTo(&Top(*m_Impl));
}

void Window::SetChecked(int id, bool checked) {
    ControlEntry& entry = Entry(*m_Impl, id);
    As<QAbstractButton>(*m_Impl, id);
    // Going through SetRadioChecks lets a radio button of an exclusive group be cleared too.
    SetRadioChecks({{&entry, checked}});
}

bool Window::IsChecked(int id) const {
    return As<QAbstractButton>(*m_Impl, id).isChecked();
}

void Window::CheckRadioButton(int first, int last, int id) {
    std::vector<std::pair<ControlEntry*, bool>> checks;
    // The loop visits ids in ascending order and skips controls that are not radio buttons. For
    // first=101, last=103 and id=102, button 102 is checked and 101 and 103 are cleared. If id
    // lies outside the range, every radio button in the range is cleared.
    for (auto it = m_Impl->controls.lower_bound(first); it != m_Impl->controls.end() && it->first <= last;
         ++it) {
        if (it->second.kind == ControlKind::RadioButton && it->second.widget) {
            checks.emplace_back(&it->second, it->first == id);
        }
    }
    SetRadioChecks(checks);
}

int Window::CheckedRadioButton(int first, int last) const {
    for (auto it = m_Impl->controls.lower_bound(first); it != m_Impl->controls.end() && it->first <= last;
         ++it) {
        // The lowest checked id in the range is returned.
        if (it->second.kind == ControlKind::RadioButton && IsChecked(it->first)) return it->first;
    }
    return 0;
}

void Window::SetTextLimit(int id, int maxChars) {
    detail::SetEditLimit(Entry(*m_Impl, id).widget, maxChars);
}

int Window::ComboAdd(int id, const std::string& text) {
    auto& combo = As<QComboBox>(*m_Impl, id);
    const int selected = combo.currentIndex();
    combo.addItem(detail::ToQ(text));
    // Qt selects the first entry of an empty list; the system's list stays without a selection.
    if (selected < 0) combo.setCurrentIndex(-1);
    return combo.count() - 1;
}

void Window::ComboClear(int id) {
    As<QComboBox>(*m_Impl, id).clear();
}

int Window::ComboCount(int id) const {
    return As<QComboBox>(*m_Impl, id).count();
}

void Window::ComboSetSel(int id, int index) {
    auto& combo = As<QComboBox>(*m_Impl, id);
    // An index out of range, such as 5 in a three-entry list or -2, clears the selection.
    combo.setCurrentIndex(index >= 0 && index < combo.count() ? index : -1);
}

int Window::ComboSel(int id) const {
    return As<QComboBox>(*m_Impl, id).currentIndex();
}

std::string Window::ComboText(int id, int index) const {
    return detail::FromQ(As<QComboBox>(*m_Impl, id).itemText(index));
}

void Window::SetFont(const Font& font) {
    // Qt passes the window's font on to every child that has no font of its own.
    Top(*m_Impl).setFont(detail::ToQFont(font));
}

void Window::SetItemFont(int id, const Font& font) {
    Entry(*m_Impl, id).widget->setFont(detail::ToQFont(font));
}

void Window::SetItemColors(int id, CtlColor colors) {
    // Id 0 is the window itself. Its colours are kept apart from the control entries.
    if (id == 0) {
        m_Impl->windowColors = colors;
        Top(*m_Impl).update();
        return;
    }
    ControlEntry& entry = Entry(*m_Impl, id);
    entry.colors = colors;
    entry.widget->update();
}

void Window::SetItemBitmap(int id, std::span<const unsigned char> imageFile) {
    QPixmap pixmap;
    pixmap.loadFromData(imageFile.data(), static_cast<uint>(imageFile.size()));
    SetPicture(*m_Impl, id, pixmap);
}

void Window::SetItemBitmap(int id, const Bitmap& bitmap) {
    SetPicture(*m_Impl, id, QPixmap::fromImage(bitmap.Pixels().image));
}

void Window::SetFocusItem(int id) {
    Entry(*m_Impl, id).widget->setFocus(Qt::OtherFocusReason);
}

Rect Window::ItemRect(int id) const {
    QWidget* w = Entry(*m_Impl, id).widget;
    const QPoint topLeft = w->mapTo(&ClientArea(*m_Impl), QPoint(0, 0));
    // Right and bottom are left plus width and top plus height, so adjoining controls share an
    // edge value.
    return {topLeft.x(), topLeft.y(), topLeft.x() + w->width(), topLeft.y() + w->height()};
}

void Window::InvalidateItem(int id) {
    Entry(*m_Impl, id).widget->update();
}

}  // namespace ui
