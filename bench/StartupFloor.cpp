// The floor of the start-up figure: the least a Qt program does to show a dialog like the
// language dialog, one dialog with two radio buttons and two buttons.
#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QDialog dialog;
    dialog.setWindowTitle("Language");
    auto* layout = new QVBoxLayout(&dialog);
    auto* japanese = new QRadioButton("Japanese", &dialog);
    layout->addWidget(japanese);
    layout->addWidget(new QRadioButton("English", &dialog));
    layout->addWidget(new QPushButton("OK", &dialog));
    layout->addWidget(new QPushButton("Cancel", &dialog));
    japanese->setChecked(true);
    return dialog.exec();
}
