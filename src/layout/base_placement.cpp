#include "layout/base_placement.h"

#include "layout/compare_layout.h"

namespace orv {

namespace {

// The placement every screen has before a layout runs, drawn for a 1280 x 800 screen: the result
// strip across the top left, the page arrows top right with the counters beneath, the main picture on
// the left, the explanation text lower right and the buttons between. Device pixels; font sizes in
// pixels (0: the control shows no text).
constexpr Placement kBasePlacement[] = {
    // panels
    {ControlId::GroupMain, 0, 0, 1280, 800, kNoFont},
    {ControlId::GroupKeyword, 0, 0, 1280, 800, kNoFont},
    {ControlId::GroupBig, 0, 0, 1280, 800, kNoFont},
    {ControlId::GroupExBig, 0, 0, 1280, 800, kNoFont},
    {ControlId::GroupNoImage, 0, 0, 1280, 800, kNoFont},
    {ControlId::GroupCopyright, 0, 0, 1280, 800, kNoFont},
    {ControlId::GroupWarning, 0, 0, 1280, 800, kNoFont},
    {ControlId::GroupHelp, 0, 0, 1280, 800, kNoFont},
    {ControlId::GroupCompare, 0, 0, 1280, 800, kNoFont},

    // main screen
    {ControlId::ImageBackMain, 0, 0, 1280, 800, kNoFont},
    {ControlId::ImageS1, 28, 6, 170, 118, kNoFont},
    {ControlId::ImageS2, 220, 6, 170, 118, kNoFont},
    {ControlId::ImageS3, 412, 6, 170, 118, kNoFont},
    {ControlId::ImageS4, 604, 6, 170, 118, kNoFont},
    {ControlId::ImageS5, 796, 6, 170, 118, kNoFont},
    // two lines of the name, down to above the main picture
    {ControlId::Disease1, 28, 130, 170, 36, 14},
    {ControlId::Disease2, 220, 130, 170, 36, 14},
    {ControlId::Disease3, 412, 130, 170, 36, 14},
    {ControlId::Disease4, 604, 130, 170, 36, 14},
    {ControlId::Disease5, 796, 130, 170, 36, 14},
    {ControlId::ButtonLeft, 1004, 6, 120, 110, 30},
    {ControlId::ButtonRight, 1132, 6, 120, 110, 30},
    {ControlId::LabelResultExp, 1004, 124, 130, 28, 18},
    {ControlId::LabelResults, 1140, 124, 112, 28, 20},
    {ControlId::LabelPageExp, 1004, 156, 130, 28, 18},
    {ControlId::LabelPage, 1140, 156, 112, 28, 20},
    // two lines under the main picture and the explanation text: what the search looked for instead of
    // the query
    {ControlId::LabelSearchNote, 28, 726, 1221, 44, 16},
    {ControlId::RadioButton1, 1004, 188, 120, 16, 12},
    {ControlId::RadioButton2, 1132, 188, 120, 16, 12},
    {ControlId::ImageMain, 28, 206, 710, 492, kNoFont},
    {ControlId::ButtonKeyword, 765, 212, 150, 120, 20},
    {ControlId::TextInputMain, 930, 212, 320, 46, 18},
    {ControlId::ButtonGoogle, 930, 268, 152, 64, 15},
    {ControlId::ButtonSearch, 1098, 268, 152, 64, 20},
    // Clear and the compare button share one place
    clearPart({ControlId::ButtonClear, 765, 346, 150, 120, 20}),
    comparePart({ControlId::ButtonClear, 765, 346, 150, 120, 20}),
    {ControlId::ButtonHelp, 930, 346, 152, 120, 15},
    {ControlId::ButtonCopyright, 1098, 346, 152, 120, 15},
    {ControlId::TextAreaMain, 765, 484, 484, 227, 17},

    // keyword screen
    {ControlId::ImageBackKeyword, 0, 0, 1280, 800, kNoFont},
    {ControlId::TextInputKeyword, 18, 14, 800, 52, 20},
    {ControlId::ButtonSearchKey, 838, 14, 200, 122, 22},
    {ControlId::ButtonClearKey, 1058, 14, 200, 122, 22},
    {ControlId::ButtonDisease1, 18, 76, 180, 60, 18},
    {ControlId::ButtonDisease2, 210, 76, 180, 60, 18},
    {ControlId::ButtonBui, 402, 76, 180, 60, 18},
    {ControlId::LabelInfDis1, 18, 144, 180, 26, 14},
    {ControlId::LabelInfDis2, 210, 144, 180, 26, 14},
    {ControlId::BK01, 18, 215, 405, 61, 18},
    {ControlId::BK02, 18, 276, 405, 61, 18},
    {ControlId::BK03, 18, 337, 405, 61, 18},
    {ControlId::BK04, 18, 398, 405, 61, 18},
    {ControlId::BK05, 18, 459, 405, 61, 18},
    {ControlId::BK06, 18, 520, 405, 61, 18},
    {ControlId::BK07, 18, 581, 405, 61, 18},
    {ControlId::BK08, 18, 642, 405, 61, 18},
    {ControlId::BK09, 438, 215, 405, 61, 18},
    {ControlId::BK10, 438, 276, 405, 61, 18},
    {ControlId::BK11, 438, 337, 405, 61, 18},
    {ControlId::BK12, 438, 398, 405, 61, 18},
    {ControlId::BK13, 438, 459, 405, 61, 18},
    {ControlId::BK14, 438, 520, 405, 61, 18},
    {ControlId::BK15, 438, 581, 405, 61, 18},
    {ControlId::BK16, 438, 642, 405, 61, 18},
    {ControlId::BK17, 858, 215, 405, 61, 18},
    {ControlId::BK18, 858, 276, 405, 61, 18},
    {ControlId::BK19, 858, 337, 405, 61, 18},
    {ControlId::BK20, 858, 398, 405, 61, 18},
    {ControlId::BK21, 858, 459, 405, 61, 18},
    {ControlId::BK22, 858, 520, 405, 61, 18},
    {ControlId::BK23, 858, 581, 405, 61, 18},
    {ControlId::BK24, 858, 642, 405, 61, 18},

    // large view: picture at 470:326, centred
    {ControlId::ImageBigBack, 0, 0, 1280, 800, kNoFont},
    {ControlId::ImageBig, 236.5, 10, 807, 560, kNoFont},
    {ControlId::TextAreaBig, 40, 586, 1200, 200, 18},

    // full-screen view: picture at 470:326, centred, at the top
    {ControlId::ImageExBigBack, 0, 0, 1280, 800, kNoFont},
    {ControlId::ImageExBig, 63.5, 0, 1153, 800, kNoFont},

    // no-result panel
    {ControlId::ImageBackNoImage, 0, 0, 1280, 800, kNoFont},
    {ControlId::ImageNoImage, 351, 200, 578, 400, kNoFont},
    {ControlId::LabelNoImage, 381, 330, 518, 96, 26},
    {ControlId::ButtonNoImage, 560, 470, 160, 64, 22},

    // copyright panel
    {ControlId::ImageBackCopyright, 0, 0, 1280, 800, kNoFont},
    {ControlId::ImageCopyright, 232, 146, 816, 508, kNoFont},
    {ControlId::ButtonCopyClose, 248, 162, 56, 56, 24},
    {ControlId::LabelAppliNameJp1, 330, 250, 150, 52, 40},
    {ControlId::LabelAppliNameJp2, 480, 256, 460, 46, 34},
    {ControlId::LabelAplliNameEn, 330, 250, 620, 52, 38},
    {ControlId::LabelVersion, 330, 330, 400, 34, 22},
    {ControlId::LabelCopyright, 330, 410, 620, 34, 20},
    {ControlId::ButtonHomepage, 520, 520, 240, 70, 20},

    // consent screen
    {ControlId::ImageBackWarning, 0, 0, 1280, 800, kNoFont},
    {ControlId::ImageWarning, 141, 36, 1000, 709, kNoFont},
    {ControlId::LabelWarningJp, 190, 66, 900, 52, 34},
    {ControlId::LabelWarningEn, 190, 66, 900, 52, 34},
    {ControlId::TextAreaWarning, 190, 132, 900, 376, 18},
    {ControlId::ButtonWarningAgree, 330, 652, 260, 70, 22},
    {ControlId::ButtonWarningDisagree, 690, 652, 260, 70, 22},
    {ControlId::LabelWarningDelJa, 190, 652, 900, 40, 22},
    {ControlId::LabelWarningDelEn, 190, 652, 900, 40, 22},
    {ControlId::LabelDesignJp, 190, 250, 900, 50, 34},
    {ControlId::LabelDesignEn, 190, 250, 900, 50, 34},
    {ControlId::ButtonDesign1, 300, 420, 300, 96, 24},
    {ControlId::ButtonDesign2, 680, 420, 300, 96, 24},

    // help panel
    {ControlId::ImageBackHelp, 0, 0, 1280, 800, kNoFont},
    {ControlId::ButtonHelpClose, 8, 4, 80, 44, 22},
    {ControlId::TextAreaHelp, 0, 52, 1280, 748, 18},
    {ControlId::LabelErrorMes, 80, 340, 1120, 80, 32},

    // compare view, as its layout gives it for this screen (start-up lays it out again for the class)
    {ControlId::ImageCompareBack, 0, 0, 1280, 800, kNoFont},
    {ControlId::ButtonCompareClose, 20, 20, 120, 44, 20},
    {ControlId::ButtonCompareNext, 1060, 20, 200, 44, 20},
    {ControlId::ImageCompare1, 20, 84, 610, 423, kNoFont},
    {ControlId::ImageCompare2, 650, 84, 610, 423, kNoFont},
    {ControlId::LabelCompare1, 20, 517, 610, 48, 17},
    {ControlId::LabelCompare2, 650, 517, 610, 48, 17},
    {ControlId::TextAreaCompare, 20, 575, 1240, 205, 24},
    // the ways back from the enlarged views (see close_controls.h): beside the large and the full-screen
    // picture, and in the corner of the enlarged explanation text
    {ControlId::ButtonBigClose, 1214, 9, 57, 57, 29},
    {ControlId::ButtonExBigClose, 1221, 4, 55, 55, 28},
    {ControlId::ButtonTextZoomClose, 579, 398, 57, 57, 29},
    // the notice of a search that found nothing, between the no-result panel's caption and its button
    // (see no_result_note.h)
    {ControlId::LabelNoImageNote, 381, 434, 518, 28, 12},
};

}  // namespace

// The view refers straight to the table, which has static storage, so it stays valid for the whole
// run and nothing is copied. Its rows are constant: a layout that needs other values has to keep
// them elsewhere, and the starting placement can be read again at any time with the same result.
// The length comes from the array itself, so a row can be added or removed without updating a
// count. Callers should find a row by its control rather than by position, because the rows are
// grouped for reading and a new one may shift those after it.
std::span<const Placement> basePlacement()
{
    // Many numbers in the table depend on each other. The keyword buttons form three columns of
    // eight, starting at 18, 438 and 858. Rows are 61 high and 61 apart, so they touch: BK01 runs
    // from 215 to 276, where BK02 begins, and BK08 ends at 703. Result pictures are 170 wide and
    // 192 apart, leaving gaps of 22, and the names below use the same left edges. The half pixels
    // come from centring: (1280 - 807) / 2 = 236.5 for the large picture and (1280 - 1153) / 2 =
    // 63.5 for the full-screen one.
    return kBasePlacement;
}

}  // namespace orv
