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

// The photos of one disease are its image id's key with the letters a, b, c, ... (d01a.jpg, d01b.jpg):
// the photo's place among them and how many the installation holds, or nothing for a photo outside
// that naming (an explanation record's picture, a one-off name).
struct PhotoOfDisease {
    int number;
    int count;
};

std::optional<PhotoOfDisease> photoOfDisease(const Orv& orv, const QString& image)
{
    const qsizetype dot = image.lastIndexOf(QChar(u'.'));
    const QStringView id = QStringView(image).left(dot < 0 ? image.size() : dot);
    if (id.size() < 2 || isExplanationRecord(image)) {
        return std::nullopt;
    }
    const QChar letter = id.back();
    if (letter < QChar(u'a') || letter > QChar(u'z') || !id[id.size() - 2].isDigit()) {
        return std::nullopt;
    }
    const QString key = id.chopped(1).toString();
    auto known = orv.photosOfDisease.constFind(key);
    if (known == orv.photosOfDisease.cend()) {
        int count = 0;
        for (char16_t next = u'a'; next <= u'z'; ++next) {
            if (!orv.platform().installFileExists(QStringLiteral("data/%1%2.jpg").arg(key, QChar(next)))) {
                break;
            }
            ++count;
        }
        known = orv.photosOfDisease.insert(key, count);
    }
    const int count = *known;
    const int number = letter.unicode() - u'a' + 1;
    return count >= number ? std::optional(PhotoOfDisease{number, count}) : std::nullopt;
}

// The disease, which of its photos the slot shows where it has several, and which of the hits, counted
// over the pages: the five thumbnails of a page never share a name, and the first one tells how many
// were found.
QString placeAmongHits(const Orv& orv, int slot, bool english, const QString& disease)
{
    const QString place = QString::number((orv.PB_PAGE - 1) * kResultSlots + slot + 1);
    const QString hits = QString::number(orv.PB_RESULT);
    const std::optional<PhotoOfDisease> photo =
        photoOfDisease(orv, orv.PB_IMAGE[static_cast<std::size_t>(slot)]);
    if (photo && photo->count > 1) {
        const QString pattern = english ? QStringLiteral("%1, photo %2 of %3 (result %4 of %5)")
                                        : QStringLiteral("%1、写真%3枚中%2枚目（%5件中%4件目）");
        return pattern.arg(disease, QString::number(photo->number), QString::number(photo->count), place,
                           hits);
    }
    const QString pattern =
        english ? QStringLiteral("%1 (result %2 of %3)") : QStringLiteral("%1（%3件中%2件目）");
    return pattern.arg(disease, place, hits);
}

// The name followed by how urgent the disease of the photo is: "Measles, see a doctor today".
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
        // The level follows the disease at once, before which photo and hit it is.
        return placeAmongHits(orv, slot, english, withUrgency(orv, disease, control.image, english));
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
    // In the desktop program a press on the photo enlarges it, as a click does.
    if (orv.clickEnlarges && (id == ControlId::ImageMain || id == ControlId::ImageBig)) {
        description = inLanguage(english, "押すと拡大します。Esc キーで元に戻ります。",
                                 "Press to enlarge it; Escape goes back.");
    }
    // A thumbnail of an explanation record opens its page rather than a photo.
    if (row.from == NameFrom::Thumbnail &&
        isExplanationRecord(orv.PB_IMAGE[static_cast<std::size_t>(slotOf(id))])) {
        description = inLanguage(english, "押すと、この解説のページをブラウザーで開きます。",
                                 "Tap to open this explanation page in the browser.");
    }
    // The first result, where the focus lands after a search, also tells what was searched instead.
    const Control& note = orv.LabelSearchNote;
    if (id == kThumbnailIds.front() && note.visible && !note.text.isEmpty()) {
        description = spoken(note.text) + QChar(u' ') + description;
    }
    return {name, description};
}

}  // namespace orv
