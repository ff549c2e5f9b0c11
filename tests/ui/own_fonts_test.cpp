/*
 * Checks how the atlas points fontconfig at its own fonts through an environment variable, and
 * what fontconfig then finds there. The fixture's tests call the selection and release functions
 * in this process and read the variable back, so each starts with it unset and ends with the
 * earlier value restored. The last test leaves this process's environment alone and hands the
 * configuration to the fontconfig tools as child processes. Tests that need the built fonts skip
 * themselves where these are absent.
 */
#include "ui/own_fonts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

constexpr char kVariable[] = "FONTCONFIG_FILE";

// The build tree's copy of the atlas's fonts; absent where the font packages were not installed.
const QString kBuiltFonts = QStringLiteral(ORV_BUILD_FONTS_DIR);

bool builtFontsPresent()
{
    return QFileInfo(QDir(kBuiltFonts).filePath(QStringLiteral("fonts.conf"))).isFile();
}

// Leaves the variable as the test found it.
class FontConfigurationVariable : public ::testing::Test {
protected:
    void SetUp() override
    {
        had_ = qEnvironmentVariableIsSet(kVariable);
        value_ = qgetenv(kVariable);
        qunsetenv(kVariable);
    }
    void TearDown() override
    {
        // Comes before the restore, so that a configuration still in use after a failed assertion
        // is let go first and the earlier value is the last one written.
        orv::ui::releaseOwnFontConfiguration();
        if (had_) {
            qputenv(kVariable, value_);
        } else {
            qunsetenv(kVariable);
        }
    }

private:
    // Kept apart from the value because qgetenv gives an empty array both for an unset variable
    // and for one set to nothing.
    bool had_ = false;
    QByteArray value_;
};

}  // namespace

TEST_F(FontConfigurationVariable, TheFirstFolderWithAConfigurationAndEveryFontIsUsedUntilReleased)
{
    if (!builtFontsPresent()) {
        GTEST_SKIP() << "the font packages were not installed when the atlas was built";
    }
    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    EXPECT_EQ(orv::ui::useOwnFontConfiguration({empty.path(), QStringLiteral("/nonexistent")}), QString());
    EXPECT_FALSE(qEnvironmentVariableIsSet(kVariable));

    // A folder that lost one of its fonts would leave text without one: the next folder, or the system's.
    QTemporaryDir incomplete;
    ASSERT_TRUE(incomplete.isValid());
    const QDir built(kBuiltFonts);
    // Three of the four shipped files: ipag.ttf is left out, so the configuration is there but one
    // font is not.
    for (const char* name : {"fonts.conf", "DejaVuSans.ttf", "DejaVuSans-Bold.ttf"}) {
        ASSERT_TRUE(QFile::copy(built.filePath(QLatin1String(name)),
                                QDir(incomplete.path()).filePath(QLatin1String(name))));
    }
    EXPECT_EQ(orv::ui::useOwnFontConfiguration({incomplete.path()}), QString());
    EXPECT_FALSE(qEnvironmentVariableIsSet(kVariable));

    // The two unusable folders come first, so the result shows that the search passes over them
    // instead of stopping.
    const QString used = orv::ui::useOwnFontConfiguration({empty.path(), incomplete.path(), kBuiltFonts});
    EXPECT_EQ(used, QFileInfo(kBuiltFonts).absoluteFilePath());
    EXPECT_EQ(qEnvironmentVariable(kVariable), QDir(used).filePath(QStringLiteral("fonts.conf")));

    // The programs the atlas starts get the system's fonts again.
    orv::ui::releaseOwnFontConfiguration();
    EXPECT_FALSE(qEnvironmentVariableIsSet(kVariable));
}

TEST_F(FontConfigurationVariable, AConfigurationTheUserChoseIsKept)
{
    // The path need not exist, since only the variable's text is compared, before and after the
    // release.
    const QByteArray chosen = "/home/someone/my-fonts.conf";
    qputenv(kVariable, chosen);
    EXPECT_EQ(orv::ui::useOwnFontConfiguration({kBuiltFonts}), QString());
    EXPECT_EQ(qgetenv(kVariable), chosen);
    orv::ui::releaseOwnFontConfiguration();
    EXPECT_EQ(qgetenv(kVariable), chosen);
}

// fontconfig itself, given the shipped configuration, sees the shipped fonts and nothing else, and
// answers the names the atlas asks for (the Japanese Gothic, the generic sans-serif) with them.
TEST(OwnFonts, TheConfigurationListsTheShippedFontsAlone)
{
    const QString fcList = QStandardPaths::findExecutable(QStringLiteral("fc-list"));
    const QString fcMatch = QStandardPaths::findExecutable(QStringLiteral("fc-match"));
    if (!builtFontsPresent() || fcList.isEmpty() || fcMatch.isEmpty()) {
        GTEST_SKIP() << "no built fonts or no fontconfig tools (Debian package fontconfig)";
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kVariable), QDir(kBuiltFonts).filePath(QStringLiteral("fonts.conf")));
    // The changed environment goes to the child process only. Output is read once the program has
    // ended, or after 30 seconds with a recorded failure.
    const auto run = [&env](const QString& program, const QStringList& arguments) {
        QProcess process;
        process.setProcessEnvironment(env);
        process.start(program, arguments);
        EXPECT_TRUE(process.waitForFinished(30'000)) << program.toStdString();
        return QString::fromUtf8(process.readAllStandardOutput());
    };

    // The doubled backslash hands fc-list the two characters \n, which its format turns into a
    // line break after each path. The list is sorted because the order of fc-list's output is not
    // relied on; "DejaVuSans-Bold.ttf" precedes "DejaVuSans.ttf" since '-' sorts before '.'.
    QStringList files = run(fcList, {QStringLiteral("--format=%{file}\\n")}).split(u'\n', Qt::SkipEmptyParts);
    files.sort();
    const QDir fonts(kBuiltFonts);
    EXPECT_EQ(files, (QStringList{fonts.absoluteFilePath(QStringLiteral("DejaVuSans-Bold.ttf")),
                                  fonts.absoluteFilePath(QStringLiteral("DejaVuSans.ttf")),
                                  fonts.absoluteFilePath(QStringLiteral("ipag.ttf"))}));

    struct Case {
        const char* pattern;
        const char* family;
    };
    // Charset 3042 is hexadecimal for the hiragana あ, so that pattern asks for a font by a
    // character it must contain. Helvetica is not among the shipped fonts and has to fall back to
    // DejaVu Sans.
    const Case cases[] = {
        {"IPAGothic", "IPAGothic"},          {"sans-serif", "DejaVu Sans"},
        {"sans-serif:lang=ja", "IPAGothic"}, {"sans-serif:charset=3042", "IPAGothic"},
        {"Sans Serif", "DejaVu Sans"},       {"Helvetica", "DejaVu Sans"},
    };
    for (const Case& c : cases) {
        // Takes only the first of the family names a font may carry, with no line break in the
        // format, so the output compares exactly.
        const QString family =
            run(fcMatch, {QStringLiteral("--format=%{family[0]}"), QString::fromLatin1(c.pattern)});
        EXPECT_EQ(family, QString::fromLatin1(c.family)) << c.pattern;
    }
}
