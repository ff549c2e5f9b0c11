#include "app/accessible_texts.h"

#include "app/control_spec.h"
#include "app/orv.h"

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

QString spokenName(const Orv& orv, ControlId id, const SpokenText& row, bool english)
{
    const QString fallback = inLanguage(english, row.nameJa, row.nameEn);
    const Control& control = orv.control(id);
    switch (row.from) {
    case NameFrom::Table:
    case NameFrom::Text: return fallback;
    case NameFrom::Slot: {
        // The name under the thumbnail, as shown: a blanked strip names no disease.
        const QString disease =
            spoken(orv.control(kDiseaseLabelIds[static_cast<std::size_t>(slotOf(id))]).text);
        return disease.isEmpty() ? fallback : disease;
    }
    case NameFrom::OnView:
        return orv.PB_TAB[0] && !orv.PB_TAB_BIG[0].isEmpty()
                   ? QStringLiteral("%1: %2").arg(fallback, spoken(orv.PB_TAB_BIG[0]))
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
    if (row.from == NameFrom::Text) {
        const QString shown = spoken(orv.control(id).text);
        if (!shown.isEmpty()) {
            name = shown;
        }
    }
    return {name, inLanguage(english, row.descriptionJa, row.descriptionEn)};
}

}  // namespace orv
