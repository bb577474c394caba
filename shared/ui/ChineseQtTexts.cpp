/*
 * Sets Chinese (China) as the default locale first, so this holds even when loading fails. It then
 * loads Qt's own translation from Qt's translations folder. If loading fails, the translator is
 * deleted at once; if it succeeds, the translator is installed and stays owned by `owner`.
 */
#include "ChineseQtTexts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace ui {

bool useChineseQtTexts(QObject* owner) {
    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
    auto* translator = new QTranslator(owner);
    if (!translator->load(QStringLiteral("qtbase_zh_CN"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

}  // namespace ui
