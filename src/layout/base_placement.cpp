#include "layout/base_placement.h"

#include "app/orv.h"

namespace orv {

namespace {

constexpr int kNoFont = 0;

// The placement every screen has before a layout runs, drawn for a 1280 x 800 screen: the result
// strip across the top left, the page arrows top right with the counters beneath, the main picture on
// the left, the explanation text lower right and the buttons between. Device pixels; font sizes in
// pixels (0: the control shows no text).
constexpr BasePlacement kBasePlacement[] = {
    // panels
    {"GroupMain", 0, 0, 1280, 800, kNoFont},
    {"GroupKeyword", 0, 0, 1280, 800, kNoFont},
    {"GroupBig", 0, 0, 1280, 800, kNoFont},
    {"GroupExBig", 0, 0, 1280, 800, kNoFont},
    {"GroupNoImage", 0, 0, 1280, 800, kNoFont},
    {"GroupCopyright", 0, 0, 1280, 800, kNoFont},
    {"GroupWarning", 0, 0, 1280, 800, kNoFont},
    {"GroupHelp", 0, 0, 1280, 800, kNoFont},

    // main screen
    {"ImageBackMain", 0, 0, 1280, 800, kNoFont},
    {"ImageS1", 28, 6, 170, 118, kNoFont},
    {"ImageS2", 220, 6, 170, 118, kNoFont},
    {"ImageS3", 412, 6, 170, 118, kNoFont},
    {"ImageS4", 604, 6, 170, 118, kNoFont},
    {"ImageS5", 796, 6, 170, 118, kNoFont},
    {"Disease1", 28, 130, 170, 24, 14},
    {"Disease2", 220, 130, 170, 24, 14},
    {"Disease3", 412, 130, 170, 24, 14},
    {"Disease4", 604, 130, 170, 24, 14},
    {"Disease5", 796, 130, 170, 24, 14},
    {"ButtonLeft", 1004, 6, 120, 110, 30},
    {"ButtonRight", 1132, 6, 120, 110, 30},
    {"LabelResultExp", 1004, 124, 130, 28, 18},
    {"LabelResults", 1140, 124, 112, 28, 20},
    {"LabelPageExp", 1004, 156, 130, 28, 18},
    {"LabelPage", 1140, 156, 112, 28, 20},
    {"RadioButton1", 1004, 188, 120, 16, 12},
    {"RadioButton2", 1132, 188, 120, 16, 12},
    {"ImageMain", 28, 206, 710, 492, kNoFont},
    {"ButtonKeyword", 765, 212, 150, 120, 20},
    {"TextInputMain", 930, 212, 320, 46, 18},
    {"ButtonGoogle", 930, 268, 152, 64, 15},
    {"ButtonSearch", 1098, 268, 152, 64, 20},
    {"ButtonClear", 765, 346, 150, 120, 20},
    {"ButtonHelp", 930, 346, 152, 120, 15},
    {"ButtonCopyright", 1098, 346, 152, 120, 15},
    {"TextAreaMain", 765, 484, 484, 227, 17},

    // keyword screen
    {"ImageBackKeyword", 0, 0, 1280, 800, kNoFont},
    {"TextInputKeyword", 18, 14, 800, 52, 20},
    {"ButtonSearchKey", 838, 14, 200, 122, 22},
    {"ButtonClearKey", 1058, 14, 200, 122, 22},
    {"ButtonDisease1", 18, 76, 180, 60, 18},
    {"ButtonDisease2", 210, 76, 180, 60, 18},
    {"ButtonBui", 402, 76, 180, 60, 18},
    {"LabelInfDis1", 18, 144, 180, 26, 14},
    {"LabelInfDis2", 210, 144, 180, 26, 14},
    {"BK01", 18, 215, 405, 61, 18},
    {"BK02", 18, 276, 405, 61, 18},
    {"BK03", 18, 337, 405, 61, 18},
    {"BK04", 18, 398, 405, 61, 18},
    {"BK05", 18, 459, 405, 61, 18},
    {"BK06", 18, 520, 405, 61, 18},
    {"BK07", 18, 581, 405, 61, 18},
    {"BK08", 18, 642, 405, 61, 18},
    {"BK09", 438, 215, 405, 61, 18},
    {"BK10", 438, 276, 405, 61, 18},
    {"BK11", 438, 337, 405, 61, 18},
    {"BK12", 438, 398, 405, 61, 18},
    {"BK13", 438, 459, 405, 61, 18},
    {"BK14", 438, 520, 405, 61, 18},
    {"BK15", 438, 581, 405, 61, 18},
    {"BK16", 438, 642, 405, 61, 18},
    {"BK17", 858, 215, 405, 61, 18},
    {"BK18", 858, 276, 405, 61, 18},
    {"BK19", 858, 337, 405, 61, 18},
    {"BK20", 858, 398, 405, 61, 18},
    {"BK21", 858, 459, 405, 61, 18},
    {"BK22", 858, 520, 405, 61, 18},
    {"BK23", 858, 581, 405, 61, 18},
    {"BK24", 858, 642, 405, 61, 18},

    // large view: picture at 470:326, centred
    {"ImageBigBack", 0, 0, 1280, 800, kNoFont},
    {"ImageBig", 236.5, 10, 807, 560, kNoFont},
    {"TextAreaBig", 40, 586, 1200, 200, 18},

    // full-screen view: picture at 470:326, centred, at the top
    {"ImageExBigBack", 0, 0, 1280, 800, kNoFont},
    {"ImageExBig", 63.5, 0, 1153, 800, kNoFont},

    // no-result panel
    {"ImageBackNoImage", 0, 0, 1280, 800, kNoFont},
    {"ImageNoImage", 351, 200, 578, 400, kNoFont},
    {"LabelNoImage", 381, 330, 518, 96, 26},
    {"ButtonNoImage", 560, 470, 160, 64, 22},

    // copyright panel
    {"ImageBackCopyright", 0, 0, 1280, 800, kNoFont},
    {"ImageCopyright", 232, 146, 816, 508, kNoFont},
    {"ButtonCopyClose", 248, 162, 56, 56, 24},
    {"LabelAppliNameJp1", 330, 250, 150, 52, 40},
    {"LabelAppliNameJp2", 480, 256, 460, 46, 34},
    {"LabelAplliNameEn", 330, 250, 620, 52, 38},
    {"LabelVersion", 330, 330, 400, 34, 22},
    {"LabelCopyright", 330, 410, 620, 34, 20},
    {"ButtonHomepage", 520, 520, 240, 70, 20},

    // consent screen
    {"ImageBackWarning", 0, 0, 1280, 800, kNoFont},
    {"ImageWarning", 141, 36, 1000, 709, kNoFont},
    {"LabelWarningJp", 190, 66, 900, 52, 34},
    {"LabelWarningEn", 190, 66, 900, 52, 34},
    {"TextAreaWarning", 190, 132, 900, 376, 18},
    {"ButtonWarningAgree", 330, 652, 260, 70, 22},
    {"ButtonWarningDisagree", 690, 652, 260, 70, 22},
    {"LabelWarningDelJa", 190, 652, 900, 40, 22},
    {"LabelWarningDelEn", 190, 652, 900, 40, 22},
    {"LabelDesignJp", 190, 250, 900, 50, 34},
    {"LabelDesignEn", 190, 250, 900, 50, 34},
    {"ButtonDesign1", 300, 420, 300, 96, 24},
    {"ButtonDesign2", 680, 420, 300, 96, 24},

    // help panel
    {"ImageBackHelp", 0, 0, 1280, 800, kNoFont},
    {"ButtonHelpClose", 8, 4, 80, 44, 22},
    {"TextAreaHelp", 0, 52, 1280, 748, 18},
    {"LabelErrorMes", 80, 340, 1120, 80, 32},
};

}  // namespace

std::span<const BasePlacement> basePlacementTable()
{
    return kBasePlacement;
}

void applyBasePlacement(Orv& orv)
{
    for (const BasePlacement& row : kBasePlacement) {
        Control* c = orv.control(QLatin1String(row.control));
        Q_ASSERT(c != nullptr);
        if (c == nullptr) {
            continue;
        }
        c->setGeometry(row.x, row.y, row.width, row.height);
        if (row.fontSize != kNoFont) {
            c->fontSize = row.fontSize;
        }
    }
}

}  // namespace orv
