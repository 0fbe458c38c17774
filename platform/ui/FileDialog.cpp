/*
 * Shows Qt's own widget-based file dialog for an open or save request, or, when test hooks are
 * set, hands the request to them and takes their answer. Before each dialog the settings paths are
 * pointed away from disk, the filter string is turned into Qt name filters, and the default
 * extension, proposed name and start folder are applied. The chosen path is stored in m_Path, from
 * which GetFileName derives the last component.
 */
#include "platform/ui/FileDialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QSettings>

#include "platform/ui/Ids.h"
#include "platform/ui/detail/QtText.h"
#include "platform/ui/detail/Settings.h"
#include "platform/ui/detail/TestHooks.h"
#include "platform/ui/detail/WindowImpl.h"

namespace ui {
namespace detail {

void KeepSettingsOffDisk() {
    // Qt's file dialog keeps its history and layout in the user's settings; point them where
    // nothing can be written or read.
    for (auto format : {QSettings::NativeFormat, QSettings::IniFormat}) {
        // setPath applies to every QSettings object made afterwards in the process, not only to
        // the dialog's.
        QSettings::setPath(format, QSettings::UserScope, QStringLiteral("/dev/null"));
        QSettings::setPath(format, QSettings::SystemScope, QStringLiteral("/dev/null"));
    }
}

}  // namespace detail
namespace {

// "description|pattern|..." as Qt's name filters "description (pattern)".
QStringList NameFilters(const std::string& filter) {
    // "CSV(*.csv)|*.csv;*.txt|" splits into "CSV(*.csv)", "*.csv;*.txt" and ""; the first pair
    // gives "CSV(*.csv) (*.csv *.txt)", and the loop stops at i = 2 since i + 1 is not below 3. A
    // piece without a partner is dropped, as is a pair with an empty description.
    const QStringList parts = detail::ToQ(filter).split(u'|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].isEmpty()) continue;
        filters << parts[i] + QStringLiteral(" (") + QString(parts[i + 1]).replace(u';', u' ') + u')';
    }
    return filters;
}

}  // namespace

FileDialog::FileDialog(bool openFileDialog, std::string defaultExt, std::string fileName, std::string filter,
                       Window* parent)
    : m_Request{openFileDialog, std::move(defaultExt), std::move(fileName), std::move(filter), {}},
      m_Parent(parent) {
    // A leading dot is removed, so ".csv" and "csv" give the same default extension.
    if (!m_Request.defaultExt.empty() && m_Request.defaultExt.front() == '.')
        m_Request.defaultExt.erase(0, 1);
}

int FileDialog::DoModal() {
    if (detail::TestHooks* hooks = detail::GetTestHooks()) {
        std::optional<std::string> chosen = hooks->OnFileDialog(m_Request);
        // The hooks' nullopt means Cancel; any other string becomes the path as it is.
        if (!chosen) return kIdCancel;
        m_Path = *chosen;
        return kIdOk;
    }
    detail::KeepSettingsOffDisk();
    QWidget* parent =
        m_Parent && m_Parent->IsWindow() ? detail::WindowAccess::Widget(*m_Parent)->window() : nullptr;
    QFileDialog dialog(parent);
    dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite |
                      QFileDialog::HideNameFilterDetails);
    dialog.setAcceptMode(m_Request.open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    // ExistingFile makes the open dialog accept only a file that exists; a save may name any file.
    dialog.setFileMode(m_Request.open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setNameFilters(NameFilters(m_Request.filter));
    dialog.setDefaultSuffix(detail::ToQ(m_Request.defaultExt));
    dialog.setHistory({});
    // A start folder that does not exist is ignored, and Qt's default folder is used.
    if (!m_Request.initialDir.empty() && QDir(detail::ToQ(m_Request.initialDir)).exists()) {
        dialog.setDirectory(detail::ToQ(m_Request.initialDir));
    }
    if (!m_Request.fileName.empty()) dialog.selectFile(detail::ToQ(m_Request.fileName));
    // On Cancel or an empty selection m_Path keeps whatever it held before.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return kIdCancel;
    m_Path = detail::FromQ(dialog.selectedFiles().first());
    return kIdOk;
}

std::string FileDialog::GetFileName() const {
    // QFileInfo gives the part after the last separator; an empty path gives an empty name.
    return detail::FromQ(QFileInfo(detail::ToQ(m_Path)).fileName());
}

}  // namespace ui
