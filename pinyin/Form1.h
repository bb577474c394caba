#pragma once

#include "MovieControl.h"
#include "SpeakerVolume.h"

#include <QMainWindow>
#include <QMargins>
#include <QString>
#include <cstdint>
#include <memory>

class QAction;
class QFrame;
class QMenu;

namespace audio {
class MixerDevice;
}  // namespace audio

namespace ui {
class DcButton;
class Shell;
}  // namespace ui

namespace pinyin {

class frmabout;

// The pinyin trainer's window: a screen-wide movie area framed by Picture1, the stop button inside its lower
// right corner, and the menu bar that picks pinyin items, songs, the volume and the about window.
class Form1 : public QMainWindow {
    Q_OBJECT
public:
    Form1(ui::Shell& shell, MovieControl& movie, audio::MixerDevice& mixer, audio::WaveInput& waveIn,
          QWidget* parent = nullptr);
    ~Form1() override;

    void playpinyin(const QString& name);
    void playsong(const QString& name);

    void uncheckvolume();
    void syncvolume();
    void setvolume(std::int32_t percent, QAction* item);

    std::int32_t volmin() const { return speakerVolume_.volmin(); }

    // Controls, named as in the window description (also their objectName).
    QFrame* Picture1 = nullptr;
    ui::DcButton* dcButton1 = nullptr;
    frmabout* aboutWindow = nullptr;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Form_Load();
    void Form_Unload();
    void dcButton1_Click();
    void nmute_Click();
    void about_Click();

    void layOut();
    QMargins currentFrame() const;
    void layOutForNewFrame();
    void showFileMissing(const QString& text);

    bool heldByModalWindow() const;
    static void undoToggle(QAction* item);

    void buildMenus();
    void addSpacer(const char* control);
    void fitMenuBar(int width);
    QMenu* addTitledMenu(const QString& control, const QString& caption);
    void buildVolumeMenu(QMenu* menu);

    void volumeStepOne();
    void volumeStepTwo();

    ui::Shell& shell_;
    MovieControl& movie_;
    audio::SpeakerVolume speakerVolume_;
    QMargins frame_;  // the frame the size rule last used
    QList<QAction*> volumeItems_;  // nmute, n0 … n100 in menu order
};

}  // namespace pinyin
