/*
 * Turns a control's id and the application's current state into a spoken name and description, in
 * Japanese or English. A constant table gives each listed control a naming rule and fallback
 * wording; accessibleText finds the row, nameOf applies the rule, and accessibleText then lets the
 * shown text replace the name where the rule asks for it. Nothing is kept between calls, so a
 * result reflects the texts and the disease on view at the moment of asking.
 */
#include "screens/accessible_texts.h"

#include "app/orv.h"

#include <algorithm>
#include <array>

namespace orv {

namespace {

// Where a control's accessible name comes from.
enum class NameFrom {
    Table,   // the row's own name
    // Resolved in accessibleText and not in nameOf, because the row alone does not tell which
    // keyword button was asked about.
    Text,    // the text it shows; the row's name while it shows none
    // A slot's thumbnail and its label both follow this rule, so both read out the same disease.
    Slot,    // the disease named in its result slot; the row's name while the slot shows none
    OnView,  // the disease on view; the row's name while none is
    Hits,    // the hit counter: "34 hits"
    Page,    // the page counter: "page 2"
};

// One control's wording. The names double as the fallback when the rule finds nothing to read;
// they are empty only for the two counters, whose names are built from the number shown. The
// pointers refer to string literals, so a row owns nothing and can be constexpr.
struct Row {
    ControlId id;
    NameFrom from;
    const char* nameJa;
    const char* nameEn;
    // Empty for a control that has no description, such as the screen groups.
    const char* descriptionJa;
    const char* descriptionEn;
};

// Descriptions several controls share.
constexpr const char* kBackgroundJa = "背景の絵です。";
constexpr const char* kBackgroundEn = "Background picture.";
constexpr const char* kSlotJa = "押すと、この病気の写真と説明を表示します。";
constexpr const char* kSlotEn = "Tap to show this disease's photo and explanation.";
// For ImageMain and ImageBig. ImageExBig has its own text, which mentions the pinch alone.
constexpr const char* kPinchJa = "指で広げると大きく、つまむと元に戻ります。";
constexpr const char* kPinchEn = "Spread two fingers to enlarge, pinch to go back.";
constexpr const char* kKeywordGroupJa = "押すと、下のボタンがこの種類のキーワードに変わります。";
constexpr const char* kKeywordGroupEn = "Tap to show keywords of this kind on the buttons below.";

using enum ControlId;

// The array takes its length from the rows, so a new row needs no count changed. Order matters
// only if an id is repeated, when the first row wins. Input fields and text areas use Table, so
// their contents never replace their name. Keyword buttons have no rows here, since findRow
// answers for them before it searches.
constexpr std::array kRows = {
    Row{GroupMain, NameFrom::Table, "メイン画面", "Main screen", "", ""},
    Row{GroupKeyword, NameFrom::Table, "キーワード画面", "Keyword screen", "", ""},
    Row{GroupBig, NameFrom::Table, "拡大表示", "Large view", "", ""},
    Row{GroupExBig, NameFrom::Table, "全画面表示", "Full-screen view", "", ""},
    Row{GroupNoImage, NameFrom::Table, "該当なし", "No results", "", ""},
    Row{GroupCopyright, NameFrom::Table, "著作権表示", "Copyright", "", ""},
    Row{GroupWarning, NameFrom::Table, "ご利用の前に", "Before you start", "", ""},
    Row{GroupHelp, NameFrom::Table, "使い方", "How to use", "", ""},

    Row{ImageBackMain, NameFrom::Table, "背景", "Background", kBackgroundJa, kBackgroundEn},
    Row{TextInputMain, NameFrom::Table, "検索キーワード", "Search words",
        "病名や体の場所、症状を入力して「検索」を押します。",
        "Type a disease, a body part or a symptom, then tap Search."},
    Row{ButtonSearch, NameFrom::Text, "検索", "Search", "入力したキーワードで写真を探します。",
        "Looks for photos that match the words typed."},
    Row{ButtonKeyword, NameFrom::Text, "キーワード", "Keywords",
        "キーワードのボタンから選べる画面を開きます。",
        "Opens a screen where you pick keywords from buttons."},
    Row{ImageS1, NameFrom::Slot, "空の結果欄", "Empty result slot", kSlotJa, kSlotEn},
    Row{ImageS2, NameFrom::Slot, "空の結果欄", "Empty result slot", kSlotJa, kSlotEn},
    Row{ImageS3, NameFrom::Slot, "空の結果欄", "Empty result slot", kSlotJa, kSlotEn},
    Row{ImageS4, NameFrom::Slot, "空の結果欄", "Empty result slot", kSlotJa, kSlotEn},
    Row{ImageS5, NameFrom::Slot, "空の結果欄", "Empty result slot", kSlotJa, kSlotEn},
    Row{Disease1, NameFrom::Slot, "空の結果欄", "Empty result slot", kSlotJa, kSlotEn},
    Row{Disease2, NameFrom::Slot, "空の結果欄", "Empty result slot", kSlotJa, kSlotEn},
    Row{Disease3, NameFrom::Slot, "空の結果欄", "Empty result slot", kSlotJa, kSlotEn},
    Row{Disease4, NameFrom::Slot, "空の結果欄", "Empty result slot", kSlotJa, kSlotEn},
    Row{Disease5, NameFrom::Slot, "空の結果欄", "Empty result slot", kSlotJa, kSlotEn},
    Row{ButtonLeft, NameFrom::Table, "前のページ", "Previous page", "前の5件の結果を表示します。",
        "Shows the previous five results."},
    Row{ButtonRight, NameFrom::Table, "次のページ", "Next page", "次の5件の結果を表示します。",
        "Shows the next five results."},
    Row{LabelResultExp, NameFrom::Text, "検索結果", "Results", "", ""},
    Row{LabelResults, NameFrom::Hits, "", "", "見つかった写真の数です。", "How many photos were found."},
    Row{LabelPageExp, NameFrom::Text, "ページ", "Page", "", ""},
    Row{LabelPage, NameFrom::Page, "", "", "表示しているページです。", "The page of results shown."},
    Row{ImageMain, NameFrom::OnView, "写真", "Photo", kPinchJa, kPinchEn},
    Row{TextAreaMain, NameFrom::Table, "説明", "Explanation", "表示している病気の説明です。",
        "The explanation of the disease shown."},
    Row{ButtonClear, NameFrom::Text, "クリア", "Clear", "キーワードと結果を消して、最初の状態に戻します。",
        "Clears the search words and the results."},
    Row{ButtonGoogle, NameFrom::Text, "ウェブ検索", "Web search",
        "表示している病気をブラウザーで検索します。",
        "Searches the web for the disease shown, in the browser."},
    Row{ButtonHelp, NameFrom::Text, "使い方", "Help", "使い方の説明を開きます。",
        "Opens how to use the atlas."},
    Row{ButtonCopyright, NameFrom::Text, "著作権", "Copyright", "著作権の表示を開きます。",
        "Opens the copyright notice."},
    Row{RadioButton1, NameFrom::Text, "日本語", "Japanese", "表示を日本語にします。",
        "Shows the atlas in Japanese."},
    Row{RadioButton2, NameFrom::Text, "英語", "English", "表示を英語にします。",
        "Shows the atlas in English."},

    Row{ImageBackKeyword, NameFrom::Table, "背景", "Background", kBackgroundJa, kBackgroundEn},
    Row{TextInputKeyword, NameFrom::Table, "選んだキーワード", "Chosen keywords",
        "ボタンで選んだキーワードが入ります。直接入力もできます。",
        "The keywords picked with the buttons; you can also type here."},
    Row{ButtonSearchKey, NameFrom::Text, "検索", "Search", "選んだキーワードで写真を探します。",
        "Looks for photos that match the chosen keywords."},
    Row{ButtonClearKey, NameFrom::Text, "クリア", "Clear", "選んだキーワードを消します。",
        "Clears the chosen keywords."},
    Row{ButtonDisease1, NameFrom::Text, "病名 1", "Diseases 1", kKeywordGroupJa, kKeywordGroupEn},
    Row{ButtonDisease2, NameFrom::Text, "病名 2", "Diseases 2", kKeywordGroupJa, kKeywordGroupEn},
    Row{ButtonBui, NameFrom::Text, "場所・症状", "Body parts and symptoms", kKeywordGroupJa, kKeywordGroupEn},
    Row{LabelInfDis1, NameFrom::Text, "キーワードの種類", "Keyword kind", "", ""},
    Row{LabelInfDis2, NameFrom::Text, "キーワードの種類", "Keyword kind", "", ""},

    Row{ImageBigBack, NameFrom::Table, "背景", "Background", kBackgroundJa, kBackgroundEn},
    Row{ImageBig, NameFrom::OnView, "拡大した写真", "Enlarged photo", kPinchJa, kPinchEn},
    Row{TextAreaBig, NameFrom::Table, "説明", "Explanation", "拡大表示している病気の説明です。",
        "The explanation of the enlarged photo."},
    Row{ImageExBigBack, NameFrom::Table, "背景", "Background", kBackgroundJa, kBackgroundEn},
    Row{ImageExBig, NameFrom::OnView, "全画面の写真", "Full-screen photo", "つまむと元に戻ります。",
        "Pinch to go back."},

    Row{ImageBackNoImage, NameFrom::Table, "背景", "Background", kBackgroundJa, kBackgroundEn},
    Row{ImageNoImage, NameFrom::Table, "該当なし", "No results", "", ""},
    Row{LabelNoImage, NameFrom::Text, "該当なしのお知らせ", "No results notice", "", ""},
    Row{ButtonNoImage, NameFrom::Text, "閉じる", "Close", "この画面を閉じます。", "Closes this screen."},

    Row{ImageBackCopyright, NameFrom::Table, "背景", "Background", kBackgroundJa, kBackgroundEn},
    Row{ImageCopyright, NameFrom::Table, "ロゴ", "Logo", "", ""},
    Row{LabelAppliNameJp1, NameFrom::Text, "アプリの名前", "App name", "", ""},
    Row{LabelAppliNameJp2, NameFrom::Text, "アプリの名前", "App name", "", ""},
    Row{LabelAplliNameEn, NameFrom::Text, "アプリの名前", "App name", "", ""},
    Row{LabelVersion, NameFrom::Text, "バージョン", "Version", "", ""},
    Row{LabelCopyright, NameFrom::Text, "著作権", "Copyright", "", ""},
    Row{ButtonHomepage, NameFrom::Text, "ホームページ", "Home page",
        "作者のホームページをブラウザーで開きます。", "Opens the maker's home page in the browser."},
    Row{ButtonCopyClose, NameFrom::Text, "閉じる", "Close", "この画面を閉じます。", "Closes this screen."},

    Row{ImageBackWarning, NameFrom::Table, "背景", "Background", kBackgroundJa, kBackgroundEn},
    Row{ImageWarning, NameFrom::Table, "注意", "Notice", "", ""},
    Row{LabelWarningJp, NameFrom::Text, "注意", "Notice", "", ""},
    Row{LabelWarningEn, NameFrom::Text, "注意", "Notice", "", ""},
    Row{TextAreaWarning, NameFrom::Table, "ご利用にあたっての注意", "Before you use the atlas",
        "読んでから、同意するかどうかを選びます。", "Read it, then choose whether you agree."},
    Row{ButtonWarningAgree, NameFrom::Text, "同意する", "Agree", "注意に同意して、アトラスを使い始めます。",
        "Agrees to the notice and starts the atlas."},
    Row{ButtonWarningDisagree, NameFrom::Text, "同意しない", "Disagree", "同意せずにアトラスを終了します。",
        "Closes the atlas without agreeing."},
    Row{LabelWarningDelJa, NameFrom::Text, "お知らせ", "Note", "", ""},
    Row{LabelWarningDelEn, NameFrom::Text, "お知らせ", "Note", "", ""},
    Row{LabelDesignJp, NameFrom::Text, "デザインの選択", "Choose a design", "", ""},
    Row{LabelDesignEn, NameFrom::Text, "デザインの選択", "Choose a design", "", ""},
    Row{ButtonDesign1, NameFrom::Text, "以前のデザイン", "Previous design",
        "画面の見た目をこのデザインにします。", "Uses this look for the screens."},
    Row{ButtonDesign2, NameFrom::Text, "新しいデザイン", "New design", "画面の見た目をこのデザインにします。",
        "Uses this look for the screens."},

    Row{ImageBackHelp, NameFrom::Table, "背景", "Background", kBackgroundJa, kBackgroundEn},
    Row{TextAreaHelp, NameFrom::Table, "使い方の説明", "How to use the atlas", "", ""},
    Row{ButtonHelpClose, NameFrom::Text, "閉じる", "Close", "この画面を閉じます。", "Closes this screen."},
    Row{LabelErrorMes, NameFrom::Text, "メッセージ", "Message", "", ""},
};

// Every keyword button shares one row: its name is the keyword it shows.
constexpr Row kKeywordButtonRow{BK01,
                                NameFrom::Text,
                                "キーワード",
                                "Keyword",
                                "押すと、このキーワードを選んだキーワードに加えます。",
                                "Tap to add this keyword to the chosen keywords."};

// The row lives in constant storage, so the pointer stays valid; it is null for an id without a
// row. For a keyword button the row's id is BK01 whichever button was asked about, so a caller
// that needs the button's own text must use the id it passed in.
const Row* findRow(ControlId id)
{
    if (isKeywordButton(id)) {
        return &kKeywordButtonRow;
    }
    const auto it = std::find_if(kRows.begin(), kRows.end(), [id](const Row& r) { return r.id == id; });
    return it == kRows.end() ? nullptr : &*it;
}

// The literals hold Japanese as UTF-8, so they must be decoded as such. An empty literal gives an
// empty string.
QString inLanguage(bool english, const char* ja, const char* en)
{
    return QString::fromUtf8(english ? en : ja);
}

// A label's or button's text read as one line.
QString spoken(const QString& text)
{
    return text.simplified();
}

// Thumbnails and disease labels are parallel arrays: the id at index 2 of either gives slot 2. An
// id in neither gives 0, which keeps the index in range but cannot be told from a match on the
// first slot, so only ids of these two arrays should carry the Slot rule.
int slotOf(ControlId id)
{
    for (int i = 0; i < kResultSlots; ++i) {
        if (id == kThumbnailIds[i] || id == kDiseaseLabelIds[i]) {
            return i;
        }
    }
    return 0;
}

// The count arrives as the text on the label, not as a number. "34" becomes "34 hits" or "34件" for
// Hits; any other rule is worded as a page, so "2" becomes "page 2" or "2ページ目".
QString countName(bool english, NameFrom from, const QString& count)
{
    if (from == NameFrom::Hits) {
        if (english) {
            // Only "1" takes the singular; zero reads "0 hits".
            return count == QLatin1String("1") ? QStringLiteral("1 hit")
                                               : QStringLiteral("%1 hits").arg(count);
        }
        return QStringLiteral("%1件").arg(count);
    }
    return english ? QStringLiteral("page %1").arg(count) : QStringLiteral("%1ページ目").arg(count);
}

// Gives the name by the row's rule. For Text it returns only the fallback, and the caller puts the
// shown text over it.
QString nameOf(const Orv& orv, const Row& row, bool english)
{
    const QString fallback = inLanguage(english, row.nameJa, row.nameEn);
    // Looked up by the row's id, which for the shared keyword row is BK01. That does no harm, as
    // the Text rule returns before this control is used.
    const Control& control = orv.control(row.id);
    switch (row.from) {
    case NameFrom::Table:
    case NameFrom::Text: return fallback;
    case NameFrom::Slot: {
        // The name under the thumbnail, as shown: a blanked strip names no disease.
        const QString disease =
            spoken(orv.control(kDiseaseLabelIds[static_cast<std::size_t>(slotOf(row.id))]).text);
        // A label holding nothing but spaces is reduced to an empty string by spoken(), so it gets
        // the fallback as well.
        return disease.isEmpty() ? fallback : disease;
    }
    case NameFrom::OnView:
        // Both conditions must hold before a disease is named. "Photo" with "Eczema" on view gives
        // "Photo: Eczema". The two-argument arg() fills both places in one pass, so a "%1" inside
        // the disease text would stay as it is.
        return orv.PB_TAB[0] && !orv.PB_TAB_BIG[0].isEmpty()
                   ? QStringLiteral("%1: %2").arg(fallback, spoken(orv.PB_TAB_BIG[0]))
                   : fallback;
    case NameFrom::Hits:
    case NameFrom::Page: return countName(english, row.from, spoken(control.text));
    }
    // Each rule returns inside the switch; this covers only a value outside the enum, where
    // running off the end would be undefined.
    return fallback;
}

}  // namespace

// Finds the row, takes the name by its rule, then lets shown text win for Text rows. A keyword
// button showing "hand" in English is named "hand" and described by the shared keyword row.
AccessibleText accessibleText(const Orv& orv, ControlId id)
{
    // Any value but 0 means English.
    const bool english = orv.PB_LANGUAGE != 0;
    const Row* row = findRow(id);
    if (row == nullptr) {
        // Without a row there is no wording in either language, so the control's own name is given
        // as it stands, with an empty description.
        return {orv.control(id).name, {}};
    }
    QString name = nameOf(orv, *row, english);
    if (row->from == NameFrom::Text) {
        // Read through id and not row->id; otherwise every keyword button would be announced with
        // the text of BK01.
        const QString shown = spoken(orv.control(id).text);
        // A control that shows nothing, or only white space, keeps the row's name, so it is not
        // announced without one.
        if (!shown.isEmpty()) {
            name = shown;
        }
    }
    // The description comes from the row even when the name was taken from the screen.
    return {name, inLanguage(english, row->descriptionJa, row->descriptionEn)};
}

}  // namespace orv
