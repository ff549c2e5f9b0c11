#include "app/orv.h"
#include "layout/compare_layout.h"
#include "layout/font_sizes.h"
#include "layout/screen_classes.h"
#include "search/search_terms.h"
#include "viewer/urgency_display.h"

#include <algorithm>

namespace orv {

namespace {

QString dataPath(const QString& name)
{
    return QStringLiteral("data/") + name;
}

template <typename Table>
Table readTable(Platform& platform, const char* path)
{
    const std::optional<QByteArray> bytes = platform.readInstallFile(QString::fromLatin1(path));
    return bytes ? Table::parse(QString::fromUtf8(*bytes)) : Table();
}

// The first record of the language that shows a photo of the disease: its photo and its name as the
// result strip writes it.
std::optional<LookAlikeShown> firstRecordOf(const Orv& orv, const QString& key, int language)
{
    const RecordLines& lines = language == 0 ? orv.PB_DATA : orv.PB_DATA2;
    const RecordColumns& columns = recordColumns(language);
    const QByteArray prefix = key.toUtf8();
    for (qsizetype i = columns.firstLine; i < lines.size(); ++i) {
        // A line of another disease is passed over by its first bytes, undecoded: the image id leads it.
        if (lines.storage() == RecordLines::Storage::Utf8 && !lines.lineBytes(i).startsWith(prefix)) {
            continue;
        }
        const QString line = lines.at(i);
        if (!isSearchedLine(line)) {
            continue;
        }
        const QString photo = photoFileName(line);
        if (!isExplanationRecord(photo) && diseaseKeyOfImage(photo) == key) {
            return LookAlikeShown{photo, orv.displayName(photo, diseaseName(line, columns)), {}};
        }
    }
    return std::nullopt;
}

// The explanation text's normal or enlarged size in the class, for the content language.
int explanationFont(const Orv& orv, bool enlarged)
{
    if (isProportionalClass(orv.PB_HARD_TYPE)) {
        return orv
            .PB_FONT_SIZE[fontIndex(enlarged ? FontRole::ExplanationEnlarged : FontRole::ExplanationText)];
    }
    if (orv.PB_LANGUAGE == 0) {
        return enlarged ? orv.PB_H0_JP_BIG : orv.PB_H0_JP_BASE;
    }
    return enlarged ? orv.PB_H0_EN_BIG : orv.PB_H0_EN_BASE;
}

// The part of a panel the screen shows: a fixed class keeps its nominal size on a smaller screen.
double shownExtent(double panel, int screen)
{
    return screen > 0 ? std::min(panel, static_cast<double>(screen)) : panel;
}

void showPair(Orv& orv)
{
    const LookAlikeShown& other = orv.viewer_compared[static_cast<std::size_t>(orv.viewer_compare_index)];
    orv.ImageCompare1.image = dataPath(orv.PB_TAB_BIG2[0]);
    orv.LabelCompare1.text = orv.displayName(orv.PB_TAB_BIG2[0], orv.PB_TAB_BIG[0]);
    orv.ImageCompare2.image = dataPath(other.photo);
    orv.LabelCompare2.text = other.name;
    orv.TextAreaCompare.text = other.lines.join(QChar(u'\n'));
    orv.ButtonCompareNext.visible = orv.viewer_compared.size() > 1;
}

}  // namespace

void Orv::loadViewerTables()
{
    viewer_urgency = readTable<UrgencyTable>(platform_, "data/urgency.txt");
    viewer_look_alikes = readTable<LookAlikeTable>(platform_, "data/look_alikes.txt");
    viewer_display_names = readTable<DisplayNames>(platform_, "data/display_names.txt");
}

QString Orv::displayName(const QString& photo, const QString& recordName) const
{
    const QString shown = fu_cuthi(recordName);
    if (photo.isEmpty()) {
        return shown;
    }
    // An explanation record is named by its image id, a photo by its disease.
    const QString key = isExplanationRecord(photo) ? photo.section(u'.', 0, 0) : diseaseKeyOfImage(photo);
    return viewer_display_names.nameFor(key, PB_LANGUAGE, shown);
}

const UrgencyRow* Orv::urgencyOfPhoto(const QString& photo) const
{
    if (photo.isEmpty() || isExplanationRecord(photo)) {
        return nullptr;
    }
    return viewer_urgency.find(diseaseKeyOfImage(photo));
}

QString Orv::withUrgencyLine(const QString& text, const QString& photo) const
{
    const UrgencyRow* urgency = urgencyOfPhoto(photo);
    return urgency ? withConditionLine(text, PB_LANGUAGE == 0 ? urgency->conditionJa : urgency->conditionEn)
                   : text;
}

std::vector<const LookAlikePair*> Orv::lookAlikesOnView() const
{
    std::vector<const LookAlikePair*> pairs;
    if (PB_TAB[0] && !PB_TAB_BIG2[0].isEmpty()) {
        pairs = viewer_look_alikes.pairsOf(diseaseKeyOfImage(PB_TAB_BIG2[0]));
    }
    return pairs;
}

// The look-alikes are looked up once per entry shown: a disease the records do not show is left out.
void Orv::showCompareButton()
{
    viewer_compared.clear();
    viewer_compare_index = 0;
    const QString key = PB_TAB[0] ? diseaseKeyOfImage(PB_TAB_BIG2[0]) : QString();
    for (const LookAlikePair* pair : lookAlikesOnView()) {
        if (std::optional<LookAlikeShown> shown = firstRecordOf(*this, pair->other(key), PB_LANGUAGE)) {
            shown->lines = pair->lines(PB_LANGUAGE);
            viewer_compared.push_back(std::move(*shown));
        }
    }
    ButtonCompare.visible = !viewer_compared.empty();
}

void Orv::layoutCompareView()
{
    const CompareInput input{GroupMain.width,
                             GroupMain.height,
                             shownExtent(GroupMain.width, PB_WIDTH),
                             shownExtent(GroupMain.height, PB_HEIGHT),
                             Disease1.fontSize.value_or(kNoFont),
                             explanationFont(*this, false),
                             explanationFont(*this, true),
                             ButtonClear.fontSize.value_or(kNoFont)};
    applyPlacement(comparePlacement(input));
}

// Over the main screen, which stays as it is beneath: the viewer tab and the detail view do not change.
void Orv::ButtonCompare_clickHandler()
{
    if (viewer_compared.empty()) {
        return;
    }
    viewer_compare_index = 0;
    layoutCompareView();
    showPair(*this);
    GroupCompare.visible = true;
}

void Orv::ButtonCompareNext_clickHandler()
{
    if (viewer_compared.empty()) {
        return;
    }
    viewer_compare_index = (viewer_compare_index + 1) % static_cast<int>(viewer_compared.size());
    showPair(*this);
}

void Orv::ButtonCompareClose_clickHandler()
{
    GroupCompare.visible = false;
}

void Orv::ImageCompare_pinchHandler(const PinchReport& report)
{
    if (pinchDirection(report) == PinchDirection::In) {
        ButtonCompareClose_clickHandler();
    }
}

}  // namespace orv
