#pragma once

// Pictures whose header claims another size than they hold, for the tests of targets that link QtGui.

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageWriter>

namespace orv::testing {

// A valid small JPEG (progressive or baseline) whose frame header claims width x height pixels. The
// decoder trusts the frame header: a progressive one makes it keep coefficients for the whole claimed
// picture, whatever size is asked for.
inline QByteArray jpegClaiming(int width, int height, bool progressive = true)
{
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(QColor(0xC0, 0x80, 0x60));
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setProgressiveScanWrite(progressive);
    writer.setQuality(10);
    if (!writer.write(image)) {
        return QByteArray();
    }
    QByteArray bytes = buffer.data();
    // Start of frame: FF C0 (baseline) or FF C2 (progressive), length (2), precision (1), height (2),
    // width (2).
    const char marker[] = {'\xFF', progressive ? '\xC2' : '\xC0'};
    const qsizetype frame = bytes.indexOf(QByteArray(marker, 2));
    if (frame < 0 || frame + 9 > bytes.size()) {
        return QByteArray();
    }
    bytes[frame + 5] = static_cast<char>(height >> 8);
    bytes[frame + 6] = static_cast<char>(height & 0xFF);
    bytes[frame + 7] = static_cast<char>(width >> 8);
    bytes[frame + 8] = static_cast<char>(width & 0xFF);
    return bytes;
}

}  // namespace orv::testing
