// Stroke names: the rule on lines drawn for it, and its agreement with the names a class uses for the characters
// of the default lessons.
#include "StrokeNames.h"
#include "StrokeTable.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace strokes;

namespace {

Polyline line(std::initializer_list<QPointF> points) { return Polyline(points); }

}  // namespace

TEST(StrokeNames, EveryKindHasItsOwnName) {
    const QStringList expected = QStringLiteral(
        "横 竖 撇 点 捺 提 横折 横钩 竖钩 弯钩 斜钩 卧钩 横撇 横折钩 竖弯钩 横折弯钩 竖提 撇点 撇折 竖折 横折提 竖弯 横折弯 横斜钩 "
        "横折折撇 竖折折钩 横撇弯钩 横折折折钩 竖折撇 横折折 竖折折 横折折折").split(u' ');
    for (int k = 0; k < expected.size(); ++k) EXPECT_EQ(strokeName(StrokeKind(k)), expected[k]);
}

TEST(StrokeNames, ClassifiesLinesByTheirPartsAndDirections) {
    const struct {
        Polyline median;
        StrokeKind kind;
    } cases[] = {
        {line({{200, 500}, {800, 480}}), StrokeKind::Heng},
        {line({{500, 150}, {505, 850}}), StrokeKind::Shu},
        {line({{600, 150}, {550, 450}, {250, 800}}), StrokeKind::Pie},
        {line({{400, 200}, {480, 290}}), StrokeKind::Dian},
        {line({{300, 300}, {600, 600}, {850, 800}}), StrokeKind::Na},
        {line({{200, 700}, {500, 480}}), StrokeKind::Ti},
        {line({{200, 200}, {700, 200}, {700, 800}}), StrokeKind::HengZhe},
        {line({{500, 150}, {500, 800}, {400, 700}}), StrokeKind::ShuGou},
        {line({{200, 200}, {700, 200}, {250, 600}}), StrokeKind::HengPie},
        {line({{200, 200}, {700, 200}, {700, 800}, {600, 700}}), StrokeKind::HengZheGou},
        {line({{300, 150}, {300, 800}, {850, 800}, {850, 650}}), StrokeKind::ShuWanGou},
        {line({{300, 150}, {300, 800}, {850, 780}}), StrokeKind::ShuZhe},
        {line({{300, 150}, {300, 800}, {550, 620}}), StrokeKind::ShuTi},
        {line({{500, 150}, {300, 450}, {700, 600}}), StrokeKind::PieDian},
        {line({{450, 150}, {250, 500}, {700, 400}}), StrokeKind::PieZhe},
        {line({{200, 200}, {700, 200}, {700, 700}, {900, 550}}), StrokeKind::HengZheTi},
        {line({{200, 150}, {600, 150}, {600, 500}, {900, 500}, {900, 350}}), StrokeKind::HengZheWanGou},
        {line({{300, 150}, {700, 150}, {650, 450}, {900, 450}, {850, 850}, {750, 750}}), StrokeKind::HengZheZheZheGou},
    };
    for (const auto& c : cases) EXPECT_EQ(strokeName(classifyStroke(c.median)), strokeName(c.kind));
}

// The names of the built table against expected_stroke_names.txt: how often they agree, with every disagreement
// shown. Where they differ, the difference is mostly a convention the line alone cannot show (the long last
// stroke of 木 and 个 is named 点, that of 人 捺) or a hook the median line stops short of.
TEST(StrokeNames, AgreeWithTheNamesAClassUsesForTheDefaultLessons) {
    const StrokeTable table = StrokeTable::open(QStringLiteral(VORDA_STROKE_TABLE));
    ASSERT_TRUE(table.isOpen());
    QFile file(QStringLiteral(EXPECTED_STROKE_NAMES));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    int strokes = 0, agreeing = 0, characters = 0, wholeCharacters = 0;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(u'#')) continue;
        QStringList expected = line.split(u' ');
        const QString character = expected.takeFirst();
        const StrokeTable::Lookup lookup = table.find(character);
        ASSERT_EQ(lookup.status, StrokeTable::Status::Found) << character.toStdString();
        QStringList names;
        for (const Stroke& s : lookup.strokes.strokes) names << strokeName(s.kind);
        ++characters;
        strokes += int(expected.size());
        if (names == expected) ++wholeCharacters;
        if (names.size() == expected.size())
            for (qsizetype k = 0; k < names.size(); ++k) agreeing += names[k] == expected[k] ? 1 : 0;
        if (names != expected)
            std::printf("%s  expected %s, named %s\n", qPrintable(character), qPrintable(expected.join(u' ')),
                        qPrintable(names.join(u' ')));
    }
    const double rate = double(agreeing) / strokes;
    std::printf("stroke names: %d of %d strokes agree (%.1f %%), %d of %d characters whole\n", agreeing, strokes,
                100 * rate, wholeCharacters, characters);
    EXPECT_GE(characters, 150);
    EXPECT_GE(rate, 0.92);
}
