#pragma once

#include "platform/file_bytes.h"
#include "search/utf8_validate.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <iterator>
#include <memory>
#include <vector>

namespace orv {

// The line list of a record file. A file read from the installation is held as its UTF-8 bytes (carriage
// returns removed) with the start of every line, so that the search scans bytes and a line becomes a
// QString only when its fields are cut. It reads as the list fu_read_lines would give: same elements,
// same count, a last element after the last line feed.
//
// A list given as QStrings whose lines cannot all be held that way (a line feed inside an element, a lone
// surrogate) is kept as QStrings; the search then scans it the UTF-16 way.
class RecordLines {
public:
    enum class Storage { Utf8, Text };

    RecordLines() = default;
    // Implicit, so that a line list can be assigned as before.
    RecordLines(const QStringList& lines);  // NOLINT(google-explicit-constructor)
    RecordLines(std::initializer_list<QString> lines) : RecordLines(QStringList(lines)) {}

    // The bytes of a whole file, decoded as fu_read_text does (UTF-8, a leading byte-order mark dropped,
    // invalid sequences as U+FFFD, every carriage return removed) and split at every line feed.
    [[nodiscard]] static RecordLines fromFileBytes(QByteArray bytes);
    // The same from a file's bytes as the platform gives them. Well-formed UTF-8 without a byte-order
    // mark or a carriage return, the usual case, is held as it is, in the same buffer.
    [[nodiscard]] static RecordLines fromFile(FileBytes file);
    // The same lines kept as QStrings: the reference form of the search.
    [[nodiscard]] static RecordLines asText(const QStringList& lines);

    [[nodiscard]] Storage storage() const { return utf8_ ? Storage::Utf8 : Storage::Text; }
    // Names these contents: copies share it, every change gives a new one. What is built from a list
    // (the search assist's index) tells by it whether the list is still the one it was built from.
    [[nodiscard]] quint64 identity() const { return identity_; }
    [[nodiscard]] qsizetype size() const
    {
        return utf8_ ? static_cast<qsizetype>(starts_.size()) - 1 : text_.size();
    }
    [[nodiscard]] qsizetype count() const { return size(); }
    [[nodiscard]] bool isEmpty() const { return size() == 0; }

    // Element i, decoded.
    [[nodiscard]] QString at(qsizetype i) const;
    [[nodiscard]] QString operator[](qsizetype i) const { return at(i); }
    [[nodiscard]] QString value(qsizetype i) const { return i >= 0 && i < size() ? at(i) : QString(); }
    [[nodiscard]] QStringList toStringList() const;
    void append(const QString& line);
    RecordLines& operator<<(const QString& line)
    {
        append(line);
        return *this;
    }

    // Utf8 storage only: the whole buffer (lines joined by line feeds), and where line i begins and ends.
    [[nodiscard]] QByteArrayView bytes() const { return QByteArrayView(bytes_); }
    [[nodiscard]] qsizetype lineBegin(qsizetype i) const { return starts_[static_cast<std::size_t>(i)]; }
    [[nodiscard]] qsizetype lineEnd(qsizetype i) const
    {
        return starts_[static_cast<std::size_t>(i) + 1] - 1;
    }
    [[nodiscard]] QByteArrayView lineBytes(qsizetype i) const
    {
        return bytes().sliced(lineBegin(i), lineEnd(i) - lineBegin(i));
    }
    // How often each byte value occurs in a sample of the buffer, for choosing what to look for first.
    [[nodiscard]] const std::array<std::uint32_t, 256>& byteFrequencies() const { return frequencies_; }
    // Text storage only.
    [[nodiscard]] const QStringList& text() const { return text_; }

    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = QString;
        using difference_type = qsizetype;
        using pointer = void;
        using reference = QString;
        const_iterator(const RecordLines* lines, qsizetype i) : lines_(lines), i_(i) {}
        QString operator*() const { return lines_->at(i_); }
        const_iterator& operator++()
        {
            ++i_;
            return *this;
        }
        const_iterator operator++(int)
        {
            const_iterator before = *this;
            ++i_;
            return before;
        }
        friend bool operator==(const const_iterator& a, const const_iterator& b) { return a.i_ == b.i_; }

    private:
        const RecordLines* lines_;
        qsizetype i_;
    };
    [[nodiscard]] const_iterator begin() const { return {this, 0}; }
    [[nodiscard]] const_iterator end() const { return {this, size()}; }

    friend bool operator==(const RecordLines& a, const RecordLines& b);
    friend bool operator==(const RecordLines& a, const QStringList& b);

private:
    void index();
    void sampleFrequencies();

    static quint64 nextIdentity();

    bool utf8_ = true;
    quint64 identity_ = nextIdentity();
    QByteArray bytes_;
    std::vector<qsizetype> starts_{0};  // start of every line, then the end of the buffer + 1
    std::array<std::uint32_t, 256> frequencies_{};
    QStringList text_;
};

// A line of a record file decoded as the whole file is: a byte-order mark inside is kept as U+FEFF.
[[nodiscard]] QString decodeRecordLine(QByteArrayView utf8);

// Checks the bytes as checkUtf8 does and appends their line starts as appendLineStarts does, in one
// reading in `parts` parts at once, each on a thread of its own but the first: cut at the start of a
// character, never inside one, so that each part checks as its share of the whole.
[[nodiscard]] Utf8Check scanRecordBytes(QByteArrayView bytes, unsigned parts, std::vector<qsizetype>& starts);
// The largest record file that is read: a larger one is refused with a message, and its language's
// searches find nothing. Enough for some two million records; the lines are held as read, with an index of
// their starts beside them.
inline constexpr qint64 kMaxRecordFileBytes = 256LL * 1024 * 1024;

// Files of this size and above are read in parts, as many as there are processors, up to four.
inline constexpr qsizetype kScanInPartsBytes = 8 * 1024 * 1024;
inline constexpr unsigned kScanParts = 4;

// Appends, for every line feed of the bytes, the place after it, plus offset: the starts of all lines but
// the first. Sixteen or thirty-two bytes are compared at once.
void appendLineStarts(QByteArrayView bytes, qsizetype offset, std::vector<qsizetype>& starts);
// The same, one memchr call per line; the reference of the vector form.
void appendLineStartsScalar(QByteArrayView bytes, qsizetype offset, std::vector<qsizetype>& starts);

}  // namespace orv
