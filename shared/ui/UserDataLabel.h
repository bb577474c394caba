#pragma once

#include <QString>
#include <QtGlobal>

class QLabel;
class QWidget;

namespace ui {

// What a help panel or about window says about the user's own data folder: where parents put their own files.
QString userDataNote(const QString& folder);

// A label "labdatafolder" with that note, wrapped, whose folder can be selected and copied with the mouse.
QLabel* makeUserDataLabel(const QString& folder, QWidget* parent, qreal points);

}  // namespace ui
