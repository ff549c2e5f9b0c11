/*
 * Scales a class's design table, drawn for a nominal canvas, to the real screen and yields font
 * sizes, placements and the saved text geometry. proportionalLayout looks up the design and hands
 * it to a Builder, which fills the fonts first and then walks the design rows in order, appending
 * to one shared list. Some rules look back at what earlier rows appended, so the order of the
 * design tables matters. Further passes then work on the finished list. The free functions at the
 * end hold the rounding, photo proportion and label height rules that the steps share.
 */
#include "layout/proportional.h"

#include "layout/compare_layout.h"
#include "layout/no_result_note.h"
#include "layout/proportional_design.h"
#include "layout/strip_labels.h"

#include <algorithm>
#include <cmath>

namespace orv {

namespace {

constexpr int kGridRows = 8;

class Builder {
public:
    // Keeps references to both arguments, so they must outlive the Builder. The sizes become
    // doubles here, which keeps the scaling out of integer division.
    Builder(const ProportionalInput& in, const ClassDesign& design)
        : in_(in),
          design_(design),
          m_(design.metrics),
          s_{static_cast<double>(in.screenWidth), static_cast<double>(in.screenHeight),
             static_cast<double>(in.canvasWidth), static_cast<double>(in.canvasHeight)}
    {
        // Must come before any row is placed: font sizes, and the label heights derived from them,
        // are read from this table.
        out_.fonts = fontSizeTable(in.hardType, in.screenWidth, in.language);
    }

    // Call once per Builder, since the result is moved out of it.
    ProportionalLayout build()
    {
        for (const DesignRow& row : design_.rows) {
            place(row);
        }
        // Room for two lines, counted at no less than the legible size: font 9 gets 12 * 2.65 =
        // 31.8 pixels, not 23.85.
        giveStripLabelsTheirRoom(out_.placements, [](int font) {
            return naturalLabelHeight(std::max(font, kLegibleFontSize), 2);
        });
        shareClearPlace(out_.placements);
        // Needs the caption and button rows of the no-result panel in the list; it adds nothing if
        // either is absent.
        placeNoResultNote(out_.placements);
        return std::move(out_);
    }

private:
    [[nodiscard]] bool english() const { return in_.language == 1; }

    // Index 0 means no font, and englishIndex 0 means the entry serves both languages. For 12 with
    // 13, English content reads entry 13.
    [[nodiscard]] int font(int index, int englishIndex = 0) const
    {
        if (index == 0) {
            return kNoFont;
        }
        return out_.fonts[static_cast<std::size_t>(english() && englishIndex != 0 ? englishIndex : index)];
    }

    [[nodiscard]] int font(FontRole role, FontRole englishRole) const
    {
        return out_.fonts[fontIndex(english() ? englishRole : role)];
    }
    // One role is enough where fontSizeTable has already replaced the entry for English, as it
    // does for 3, 5 and 37.
    [[nodiscard]] int font(FontRole role) const { return font(role, role); }

    void add(ControlId id, double x, double y, double w, double h, int fontSize = kNoFont)
    {
        out_.placements.push_back({id, x, y, w, h, fontSize});
    }

    void place(const DesignRow& row)
    {
        switch (row.rule) {
        case DesignRule::Plain: placePlain(row); break;
        case DesignRule::Screen: add(row.control, 0, 0, s_.screenWidth, s_.screenHeight); break;
        case DesignRule::DetailView: placeDetailView(); break;
        case DesignRule::ResultStrip: placeResultStrip(); break;
        case DesignRule::KeywordGrid: placeKeywordGrid(); break;
        case DesignRule::LargeView: placeLargeView(); break;
        case DesignRule::FullScreenView: placeFullScreenView(); break;
        case DesignRule::HelpText: placeHelpText(row); break;
        case DesignRule::EnglishConsentY: placeEnglishConsentText(row); break;
        }
    }

    void placePlain(const DesignRow& row)
    {
        const double x = row.cross & kXByVertical ? s_.vertical(row.x) : s_.horizontal(row.x);
        const double y = row.cross & kYByHorizontal ? s_.horizontal(row.y) : s_.vertical(row.y);
        const double w = row.cross & kWidthByVertical ? s_.vertical(row.width) : s_.horizontal(row.width);
        const int size = font(row.font, row.englishFont);
        // A row with a line count takes its height from the scaled font and ignores the design
        // height, so its text fits even where font tier and screen scale differ.
        const double h = row.lines > 0 ? naturalLabelHeight(size, row.lines) : s_.vertical(row.height);
        add(row.control, x, y, w, h, size);
    }

    void placeDetailView()
    {
        const double pictureWidth = s_.horizontal(m_.pictureWidth);
        const Rect picture{s_.horizontal(m_.pictureX), s_.vertical(m_.pictureY), pictureWidth,
                           pictureHeightFor(pictureWidth)};
        const Rect text{s_.horizontal(m_.textX), s_.vertical(m_.textY),
                        roundHalfUp(s_.horizontal(m_.textWidth)), roundHalfUp(s_.vertical(m_.textHeight))};
        // On a 1920 x 1128 screen with an equal canvas, class 12's photo starts 1095 wide with its
        // bottom at 1061.5, below the text's 1060; it shrinks to 1093 x 758, which ends at exactly
        // 1060.
        const Rect fitted = fitPictureAbove(picture, text.bottom());
        add(ControlId::ImageMain, fitted.x, fitted.y, fitted.width, fitted.height);
        add(ControlId::TextAreaMain, text.x, text.y, text.width, text.height,
            font(FontRole::ExplanationText));
        out_.savedText = {truncated(text.x), truncated(text.y), truncated(text.width),
                          truncated(text.height)};
    }

    void placeResultStrip()
    {
        // Left and pitch are truncated before the slots are multiplied out, so thumbnails stand at
        // equal whole-pixel steps. A pitch of 287 at 1280/1920 becomes 191, and slot 4 stands at
        // 26 + 4 * 191 = 790.
        const int left = truncated(s_.horizontal(m_.stripLeft));
        const int pitch = truncated(s_.horizontal(m_.stripPitch));
        const int top = truncated(s_.vertical(m_.stripTop));
        const int width = truncated(s_.horizontal(m_.thumbnailWidth));
        const int height = truncated(s_.vertical(m_.thumbnailHeight));
        const int labelFont = font(FontRole::StripLabel);
        for (int k = 0; k < kResultSlots; ++k) {
            const double x = left + k * pitch;
            add(kThumbnailIds[k], x, top, width, height);
            // One line high for now; build widens the room for two lines afterwards.
            add(kDiseaseLabelIds[k], x, s_.vertical(m_.labelRowY), s_.horizontal(m_.labelWidth),
                naturalLabelHeight(labelFont, 1), labelFont);
        }
    }

    void placeKeywordGrid()
    {
        const int width = truncated(s_.horizontal(m_.gridButtonWidth));
        const int height = truncated(s_.vertical(m_.gridButtonHeight));
        const int top = truncated(s_.vertical(m_.gridTop));
        // The pitch is the truncated height, so buttons in a column touch without gaps or overlap.
        const int pitch = height;
        const int size = font(FontRole::KeywordButton, FontRole::KeywordButtonEnglish);
        for (int column = 0; column < 3; ++column) {
            const int x = truncated(s_.horizontal(m_.gridColumns[column]));
            for (int r = 0; r < kGridRows; ++r) {
                // Button numbers start at 1 and run down each column: column 1, row 0 is button 9.
                add(keywordButtonId(column * kGridRows + r + 1), x, top + r * pitch, width, height, size);
            }
        }
    }

    // A picture of the enlarged views: height scaled, width at 470:326, centred on the screen (the
    // width may exceed the screen; x is then negative).
    void addCentredPicture(ControlId id, double designY, double designHeight)
    {
        const double height = s_.vertical(designHeight);
        const double width = pictureWidthFor(height);
        // With a 1920 x 1104 canvas on a 1024 x 768 screen, a design height of 1064 gives a width
        // of about 1067 and x about -21.6.
        add(id, (s_.screenWidth - width) / 2, s_.vertical(designY), width, height);
    }

    // The large view's text: its x and width scale by the vertical factor, which on a screen taller
    // than the canvas's proportion would carry its right edge, and the scroll bar there, past the
    // screen's; only then is it cut back to end at the screen's right edge.
    void placeLargeView()
    {
        addCentredPicture(ControlId::ImageBig, m_.largePictureY, m_.largePictureHeight);
        const double x = s_.vertical(m_.largeTextX);
        // With a 1920 x 1128 canvas on 1280 x 800, x is 21.3 and the scaled width 1322.7, so the
        // width is cut to 1258.7.
        const double width = std::min(s_.vertical(m_.largeTextWidth), s_.screenWidth - x);
        add(ControlId::TextAreaBig, x, s_.vertical(m_.largeTextY), width, s_.vertical(m_.largeTextHeight),
            font(FontRole::LargeViewText));
    }

    void placeFullScreenView()
    {
        addCentredPicture(ControlId::ImageExBig, m_.fullPictureY, m_.fullPictureHeight);
    }

    // The help text runs across the screen from its top to the bottom edge, so its last lines can be
    // scrolled into view. Where the vertical factor outgrows the horizontal one that scales its top, the
    // close button would reach into the first line; the text then starts below the button.
    void placeHelpText(const DesignRow& row)
    {
        double y = row.cross & kYByHorizontal ? s_.horizontal(row.y) : s_.vertical(row.y);
        // Works only if the close button's row precedes the help text in the design table;
        // otherwise the scaled y stands.
        if (const Placement* close = lastPlacementOf(ControlId::ButtonHelpClose)) {
            y = std::max(y, close->y + close->height);
        }
        add(row.control, 0, y, s_.screenWidth, s_.screenHeight - y, font(row.font, row.englishFont));
    }

    void placeEnglishConsentText(const DesignRow& row)
    {
        if (!english()) {
            return;
        }
        const Placement* laid = lastPlacementOf(row.control);
        if (laid == nullptr) {
            return;
        }
        // Appends a second row that wins over the first, changing only y and height; x, width and
        // font carry over.
        add(row.control, laid->x, s_.vertical(design_.englishConsentY), laid->width,
            s_.vertical(design_.englishConsentHeight), laid->fontSize);
    }

    // Searches backwards because the latest row for a control counts. The pointer is valid only
    // until the next add, which may reallocate the list.
    [[nodiscard]] const Placement* lastPlacementOf(ControlId id) const
    {
        for (auto it = out_.placements.rbegin(); it != out_.placements.rend(); ++it) {
            if (it->control == id) {
                return &*it;
            }
        }
        return nullptr;
    }

    const ProportionalInput& in_;
    const ClassDesign& design_;
    const ClassMetrics& m_;
    Scaling s_;
    ProportionalLayout out_;
};

}  // namespace

double roundHalfUp(double value)
{
    // Unlike std::round, negative halves also go up: -2.5 becomes -2.
    return std::floor(value + 0.5);
}

int truncated(double value)
{
    return static_cast<int>(std::trunc(value));
}

double pictureHeightFor(double width)
{
    // Multiplying first keeps this in double; 326 / 470 on its own would be integer division and
    // give 0.
    return width * 326 / 470;
}

double pictureWidthFor(double height)
{
    return height * 470 / 326;
}

double naturalLabelHeight(int fontSize, int lines)
{
    // Expects at least one line. Font 20 gives 24 for one line and 53 for two.
    return fontSize * (kLabelFirstLine + kLabelFurtherLine * (lines - 1));
}

Rect fitPictureAbove(Rect picture, double textBottom)
{
    // The width limit ends the loop even when textBottom lies above the picture's top.
    while (picture.bottom() > textBottom && picture.width > 1) {
        picture.width -= 1;
        picture.height = roundHalfUp(pictureHeightFor(picture.width));
    }
    return picture;
}

std::optional<ProportionalLayout> proportionalLayout(const ProportionalInput& input)
{
    const ClassDesign* design = findClassDesign(input.hardType);
    // The canvas sizes are divisors in Scaling, so zero or negative ones are refused along with
    // unknown classes.
    if (design == nullptr || input.canvasWidth <= 0 || input.canvasHeight <= 0) {
        return std::nullopt;
    }
    return Builder(input, *design).build();
}

}  // namespace orv
