/*
 * Cross-checks three sources that state how urgent a disease is: the urgency table, the
 * explanation texts and the doctor page. checkUrgency runs one UrgencyChecker, which parses the
 * table first, because the key, text and page checks read the parsed rows, and gathers its
 * findings in one list. The texts are judged sentence by sentence: sentencesOf splits them,
 * callsAmbulance finds the emergency calls and isConditional tells whether a call says when it
 * applies. Language 0 is Japanese and 1 is English throughout, also as the index of the doctor
 * pages.
 */
#include "urgency_check.h"

#include "viewer/urgency_table.h"

#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <optional>

namespace orv::check {

namespace {

const QString kTableFile = QString::fromLatin1(kUrgencyFile);

// The doctor page must list each sign under a heading at least as urgent as the disease page does.
constexpr DoctorSign kDoctorSignTable[] = {
    {"d55", Urgency::Emergency, u"息苦しさ", "difficulty breathing"},
    {"d56", Urgency::Emergency, u"舌やのどが腫れ", "tongue or throat swells"},
    {"d53", Urgency::Emergency, u"押しても消えない", "do not fade when pressed"},
    {"b07", Urgency::Emergency, u"見た目に比べて痛みがとても強い", "Pain far worse than the skin looks"},
    {"d54", Urgency::Emergency, u"皮膚が広くむける", "peeling skin"},
    {"d27", Urgency::Emergency, u"範囲の広いやけど", "Large or deep burns"},
    {"v10", Urgency::Emergency, u"5分以上", "more than 5 minutes"},
    {"d42", Urgency::Emergency, u"熱中症", "heat stroke"},
    {"d43", Urgency::Emergency, u"黄疸のある赤ちゃん", "baby with jaundice"},
    {"d43", Urgency::SameDay, u"便の色が白っぽい", "pale stools"},
    {"d43", Urgency::SameDay, u"生まれて24時間以内", "first 24 hours"},
    {"d52", Urgency::SameDay, u"川崎病", "Kawasaki disease"},
    {"v11", Urgency::SameDay, u"カポジ水痘様発疹症", "eczema herpeticum"},
    {"b04", Urgency::SameDay, u"赤く腫れて熱をもち", "red, swollen, warm"},
    {"v01", Urgency::SameDay, u"帯のように", "band of blisters"},
    {"d31", Urgency::SameDay, u"糖尿病", "diabetes"},
    {"b09", Urgency::SameDay, u"マダニ", "tick bite"},
    {"d15", Urgency::SameDay, u"新しい薬", "new medicine"},
    {"v03", Urgency::SameDay, u"水ぼうそうの人にふれた", "near someone with chickenpox"},
    {"v04", Urgency::SameDay, u"発熱とともに全身の発疹", "a fever and a rash over the body"},
    {"v10", Urgency::SameDay, u"生後3か月未満", "younger than 3 months"},
};

// The doctor page's headings, most urgent first.
struct DoctorSection {
    // Has to be the whole class value of the section tag: sectionLevelOf looks for the opening tag
    // literally, so a tag with a second class or a further attribute is not found.
    const char* cssClass;
    Urgency level;
};

// The order carries meaning: sectionLevelOf stops at the first match, so words that stand under
// both "urgent" and "soon" count as Emergency. SelfCare has no section here.
constexpr DoctorSection kDoctorSections[] = {
    {"urgent", Urgency::Emergency},
    {"soon", Urgency::SameDay},
    {"visit", Urgency::SeeDoctor},
};

// The words that open the condition texts of each level, so that a reader meets the level first.
struct LevelLead {
    Urgency level;
    const char16_t* ja;
    const char* en;
};

// A row is held against the entry of its own level, and both languages must open with the words
// given. The match is literal, down to the Japanese colon.
constexpr LevelLead kLevelLeads[] = {
    {Urgency::Emergency, u"次のときはすぐ119番：", "Call 911 or your local emergency number now if"},
    {Urgency::SameDay, u"今日中に受診：", "See a doctor today"},
    {Urgency::SeeDoctor, u"受診の目安：", "See a doctor"},
    {Urgency::SelfCare, u"家で様子を見てよいことが多いです。", "Usually fine to care for at home;"},
};

// The words that open a condition text of the emergency level.
constexpr const char16_t* kEmergencyLeadJa = u"次のときはすぐ119番";
// Shorter than the emergency lead in kLevelLeads, so that a row of another level is also caught
// when it goes on differently, as in "Call 911 if".
constexpr const char* kEmergencyLeadEn = "Call 911";
constexpr const char* kLocalNumber = "local emergency number";

// The line (from 1) of a text on which a sentence of it begins.
int lineOf(const QString& text, const QString& sentence)
{
    // Counts the line feeds before the first occurrence: with two of them in front the result is
    // 3. Text that is not found gives 0, which add turns into a finding about the whole file.
    const qsizetype at = text.indexOf(sentence);
    return at < 0 ? 0 : static_cast<int>(QStringView(text).first(at).count(u'\n')) + 1;
}

bool moreUrgent(Urgency a, Urgency b)
{
    // Relies on Urgency listing its levels from most to least urgent, so that Emergency has the
    // lowest value. Equal levels give false.
    return static_cast<int>(a) < static_cast<int>(b);
}

QString levelName(Urgency level)
{
    return QLatin1String(urgencyName(level));
}

bool namesNumber(QStringView text, int language)
{
    // The number must stand alone: "119番" matches, while "1190" and "#119" do not, because of the
    // digit or the # beside it.
    static const QRegularExpression ja(QStringLiteral("(?<![#0-9])119(?![0-9])"));
    static const QRegularExpression en(QStringLiteral("(?<![#0-9])911(?![0-9])"));
    return (language == 0 ? ja : en).match(text).hasMatch();
}

// Holds the state of one run: the parsed table and the findings so far. The checks do not depend
// on one another's results, so their order in run decides just the order of the findings.
class UrgencyChecker {
public:
    explicit UrgencyChecker(const UrgencyContent& content) : content_(content) {}

    std::vector<Finding> run()
    {
        std::vector<UrgencyTable::Problem> problems;
        // Must come before the checks, which look rows up in table_ and walk through it.
        table_ = UrgencyTable::parse(content_.table, &problems);
        for (const UrgencyTable::Problem& problem : problems) {
            add(kTableFile, problem.line, problem.message);
        }
        checkKeys();
        for (const UrgencyRow& row : table_.rows()) {
            checkConditionTexts(row);
            checkPages(row);
        }
        checkEnglishNumbers();
        checkDoctorPage();
        // Without the move a member would be copied on return. It also empties the checker of its
        // findings, so an instance is good for one run.
        return std::move(findings_);
    }

private:
    void add(const QString& file, int line, const QString& message, Severity severity = Severity::Error)
    {
        findings_.push_back({severity, file, line, line > 0 ? 1 : 0, message});
    }

    // Compares keys both ways. The first loop reports diseases without a row and collects the
    // record keys as it goes; the second needs that complete set to find rows without a record.
    void checkKeys()
    {
        QSet<QString> keys;
        for (const UrgencyRecord& record : content_.records) {
            // Several records can share a disease, so a missing row is reported once, at the first
            // of them.
            if (keys.contains(record.key)) {
                continue;
            }
            keys.insert(record.key);
            if (table_.find(record.key) == nullptr) {
                add(record.file, record.line,
                    QStringLiteral("the disease %1 has no row in %2: it shows no urgency")
                        .arg(record.key, kTableFile));
            }
        }
        for (const UrgencyRow& row : table_.rows()) {
            if (!keys.contains(row.key)) {
                // No record looks the row up, so it misleads no one: a row written before its disease.
                add(kTableFile, row.line,
                    QStringLiteral("the key %1 names no shown photo record").arg(row.key), Severity::Warning);
            }
        }
    }

    // Checks the two texts of a row against its level and against each other. An emergency row
    // with 119 but no 911 gets two errors, one for the missing 911 and one for the mismatch; a row
    // with neither number gets one error per language and no mismatch.
    void checkConditionTexts(const UrgencyRow& row)
    {
        const bool emergency = row.level == Urgency::Emergency;
        if (emergency && !row.conditionJa.contains(QStringView(u"119"))) {
            add(kTableFile, row.line, QStringLiteral("the Japanese text of an emergency row must name 119"));
        }
        if (emergency && !namesNumber(row.conditionEn, 1)) {
            add(kTableFile, row.line, QStringLiteral("the English text of an emergency row must name 911"));
        }
        // A lower level may still name the call further on, as a condition. Opening with it would
        // tell the reader of a same-day row to call at once.
        if (!emergency && (row.conditionJa.startsWith(QStringView(kEmergencyLeadJa)) ||
                           row.conditionEn.startsWith(QLatin1String(kEmergencyLeadEn)))) {
            add(kTableFile, row.line,
                QStringLiteral("a %1 row opens with the emergency call; open with its own level and name the "
                               "call as a condition")
                    .arg(levelName(row.level)));
        }
        if (row.conditionJa.contains(QStringView(u"119")) != namesNumber(row.conditionEn, 1)) {
            add(kTableFile, row.line,
                QStringLiteral("only one language of the row names the emergency number (119 / 911)"));
        }
        for (const LevelLead& lead : kLevelLeads) {
            // One level matches, so a row gets at most one warning here, whether one language or
            // both open differently.
            if (lead.level == row.level && !(row.conditionJa.startsWith(QStringView(lead.ja)) &&
                                             row.conditionEn.startsWith(QLatin1String(lead.en)))) {
                add(kTableFile, row.line,
                    QStringLiteral("a %1 row opens with 「%2」 and \"%3\"")
                        .arg(levelName(row.level), QString::fromUtf16(lead.ja), QLatin1String(lead.en)),
                    Severity::Warning);
            }
        }
        // Applies to rows of each level: wherever the English text gives 911, the phrase must
        // stand somewhere in the same text.
        if (namesNumber(row.conditionEn, 1) && !row.conditionEn.contains(QLatin1String(kLocalNumber))) {
            add(kTableFile, row.line,
                QStringLiteral("the English text names 911 without \"your %1\"")
                    .arg(QLatin1String(kLocalNumber)));
        }
    }

    // The explanation texts of a disease, each once.
    QStringList textFilesOf(const QString& key) const
    {
        QStringList files;
        for (const UrgencyRecord& record : content_.records) {
            if (record.key == key && !record.textFile.isEmpty() && !files.contains(record.textFile)) {
                files.append(record.textFile);
            }
        }
        return files;
    }

    // The first record that names the file decides. The 0 at the end is not reached from
    // checkPages, whose files come from these same records.
    int languageOf(const QString& file) const
    {
        for (const UrgencyRecord& record : content_.records) {
            if (record.textFile == file) {
                return record.language;
            }
        }
        return 0;
    }

    // Compares the texts of a disease with its row. For a same-day row, "Call an ambulance if the
    // lips swell." passes the sentence test because of its "if", but it sets anyCall, and the
    // row's condition texts must then name both 119 and 911.
    void checkPages(const UrgencyRow& row)
    {
        // Gathered over the files of both languages, so a call in one of them is enough for the
        // tests after the loop.
        bool anyCall = false;
        for (const QString& file : textFilesOf(row.key)) {
            const int language = languageOf(file);
            const QString text = content_.texts.value(file);
            for (const QString& sentence : sentencesOf(text, language)) {
                if (!callsAmbulance(sentence, language)) {
                    continue;
                }
                anyCall = true;
                // An emergency row allows a bare call; at other levels the sentence itself has to
                // say when to call.
                if (row.level != Urgency::Emergency && !isConditional(sentence, language)) {
                    add(file, lineOf(text, sentence),
                        QStringLiteral(
                            "calls an ambulance without saying when, but %1 gives %2 the level %3: "
                            "%4")
                            .arg(kTableFile, row.key, levelName(row.level), sentence.left(80)));
                }
            }
        }
        // A disease without explanation texts has nothing that could contradict its row, hence the
        // test for an empty list here and in the next check.
        if (row.level == Urgency::Emergency && !anyCall && !textFilesOf(row.key).isEmpty()) {
            add(kTableFile, row.line,
                QStringLiteral("%1 is an emergency, but its texts never call an ambulance").arg(row.key));
        }
        // One number is enough to count as a call by the table, whereas the last check below asks
        // for both. A row that names 119 alone can therefore still fail there.
        const bool tableCalls =
            row.conditionJa.contains(QStringView(u"119")) || namesNumber(row.conditionEn, 1);
        if (row.level != Urgency::Emergency && tableCalls && !anyCall && !textFilesOf(row.key).isEmpty()) {
            add(kTableFile, row.line,
                QStringLiteral(
                    "the condition texts of %1 name the emergency number, but its texts never call "
                    "an ambulance")
                    .arg(row.key),
                Severity::Warning);
        }
        if (row.level != Urgency::Emergency && anyCall &&
            !(row.conditionJa.contains(QStringView(u"119")) && namesNumber(row.conditionEn, 1))) {
            add(kTableFile, row.line,
                QStringLiteral("the texts of %1 call an ambulance for some signs; its condition texts must "
                               "name those signs with 119 and 911")
                    .arg(row.key));
        }
    }

    void checkEnglishNumbers()
    {
        QStringList files;
        for (const UrgencyRecord& record : content_.records) {
            // Records can share a text, and each file is taken once so that its findings do not
            // repeat.
            if (record.language == 1 && !record.textFile.isEmpty() && !files.contains(record.textFile)) {
                files.append(record.textFile);
            }
        }
        for (const QString& file : std::as_const(files)) {
            checkEnglishNumbers(file, content_.texts.value(file));
        }
        // The doctor page belongs to no record and is added by hand. An empty page has no
        // sentences and so gives no findings.
        checkEnglishNumbers(QLatin1String(kDoctorPageFiles[1]), content_.doctorPage[1]);
    }

    void checkEnglishNumbers(const QString& file, const QString& text)
    {
        // The phrase has to be in the same sentence as the number: "Call 911 now." is reported
        // even if the next sentence speaks of the local emergency number.
        for (const QString& sentence : sentencesOf(text, 1)) {
            if (namesNumber(sentence, 1) && !sentence.contains(QLatin1String(kLocalNumber))) {
                add(file, lineOf(text, sentence),
                    QStringLiteral("names only 911 as the emergency number; add \"or your %1\": %2")
                        .arg(QLatin1String(kLocalNumber), sentence.left(80)));
            }
        }
    }

    void checkDoctorPage()
    {
        for (int language = 0; language < 2; ++language) {
            const QString& page = content_.doctorPage[language];
            // An empty page is passed over; otherwise each sign in the table would be reported as
            // not listed.
            if (page.isEmpty()) {
                continue;
            }
            const QString file = QLatin1String(kDoctorPageFiles[language]);
            for (const DoctorSign& sign : doctorSigns()) {
                const QString words = language == 0 ? QString::fromUtf16(sign.ja) : QLatin1String(sign.en);
                const std::optional<Urgency> shown = sectionLevelOf(page, words);
                if (!shown) {
                    // Words that are not on the page have no line to point to, so the finding
                    // concerns the whole file.
                    add(file, 0,
                        QStringLiteral("the doctor page does not list %1, which the page of %2 gives as %3")
                            .arg(quoted(words), QLatin1String(sign.key), levelName(sign.level)));
                } else if (moreUrgent(sign.level, *shown)) {
                    add(file, lineOf(page, words),
                        QStringLiteral(
                            "the doctor page lists %1 under %2, less urgent than %3 on the page of %4")
                            .arg(quoted(words), levelName(*shown), levelName(sign.level),
                                 QLatin1String(sign.key)));
                }
            }
        }
    }

    // The level of the most urgent heading whose section holds the words.
    static std::optional<Urgency> sectionLevelOf(const QString& page, const QString& words)
    {
        for (const DoctorSection& section : kDoctorSections) {
            const QString open =
                QStringLiteral("<section class=\"%1\">").arg(QLatin1String(section.cssClass));
            qsizetype from = 0;
            // A page may hold several sections of one class, and each is searched before the next,
            // less urgent class gets its turn.
            while ((from = page.indexOf(open, from)) >= 0) {
                const qsizetype end = page.indexOf(QLatin1String("</section>"), from);
                // Without a closing tag the length is -1, which takes the rest of the page.
                const QStringView body = QStringView(page).mid(from, end < 0 ? -1 : end - from);
                // The words must appear literally, in the same case and unbroken: a line break or
                // a tag between two of them makes the sign count as not listed. Rewording the page
                // therefore means changing kDoctorSignTable too.
                if (body.contains(words)) {
                    return section.level;
                }
                // Steps past the opening tag just handled; without it indexOf would find the same
                // tag again and the loop would not end.
                from += open.size();
            }
        }
        return std::nullopt;
    }

    static QString quoted(const QString& text) { return QLatin1Char('"') + text + QLatin1Char('"'); }

    // A reference, not a copy: the content must outlive the checker. checkUrgency meets this by
    // creating the checker inside a single expression.
    const UrgencyContent& content_;
    UrgencyTable table_;
    std::vector<Finding> findings_;
};

}  // namespace

std::span<const DoctorSign> doctorSigns()
{
    return kDoctorSignTable;
}

bool callsAmbulance(QStringView sentence, int language)
{
    // Either the word or the number is enough. The number must be that of the sentence's language,
    // so 911 in a Japanese sentence does not count.
    if (language == 0) {
        return sentence.contains(u"救急車") || namesNumber(sentence, 0);
    }
    return sentence.contains(QLatin1String("ambulance"), Qt::CaseInsensitive) || namesNumber(sentence, 1);
}

bool isConditional(QStringView sentence, int language)
{
    if (language == 0) {
        // Searched as plain substrings, since Japanese puts no spaces between words. One of these
        // endings anywhere in the sentence makes it conditional.
        static constexpr const char16_t* kMarks[] = {u"とき", u"たら", u"場合", u"なら", u"れば"};
        return std::any_of(std::begin(kMarks), std::end(kMarks),
                           [&](const char16_t* mark) { return sentence.contains(QStringView(mark)); });
    }
    // Whole words, so the "if" inside "gift" does not count; for the same reason "whenever" needs
    // its own entry beside "when".
    static const QRegularExpression words(QStringLiteral("\\b(if|when|unless|whenever)\\b"),
                                          QRegularExpression::CaseInsensitiveOption);
    return words.match(sentence).hasMatch();
}

// A line feed ends a sentence in either language, so a call and its condition have to share a line
// to be judged together. "Call 911. Rest." with a line feed after it gives "Call 911." and
// "Rest.": the blank remainder between the last stop and the line feed is dropped.
QStringList sentencesOf(QStringView text, int language)
{
    QStringList sentences;
    qsizetype start = 0;
    const auto close = [&](qsizetype end) {
        // Trimming takes characters from the ends alone, so each sentence remains an exact piece
        // of the text and lineOf can find it again.
        const QString sentence = text.mid(start, end - start).trimmed().toString();
        if (!sentence.isEmpty()) {
            sentences.append(sentence);
        }
        start = end;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\n') {
            close(i + 1);
        } else if (language == 0 && c == u'。') {
            // No space is required after the Japanese full stop, unlike the English marks below,
            // where the test for white space keeps a number such as "1.5" in one piece.
            close(i + 1);
        } else if (language != 0 && (c == u'.' || c == u'!' || c == u'?') && i + 1 < text.size() &&
                   text.at(i + 1).isSpace()) {
            close(i + 1);
        }
    }
    // Takes what follows the last mark, including an English sentence whose stop is the text's
    // last character and has no space after it.
    close(text.size());
    return sentences;
}

std::vector<Finding> checkUrgency(const UrgencyContent& content)
{
    return UrgencyChecker(content).run();
}

}  // namespace orv::check
