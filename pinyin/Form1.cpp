#include "Form1.h"

#include "DcButton.h"
#include "MovieFiles.h"
#include "MovieTitles.h"
#include "Shell.h"
#include "Twips.h"
#include "frmabout.h"

#include <QCloseEvent>
#include <QFrame>
#include <QMenuBar>
#include <QStyle>

namespace pinyin {

namespace {

const QString kMissingTitle = QStringLiteral("文件丢失");
const QString kPinyinMissing = QStringLiteral("文件丢失，本拼音不能正常学习！请重新安装");
const QString kSongMissing = QStringLiteral("文件丢失，本歌曲不能正常欣赏！请重新安装");

// Size of the stop button in twips.
constexpr double kStopWidth = 1215;
constexpr double kStopHeight = 495;

}  // namespace

Form1::Form1(ui::Shell& shell, MovieControl& movie, audio::MixerDevice& mixer, audio::WaveInput& waveIn,
             QWidget* parent)
    : QMainWindow(parent), shell_(shell), movie_(movie), speakerVolume_(mixer, waveIn) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Pimbra"));

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setAutoFillBackground(true);
    setCentralWidget(client);

    Picture1 = new QFrame(client);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setFrameShape(QFrame::NoFrame);
    Picture1->setAutoFillBackground(true);
    Picture1->setPalette(QPalette(Qt::black, Qt::black));
    Picture1->setAccessibleName(QStringLiteral("动画"));

    if (QWidget* view = movie_.view()) {
        view->setParent(Picture1);
        view->setAccessibleName(QStringLiteral("动画播放"));
        view->show();
    }

    dcButton1 = new ui::DcButton(QStringLiteral("停止"), client);
    dcButton1->setObjectName(QStringLiteral("dcButton1"));
    dcButton1->setToolTip(QStringLiteral("停止播放，回到开始的画面"));
    connect(dcButton1, &QPushButton::clicked, this, &Form1::dcButton1_Click);

    buildMenus();
    Form_Load();
}

Form1::~Form1() = default;

void Form1::Form_Load() {
    volumeStepOne();
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    centralWidget()->setPalette(black);
    aboutWindow = new frmabout(this);
    layOut();
    dcButton1->setEnabled(false);
    volumeStepTwo();
    movie_.setMovie(shell_.dataPath(kIdleMovie));
    movie_.setPlaying(true);
    movie_.setMenu(false);
    setWindowTitle(kBaseTitle);
}

void Form1::layOut() {
    const ui::Twips twips(shell_.twipsPerPixel());
    const QSize screen = shell_.screenTwips();

    const double windowWidth = screen.width();
    const double windowHeight = screen.height() - 330.0;
    // The title bar is only known once a window manager framed the window; until then take the style's.
    const int titlePixels = isVisible() ? frameGeometry().height() - geometry().height()
                                        : style()->pixelMetric(QStyle::PM_TitleBarHeight);
    const int outerPixels = twips.toPixels(windowHeight);
    move(0, 0);
    resize(twips.toPixels(windowWidth), std::max(1, outerPixels - titlePixels));

    const int menuPixels = menuBar()->sizeHint().height();
    const double clientHeight = twips.toTwips(std::max(0, outerPixels - titlePixels - menuPixels));

    const double pictureHeight = clientHeight - 50;
    const double pictureWidth = windowHeight * 1.313;
    const double pictureLeft = (screen.width() - pictureWidth) / 2;
    const double pictureTop = 0;
    Picture1->setGeometry(twips.toPixels(pictureLeft, pictureTop, pictureWidth, pictureHeight));
    movie_.setGeometry(twips.toPixels(0, 0, pictureWidth, pictureHeight));

    dcButton1->setGeometry(twips.toPixels(pictureLeft + pictureWidth - kStopWidth - 40,
                                          pictureTop + pictureHeight - kStopHeight - 40, kStopWidth,
                                          kStopHeight));
    dcButton1->raise();
}

void Form1::playpinyin(const QString& name) {
    const QString path = shell_.dataPath(pinyinMovie(name));
    setWindowTitle(kBaseTitle);
    if (!shell_.fileExists(path)) {
        showFileMissing(kPinyinMissing);
        return;
    }
    movie_.setMovie(path);
    setWindowTitle(pinyinTitle(name));
    dcButton1->setEnabled(true);
}

void Form1::playsong(const QString& name) {
    const QString path = shell_.dataPath(songMovie(name));
    if (!shell_.fileExists(path)) {
        showFileMissing(kSongMissing);
        return;
    }
    movie_.setMovie(path);
    setWindowTitle(songTitle(name));
    dcButton1->setEnabled(true);
}

void Form1::showFileMissing(const QString& text) {
    const QString idle = shell_.dataPath(kIdleMovie);
    if (shell_.fileExists(idle)) movie_.setMovie(idle);
    shell_.message(text, kMissingTitle);
}

void Form1::dcButton1_Click() {
    movie_.setMovie(shell_.dataPath(kIdleMovie));
    setWindowTitle(stoppedTitle());
}

void Form1::about_Click() {
    setWindowTitle(kBaseTitle);
    aboutWindow->exec();
}

void Form1::closeEvent(QCloseEvent* event) {
    Form_Unload();
    QMainWindow::closeEvent(event);
}

void Form1::Form_Unload() {
    if (aboutWindow) aboutWindow->close();
    movie_.unload();
}

}  // namespace pinyin
