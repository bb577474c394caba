#pragma once

class QObject;

namespace ui {

// Makes Qt's own texts Chinese whatever the desktop's language: the standard buttons ("是", "否", "取消"), the file
// dialogs and the other words Qt writes itself, from Qt's translation qtbase_zh_CN (Debian's qt6-translations-l10n),
// and dates and numbers in them written the Chinese way. The translation belongs to `owner` (the application).
// False when the translation is not installed: Qt's texts then stay English.
bool useChineseQtTexts(QObject* owner);

}  // namespace ui
