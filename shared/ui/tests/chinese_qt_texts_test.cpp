// Qt's own texts, in the programs' message boxes and file dialogs, are Chinese whatever the desktop's language.
#include "ChineseQtTexts.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// A button's text as the person reads it, without its keyboard mnemonic ("是(&Y)" is read "是").
QString read(const QAbstractButton* button) {
    return button ? button->text().remove(QRegularExpression(QStringLiteral("\\(&.\\)|&"))) : QStringLiteral("(none)");
}

TEST(ChineseQtTexts, StandardButtonsAndTheFileDialogAreChinese) {
    ASSERT_TRUE(ui::useChineseQtTexts(qApp));

    QMessageBox box(QMessageBox::Question, QStringLiteral("课文编辑"), QStringLiteral("要先保存吗？"),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel | QMessageBox::Save | QMessageBox::Discard);
    EXPECT_EQ(read(box.button(QMessageBox::Yes)), QStringLiteral("是"));
    EXPECT_EQ(read(box.button(QMessageBox::No)), QStringLiteral("否"));
    EXPECT_EQ(read(box.button(QMessageBox::Cancel)), QStringLiteral("取消"));
    EXPECT_EQ(read(box.button(QMessageBox::Save)), QStringLiteral("保存"));

    // Qt's own file dialog, as the programs show it where the desktop has no dialog of its own.
    QFileDialog dialog(nullptr, QStringLiteral("打开课程数据库"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    const auto* buttons = dialog.findChild<QDialogButtonBox*>();
    ASSERT_NE(buttons, nullptr);
    EXPECT_EQ(read(buttons->button(QDialogButtonBox::Open)), QStringLiteral("打开"));
    EXPECT_EQ(read(buttons->button(QDialogButtonBox::Cancel)), QStringLiteral("取消"));
    QStringList labels;
    for (const QLabel* label : dialog.findChildren<QLabel*>()) labels << label->text();
    EXPECT_TRUE(labels.join(QLatin1Char('|')).contains(QStringLiteral("文件名"))) << labels.join(QLatin1Char('|')).toStdString();
}

}  // namespace
