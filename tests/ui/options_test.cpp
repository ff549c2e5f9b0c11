/*
 * Checks how command-line arguments become options and where the program looks for its icons and
 * fonts. parseOptions hands back one result holding the options, an error text and the help and
 * version requests, so the tests read a refusal from the error text and a request from its own
 * flag. The two paths passed after the arguments are the default content and storage directories,
 * which stand unless an option replaces them.
 */
#include "driver/options.h"

#include <QDir>

#include <gtest/gtest.h>

TEST(DeviceSpec, KeepsTheDensityFractionAndRefusesMalformedScreens)
{
    struct Case {
        const char* spec;
        bool valid;
        // Compared only for valid specs; the refused rows hold zeros as filler.
        double width, height, dpi;
    };
    // The accepted rows show that a fractional density survives and that blanks around the spec
    // are ignored. The refused rows cover a missing density, a zero width or density, a capital X,
    // a negative width, a density that is not a number, and an empty text.
    const Case cases[] = {
        {"1280x800@160", true, 1280, 800, 160},
        {"1280x800@190.5", true, 1280, 800, 190.5},
        {" 2560x1600@321 ", true, 2560, 1600, 321},
        {"1280x800", false, 0, 0, 0},
        {"0x800@160", false, 0, 0, 0},
        {"1280x800@0", false, 0, 0, 0},
        {"1280X800@160", false, 0, 0, 0},
        {"-1280x800@160", false, 0, 0, 0},
        {"1280x800@abc", false, 0, 0, 0},
        {"", false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const auto metrics = orv::parseDeviceSpec(QString::fromLatin1(c.spec));
        ASSERT_EQ(metrics.has_value(), c.valid) << c.spec;
        if (metrics) {
            EXPECT_DOUBLE_EQ(metrics->width, c.width) << c.spec;
            EXPECT_DOUBLE_EQ(metrics->height, c.height) << c.spec;
            EXPECT_DOUBLE_EQ(metrics->dpi, c.dpi) << c.spec;
        }
    }
}

TEST(Options, OverridesArePassedThroughAndDefaultsKept)
{
    // A value may follow its option as the next argument or after an equals sign. The lone "-"
    // must be taken as the value of --script, not as an option.
    const orv::ParsedOptions parsed = orv::parseOptions(
        {"--device", "1024x600@213.3", "--lang=ja-JP", "--script", "-"}, "/install", "/storage");
    ASSERT_TRUE(parsed.error.isEmpty()) << parsed.error.toStdString();
    EXPECT_EQ(parsed.options.language, QStringLiteral("ja-JP"));
    EXPECT_DOUBLE_EQ(parsed.options.device->dpi, 213.3);
    EXPECT_EQ(parsed.options.script, QStringLiteral("-"));
    EXPECT_EQ(parsed.options.contentDir, "/install");
    EXPECT_EQ(parsed.options.storageDir, "/storage");

    const orv::ParsedOptions dirs =
        orv::parseOptions({"--content", "/c", "--storage=/s"}, "/install", "/storage");
    EXPECT_EQ(dirs.options.contentDir, "/c");
    EXPECT_EQ(dirs.options.storageDir, "/s");
    EXPECT_FALSE(dirs.options.language.has_value());
}

TEST(Options, BadCommandLinesAreRefusedWithAReason)
{
    // In turn: an unknown option, an option without its value, a device spec that does not parse,
    // and a stray argument.
    for (const QStringList& args : {QStringList{"--colour", "red"}, QStringList{"--lang"},
                                    QStringList{"--device", "big"}, QStringList{"extra"}}) {
        const orv::ParsedOptions parsed = orv::parseOptions(args, "/install", "/storage");
        EXPECT_FALSE(parsed.error.isEmpty()) << args.join(' ').toStdString();
    }
}

TEST(Options, HelpIsAskedForNotAnError)
{
    for (const char* flag : {"--help", "-h"}) {
        // The flag comes after another option, so it must be noticed wherever parsing has got to,
        // and must leave the error empty.
        const orv::ParsedOptions parsed = orv::parseOptions({"--lang", "en", flag}, "/install", "/storage");
        EXPECT_TRUE(parsed.helpRequested) << flag;
        EXPECT_TRUE(parsed.error.isEmpty()) << flag;
    }
    EXPECT_FALSE(orv::parseOptions({"--lang", "en"}, "/install", "/storage").helpRequested);
}

TEST(Options, VersionIsAskedForAndHelpNamesEveryOption)
{
    const orv::ParsedOptions parsed =
        orv::parseOptions({"--lang", "en", "--version"}, "/install", "/storage");
    EXPECT_TRUE(parsed.versionRequested);
    EXPECT_TRUE(parsed.error.isEmpty());
    EXPECT_FALSE(orv::parseOptions({"--lang", "en"}, "/install", "/storage").versionRequested);
    EXPECT_EQ(orv::versionText(), QStringLiteral("orv " ORV_VERSION));

    const QString usage = orv::usageText();
    for (const char* option :
         {"--device", "--lang", "--content", "--storage", "--script", "--version", "--help", "-h"}) {
        EXPECT_TRUE(usage.contains(QLatin1String(option))) << option;
    }
}

TEST(Options, IconsComeFromBesideTheProgramAndFromTheSourceTreeOnlyInTheBuildTree)
{
    const QStringList fromBuild = orv::iconThemeDirs(QStringLiteral(ORV_BUILD_BINDIR));
    // The count is asserted first because both entries are then read by index. Their order matters
    // too: the directory beside the program comes before the source tree.
    ASSERT_EQ(fromBuild.size(), 2);
    EXPECT_TRUE(fromBuild[0].endsWith(QLatin1String("share/icons/hicolor"))) << fromBuild[0].toStdString();
    EXPECT_EQ(fromBuild[1], QStringLiteral(ORV_SOURCE_ICONS_DIR));

    // A program directory outside the build tree yields a single entry. The expected path is
    // cleaned because joining the relative part to the program directory can leave ".." steps in
    // it.
    const QStringList installed = orv::iconThemeDirs(QStringLiteral("/opt/atlas/bin"));
    EXPECT_EQ(installed,
              QStringList{QDir::cleanPath(QStringLiteral("/opt/atlas/bin/" ORV_ICONS_FROM_BINDIR))});
}

TEST(Options, FontsComeFromBesideTheProgramAndFromTheBuildTreeOnlyInTheBuildTree)
{
    const QStringList fromBuild = orv::fontDirs(QStringLiteral(ORV_BUILD_BINDIR));
    ASSERT_EQ(fromBuild.size(), 2);
    EXPECT_TRUE(fromBuild[0].endsWith(QLatin1String("share/orv/fonts"))) << fromBuild[0].toStdString();
    // Unlike the icons, the second place for fonts is in the build tree, not the source tree.
    EXPECT_EQ(fromBuild[1], QStringLiteral(ORV_BUILD_FONTS_DIR));

    const QStringList installed = orv::fontDirs(QStringLiteral("/opt/atlas/bin"));
    EXPECT_EQ(installed,
              QStringList{QDir::cleanPath(QStringLiteral("/opt/atlas/bin/" ORV_FONTS_FROM_BINDIR))});
}
