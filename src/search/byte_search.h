#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <array>
#include <cstdint>

namespace orv {

// Finds a byte string in a buffer. Two bytes of the needle, the rarest by the given frequencies, are
// compared at 32 (or 16) places at once; only where both stand is the whole needle compared.
class ByteFinder {
public:
    ByteFinder() = default;
    ByteFinder(QByteArray needle, const std::array<std::uint32_t, 256>& frequencies);

    // The first place in [begin, end) where the needle begins; nullptr when there is none. An empty
    // needle is found at begin.
    [[nodiscard]] const char* find(const char* begin, const char* end) const noexcept;
    [[nodiscard]] bool occursIn(QByteArrayView text) const noexcept
    {
        return find(text.data(), text.data() + text.size()) != nullptr;
    }
    [[nodiscard]] const QByteArray& needle() const { return needle_; }

private:
    QByteArray needle_;
    qsizetype rare1_ = 0;  // rare1_ < rare2_, or both 0 for a needle of one byte
    qsizetype rare2_ = 0;
};

// Where each byte is found by memchr alone: the limit a scan of the buffer can reach.
[[nodiscard]] const char* findByte(const char* begin, const char* end, char byte) noexcept;
// The last place of the byte in [begin, end); nullptr when there is none.
[[nodiscard]] const char* findLastByte(const char* begin, const char* end, char byte) noexcept;

}  // namespace orv
