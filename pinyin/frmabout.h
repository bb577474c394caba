#pragma once

#include <QDialog>

class QLabel;

namespace ui {
class DcButton;
}

namespace pinyin {

// The about window: the program's title and version, two pictures, where parents put their own data files and
// the OK button. Loaded hidden with the main window, shown modally from the help menu, hidden again by OK. Its
// pictures are drawn, and its size taken from its texts, when it is first shown: both load fonts of sizes the main
// window does not use, which need not hold up the main window's start.
class frmabout : public QDialog {
    Q_OBJECT
public:
    explicit frmabout(const QString& userDataFolder, QWidget* parent = nullptr);

    QLabel* Label2 = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* Image2 = nullptr;
    QLabel* labdatafolder = nullptr;
    // Where a parent puts their own file of a song that does not come with Pimbra.
    QLabel* labsongfolder = nullptr;
    ui::DcButton* Command1 = nullptr;

    void setVisible(bool visible) override;

private:
    void drawAndSize();
    void Command1_Click();

    bool drawn_ = false;
};

}  // namespace pinyin
