// The yardstick for the programs' start-up: a Qt Widgets window with nothing behind it, asking for the suite's
// typeface as the programs do and showing one line of Chinese text in it, maximized like the programs' windows.
#include "ChildFont.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ui::useChildFont();
    QLabel window(QStringLiteral("幼儿加减法练习"));
    window.setWindowTitle(QStringLiteral("bare"));
    window.setFont(ui::childFont(14));
    window.setAlignment(Qt::AlignCenter);
    window.showMaximized();
    return app.exec();
}
