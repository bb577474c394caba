#include "QtDialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QStandardPaths>

namespace editor {

namespace {

const QString databaseFilter = QStringLiteral("课程数据库 (zimbrel.dat *.dat *.mdb *.sqlite);;所有文件 (*)");

// The user's own folder of a kind (documents, pictures), else the home folder.
QString usersFolder(QStandardPaths::StandardLocation kind) {
    const QString folder = QStandardPaths::writableLocation(kind);
    return !folder.isEmpty() && QDir(folder).exists() ? folder : QDir::homePath();
}

}  // namespace

bool QtDialogs::ask(const QString& question, const QString& title) {
    return QMessageBox::question(window_, title, question, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) ==
           QMessageBox::Yes;
}

QString QtDialogs::databaseToOpen() {
    return QFileDialog::getOpenFileName(window_, QStringLiteral("打开课程数据库"),
                                        usersFolder(QStandardPaths::DocumentsLocation), databaseFilter);
}

QString QtDialogs::databaseToSave(const QString& startFolder) {
    return QFileDialog::getSaveFileName(window_, QStringLiteral("课程数据库另存为"), startFolder, databaseFilter);
}

QString QtDialogs::picture() {
    return QFileDialog::getOpenFileName(window_, QStringLiteral("选择课文图片"), usersFolder(QStandardPaths::PicturesLocation),
                                        QStringLiteral("图片 (*.png *.jpg *.jpeg *.bmp *.gif *.tu *.webp *.svg);;"
                                                       "所有文件 (*)"));
}

}  // namespace editor
