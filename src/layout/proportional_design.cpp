#include "layout/proportional_design.h"

namespace orv {

namespace {

using Id = ControlId;
using R = DesignRule;

// ---- Class 12: canvas 1920 x 1128 ------------------------------------------------------------------------
//
// The result strip runs across the top left with the page arrows at the top right; the counters form one
// row beneath the two lines of the strip's last names, right of the main picture, with the search box
// beneath them across the right column; below it Keyword, web search and Search, then Clear, help and
// copyright; the explanation text at the lower right.
// clang-format off
constexpr ClassMetrics kClass12Metrics{
    40,   302, 1095,                 // main picture x, y, design width
    1174, 680, 704, 380,             // text area x, y, width, height
    40,   287, 20,                   // strip left, pitch, top
    260,  180,                       // thumbnail width, height
    220,  278,                       // label row y, label width
    {30, 660, 1290}, 600, 98, 258,   // grid columns, button width, height, top
    10,   900,                       // large-view picture y, height
    30,   927, 1865, 135,            // large-view text x (V), y, width (V), height
    0,    1064,                      // full-screen picture y, height
};
// clang-format on

constexpr DesignRow kClass12[] = {
    // main screen
    screen(Id::GroupMain),
    screen(Id::ImageBackMain),
    step(R::DetailView),
    plain(Id::ButtonLeft, 1485, 20, 200, 180, 6),
    plain(Id::ButtonRight, 1685, 20, 200, 180, 6),
    step(R::ResultStrip),
    plain(Id::ButtonKeyword, 1174, 387, 276, 132, 1),
    // The counters: at the design's places (1459, 1617, 1724, 1832 at 232) the captions run into the
    // numbers and the hit counter's into the strip's last name, and one row right of that name (from
    // 1474) holds them only cut. Their row therefore stands below the names' second line, across the
    // right column, and the search box beneath it, lower and shorter by what the counters take.
    designLabel(Id::LabelResultExp, 1174, 272, 220, 7),
    designLabel(Id::LabelResults, 1394, 272, 90, 7),
    designLabel(Id::LabelPageExp, 1484, 272, 270, 7),
    designLabel(Id::LabelPage, 1754, 272, 124, 7),
    // the search note: one line across the bottom, under the main picture and the explanation text
    designLabel(Id::LabelSearchNote, 40, 1066, 1838, 5, 28),
    plain(Id::ButtonClear, 1174, 536, 276, 132, 1),
    plain(Id::ButtonGoogle, 1485, 387, 180, 132, 2),
    plain(Id::ButtonCopyright, 1698, 536, 180, 132, 2),
    plain(Id::ButtonHelp, 1485, 536, 180, 132, 2),
    plain(Id::TextInputMain, 1174, 328, 704, 55, 9),
    plain(Id::ButtonSearch, 1698, 387, 180, 132, 2),

    // keyword screen
    screen(Id::GroupKeyword),
    screen(Id::ImageBackKeyword),
    plain(Id::TextInputKeyword, 30, 18, 1239, 55, 9),
    plain(Id::ButtonSearchKey, 1357, 18, 210, 140, 1),
    plain(Id::ButtonClearKey, 1626, 18, 210, 140, 1),
    plain(Id::ButtonDisease1, 30, 104, 227, 94, 1, 30),
    plain(Id::ButtonDisease2, 282, 104, 227, 94, 1, 30),
    plain(Id::ButtonBui, 537, 104, 227, 94, 1),
    step(R::KeywordGrid),
    designLabel(Id::LabelInfDis1, 30, 206, 278, 27, 28),
    designLabel(Id::LabelInfDis2, 312, 206, 240, 27, 28),

    // large and full-screen views
    screen(Id::GroupBig),
    screen(Id::ImageBigBack),
    step(R::LargeView),
    screen(Id::GroupExBig),
    screen(Id::ImageExBigBack),
    step(R::FullScreenView),

    // help panel
    screen(Id::GroupHelp),
    screen(Id::ImageBackHelp),
    plain(Id::ButtonHelpClose, 10, 10, 90, 90, 26, 0, kXByVertical),
    {Id::TextAreaHelp, R::HelpText, 0, 110, 0, 0, 24, 0, 0, kYByHorizontal},

    // copyright panel
    screen(Id::GroupCopyright),
    screen(Id::ImageBackCopyright),
    plain(Id::ImageCopyright, 412, 220, 1016, 609),
    plain(Id::ButtonCopyClose, 436, 240, 76, 76, 21),
    designLabel(Id::LabelAppliNameJp1, 540, 362, 420, 15),
    designLabel(Id::LabelAppliNameJp2, 989, 366, 420, 16),
    designLabel(Id::LabelAplliNameEn, 567, 372, 840, 17),
    designLabel(Id::LabelVersion, 1089, 432, 320, 18),
    designLabel(Id::LabelCopyright, 588, 550, 800, 19),
    plain(Id::ButtonHomepage, 780, 654, 280, 91, 20),

    // no-result panel
    screen(Id::GroupNoImage),
    screen(Id::ImageBackNoImage),
    plain(Id::ImageNoImage, 539, 266, 778, 505),
    designLabel(Id::LabelNoImage, 539, 385, 778, 22, 0, 2),
    plain(Id::ButtonNoImage, 823, 600, 194, 84, 23),

    // consent screen and design choice; the centred labels span the picture
    screen(Id::GroupWarning),
    screen(Id::ImageBackWarning),
    plain(Id::ImageWarning, 212, 58, 1500, 1000),
    designLabel(Id::LabelWarningJp, 262, 130, 1400, 10),
    designLabel(Id::LabelWarningEn, 262, 180, 1400, 11),
    plain(Id::TextAreaWarning, 285, 250, 1350, 591, 12, 13),
    plain(Id::ButtonWarningAgree, 491, 894, 300, 94, 14),
    plain(Id::ButtonWarningDisagree, 1147, 894, 300, 94, 14),
    designLabel(Id::LabelWarningDelJa, 262, 860, 1400, 31, 0, 2),
    designLabel(Id::LabelWarningDelEn, 262, 910, 1400, 32, 0, 2),
    designLabel(Id::LabelDesignJp, 262, 386, 1400, 10),
    designLabel(Id::LabelDesignEn, 262, 419, 1400, 11),
    plain(Id::ButtonDesign1, 449, 740, 390, 126, 14),
    plain(Id::ButtonDesign2, 1104, 740, 390, 126, 14),
    step(R::EnglishConsentY, Id::TextAreaWarning),
};

// ---- Class 17: canvas 1920 x 1104 ------------------------------------------------------------------------
//
// As class 12, but the right column holds a tall Keyword button beside the search box, with web search and
// Search under the search box, and a tall Clear button beside help and copyright.
// clang-format off
constexpr ClassMetrics kClass17Metrics{
    40,   296, 1065,
    1143, 655, 736, 380,
    40,   293, 16,
    255,  176,
    208,  280,
    {30, 660, 1290}, 600, 95, 255,
    30,   1054,
    124,  1121, 1800, 230,
    0,    1064,
};
// clang-format on

constexpr DesignRow kClass17[] = {
    // main screen
    screen(Id::GroupMain),
    screen(Id::ImageBackMain),
    step(R::DetailView),
    plain(Id::ButtonLeft, 1510, 16, 185, 170, 6),
    plain(Id::ButtonRight, 1705, 16, 185, 170, 6),
    step(R::ResultStrip),
    // the counters in two rows beneath the arrows, right of the strip: under its last names they would
    // leave them one line of legible type on the 1024-wide screens
    plain(Id::ButtonKeyword, 1143, 320, 225, 155, 1),
    designLabel(Id::LabelResultExp, 1500, 190, 260, 7),
    designLabel(Id::LabelResults, 1760, 190, 130, 7),
    designLabel(Id::LabelPageExp, 1500, 252, 290, 7),
    designLabel(Id::LabelPage, 1790, 252, 100, 7),
    designLabel(Id::LabelSearchNote, 40, 1041, 1839, 5, 28),
    plain(Id::ButtonClear, 1143, 490, 225, 150, 1),
    plain(Id::ButtonGoogle, 1383, 385, 240, 90, 2),
    plain(Id::ButtonCopyright, 1638, 490, 241, 150, 2),
    plain(Id::ButtonHelp, 1383, 490, 240, 150, 2),
    plain(Id::TextInputMain, 1383, 320, 496, 60, 9),
    plain(Id::ButtonSearch, 1638, 385, 241, 90, 2),

    // keyword screen
    screen(Id::GroupKeyword),
    screen(Id::ImageBackKeyword),
    plain(Id::TextInputKeyword, 30, 16, 1239, 55, 9),
    plain(Id::ButtonSearchKey, 1357, 16, 210, 135, 1),
    plain(Id::ButtonClearKey, 1626, 16, 210, 135, 1),
    plain(Id::ButtonDisease1, 30, 100, 300, 90, 1, 30),
    plain(Id::ButtonDisease2, 345, 100, 300, 90, 1, 30),
    plain(Id::ButtonBui, 660, 100, 300, 90, 1),
    step(R::KeywordGrid),
    designLabel(Id::LabelInfDis1, 30, 200, 300, 27, 28),
    designLabel(Id::LabelInfDis2, 345, 200, 300, 27, 28),

    // large and full-screen views
    screen(Id::GroupBig),
    screen(Id::ImageBigBack),
    step(R::LargeView),
    screen(Id::GroupExBig),
    screen(Id::ImageExBigBack),
    step(R::FullScreenView),

    // help panel
    screen(Id::GroupHelp),
    screen(Id::ImageBackHelp),
    plain(Id::ButtonHelpClose, 10, 10, 90, 90, 26, 0, kXByVertical),
    {Id::TextAreaHelp, R::HelpText, 0, 110, 0, 0, 24, 0, 0, kYByHorizontal},

    // copyright panel: the name, version and copyright line centred in the picture
    screen(Id::GroupCopyright),
    screen(Id::ImageBackCopyright),
    plain(Id::ImageCopyright, 412, 215, 1016, 600),
    plain(Id::ButtonCopyClose, 436, 235, 76, 76, 21),
    designLabel(Id::LabelAppliNameJp1, 730, 350, 160, 15),
    designLabel(Id::LabelAppliNameJp2, 890, 358, 500, 16),
    designLabel(Id::LabelAplliNameEn, 595, 355, 800, 17),
    designLabel(Id::LabelVersion, 787, 440, 400, 18),
    designLabel(Id::LabelCopyright, 668, 540, 700, 19),
    plain(Id::ButtonHomepage, 680, 635, 480, 110, 20),

    // no-result panel
    screen(Id::GroupNoImage),
    screen(Id::ImageBackNoImage),
    plain(Id::ImageNoImage, 460, 262, 1000, 500),
    designLabel(Id::LabelNoImage, 470, 390, 980, 22, 0, 2),
    plain(Id::ButtonNoImage, 863, 610, 194, 84, 23),

    // consent screen and design choice
    screen(Id::GroupWarning),
    screen(Id::ImageBackWarning),
    plain(Id::ImageWarning, 212, 55, 1500, 980),
    designLabel(Id::LabelWarningJp, 262, 125, 1400, 10),
    designLabel(Id::LabelWarningEn, 262, 125, 1400, 11),
    plain(Id::TextAreaWarning, 285, 245, 1350, 580, 12, 13),
    plain(Id::ButtonWarningAgree, 491, 875, 300, 92, 14),
    plain(Id::ButtonWarningDisagree, 1147, 875, 300, 92, 14),
    designLabel(Id::LabelWarningDelJa, 262, 860, 1400, 31, 0, 2),
    designLabel(Id::LabelWarningDelEn, 262, 860, 1400, 32, 0, 2),
    designLabel(Id::LabelDesignJp, 262, 380, 1400, 10),
    designLabel(Id::LabelDesignEn, 262, 410, 1400, 11),
    plain(Id::ButtonDesign1, 449, 725, 390, 124, 14),
    plain(Id::ButtonDesign2, 1104, 725, 390, 124, 14),
    step(R::EnglishConsentY, Id::TextAreaWarning),
};

// ---- Class 15: canvas 1794 x 1080 ------------------------------------------------------------------------
//
// The arrangement of class 17 on the narrower canvas, but with the counters in two rows beneath the arrows,
// right of the strip: under its last names they would leave them one line on the 1280-wide screens.
// clang-format off
constexpr ClassMetrics kClass15Metrics{
    25,   274, 1034,
    1103, 633, 676, 358,
    25,   273, 16,
    235,  176,
    208,  260,
    {25, 615, 1205}, 560, 88, 250,
    30,   1054,
    124,  1121, 1800, 230,
    0,    1064,
};
// clang-format on

constexpr DesignRow kClass15[] = {
    // main screen
    screen(Id::GroupMain),
    screen(Id::ImageBackMain),
    step(R::DetailView),
    plain(Id::ButtonLeft, 1395, 16, 185, 165, 6),
    plain(Id::ButtonRight, 1590, 16, 185, 165, 6),
    step(R::ResultStrip),
    // the counters in two rows beneath the arrows, right of the strip, whose names have their two lines
    plain(Id::ButtonKeyword, 1103, 305, 220, 155, 1),
    designLabel(Id::LabelResultExp, 1385, 186, 275, 7),
    designLabel(Id::LabelResults, 1660, 186, 119, 7),
    designLabel(Id::LabelPageExp, 1385, 240, 315, 7),
    designLabel(Id::LabelPage, 1700, 240, 79, 7),
    designLabel(Id::LabelSearchNote, 25, 997, 1754, 5, 28),
    plain(Id::ButtonClear, 1103, 470, 220, 150, 1),
    plain(Id::ButtonGoogle, 1338, 378, 213, 82, 2),
    plain(Id::ButtonCopyright, 1566, 470, 213, 150, 2),
    plain(Id::ButtonHelp, 1338, 470, 213, 150, 2),
    plain(Id::TextInputMain, 1338, 305, 441, 66, 9),
    plain(Id::ButtonSearch, 1566, 378, 213, 82, 2),

    // keyword screen
    screen(Id::GroupKeyword),
    screen(Id::ImageBackKeyword),
    plain(Id::TextInputKeyword, 25, 14, 1160, 55, 9),
    plain(Id::ButtonSearchKey, 1265, 14, 240, 130, 1),
    plain(Id::ButtonClearKey, 1525, 14, 240, 130, 1),
    plain(Id::ButtonDisease1, 25, 94, 350, 88, 1, 30),
    plain(Id::ButtonDisease2, 390, 94, 350, 88, 1, 30),
    plain(Id::ButtonBui, 755, 94, 350, 88, 1),
    step(R::KeywordGrid),
    designLabel(Id::LabelInfDis1, 25, 192, 350, 27, 28),
    designLabel(Id::LabelInfDis2, 390, 192, 350, 27, 28),

    // large and full-screen views
    screen(Id::GroupBig),
    screen(Id::ImageBigBack),
    step(R::LargeView),
    screen(Id::GroupExBig),
    screen(Id::ImageExBigBack),
    step(R::FullScreenView),

    // help panel
    screen(Id::GroupHelp),
    screen(Id::ImageBackHelp),
    plain(Id::ButtonHelpClose, 10, 10, 90, 90, 26, 0, kXByVertical),
    {Id::TextAreaHelp, R::HelpText, 0, 110, 0, 0, 24, 0, 0, kYByHorizontal},

    // copyright panel
    screen(Id::GroupCopyright),
    screen(Id::ImageBackCopyright),
    plain(Id::ImageCopyright, 385, 210, 1024, 600),
    plain(Id::ButtonCopyClose, 410, 230, 76, 76, 21),
    designLabel(Id::LabelAppliNameJp1, 624, 345, 215, 15),
    designLabel(Id::LabelAppliNameJp2, 845, 352, 520, 16),
    designLabel(Id::LabelAplliNameEn, 445, 345, 950, 17),
    designLabel(Id::LabelVersion, 730, 440, 400, 18),
    designLabel(Id::LabelCopyright, 580, 520, 700, 19),
    plain(Id::ButtonHomepage, 657, 630, 480, 90, 20),

    // no-result panel
    screen(Id::GroupNoImage),
    screen(Id::ImageBackNoImage),
    plain(Id::ImageNoImage, 458, 255, 878, 500),
    designLabel(Id::LabelNoImage, 468, 380, 858, 22, 0, 2),
    plain(Id::ButtonNoImage, 800, 600, 194, 84, 23),

    // consent screen and design choice
    screen(Id::GroupWarning),
    screen(Id::ImageBackWarning),
    plain(Id::ImageWarning, 198, 54, 1400, 970),
    designLabel(Id::LabelWarningJp, 248, 120, 1300, 10),
    designLabel(Id::LabelWarningEn, 248, 170, 1300, 11),
    plain(Id::TextAreaWarning, 266, 240, 1262, 560, 12, 13),
    plain(Id::ButtonWarningAgree, 459, 860, 280, 90, 14),
    plain(Id::ButtonWarningDisagree, 1055, 860, 280, 90, 14),
    designLabel(Id::LabelWarningDelJa, 248, 830, 1300, 31, 0, 2),
    designLabel(Id::LabelWarningDelEn, 248, 830, 1300, 32, 0, 2),
    designLabel(Id::LabelDesignJp, 248, 370, 1300, 10),
    designLabel(Id::LabelDesignEn, 248, 400, 1300, 11),
    plain(Id::ButtonDesign1, 420, 710, 364, 120, 14),
    plain(Id::ButtonDesign2, 1010, 710, 364, 120, 14),
    step(R::EnglishConsentY, Id::TextAreaWarning),
};

// ---- Class 19: canvas 2048 x 1440 ------------------------------------------------------------------------
//
// The search box runs across the left under the strip with Search to its right and the main picture below.
// At the right: the arrows, the page counter above the hit counter, then a column of web search, help and
// copyright beside Keyword and Clear stacked; the explanation text at the bottom right.
// clang-format off
constexpr ClassMetrics kClass19Metrics{
    30,   470, 1272,
    1328, 893, 693, 467,
    30,   309, 24,
    290,  201,
    245,  300,
    {30, 702, 1374}, 640, 121, 340,
    30,   1054,
    124,  1121, 1800, 230,
    0,    1421,
};
// clang-format on

constexpr DesignRow kClass19[] = {
    // main screen
    screen(Id::GroupMain),
    screen(Id::ImageBackMain),
    step(R::DetailView),
    plain(Id::ButtonLeft, 1600, 24, 200, 200, 6),
    plain(Id::ButtonRight, 1820, 24, 200, 200, 6),
    step(R::ResultStrip),
    plain(Id::ButtonKeyword, 1690, 380, 331, 240, 1),
    designLabel(Id::LabelPageExp, 1600, 240, 260, 7),
    designLabel(Id::LabelPage, 1860, 240, 160, 7),
    designLabel(Id::LabelResultExp, 1600, 300, 260, 7),
    designLabel(Id::LabelResults, 1860, 300, 160, 7),
    designLabel(Id::LabelSearchNote, 30, 1366, 1991, 5, 28),
    plain(Id::ButtonClear, 1690, 635, 331, 240, 1),
    plain(Id::ButtonGoogle, 1328, 380, 340, 150, 2),
    plain(Id::ButtonCopyright, 1328, 704, 340, 150, 2),
    plain(Id::ButtonHelp, 1328, 542, 340, 150, 2),
    // the search box and Search below the two lines of the strip's names
    plain(Id::TextInputMain, 30, 315, 1040, 100, 9),
    plain(Id::ButtonSearch, 1090, 310, 212, 110, 1),

    // keyword screen
    screen(Id::GroupKeyword),
    screen(Id::ImageBackKeyword),
    plain(Id::TextInputKeyword, 30, 24, 1330, 80, 9),
    plain(Id::ButtonSearchKey, 1400, 24, 300, 170, 1),
    plain(Id::ButtonClearKey, 1720, 24, 300, 170, 1),
    plain(Id::ButtonDisease1, 30, 130, 360, 110, 1, 30),
    plain(Id::ButtonDisease2, 410, 130, 360, 110, 1, 30),
    plain(Id::ButtonBui, 790, 130, 360, 110, 1),
    step(R::KeywordGrid),
    designLabel(Id::LabelInfDis1, 30, 260, 360, 27, 28),
    designLabel(Id::LabelInfDis2, 410, 260, 360, 27, 28),

    // large and full-screen views
    screen(Id::GroupBig),
    screen(Id::ImageBigBack),
    step(R::LargeView),
    screen(Id::GroupExBig),
    screen(Id::ImageExBigBack),
    step(R::FullScreenView),

    // help panel
    screen(Id::GroupHelp),
    screen(Id::ImageBackHelp),
    plain(Id::ButtonHelpClose, 10, 10, 110, 110, 26, 0, kXByVertical),
    {Id::TextAreaHelp, R::HelpText, 0, 130, 0, 0, 24, 0, 0, kYByHorizontal},

    // copyright panel
    screen(Id::GroupCopyright),
    screen(Id::ImageBackCopyright),
    plain(Id::ImageCopyright, 224, 260, 1600, 860),
    plain(Id::ButtonCopyClose, 250, 285, 100, 100, 21),
    designLabel(Id::LabelAppliNameJp1, 704, 440, 290, 15),
    designLabel(Id::LabelAppliNameJp2, 1000, 462, 500, 16),
    designLabel(Id::LabelAplliNameEn, 416, 440, 1300, 17),
    designLabel(Id::LabelVersion, 789, 600, 500, 18),
    designLabel(Id::LabelCopyright, 604, 730, 900, 19),
    plain(Id::ButtonHomepage, 724, 900, 600, 140, 20),

    // no-result panel
    screen(Id::GroupNoImage),
    screen(Id::ImageBackNoImage),
    plain(Id::ImageNoImage, 224, 360, 1600, 720),
    designLabel(Id::LabelNoImage, 254, 535, 1540, 22, 0, 2),
    plain(Id::ButtonNoImage, 874, 880, 300, 130, 23),

    // consent screen and design choice
    screen(Id::GroupWarning),
    screen(Id::ImageBackWarning),
    plain(Id::ImageWarning, 124, 60, 1800, 1320),
    designLabel(Id::LabelWarningJp, 174, 120, 1700, 10),
    designLabel(Id::LabelWarningEn, 174, 140, 1700, 11),
    plain(Id::TextAreaWarning, 224, 250, 1600, 820, 12, 13),
    plain(Id::ButtonWarningAgree, 424, 1110, 520, 130, 14),
    plain(Id::ButtonWarningDisagree, 1104, 1110, 520, 130, 14),
    designLabel(Id::LabelWarningDelJa, 224, 1100, 1600, 31, 0, 2),
    designLabel(Id::LabelWarningDelEn, 224, 1100, 1600, 32, 0, 2),
    designLabel(Id::LabelDesignJp, 174, 500, 1700, 10),
    designLabel(Id::LabelDesignEn, 174, 500, 1700, 11),
    plain(Id::ButtonDesign1, 424, 850, 520, 170, 14),
    plain(Id::ButtonDesign2, 1104, 850, 520, 170, 14),
    step(R::EnglishConsentY, Id::TextAreaWarning),
};

// The English consent text: class 12 and 19 at the y of their design, the others in the same place; each
// ends above the row of Agree and Disagree and the refusal notice.
constexpr ClassDesign kClassDesigns[] = {
    {12, kClass12Metrics, kClass12, 337, 510},
    {17, kClass17Metrics, kClass17, 320, 530},
    {15, kClass15Metrics, kClass15, 318, 505},
    {19, kClass19Metrics, kClass19, 430, 640},
};

}  // namespace

const ClassDesign* findClassDesign(int hardType)
{
    for (const ClassDesign& d : kClassDesigns) {
        if (d.hardType == hardType) {
            return &d;
        }
    }
    return nullptr;
}

std::span<const ClassDesign> classDesigns()
{
    return kClassDesigns;
}

}  // namespace orv
