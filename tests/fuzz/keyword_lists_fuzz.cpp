// The keyword lists as the keyword screen shows them: the eight list files fuzzed (missing, lines of the
// alphabet, raw bytes, or a piece repeated into one very long line), then each panel in the content
// language. On the two disease panels keyword button n shows entry n of its list (line n of the file,
// read as UTF-8 without carriage returns; blank past the end); on the body-site panel every label is
// blank or an entry of the body-site or symptom list. A tap on a shown keyword adds the label's term to
// the keyword box, after one space where the box holds text.

#include "app/orv.h"
#include "fake_platform.h"
#include "fuzz_check.h"
#include "fuzz_input.h"
#include "keywords/keywords.h"

#include <memory>

namespace {

using orv::ControlId;
using orv::Orv;
using orv::fuzz::FuzzInput;

constexpr int kButtons = 24;
constexpr const char* kListFiles[4][2] = {
    {"kvt_rb1_ja.txt", "kvt_rb1_en.txt"},
    {"kvt_rb2_ja.txt", "kvt_rb2_en.txt"},
    {"kvt_rb3_ja.txt", "kvt_rb3_en.txt"},
    {"kvt_rb4_ja.txt", "kvt_rb4_en.txt"},
};

QByteArray listFile(FuzzInput& input)
{
    switch (input.below(4)) {
    case 0: {
        QString text;
        for (int i = input.below(40); i > 0; --i) {
            text += input.text(20) + QLatin1String(input.below(4) == 0 ? "\r\n" : "\n");
        }
        return text.toUtf8();
    }
    case 1: return input.bytes(300);
    case 2: return input.bytes(8).repeated(input.below(256) * 64);
    default: return QByteArray();
    }
}

// The list as the file reads: UTF-8, carriage returns dropped, one entry a line; none when missing.
QStringList referenceEntries(const orv::testing::FakePlatform& platform, const char* file)
{
    const auto found = platform.files.constFind(QString::fromLatin1(file));
    if (found == platform.files.cend()) {
        return {QString()};  // a missing file reads as one empty line
    }
    QString text = QString::fromUtf8(*found);
    text.remove(u'\r');
    return text.split(u'\n');
}

QString entry(const QStringList& list, int n)
{
    return n >= 1 && n <= list.size() ? list.at(n - 1) : QString();
}

void checkPanel(Orv& app, const orv::testing::FakePlatform& platform, int panel)
{
    const int language = app.PB_LANGUAGE == 0 ? 0 : 1;
    if (panel < 3) {
        const QStringList list = referenceEntries(platform, kListFiles[panel - 1][language]);
        for (int n = 1; n <= kButtons; ++n) {
            ORV_FUZZ_CHECK(app.keywordButton(n).text == entry(list, n));
        }
        return;
    }
    const QStringList sites = referenceEntries(platform, kListFiles[2][language]);
    const QStringList symptoms = referenceEntries(platform, kListFiles[3][language]);
    for (int n = 1; n <= kButtons; ++n) {
        const QString& label = app.keywordButton(n).text;
        ORV_FUZZ_CHECK(label.isEmpty() || sites.contains(label) || symptoms.contains(label));
    }
}

void tapKeyword(Orv& app, int n)
{
    const orv::Control& button = app.keywordButton(n);
    if (!app.canTap(button.id)) {
        return;
    }
    const QString before = app.TextInputKeyword.text;
    const QString term = orv::fu_kakko(button.text, app.PB_LANGUAGE);
    app.tap(button.id);
    ORV_FUZZ_CHECK(app.TextInputKeyword.text == (before.isEmpty() ? term : before + u' ' + term));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input(data, size);
    orv::testing::FakePlatform platform;
    orv::testing::addMinimalContent(platform);
    platform.language = input.below(2) == 0 ? QStringLiteral("ja") : QStringLiteral("en");
    for (const auto& files : kListFiles) {
        for (const char* file : files) {
            if (QByteArray bytes = listFile(input); !bytes.isEmpty() || input.below(2) == 0) {
                platform.addFile(QString::fromLatin1(file), bytes);
            } else {
                platform.files.remove(QString::fromLatin1(file));
            }
        }
    }
    auto app = std::make_unique<Orv>(platform);
    app->startup();
    app->tap(ControlId::ButtonWarningAgree);
    app->tap(ControlId::ButtonDesign1);
    app->tap(ControlId::ButtonKeyword);
    constexpr ControlId kPanelTabs[] = {ControlId::ButtonDisease1, ControlId::ButtonDisease2,
                                        ControlId::ButtonBui};
    for (int panel = 1; panel <= 3; ++panel) {
        app->tap(kPanelTabs[panel - 1]);
        checkPanel(*app, platform, panel);
        for (int taps = input.below(4); taps > 0; --taps) {
            tapKeyword(*app, 1 + input.below(kButtons));
        }
    }
    return 0;
}
