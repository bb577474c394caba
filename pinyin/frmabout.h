#pragma once

#include <QDialog>

class QLabel;

namespace ui {
class DcButton;
}

namespace pinyin {

// The about window: the program's title and version, two pictures, where parents put their own data files and
// the OK button. Loaded hidden with the main window, shown modally from the help menu, hidden again by OK.
class frmabout : public QDialog {
    Q_OBJECT
public:
    explicit frmabout(const QString& userDataFolder, QWidget* parent = nullptr);

    QLabel* Label2 = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* Image2 = nullptr;
    QLabel* labdatafolder = nullptr;
    ui::DcButton* Command1 = nullptr;

private:
    void Command1_Click();
};

}  // namespace pinyin
