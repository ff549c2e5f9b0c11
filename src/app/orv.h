#pragma once

#include "layout/placement.h"
#include "model/control.h"
#include "model/control_list.h"
#include "platform/platform.h"
#include "search/record_lines.h"
#include "search/filler_words.h"
#include "viewer/display_names.h"
#include "search/lay_words.h"
#include "search/search_engine.h"
#include "search/search_result.h"
#include "search/search_terms.h"
#include "viewer/look_alikes.h"
#include "viewer/pinch_zoom.h"
#include "viewer/urgency_table.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace orv {

// The application object: the whole state record, every panel and control, and all behaviour.
// Handlers only write the model; the front end mirrors it.
class Orv {
public:
    explicit Orv(Platform& platform);
    ~Orv();
    Orv(const Orv&) = delete;
    Orv& operator=(const Orv&) = delete;

    // ---- State record ---------------------------------------------------------------------------
    // Language
    int PB_LANGUAGE = 0;
    int PB_LANGUAGE_OS = 0;
    QString PB_LANGUAGE_CODE = QStringLiteral("ja");

    // Search and results
    RecordLines PB_DATA;  // held as UTF-8 bytes, read as a list of lines
    RecordLines PB_DATA2;
    QString PB_SEARCH;
    QStringList PB_SEARCH_DATA{QString(), QString(), QString()};
    int PB_RESULT = 0;
    int PB_PAGE = 1;
    std::array<QString, 5> PB_DISEASE;
    std::array<QString, 5> PB_IMAGE;
    std::array<QString, 5> PB_TEXT;
    std::array<QString, 5> PB_EXP;
    // What the notice over the strip says of how the query was read; "" when it was searched as typed.
    QString PB_SEARCH_NOTE;

    // Viewer tab: only the first element of each is used
    std::array<bool, 2> PB_TAB{false, false};
    std::array<QString, 2> PB_TAB_BIG;
    std::array<QString, 2> PB_TAB_BIG2;
    std::array<QString, 2> PB_TAB_BIG3;

    // Keyword lists
    QStringList PB_KEY1_JA, PB_KEY1_EN;
    QStringList PB_KEY2_JA, PB_KEY2_EN;
    QStringList PB_KEY3_JA, PB_KEY3_EN;
    QStringList PB_KEY4_JA, PB_KEY4_EN;

    // Start and design
    int PB_KIDOU = 0;
    int PB_GAMEN_MODE = 0;

    // Device and layout
    int PB_WIDTH = 0;
    int PB_HEIGHT = 0;
    int PB_DPI = 0;
    int PB_RATIO = 0;
    int PB_HARD_TYPE = 0;
    int PB_HARD_INCH = 0;
    int PB_BIG_MODE = 0;
    bool PB_EX_BIG = false;
    int PB_WIDTH_BASE = 1794;
    int PB_HEIGHT_BASE = 1080;
    std::array<int, 41> PB_FONT_SIZE{};  // indexes 1 to 40; 0 unused
    int PB_TEXT_X = 0;
    int PB_TEXT_Y = 0;
    int PB_TEXT_WIDTH = 0;
    int PB_TEXT_HEIGHT = 0;
    int PB_H0_JP_BASE = 17;
    int PB_H0_JP_BIG = 24;
    int PB_H0_EN_BASE = 17;
    int PB_H0_EN_BIG = 20;

    // Search cursor and column settings
    int ser_hit = 0;
    int ser_t_hit = 0;
    int ser_page = 1;
    int ser_setpage = 1;
    int ser_ds = 16;
    int ser_dc = 15;
    int ser_ts = 12;
    // Whether the ranked search may answer: a search from the main screen, not one from the keyword
    // screen, whose chosen keywords are searched exactly as they are. Page turns keep what it was.
    bool ser_assist = true;
    // Everyday words and the keywords the records use for them (data/lay_words.txt).
    LayWords ser_lay_words;
    // Words dropped from a query when they stand alone (data/filler_words.txt).
    FillerWords ser_fillers;
    // The hits of the last search, in the order the strip shows them.
    SearchResult ser_result;

    // Viewer tables: how urgent each disease is (data/urgency.txt) and which diseases look alike
    // (data/look_alikes.txt); a missing table is an empty one. The look-alike the compare view shows, among
    // those of the entry on view.
    UrgencyTable viewer_urgency;
    LookAlikeTable viewer_look_alikes;
    // The names shown for diseases whose record name column cannot carry them (data/display_names.txt).
    DisplayNames viewer_display_names;
    std::vector<LookAlikeShown> viewer_compared;  // of the entry on view, in the content language
    int viewer_compare_index = 0;

    // ---- Panels and controls ----------------------------------------------------------------------
#define ORV_DECLARE_PANEL(name) Control name;
#define ORV_DECLARE_CONTROL(name, kind, panel) Control name;
    ORV_PANELS(ORV_DECLARE_PANEL)
    ORV_CONTROLS(ORV_DECLARE_CONTROL)
#undef ORV_DECLARE_PANEL
#undef ORV_DECLARE_CONTROL

    std::unique_ptr<FadeEffect> fadeOutCopyright;
    std::unique_ptr<FadeEffect> fadeOutWarning;

    // ---- Registry ---------------------------------------------------------------------------------
    [[nodiscard]] Control& control(ControlId id)
    {
        return *controls_[indexOf(id)];
    }
    [[nodiscard]] const Control& control(ControlId id) const
    {
        return *controls_[indexOf(id)];
    }
    // By name, for what names controls from outside (scripts, tests); nullptr for an unknown name.
    [[nodiscard]] Control* control(const QString& name);
    [[nodiscard]] const Control* control(const QString& name) const;
    [[nodiscard]] const std::vector<Control*>& panels() const
    {
        return panels_;
    }  // bottom to top
    [[nodiscard]] const std::vector<Control*>& controls() const
    {
        return controls_;
    }  // panels first

    // ---- Input from the front end and the driver ---------------------------------------------------
    // Whether a user's tap can reach the control: it and its panel are shown and no shown panel lies
    // above its panel.
    [[nodiscard]] bool canTap(ControlId id) const;
    [[nodiscard]] bool canTap(const QString& name) const;
    // Runs the control's tap handler.
    void tap(ControlId id);
    // By name; false when the name is unknown.
    bool tap(const QString& name);
    // The text input now holds the text, as if typed; false for a control that is no text input.
    bool typeText(ControlId id, const QString& text);
    bool typeText(const QString& name, const QString& text);
    // Runs the control's pinch handler with the report; controls without one ignore pinches.
    void pinch(ControlId id, const PinchReport& report);
    // By name; false when the name is unknown.
    bool pinch(const QString& name, PinchPhase phase, double scaleX, double scaleY);
    [[nodiscard]] bool hasPinchHandler(ControlId id) const;
    [[nodiscard]] bool hasPinchHandler(const QString& name) const;
    [[nodiscard]] bool hasTapHandler(ControlId id) const;
    [[nodiscard]] bool hasTapHandler(const QString& name) const;

    // Gives each control of the rows its position, size and font size.
    void applyPlacement(std::span<const Placement> rows);

    // Called after every change of the model made outside a handler call (fades).
    std::function<void()> onModelChanged;
    // What the system told the user beyond its own screens (missing content, unsaved settings).
    QStringList messages;

    [[nodiscard]] Platform& platform()
    {
        return platform_;
    }
    [[nodiscard]] const Platform& platform() const
    {
        return platform_;
    }

    // ---- Shell -------------------------------------------------------------------------------------
    void startup();
    [[nodiscard]] QString fu_read_text(const QString& path);
    [[nodiscard]] QStringList fu_read_lines(const QString& path);
    // fu_read_lines of a record file, held as its UTF-8 bytes.
    [[nodiscard]] RecordLines fu_read_records(const QString& path);
    void JapaneseSet2();
    void EnglishSet2();

    // ---- Side panels, web links, language switch and diagnostic mode ---------------------------------
    void ButtonHelp_clickHandler();
    void ButtonHelpClose_clickHandler();
    void ButtonCopyright_clickHandler();
    void ButtonCopyClose_clickHandler();
    void ButtonHomepage_clickHandler();
    void ButtonGoogle_clickHandler();
    // The label set, then the keyword grid from list 1 of the language.
    void JapaneseSet();
    void EnglishSet();
    void RadioButton1_clickHandler();
    void RadioButton2_clickHandler();
    // What the access code in the main search box opens: the language selector and the screen metrics.
    void openDiagnosticMode();

    // ---- Device acceptance, screen classes and layouts ----------------------------------------------
    // true when the screen is refused; sets the big mode.
    [[nodiscard]] bool fu_px_check();
    // The refusal message over every other panel.
    void fu_End();
    // Sorts the screen into its class and runs exactly one layout (or none).
    void chooseScreenClass();
    // The layout of the proportional class in PB_HARD_TYPE (12, 15, 17, 19), the font-size table first.
    void layoutProportional();
    // The layout of the fixed class in PB_HARD_TYPE (0 to 5; class 0 by PB_HARD_INCH).
    void layoutFixed();
    // The geometry Clear puts back: class 19 the saved text geometry; classes 0, 1 and 2 their own.
    void relayoutProportionalOnClear();
    void relayoutFixedOnClear();
    // The orientation filter: true lets the change happen.
    [[nodiscard]] bool onOrientationChanging(Orientation next);

    // ---- Settings file and consent screen ----------------------------------------------------------
    void consentGate();
    // Called before startup(): the consent gate's write of the settings file waits for
    // writePendingStartFlag(), so that the program can show its first frame first. Any later write of
    // the file does the waiting one first, so the file ends the same.
    void deferStartFlagWrite()
    {
        deferStartFlag_ = true;
    }
    // Writes the start flag the consent gate left waiting, if any; a failure is told as with any write.
    void writePendingStartFlag();
    [[nodiscard]] bool startFlagWritePending() const
    {
        return pendingStartFlag_.has_value();
    }
    void ButtonWarningAgree_clickHandler();
    void ButtonWarningDisagree_clickHandler();
    void ButtonDesign1_clickHandler();
    void ButtonDesign2_clickHandler();
    void TextAreaWarning_clickHandler();

    // ---- Search and result strip -------------------------------------------------------------------
    void search_main(int language, int page);
    void searh_m2(int termCount, const QString& line);
    void SearchMain(int page);
    // Starts building the ranked search's indexes of both languages off the interface thread.
    void startSearchIndexes();
    // Waits until the indexes under way are built (tests, for results that do not depend on timing).
    void waitForSearchIndexes();
    // How long a ranked search waits for an index under way before the exact search answers instead:
    // a moment for a user's tap; longer for a script, whose results should not depend on timing.
    void setSearchIndexWait(std::chrono::milliseconds wait);
    // The ranked search's index of the language, when it is ready for the current lines: waits at most
    // a moment for a build under way; lines without an index get one (built at once when small).
    [[nodiscard]] SearchIndex* searchIndex(int language);
    // The photos of a page of the last search's hits ("data/d14a.jpg"), for reading pictures ahead.
    [[nodiscard]] QStringList photosOfPage(int page) const;
    void DiseaseClaer(int unused);
    void blankStrip();
    void showSearchNote();
    [[nodiscard]] QString emptySlotPicture() const;
    void ButtonSearch_clickHandler();
    void ButtonSearchKey_clickHandler();
    void ButtonLeft_clickHandler();
    void ButtonRight_clickHandler();
    void ButtonNoImage_clickHandler();
    // Whether a tap on the page arrow turns a page (their handlers' own tests).
    [[nodiscard]] bool hasPreviousPage() const;
    [[nodiscard]] bool hasNextPage() const;

    // ---- Detail view -------------------------------------------------------------------------------
    void ImageS1_clickHandler();
    void ImageS2_clickHandler();
    void ImageS3_clickHandler();
    void ImageS4_clickHandler();
    void ImageS5_clickHandler();
    void MainDataSet(int slot);
    void TextMainSet(const QString& path);
    void TextBigSet(const QString& path);
    void ButtonClear_clickHandler();
    void ImageMain_clickHandler();
    void ImageBig_clickHandler();

    // ---- Urgency and the compare view ----------------------------------------------------------------
    void loadViewerTables();
    // The urgency row of the disease a photo shows; nullptr for an empty name, an explanation record or a
    // disease the table does not know.
    [[nodiscard]] const UrgencyRow* urgencyOfPhoto(const QString& photo) const;
    // The name a caption shows for the record of a photo ("d62a.jpg") whose name column holds the name:
    // the display-name table's, else the name column's display form (fu_cuthi).
    [[nodiscard]] QString displayName(const QString& photo, const QString& recordName) const;
    // The explanation text of the photo's disease opened by its level's condition line, in the content
    // language; unchanged for a disease without a level.
    [[nodiscard]] QString withUrgencyLine(const QString& text, const QString& photo) const;
    // The look-alikes of the entry on view that the records show, in the order of the table.
    [[nodiscard]] std::vector<const LookAlikePair*> lookAlikesOnView() const;
    // Shows the compare button while the entry on view has a look-alike.
    void showCompareButton();
    // Lays the compare view out for the screen class and the content language.
    void layoutCompareView();
    void ButtonCompare_clickHandler();
    void ButtonCompareClose_clickHandler();
    void ButtonCompareNext_clickHandler();
    // A pinch-in on a photo or the text of the compare view closes it.
    void ImageCompare_pinchHandler(const PinchReport& report);

    // ---- Enlarged views and pinch zoom -------------------------------------------------------------
    void ImageMain_pinchHandler(const PinchReport& report);
    void ImageBig_pinchHandler(const PinchReport& report);
    void ImageExBig_pinchHandler(const PinchReport& report);
    void TextAreaMain_pinchHandler(const PinchReport& report);
    // Whether the text zoom has enlarged the explanation text (its place is the enlarged one).
    [[nodiscard]] bool textZoomEnlarged() const;
    void TextAreaHelp_pinchHandler(const PinchReport& report);
    // The visible ways back: each goes back one stage, as a pinch-in on its view would.
    void ButtonBigClose_clickHandler();
    void ButtonExBigClose_clickHandler();
    void ButtonTextZoomClose_clickHandler();
    // The close controls of the two enlarged views beside their pictures, once the screen is laid out.
    void placeCloseControls();
    // The text zoom's close control shows while the explanation text is enlarged, in its corner.
    void followTextZoom();
    // The desktop program (no --device, a desktop's windows): a click on the photo opens the next
    // enlarged stage and a plain mouse wheel over it zooms, as a pinch would. On a tablet a tap on the
    // photo does nothing.
    bool clickEnlarges = false;
    // A tap on another thumbnail while an entry is shown was ignored: the note line says why and Clear is
    // pointed out, until the front end's moment is over or Clear is tapped.
    bool clearPointedOut = false;
    void showClearHint();
    // How many photos the installation holds of a disease key (d01 for d01a.jpg, d01b.jpg, ...), counted
    // once: the thumbnails' spoken names tell them apart.
    mutable QHash<QString, int> photosOfDisease;

    // ---- Keyword screen and designs ----------------------------------------------------------------
    void Keyword1Set();
    void Keyword2Set();
    void Keyword3Set();
    void Keyword4Set();
    void KeywordColorChange(const QString& color);
    void ButtonKeyword_clickHandler();
    void ButtonDisease1_clickHandler();
    void ButtonDisease2_clickHandler();
    void ButtonBui_clickHandler();
    void ButtonClearKey_clickHandler();
    // Back to the main screen without a search (Escape): the main search box shows the words chosen.
    void leaveKeywordScreen();
    // BK01_clickHandler ... BK24_clickHandler share one body, given the button's number (1 to 24).
    void keywordButtonTapped(int number);
// Each use ends in a semicolon, so the handlers read as declarations.
#define ORV_BK_HANDLER(nn)                                                                                   \
    void BK##nn##_clickHandler()                                                                             \
    {                                                                                                        \
        keywordButtonTapped(1##nn - 100);                                                                    \
    }                                                                                                        \
    static_assert(true)
    // clang-format off
    ORV_BK_HANDLER(01); ORV_BK_HANDLER(02); ORV_BK_HANDLER(03); ORV_BK_HANDLER(04); ORV_BK_HANDLER(05);
    ORV_BK_HANDLER(06); ORV_BK_HANDLER(07); ORV_BK_HANDLER(08); ORV_BK_HANDLER(09); ORV_BK_HANDLER(10);
    ORV_BK_HANDLER(11); ORV_BK_HANDLER(12); ORV_BK_HANDLER(13); ORV_BK_HANDLER(14); ORV_BK_HANDLER(15);
    ORV_BK_HANDLER(16); ORV_BK_HANDLER(17); ORV_BK_HANDLER(18); ORV_BK_HANDLER(19); ORV_BK_HANDLER(20);
    ORV_BK_HANDLER(21); ORV_BK_HANDLER(22); ORV_BK_HANDLER(23); ORV_BK_HANDLER(24);
    // clang-format on
#undef ORV_BK_HANDLER
    void pr_set_button1();
    void pr_set_button3();
    [[nodiscard]] Control& keywordButton(int number);  // BK01 is 1

private:
    void registerControls();
    void registerControl(Control& c, ControlId id);
    void noteMissingFile(const QString& path);
    void reportMissingFiles();
    [[nodiscard]] std::vector<qsizetype> exactHits(int language, int termCount);
    [[nodiscard]] SearchResult rankedSearch(int language, const QStringList& words, NoticeParts parts);
    void fillPage(int language, int page);
    // Starts building the ranked search's index of the language's current lines.
    void buildSearchIndex(int language);
    void loadSearchTables();

    Platform& platform_;
    std::vector<Control*> panels_;
    std::vector<Control*> controls_;
    QStringList missingFiles_;
    bool collectMissing_ = false;
    bool deferStartFlag_ = false;
    std::optional<int> pendingStartFlag_;
    SearchTerms ser_terms;  // the current query's matchers, prepared once per search
    std::unique_ptr<SearchEngine> ser_engine;
    std::chrono::milliseconds ser_index_wait{50};
};

}  // namespace orv
