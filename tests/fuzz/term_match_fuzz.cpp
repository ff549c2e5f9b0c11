// The term matchers of the search against a naive substring test. The line lies in a buffer of exactly
// its size, so a matcher that reads past its end is caught by AddressSanitizer.

#include "fuzz_check.h"
#include "fuzz_input.h"
#include "search/search_terms.h"

#include <QStringList>

#include <memory>

namespace {

bool naiveOccurs(const QString& term, const char16_t* line, qsizetype n)
{
    for (qsizetype i = 0; i + term.size() <= n; ++i) {
        qsizetype k = 0;
        while (k < term.size() && line[i + k] == term.at(k).unicode()) {
            ++k;
        }
        if (k == term.size()) {
            return true;
        }
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    orv::fuzz::FuzzInput input(data, size);
    const int count = input.below(orv::kMaxSearchTerms + 1);
    QStringList terms;
    for (int t = 0; t < count; ++t) {
        terms << input.text(12);
    }
    const QString lineText = input.rest();
    const qsizetype n = lineText.size();
    const std::unique_ptr<char16_t[]> buffer(new char16_t[static_cast<std::size_t>(n)]);
    std::copy(lineText.utf16(), lineText.utf16() + n, buffer.get());
    const QStringView line(buffer.get(), n);

    bool all = true;
    std::vector<bool> found;
    for (const QString& term : terms) {
        const bool expected = naiveOccurs(term, buffer.get(), n);
        ORV_FUZZ_CHECK(orv::TermMatcher(term).occursIn(line) == expected);
        found.push_back(expected);
    }

    // Prepared for every count up to the number of terms, with the line itself as the order sample.
    orv::SearchTerms prepared;
    prepared.prepare(terms, count, QStringList{lineText, QString()}, 0, 2);
    ORV_FUZZ_CHECK(prepared.isPreparedFor(terms, count));
    for (int c = 0; c <= count; ++c) {
        all = true;
        for (int t = 0; t < c; ++t) {
            all = all && found[static_cast<std::size_t>(t)];
        }
        ORV_FUZZ_CHECK(prepared.matchAll(line, c) == all);
    }
    return 0;
}
