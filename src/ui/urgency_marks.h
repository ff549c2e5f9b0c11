#pragma once

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>

#include <optional>

class QPainter;
class QPlainTextEdit;

namespace orv::ui {

// The badge an urgent disease's picture carries in its top left corner: a word on a colour, in a font no
// smaller than the caption under the picture, framed in white so that it stands out on any photo.
struct DrawnBadge {
    QString text;
    QColor face;
    QColor textColour;
    QFont font;  // pixel size set
    bool operator==(const DrawnBadge&) const = default;
};

// Where the badge lies in a picture of that rectangle: inset from its top left corner, as wide as its
// word needs.
[[nodiscard]] QRectF badgeRect(const QRectF& picture, const DrawnBadge& badge);
void paintBadge(QPainter& painter, const QRectF& picture, const DrawnBadge& badge);

// Colours one line of the text area's text (0 the first) and sets it in bold; nothing for a line it does not
// have. The text's other lines keep the area's colour.
void colourLine(QPlainTextEdit& area, int line, const QColor& colour);

}  // namespace orv::ui
