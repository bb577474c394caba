#include "form1_fixture.h"

#include "AnimatedCursor.h"

#include <QDir>
#include <QFile>

namespace {

void put16(QByteArray& out, std::uint32_t v) {
    out.append(static_cast<char>(v & 0xff));
    out.append(static_cast<char>((v >> 8) & 0xff));
}

void put32(QByteArray& out, std::uint32_t v) {
    put16(out, v & 0xffff);
    put16(out, v >> 16);
}

QByteArray chunk(const char* id, const QByteArray& body) {
    QByteArray out(id, 4);
    put32(out, static_cast<std::uint32_t>(body.size()));
    return out + body;
}

// A cursor file (CUR) of one opaque 32 x 32 picture of one colour.
QByteArray cursorFile(QColor colour) {
    const int side = 32;
    QByteArray dib;
    for (std::uint32_t v : {40u, 32u, 64u}) put32(dib, v);
    put16(dib, 1);
    put16(dib, 32);
    for (int i = 0; i < 6; ++i) put32(dib, 0);
    for (int i = 0; i < side * side; ++i) put32(dib, colour.rgba());
    dib += QByteArray(4 * side, '\0');
    QByteArray file;
    for (std::uint32_t v : {0u, 2u, 1u}) put16(file, v);
    file.append(static_cast<char>(side)).append(static_cast<char>(side)).append('\0').append('\0');
    put16(file, 1);
    put16(file, 1);
    put32(file, static_cast<std::uint32_t>(dib.size()));
    put32(file, 22);
    return file + dib;
}

// An animated cursor of two steps, red then blue.
QByteArray aniFile() {
    QByteArray header;
    for (std::uint32_t v : {36u, 2u, 2u, 0u, 0u, 0u, 0u, 10u, 1u}) put32(header, v);
    QByteArray frames("fram");
    frames += chunk("icon", cursorFile(Qt::red)) + chunk("icon", cursorFile(Qt::blue));
    const QByteArray body = QByteArray("ACON") + chunk("anih", header) + chunk("LIST", frames);
    QByteArray file("RIFF");
    put32(file, static_cast<std::uint32_t>(body.size()));
    return file + body;
}

}  // namespace

TEST_F(VordaWindow, TheToolbarAndTheLessonListShowTheirAnimatedPointers) {
    QDir(dir.path()).mkpath(QStringLiteral("tu"));
    for (const char* name : {"tu/shubiao.ani", "tu/dongwu2.ani"}) {
        QFile file(dir.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(aniFile());
    }
    start();
    ASSERT_NE(form->toolbarcursor(), nullptr);
    ASSERT_NE(form->listcursor(), nullptr);
    EXPECT_EQ(form->toolbarcursor()->stepCount(), 2);
    EXPECT_TRUE(form->listcursor()->running());
    EXPECT_EQ(form->Toolbar1->cursor().pixmap().toImage().pixel(16, 16) & 0xffffff, QColor(Qt::red).rgb() & 0xffffff);
    form->close();
    EXPECT_EQ(form->toolbarcursor(), nullptr);
    EXPECT_FALSE(form->Toolbar1->testAttribute(Qt::WA_SetCursor));
    EXPECT_FALSE(form->List1->viewport()->testAttribute(Qt::WA_SetCursor));
}

TEST_F(VordaWindow, WithoutCursorFilesAPointingHandShows) {
    QDir(dir.path()).mkpath(QStringLiteral("tu"));
    QFile damaged(dir.filePath(QStringLiteral("tu/shubiao.ani")));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("RIFF....ACON");
    damaged.close();
    start();
    EXPECT_EQ(form->toolbarcursor(), nullptr);
    EXPECT_EQ(form->listcursor(), nullptr);
    EXPECT_EQ(form->Toolbar1->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(form->List1->viewport()->cursor().shape(), Qt::PointingHandCursor);
}
