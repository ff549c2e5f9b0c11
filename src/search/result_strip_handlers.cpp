#include "app/orv.h"
#include "model/look.h"
#include "search/search_terms.h"

namespace orv {
namespace {

// Typed into the main search box, this opens the diagnostic mode instead of searching.
constexpr QStringView kAccessCode = u"%%%";

[[nodiscard]] int lastPage(int hits)
{
    return (hits + kSlotsPerPage - 1) / kSlotsPerPage;
}

}  // namespace

// The picture of a place without a hit, by design mode.
QString Orv::emptySlotPicture() const
{
    return QString::fromLatin1(pictures::kEmptySlot[PB_GAMEN_MODE == kPreviousDesign ? 0 : 1]);
}

void Orv::SearchMain(int page)
{
    search_main(PB_LANGUAGE == 0 ? 0 : 1, page);
    const QString emptyPicture = emptySlotPicture();

    if (PB_RESULT == 0) {
        // Nothing of the previous search stays on view: a count and thumbnails that no slot holds any
        // more would only be dead to the touch.
        GroupNoImage.visible = true;
        blankStrip();
        LabelPage.text = QStringLiteral("0");
        showSearchNote();
        // The panel covers the note line, so it says itself what was not found.
        LabelNoImageNote.text = PB_SEARCH_NOTE;
        LabelNoImageNote.visible = !PB_SEARCH_NOTE.isEmpty();
        return;
    }
    for (std::size_t slot = 0; slot < kThumbnailIds.size(); ++slot) {
        control(kDiseaseLabelIds[slot]).text = displayName(PB_IMAGE[slot], PB_DISEASE[slot]);
        control(kThumbnailIds[slot]).image =
            PB_IMAGE[slot].isEmpty() ? emptyPicture : QStringLiteral("data/") + PB_IMAGE[slot];
    }
    LabelResults.text = QString::number(PB_RESULT);
    LabelPage.text = QString::number(PB_PAGE);
    showSearchNote();
}

// The notice says what the strip shows instead of the query; it goes with the strip it explains.
void Orv::showSearchNote()
{
    LabelSearchNote.text = PB_SEARCH_NOTE;
    LabelSearchNote.visible = !PB_SEARCH_NOTE.isEmpty();
}

// The thumbnails show the empty-slot picture, the names nothing and the count 0.
void Orv::blankStrip()
{
    const QString emptyPicture = emptySlotPicture();
    for (std::size_t slot = 0; slot < kThumbnailIds.size(); ++slot) {
        control(kDiseaseLabelIds[slot]).text.clear();
        control(kThumbnailIds[slot]).image = emptyPicture;
    }
    LabelResults.text = QStringLiteral("0");
}

void Orv::DiseaseClaer(int /*unused*/)
{
    blankStrip();
    LabelPage.text = QStringLiteral("1");
    PB_SEARCH_NOTE.clear();
    showSearchNote();
    TextInputMain.text.clear();
}

void Orv::ButtonSearch_clickHandler()
{
    // Stored in every case: a later page turn searches whatever the box held.
    PB_SEARCH = TextInputMain.text;
    ser_assist = true;
    // The whole text, nothing around it: anything else is an ordinary query.
    if (PB_SEARCH == kAccessCode) {
        openDiagnosticMode();
        return;
    }
    if (!PB_SEARCH.isEmpty()) {
        SearchMain(1);
    }
}

void Orv::ButtonSearchKey_clickHandler()
{
    GroupKeyword.visible = false;
    GroupMain.visible = true;
    PB_SEARCH = TextInputKeyword.text;
    TextInputMain.text = PB_SEARCH;
    // A chosen keyword is searched as it is: the assist would only blur it.
    ser_assist = false;
    // The access code means nothing here: it is searched like any other text.
    if (!PB_SEARCH.isEmpty()) {
        SearchMain(1);
    }
}

bool Orv::hasPreviousPage() const
{
    return PB_RESULT != 0 && PB_PAGE - 1 > 0;
}

bool Orv::hasNextPage() const
{
    return PB_RESULT != 0 && PB_PAGE + 1 <= lastPage(PB_RESULT);
}

void Orv::ButtonLeft_clickHandler()
{
    if (hasPreviousPage()) {
        --PB_PAGE;
        SearchMain(PB_PAGE);
    }
}

void Orv::ButtonRight_clickHandler()
{
    if (hasNextPage()) {
        ++PB_PAGE;
        SearchMain(PB_PAGE);
    }
}

void Orv::ButtonNoImage_clickHandler()
{
    GroupNoImage.visible = false;
}

}  // namespace orv
