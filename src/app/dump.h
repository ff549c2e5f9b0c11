#pragma once

#include "platform/platform.h"

#include <QIODevice>
#include <QJsonObject>
#include <QJsonValue>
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

// The same line written to the device a piece at a time: a text of any length goes out in escaped slices
// of at most kDumpSliceUnits UTF-16 units, so the line is never built whole (a long text of control
// characters grows six-fold when escaped).
void writeModelDump(QIODevice& out, const Orv& orv, const QList<OpenedUrl>& opened);

// Compact JSON of the value, as QJsonDocument writes it, written in pieces of bounded size.
void writeJson(QIODevice& out, const QJsonValue& value);

inline constexpr qsizetype kDumpSliceUnits = 16 * 1024;

}  // namespace orv
