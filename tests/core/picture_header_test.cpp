/*
 * Feeds hand-built JPEG and PNG bytes to the header reader and compares the format, size, channel
 * count and progressive flag it returns, or the absence of a result. Small builders assemble
 * markers, segments and chunks, so a case can bend one detail and keep the rest well-formed. The
 * parameterised test also checks how far the device was read, because the reader has to decide
 * before any picture data is touched. A separate test covers the memory estimate computed from a
 * header.
 */
#include "platform/picture_header.h"

#include <QBuffer>
#include <QByteArray>

#include <optional>
#include <ostream>

#include <gtest/gtest.h>

using orv::PictureFormat;
using orv::PictureHeader;

namespace {

// High byte first, as both formats store numbers: 470 is 0x01D6 and becomes 01 D6. The masks keep
// each part within one byte.
QByteArray bigEndian16(int value)
{
    return QByteArray(1, static_cast<char>((value >> 8) & 0xFF)) + static_cast<char>(value & 0xFF);
}

QByteArray bigEndian32(quint32 value)
{
    return bigEndian16(static_cast<int>(value >> 16)) + bigEndian16(static_cast<int>(value & 0xFFFF));
}

// A JPEG segment: marker and, for all but the standalone ones, its length and body.
QByteArray segment(unsigned char marker, const QByteArray& body)
{
    // The stored length counts its own two bytes but not the marker: the 14-byte JFIF body gets
    // 16. The sum must stay within 65535 to fit the field.
    return QByteArray("\xFF") + static_cast<char>(marker) + bigEndian16(static_cast<int>(body.size()) + 2) +
           body;
}

// Height comes before width in a JPEG frame, the reverse of PNG. The body is 6 bytes plus 3 for
// each component, 15 for a colour picture.
QByteArray frame(unsigned char marker, int width, int height, int components = 3)
{
    QByteArray body =
        QByteArray(1, 8) + bigEndian16(height) + bigEndian16(width) + static_cast<char>(components);
    for (int c = 0; c < components; ++c) {
        body += QByteArray::fromHex("011100");
    }
    return segment(marker, body);
}

const QByteArray kStart = QByteArray::fromHex("FFD8");
const QByteArray kJfif = segment(0xE0, QByteArray::fromHex("4A46494600010100000100010000"));
const QByteArray kQuantisation = segment(0xDB, QByteArray(65, '\x01'));
const QByteArray kHuffman = segment(0xC4, QByteArray(29, '\x00'));
// The 40 bytes after the segment stand for the coded picture data and lie outside its length. They
// contain no 0xFF, so they cannot be taken for a marker.
const QByteArray kScan = segment(0xDA, QByteArray::fromHex("03011002110311003F00")) + QByteArray(40, 'x');
const QByteArray kEnd = QByteArray::fromHex("FFD9");

// A JPEG as a camera or an editor writes it: JFIF, tables, the frame, a scan.
QByteArray jpeg(unsigned char sof, int width, int height, const QByteArray& beforeFrame = {})
{
    // beforeFrame goes in between the JFIF segment and the tables, so a case can put extra
    // segments in front of the frame that the reader must step over.
    return kStart + kJfif + beforeFrame + kQuantisation + frame(sof, width, height) + kHuffman + kScan + kEnd;
}

QByteArray png(quint32 width, quint32 height, int colourType, bool interlaced,
               const char* firstChunk = "IHDR")
{
    // The fields add up to the 13 bytes announced below: 4 + 4 for the size, then depth 8, colour
    // type, two zero bytes and the interlace flag. The checksums are left as zeros, so these cases
    // pass only while the reader does not verify them.
    const QByteArray ihdr = bigEndian32(width) + bigEndian32(height) + static_cast<char>(8) +
                            static_cast<char>(colourType) + QByteArray(2, '\0') +
                            static_cast<char>(interlaced ? 1 : 0);
    return QByteArray::fromHex("89504E470D0A1A0A") + bigEndian32(13) + firstChunk + ihdr +
           QByteArray(4, '\0') + bigEndian32(0) + "IEND" + QByteArray(4, '\0');
}

struct Case {
    // Also becomes the test's name, so it has to be unique and made of letters and digits.
    const char* name;
    QByteArray bytes;
    std::optional<PictureHeader> expected;
};

void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

PictureHeader header(PictureFormat format, qint64 width, qint64 height, int channels, bool progressive)
{
    return {format, width, height, channels, progressive};
}

std::vector<Case> cases()
{
    constexpr auto Jpeg = PictureFormat::Jpeg;
    constexpr auto Png = PictureFormat::Png;
    // The body of 65004 bytes gives a length of 65006, close to the field's maximum, so two of
    // them put the frame about 130 KB into the data.
    const QByteArray exif = segment(0xE1, "Exif" + QByteArray(65'000, '\x5A'));
    // A restart marker, then two fill bytes in front of marker 01. Neither marker has a length, so
    // reading one after them would throw the reader off the frame.
    const QByteArray restartAndFill = QByteArray::fromHex("FFD0FFFFFF01");
    // In CutInsideTheFrame the 75 bytes after the JFIF segment are the 69-byte quantisation
    // segment and 6 bytes of the frame, which end after the first byte of the height. The two
    // large PNG rows sit on either side of the limit: 0x7FFFFFFF is accepted, 0x80000000 is not.
    return {
        {"Baseline", jpeg(0xC0, 470, 326), header(Jpeg, 470, 326, 3, false)},
        {"ExtendedSequential", jpeg(0xC1, 1410, 978), header(Jpeg, 1410, 978, 3, false)},
        // A few hundred bytes that claim 900 M pixels: 5.4 GB of coefficients for the decoder.
        {"ProgressiveClaimingThirtyThousandSquare", jpeg(0xC2, 30000, 30000),
         header(Jpeg, 30000, 30000, 3, true)},
        {"ArithmeticProgressive", jpeg(0xCA, 640, 480), header(Jpeg, 640, 480, 3, true)},
        {"FrameAfterLargeApplicationSegments", jpeg(0xC2, 8000, 6000, exif + exif),
         header(Jpeg, 8000, 6000, 3, true)},
        {"FrameAfterTablesFillBytesAndStandaloneMarkers", jpeg(0xC0, 64, 48, kHuffman + restartAndFill),
         header(Jpeg, 64, 48, 3, false)},
        {"GreyscaleFrame", kStart + frame(0xC0, 100, 50, 1) + kScan + kEnd, header(Jpeg, 100, 50, 1, false)},
        {"HeightLeftToADnlMarker", jpeg(0xC0, 470, 0), std::nullopt},
        {"NoComponents", kStart + frame(0xC0, 470, 326, 0) + kEnd, std::nullopt},
        {"ScanBeforeAnyFrame", kStart + kJfif + kScan + frame(0xC0, 470, 326) + kEnd, std::nullopt},
        {"CutInsideTheFrame", jpeg(0xC2, 30000, 30000).left(kStart.size() + kJfif.size() + 75), std::nullopt},
        {"CutInsideASegmentsLength", (kStart + kJfif).left(5), std::nullopt},
        {"SegmentLengthBelowItsOwnSize", kStart + QByteArray::fromHex("FFE10001") + frame(0xC0, 4, 4),
         std::nullopt},
        {"GarbageWhereAMarkerShouldBe", kStart + "garbage" + frame(0xC0, 4, 4), std::nullopt},
        {"PngTrueColour", png(8000, 8000, 2, false), header(Png, 8000, 8000, 3, false)},
        {"PngWithAlphaInterlaced", png(640, 480, 6, true), header(Png, 640, 480, 4, true)},
        {"PngPalette", png(16, 16, 3, false), header(Png, 16, 16, 1, false)},
        {"PngLargestDimensions", png(0x7FFFFFFF, 1, 0, false), header(Png, 0x7FFFFFFF, 1, 1, false)},
        {"PngDimensionBeyondTheFormat", png(0x80000000U, 1, 0, false), std::nullopt},
        {"PngOfNoPixels", png(0, 480, 2, false), std::nullopt},
        {"PngUnknownColourType", png(16, 16, 5, false), std::nullopt},
        {"PngWithoutHeaderChunkFirst", png(16, 16, 2, false, "tEXt"), std::nullopt},
        {"PngCutShort", png(640, 480, 2, false).left(20), std::nullopt},
        {"Gif", QByteArray("GIF89a") + QByteArray::fromHex("10001000800000"), std::nullopt},
        {"Text", "not a picture\n", std::nullopt},
        {"Empty", QByteArray(), std::nullopt},
    };
}

class PictureHeaders : public ::testing::TestWithParam<Case> {};

}  // namespace

TEST_P(PictureHeaders, AreReadWithoutThePicture)
{
    const Case& c = GetParam();
    // QBuffer needs a modifiable array, while the parameter is const. The copy must outlive the
    // device, which holds a pointer to it.
    QByteArray bytes = c.bytes;
    QBuffer device(&bytes);
    ASSERT_TRUE(device.open(QIODevice::ReadOnly));
    const std::optional<PictureHeader> read = orv::readPictureHeader(device);
    // Stops the test on a mismatch, so c.expected surely holds a value wherever it is dereferenced
    // below.
    ASSERT_EQ(read.has_value(), c.expected.has_value());
    if (read) {
        EXPECT_EQ(read->format, c.expected->format);
        EXPECT_EQ(read->width, c.expected->width);
        EXPECT_EQ(read->height, c.expected->height);
        EXPECT_EQ(read->channels, c.expected->channels);
        EXPECT_EQ(read->progressive, c.expected->progressive);
        // Only the segments' lengths are read on the way, never the picture data.
        EXPECT_LE(device.pos(),
                  bytes.indexOf(c.expected->format == PictureFormat::Png ? "IEND" : "\xFF\xDA"));
    }
}

INSTANTIATE_TEST_SUITE_P(Picture, PictureHeaders, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.name);
                         });

TEST(PictureHeader, WholePictureBytesCountWhatTheDecoderKeepsWhateverTheSizeAskedFor)
{
    struct Row {
        PictureHeader header;
        qint64 bytes;
    };
    // The first product, 30000 x 30000 x 3 x 2, exceeds 32 bits, so the arithmetic has to be done
    // in 64. The interlaced PNG counts 4 bytes a pixel although its header has 3 channels: 8000 x
    // 8000 x 4.
    const Row rows[] = {
        {{PictureFormat::Jpeg, 30000, 30000, 3, true}, 5'400'000'000LL},  // two bytes per pixel and channel
        {{PictureFormat::Jpeg, 30000, 30000, 3, false}, 0},               // decoded row by row
        {{PictureFormat::Png, 8000, 8000, 3, true}, 256'000'000LL},  // the whole picture, 4 bytes a pixel
        {{PictureFormat::Png, 8000, 8000, 3, false}, 0},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(r.header.wholePictureBytes(), r.bytes);
    }
}
