#pragma once

#include "layout/placement.h"
#include "model/control.h"
#include "model/control_list.h"
#include "platform/platform.h"
#include "search/record_lines.h"
#include "search/search_assist.h"
#include "search/search_terms.h"
#include "viewer/pinch_zoom.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <array>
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
    // What the search assist searched instead of the query; "" when the query itself found records.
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
    // Whether a query that finds nothing is assisted: a search from the main screen, not one from the
    // keyword screen. Page turns keep what the query's own search set.
    bool ser_assist = true;
    // Everyday words and the keywords the records use for them (data/lay_words.txt).
    LayWords ser_lay_words;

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
    // The search assist's index of the language's lines, built on first use and again when they change.
    [[nodiscard]] const AssistIndex& assistIndex(int language);
    void DiseaseClaer(int unused);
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
    void scanUtf8(const RecordLines& lines, qsizetype first, qsizetype end, int termCount);
    // The assist's answer to a query that found nothing: its hits of the page and the notice.
    void assistedSearch(int language, int page);
    void loadLayWords();

    Platform& platform_;
    std::vector<Control*> panels_;
    std::vector<Control*> controls_;
    QStringList missingFiles_;
    bool collectMissing_ = false;
    bool deferStartFlag_ = false;
    std::optional<int> pendingStartFlag_;
    SearchTerms ser_terms;  // the current query's matchers, prepared once per search
    // Built on the first assisted search of a language, again when its line list changes.
    std::array<std::unique_ptr<AssistIndex>, 2> assistIndexes_;
};

}  // namespace orv
