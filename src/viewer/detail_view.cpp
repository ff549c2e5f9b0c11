#include "app/orv.h"
#include "model/look.h"
#include "screens/web_links.h"

namespace orv {
namespace {

QString dataPath(const QString& name)
{
    return QStringLiteral("data/") + name;
}

void tapThumbnail(Orv& orv, int slot)
{
    if (!orv.PB_IMAGE[slot].isEmpty()) {
        orv.MainDataSet(slot);
    }
}

// The local copy under data/ when the installation has one, else the maker's site; in a new window.
// The browser's answer is ignored: a page that cannot be opened changes nothing.
void openExplanationPage(Orv& orv, const QString& page)
{
    // A record without a page code names no page: there is nothing to open.
    if (page.isEmpty()) {
        return;
    }
    Platform& platform = orv.platform();
    const QString local = dataPath(page);
    if (platform.installFileExists(local)) {
        if (platform.installFileLeadsOutside(local)) {
            orv.messages.append(QStringLiteral("The explanation page \"%1\" is not opened: it is a link that "
                                               "leads outside the installation directory.")
                                    .arg(page));
            return;
        }
        (void)platform.openUrl(platform.installFileUrl(local), /*newWindow=*/true);
        return;
    }
    if (const std::optional<QString> remote = remotePageUrl(page)) {
        (void)platform.openUrl(*remote, /*newWindow=*/true);
        return;
    }
    orv.messages.append(QStringLiteral("The explanation page \"%1\" could not be opened: the record names "
                                       "no valid page.")
                            .arg(page));
}

// An explanation text as shown: none, with a message, where the file is a link out of the installation.
QString explanationText(Orv& orv, const QString& path)
{
    if (orv.platform().installFileLeadsOutside(path)) {
        orv.messages.append(
            QStringLiteral("The explanation text \"%1\" is not shown: it is a link that leads "
                           "outside the installation directory.")
                .arg(path));
        return QString();
    }
    return orv.fu_read_text(path);
}

}  // namespace

void Orv::ImageS1_clickHandler()
{
    tapThumbnail(*this, 0);
}
void Orv::ImageS2_clickHandler()
{
    tapThumbnail(*this, 1);
}
void Orv::ImageS3_clickHandler()
{
    tapThumbnail(*this, 2);
}
void Orv::ImageS4_clickHandler()
{
    tapThumbnail(*this, 3);
}
void Orv::ImageS5_clickHandler()
{
    tapThumbnail(*this, 4);
}

void Orv::MainDataSet(int slot)
{
    Q_ASSERT(slot >= 0 && slot < 5);
    if (isExplanationRecord(PB_IMAGE[slot])) {
        // Explanation records never use the detail view, whether or not it shows an entry.
        openExplanationPage(*this, PB_EXP[slot]);
        return;
    }
    // The view keeps its entry until Clear, and says so when another one is tapped.
    if (PB_TAB[0]) {
        if (PB_IMAGE[slot] != PB_TAB_BIG2[0]) {
            showClearHint();
        }
        return;
    }
    ImageMain.image = dataPath(PB_IMAGE[slot]);
    const QString text = dataPath(PB_TEXT[slot]);
    if (platform().installFileExists(text)) {
        TextMainSet(text);
        // How urgent the disease is opens its explanation.
        TextAreaMain.text = withUrgencyLine(TextAreaMain.text, PB_IMAGE[slot]);
    }
    PB_TAB[0] = true;
    PB_TAB_BIG[0] = PB_DISEASE[slot];
    PB_TAB_BIG2[0] = PB_IMAGE[slot];
    PB_TAB_BIG3[0] = PB_TEXT[slot];
    showCompareButton();
}

// In the note line, which the search's own note gives way to until Clear.
void Orv::showClearHint()
{
    LabelSearchNote.text = PB_LANGUAGE == 0 ? QStringLiteral("別の写真を見るには「クリア」を押してください")
                                            : QStringLiteral("Tap Clear to view another photo");
    LabelSearchNote.visible = true;
    clearPointedOut = true;
}

void Orv::TextMainSet(const QString& path)
{
    TextAreaMain.text = explanationText(*this, path);
}

void Orv::TextBigSet(const QString& path)
{
    TextAreaBig.text = explanationText(*this, path);
}

void Orv::ButtonClear_clickHandler()
{
    // The empty view of the design in use.
    ImageMain.image = QString::fromLatin1(pictures::kEmptyView[PB_GAMEN_MODE == kPreviousDesign ? 0 : 1]);
    TextAreaMain.text.clear();
    // The text file name stays: it is read only while the tab is occupied.
    PB_TAB[0] = false;
    PB_TAB_BIG[0].clear();
    PB_TAB_BIG2[0].clear();
    showCompareButton();
    clearPointedOut = false;
    showSearchNote();  // the hint of an ignored tap gives way
    if (PB_HARD_TYPE == 19) {
        relayoutProportionalOnClear();
    } else if (PB_HARD_TYPE <= 2) {
        relayoutFixedOnClear();
    }
}

// On a tablet a tap on the photo does nothing; in the desktop program a click opens the next stage, as a
// pinch-out would.
void Orv::ImageMain_clickHandler()
{
    if (clickEnlarges) {
        ImageMain_pinchHandler(PinchReport{PinchPhase::Update, 2.0, 2.0});
    }
}

void Orv::ImageBig_clickHandler()
{
    if (clickEnlarges) {
        ImageBig_pinchHandler(PinchReport{PinchPhase::Update, 2.0, 2.0});
    }
}

}  // namespace orv
