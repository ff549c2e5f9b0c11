/*
 * Draws a framed word over a picture's corner and emphasises single lines of a text area. The
 * badge's box is computed from its font alone, so painting and any layout that asks for the
 * rectangle agree.
 */
#include "ui/urgency_marks.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>

#include <algorithm>

namespace orv::ui {

namespace {

// Of the font's pixel size: the room around the word and the inset from the picture's corner.
constexpr double kPadding = 0.4;
constexpr double kInset = 0.3;
constexpr double kRadius = 0.3;
// In painter units, so the frame keeps its width whatever the font size.
constexpr double kFrame = 1.5;

}  // namespace

QRectF badgeRect(const QRectF& picture, const DrawnBadge& badge)
{
    // Needs a font sized in pixels; pixelSize() is -1 for one sized in points.
    const double size = badge.font.pixelSize();
    const QFontMetricsF metrics(badge.font);
    const double width = metrics.horizontalAdvance(badge.text) + 2 * kPadding * size;
    const double height = metrics.height() + kPadding * size;
    // At 20 pixels the inset is 6; at 5 it would be 1.5, so the minimum of 2 applies.
    const double inset = std::max(2.0, kInset * size);
    return {picture.left() + inset, picture.top() + inset, width, height};
}

void paintBadge(QPainter& painter, const QRectF& picture, const DrawnBadge& badge)
{
    const QRectF box = badgeRect(picture, badge);
    const double radius = kRadius * badge.font.pixelSize();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::white, kFrame));
    painter.setBrush(badge.face);
    painter.drawRoundedRect(box, radius, radius);
    painter.setFont(badge.font);
    painter.setPen(badge.textColour);
    painter.drawText(box, Qt::AlignCenter, badge.text);
    painter.restore();
}

void colourLine(QPlainTextEdit& area, int line, const QColor& colour)
{
    // Blocks are paragraphs, so a line wrapped on screen still counts once.
    const QTextBlock block = area.document()->findBlockByNumber(line);
    if (!block.isValid()) {
        return;
    }
    QTextCursor cursor(block);
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    QTextCharFormat format;
    format.setForeground(colour);
    format.setFontWeight(QFont::Bold);
    // Merging changes only colour and weight, leaving the line's other formatting.
    cursor.mergeCharFormat(format);
}

}  // namespace orv::ui
