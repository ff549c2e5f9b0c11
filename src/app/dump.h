#pragma once

#include "model/control_id.h"
#include "platform/platform.h"

#include <QIODevice>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <functional>

namespace orv {

class Orv;
struct Control;

[[nodiscard]] QJsonObject dumpState(const Orv& orv);
[[nodiscard]] QJsonObject dumpControl(const Control& control);
// Fields a front end adds to a control's entry: what it draws that the model does not hold.
using ShownFields = std::function<void(ControlId, QJsonObject&)>;

[[nodiscard]] QJsonObject dumpControls(const Orv& orv, const ShownFields& addShown = {});
[[nodiscard]] QJsonObject dumpFades(const Orv& orv);

// The whole model as one line of JSON: state, controls, fades, the opened addresses (url, new window)
// and the messages.
[[nodiscard]] QByteArray dumpModel(const Orv& orv, const QList<OpenedUrl>& opened,
                                   const ShownFields& addShown = {});

// The same line written to the device a piece at a time: a text of any length goes out in escaped slices
// of at most kDumpSliceUnits UTF-16 units, so the line is never built whole (a long text of control
// characters grows six-fold when escaped).
void writeModelDump(QIODevice& out, const Orv& orv, const QList<OpenedUrl>& opened,
                    const ShownFields& addShown = {});

// Compact JSON of the value, as QJsonDocument writes it, written in pieces of bounded size.
void writeJson(QIODevice& out, const QJsonValue& value);

inline constexpr qsizetype kDumpSliceUnits = 16 * 1024;

}  // namespace orv
