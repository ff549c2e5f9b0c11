#pragma once

#include <QtGlobal>

#include <optional>

class QIODevice;
class QString;

namespace orv {

// The picture formats whose headers are read before a picture is decoded. A picture of any other format
// is not decoded: what it would cost cannot be told beforehand.
enum class PictureFormat {
    Jpeg,
    Png,
};

// What a picture's header claims, read without decoding anything.
struct PictureHeader {
    PictureFormat format = PictureFormat::Jpeg;
    qint64 width = 0;
    qint64 height = 0;
    int channels = 0;          // colour channels (JPEG components; PNG samples per pixel)
    bool progressive = false;  // a JPEG in progressive mode (or a PNG interlaced): decoded as a whole
    [[nodiscard]] qint64 pixels() const { return width * height; }
    // A lower bound of the bytes the decoder keeps while it decodes the picture at any size: a
    // progressive JPEG's coefficients (two bytes per pixel and channel) or an interlaced PNG's rows.
    [[nodiscard]] qint64 wholePictureBytes() const;
};

// The header of a JPEG (its first frame marker, baseline or progressive, past any number of application
// segments) or of a PNG (its IHDR chunk); nullopt for anything else, a header cut short, or a claim of
// no pixels. Reads a few bytes per segment from the device's current position, never the picture data.
[[nodiscard]] std::optional<PictureHeader> readPictureHeader(QIODevice& device);
[[nodiscard]] std::optional<PictureHeader> readPictureHeader(const QString& file);

// Qt's name of the format, for the reader that decodes it.
[[nodiscard]] const char* qtFormatName(PictureFormat format);

}  // namespace orv
