// Picture headers against Qt's decoders: for any bytes that begin as a JPEG or a PNG (the signature,
// then fuzzed segments or chunks, now and then a frame or header of a fuzzed size), the header read
// claims at least one pixel, stops within the bytes, and, wherever Qt's decoder of that format reports a
// size, claims that many pixels: the cap is never checked against less than the decoder would allocate.

#include "fuzz_check.h"
#include "fuzz_input.h"
#include "platform/picture_header.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImageReader>

#include <memory>

namespace {

using orv::PictureHeader;
using orv::fuzz::FuzzInput;

QByteArray bigEndian16(int value)
{
    return QByteArray(1, static_cast<char>((value >> 8) & 0xFF)) + static_cast<char>(value & 0xFF);
}

// Segments of a JPEG: application data, tables, fill bytes, a frame of a fuzzed size, or raw bytes.
QByteArray jpegBody(FuzzInput& input)
{
    QByteArray out;
    for (int i = input.below(6); i > 0; --i) {
        switch (input.below(6)) {
        case 0: {
            const QByteArray body = input.bytes(40);
            out += QByteArray("\xFF") + static_cast<char>(0xE0 + input.below(16)) +
                   bigEndian16(static_cast<int>(body.size()) + 2) + body;
            break;
        }
        case 1: {
            const char marker = static_cast<char>(0xC0 + input.below(16));
            const int components = input.below(5);
            out += QByteArray("\xFF") + marker + bigEndian16(8 + 3 * components) + static_cast<char>(8) +
                   bigEndian16((input.byte() << 8) | input.byte()) +
                   bigEndian16((input.byte() << 8) | input.byte()) + static_cast<char>(components);
            for (int c = 0; c < components; ++c) {
                out += QByteArray(1, static_cast<char>(c + 1)) + "\x11" + static_cast<char>(0);
            }
            break;
        }
        case 2: out += QByteArray(input.below(4), '\xFF'); break;
        case 3:
            // A scan: the decoder reads the header up to here.
            out += QByteArray::fromHex("FFDA000C03011002110311003F00") + input.bytes(16);
            break;
        default: out += input.bytes(24); break;
        }
    }
    return out;
}

QByteArray bigEndian32(quint32 value)
{
    return bigEndian16(static_cast<int>(value >> 16)) + bigEndian16(static_cast<int>(value & 0xFFFF));
}

// Mostly a small dimension, now and then any.
quint32 dimension(FuzzInput& input)
{
    return input.below(4) == 0 ? static_cast<quint32>(input.int32()) : static_cast<quint32>(input.below(64));
}

// The IHDR chunk of a fuzzed size and colour type, or raw bytes, then raw bytes.
QByteArray pngBody(FuzzInput& input)
{
    if (input.below(4) == 0) {
        return input.bytes(40);
    }
    const quint32 width = dimension(input);
    const quint32 height = dimension(input);
    const QByteArray ihdr = bigEndian32(width) + bigEndian32(height) + static_cast<char>(8) +
                            static_cast<char>(input.below(8)) + QByteArray(2, '\0') +
                            static_cast<char>(input.below(2));
    return bigEndian32(13) + "IHDR" + ihdr + input.bytes(40);
}

// Qt's size of the picture as that format, or an invalid size.
QSize qtSize(const QByteArray& bytes, orv::PictureFormat format)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, orv::qtFormatName(format));
    reader.setAutoDetectImageFormat(false);
    return reader.size();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_picture_header";
    static char* argv[] = {name, nullptr};
    static const auto application = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return std::make_unique<QGuiApplication>(argc, argv);
    }();
    FuzzInput input(data, size);
    const bool png = input.below(2) == 0;
    QByteArray bytes = png ? QByteArray::fromHex("89504E470D0A1A0A") + pngBody(input)
                           : QByteArray::fromHex("FFD8") + jpegBody(input);
    if (input.below(8) == 0) {
        bytes = bytes.left(input.below(static_cast<int>(bytes.size()) + 1));
    }
    QBuffer device(&bytes);
    device.open(QIODevice::ReadOnly);
    const std::optional<PictureHeader> header = orv::readPictureHeader(device);
    if (!header) {
        return 0;
    }
    ORV_FUZZ_CHECK(header->width > 0 && header->height > 0 && header->channels > 0);
    ORV_FUZZ_CHECK(device.pos() <= bytes.size());
    ORV_FUZZ_CHECK(header->format == (png ? orv::PictureFormat::Png : orv::PictureFormat::Jpeg));
    const QSize qt = qtSize(bytes, header->format);
    if (qt.isValid()) {
        ORV_FUZZ_CHECK(qint64(qt.width()) * qt.height() == header->pixels());
    }
    return 0;
}
