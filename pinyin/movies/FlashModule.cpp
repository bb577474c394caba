#include "FlashModule.h"

#include "FlashMovieView.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QOpenGLContext>

QT_BEGIN_NAMESPACE
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);
Q_GUI_EXPORT QOpenGLContext* qt_gl_global_share_context();
QT_END_NAMESPACE

namespace pinyin {

namespace {

using MakeView = FlashMovieView* (*)(const QString& rufflePage, QWidget* parent);

// The web engine hands its pictures to the window through an OpenGL context shared with every other one. Made
// before the engine loads, as the engine itself would have made it had it been there when the program started.
void shareOpenGLContexts() {
    if (qt_gl_global_share_context()) return;
    auto* context = new QOpenGLContext(QCoreApplication::instance());
    context->create();
    qt_gl_set_global_share_context(context);
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

}  // namespace

FlashMovieView* loadFlashMovieView(const QString& modulePath, const QString& rufflePage, QWidget* parent) {
    shareOpenGLContexts();
    const auto make = reinterpret_cast<MakeView>(QLibrary::resolve(modulePath, "pimbraFlashMovieView"));
    return make ? make(rufflePage, parent) : nullptr;
}

}  // namespace pinyin
