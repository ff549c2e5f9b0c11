#include "app/orv.h"
#include "model/look.h"

#include "keywords/keywords.h"

namespace orv {
namespace {

constexpr const char* kButtonGrey = "#CCCCCC";
constexpr const char* kClearGrey = "#BBBBBB";
constexpr const char* kBlack = palette::kBlack;
constexpr const char* kLightTextBackground = "#EEEEEE";

// One restyled control of design 1; nullptr leaves a property as it is.
struct RestyleRow {
    Control Orv::*control;
    const char* faceColor;
    const char* textColor;
    const char* backgroundColor;
    const char* image;
};

// Design 1, in the order it is applied, up to the keyword grid.
constexpr RestyleRow kMainScreenRestyle[] = {
    {&Orv::ButtonSearch, kButtonGrey, kBlack, nullptr, nullptr},
    {&Orv::ButtonKeyword, kButtonGrey, kBlack, nullptr, nullptr},
    {&Orv::ButtonClear, kClearGrey, kBlack, nullptr, nullptr},
    {&Orv::ButtonGoogle, kButtonGrey, kBlack, nullptr, nullptr},
    {&Orv::ButtonHelp, kButtonGrey, kBlack, nullptr, nullptr},
    {&Orv::ButtonCopyright, kButtonGrey, kBlack, nullptr, nullptr},
    {&Orv::ImageS1, nullptr, nullptr, nullptr, "Back1a.jpg"},
    {&Orv::ImageS2, nullptr, nullptr, nullptr, "Back1a.jpg"},
    {&Orv::ImageS3, nullptr, nullptr, nullptr, "Back1a.jpg"},
    {&Orv::ImageS4, nullptr, nullptr, nullptr, "Back1a.jpg"},
    {&Orv::ImageS5, nullptr, nullptr, nullptr, "Back1a.jpg"},
    {&Orv::ImageMain, nullptr, nullptr, nullptr, "Back2a.jpg"},
    {&Orv::TextAreaMain, nullptr, kBlack, kLightTextBackground, nullptr},
    {&Orv::ImageBackMain, nullptr, nullptr, nullptr, "ImageBackMain3a.jpg"},
};

// Design 1 after the keyword grid.
constexpr RestyleRow kOtherScreensRestyle[] = {
    {&Orv::ButtonSearchKey, kButtonGrey, kBlack, nullptr, nullptr},
    {&Orv::ButtonClearKey, kButtonGrey, kBlack, nullptr, nullptr},
    {&Orv::ImageBackKeyword, nullptr, nullptr, nullptr, "ImageBackKeyword3b.jpg"},
    {&Orv::ImageBackHelp, nullptr, nullptr, nullptr, "ImageBackHelp2a.jpg"},
    {&Orv::ImageBigBack, nullptr, nullptr, nullptr, "ImageBackMain3.jpg"},
    {&Orv::TextAreaBig, nullptr, kBlack, kLightTextBackground, nullptr},
    {&Orv::ImageCopyright, nullptr, nullptr, nullptr, "ImageCopyMain2a.jpg"},
    {&Orv::ImageNoImage, nullptr, nullptr, nullptr, "ImageNoImage2a.jpg"},
};

void setIfGiven(std::optional<QString>& property, const char* value)
{
    if (value != nullptr) {
        property = QString::fromLatin1(value);
    }
}

template <std::size_t N>
void restyle(Orv& orv, const RestyleRow (&rows)[N])
{
    for (const RestyleRow& row : rows) {
        Control& c = orv.*row.control;
        setIfGiven(c.faceColor, row.faceColor);
        setIfGiven(c.textColor, row.textColor);
        setIfGiven(c.backgroundColor, row.backgroundColor);
        setIfGiven(c.image, row.image);
    }
}

// Skins of the grid by button range (BK01 is 1).
struct SkinSpan {
    int first;
    int last;
    const char* skin;
};

constexpr SkinSpan kDiseaseSkins[] = {{1, 24, kSkinKey1}};
constexpr SkinSpan kBodySiteSkins[] = {
    {1, 10, kSkinKey3},   // body sites
    {11, 14, kSkinKey9},  // blank buttons
    {15, 24, kSkinKey2},  // topic terms, symptoms and attributes
};

template <std::size_t N>
void skinGrid(Orv& orv, const SkinSpan (&spans)[N])
{
    for (const SkinSpan& span : spans) {
        for (int button = span.first; button <= span.last; ++button) {
            orv.keywordButton(button).skin = QString::fromLatin1(span.skin);
        }
    }
}

void restyleKeywordGrid(Orv& orv)
{
    orv.pr_set_button1();
    for (int button = 1; button <= 24; ++button) {
        orv.keywordButton(button).textColor = QString::fromLatin1(kBlack);
    }
    // The grid shows panel 1 when the keyword screen first opens.
    for (int button : headButtons(1)) {
        orv.keywordButton(button).skin = QString::fromLatin1(kSkinKey2);
    }
}

}  // namespace

void Orv::pr_set_button1()
{
    skinGrid(*this, kDiseaseSkins);
}
void Orv::pr_set_button3()
{
    skinGrid(*this, kBodySiteSkins);
}

QStringList newDesignPictures()
{
    QStringList names;
    for (const auto& rows : {std::span<const RestyleRow>(kMainScreenRestyle),
                             std::span<const RestyleRow>(kOtherScreensRestyle)}) {
        for (const RestyleRow& row : rows) {
            if (row.image != nullptr && !names.contains(QLatin1String(row.image))) {
                names << QString::fromLatin1(row.image);
            }
        }
    }
    return names;
}

void Orv::ButtonDesign1_clickHandler()
{
    PB_GAMEN_MODE = kPreviousDesign;
    GroupWarning.visible = false;
    GroupMain.visible = true;
}

void Orv::ButtonDesign2_clickHandler()
{
    PB_GAMEN_MODE = kNewDesign;
    restyle(*this, kMainScreenRestyle);
    restyleKeywordGrid(*this);
    restyle(*this, kOtherScreensRestyle);
    GroupWarning.visible = false;
    GroupMain.visible = true;
}

}  // namespace orv
