#pragma once

// How each urgency level is shown: the badge a thumbnail of an urgent disease carries (a word on a
// colour, so that it reads without the colour), the colour of the level's condition line at the top of the
// explanation, and the words a screen reader adds to a thumbnail's name.

#include "viewer/urgency_table.h"

#include <QString>

#include <optional>

namespace orv {

struct UrgencyLook {
    Urgency level;
    const char16_t* badgeJa;  // nullptr: no badge, so that the badge stays rare and means something
    const char16_t* badgeEn;
    const char* badgeFace;  // "#RRGGBB"; nullptr without a badge
    const char* badgeText;
    const char* lineColour;  // the condition line on the explanation's light background
    const char* spokenJa;
    const char* spokenEn;
};

[[nodiscard]] const UrgencyLook& urgencyLook(Urgency level);

// The badge's word in the content language (0 Japanese, 1 English); empty for a level without one.
[[nodiscard]] QString badgeText(Urgency level, int language);
[[nodiscard]] bool carriesBadge(Urgency level);
// What a screen reader hears after a thumbnail's disease: "see a doctor today".
[[nodiscard]] QString spokenUrgency(Urgency level, int language);

// The explanation text with the condition line as its first paragraph, after the heading line (the
// disease's name) and an empty line. An empty text or condition is returned unchanged.
[[nodiscard]] QString withConditionLine(const QString& text, const QString& condition);
// The line of the text that holds the condition line withConditionLine put in; nullopt where there is none.
[[nodiscard]] std::optional<int> conditionLineIndex(const QString& text, const QString& condition);

}  // namespace orv
