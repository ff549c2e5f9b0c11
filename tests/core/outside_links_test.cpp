// An explanation page or text whose real path leaves the installation directory (a symbolic link out of
// it) is not opened: the page stays closed and the text empty, each with a message. Links that stay
// inside are followed as before.

#include "app/orv.h"
#include "platform/directory_platform.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// The directory platform with a browser that records what it is asked to open.
class RecordingPlatform : public orv::DirectoryPlatform {
public:
    using DirectoryPlatform::DirectoryPlatform;
    bool openUrl(const QString& url, bool newWindow) override
    {
        Q_UNUSED(newWindow);
        opened.append(url);
        return true;
    }
    QStringList opened;
};

class OutsideLinks : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        const QDir root(dir_.path());
        ASSERT_TRUE(root.mkpath("install/data") && root.mkpath("outside"));
        for (const char* name :
             {"install/data/page.htm", "install/data/d01.txt", "outside/page.htm", "outside/d01.txt"}) {
            QFile file(root.filePath(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(QByteArray("text of ") + name);
        }
        const auto link = [&](const char* target, const char* name) {
            ASSERT_TRUE(QFile::link(root.filePath(target), root.filePath(name))) << name;
        };
        link("outside/page.htm", "install/data/outp.htm");
        link("install/data/page.htm", "install/data/insp.htm");
        link("outside/d01.txt", "install/data/d02.txt");
        link("install/data/d01.txt", "install/data/d03.txt");
        platform_ = std::make_unique<RecordingPlatform>(root.filePath("install"), root.filePath("storage"));
        app_ = std::make_unique<orv::Orv>(*platform_);
    }

    // Taps an explanation record's thumbnail naming the page.
    void tapPage(const QString& page)
    {
        app_->PB_IMAGE[0] = QStringLiteral("exp01.jpg");
        app_->PB_EXP[0] = page;
        app_->MainDataSet(0);
    }
    // Taps a case photo's thumbnail naming the text.
    void tapEntry(const QString& text)
    {
        app_->ButtonClear_clickHandler();
        app_->PB_IMAGE[0] = QStringLiteral("d01a.jpg");
        app_->PB_TEXT[0] = text;
        app_->PB_DISEASE[0] = QStringLiteral("name");
        app_->MainDataSet(0);
    }

    QTemporaryDir dir_;
    std::unique_ptr<RecordingPlatform> platform_;
    std::unique_ptr<orv::Orv> app_;
};

TEST_F(OutsideLinks, APageLinkedOutOfTheInstallationIsNotOpened)
{
    tapPage(QStringLiteral("outp.htm"));
    EXPECT_TRUE(platform_->opened.isEmpty()) << platform_->opened.join(' ').toStdString();
    ASSERT_EQ(app_->messages.size(), 1);
    EXPECT_TRUE(app_->messages.first().contains("outp.htm"));
    EXPECT_TRUE(app_->messages.first().contains("outside the installation"));

    app_->messages.clear();
    for (const char* page : {"page.htm", "insp.htm"}) {
        tapPage(QString::fromLatin1(page));
    }
    ASSERT_EQ(platform_->opened.size(), 2);
    EXPECT_TRUE(platform_->opened.at(1).endsWith("/data/insp.htm"));
    EXPECT_TRUE(app_->messages.isEmpty());
}

TEST_F(OutsideLinks, ATextLinkedOutOfTheInstallationIsNotShown)
{
    struct Case {
        const char* text;
        const char* shown;
    };
    const Case cases[] = {
        {"d01.txt", "text of install/data/d01.txt"},
        {"d03.txt", "text of install/data/d01.txt"},
        {"d02.txt", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        app_->messages.clear();
        tapEntry(QString::fromLatin1(c.text));
        EXPECT_EQ(app_->TextAreaMain.text, QString::fromLatin1(c.shown));
        // The large view reads the text again, by the same rule.
        app_->TextBigSet(QStringLiteral("data/") + QString::fromLatin1(c.text));
        EXPECT_EQ(app_->TextAreaBig.text, QString::fromLatin1(c.shown));
        const bool refused = *c.shown == '\0';
        EXPECT_EQ(app_->messages.size(), refused ? 2 : 0);
        if (refused && !app_->messages.isEmpty()) {
            EXPECT_TRUE(app_->messages.first().contains("outside the installation"));
        }
    }
}

}  // namespace
