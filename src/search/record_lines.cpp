#include "search/record_lines.h"

#include "search/utf8_validate.h"

#include <QStringDecoder>

#include <algorithm>
#include <atomic>
#include <cstring>

namespace orv {

namespace {

constexpr char kLineFeed = '\n';
constexpr char kCarriageReturn = '\r';
constexpr QByteArrayView kByteOrderMark("\xEF\xBB\xBF");

// Enough of the buffer to tell common bytes from rare ones, spread over the whole of it.
constexpr qsizetype kSampleSlices = 64;
constexpr qsizetype kSampleSliceBytes = 1024;

// Whether every element can be held as UTF-8 bytes between line feeds and read back unchanged.
bool fitsUtf8Lines(const QStringList& lines)
{
    for (const QString& line : lines) {
        const char16_t* p = reinterpret_cast<const char16_t*>(line.utf16());
        const qsizetype n = line.size();
        for (qsizetype i = 0; i < n; ++i) {
            const char16_t c = p[i];
            if (c == u'\n') {
                return false;
            }
            if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(p[i + 1])) {
                ++i;
            } else if (QChar::isSurrogate(c)) {
                return false;
            }
        }
    }
    return true;
}

void removeCarriageReturns(QByteArray& bytes)
{
    if (std::memchr(bytes.constData(), kCarriageReturn, static_cast<std::size_t>(bytes.size())) == nullptr) {
        return;
    }
    char* begin = bytes.data();
    char* end = std::remove(begin, begin + bytes.size(), kCarriageReturn);
    bytes.truncate(end - begin);
}

}  // namespace

quint64 RecordLines::nextIdentity()
{
    static std::atomic<quint64> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

QString decodeRecordLine(QByteArrayView utf8)
{
    QStringDecoder decoder(QStringConverter::Utf8,
                           QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    return decoder.decode(utf8);
}

RecordLines::RecordLines(const QStringList& lines)
{
    if (!fitsUtf8Lines(lines)) {
        utf8_ = false;
        text_ = lines;
        starts_.clear();
        return;
    }
    for (const QString& line : lines) {
        append(line);
    }
    sampleFrequencies();
}

RecordLines RecordLines::asText(const QStringList& lines)
{
    RecordLines kept;
    kept.utf8_ = false;
    kept.text_ = lines;
    kept.starts_.clear();
    return kept;
}

RecordLines RecordLines::fromFileBytes(QByteArray bytes)
{
    // The whole-file decoding drops a byte-order mark at the very start, before carriage returns go.
    if (bytes.startsWith(kByteOrderMark)) {
        bytes.remove(0, kByteOrderMark.size());
    }
    if (!isWellFormedUtf8(bytes)) {
        // Invalid sequences become U+FFFD as the whole file decodes; held re-encoded, every line then
        // decodes on its own exactly as its part of the whole file did.
        bytes = decodeRecordLine(bytes).toUtf8();
    }
    removeCarriageReturns(bytes);
    RecordLines lines;
    lines.bytes_ = std::move(bytes);
    lines.index();
    lines.sampleFrequencies();
    return lines;
}

void RecordLines::index()
{
    starts_.clear();
    // Lines of a record file are about a hundred bytes long.
    starts_.reserve(static_cast<std::size_t>(bytes_.size() / 64 + 2));
    starts_.push_back(0);
    const char* begin = bytes_.constData();
    const char* end = begin + bytes_.size();
    for (const char* p = begin;
         (p = static_cast<const char*>(std::memchr(p, kLineFeed, static_cast<std::size_t>(end - p)))) !=
         nullptr;
         ++p) {
        starts_.push_back(p - begin + 1);
    }
    starts_.push_back(bytes_.size() + 1);
}

void RecordLines::sampleFrequencies()
{
    frequencies_.fill(0);
    if (!utf8_ || bytes_.isEmpty()) {
        return;
    }
    const qsizetype n = bytes_.size();
    const qsizetype slice = std::min(kSampleSliceBytes, n);
    const qsizetype slices = std::min<qsizetype>(kSampleSlices, std::max<qsizetype>(1, n / slice));
    const qsizetype stride = slices > 1 ? (n - slice) / (slices - 1) : 0;
    const auto* data = reinterpret_cast<const unsigned char*>(bytes_.constData());
    for (qsizetype s = 0; s < slices; ++s) {
        const unsigned char* p = data + s * stride;
        for (qsizetype i = 0; i < slice; ++i) {
            ++frequencies_[p[i]];
        }
    }
}

QString RecordLines::at(qsizetype i) const
{
    return utf8_ ? decodeRecordLine(lineBytes(i)) : text_.at(i);
}

QStringList RecordLines::toStringList() const
{
    if (!utf8_) {
        return text_;
    }
    QStringList lines;
    lines.reserve(size());
    for (qsizetype i = 0; i < size(); ++i) {
        lines.append(at(i));
    }
    return lines;
}

void RecordLines::append(const QString& line)
{
    identity_ = nextIdentity();
    if (!utf8_ || !fitsUtf8Lines({line})) {
        if (utf8_) {
            text_ = toStringList();
            utf8_ = false;
            bytes_.clear();
            starts_.clear();
        }
        text_.append(line);
        return;
    }
    if (size() > 0) {
        bytes_ += kLineFeed;
    }
    const qsizetype begin = bytes_.size();
    bytes_ += line.toUtf8();
    starts_.back() = begin;
    starts_.push_back(bytes_.size() + 1);
}

bool operator==(const RecordLines& a, const RecordLines& b)
{
    if (a.utf8_ && b.utf8_) {
        return a.bytes_ == b.bytes_ && a.starts_ == b.starts_;
    }
    return a == b.toStringList();
}

bool operator==(const RecordLines& a, const QStringList& b)
{
    if (!a.utf8_) {
        return a.text_ == b;
    }
    if (a.size() != b.size()) {
        return false;
    }
    for (qsizetype i = 0; i < b.size(); ++i) {
        if (a.at(i) != b.at(i)) {
            return false;
        }
    }
    return true;
}

}  // namespace orv
