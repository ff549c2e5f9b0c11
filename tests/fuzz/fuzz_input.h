#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

namespace orv::fuzz {

// Carves a fuzzer's bytes into the values a target needs. Reading past the end gives zeros and empty
// texts, so every input is a valid case.
class FuzzInput {
public:
    FuzzInput(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    [[nodiscard]] bool atEnd() const { return at_ >= size_; }

    std::uint8_t byte() { return atEnd() ? 0 : data_[at_++]; }

    // A number below bound (bound > 0).
    int below(int bound) { return byte() % bound; }

    qint32 int32()
    {
        quint32 value = 0;
        for (int i = 0; i < 4; ++i) {
            value = (value << 8) | byte();
        }
        return static_cast<qint32>(value);
    }

    // A text of up to maxUnits UTF-16 units, its length first. Most bytes pick a unit of a small
    // alphabet that the code under test treats specially, so matches and edge cases are frequent; a
    // byte from 0xF0 up is followed by two bytes of any unit, surrogates and NULs included.
    QString text(int maxUnits) { return units(below(maxUnits + 1)); }

    // The rest of the input as such units.
    QString rest() { return units(static_cast<int>(size_ - std::min(at_, size_))); }

    // Raw bytes, their count first (up to maxBytes).
    QByteArray bytes(int maxBytes)
    {
        const int n = below(maxBytes + 1);
        QByteArray out;
        for (int i = 0; i < n && !atEnd(); ++i) {
            out.append(static_cast<char>(byte()));
        }
        return out;
    }

private:
    QString units(int n)
    {
        static constexpr char16_t kAlphabet[] = {
            u'a', u'b', u' ',  u'\u3000', u'-',  u'(',  u'（', u'@',
            u'0', u'*', u'\n', u'A',      u'か', u'ゆ', u'い', u'\u0130',
        };
        QString out;
        for (int i = 0; i < n && !atEnd(); ++i) {
            const std::uint8_t b = byte();
            if (b >= 0xF0) {
                const char16_t raw = static_cast<char16_t>((byte() << 8) | byte());
                out.append(QChar(raw));
            } else {
                out.append(QChar(kAlphabet[b % std::size(kAlphabet)]));
            }
        }
        return out;
    }

    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

}  // namespace orv::fuzz
