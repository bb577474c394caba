#include "QtDialogs.h"

#include <QFileDialog>
#include <QMessageBox>

namespace editor {

namespace {

const QString databaseFilter = QStringLiteral("课程数据库 (zimbrel.dat *.dat *.mdb *.sqlite);;所有文件 (*)");

}  // namespace

bool QtDialogs::ask(const QString& question, const QString& title) {
    return QMessageBox::question(window_, title, question, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) ==
           QMessageBox::Yes;
}

QString QtDialogs::databaseToOpen(const QString& startFolder) {
    return QFileDialog::getOpenFileName(window_, QStringLiteral("打开课程数据库"), startFolder, databaseFilter);
}

QString QtDialogs::databaseToSave(const QString& startFolder) {
    return QFileDialog::getSaveFileName(window_, QStringLiteral("课程数据库另存为"), startFolder, databaseFilter);
}

QString QtDialogs::picture(const QString& startFolder) {
    return QFileDialog::getOpenFileName(window_, QStringLiteral("选择课文图片"), startFolder,
                                        QStringLiteral("图片 (*.png *.jpg *.jpeg *.bmp *.gif *.tu *.webp *.svg);;"
                                                       "所有文件 (*)"));
}

}  // namespace editor
