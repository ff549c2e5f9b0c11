/*
 * Answers how an urgency level looks and sounds, and places a disease's condition line in its
 * explanation text. The look functions read one constant table whose row number is the level's
 * value. The two text functions form a pair: withConditionLine puts the condition on the third
 * line, and conditionLineIndex looks for it there by the same layout, so a change to one needs the
 * same change in the other.
 */
#include "viewer/urgency_display.h"

#include <array>

namespace orv {

namespace {

// Badges: white on a deep red, near-black on amber (contrast 6.5:1 and 9.6:1). Condition lines: each level's
// colour keeps at least 5.6:1 on both designs' explanation backgrounds.
constexpr std::array<UrgencyLook, 4> kLooks{{
    {Urgency::Emergency, u"救急", u"Emergency", "#B3261E", "#FFFFFF", "#A61B1B", "すぐに救急へ", "emergency"},
    {Urgency::SameDay, u"今日受診", u"Doctor today", "#F2B705", "#1A1A1A", "#8A4B00", "今日中に受診",
     "see a doctor today"},
    {Urgency::SeeDoctor, nullptr, nullptr, nullptr, nullptr, "#1F4E8C", "受診をおすすめ", "see a doctor"},
    {Urgency::SelfCare, nullptr, nullptr, nullptr, nullptr, "#2D6A2F", "家庭でのケア", "care at home"},
}};

// Runs at compile time. urgencyLook picks a row by its number, so a row out of the enum's order
// would show another level's colours.
constexpr bool looksFollowTheLevels()
{
    for (std::size_t i = 0; i < kLooks.size(); ++i) {
        if (static_cast<std::size_t>(kLooks[i].level) != i) {
            return false;
        }
    }
    return true;
}
static_assert(looksFollowTheLevels(), "row i describes level i");

constexpr QChar kLineFeed{u'\n'};

}  // namespace

const UrgencyLook& urgencyLook(Urgency level)
{
    // No range check: level has to be one of the four enumerators.
    return kLooks[static_cast<std::size_t>(level)];
}

bool carriesBadge(Urgency level)
{
    return urgencyLook(level).badgeJa != nullptr;
}

QString badgeText(Urgency level, int language)
{
    const UrgencyLook& look = urgencyLook(level);
    // A language other than 0 gets the English word.
    const char16_t* text = language == 0 ? look.badgeJa : look.badgeEn;
    return text == nullptr ? QString() : QString::fromUtf16(text);
}

QString spokenUrgency(Urgency level, int language)
{
    const UrgencyLook& look = urgencyLook(level);
    return QString::fromUtf8(language == 0 ? look.spokenJa : look.spokenEn);
}

// With the text "Eczema", an empty line, "Text." and the condition "C", rest becomes "Text." and
// the result is Eczema, empty line, C, empty line, Text.
QString withConditionLine(const QString& text, const QString& condition)
{
    if (text.isEmpty() || condition.isEmpty()) {
        return text;
    }
    const qsizetype end = text.indexOf(kLineFeed);
    const QString heading = end < 0 ? text : text.left(end);
    // The rest begins after the heading's line feed and the empty line below it, where the file has one.
    QString rest = end < 0 ? QString() : text.mid(end + 1);
    if (rest.startsWith(kLineFeed)) {
        rest.remove(0, 1);
    }
    QString shown = heading + kLineFeed + kLineFeed + condition;
    if (!rest.isEmpty()) {
        // A rest that still starts with a line feed brings its own empty line; adding another
        // would widen the gap.
        shown += kLineFeed + (rest.startsWith(kLineFeed) ? QString() : QString(kLineFeed)) + rest;
    }
    return shown;
}

std::optional<int> conditionLineIndex(const QString& text, const QString& condition)
{
    if (condition.isEmpty()) {
        return std::nullopt;
    }
    constexpr int kConditionLine = 2;  // after the heading and the empty line
    int line = 0;
    qsizetype start = 0;
    while (line < kConditionLine) {
        start = text.indexOf(kLineFeed, start);
        if (start < 0) {
            return std::nullopt;
        }
        ++start;
        ++line;
    }
    const qsizetype end = text.indexOf(kLineFeed, start);
    // A length of -1 takes the view to the end of the text, for a condition on the last line.
    const QStringView shown = QStringView(text).mid(start, end < 0 ? -1 : end - start);
    return shown == condition ? std::optional(kConditionLine) : std::nullopt;
}

}  // namespace orv
