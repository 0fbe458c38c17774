#include "platform/ui/MessageBox.h"

#include <QMessageBox>
#include <QString>

#include "resources/StringTable.h"

namespace ui {

int MessageBox(int stringId, Icon icon, Buttons buttons) {
    const std::string_view text = res::StringText(stringId);
    QMessageBox box(icon == Icon::Stop ? QMessageBox::Critical : QMessageBox::Question, "TARN Tool",
                    QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())),
                    buttons == Buttons::Ok ? QMessageBox::Ok : QMessageBox::Ok | QMessageBox::Cancel);
    return box.exec() == QMessageBox::Ok ? kIdOk : kIdCancel;
}

}  // namespace ui
