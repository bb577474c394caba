/*
 * Hosts a Ruffle player page in a web view that has its own profile, and drives it by running
 * JavaScript calls on that page. play() reads the movie file whole, base64-encodes it and passes
 * it to the page's pimbraPlay together with the current menu setting. The page loads
 * asynchronously, so every command goes through runWhenReady: before loadFinished reports success,
 * only the latest play or unload is kept, and loadFinished runs it. The exported C function
 * creates the view for a program that loads this module.
 */
#include "SwfMovieView.h"

#include "WholeMovie.h"

#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace pinyin {

namespace {

// Gives the JavaScript literal for a bool, which is spliced into the scripts built below.
QString jsBool(bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); }

}  // namespace

SwfMovieView::SwfMovieView(const QString& rufflePage, QWidget* parent)
    : FlashMovieView(parent), profile_(new QWebEngineProfile(this)), web_(new QWebEngineView(this)) {
    setObjectName(QStringLiteral("swfMovie"));
    setAutoFillBackground(true);
    // Black before the page paints, so the movie area does not flash another colour while the
    // player loads.
    setPalette(QPalette(Qt::black, Qt::black));
    setContextMenuPolicy(Qt::NoContextMenu);

    // An off-the-record profile: nothing of the player is written to disk.
    auto* page = new QWebEnginePage(profile_, web_);
    page->setBackgroundColor(Qt::black);
    QWebEngineSettings* settings = page->settings();
    // File URLs let player.html load Ruffle's files from beside it; remote URLs stay off, so the
    // page has no network access.
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    // Lets a movie start with sound without a click inside the page.
    settings->setAttribute(QWebEngineSettings::PlaybackRequiresUserGesture, false);
    settings->setAttribute(QWebEngineSettings::ShowScrollBars, false);
    settings->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
    settings->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    web_->setPage(page);
    web_->setContextMenuPolicy(Qt::NoContextMenu);
    web_->setAccessibleName(QStringLiteral("动画"));

    // On success the pending script runs once; std::exchange clears pending_ so a later load
    // cannot repeat it. On failure ready_ stays false, and later commands keep being held or
    // dropped.
    connect(web_, &QWebEngineView::loadFinished, this, [this](bool ok) {
        ready_ = ok;
        if (ok && pending_) web_->page()->runJavaScript(*std::exchange(pending_, std::nullopt));
        emit pageLoaded(ok);
    });
    web_->load(QUrl::fromLocalFile(rufflePage));
}

SwfMovieView::~SwfMovieView() {
    // The page must go before the profile it was made with.
    delete web_;
}

void SwfMovieView::play(const QString& path) {
    // An unreadable or oversized file unloads the player, so the previous movie does not keep
    // playing.
    const std::optional<QByteArray> bytes = readWholeMovie(path);
    if (!bytes) {
        unload();
        return;
    }
    // Base64 uses only ASCII letters, digits, '+', '/' and '=', so it cannot close the
    // single-quoted JS string, and fromLatin1 converts it exactly; for example, 3 bytes become 4
    // characters.
    const QByteArray movie = bytes->toBase64();
    runWhenReady(QStringLiteral("pimbraPlay('%1', %2);").arg(QString::fromLatin1(movie), jsBool(menuShown_)));
}

void SwfMovieView::setPaused(bool paused) {
    runWhenReady(QStringLiteral("pimbraSetPlaying(%1);").arg(jsBool(!paused)));
}

void SwfMovieView::setMenuShown(bool shown) {
    // Stored before the script runs, so a later play() carries the setting even when this script
    // is dropped because the page is not ready yet.
    menuShown_ = shown;
    runWhenReady(QStringLiteral("pimbraSetMenu(%1);").arg(jsBool(shown)));
}

void SwfMovieView::unload() { runWhenReady(QStringLiteral("pimbraUnload();")); }

// Before the page is ready, setPaused and setMenu scripts are discarded, and play or unload
// overwrites pending_. For example, play then unload leaves only the unload to run on load.
void SwfMovieView::runWhenReady(const QString& script) {
    if (ready_) {
        web_->page()->runJavaScript(script);
        return;
    }
    // Until the page is ready only the latest request matters: a movie, or nothing.
    if (script.startsWith(QStringLiteral("pimbraPlay")) || script.startsWith(QStringLiteral("pimbraUnload")))
        pending_ = script;
}

void SwfMovieView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The web view is not in a layout, so it is sized by hand to fill this widget on each resize.
    web_->setGeometry(rect());
}

}  // namespace pinyin

// What the program looks up once it has loaded the module.
extern "C" Q_DECL_EXPORT pinyin::FlashMovieView* pimbraFlashMovieView(const QString& rufflePage, QWidget* parent) {
    // The caller gets the new widget; with a parent, Qt deletes it together with that parent.
    return new pinyin::SwfMovieView(rufflePage, parent);
}
