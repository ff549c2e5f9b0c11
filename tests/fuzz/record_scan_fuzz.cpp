// The record scan in parts, each on a thread of its own, against the scalar scan of the whole: the same
// UTF-8 verdict and carriage-return flag as checkUtf8Scalar, the same line starts as one memchr call per
// line, for any number of parts and wherever the cuts fall (inside a long character, on a line feed, in
// an empty part). The vector line starts and the scalar UTF-8 check are held to their own references, and
// the lines held from the bytes to those of the whole file decoded and split. The bytes lie in a buffer of
// exactly their size, so a scan that reads past the end is an AddressSanitizer report.

#include "app/file_reading.h"
#include "fuzz_check.h"
#include "fuzz_input.h"
#include "search/record_lines.h"
#include "search/utf8_validate.h"

#include <QByteArray>
#include <QStringList>

#include <memory>
#include <vector>

namespace {

// The bytes of the input: raw, or text of the fuzz alphabet as UTF-8 (many-byte characters for the cuts
// to fall in), a piece repeated so that parts are long.
QByteArray scannedBytes(orv::fuzz::FuzzInput& input)
{
    const bool text = input.below(2) == 1;
    const int repeats = 1 + input.below(64);
    const QByteArray piece = text ? input.rest().toUtf8() : input.bytes(4096);
    QByteArray bytes;
    for (int i = 0; i < repeats; ++i) {
        bytes += piece;
    }
    return bytes;
}

std::vector<qsizetype> naiveLineStarts(QByteArrayView bytes, qsizetype offset)
{
    std::vector<qsizetype> starts;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n') {
            starts.push_back(offset + i + 1);
        }
    }
    return starts;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    orv::fuzz::FuzzInput input(data, size);
    const auto parts = static_cast<unsigned>(1 + input.below(8));
    const qsizetype offset = input.below(5);
    const QByteArray source = scannedBytes(input);
    const qsizetype n = source.size();
    const std::unique_ptr<char[]> buffer(new char[static_cast<std::size_t>(n)]);
    std::copy(source.constData(), source.constData() + n, buffer.get());
    const QByteArrayView bytes(buffer.get(), n);

    // The scalar references, held to plainer ones still.
    const orv::Utf8Check scalar = orv::checkUtf8Scalar(bytes);
    ORV_FUZZ_CHECK(scalar.wellFormed == bytes.isValidUtf8());
    ORV_FUZZ_CHECK(scalar.carriageReturn == bytes.contains('\r'));
    ORV_FUZZ_CHECK(orv::isWellFormedUtf8(bytes) == scalar.wellFormed);
    ORV_FUZZ_CHECK(orv::checkUtf8(bytes) == scalar);
    std::vector<qsizetype> scalarStarts{0};
    orv::appendLineStartsScalar(bytes, offset, scalarStarts);
    std::vector<qsizetype> naive{0};
    const std::vector<qsizetype> found = naiveLineStarts(bytes, offset);
    naive.insert(naive.end(), found.begin(), found.end());
    ORV_FUZZ_CHECK(scalarStarts == naive);
    std::vector<qsizetype> vectorStarts{0};
    orv::appendLineStarts(bytes, offset, vectorStarts);
    ORV_FUZZ_CHECK(vectorStarts == scalarStarts);

    // The scan in parts appends after what the list holds, as start-up's list holds the first line's 0.
    std::vector<qsizetype> parallelStarts{0};
    const orv::Utf8Check parallel = orv::scanRecordBytes(bytes, parts, parallelStarts);
    ORV_FUZZ_CHECK(parallel == scalar);
    std::vector<qsizetype> wholeStarts{0};
    orv::appendLineStartsScalar(bytes, 0, wholeStarts);
    ORV_FUZZ_CHECK(parallelStarts == wholeStarts);

    // The lines held from the bytes are those of the whole file decoded and split.
    const orv::RecordLines lines = orv::RecordLines::fromFileBytes(source);
    ORV_FUZZ_CHECK(lines == orv::decodeText(source).split(QChar(u'\n')));
    return 0;
}
