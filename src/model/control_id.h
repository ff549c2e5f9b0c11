#pragma once

#include "model/control_list.h"

#include <QString>
#include <QStringView>

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace orv {

// One identifier per panel and control, in the order of the one list: panels first, bottom to top, then
// the controls. Every table that describes controls is keyed by it, so a misspelt control does not compile.
enum class ControlId : int {
#define ORV_ID_PANEL(name) name,
#define ORV_ID_CONTROL(name, kind, panel) name,
    ORV_PANELS(ORV_ID_PANEL) ORV_CONTROLS(ORV_ID_CONTROL)
#undef ORV_ID_PANEL
#undef ORV_ID_CONTROL
};

inline constexpr std::size_t kControlCount = 0
#define ORV_COUNT_PANEL(name) +1
#define ORV_COUNT_CONTROL(name, kind, panel) +1
    ORV_PANELS(ORV_COUNT_PANEL) ORV_CONTROLS(ORV_COUNT_CONTROL);
#undef ORV_COUNT_PANEL
#undef ORV_COUNT_CONTROL

inline constexpr std::array<std::string_view, kControlCount> kControlNames{
#define ORV_NAME_PANEL(name) #name,
#define ORV_NAME_CONTROL(name, kind, panel) #name,
    ORV_PANELS(ORV_NAME_PANEL) ORV_CONTROLS(ORV_NAME_CONTROL)
#undef ORV_NAME_PANEL
#undef ORV_NAME_CONTROL
};

[[nodiscard]] constexpr std::size_t indexOf(ControlId id)
{
    return static_cast<std::size_t>(id);
}

[[nodiscard]] constexpr std::string_view controlName(ControlId id)
{
    return kControlNames[indexOf(id)];
}

// The name as the driver's scripts and the dump write it.
[[nodiscard]] inline QString nameOf(ControlId id)
{
    const std::string_view name = controlName(id);
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

// The identifier of a name that comes from outside (a script, a test); nothing for an unknown name.
[[nodiscard]] inline std::optional<ControlId> controlIdFromName(QStringView name)
{
    for (std::size_t i = 0; i < kControlCount; ++i) {
        if (name == QLatin1String(kControlNames[i].data(), static_cast<qsizetype>(kControlNames[i].size()))) {
            return static_cast<ControlId>(i);
        }
    }
    return std::nullopt;
}

// The five result slots and the 24 keyword buttons, shared by the handlers and the layouts.
inline constexpr int kResultSlots = 5;
inline constexpr int kKeywordButtons = 24;

inline constexpr std::array<ControlId, kResultSlots> kThumbnailIds{
    ControlId::ImageS1, ControlId::ImageS2, ControlId::ImageS3, ControlId::ImageS4, ControlId::ImageS5};
inline constexpr std::array<ControlId, kResultSlots> kDiseaseLabelIds{
    ControlId::Disease1, ControlId::Disease2, ControlId::Disease3, ControlId::Disease4, ControlId::Disease5};

[[nodiscard]] constexpr bool isThumbnail(ControlId id)
{
    return std::ranges::find(kThumbnailIds, id) != kThumbnailIds.end();
}

// BK01 is number 1; the buttons follow each other in the list.
[[nodiscard]] constexpr ControlId keywordButtonId(int number)
{
    return static_cast<ControlId>(static_cast<int>(ControlId::BK01) + number - 1);
}
static_assert(keywordButtonId(24) == ControlId::BK24);

[[nodiscard]] constexpr bool isKeywordButton(ControlId id)
{
    return id >= ControlId::BK01 && id <= ControlId::BK24;
}
static_assert(static_cast<int>(ControlId::ImageS5) - static_cast<int>(ControlId::ImageS1) == 4);

}  // namespace orv
