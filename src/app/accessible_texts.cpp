#include "app/accessible_texts.h"

#include "app/control_spec.h"
#include "app/orv.h"
#include "search/search_terms.h"
#include "viewer/urgency_display.h"

namespace orv {

namespace {

QString inLanguage(bool english, const char* ja, const char* en)
{
    return QString::fromUtf8(english ? en : ja);
}

// A label's or button's text read as one line.
QString spoken(const QString& text)
{
    return text.simplified();
}

int slotOf(ControlId id)
{
    for (int i = 0; i < kResultSlots; ++i) {
        if (id == kThumbnailIds[i] || id == kDiseaseLabelIds[i]) {
            return i;
        }
    }
    return 0;
}

QString countName(bool english, NameFrom from, const QString& count)
{
    if (from == NameFrom::Hits) {
        if (english) {
            return count == QLatin1String("1") ? QStringLiteral("1 hit")
                                               : QStringLiteral("%1 hits").arg(count);
        }
        return QStringLiteral("%1件").arg(count);
    }
    return english ? QStringLiteral("page %1").arg(count) : QStringLiteral("%1ページ目").arg(count);
}

// Which of the hits the slot shows, counted over the pages, so that the five thumbnails of a page never
// share a name and the first one tells how many were found.
QString placeAmongHits(const Orv& orv, int slot, bool english, const QString& disease)
{
    const int place = (orv.PB_PAGE - 1) * kResultSlots + slot + 1;
    const QString pattern = english ? QStringLiteral("%1 of %2: %3") : QStringLiteral("%2件中%1件目: %3");
    return pattern.arg(QString::number(place), QString::number(orv.PB_RESULT), disease);
}

// The name followed by how urgent the disease of the photo is: "2 of 14: Measles, see a doctor today".
QString withUrgency(const Orv& orv, const QString& name, const std::optional<QString>& image, bool english)
{
    const QString photo = image && image->startsWith(QLatin1String("data/")) ? image->mid(5) : QString();
    const UrgencyRow* urgency = orv.urgencyOfPhoto(photo);
    if (urgency == nullptr) {
        return name;
    }
    return name + (english ? QStringLiteral(", ") : QStringLiteral("、")) +
           spokenUrgency(urgency->level, english ? 1 : 0);
}

QString spokenName(const Orv& orv, ControlId id, const SpokenText& row, bool english)
{
    const QString fallback = inLanguage(english, row.nameJa, row.nameEn);
    const Control& control = orv.control(id);
    switch (row.from) {
    case NameFrom::Table: return fallback;
    case NameFrom::Text: {
        const QString shown = spoken(control.text);
        return shown.isEmpty() ? fallback : shown;
    }
    case NameFrom::TextJa:
    case NameFrom::TextEn: {
        const bool shownInEnglish = row.from == NameFrom::TextEn;
        const QString shown = spoken(control.text);
        return shownInEnglish == english && !shown.isEmpty() ? shown : fallback;
    }
    case NameFrom::Slot:
    case NameFrom::Thumbnail: {
        // The name under the thumbnail, as shown: a blanked strip names no disease.
        const int slot = slotOf(id);
        const QString disease = spoken(orv.control(kDiseaseLabelIds[static_cast<std::size_t>(slot)]).text);
        if (disease.isEmpty()) {
            return fallback;
        }
        if (row.from == NameFrom::Slot) {
            return disease;
        }
        return withUrgency(orv, placeAmongHits(orv, slot, english, disease), control.image, english);
    }
    case NameFrom::Compared: {
        const Control& caption =
            orv.control(id == ControlId::ImageCompare1 ? ControlId::LabelCompare1 : ControlId::LabelCompare2);
        const QString disease = spoken(caption.text);
        return disease.isEmpty() ? fallback
                                 : withUrgency(orv, QStringLiteral("%1: %2").arg(fallback, disease),
                                               control.image, english);
    }
    case NameFrom::Version:
        return english ? QStringLiteral("Version %1").arg(QStringLiteral(ORV_VERSION))
                       : QStringLiteral("バージョン %1").arg(QStringLiteral(ORV_VERSION));
    case NameFrom::OnView:
        return orv.PB_TAB[0] && !orv.PB_TAB_BIG[0].isEmpty()
                   ? QStringLiteral("%1: %2").arg(
                         fallback, spoken(orv.displayName(orv.PB_TAB_BIG2[0], orv.PB_TAB_BIG[0])))
                   : fallback;
    case NameFrom::Hits:
    case NameFrom::Page: return countName(english, row.from, spoken(control.text));
    }
    return fallback;
}

}  // namespace

AccessibleText accessibleText(const Orv& orv, ControlId id)
{
    const bool english = orv.PB_LANGUAGE != 0;
    const SpokenText& row = controlSpec(id).spoken;
    QString name = spokenName(orv, id, row, english);
    QString description = inLanguage(english, row.descriptionJa, row.descriptionEn);
    // The first result, where the focus lands after a search, also tells what was searched instead.
    const Control& note = orv.LabelSearchNote;
    if (id == kThumbnailIds.front() && note.visible && !note.text.isEmpty()) {
        description = spoken(note.text) + QChar(u' ') + description;
    }
    return {name, description};
}

}  // namespace orv
