#pragma once

// The look-alike table (data/look_alikes.txt): pairs of diseases a lay reader mistakes for each other,
// with one or two short lines per language on how to tell them apart. The compare view shows a pair's
// photos side by side with these lines. A maker edits the file by hand, so every line that cannot be read
// is reported with its line number and skipped.
//
// Form of the file (UTF-8):
//   # a comment; empty lines end a pair
//   f02 d04                     two disease keys: the image id of their photos without its last letter
//   ja: 体部白癬は…              one or two lines in Japanese
//   en: Ringworm has …          and as many in English, saying the same
// A pair is written once; it is a look-alike of both its diseases.

#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

namespace orv {

// The longest line the compare view's text shows in two rows on the smallest screen class, in display
// columns (a Japanese character counts two, a Latin letter one).
inline constexpr int kLookAlikeLineColumns = 120;
// Lines per language of one pair.
inline constexpr int kLookAlikeMaxLines = 2;

struct LookAlikePair {
    int line = 0;  // of the pair's key line
    QString first;
    QString second;
    QStringList japanese;
    QStringList english;
    std::vector<int> japaneseLines;  // the file line of each Japanese line
    std::vector<int> englishLines;

    // The other disease of the pair, for one of its two keys.
    [[nodiscard]] const QString& other(QStringView key) const { return key == first ? second : first; }
    [[nodiscard]] bool names(QStringView key) const { return key == first || key == second; }
    // The lines of the content language (0 Japanese, 1 English).
    [[nodiscard]] const QStringList& lines(int language) const { return language == 0 ? japanese : english; }
};

// A look-alike as the compare view shows it: the first photo the records give it, its name as the result
// strip writes it, and the lines of the content language that tell it apart from the entry on view.
struct LookAlikeShown {
    QString photo;  // relative to data/
    QString name;
    QStringList lines;
};

class LookAlikeTable {
public:
    struct Problem {
        int line = 0;
        QString message;
    };

    // Reads the table; a pair with a problem is left out, the problems are listed in line order.
    [[nodiscard]] static LookAlikeTable parse(QStringView text, std::vector<Problem>* problems = nullptr);

    [[nodiscard]] const std::vector<LookAlikePair>& pairs() const { return pairs_; }
    // The pairs that name the disease, in the order of the file.
    [[nodiscard]] std::vector<const LookAlikePair*> pairsOf(QStringView key) const;
    [[nodiscard]] bool hasLookAlike(QStringView key) const;

private:
    std::vector<LookAlikePair> pairs_;
};

// How wide a line is drawn, in display columns: East-Asian wide and full-width characters count two.
[[nodiscard]] int displayColumns(QStringView line);

// A disease key as the table writes it: a lower-case letter and two digits ("d04", "f02", "v15").
[[nodiscard]] bool isDiseaseKey(QStringView key);

}  // namespace orv
