/*
 * Tests for where data files are looked up. FakeShell::dataPath takes a relative path with
 * backslashes or slashes and returns the user's copy if that file exists in the user's data
 * folder, else the path in the program folder, and an empty string for any path that climbs with
 * "..". installedDataPath only ever answers from the program folder. ui::userDataFolder builds the
 * user's folder from XDG_DATA_HOME, else from the home folder, and userDataNote gives the text
 * that names it.
 */
#include "FakeShell.h"
#include "UserDataFolder.h"
#include "UserDataLabel.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Parent folders are made first, and the one-byte content makes it a real file, not just a name.
void makeFile(const QString& path) {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("x");
}

struct LookupCase {
    const char* what;
    const char16_t* relative;
    // Split on spaces with empty parts skipped, so an empty string makes no files.
    const char* userFiles;  // relative to the user's folder, separated by spaces
    bool userFolderExists;
    const char* expected;  // "user", "program" or "none"
};

class DataPath : public testing::TestWithParam<LookupCase> {};

TEST_P(DataPath, TakesTheUsersFileFirstThenTheProgramsFileByFile) {
    const LookupCase& c = GetParam();
    QTemporaryDir root;
    const QString program = root.filePath(QStringLiteral("installed/vorda"));
    const QString user = root.filePath(QStringLiteral("home/.local/share/quenby-suite/vorda"));
    for (const char* f : {"zimbrel.dat", "tu/7.tu", "tu/8.tu"}) makeFile(program + QLatin1Char('/') + f);
    // The file sits one level above the user's folder, so a path that escapes it would find a real
    // file there.
    makeFile(root.filePath(QStringLiteral("home/.local/share/quenby-suite/secret.txt")));
    if (c.userFolderExists) {
        ASSERT_TRUE(QDir().mkpath(user));
        for (const QString& f : QString::fromLatin1(c.userFiles).split(QLatin1Char(' '), Qt::SkipEmptyParts))
            makeFile(user + QLatin1Char('/') + f);
    }
    ui::FakeShell shell;
    shell.setProgramFolder(program);
    shell.setUserDataFolder(user);

    const QString relative = QString::fromUtf16(c.relative);
    // Backslashes become slashes so the expected path can be built: "\\tu\\7.tu" expects user +
    // "/tu/7.tu".
    QString normal = relative;
    normal.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QString expected = QString::fromLatin1(c.expected) == QStringLiteral("user")      ? user + normal
                             : QString::fromLatin1(c.expected) == QStringLiteral("program") ? program + normal
                                                                                            : QString();
    EXPECT_EQ(shell.dataPath(relative), expected) << c.what;
}

// A file missing in both folders still gets the program's path, a folder named like the file does
// not count as the user's file, and any "..", even one that comes back inside, gives an empty
// string.
INSTANTIATE_TEST_SUITE_P(
    Cases, DataPath,
    testing::Values(LookupCase{"the user's file is there", u"\\zimbrel.dat", "zimbrel.dat tu/7.tu", true, "user"},
                    LookupCase{"in a subfolder", u"\\tu\\7.tu", "zimbrel.dat tu/7.tu", true, "user"},
                    LookupCase{"file by file: the user has another", u"\\tu\\8.tu", "tu/7.tu", true, "program"},
                    LookupCase{"a folder of that name is no file", u"\\tu", "tu/7.tu", true, "program"},
                    LookupCase{"the user's folder is empty", u"\\zimbrel.dat", "", true, "program"},
                    LookupCase{"the user's folder is missing", u"\\tu\\7.tu", "", false, "program"},
                    LookupCase{"missing everywhere", u"\\tu\\9.tu", "tu/7.tu", true, "program"},
                    LookupCase{"up out of the user's folder", u"\\..\\secret.txt", "", true, "none"},
                    LookupCase{"up and back in", u"\\tu\\..\\zimbrel.dat", "zimbrel.dat", true, "none"},
                    LookupCase{"with forward slashes", u"/../secret.txt", "", true, "none"}));

// With no user folder set, the program folder answers even for a file not there, such as mv/ü.mv,
// and the non-ASCII name is kept.
TEST(DataPath, WithoutAUserFolderComesFromTheProgramFolder) {
    QTemporaryDir root;
    makeFile(root.filePath(QStringLiteral("sound.voc")));
    ui::FakeShell shell;
    shell.setProgramFolder(root.path());
    EXPECT_EQ(shell.dataPath(QStringLiteral("\\sound.voc")), root.path() + QStringLiteral("/sound.voc"));
    EXPECT_EQ(shell.dataPath(QStringLiteral("\\mv\\ü.mv")), root.path() + QStringLiteral("/mv/ü.mv"));
}

// A file that is part of the program (the Flash page, which may read local files) never comes from the user's
// folder, even when the user has one of that name.
TEST(DataPath, InstalledDataComesFromTheProgramFolderOnly) {
    QTemporaryDir root;
    const QString program = root.filePath(QStringLiteral("installed/pimbra"));
    const QString user = root.filePath(QStringLiteral("home/.local/share/quenby-suite/pimbra"));
    makeFile(program + QStringLiteral("/ruffle/player.html"));
    makeFile(user + QStringLiteral("/ruffle/player.html"));
    ui::FakeShell shell;
    shell.setProgramFolder(program);
    shell.setUserDataFolder(user);
    // dataPath still prefers the user's copy; only installedDataPath keeps to the program folder.
    EXPECT_EQ(shell.dataPath(QStringLiteral("\\ruffle\\player.html")), user + QStringLiteral("/ruffle/player.html"));
    EXPECT_EQ(shell.installedDataPath(QStringLiteral("\\ruffle\\player.html")),
              program + QStringLiteral("/ruffle/player.html"));
    // Climbing out of the program folder with ".." gives an empty string here too.
    EXPECT_EQ(shell.installedDataPath(QStringLiteral("\\ruffle\\..\\..\\x.html")), QString());
}

struct FolderCase {
    const char* what;
    // An empty string stands for the variable being unset.
    const char* xdgDataHome;
    const char* home;
    const char* program;
    const char* expected;
};

class UserDataFolder : public testing::TestWithParam<FolderCase> {};

TEST_P(UserDataFolder, FollowsXdgDataHomeElseTheHomeFolder) {
    const FolderCase& c = GetParam();
    EXPECT_EQ(ui::userDataFolder(QString::fromUtf8(c.xdgDataHome), QString::fromUtf8(c.home),
                                 QString::fromUtf8(c.program)),
              QString::fromUtf8(c.expected))
        << c.what;
}

// A trailing slash is dropped, a relative XDG_DATA_HOME falls back to the home folder, and with no
// home, or a relative one, the result is empty.
INSTANTIATE_TEST_SUITE_P(
    Cases, UserDataFolder,
    testing::Values(FolderCase{"XDG_DATA_HOME set", "/data/ann", "/home/ann", "kalvo", "/data/ann/quenby-suite/kalvo"},
                    FolderCase{"with a trailing slash", "/data/ann/", "/home/ann", "vorda",
                               "/data/ann/quenby-suite/vorda"},
                    FolderCase{"unset: the default", "", "/home/ann", "pimbra",
                               "/home/ann/.local/share/quenby-suite/pimbra"},
                    FolderCase{"relative: ignored", "data", "/home/ann", "kalvo",
                               "/home/ann/.local/share/quenby-suite/kalvo"},
                    FolderCase{"no home either", "", "", "kalvo", ""},
                    FolderCase{"a relative home", "", "ann", "kalvo", ""}));

TEST(UserDataNote, NamesTheFolder) {
    // Two lines, each indented by four spaces, the second being the folder itself.
    EXPECT_EQ(ui::userDataNote(QStringLiteral("/home/ann/.local/share/quenby-suite/kalvo")),
              QStringLiteral("    家长自己的数据文件请放在：\n    /home/ann/.local/share/quenby-suite/kalvo"));
}

}  // namespace
