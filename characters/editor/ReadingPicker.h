#pragma once

#include <QStringList>
#include <QVector>
#include <QWidget>

class QListWidget;

namespace editor {

// One character of a lesson as the picker shows it.
struct PickerCharacter {
    QString character;
    // The readings to choose from, the suggested one first.
    QStringList readings;
    // The reading the lesson gives it now; empty when it has none yet.
    QString reading;
    bool polyphonic = false;
};

// The readings of a lesson's characters: the characters in a list (those with several readings marked "多音"),
// and for the chosen character its readings, the one this lesson uses checked. Choosing another reading is
// announced; the window makes it the lesson's reading of the character.
class ReadingPicker : public QWidget {
    Q_OBJECT
public:
    explicit ReadingPicker(QWidget* parent = nullptr);

    void setCharacters(const QVector<PickerCharacter>& characters);
    // The text of a character's item: the character, its reading and the mark of a polyphonic one.
    static QString itemText(const PickerCharacter& character);

    QListWidget* characters;
    QListWidget* readings;

signals:
    void readingPicked(const QString& character, const QString& reading);
    // The person wants to hear a character as vorda says it in this lesson.
    void listenWanted(const QString& character);

private:
    void showReadings();

    QVector<PickerCharacter> shown_;
    bool filling_ = false;
};

}  // namespace editor
