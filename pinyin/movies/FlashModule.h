#pragma once

#include <QString>

class QWidget;

namespace pinyin {

class FlashMovieView;

// The Flash player comes from a module (pimbra_flash.so beside the program) that brings Qt WebEngine with it, so a
// program that only plays videos never loads the web engine, nor the OpenGL context it shares its pictures through.
// Returns a new view owned by parent, or null when the module cannot be loaded.
FlashMovieView* loadFlashMovieView(const QString& modulePath, const QString& rufflePage, QWidget* parent);

}  // namespace pinyin
