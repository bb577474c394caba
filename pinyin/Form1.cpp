#include "Form1.h"

#include "DcButton.h"
#include "MovieAreaLayout.h"
#include "MovieFiles.h"
#include "MovieTitles.h"
#include "Shell.h"
#include "Twips.h"
#include "frmabout.h"

#include <QCloseEvent>
#include <QFrame>
#include <QMenuBar>
#include <QStyle>
#include <QWindow>

namespace pinyin {

namespace {

const QString kMissingTitle = QStringLiteral("文件丢失");
const QString kPinyinMissing = QStringLiteral("文件丢失，本拼音不能正常学习！请重新安装");
const QString kSongMissing = QStringLiteral("文件丢失，本歌曲不能正常欣赏！请重新安装");
const QString kNoticeTitle = QStringLiteral("提示");
const QString kMovieTooLarge = QStringLiteral("这个动画文件太大了，不能播放。请换一个文件，或重新安装。");
const QString kSoundLost = QStringLiteral("现在放不出声音了，动画会继续放。请爸爸妈妈检查一下声音，再重新打开拼音练习。");

QString troubleText(MovieTrouble trouble) {
    switch (trouble) {
    case MovieTrouble::TooLarge: return kMovieTooLarge;
    case MovieTrouble::SoundLost: return kSoundLost;
    }
    return {};
}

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

    movie_.onTrouble([this](MovieTrouble trouble) { shell_.message(troubleText(trouble), kNoticeTitle); });
    if (QWidget* view = movie_.view()) {
        view->setParent(Picture1);
        view->setAccessibleName(QStringLiteral("动画播放"));
        view->show();
    }

    dcButton1 = new ui::DcButton(QStringLiteral("停止"), client);
    dcButton1->setObjectName(QStringLiteral("dcButton1"));
    dcButton1->setToolTip(QStringLiteral("停止播放，回到开始的画面"));
    connect(dcButton1, &QPushButton::clicked, this, [this] {
        if (!heldByModalWindow()) dcButton1_Click();
    });

    buildMenus();
    Form_Load();
}

Form1::~Form1() = default;

void Form1::Form_Load() {
    volumeStepOne();
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    centralWidget()->setPalette(black);
    aboutWindow = new frmabout(shell_.userDataFolder(), this);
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
    frame_ = currentFrame();
    const QMarginsF frame(twips.toTwips(frame_.left()), twips.toTwips(frame_.top()), twips.toTwips(frame_.right()),
                          twips.toTwips(frame_.bottom()));
    const MovieAreaLayout layout =
        movieAreaLayout(shell_.screenTwips(), frame, twips.toTwips(menuBar()->sizeHint().height()));

    move(0, 0);
    fitMenuBar(std::max(1, twips.toPixels(layout.window.width())));
    resize(std::max(1, twips.toPixels(layout.window.width())), std::max(1, twips.toPixels(layout.window.height())));
    const QRectF picture = layout.picture;
    Picture1->setGeometry(twips.toPixels(picture.left(), picture.top(), picture.width(), picture.height()));
    movie_.setGeometry(twips.toPixels(0, 0, picture.width(), picture.height()));
    const QRectF stop = layout.stop;
    dcButton1->setGeometry(twips.toPixels(stop.left(), stop.top(), stop.width(), stop.height()));
    dcButton1->raise();
}

// The frame around the window: what the window manager drew once the window is on the screen; before that, a
// title bar as the style draws one. The window system is asked each time, since a window manager may frame the
// window without moving it.
QMargins Form1::currentFrame() const {
    if (!isVisible() || !windowHandle()) return QMargins(0, style()->pixelMetric(QStyle::PM_TitleBarHeight), 0, 0);
    return windowHandle()->frameMargins();
}

// A window manager frames the window after it is shown, before or after the window appears on the screen, and may
// frame it anew later (another theme, another window manager). The size rule runs again whenever the frame differs
// from the one it last used, so the window's outer height stays the screen's height less 330 twips.
bool Form1::event(QEvent* event) {
    const bool handled = QMainWindow::event(event);
    const QEvent::Type type = event->type();
    if (type == QEvent::Show && windowHandle()) windowHandle()->installEventFilter(this);
    if (type == QEvent::Show || type == QEvent::Move || type == QEvent::Resize) layOutForNewFrame();
    return handled;
}

bool Form1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == windowHandle() && event->type() == QEvent::Expose) layOutForNewFrame();
    return QMainWindow::eventFilter(watched, event);
}

void Form1::layOutForNewFrame() {
    if (isVisible() && currentFrame() != frame_) layOut();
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

// The about window is modal without a nested event loop, so the action that opened it, a click or an action
// through the accessibility bus, is done at once and the about window's own button can be pressed next.
void Form1::about_Click() {
    setWindowTitle(kBaseTitle);
    aboutWindow->show();
    aboutWindow->raise();
    aboutWindow->activateWindow();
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
