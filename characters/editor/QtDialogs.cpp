/*
 * Implements the editor's dialogs with Qt's modal message boxes, file dialogs and an item picker,
 * each parented to the widget given to setWindow. Questions return a boolean or a three-way save
 * answer. File dialogs return a path, which is empty when the person cancels. The backup chooser
 * returns an index, or -1.
 */
#include "QtDialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>

namespace editor {

namespace {

// Open and save share this filter, so both dialogs list the same database patterns and start on
// the first one.
const QString databaseFilter = QStringLiteral("课程数据库 (zimbrel.dat *.dat *.mdb *.sqlite);;所有文件 (*)");

// The user's own folder of a kind (documents, pictures), else the home folder.
QString usersFolder(QStandardPaths::StandardLocation kind) {
    const QString folder = QStandardPaths::writableLocation(kind);
    // A location that Qt reports but that is missing on disk also falls back to the home folder.
    return !folder.isEmpty() && QDir(folder).exists() ? folder : QDir::homePath();
}

}  // namespace

bool QtDialogs::ask(const QString& question, const QString& title) {
    // Yes is the default button; every answer other than Yes counts as no.
    return QMessageBox::question(window_, title, question, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) ==
           QMessageBox::Yes;
}

Dialogs::SaveAnswer QtDialogs::askToSave(const QString& question, const QString& title) {
    QMessageBox box(QMessageBox::Question, title, question, QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel,
                    window_);
    box.button(QMessageBox::Save)->setText(QStringLiteral("保存"));
    box.button(QMessageBox::Discard)->setText(QStringLiteral("不保存"));
    box.button(QMessageBox::Cancel)->setText(QStringLiteral("取消"));
    box.setDefaultButton(QMessageBox::Save);
    // Esc and the box's close button keep the editor open with its changes.
    box.setEscapeButton(QMessageBox::Cancel);
    box.exec();
    // The clicked button is mapped back to its standard button. Anything that is not Save or
    // Discard, including Esc, is read as Cancel.
    switch (box.standardButton(box.clickedButton())) {
    case QMessageBox::Save: return SaveAnswer::Save;
    case QMessageBox::Discard: return SaveAnswer::Discard;
    default: return SaveAnswer::Cancel;
    }
}

QString QtDialogs::databaseToOpen() {
    return QFileDialog::getOpenFileName(window_, QStringLiteral("打开课程数据库"),
                                        usersFolder(QStandardPaths::DocumentsLocation), databaseFilter);
}

QString QtDialogs::databaseToSave(const QString& suggestion) {
    // Overwrite confirmation is turned off, so this dialog does not ask when an existing file is
    // chosen.
    return QFileDialog::getSaveFileName(window_, QStringLiteral("课程数据库另存为"), suggestion, databaseFilter, nullptr,
                                        QFileDialog::DontConfirmOverwrite);
}

QString QtDialogs::picture() {
    return QFileDialog::getOpenFileName(window_, QStringLiteral("选择课文图片"), usersFolder(QStandardPaths::PicturesLocation),
                                        QStringLiteral("图片 (*.png *.jpg *.jpeg *.bmp *.gif *.tu *.webp *.svg);;"
                                                       "所有文件 (*)"));
}

int QtDialogs::chooseBackup(const QStringList& items, const QString& note) {
    bool chosen = false;
    // The list is not editable and starts at the first item, so the text returned is one of the
    // items.
    const QString item = QInputDialog::getItem(window_, QStringLiteral("恢复备份"), note, items, 0, false, &chosen);
    // If two items have the same text, the index of the first match is returned.
    return chosen ? static_cast<int>(items.indexOf(item)) : -1;
}

}  // namespace editor
