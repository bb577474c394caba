// The lesson table, the scripts made from it, the pictures and frames of the lessons and their sound tracks.
#include "LessonFrames.h"
#include "LessonScript.h"
#include "LessonSound.h"
#include "PinyinItems.h"
#include "PinyinLessonTable.h"
#include "PinyinPictures.h"
#include "TableFileForTest.h"
#include "ToneSpeaker.h"

#include <QPainter>
#include <gtest/gtest.h>
#include <map>

using movies::LessonScript;
using movies::LessonStage;
using movies::LessonStep;

namespace {

movies::PinyinLessonTable shippedTable() {
    movies::PinyinLessonTable table;
    QString error;
    // LESSON_TABLE is a compile-time path. A failed read is non-fatal, so an empty table reaches
    // the test's own checks and fails them there.
    EXPECT_TRUE(movies::readPinyinLessonTable(QStringLiteral(LESSON_TABLE), table, error)) << error.toStdString();
    return table;
}

// Speech that takes msPerSyllable for every space-separated syllable.
movies::SpeechLength syllables(int msPerSyllable) {
    return [msPerSyllable](const QString& said) {
        // SkipEmptyParts keeps doubled spaces from counting, and an empty saying takes 0 ms. For
        // example, "bai2 yun2" at 600 ms per syllable takes 1200 ms.
        return msPerSyllable * static_cast<int>(said.split(QLatin1Char(' '), Qt::SkipEmptyParts).size());
    };
}

std::vector<const LessonStep*> stepsOf(const LessonScript& script, LessonStage stage) {
    // The pointers point into script.steps, so they stay valid only while that script is alive and
    // unchanged.
    std::vector<const LessonStep*> found;
    for (const LessonStep& step : script.steps)
        if (step.stage == stage) found.push_back(&step);
    return found;
}

movies::PinyinLesson initial() {
    // An initial: it has a reading syllable and no tones, so its script has a Reading stage where
    // a final has Tones.
    movies::PinyinLesson lesson;
    lesson.item = QStringLiteral("b");
    lesson.group = QStringLiteral("声母");
    lesson.said = QStringLiteral("bo1");
    lesson.reading = movies::ShownAndSaid{QStringLiteral("玻 bō"), QStringLiteral("bo1")};
    lesson.example = {QStringLiteral("白云 báiyún"), QStringLiteral("bai2 yun2")};
    lesson.picture = QStringLiteral("cloud");
    return lesson;
}

movies::PinyinLesson singleFinal() {
    // A single final: four tones and no reading.
    movies::PinyinLesson lesson;
    lesson.item = QStringLiteral("a");
    lesson.group = QStringLiteral("单韵母");
    lesson.said = QStringLiteral("a1");
    lesson.tones = {{QStringLiteral("ā"), QStringLiteral("a1")}, {QStringLiteral("á"), QStringLiteral("a2")},
                    {QStringLiteral("ǎ"), QStringLiteral("a3")}, {QStringLiteral("à"), QStringLiteral("a4")}};
    lesson.example = {QStringLiteral("妈妈 māma"), QStringLiteral("ma1 ma5")};
    lesson.picture = QStringLiteral("face");
    return lesson;
}

// How many pixels of two pictures of one size differ by more than a rounding step in some colour.
int differingPixels(const QImage& a, const QImage& b) {
    // Precondition: b is at least as large as a, since only a's size is walked. Alpha is ignored.
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            // Each pixel adds the bool as 0 or 1, so the result is a pixel count and not a sum of
            // differences.
            count += std::abs(qRed(p) - qRed(q)) > 8 || std::abs(qGreen(p) - qGreen(q)) > 8 ||
                     std::abs(qBlue(p) - qBlue(q)) > 8;
        }
    return count;
}

}  // namespace

TEST(PinyinLessonTable, HasOneLessonForEveryMenuItemAndTheIdleInvitation) {
    const movies::PinyinLessonTable table = shippedTable();
    std::size_t items = 0;
    for (const auto& menu : pinyin::pinyinMenus())
        for (const QString& item : menu.items) {
            ++items;
            EXPECT_NE(table.find(item), nullptr) << item.toStdString();
        }
    // Every item is found above, and the lesson count equals the item count, so the table holds no
    // lessons beyond the menu's.
    EXPECT_EQ(table.lessons.size(), items);
    // This shown text is also what the idle movie test expects as the headline of every idle step.
    EXPECT_EQ(table.invitation.shown, QStringLiteral("请从上面的菜单里选一个拼音"));
    EXPECT_FALSE(table.invitation.said.isEmpty());
}

TEST(PinyinLessonTable, SingleFinalsHaveFourTonesInitialsTheirClassReadingAndEveryPictureIsDrawn) {
    const std::map<QString, QString> readings{
        {"b", "玻 bō"}, {"p", "坡 pō"}, {"m", "摸 mō"}, {"f", "佛 fó"}, {"d", "得 dé"}, {"t", "特 tè"},
        {"n", "讷 nè"}, {"l", "勒 lè"}, {"g", "哥 gē"}, {"k", "科 kē"}, {"h", "喝 hē"}, {"j", "鸡 jī"},
        {"q", "七 qī"}, {"x", "西 xī"}, {"zh", "知 zhī"}, {"ch", "吃 chī"}, {"sh", "诗 shī"}, {"r", "日 rì"},
        {"z", "资 zī"}, {"c", "刺 cì"}, {"s", "思 sī"}, {"y", "衣 yī"}, {"w", "乌 wū"}};
    const std::map<QString, QString> tones{{"a", "ā á ǎ à"}, {"o", "ō ó ǒ ò"}, {"e", "ē é ě è"},
                                           {"i", "ī í ǐ ì"}, {"u", "ū ú ǔ ù"}, {"ü", "ǖ ǘ ǚ ǜ"}};
    const QStringList pictures = movies::pinyinPictureNames();
    for (const movies::PinyinLesson& lesson : shippedTable().lessons) {
        SCOPED_TRACE(lesson.item.toStdString());
        const auto reading = readings.find(lesson.item);
        // The readings map lists exactly the initials: a lesson is in group 声母 if and only if it
        // has a known reading, and lessons outside 声母 must have none.
        EXPECT_EQ(lesson.group == QStringLiteral("声母"), reading != readings.end());
        if (reading != readings.end()) {
            ASSERT_TRUE(lesson.reading);
            EXPECT_EQ(lesson.reading->shown, reading->second);
        } else {
            EXPECT_FALSE(lesson.reading);
        }
        const auto tone = tones.find(lesson.item);
        QStringList shownTones;
        for (const auto& t : lesson.tones) shownTones << t.shown;
        // Lessons without tones must have none, since joining an empty list gives an empty string.
        // Otherwise the four shown tones, in order, must match the map.
        EXPECT_EQ(shownTones.join(QLatin1Char(' ')), tone == tones.end() ? QString() : tone->second);
        EXPECT_EQ(lesson.group == QStringLiteral("单韵母"), tone != tones.end());
        EXPECT_TRUE(pictures.contains(lesson.picture)) << lesson.picture.toStdString();
        // The example's shown text has characters, a space, then pinyin.
        EXPECT_TRUE(lesson.example.shown.contains(QLatin1Char(' '))) << "characters, a space, then pinyin";
    }
}

TEST(PinyinLessonTable, FinalsAreTaggedByTheirKindAndSaidAsInClass) {
    // The tag drawn in the movie: nasal and special finals are named as such, though their menu is 复韵母.
    const std::map<QString, QString> tags{
        {"ai", "复韵母"},   {"ei", "复韵母"},   {"ui", "复韵母"},   {"ao", "复韵母"},   {"ou", "复韵母"},
        {"iu", "复韵母"},   {"üe", "复韵母"},   {"an", "前鼻韵母"}, {"en", "前鼻韵母"}, {"in", "前鼻韵母"},
        {"un", "前鼻韵母"}, {"ang", "后鼻韵母"}, {"eng", "后鼻韵母"}, {"ing", "后鼻韵母"}, {"ong", "后鼻韵母"},
        {"er", "特殊韵母"}};
    const movies::PinyinLessonTable table = shippedTable();
    for (const auto& [item, tag] : tags) {
        const movies::PinyinLesson* lesson = table.find(item);
        ASSERT_NE(lesson, nullptr) << item.toStdString();
        EXPECT_EQ(lesson->group, tag) << item.toStdString();
    }
    // ong is said as the final itself, not as the syllable weng.
    EXPECT_EQ(table.find(QStringLiteral("ong"))->said, QStringLiteral("ong1"));
    // Class reads every whole syllable in the first tone.
    for (const movies::PinyinLesson& lesson : table.lessons)
        if (lesson.group == QStringLiteral("整体认读音节"))
            EXPECT_EQ(lesson.said, lesson.item + QStringLiteral("1"));
}

TEST(PinyinLessonTable, MalformedLinesAreNamedByTheirNumber) {
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"idle\tshown=said\nb\t声母\tbo1\t玻 bō\t-\t白云 báiyún=bai2 yun2\n", ":2: expected item"},
        {"idle\tshown=said\na\t单韵母\ta1\t-\tā=a1 á=a2\t妈妈 māma=ma1 ma5\tface\n", ":2: expected item"},
        {"idle\tshown=said\nb\t声母\tbo1\t玻 bō\t-\t白云 báiyún\tcloud\n", ":2: expected item"},
        {"# no idle line\nb\t声母\tbo1\t玻 bō=bo1\t-\t白云 báiyún=bai2 yun2\tcloud\n", "the idle line is missing"},
        {"idle\tonly shown\n", ":1: expected idle"},
    };
    // One folder serves every case, and each case overwrites table.txt.
    QTemporaryDir dir;
    for (const auto& c : cases) {
        const QString path = content::writeTableFile(dir, QStringLiteral("table.txt"), c.text);
        movies::PinyinLessonTable table;
        QString error;
        EXPECT_FALSE(movies::readPinyinLessonTable(path, table, error)) << c.text;
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.error))) << error.toStdString();
    }
    movies::PinyinLessonTable table;
    QString error;
    // A missing file must also fail; its message is not checked.
    EXPECT_FALSE(movies::readPinyinLessonTable(dir.filePath(QStringLiteral("missing.txt")), table, error));
}

TEST(LessonScript, SaysTheItemThreeTimesThenTheTonesOrTheReadingThenTheExampleTwice) {
    const struct {
        movies::PinyinLesson lesson;
        std::vector<LessonStage> stages;
    } cases[] = {
        {singleFinal(),
         {LessonStage::Intro, LessonStage::Item, LessonStage::Item, LessonStage::Item, LessonStage::Tones,
          LessonStage::Tones, LessonStage::Tones, LessonStage::Tones, LessonStage::Example, LessonStage::Example,
          LessonStage::Ending}},
        {initial(),
         {LessonStage::Intro, LessonStage::Item, LessonStage::Item, LessonStage::Item, LessonStage::Reading,
          LessonStage::Example, LessonStage::Example, LessonStage::Ending}},
    };
    for (const auto& c : cases) {
        // At 600 ms per syllable every non-empty saying lasts at least 600 ms, so the zero-length
        // test below separates silent steps from said ones.
        const LessonScript script = movies::lessonScript(c.lesson, syllables(600));
        std::vector<LessonStage> stages;
        int previousEnd = 0;
        for (const LessonStep& step : script.steps) {
            stages.push_back(step.stage);
            // Steps tile the timeline: the first starts at 0, and each one starts exactly where
            // the one before it ended.
            EXPECT_EQ(step.startMs, previousEnd);
            EXPECT_LE(step.startMs, step.speechStartMs);
            EXPECT_LE(step.speechEndMs, step.endMs);
            // A step says something exactly when its speech span is non-empty, and that span lies
            // inside the step.
            EXPECT_EQ(step.said.isEmpty(), step.speechStartMs == step.speechEndMs);
            previousEnd = step.endMs;
        }
        EXPECT_EQ(stages, c.stages);
        // The script's length is the end of its last step, so no trailing time is left out of the
        // steps.
        EXPECT_EQ(script.lengthMs, previousEnd);
        for (const LessonStep* step : stepsOf(script, LessonStage::Item)) {
            EXPECT_EQ(step->headline, c.lesson.item);
            EXPECT_EQ(step->said, c.lesson.said);
        }
    }
    const LessonScript tones = movies::lessonScript(singleFinal(), syllables(600));
    const auto toneSteps = stepsOf(tones, LessonStage::Tones);
    ASSERT_EQ(toneSteps.size(), 4u);
    // Every tone step shows all four tones as its headline. The caption and the saying are that
    // step's tone, and highlight is a zero-based index: the third step (index 2) gives ǎ and a3.
    EXPECT_EQ(toneSteps[2]->headline, QStringLiteral("ā á ǎ à"));
    EXPECT_EQ(toneSteps[2]->caption, QStringLiteral("ǎ"));
    EXPECT_EQ(toneSteps[2]->said, QStringLiteral("a3"));
    EXPECT_EQ(toneSteps[2]->highlight, 2);
    const LessonScript reading = movies::lessonScript(initial(), syllables(600));
    // For an initial, the item step's caption is the reading syllable, not the example.
    EXPECT_EQ(stepsOf(reading, LessonStage::Item)[0]->caption, QStringLiteral("玻 bō"));
    // The picture belongs to the example steps; the second one shows it too.
    EXPECT_EQ(stepsOf(reading, LessonStage::Example)[1]->picture, QStringLiteral("cloud"));
}

TEST(LessonScript, StaysBetweenEightAndFifteenSecondsForQuickAndSlowSpeech) {
    // The single final's item, tone and example sayings come to 11 syllables (1 × 3 + 4 + 2 × 2).
    // That is 2200 ms at 200 ms per syllable and 11000 ms at 1000, so pauses must stretch short
    // speech up to the minimum and shrink for slow speech to stay under the maximum.
    for (int msPerSyllable : {200, 400, 700, 1000})
        for (const auto& lesson : {singleFinal(), initial()}) {
            const LessonScript script = movies::lessonScript(lesson, syllables(msPerSyllable));
            EXPECT_GE(script.lengthMs, movies::kShortestLessonMs) << msPerSyllable;
            EXPECT_LE(script.lengthMs, movies::kLongestLessonMs) << msPerSyllable;
            // The last millisecond must fall in the Ending step and the first in Intro, so no gap
            // is left at either end.
            EXPECT_EQ(script.stepAt(script.lengthMs - 1).stage, LessonStage::Ending);
            EXPECT_EQ(script.stepAt(0).stage, LessonStage::Intro);
        }
}

TEST(IdleScript, SaysTheInvitationOnceAtItsStartAndStaysQuietForALongLoop) {
    const movies::ShownAndSaid invitation{QStringLiteral("请从上面的菜单里选一个拼音"), QStringLiteral("qing3 cong2")};
    const LessonScript script = movies::idleScript(invitation, syllables(500));
    EXPECT_EQ(script.lengthMs, movies::kIdleMovieMs);
    // The idle loop lasts at least a minute, whatever its constant is set to.
    EXPECT_GE(script.lengthMs, 60000);
    const auto said = stepsOf(script, LessonStage::Invitation);
    ASSERT_EQ(said.size(), 1u);
    EXPECT_EQ(said[0]->said, invitation.said);
    // The invitation begins within the first second of the loop.
    EXPECT_LT(said[0]->speechStartMs, 1000);
    for (const LessonStep& step : script.steps) {
        EXPECT_EQ(step.headline, invitation.shown);
        if (step.stage != LessonStage::Invitation) {
            EXPECT_EQ(step.speechStartMs, step.speechEndMs);
        }
    }
    EXPECT_EQ(script.stepAt(script.lengthMs - 1).stage, LessonStage::Rest);
    // At least 50 s of quiet follow the end of the invitation.
    EXPECT_GE(script.lengthMs - said[0]->speechEndMs, 50000);
}

TEST(IdleFrames, KeepMovingThroughTheQuietRestAndLoopWithoutAJump) {
    const movies::ShownAndSaid invitation{QStringLiteral("请从上面的菜单里选一个拼音"), QStringLiteral("qing3 cong2")};
    const LessonScript script = movies::idleScript(invitation, syllables(500));
    const QSize size(160, 120);
    const auto frameAt = [&](int ms) { return movies::drawLessonFrame(script, QString(), ms, size); };
    // Sub-pixel rounding of the positions after whole turns may touch a few edge pixels, no more.
    EXPECT_LE(differingPixels(frameAt(0), frameAt(script.lengthMs)), 10);
    const QImage middle = frameAt(30000);
    // At this size, 200 pixels is about 1% of the frame. Including 30500 requires visible motion
    // within only half a second of the middle frame.
    for (int ms : {20000, 30500, 40000, 59000}) EXPECT_GT(differingPixels(middle, frameAt(ms)), 200) << ms;
}

TEST(LessonSound, PutsEachSayingAtItsStepAndSilenceBetween) {
    speech::ToneSpeaker speaker(8000, 300, 80, 120);
    movies::SpokenPieces pieces(speaker);
    // The script's lengths come from the same pieces that make the sound, so each speech span
    // matches its recorded saying.
    const LessonScript script =
        movies::lessonScript(initial(), [&](const QString& said) { return pieces.lengthMs(said); });
    const speech::Recording sound = movies::lessonSound(script, pieces);
    // The recording ends exactly at the sample for the script's end, with no extra tail.
    ASSERT_EQ(sound.samples().size(), sound.sampleAt(script.lengthMs));
    auto loudest = [&](int fromMs, int toMs) {
        int peak = 0;
        const auto range = sound.range(fromMs, toMs);
        for (std::size_t i = range.begin; i < range.end; ++i) peak = std::max(peak, std::abs(int(sound.samples()[i])));
        return peak;
    };
    for (const LessonStep& step : script.steps) {
        if (step.said.isEmpty()) {
            // A silent step must be digital silence (peak 0), not merely quiet.
            EXPECT_EQ(loudest(step.startMs, step.endMs), 0) << movies::stageName(step.stage).toStdString();
            continue;
        }
        // Out of a full scale of 32767, a saying must peak above 20000 somewhere in its span.
        EXPECT_GT(loudest(step.speechStartMs, step.speechEndMs), 20000);
        // 5 ms on each side of the speech span are left unchecked, and the rest of the step must
        // be exactly zero.
        EXPECT_EQ(loudest(step.speechEndMs + 5, step.endMs), 0);
        EXPECT_EQ(loudest(step.startMs, step.speechStartMs - 5), 0);
    }
}

TEST(PinyinPictures, EveryNameDrawsSomethingAndAnUnknownNameNothing) {
    QStringList names = movies::pinyinPictureNames();
    names << QStringLiteral("no such picture");
    for (const QString& name : names) {
        QImage image(100, 100, QImage::Format_RGB32);
        image.fill(Qt::black);
        QPainter painter(&image);
        // Every listed name must report that it is known, and the extra name must not.
        const bool known = movies::drawPinyinPicture(painter, name, QRectF(0, 0, 100, 100));
        painter.end();
        int changed = 0;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x) changed += image.pixel(x, y) != qRgb(0, 0, 0);
        EXPECT_EQ(known, name != QStringLiteral("no such picture"));
        // A known picture must change more than 500 of the 10000 black pixels, and an unknown name
        // must change none of them.
        EXPECT_EQ(changed > 500, known) << name.toStdString() << " changed " << changed;
    }
}

TEST(LessonFrames, ShowTheStepOfTheirTimeAndGrowTheSpokenText) {
    const LessonScript script = movies::lessonScript(singleFinal(), syllables(600));
    const QSize size(160, 120);
    const auto tones = stepsOf(script, LessonStage::Tones);
    const QImage firstTone = movies::drawLessonFrame(script, QStringLiteral("单韵母"), tones[0]->startMs, size);
    const QImage secondTone = movies::drawLessonFrame(script, QStringLiteral("单韵母"), tones[1]->startMs, size);
    EXPECT_EQ(firstTone.size(), size);
    // The first two tone steps highlight different tones, so frames taken at their starts must
    // differ.
    EXPECT_NE(firstTone, secondTone);
    // The midpoint of the first tone's speech, when the spoken text is partly grown.
    const int middle = (tones[0]->speechStartMs + tones[0]->speechEndMs) / 2;
    const QImage speaking = movies::drawLessonFrame(script, QStringLiteral("单韵母"), middle, size);
    const QImage sameTimeOtherGroup = movies::drawLessonFrame(script, QStringLiteral("声母"), middle, size);
    // The same time drawn for another group looks different, so the group affects the picture.
    EXPECT_NE(speaking, sameTimeOtherGroup);
    // Drawing is deterministic: the same script, group and time give the same image.
    EXPECT_EQ(speaking, movies::drawLessonFrame(script, QStringLiteral("单韵母"), middle, size));
}

TEST(LessonFrames, EveryFinalOfTheMenu复韵母KeepsItsColoursWhateverItsTag) {
    const LessonScript script = movies::lessonScript(singleFinal(), syllables(600));
    const QSize size(160, 120);
    const auto corner = [&](const char* group) {
        // The pixel 2 px from the left and 3 px from the bottom stands for the colours a group is
        // drawn in.
        return movies::drawLessonFrame(script, QString::fromUtf8(group), 0, size).pixel(2, size.height() - 3);
    };
    // The nasal and special tags must take the colours of 复韵母, their menu, while 整体认读音节 must look
    // different.
    for (const char* tag : {"前鼻韵母", "后鼻韵母", "特殊韵母"}) EXPECT_EQ(corner(tag), corner("复韵母")) << tag;
    EXPECT_NE(corner("整体认读音节"), corner("复韵母"));
}
