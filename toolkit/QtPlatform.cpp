/*
 * Blocks the caller in a modal box until it is closed; ending hides the top-level windows, then
 * leaves the event loop.
 */
#include "toolkit/QtPlatform.h"

#include <QApplication>
#include <QMessageBox>

void QtMessageBoxes::Show(const QString& prompt, const QString& title) {
    QMessageBox box(QMessageBox::NoIcon, title, prompt, QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

void QtProgramEnd::EndProgram() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        window->hide();
    }
    QCoreApplication::exit(0);
}
