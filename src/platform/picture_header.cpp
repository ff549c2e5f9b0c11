#include "platform/picture_header.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QString>

#include <array>
#include <cerrno>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orv {

namespace {

constexpr std::array<unsigned char, 8> kPngSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// A JPEG may carry many application segments (Exif, XMP, colour profiles in pieces) before its frame;
// past this many the file is taken for no picture.
constexpr int kMaxJpegSegments = 4096;

// JPEG markers (ITU T.81, table B.1).
constexpr unsigned char kMarkerStart = 0xFF;
constexpr unsigned char kStartOfImage = 0xD8;
constexpr unsigned char kEndOfImage = 0xD9;
constexpr unsigned char kStartOfScan = 0xDA;
constexpr unsigned char kHuffmanTables = 0xC4;
constexpr unsigned char kArithmeticConditioning = 0xCC;
constexpr unsigned char kJpgExtension = 0xC8;
constexpr unsigned char kTemporary = 0x01;

bool isFrameMarker(unsigned char m)
{
    return m >= 0xC0 && m <= 0xCF && m != kHuffmanTables && m != kJpgExtension &&
           m != kArithmeticConditioning;
}

// Progressive frames: SOF2, SOF6, SOF10, SOF14.
bool isProgressiveFrame(unsigned char m)
{
    return (m & 0x03) == 0x02;
}

// Markers that stand alone, without a length: the restart markers and TEM.
bool isStandalone(unsigned char m)
{
    return (m >= 0xD0 && m <= 0xD7) || m == kTemporary;
}

quint32 bigEndian(const unsigned char* p, int bytes)
{
    quint32 value = 0;
    for (int i = 0; i < bytes; ++i) {
        value = (value << 8) | p[i];
    }
    return value;
}

bool readExactly(QIODevice& device, unsigned char* into, qint64 bytes)
{
    return device.read(reinterpret_cast<char*>(into), bytes) == bytes;
}

std::optional<unsigned char> readByte(QIODevice& device)
{
    unsigned char c = 0;
    if (!readExactly(device, &c, 1)) {
        return std::nullopt;
    }
    return c;
}

std::optional<PictureHeader> readJpegFrame(QIODevice& device, unsigned char marker)
{
    // Length (2), precision (1), lines (2), samples per line (2), components (1).
    std::array<unsigned char, 8> frame{};
    if (!readExactly(device, frame.data(), frame.size())) {
        return std::nullopt;
    }
    PictureHeader header;
    header.format = PictureFormat::Jpeg;
    header.height = bigEndian(&frame[3], 2);
    header.width = bigEndian(&frame[5], 2);
    header.channels = frame[7];
    header.progressive = isProgressiveFrame(marker);
    // A height of 0 would be given later by a DNL marker, which the decoder does not take.
    if (header.width == 0 || header.height == 0 || header.channels == 0) {
        return std::nullopt;
    }
    return header;
}

// The segments after the start of image, up to the first frame header.
std::optional<PictureHeader> readJpegHeader(QIODevice& device)
{
    for (int segment = 0; segment < kMaxJpegSegments; ++segment) {
        std::optional<unsigned char> c = readByte(device);
        if (c != kMarkerStart) {
            return std::nullopt;
        }
        do {
            c = readByte(device);  // any number of fill bytes
        } while (c == kMarkerStart);
        if (!c) {
            return std::nullopt;
        }
        const unsigned char marker = *c;
        if (isFrameMarker(marker)) {
            return readJpegFrame(device, marker);
        }
        if (marker == kStartOfScan || marker == kEndOfImage || marker == kStartOfImage || marker == 0) {
            return std::nullopt;  // no frame before the picture data
        }
        if (isStandalone(marker)) {
            continue;
        }
        std::array<unsigned char, 2> length{};
        if (!readExactly(device, length.data(), length.size())) {
            return std::nullopt;
        }
        const quint32 bytes = bigEndian(length.data(), 2);
        if (bytes < 2 || !device.seek(device.pos() + bytes - 2)) {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

std::optional<PictureHeader> readPngHeader(QIODevice& device)
{
    // The IHDR chunk comes first: length (4), type (4), width (4), height (4), bit depth, colour type,
    // compression, filter, interlace.
    std::array<unsigned char, 21> ihdr{};
    if (!readExactly(device, ihdr.data(), ihdr.size()) || bigEndian(ihdr.data(), 4) != 13 ||
        QByteArrayView(reinterpret_cast<const char*>(&ihdr[4]), 4) != "IHDR") {
        return std::nullopt;
    }
    PictureHeader header;
    header.format = PictureFormat::Png;
    header.width = bigEndian(&ihdr[8], 4);
    header.height = bigEndian(&ihdr[12], 4);
    constexpr int kChannelsByColourType[] = {1, 0, 3, 1, 2, 0, 4};
    const unsigned char colourType = ihdr[17];
    header.channels = colourType < std::size(kChannelsByColourType) ? kChannelsByColourType[colourType] : 0;
    header.progressive = ihdr[20] != 0;  // Adam7
    // Dimensions beyond 2^31 - 1 are invalid in a PNG.
    constexpr qint64 kMaxDimension = 0x7FFFFFFF;
    if (header.width == 0 || header.height == 0 || header.width > kMaxDimension ||
        header.height > kMaxDimension || header.channels == 0) {
        return std::nullopt;
    }
    return header;
}

}  // namespace

qint64 PictureHeader::wholePictureBytes() const
{
    if (!progressive) {
        return 0;
    }
    // A progressive JPEG: one 16-bit coefficient per pixel and component (fewer where chroma is
    // subsampled, which this does not count); an interlaced PNG: the whole picture, four bytes a pixel.
    return format == PictureFormat::Jpeg ? pixels() * channels * 2 : pixels() * 4;
}

std::optional<PictureHeader> readPictureHeader(QIODevice& device)
{
    std::array<unsigned char, 8> start{};
    if (!readExactly(device, start.data(), 2)) {
        return std::nullopt;
    }
    if (start[0] == kMarkerStart && start[1] == kStartOfImage) {
        return readJpegHeader(device);
    }
    if (!readExactly(device, start.data() + 2, 6) || start != kPngSignature) {
        return std::nullopt;
    }
    return readPngHeader(device);
}

std::optional<PictureHeader> readPictureHeader(const QString& file)
{
    QFile device(file);
    if (!device.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    return readPictureHeader(device);
}

namespace {

// Where an open descriptor really lies, links followed: the kernel's own name of it where there is one,
// which no link changed after the opening can alter, else the canonical path of the name opened.
QString realPathOf(int fd, const QString& file)
{
    const QString link = QStringLiteral("/proc/self/fd/%1").arg(fd);
    const QString real = QFileInfo(link).symLinkTarget();
    if (!real.isEmpty() && QFileInfo::exists(real)) {
        return QDir::cleanPath(real);
    }
    return QFileInfo(file).canonicalFilePath();
}

bool liesUnder(const QString& real, const QString& root)
{
    return !real.isEmpty() &&
           (real == root || real.startsWith(root.endsWith(QChar(u'/')) ? root : root + u'/'));
}

}  // namespace

QString canonicalDirectory(const QString& directory)
{
    const QFileInfo info(directory);
    return info.isDir() ? info.canonicalFilePath() : QString();
}

PictureFile PictureFile::open(const QString& file, const QString& root)
{
    PictureFile opened;
    if (file.isEmpty()) {
        opened.refusal_ = PictureRefusal::BadPath;
        return opened;
    }
    const QByteArray name = QFile::encodeName(file);
    // Non-blocking: opening a FIFO for reading would wait for a writer.
    opened.fd_ = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (opened.fd_ < 0) {
        return opened;  // Missing
    }
    struct stat status {};
    if (::fstat(opened.fd_, &status) != 0 || !S_ISREG(status.st_mode)) {
        opened.refusal_ = PictureRefusal::NotRegular;
        opened.close();
        return opened;
    }
    if (!root.isEmpty() && !liesUnder(realPathOf(opened.fd_, file), root)) {
        opened.refusal_ = PictureRefusal::LeavesInstall;
        opened.close();
        return opened;
    }
    opened.size_ = static_cast<qint64>(status.st_size);
    if (opened.size_ > pictures::kMaxFileBytes) {
        opened.refusal_ = PictureRefusal::TooLarge;
        opened.close();
        return opened;
    }
    PictureDevice device(opened, nullptr);
    std::optional<PictureHeader> header =
        device.open(QIODevice::ReadOnly | QIODevice::Unbuffered) ? readPictureHeader(device) : std::nullopt;
    if (!header) {
        opened.refusal_ = PictureRefusal::NotAPicture;
        opened.close();
        return opened;
    }
    opened.header_ = *header;
    opened.refusal_ = PictureRefusal::None;
    return opened;
}

PictureFile::PictureFile(PictureFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      size_(other.size_),
      header_(other.header_),
      refusal_(std::exchange(other.refusal_, PictureRefusal::Missing))
{
}

PictureFile& PictureFile::operator=(PictureFile&& other) noexcept
{
    if (this != &other) {
        close();
        fd_ = std::exchange(other.fd_, -1);
        size_ = other.size_;
        header_ = other.header_;
        refusal_ = std::exchange(other.refusal_, PictureRefusal::Missing);
    }
    return *this;
}

PictureFile::~PictureFile()
{
    close();
}

void PictureFile::close()
{
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
}

PictureDevice::PictureDevice(const PictureFile& file, std::shared_ptr<const std::atomic<bool>> cancelled)
    : fd_(file.descriptor()), size_(file.size()), cancelled_(std::move(cancelled))
{
}

qint64 PictureDevice::readData(char* data, qint64 maxSize)
{
    if (cancelled()) {
        setErrorString(QStringLiteral("decode abandoned"));
        return -1;
    }
    const qint64 left = size_ - pos();
    if (left <= 0 || fd_ < 0) {
        return 0;  // the end, also of a file grown since it was opened
    }
    for (;;) {
        const ssize_t n =
            ::pread(fd_, data, static_cast<size_t>(std::min(left, maxSize)), static_cast<off_t>(pos()));
        if (n >= 0) {
            return static_cast<qint64>(n);
        }
        if (errno != EINTR) {
            setErrorString(QString::fromLocal8Bit(strerror(errno)));
            return -1;
        }
    }
}

const char* qtFormatName(PictureFormat format)
{
    return format == PictureFormat::Png ? "png" : "jpeg";
}

}  // namespace orv
