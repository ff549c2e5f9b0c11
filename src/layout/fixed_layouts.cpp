#include "layout/fixed_layouts.h"

#include "layout/base_placement.h"
#include "layout/compare_layout.h"
#include "layout/no_result_note.h"
#include "layout/strip_labels.h"
#include "model/control.h"

#include <algorithm>
#include <array>

namespace orv {

namespace {

using enum ControlId;

// A label: a position, a font size, a width that fits its text and a height of whole lines.
constexpr Placement fixedLabel(ControlId id, double x, double y, double width, int font, int lines = 1)
{
    // The height follows from the font and the line count, so changing either one moves the bottom
    // edge too. scaleVertically relies on label heights belonging to the font and leaves them
    // alone. A label whose text is smaller than its line, such as class 2's LabelResultExp with
    // font 24 in the height of font 36, is written out as a plain Placement instead.
    return {id, x, y, width, labelHeight(font, lines), font};
}

// A picture or frame: no text.
constexpr Placement picture(ControlId id, double x, double y, double width, double height)
{
    // Panels and their backgrounds go through this helper too, as addPanels gives them a rectangle
    // but no text size.
    return {id, x, y, width, height, kNoFont};
}

// A panel and the image that fills it. addPanels gives both the same rectangle and leaves both out
// together when a layout does not set the keyword panel.
struct PanelWithBackground {
    ControlId panel;
    ControlId background;
};

constexpr PanelWithBackground kPanels[] = {
    {GroupMain, ImageBackMain},       {GroupKeyword, ImageBackKeyword}, {GroupBig, ImageBigBack},
    {GroupExBig, ImageExBigBack},     {GroupHelp, ImageBackHelp},       {GroupCopyright, ImageBackCopyright},
    {GroupNoImage, ImageBackNoImage}, {GroupWarning, ImageBackWarning},
};

// The keyword buttons fill a column from top to bottom before the next one begins. The layouts
// list three columns, so kKeywordButtons may be at most 3 * 8 = 24, or addKeywordGrid would index
// past them. The rows must also fit the height: in class 5 the grid ends at 248 + 8 * 88 = 952,
// which still fits the 1001-pixel screens of that class.
constexpr int kGridRows = 8;

// The hidden language selectors stand in the top left corner. The Japanese one is taller than the
// English one that lies over it, so both answer taps once the diagnostic mode shows them.
constexpr Placement kCornerSelectors[] = {
    {RadioButton1, 8, 8, 140, 60, 16},
    {RadioButton2, 2, 8, 140, 28, 16},
};

// ---- Class 0, 7-inch variant: 1280 x 800 ------------------------------------------------------------

constexpr Placement kClass0SevenInch[] = {
    // main screen: counters in two rows beneath the arrows
    fixedLabel(LabelResultExp, 1010, 124, 132, 18),
    fixedLabel(LabelResults, 1146, 124, 104, 18),
    fixedLabel(LabelPageExp, 1010, 156, 132, 18),
    fixedLabel(LabelPage, 1146, 156, 104, 18),
    // the search note: two lines under the main picture and the explanation text
    fixedLabel(LabelSearchNote, 28, 708, 1222, 16, 2),
    kCornerSelectors[0],
    kCornerSelectors[1],
    {ButtonKeyword, 765, 200, 150, 120, 20},
    {TextInputMain, 930, 200, 320, 46, 18},
    {ButtonGoogle, 930, 256, 152, 64, 15},
    {ButtonSearch, 1098, 256, 152, 64, 20},
    {ButtonClear, 765, 334, 150, 120, 20},
    {ButtonHelp, 930, 334, 152, 120, 15},
    {ButtonCopyright, 1098, 334, 152, 120, 15},
    // keyword screen: tabs, keyword box and both buttons in one top row, captions under the tabs
    {ButtonDisease1, 16, 8, 164, 62, 16},
    {ButtonDisease2, 188, 8, 164, 62, 16},
    {ButtonBui, 360, 8, 164, 62, 16},
    fixedLabel(LabelInfDis1, 16, 76, 170, 14),
    fixedLabel(LabelInfDis2, 188, 76, 170, 14),
    {TextInputKeyword, 532, 8, 330, 52, 20},
    {ButtonSearchKey, 876, 8, 185, 86, 22},
    {ButtonClearKey, 1077, 8, 185, 86, 22},
    // help panel
    {ButtonHelpClose, kBasePosition, kBasePosition, 80, 44, 22},
    // copyright panel
    picture(ImageCopyright, 232, 146, 816, 508),
    {ButtonCopyClose, 248, 162, 56, 56, 24},
    fixedLabel(LabelAppliNameJp1, 330, 250, 150, 40),
    fixedLabel(LabelAppliNameJp2, 480, 256, 260, 34),
    fixedLabel(LabelAplliNameEn, 330, 250, 620, 38),
    fixedLabel(LabelVersion, 330, 330, 400, 22),
    fixedLabel(LabelCopyright, 330, 410, 620, 20),
    {ButtonHomepage, 520, 520, 240, 70, 20},
    // no-result panel
    picture(ImageNoImage, 351, 200, 578, 400),
    fixedLabel(LabelNoImage, 381, 330, 518, 26, 2),
    {ButtonNoImage, 560, 470, 160, 64, 22},
    // consent screen
    picture(ImageWarning, 141, 36, 1000, 709),
    fixedLabel(LabelWarningJp, 190, 66, 900, 34),
    fixedLabel(LabelWarningEn, 190, 66, 900, 34),
    {TextAreaWarning, 190, 132, 900, 376, 18},
    {ButtonWarningAgree, 330, 652, 260, 70, 22},
    {ButtonWarningDisagree, 690, 652, 260, 70, 22},
    fixedLabel(LabelWarningDelJa, 190, 652, 900, 22),
    fixedLabel(LabelWarningDelEn, 190, 652, 900, 22),
    fixedLabel(LabelDesignJp, 190, 250, 900, 34),
    fixedLabel(LabelDesignEn, 190, 250, 900, 34),
    {ButtonDesign1, 300, 420, 300, 96, 24},
    {ButtonDesign2, 680, 420, 300, 96, 24},
};

// ---- Class 1: 1024 x 600 ----------------------------------------------------------------------------

constexpr Placement kClass1[] = {
    // main screen: counters in one row beneath the arrows, the page counter first
    fixedLabel(LabelPageExp, 761, 92, 100, 13),
    fixedLabel(LabelPage, 864, 92, 30, 13),
    fixedLabel(LabelResultExp, 898, 92, 80, 13),
    fixedLabel(LabelResults, 981, 92, 36, 13),
    // the search note: one line under the main picture and the explanation text, which end at 524, on
    // the 541 pixels of the lowest screen of the class
    fixedLabel(LabelSearchNote, 5, 524, 1012, 12),
    // the selectors in the top left corner as in the other classes, inside the 541 to 546 pixels of
    // screen that class 1 is chosen for
    kCornerSelectors[0],
    kCornerSelectors[1],
    // the buttons start below the two lines of the last name of the strip, which stands above them
    {ButtonKeyword, 588, 140, 130, 84, 16},
    {TextInputMain, 730, 140, 287, 36, 16},
    {ButtonGoogle, 730, 180, 138, 44, 16},
    {ButtonSearch, 879, 180, 138, 44, 16},
    {ButtonClear, 588, 230, 130, 86, 16},
    {ButtonHelp, 730, 230, 138, 86, 16},
    {ButtonCopyright, 879, 230, 138, 86, 16},
    // keyword screen: one top row
    {ButtonDisease1, 5, 5, 140, 50, 14},
    {ButtonDisease2, 155, 5, 140, 50, 14},
    {ButtonBui, 305, 5, 140, 50, 14},
    fixedLabel(LabelInfDis1, 5, 62, 148, 12),
    fixedLabel(LabelInfDis2, 155, 62, 148, 12),
    {TextInputKeyword, 455, 5, 300, 44, 16},
    {ButtonSearchKey, 765, 5, 124, 78, 18},
    {ButtonClearKey, 895, 5, 124, 78, 18},
    // help panel
    {ButtonHelpClose, kBasePosition, kBasePosition, 80, 44, 22},
    // copyright panel
    picture(ImageCopyright, 162, 80, 700, 440),
    {ButtonCopyClose, 176, 94, 50, 50, 20},
    fixedLabel(LabelAppliNameJp1, 250, 170, 120, 34),
    fixedLabel(LabelAppliNameJp2, 380, 174, 200, 28),
    fixedLabel(LabelAplliNameEn, 250, 170, 400, 30),
    fixedLabel(LabelVersion, 250, 240, 300, 18),
    fixedLabel(LabelCopyright, 250, 300, 400, 18),
    {ButtonHomepage, 412, 420, 200, 60, 16},
    // no-result panel
    picture(ImageNoImage, 262, 150, 500, 300),
    fixedLabel(LabelNoImage, 282, 240, 460, 24, 2),
    {ButtonNoImage, 442, 350, 140, 56, 20},
    // consent screen
    picture(ImageWarning, 92, 10, 840, 522),
    fixedLabel(LabelWarningJp, 130, 26, 764, 26),
    fixedLabel(LabelWarningEn, 130, 26, 764, 28),
    {TextAreaWarning, 130, 72, 764, 340, 16},
    {ButtonWarningAgree, 232, 436, 220, 64, 20},
    {ButtonWarningDisagree, 572, 436, 220, 64, 20},
    fixedLabel(LabelWarningDelJa, 130, 446, 764, 18),
    fixedLabel(LabelWarningDelEn, 130, 446, 764, 20),
    fixedLabel(LabelDesignJp, 130, 180, 764, 28),
    fixedLabel(LabelDesignEn, 130, 180, 764, 30),
    {ButtonDesign1, 222, 330, 260, 80, 20},
    {ButtonDesign2, 542, 330, 260, 80, 20},
};

// ---- Class 2: 1920 x 1200 ---------------------------------------------------------------------------

constexpr Placement kClass2[] = {
    // main screen: counters in two rows; the captions take a smaller size than the numbers so that
    // "ページ Page" ends where the number begins
    {LabelResultExp, 1624, 232, 178, labelHeight(36), 24},
    fixedLabel(LabelResults, 1802, 232, 100, 36),
    {LabelPageExp, 1624, 278, 178, labelHeight(36), 24},
    fixedLabel(LabelPage, 1802, 278, 100, 36),
    // the search note: two lines under the main picture and the explanation text
    fixedLabel(LabelSearchNote, 40, 1095, 1839, 24, 2),
    kCornerSelectors[0],
    kCornerSelectors[1],
    {ButtonKeyword, 1143, 345, 283, 155, 30},
    {TextInputMain, 1463, 345, 416, 53, 28},
    {ButtonGoogle, 1463, 419, 190, 112, 24},
    {ButtonSearch, 1689, 419, 190, 112, 24},
    {ButtonClear, 1143, 526, 283, 155, 30},
    {ButtonHelp, 1463, 567, 190, 112, 24},
    {ButtonCopyright, 1687, 567, 190, 112, 22},
    // keyword screen: keyword box and buttons in the first row, the tabs in the second
    {TextInputKeyword, 30, 18, 1239, 55, 24},
    {ButtonSearchKey, 1357, 18, 210, 140, 26},
    {ButtonClearKey, 1626, 18, 210, 140, 26},
    {ButtonDisease1, 30, 104, 227, 94, 24},
    {ButtonDisease2, 282, 104, 227, 94, 24},
    {ButtonBui, 537, 104, 227, 94, 24},
    fixedLabel(LabelInfDis1, 30, 206, 248, 22),
    fixedLabel(LabelInfDis2, 282, 206, 245, 22),
    // large view: the text is hidden
    {TextAreaBig, 31, 1156, 1986, 288, 32},
    // help panel
    {ButtonHelpClose, kBasePosition, kBasePosition, 80, 80, 24},
    // copyright panel
    picture(ImageCopyright, 452, 285, 1016, 609),
    {ButtonCopyClose, 476, 305, 64, 64, 24},
    fixedLabel(LabelAppliNameJp1, 580, 427, 156, 46),
    fixedLabel(LabelAppliNameJp2, 1029, 431, 244, 38),
    fixedLabel(LabelAplliNameEn, 607, 437, 612, 48),
    fixedLabel(LabelVersion, 1129, 497, 240, 34),
    fixedLabel(LabelCopyright, 628, 615, 480, 36),
    {ButtonHomepage, 820, 719, 280, 91, 32},
    // no-result panel: the notice centred on the picture
    picture(ImageNoImage, 579, 316, 778, 505),
    fixedLabel(LabelNoImage, 729, 485, 478, 65, 2),
    {ButtonNoImage, 863, 650, 194, 84, 30},
    // consent screen: the Japanese heading stands above the text, which starts at 277
    picture(ImageWarning, 381, 199, 1150, 770),
    fixedLabel(LabelWarningJp, 852, 222, 488, 36),
    fixedLabel(LabelWarningEn, 896, 273, 572, 48),
    {TextAreaWarning, 492, 277, 944, 490, 24},
    {ButtonWarningAgree, 624, 815, 225, 94, 24},
    {ButtonWarningDisagree, 1087, 814, 225, 94, 24},
    fixedLabel(LabelWarningDelJa, 680, 840, 552, 32, 2),  // centred on the frame
    fixedLabel(LabelWarningDelEn, 735, 840, 776, 48, 2),
    fixedLabel(LabelDesignJp, 557, 433, 948, 62),
    fixedLabel(LabelDesignEn, 610, 456, 900, 68),
    {ButtonDesign1, 557, 711, 340, 112, 36},
    {ButtonDesign2, 1043, 711, 340, 112, 36},
};

// ---- Class 3: 2560 x 1600 ---------------------------------------------------------------------------

constexpr Placement kClass3[] = {
    // main screen: counters in two rows
    fixedLabel(LabelResultExp, 2015, 270, 316, 46),
    fixedLabel(LabelResults, 2335, 270, 176, 46),
    fixedLabel(LabelPageExp, 2015, 336, 316, 46),
    fixedLabel(LabelPage, 2335, 336, 176, 46),
    // the search note: two lines under the main picture and the explanation text
    fixedLabel(LabelSearchNote, 50, 1450, 2461, 32, 2),
    kCornerSelectors[0],
    kCornerSelectors[1],
    {ButtonKeyword, 1517, 450, 377, 206, 40},
    {TextInputMain, 1944, 450, 567, 70, 37},
    {ButtonGoogle, 1944, 548, 253, 149, 32},
    {ButtonSearch, 2258, 548, 253, 149, 32},
    {ButtonClear, 1517, 720, 377, 206, 40},
    {ButtonHelp, 1944, 777, 253, 149, 32},
    {ButtonCopyright, 2258, 777, 253, 149, 30},
    // keyword screen: two top rows
    {TextInputKeyword, 50, 24, 1652, 73, 32},
    {ButtonSearchKey, 1809, 24, 280, 186, 34},
    {ButtonClearKey, 2168, 24, 280, 186, 34},
    {ButtonDisease1, 50, 139, 303, 125, 32},
    {ButtonDisease2, 376, 139, 303, 125, 32},
    {ButtonBui, 702, 139, 303, 125, 32},
    fixedLabel(LabelInfDis1, 50, 290, 320, 28),
    fixedLabel(LabelInfDis2, 376, 290, 320, 28),
    // help panel
    {ButtonHelpClose, kBasePosition, kBasePosition, 96, 92, 32},
    // copyright panel
    picture(ImageCopyright, 603, 380, 1354, 812),
    {ButtonCopyClose, 635, 407, 85, 85, 32},
    fixedLabel(LabelAppliNameJp1, 773, 569, 200, 61),
    fixedLabel(LabelAppliNameJp2, 983, 579, 340, 50),
    fixedLabel(LabelAplliNameEn, 773, 583, 810, 64),
    fixedLabel(LabelVersion, 773, 690, 312, 45),
    fixedLabel(LabelCopyright, 773, 810, 636, 48),
    {ButtonHomepage, 1093, 959, 373, 121, 42},
    // no-result panel
    picture(ImageNoImage, 761, 421, 1037, 673),
    fixedLabel(LabelNoImage, 781, 640, 997, 72, 2),
    {ButtonNoImage, 1151, 867, 259, 112, 40},
    // consent screen
    picture(ImageWarning, 508, 265, 1533, 1027),
    fixedLabel(LabelWarningJp, 560, 300, 1429, 48),
    fixedLabel(LabelWarningEn, 560, 300, 1429, 64),
    {TextAreaWarning, 656, 380, 1258, 700, 32},
    {ButtonWarningAgree, 832, 1120, 300, 125, 32},
    {ButtonWarningDisagree, 1449, 1120, 300, 125, 32},
    fixedLabel(LabelWarningDelJa, 656, 1130, 1258, 40, 2),
    fixedLabel(LabelWarningDelEn, 656, 1130, 1258, 48, 2),
    fixedLabel(LabelDesignJp, 560, 577, 1429, 72),
    fixedLabel(LabelDesignEn, 560, 577, 1429, 80),
    {ButtonDesign1, 743, 948, 453, 149, 48},
    {ButtonDesign2, 1391, 948, 453, 149, 48},
};

// ---- Class 4: 1920 x 1200 ---------------------------------------------------------------------------

constexpr Placement kClass4[] = {
    // main screen: class 2 fifty pixels higher, counters in one row under the arrows and the strip
    fixedLabel(LabelResultExp, 1317, 244, 160, 30),
    fixedLabel(LabelResults, 1481, 244, 90, 30),
    fixedLabel(LabelPageExp, 1575, 244, 210, 30),
    fixedLabel(LabelPage, 1789, 244, 90, 30),
    // the search note: two lines under the main picture and the explanation text
    fixedLabel(LabelSearchNote, 40, 1045, 1839, 24, 2),
    kCornerSelectors[0],
    kCornerSelectors[1],
    {ButtonKeyword, 1143, 295, 283, 155, 30},
    {TextInputMain, 1463, 295, 416, 53, 28},
    {ButtonGoogle, 1463, 369, 190, 112, 24},
    {ButtonSearch, 1689, 369, 190, 112, 24},
    {ButtonClear, 1143, 476, 283, 155, 30},
    {ButtonHelp, 1463, 517, 190, 112, 24},
    {ButtonCopyright, 1687, 517, 190, 112, 22},
    // keyword screen: two top rows
    {TextInputKeyword, 30, 18, 1239, 55, 28},
    {ButtonSearchKey, 1357, 18, 210, 140, 32},
    {ButtonClearKey, 1626, 18, 210, 140, 32},
    {ButtonDisease1, 30, 104, 280, 94, 28},
    {ButtonDisease2, 320, 104, 280, 94, 28},
    {ButtonBui, 610, 104, 280, 94, 28},
    fixedLabel(LabelInfDis1, 30, 205, 284, 24),
    fixedLabel(LabelInfDis2, 320, 205, 284, 24),
    // help panel
    {ButtonHelpClose, kBasePosition, kBasePosition, 80, 80, 24},
    // copyright panel
    picture(ImageCopyright, 452, 285, 1016, 609),
    {ButtonCopyClose, 476, 305, 64, 64, 24},
    fixedLabel(LabelAppliNameJp1, 580, 427, 156, 46),
    fixedLabel(LabelAppliNameJp2, 746, 435, 260, 38),
    fixedLabel(LabelAplliNameEn, 580, 437, 612, 48),
    fixedLabel(LabelVersion, 580, 520, 240, 34),
    fixedLabel(LabelCopyright, 580, 610, 480, 36),
    {ButtonHomepage, 820, 719, 280, 91, 32},
    // no-result panel
    picture(ImageNoImage, 521, 316, 878, 560),
    fixedLabel(LabelNoImage, 541, 470, 838, 60, 2),
    {ButtonNoImage, 863, 700, 194, 84, 30},
    // consent screen
    picture(ImageWarning, 381, 150, 1150, 870),
    fixedLabel(LabelWarningJp, 430, 180, 1052, 40),
    fixedLabel(LabelWarningEn, 430, 180, 1052, 48),
    {TextAreaWarning, 492, 260, 944, 560, 26},
    {ButtonWarningAgree, 624, 870, 225, 94, 28},
    {ButtonWarningDisagree, 1087, 870, 225, 94, 28},
    fixedLabel(LabelWarningDelJa, 430, 880, 1052, 30),
    fixedLabel(LabelWarningDelEn, 430, 880, 1052, 40),
    fixedLabel(LabelDesignJp, 430, 400, 1052, 62),
    fixedLabel(LabelDesignEn, 430, 400, 1052, 68),
    {ButtonDesign1, 557, 700, 340, 112, 36},
    {ButtonDesign2, 1043, 700, 340, 112, 36},
};

// ---- Class 5: 1920 x 1080 ---------------------------------------------------------------------------

constexpr Placement kClass5[] = {
    // main screen: the arrangement of the 1794-wide design, counters in one row below the two lines of
    // the strip's names, the search box and Keyword a little lower for them
    fixedLabel(LabelResultExp, 1217, 262, 160, 30),
    fixedLabel(LabelResults, 1381, 262, 90, 30),
    fixedLabel(LabelPageExp, 1475, 262, 210, 30),
    fixedLabel(LabelPage, 1689, 262, 90, 30),
    // the search note: two lines in the right column above the explanation text, the buttons a little
    // shorter for it; the 1001-pixel screens of the class have no room under the main picture, and the
    // strip's names leave none above it
    fixedLabel(LabelSearchNote, 1103, 586, 676, 15, 2),
    kCornerSelectors[0],
    kCornerSelectors[1],
    {ButtonKeyword, 1103, 304, 260, 132, 30},
    {TextInputMain, 1383, 304, 396, 53, 28},
    {ButtonGoogle, 1383, 367, 188, 69, 24},
    {ButtonSearch, 1591, 367, 188, 69, 24},
    {ButtonClear, 1103, 446, 260, 130, 30},
    {ButtonHelp, 1383, 470, 188, 106, 24},
    {ButtonCopyright, 1591, 470, 188, 106, 22},
    // keyword screen: two top rows
    {TextInputKeyword, 25, 18, 1140, 55, 28},
    {ButtonSearchKey, 1205, 18, 270, 140, 32},
    {ButtonClearKey, 1495, 18, 270, 140, 32},
    {ButtonDisease1, 25, 104, 280, 94, 28},
    {ButtonDisease2, 315, 104, 280, 94, 28},
    {ButtonBui, 605, 104, 280, 94, 28},
    fixedLabel(LabelInfDis1, 25, 205, 284, 24),
    fixedLabel(LabelInfDis2, 315, 205, 284, 24),
    // help panel
    {ButtonHelpClose, kBasePosition, kBasePosition, 80, 80, 24},
    // copyright panel
    picture(ImageCopyright, 452, 235, 1016, 609),
    {ButtonCopyClose, 476, 255, 64, 64, 24},
    fixedLabel(LabelAppliNameJp1, 580, 377, 156, 46),
    fixedLabel(LabelAppliNameJp2, 746, 385, 260, 38),
    fixedLabel(LabelAplliNameEn, 580, 387, 612, 48),
    fixedLabel(LabelVersion, 580, 470, 240, 34),
    fixedLabel(LabelCopyright, 580, 560, 480, 36),
    {ButtonHomepage, 820, 669, 280, 91, 32},
    // no-result panel
    picture(ImageNoImage, 521, 260, 878, 560),
    fixedLabel(LabelNoImage, 541, 414, 838, 60, 2),
    {ButtonNoImage, 863, 644, 194, 84, 30},
    // consent screen
    picture(ImageWarning, 381, 100, 1150, 870),
    fixedLabel(LabelWarningJp, 430, 130, 1052, 40),
    fixedLabel(LabelWarningEn, 430, 130, 1052, 48),
    {TextAreaWarning, 492, 210, 944, 560, 26},
    {ButtonWarningAgree, 624, 820, 225, 94, 28},
    {ButtonWarningDisagree, 1087, 820, 225, 94, 28},
    fixedLabel(LabelWarningDelJa, 430, 830, 1052, 30),
    fixedLabel(LabelWarningDelEn, 430, 830, 1052, 40),
    fixedLabel(LabelDesignJp, 430, 350, 1052, 62),
    fixedLabel(LabelDesignEn, 430, 350, 1052, 68),
    {ButtonDesign1, 557, 650, 340, 112, 36},
    {ButtonDesign2, 1043, 650, 340, 112, 36},
};

// ---- English sizes --------------------------------------------------------------------------------------

constexpr FontOverride kClass0SevenInchEnglish[] = {
    {ButtonDisease1, 16}, {ButtonDisease2, 16}, {LabelInfDis1, 14}, {LabelInfDis2, 14}};
// These sizes equal those in the kClass1 rows, so the content language leaves the tabs and
// captions of this class as they are. A new size in the table needs the same look here, since the
// override wins whenever the content language is not 0.
constexpr FontOverride kClass1English[] = {
    {ButtonDisease1, 14}, {ButtonDisease2, 14}, {LabelInfDis1, 12}, {LabelInfDis2, 12}};
// The tabs go from 24 to 22 and the captions from 22 to 21. An override replaces the font alone,
// and a caption keeps the height worked out from its table font, so an English size should not
// exceed the one in the table.
constexpr FontOverride kClass2English[] = {
    {ButtonDisease1, 22}, {ButtonDisease2, 22}, {LabelInfDis1, 21}, {LabelInfDis2, 21}};
// The tabs go from 32 to 30 and the captions from 28 to 26, inside unchanged rectangles.
constexpr FontOverride kClass3English[] = {
    {ButtonDisease1, 30}, {ButtonDisease2, 30}, {LabelInfDis1, 26}, {LabelInfDis2, 26}};
// Classes 4 and 5 share this list, which works because both tables use 28 for the tabs and 24 for
// the captions. If the sizes of one class change, check the list against both.
constexpr FontOverride kClass45English[] = {
    {ButtonDisease1, 26}, {ButtonDisease2, 26}, {LabelInfDis1, 24}, {LabelInfDis2, 24}};

// ---- What Clear places again -----------------------------------------------------------------------------

// The result strip's thumbnails and names, then the other controls.
template <std::size_t N>
constexpr auto withResultStrip(const std::array<ControlId, N>& others)
{
    // The size is the exact sum of the three parts, so the copies below fill the array to its end
    // and leave no value-initialized ids behind. Such a leftover would be a real ControlId value
    // to the search in fixedClearPlacement.
    std::array<ControlId, kThumbnailIds.size() + kDiseaseLabelIds.size() + N> all{};
    // Each copy returns the position after its last element, and the next one continues there. A
    // new group of ids must therefore be added to the size above as well as to this chain.
    auto next = std::ranges::copy(kThumbnailIds, all.begin()).out;
    next = std::ranges::copy(kDiseaseLabelIds, next).out;
    std::ranges::copy(others, next);
    return all;
}

// The array has a name and static life because the layout entry refers to it. std::to_array is
// needed so that N can be deduced, which a bare braced list does not allow; here it adds 11 ids to
// those of the strip. The order of the ids has no effect, since fixedClearPlacement only tests
// whether a control is in the list.
constexpr auto kClass1Clear = withResultStrip(std::to_array<ControlId>(
    {ImageMain, TextAreaMain, TextInputMain, ButtonSearch, ButtonKeyword, ButtonClear, ButtonGoogle,
     ButtonHelp, ButtonCopyright, RadioButton1, RadioButton2}));
// Unlike class 1, this list leaves out TextInputMain, ButtonSearch and ButtonKeyword, so
// fixedClearPlacement returns no rows for them in class 2.
constexpr auto kClass2Clear =
    withResultStrip(std::to_array<ControlId>({ImageMain, TextAreaMain, ButtonClear, ButtonGoogle, ButtonHelp,
                                              ButtonCopyright, RadioButton1, RadioButton2}));

// ---- The classes ---------------------------------------------------------------------------------------

// clang-format off
constexpr FixedLayout kFixedLayouts[] = {
    {.hardType = 0, .hardInch = 7, .variant = FixedVariant::Full,
     .nominalWidth = 1280, .nominalHeight = 800,
     .textSizes = {17, 17, 24, 27},
     .grid = {{16, 437, 858}, 405, 75, 102, 22, 22},
     .setsKeywordPanel = false, .hidesLargeViewText = true,
     .strip = {28, 192, 6, 170, 118, 134, 170, 14},
     .mainPicture = {28, 206, 710, 492},
     .textArea = {765, 470, 485, 227},
     .fullScreenPicture = {131, 0, 1019, 707},
     .largePicture = {315, 134, 1290, 895},
     .helpText = {52, 748, 18},
     .arrows = {1010, 1130, 6, 120, 110, 30},
     .controls = kClass0SevenInch,
     .englishFonts = kClass0SevenInchEnglish,
     .englishConsentText = {TextAreaWarning, 190, 219, 900, 294, 24},
     .clearControls = {},
     .clearTextArea = Rect{765, 470, 485, 227},
     .scalesToLowerScreens = false},
    {.hardType = 0, .hardInch = 0, .variant = FixedVariant::KeywordGrid,
     .nominalWidth = 1280, .nominalHeight = 800,
     .textSizes = {17, 17, 24, 26},
     .grid = {{18, 438, 858}, 405, 61, 215, 18, 18},
     .setsKeywordPanel = false, .hidesLargeViewText = false,
     .strip = {}, .mainPicture = {}, .textArea = {}, .fullScreenPicture = {}, .largePicture = {},
     .helpText = {}, .arrows = {}, .controls = {}, .englishFonts = {},
     .englishConsentText = {TextAreaWarning, 0, 0, 0, 0, kNoFont},
     .clearControls = {},
     .clearTextArea = Rect{765, 494, 485, 227},
     .scalesToLowerScreens = false},
    {.hardType = 1, .hardInch = 0, .variant = FixedVariant::Full,
     .nominalWidth = 1024, .nominalHeight = 600,
     .textSizes = {16, 16, 24, 24},
     .grid = {{5, 348, 691}, 328, 55, 90, 19, 19},
     .setsKeywordPanel = true, .hidesLargeViewText = false,
     .strip = {5, 149, 5, 136, 94, 104, 146, 12},
     .mainPicture = {5, 130, 568, 394},
     .textArea = {588, 323, 429, 201},
     .fullScreenPicture = {117, 0, 790, 548},
     .largePicture = {304, 84, 1440, 998},
     .helpText = {54, 548, 18},
     .arrows = {761, 889, 5, 128, 82, 24},
     .controls = kClass1,
     .englishFonts = kClass1English,
     .englishConsentText = {TextAreaWarning, 130, 76, 764, 336, 18},
     .clearControls = kClass1Clear,
     .clearTextArea = std::nullopt,
     .scalesToLowerScreens = false},
    {.hardType = 2, .hardInch = 0, .variant = FixedVariant::Full,
     .nominalWidth = 1920, .nominalHeight = 1200,
     .textSizes = {26, 26, 38, 40},
     .grid = {{30, 660, 1290}, 600, 105, 248, 26, 28},
     .setsKeywordPanel = true, .hidesLargeViewText = true,
     .strip = {40, 293, 16, 255, 176, 208, 285, 20},
     .mainPicture = {40, 346, 1065, 739},
     .textArea = {1143, 705, 736, 380},
     .fullScreenPicture = {143, 0, 1635, 1134},
     .largePicture = {315, 134, 1290, 895},
     .helpText = {85, 1115, 26},
     .arrows = {1507, 1693, 16, 186, 176, 36},
     .controls = kClass2,
     .englishFonts = kClass2English,
     // ends above the consent buttons at 814
     .englishConsentText = {TextAreaWarning, 492, 337, 944, 468, 30},
     .clearControls = kClass2Clear,
     .clearTextArea = std::nullopt,
     .scalesToLowerScreens = false},
    {.hardType = 3, .hardInch = 0, .variant = FixedVariant::Full,
     .nominalWidth = 2560, .nominalHeight = 1600,
     .textSizes = {35, 35, 54, 58},
     .grid = {{50, 887, 1724}, 787, 132, 380, 34, 35},
     .setsKeywordPanel = true, .hidesLargeViewText = true,
     .strip = {50, 380, 20, 340, 236, 286, 375, 26},
     .mainPicture = {50, 450, 1420, 985},
     .textArea = {1517, 944, 994, 494},
     .fullScreenPicture = {218, 0, 2125, 1474},
     .largePicture = {420, 149, 1720, 1193},
     .helpText = {100, 1500, 29},
     .arrows = {2015, 2263, 20, 248, 235, 46},
     .controls = kClass3,
     .englishFonts = kClass3English,
     .englishConsentText = {TextAreaWarning, 656, 426, 1258, 671, 43},
     .clearControls = {},
     .clearTextArea = std::nullopt,
     .scalesToLowerScreens = false},
    {.hardType = 4, .hardInch = 0, .variant = FixedVariant::Full,
     .nominalWidth = 1920, .nominalHeight = 1200,
     .textSizes = {26, 26, 50, 46},
     .grid = {{30, 660, 1290}, 600, 95, 248, 30, 32},
     .setsKeywordPanel = true, .hidesLargeViewText = true,
     .strip = {40, 293, 16, 255, 176, 208, 285, 20},
     .mainPicture = {40, 296, 1065, 739},
     .textArea = {1143, 655, 736, 380},
     .fullScreenPicture = {193, 0, 1534, 1064},
     .largePicture = {315, 134, 1290, 895},
     .helpText = {85, 1115, 30},
     .arrows = {1507, 1693, 16, 186, 176, 36},
     .controls = kClass4,
     .englishFonts = kClass45English,
     .englishConsentText = {TextAreaWarning, 492, 270, 944, 550, 32},
     .clearControls = {},
     .clearTextArea = std::nullopt,
     .scalesToLowerScreens = true},
    {.hardType = 5, .hardInch = 0, .variant = FixedVariant::Full,
     .nominalWidth = 1920, .nominalHeight = 1080,
     .textSizes = {26, 26, 50, 49},
     .grid = {{25, 615, 1205}, 560, 88, 248, 30, 32},
     .setsKeywordPanel = true, .hidesLargeViewText = true,
     .strip = {25, 273, 16, 235, 176, 208, 285, 20},
     .mainPicture = {25, 274, 1034, 717},
     .textArea = {1103, 633, 676, 358},
     .fullScreenPicture = {193, 0, 1534, 1064},
     .largePicture = {315, 134, 1290, 895},
     .helpText = {85, 995, 30},
     .arrows = {1407, 1593, 16, 186, 176, 36},
     .controls = kClass5,
     .englishFonts = kClass45English,
     .englishConsentText = {TextAreaWarning, 492, 220, 944, 550, 32},
     .clearControls = {},
     .clearTextArea = std::nullopt,
     .scalesToLowerScreens = false},
};
// clang-format on

void addKeywordGrid(std::vector<Placement>& rows, const GridMetrics& grid, int contentLanguage)
{
    // Language 0 takes the Japanese size and every other value the English one. The choice is made
    // here because the grid buttons are not in the englishFonts lists.
    const int font = contentLanguage == 0 ? grid.japaneseFont : grid.englishFont;
    for (int i = 0; i < kKeywordButtons; ++i) {
        // The integer division gives the column and the remainder in the next statement gives the
        // row. In class 1, i = 10 is column 1 and row 2, so x is 348 and y is 90 + 2 * 55 = 200.
        const double x = grid.columns[static_cast<std::size_t>(i / kGridRows)];
        // Rows follow each other at exactly the button height, with no gap of their own. Making
        // the buttons higher therefore pushes all later rows down and moves the bottom of the grid
        // by eight times the difference.
        const double y = grid.top + static_cast<double>(i % kGridRows) * grid.buttonHeight;
        // Button numbers start at 1 while i starts at 0, hence the i + 1.
        rows.push_back({keywordButtonId(i + 1), x, y, grid.buttonWidth, grid.buttonHeight, font});
    }
}

// Gives the panels and their backgrounds the full nominal screen, whatever the real size is. Where
// a layout scales, scaleVertically works on these rows later: a nominal height of 1200 on a
// 1080-pixel screen has the factor 0.9, and 1200 * 0.9 is the height of that screen again.
void addPanels(std::vector<Placement>& rows, const FixedLayout& layout)
{
    for (const PanelWithBackground& p : kPanels) {
        // Of the layouts that reach this function, the 7-inch one is the one that turns the
        // keyword panel off. Skipping the pair means that the result has no row for the panel or
        // its background, rather than a row of size zero.
        if (p.panel == GroupKeyword && !layout.setsKeywordPanel) {
            continue;
        }
        rows.push_back(picture(p.panel, 0, 0, layout.nominalWidth, layout.nominalHeight));
        rows.push_back(picture(p.background, 0, 0, layout.nominalWidth, layout.nominalHeight));
    }
}

// A label wider than the pitch would run into its neighbour and their plates would read as one bar: it
// stops a gap short of it. Any other keeps its width.
void addStrip(std::vector<Placement>& rows, const StripMetrics& strip)
{
    const double labelWidth =
        strip.labelWidth > strip.pitch ? strip.pitch - kStripLabelGap : strip.labelWidth;
    for (std::size_t k = 0; k < kThumbnailIds.size(); ++k) {
        const double x = strip.left + static_cast<double>(k) * strip.pitch;
        rows.push_back(picture(kThumbnailIds[k], x, strip.top, strip.thumbnailWidth, strip.thumbnailHeight));
        rows.push_back(fixedLabel(kDiseaseLabelIds[k], x, strip.labelY, labelWidth, strip.labelFont));
    }
}

// Adds the rows whose numbers sit in the layout's own metrics instead of its control table. These
// controls must stay out of the control table, or the result would hold two rows for the same
// control.
void addPictures(std::vector<Placement>& rows, const FixedLayout& layout, int contentLanguage)
{
    const Rect& m = layout.mainPicture;
    rows.push_back(picture(ImageMain, m.x, m.y, m.width, m.height));
    // The font of the explanation text depends on the content language as well as on the layout.
    // fixedClearPlacement asks explanationTextSize in the same way, so Clear does not change the
    // size of the text.
    const Rect& t = layout.textArea;
    rows.push_back(
        {TextAreaMain, t.x, t.y, t.width, t.height, explanationTextSize(layout.textSizes, contentLanguage)});
    // The full-screen picture belongs to ImageExBig and the large picture to ImageBig. The large
    // one can be wider than the screen: in class 1 it is 1440 pixels wide on a nominal width of
    // 1024.
    const Rect& f = layout.fullScreenPicture;
    rows.push_back(picture(ImageExBig, f.x, f.y, f.width, f.height));
    const Rect& b = layout.largePicture;
    rows.push_back(picture(ImageBig, b.x, b.y, b.width, b.height));
    const HelpTextMetrics& h = layout.helpText;
    // The help text spans the nominal width from x = 0, so its metrics hold just y, height and
    // font. Its bottom may lie below the screen, as in class 1 where 54 + 548 = 602 on 600 pixels;
    // helpTextOnScreen cuts that off at the end of fixedPlacement.
    rows.push_back({TextAreaHelp, 0, h.y, layout.nominalWidth, h.height, h.font});
    // Both arrows share y, size and font and differ in x alone. In each full layout the right one
    // starts where the left one ends, as in class 2 with 1507 + 186 = 1693, so a new width also
    // needs a new rightX.
    const ArrowMetrics& a = layout.arrows;
    rows.push_back({ButtonLeft, a.leftX, a.y, a.width, a.height, a.font});
    rows.push_back({ButtonRight, a.rightX, a.y, a.width, a.height, a.font});
}

// Rows at kBasePosition take the base placement's x and y.
Placement resolveBasePosition(Placement row)
{
    // x and y are tested apart, so a row may borrow one coordinate and set the other itself. Most
    // table rows set both and skip the search.
    if (row.x != kBasePosition && row.y != kBasePosition) {
        return row;
    }
    // The first base row for the control supplies the coordinates, while width, height and font
    // stay as the class table gives them. A row that uses kBasePosition needs a partner in
    // basePlacement(); without one the marker value would stay in the row as its coordinate.
    for (const Placement& base : basePlacement()) {
        if (base.control == row.control) {
            if (row.x == kBasePosition) {
                row.x = base.x;
            }
            if (row.y == kBasePosition) {
                row.y = base.y;
            }
        }
    }
    return row;
}

// The two languages act on different controls. The content language changes the fonts listed in
// englishFonts, while the system language decides which rectangle and font the consent text gets,
// so a screen can have one variation without the other. This has to run before scaleVertically, as
// the replacement row is in nominal pixels: in class 4 its y of 270 and height of 550 become 243
// and 495 at a factor of 0.9.
void applyEnglish(std::vector<Placement>& rows, const FixedLayout& layout, int contentLanguage,
                  int systemLanguage)
{
    for (Placement& row : rows) {
        if (contentLanguage != 0) {
            // Controls missing from the list keep the font of the table, and an empty list changes
            // nothing.
            for (const FontOverride& o : layout.englishFonts) {
                if (o.control == row.control) {
                    row.fontSize = o.font;
                }
            }
        }
        // The whole row is replaced, not just its font, because the English consent text also
        // starts lower. In class 2 it moves from y = 277 to 337, below the English heading at 273,
        // and shrinks from 490 to 468 pixels.
        if (systemLanguage != 0 && row.control == layout.englishConsentText.control) {
            row = layout.englishConsentText;
        }
    }
}

// The main photo and the thumbnails keep their proportion when their height is scaled; the enlarged
// views' photos stay centred.
constexpr ControlId kCentredPhotos[] = {ImageBig, ImageExBig};

// Fits the rows to a lower screen by multiplying y and, except for labels, the height. Horizontal
// positions and widths stay for everything but the photos, and font sizes do not change at all, so
// button text has to fit the reduced height. It works in place and must run once per set of rows,
// since a second run would multiply the factor in again.
void scaleVertically(std::vector<Placement>& rows, const FixedLayout& layout, double factor)
{
    // This return is more than a shortcut, because the loop centres the enlarged photos again even
    // at a factor of 1. In the 7-inch layout ImageBig would move from x = 315 to (1280 - 1290) / 2
    // = -5. The exact comparison works because fixedVerticalFactor returns the literal 1.0 when
    // nothing is to be scaled.
    if (factor == 1.0) {
        return;
    }
    for (Placement& row : rows) {
        // This stands before the label test so that labels move along with the controls around
        // them. In class 4 at 0.9 the strip's names go from y = 208 to 187.2, and the thumbnails
        // above them end at 172.8 instead of 192.
        row.y *= factor;
        if (controlKind(row.control) == ControlKind::Label) {
            continue;  // a label is as high as its font, which stays
        }
        const double height = row.height * factor;
        // These photos keep their left edge. The thumbnails get narrower but their pitch stays, so
        // the names below remain aligned with them while the gaps grow; in class 4 at 0.9 a
        // thumbnail of 255 becomes 229.5 wide on a pitch of 293.
        if (row.control == ImageMain || isThumbnail(row.control)) {
            row.width *= factor;
        } else if (std::ranges::find(kCentredPhotos, row.control) != std::end(kCentredPhotos)) {
            // The width has to be scaled before x is worked out from it. For ImageExBig in class 4
            // at 0.9 the width goes from 1534 to 1380.6, and x becomes (1920 - 1380.6) / 2 =
            // 269.7.
            row.width *= factor;
            row.x = (layout.nominalWidth - row.width) / 2;
        }
        row.height = height;
    }
}

double twoLabelLines(int font)
{
    return labelHeight(std::max(font, kLegibleFontSize), 2);
}

// The rows of a full layout as drawn for its nominal screen, before any scaling.
std::vector<Placement> nominalRows(const FixedLayout& layout, int contentLanguage, int systemLanguage)
{
    std::vector<Placement> rows;
    addKeywordGrid(rows, layout.grid, contentLanguage);
    addPanels(rows, layout);
    addStrip(rows, layout.strip);
    addPictures(rows, layout, contentLanguage);
    for (const Placement& row : layout.controls) {
        rows.push_back(resolveBasePosition(row));
    }
    applyEnglish(rows, layout, contentLanguage, systemLanguage);
    return rows;
}

// The rows whose bottom edge must stay on the screen: all but the panels and their backgrounds (as large
// as the screen), the help text (which ends at the screen's edge on its own) and a hidden large-view
// text. In both languages of both the content and the system.
std::vector<Placement> contentRows(const FixedLayout& layout)
{
    std::vector<Placement> content;
    for (const int language : {0, 1}) {
        for (const Placement& row : nominalRows(layout, language, language)) {
            const bool screenSized = std::ranges::any_of(kPanels, [&](const PanelWithBackground& p) {
                return p.panel == row.control || p.background == row.control;
            });
            if (!screenSized && row.control != TextAreaHelp &&
                !(row.control == TextAreaBig && layout.hidesLargeViewText)) {
                content.push_back(row);
            }
        }
    }
    return content;
}

}  // namespace

double fixedVerticalFactor(const FixedLayout& layout, double screenHeight)
{
    if (!layout.scalesToLowerScreens || screenHeight <= 0) {
        return 1.0;
    }
    // Only a screen on which some content would end below its bottom edge scales the layout, by just
    // enough to keep it on: a label's y scales but its height (that of its font) stays.
    double factor = 1.0;
    for (const Placement& row : contentRows(layout)) {
        const bool label = controlKind(row.control) == ControlKind::Label;
        const double fits = label ? (row.y > 0 ? (screenHeight - row.height) / row.y : 1.0)
                                  : screenHeight / (row.y + row.height);
        factor = std::min(factor, fits);
    }
    return factor;
}

double fixedLowestContent(const FixedLayout& layout)
{
    double lowest = 0;
    for (const Placement& row : contentRows(layout)) {
        lowest = std::max(lowest, row.y + row.height);
    }
    return lowest;
}

// Cuts the help text at the right and bottom edges of the screen and never enlarges it. In class 1
// it starts at 54 and is 548 high, so 600 pixels of screen leave 546. The row must already be in
// real screen pixels.
Placement helpTextOnScreen(Placement row, ScreenSize screen)
{
    // If the screen ends at or above the top of the text, or its height is zero, the height stays
    // as it is. The subtraction would otherwise give zero or a negative height. The width below
    // follows the same rule.
    if (screen.height > row.y) {
        row.height = std::min(row.height, screen.height - row.y);
    }
    if (screen.width > row.x) {
        row.width = std::min(row.width, screen.width - row.x);
    }
    return row;
}

// The span refers to the static table, so it stays valid for the whole run and the caller has
// nothing to release.
std::span<const FixedLayout> fixedLayouts()
{
    return kFixedLayouts;
}

// Class 0 needs both numbers: an inch value of 7 finds the full layout and any other value, such
// as 10, finds the keyword-grid one. For class 2, the values 7 and 10 lead to the same entry.
const FixedLayout* findFixedLayout(int hardType, int hardInch)
{
    for (const FixedLayout& layout : kFixedLayouts) {
        // Class 0 has its two variants; the other classes ignore the 7-inch flag.
        if (layout.hardType == hardType && (hardType != 0 || layout.hardInch == (hardInch == 7 ? 7 : 0))) {
            // The pointer leads into the static table, so the caller must not delete it and may
            // keep it.
            return &layout;
        }
    }
    // A class without an entry, such as 6 or a negative number, ends here, so callers must test
    // for null before they use the result as a layout.
    return nullptr;
}

std::vector<Placement> fixedPlacement(const FixedLayout& layout, int contentLanguage, int systemLanguage,
                                      ScreenSize screen)
{
    std::vector<Placement> rows;
    addKeywordGrid(rows, layout.grid, contentLanguage);
    if (layout.variant == FixedVariant::KeywordGrid) {
        // The base placement stays as it is, but for a help text that would end beyond the screen.
        for (const Placement& row : basePlacement()) {
            const Placement onScreen = helpTextOnScreen(row, screen);
            if (row.control == TextAreaHelp &&
                (onScreen.width != row.width || onScreen.height != row.height)) {
                rows.push_back(onScreen);
            }
        }
        return rows;
    }
    for (const Placement& row : nominalRows(layout, contentLanguage, systemLanguage)) {
        if (!isKeywordButton(row.control)) {
            rows.push_back(row);
        }
    }
    scaleVertically(rows, layout, fixedVerticalFactor(layout, screen.height));
    giveStripLabelsTheirRoom(rows, twoLabelLines);
    for (Placement& row : rows) {
        if (row.control == TextAreaHelp) {
            row = helpTextOnScreen(row, screen);
        }
    }
    shareClearPlace(rows);
    placeNoResultNote(rows);
    return rows;
}

// Returns the rows to place again after Clear, in one of two ways: a single fixed text rectangle,
// or a selection from the full placement. Where a layout has neither, as in classes 3, 4 and 5,
// the result is empty and there is nothing to place again.
std::vector<Placement> fixedClearPlacement(const FixedLayout& layout, int contentLanguage, int systemLanguage,
                                           ScreenSize screen)
{
    std::vector<Placement> rows;
    // Both variants of class 0 take this path. The rectangle is used as written, without scaling,
    // which fits because neither variant scales to lower screens. The keyword-grid variant needs
    // its own rectangle here since its textArea is empty.
    if (layout.clearTextArea) {
        const Rect& t = *layout.clearTextArea;
        rows.push_back({TextAreaMain, t.x, t.y, t.width, t.height,
                        explanationTextSize(layout.textSizes, contentLanguage)});
        return rows;
    }
    // Filtering the full placement keeps Clear in step with the first layout: the rows carry the
    // same language changes, scaling and label room. The languages and the screen must therefore
    // be those in use when the screen was laid out.
    for (const Placement& row : fixedPlacement(layout, contentLanguage, systemLanguage, screen)) {
        // The result keeps the order of fixedPlacement, not that of clearControls. A listed
        // control that has no row in the placement is passed over silently.
        if (std::ranges::find(layout.clearControls, row.control) != layout.clearControls.end()) {
            rows.push_back(row);
        }
    }
    return rows;
}

}  // namespace orv
