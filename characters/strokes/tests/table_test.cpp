// The stroke table reader: the built table, characters without data, and tables and records damaged in every
// part the reader checks.
#include "StrokeRecord.h"
#include "StrokeTable.h"
#include "StrokeTableFormat.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

using namespace strokes;

namespace {

QByteArray builtTable() {
    QFile file(QStringLiteral(VORDA_STROKE_TABLE));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Reads the little-endian 32-bit word that starts at byte offset at, so the tests can look at the
// table's header and index fields in place.
std::uint32_t u32(const QByteArray& bytes, qsizetype at) {
    return qFromLittleEndian<std::uint32_t>(bytes.constData() + at);
}
void setU32(QByteArray& bytes, qsizetype at, std::uint32_t value) { qToLittleEndian(value, bytes.data() + at); }

// Both grid edges count as inside: a point at (0, 0) or at (gridMax, gridMax) passes.
bool inGrid(QPointF p) { return p.x() >= 0 && p.x() <= format::gridMax && p.y() >= 0 && p.y() <= format::gridMax; }

}  // namespace

TEST(StrokeTable, TheBuiltTableHoldsTheWholeSetWithinTwelveMegabytes) {
    const QByteArray bytes = builtTable();
    ASSERT_FALSE(bytes.isEmpty());
    EXPECT_LE(bytes.size(), 12 * 1024 * 1024);
    const StrokeTable table = StrokeTable::open(QStringLiteral(VORDA_STROKE_TABLE));
    ASSERT_TRUE(table.isOpen()) << table.error().toStdString();
    EXPECT_GT(table.characterCount(), 9000);
    // The licence notice must come straight after the fixed-size header, inside its first 300
    // bytes.
    EXPECT_TRUE(bytes.mid(format::headerSize, 300).contains("Arphic Public License"));
}

TEST(StrokeTable, FindsACharacterWithItsOutlinesAndMediansOnTheGrid) {
    const StrokeTable table = StrokeTable::open(QStringLiteral(VORDA_STROKE_TABLE));
    const StrokeTable::Lookup wo = table.find(QStringLiteral("我"));
    ASSERT_EQ(wo.status, StrokeTable::Status::Found);
    EXPECT_EQ(wo.strokes.character, U'我');
    ASSERT_EQ(wo.strokes.strokes.size(), 7u);
    for (const Stroke& stroke : wo.strokes.strokes) {
        ASSERT_GE(stroke.outline.size(), 3u);
        EXPECT_EQ(stroke.outline.front().verb, PathVerb::MoveTo);
        EXPECT_EQ(stroke.outline.back().verb, PathVerb::Close);
        for (const PathCommand& c : stroke.outline) EXPECT_TRUE(inGrid(c.points[0]));
        ASSERT_GE(stroke.median.size(), 2u);
        for (const QPointF& p : stroke.median) EXPECT_TRUE(inGrid(p));
    }
    // y grows downwards: the first stroke of 我, the short 撇 at the top, lies above its last, the 点 on the right,
    // which is above the bottom end of the 斜钩.
    EXPECT_LT(wo.strokes.strokes[0].median.front().y(), 300);
    // The middle point of stroke 4's median is taken at index size / 2: for a median of 5 points
    // that is index 2.
    EXPECT_GT(wo.strokes.strokes[4].median[wo.strokes.strokes[4].median.size() / 2].y(), 500);
    // The reader gives each stroke a kind as well as its geometry; stroke 1 of 我 has to come back
    // as Heng.
    EXPECT_EQ(wo.strokes.strokes[1].kind, StrokeKind::Heng);
    EXPECT_TRUE(table.contains(U'我'));
}

TEST(StrokeTable, ACharacterWithoutDataIsANormalAnswer) {
    const StrokeTable table = StrokeTable::open(QStringLiteral(VORDA_STROKE_TABLE));
    // A Latin letter, an emoji outside the Basic Multilingual Plane and a CJK full stop, none of
    // which the table holds.
    for (const QString& ch : {QStringLiteral("A"), QStringLiteral("😀"), QStringLiteral("。")}) {
        const StrokeTable::Lookup lookup = table.find(ch);
        EXPECT_EQ(lookup.status, StrokeTable::Status::NoData) << ch.toStdString();
        EXPECT_EQ(lookup.message, QStringLiteral("“") + ch + QStringLiteral("”字还没有笔顺数据。"));
        // toUcs4() joins the emoji's surrogate pair, so front() is its one full code point and not
        // half of it.
        EXPECT_FALSE(table.contains(ch.toUcs4().front()));
    }
    // An empty string is answered as NoData, not as an error, and leaves the table open.
    EXPECT_EQ(table.find(QString()).status, StrokeTable::Status::NoData);
    EXPECT_TRUE(table.isOpen());
}

TEST(StrokeTable, AMissingTableSaysSoAtEveryLookup) {
    QTemporaryDir dir;
    // The path lies in a fresh temporary folder, so no file exists there and open() has to fail
    // with a message naming this path.
    const QString path = dir.filePath(QStringLiteral("strokes.dat"));
    const StrokeTable table = StrokeTable::open(path);
    EXPECT_FALSE(table.isOpen());
    EXPECT_EQ(table.error(), QStringLiteral("找不到笔顺数据文件(") + path + QStringLiteral(")！"));
    const StrokeTable::Lookup lookup = table.find(QStringLiteral("我"));
    EXPECT_EQ(lookup.status, StrokeTable::Status::TableError);
    EXPECT_EQ(lookup.message, table.error());
    EXPECT_FALSE(table.contains(U'我'));
}

TEST(StrokeTable, ATableDamagedInItsHeaderOrIndexIsRefusedWhole) {
    const QByteArray good = builtTable();
    ASSERT_FALSE(good.isEmpty());
    // Header word 20 gives the index's byte offset; the index is a run of 12-byte entries, a code
    // point at +0 and a record offset at +4.
    const qsizetype index = qsizetype(u32(good, 20));
    struct Case {
        const char* what;
        std::function<void(QByteArray&)> damage;
    };
    // Each case damages its own copy of the good table, so no two kinds of damage are ever tested
    // together.
    const Case cases[] = {
        {"empty", [](QByteArray& b) { b.clear(); }},
        {"cut inside the header", [](QByteArray& b) { b.truncate(20); }},
        {"cut inside the data", [](QByteArray& b) { b.chop(1); }},
        {"one byte too many", [](QByteArray& b) { b.append('\0'); }},
        {"another magic", [](QByteArray& b) { b[0] = 'X'; }},
        {"another format version", [](QByteArray& b) { setU32(b, 8, 2); }},
        {"no characters", [](QByteArray& b) { setU32(b, 12, 0); }},
        {"a count past the file", [](QByteArray& b) { setU32(b, 12, 0xFFFFFFFF); }},
        {"a notice size that does not add up", [](QByteArray& b) { setU32(b, 16, u32(b, 16) + 1); }},
        {"a data size that does not add up", [](QByteArray& b) { setU32(b, 28, u32(b, 28) - 1); }},
        {"code points out of order", [=](QByteArray& b) { setU32(b, index + 12, u32(b, index)); }},
        {"a first record not at the start", [=](QByteArray& b) { setU32(b, index + 4, 1); }},
        {"offsets out of order", [=](QByteArray& b) { setU32(b, index + 16, 0); }},
        {"an offset past the data", [=](QByteArray& b) { setU32(b, index + 12 * 100 + 4, 0x7FFFFFFF); }},
        {"a code point past Unicode", [=](QByteArray& b) {
             const std::uint32_t count = u32(b, 12);
             // The last entry is count - 1; 0x110000 is one past U+10FFFF, the highest Unicode
             // code point.
             setU32(b, index + 12 * qsizetype(count - 1), 0x110000);
         }},
    };
    for (const Case& c : cases) {
        QByteArray bytes = good;
        c.damage(bytes);
        // The name passed here is the one the error message quotes.
        const StrokeTable table = StrokeTable::fromBytes(bytes, QStringLiteral("strokes.dat"));
        EXPECT_FALSE(table.isOpen()) << c.what;
        EXPECT_EQ(table.error(), QStringLiteral("笔顺数据文件(strokes.dat)已损坏！")) << c.what;
        EXPECT_EQ(table.find(QStringLiteral("一")).status, StrokeTable::Status::TableError) << c.what;
    }
}

TEST(StrokeTable, ADamagedRecordSpoilsOnlyItsOwnCharacter) {
    QByteArray bytes = builtTable();
    ASSERT_FALSE(bytes.isEmpty());
    // The intact table serves only to find the index position of 我 through characterAt().
    const StrokeTable intact = StrokeTable::fromBytes(bytes);
    int at = 0;
    while (intact.characterAt(at) != U'我') ++at;
    // Data start (header word 24) plus 我's record offset (index entry at + 12 * at + 4) gives the
    // byte where its record begins.
    const qsizetype record = qsizetype(u32(bytes, 24) + u32(bytes, qsizetype(u32(bytes, 20)) + 12 * at + 4));
    // XOR with 0x40 flips one bit of the record's sixth byte and leaves the header and index
    // alone, so the table still opens.
    bytes[record + 5] = char(bytes[record + 5] ^ 0x40);
    const StrokeTable table = StrokeTable::fromBytes(bytes, QStringLiteral("strokes.dat"));
    ASSERT_TRUE(table.isOpen());
    const StrokeTable::Lookup wo = table.find(U'我');
    EXPECT_EQ(wo.status, StrokeTable::Status::TableError);
    EXPECT_EQ(wo.message, QStringLiteral("笔顺数据文件(strokes.dat)已损坏！"));
    // Another character's record is untouched and still decodes.
    EXPECT_EQ(table.find(U'你').status, StrokeTable::Status::Found);
}

// A record of one stroke: an outline from (10, 20) with one line to (30, 20), a median from (30, 20) to (50, 20).
const QByteArray oneStroke = QByteArray::fromHex("01" "01" "00" "1428" "2800" "02" "00" "00" "2800");

TEST(StrokeRecord, ReadsAHandWrittenRecord) {
    // decodeStrokeRecord answers an empty optional when the bytes do not fit the format.
    const auto strokes = decodeStrokeRecord(U'一', oneStroke);
    ASSERT_TRUE(strokes.has_value());
    ASSERT_EQ(strokes->strokes.size(), 1u);
    const Stroke& s = strokes->strokes[0];
    ASSERT_EQ(s.outline.size(), 3u);
    EXPECT_EQ(s.outline[0].points[0], QPointF(10, 20));
    EXPECT_EQ(s.outline[1].verb, PathVerb::LineTo);
    EXPECT_EQ(s.outline[1].points[0], QPointF(30, 20));
    EXPECT_EQ(s.median, (Polyline{QPointF(30, 20), QPointF(50, 20)}));
}

TEST(StrokeRecord, RefusesEveryRecordThatDoesNotFitTheFormat) {
    const struct {
        const char* what;
        QByteArray record;
    } cases[] = {
        {"empty", QByteArray()},
        {"no strokes", QByteArray::fromHex("00")},
        {"more strokes than written", QByteArray::fromHex("02") + oneStroke.mid(1)},
        {"a byte left over", oneStroke + QByteArray::fromHex("00")},
        {"cut short", oneStroke.chopped(1)},
        {"a segment kind that does not exist", QByteArray::fromHex("01" "01" "03" "1428" "2800" "02" "00" "00" "2800")},
        {"a point left of the grid", QByteArray::fromHex("01" "01" "00" "1428" "2900" "02" "00" "00" "2800")},
        {"a point below the grid", QByteArray::fromHex("01" "01" "00" "14" "d00f" "00" "3c" "02" "00" "00" "2800")},
        {"a median of one point", QByteArray::fromHex("01" "01" "00" "1428" "2800" "01" "00" "00")},
        {"a varint that never ends", QByteArray::fromHex("01" "ffffffffff")},
    };
    // Every case must be refused as a whole.
    for (const auto& c : cases) EXPECT_FALSE(decodeStrokeRecord(U'一', c.record).has_value()) << c.what;
}

// 0xCBF43926 is the standard CRC-32 check value for the ASCII string "123456789".
TEST(StrokeRecord, ChecksumIsZlibsCrc32) { EXPECT_EQ(crc32("123456789"), 0xCBF43926u); }
