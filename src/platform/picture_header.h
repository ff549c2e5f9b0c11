#pragma once

#include <QIODevice>
#include <QString>
#include <QtGlobal>

#include <atomic>
#include <memory>
#include <optional>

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

namespace pictures {
// The most bytes the decoder may keep for a whole picture while it decodes it (see
// PictureHeader::wholePictureBytes). A progressive JPEG keeps its coefficients for the whole picture at
// every scale it is decoded at, so a reduced decode takes no less: above this it is not decoded at all.
inline constexpr qint64 kMaxDecoderBytes = 64LL * 1024 * 1024;
// The largest picture file read; photos and design pictures are a few hundred kilobytes.
inline constexpr qint64 kMaxFileBytes = 64LL * 1024 * 1024;
}  // namespace pictures

// Why a picture file is not decoded.
enum class PictureRefusal {
    None,
    BadPath,        // not a plain relative path
    Missing,        // cannot be opened
    NotRegular,     // a FIFO, a device, a directory: never read
    LeavesInstall,  // its real path (through links) lies outside the installation directory
    TooLarge,       // more bytes than pictures::kMaxFileBytes
    NotAPicture,    // no header of a format the atlas decodes
    TooManyPixels,  // claims more than pictures::kMaxPixels
    DecoderBudget,  // its decoder would keep more than pictures::kMaxDecoderBytes
};

// A picture file opened once, for reading its header and then decoding it from the same descriptor: the
// file is opened without blocking (a FIFO put in a picture's place cannot hold the opening thread) and
// checked to be a regular file, inside the installation, before a byte is read. Movable, not copyable.
class PictureFile {
public:
    // `root` is the installation directory's canonical path; an empty root skips the check of where
    // the file really lies (tools and tests that decode a file by its own path).
    [[nodiscard]] static PictureFile open(const QString& file, const QString& root);
    PictureFile() = default;
    PictureFile(PictureFile&& other) noexcept;
    PictureFile& operator=(PictureFile&& other) noexcept;
    PictureFile(const PictureFile&) = delete;
    PictureFile& operator=(const PictureFile&) = delete;
    ~PictureFile();

    [[nodiscard]] bool isOpen() const { return refusal_ == PictureRefusal::None; }
    [[nodiscard]] PictureRefusal refusal() const { return refusal_; }
    // Read at open; valid while isOpen().
    [[nodiscard]] const PictureHeader& header() const { return header_; }
    [[nodiscard]] int descriptor() const { return fd_; }
    [[nodiscard]] qint64 size() const { return size_; }

private:
    void close();
    int fd_ = -1;
    qint64 size_ = 0;
    PictureHeader header_;
    PictureRefusal refusal_ = PictureRefusal::Missing;
};

// The canonical path of a directory, for PictureFile::open; empty where it does not exist.
[[nodiscard]] QString canonicalDirectory(const QString& directory);

// The picture data of an open PictureFile, for a QImageReader: reads with pread from the start of the
// file, and fails every read once `cancelled` is set, so that a decode under way stops at its next
// read (the decoder then ends its picture early; whoever set the flag drops what it gives).
class PictureDevice : public QIODevice {
public:
    PictureDevice(const PictureFile& file, std::shared_ptr<const std::atomic<bool>> cancelled);
    [[nodiscard]] bool isSequential() const override { return false; }
    [[nodiscard]] qint64 size() const override { return size_; }
    [[nodiscard]] bool cancelled() const { return cancelled_ && cancelled_->load(); }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    int fd_;
    qint64 size_;
    std::shared_ptr<const std::atomic<bool>> cancelled_;
};

}  // namespace orv
