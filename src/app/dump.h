#pragma once

#include "platform/platform.h"

#include <QJsonObject>
#include <QList>
#include <QString>

namespace orv {

class Orv;
struct Control;

[[nodiscard]] QJsonObject dumpState(const Orv& orv);
[[nodiscard]] QJsonObject dumpControl(const Control& control);
[[nodiscard]] QJsonObject dumpControls(const Orv& orv);
[[nodiscard]] QJsonObject dumpFades(const Orv& orv);

// The whole model as one line of JSON: state, controls, fades, the opened addresses (url, new window)
// and the messages.
[[nodiscard]] QByteArray dumpModel(const Orv& orv, const QList<OpenedUrl>& opened);

}  // namespace orv
