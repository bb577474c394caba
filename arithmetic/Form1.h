#pragma once

#include "Artwork.h"
#include "HeldKey.h"
#include "SpeakerVolume.h"
#include "Speech.h"
#include "TwipsLayout.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QWidget>
#include <array>
#include <memory>

class QFrame;
class QLabel;

namespace audio {
class MciControl;
}
namespace ui {
class CpvSlider;
class DcButton;
class Rnd;
class Shell;
}

namespace kalvo {

// The arithmetic trainer's practice window: operation, range and voice choices, asking, the answer box,
// marking and the three counts, the reading switch, the volume slider and the help panel.
class Form1 : public QWidget {
    Q_OBJECT
public:
    Form1(ui::Shell& shell, ui::Rnd& rnd, audio::MciControl& mmc1, audio::MixerDevice& mixer,
          audio::WaveInput& waveIn, QWidget* parent = nullptr);
    ~Form1() override;

    // The start-up sequence: lays the window out against the screen and sets the start values
    // (loadWindow), then opens the speaker volume and the voice file (openDevices).
    void Form_Load();
    // What the window's first picture shows: layout, start values, the reading switch and the volume slider.
    void loadWindow();
    // What shows nothing, and so may follow once the window is on the screen: the speaker volume's range and
    // the voice file.
    void openDevices();

    // Practice state.
    QString opsign = QStringLiteral("+");
    QString lownum = QStringLiteral("0");
    QString highnum = QStringLiteral("5");
    bool FirstNumBigThanSecNum = true;
    bool canspeak = true;
    bool girlspeak = true;
    bool caninput = true;
    bool answersecendpress = false;
    std::int32_t volmin() const { return speakerVolume_.volmin(); }

    // Controls, under their own names.
    QLabel* Label21;
    QFrame* pic1;
    QFrame* Picture1;
    QLabel* Label12;
    QRadioButton *Option1, *Option2, *Option9, *Option3, *Option4;
    QLabel* Label19;
    QFrame* Picture2;
    QLabel* Label13;
    QRadioButton *Option5, *Option6, *Option7, *Option8;
    QLabel* Label15;
    std::array<QLabel*, 3> Label14;
    QLineEdit* Text2;
    QLineEdit* Text3;
    QFrame* Picture5;
    QLabel* Label18;
    QRadioButton *Option10, *Option11;
    QLabel *labbeijia, *labfuhao, *Label5, *Label6;
    QLineEdit* textanswer;
    QLabel* okorbad;
    QFrame* Picture3;
    QLabel *Label1, *Label2, *Label3;
    QFrame* Line2;
    QLabel* Label4;
    std::array<QLabel*, 3> Label7;
    QLabel *Label8, *Label9, *Label10;
    QLabel *Image1, *Image2;
    ui::DcButton *dcButton2, *dcButton1, *dcButton7, *dcButton8, *dcButton3, *dcButton4;
    ui::CpvSlider* cpvSlider1;
    QFrame* Picture6;
    QLabel *Label22, *Label23, *Label24, *Label30;
    QLabel* labdatafolder;  // where parents put their own data files
    QLabel *Image3, *Image4;
    ui::DcButton* cmdhelp;

    // Handlers, named after their events.
    void OperationClick(QRadioButton* option);
    void PresetRangeClick(QRadioButton* option);
    void Option8_Click();
    void VoiceClick(QRadioButton* option);
    void dcButton2_Click();
    void dcButton1_Click();
    void dcButton7_Click();
    void dcButton8_Click();
    void cpvSlider1_Change(int value);
    void dcButton3_Click();
    void cmdhelp_Click();
    void dcButton4_Click();

    void enablechoices(bool enabled);
    void clearproblem();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void buildControls();
    void connectHandlers();
    void showPictures(artwork::Pictures pictures);
    bool boundBoxKeyPress(QLineEdit* box, int keyAscii);
    bool boundBoxKeyEvent(QLineEdit* box, QKeyEvent* event);
    bool textanswer_KeyPress(int keyAscii);
    bool textanswerKeyEvent(QKeyEvent* event);
    // While the controls are disabled for speech the focus stays on the window itself, so a key pressed meanwhile
    // lands on nothing instead of on whatever live control Qt would pass the focus to.
    void holdFocus();
    bool focusHeld() const;
    void Form_Unload();
    void raiseCount(QLabel* count);
    void placeBeside(QLabel* label, QRadioButton* option);
    // The reading switch and the volume slider against the system mixer.
    void createMixerVolume();
    void setSliderFromMixer();
    void showSwitchForMute();
    void openSpeakerVolume();

    // Speaking at the marked places of asking and checking.
    void speakProblem();
    void speakRightAnswer(const QString& typed);
    void speakWrongAnswer();

    ui::Shell& shell_;
    ui::Rnd& rnd_;
    Speech speech_;
    audio::SpeakerVolume speakerVolume_;
    ui::TwipsLayout layout_;
    // Drawn while the controls are made; shown by loadWindow.
    std::future<artwork::Pictures> pictures_;
    ui::HeldKey heldKey_;
    bool caninputBeforeRelease_ = true;  // the answer box's open state before the last release
};

}  // namespace kalvo
