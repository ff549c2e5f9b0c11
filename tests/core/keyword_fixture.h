#pragma once

#include "app/orv.h"
#include "fake_platform.h"
#include "started_app.h"

#include <memory>

namespace orv::testing {

// Lines of a list file, each ended by a line feed as an editor saves them.
inline QByteArray listFile(const QStringList& lines)
{
    return (lines.join(u'\n') + u'\n').toUtf8();
}

// Labels prefix01, prefix02, ... prefixNN.
inline QStringList numberedLabels(const QString& prefix, int count)
{
    QStringList labels;
    for (int i = 1; i <= count; ++i) {
        labels.append(prefix + QString::number(i).rightJustified(2, u'0'));
    }
    return labels;
}

// An application over the minimal content, with keyword lists whose labels name their list and
// position. English list 2 is short (5 entries); both lists 3 have eleven entries.
struct KeywordApp : StartedApp {
    explicit KeywordApp(const QString& language = QStringLiteral("ja")) : StartedApp(language)
    {
        setList("kvt_rb1_ja.txt", numberedLabels(QStringLiteral("病A"), 24));
        setList("kvt_rb1_en.txt", numberedLabels(QStringLiteral("disA"), 24));
        setList("kvt_rb2_ja.txt", numberedLabels(QStringLiteral("病B"), 24));
        setList("kvt_rb2_en.txt", numberedLabels(QStringLiteral("disB"), 5));
        setList("kvt_rb3_ja.txt", numberedLabels(QStringLiteral("部位"), 11));
        setList("kvt_rb3_en.txt", numberedLabels(QStringLiteral("site"), 11));
        setList("kvt_rb4_ja.txt", numberedLabels(QStringLiteral("症状"), 10));
        setList("kvt_rb4_en.txt", numberedLabels(QStringLiteral("sym"), 10));
    }

    void setList(const char* file, const QStringList& lines)
    {
        platform.addFile(QString::fromLatin1(file), listFile(lines));
    }
};

// The labels of BK01 to BK24.
inline QStringList gridLabels(Orv& orv)
{
    QStringList labels;
    for (int i = 1; i <= 24; ++i) {
        labels.append(orv.keywordButton(i).text);
    }
    return labels;
}

}  // namespace orv::testing
