#include "control_names.h"
#include "app/orv.h"
#include "started_front_end.h"
#include "utf8.h"

#include <QAccessible>
#include <QWidget>

#include <gtest/gtest.h>

using orv::testing::u;

namespace {

using Started = orv::testing::StartedFrontEnd;

QString spokenName(const Started& s, const char* control)
{
    QAccessibleInterface* a =
        QAccessible::queryAccessibleInterface(s.frontEnd->widget(orv::testing::idOf(control)));
    return a == nullptr ? QStringLiteral("<none>") : a->text(QAccessible::Name);
}

QString spokenDescription(const Started& s, const char* control)
{
    QAccessibleInterface* a =
        QAccessible::queryAccessibleInterface(s.frontEnd->widget(orv::testing::idOf(control)));
    return a == nullptr ? QStringLiteral("<none>") : a->text(QAccessible::Description);
}

void searchFor(orv::Orv& orv, const QString& words)
{
    orv.ButtonWarningAgree_clickHandler();
    orv.ButtonDesign1_clickHandler();
    orv.typeText(QStringLiteral("TextInputMain"), words);
    orv.ButtonSearch_clickHandler();
}

}  // namespace

TEST(Accessibility, EveryControlHasANameAndEveryTappableOneSaysWhatItDoes)
{
    Started s;
    for (const orv::Control* c : s.app->controls()) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(s.frontEnd->widget(c->id));
        ASSERT_NE(a, nullptr) << orv::nameOf(c->id).toStdString();
        EXPECT_FALSE(a->text(QAccessible::Name).isEmpty()) << orv::nameOf(c->id).toStdString();
        EXPECT_NE(a->text(QAccessible::Name), orv::nameOf(c->id))
            << "a screen reader would read the code name of " << orv::nameOf(c->id).toStdString();
        const bool tappable = s.app->hasTapHandler(c->id) || c->kind() == orv::ControlKind::TextInput;
        if (tappable) {
            EXPECT_FALSE(a->text(QAccessible::Description).isEmpty()) << orv::nameOf(c->id).toStdString();
        }
    }
}

TEST(Accessibility, SlotsAndCountersNameWhatTheyShowInTheContentLanguage)
{
    Started s([](orv::Orv& orv) { searchFor(orv, u("湿疹")); });
    EXPECT_EQ(spokenName(s, "ImageS1"), u("湿疹"));
    EXPECT_EQ(spokenName(s, "ImageS2"), u("空の結果欄"));
    EXPECT_EQ(spokenName(s, "LabelResults"), u("1件"));
    EXPECT_EQ(spokenName(s, "LabelPage"), u("1ページ目"));
    EXPECT_EQ(spokenName(s, "ButtonRight"), u("次のページ"));

    s.app->RadioButton2_clickHandler();  // English
    s.frontEnd->mirror();
    EXPECT_EQ(spokenName(s, "ImageS1"), "Empty result slot") << "the switch blanks the strip";
    EXPECT_EQ(spokenName(s, "ButtonRight"), "Next page");
    EXPECT_EQ(spokenDescription(s, "ImageS1"), "Tap to show this disease's photo and explanation.");

    s.app->typeText(QStringLiteral("TextInputMain"), QStringLiteral("eczema"));
    s.app->ButtonSearch_clickHandler();
    s.app->ImageS1_clickHandler();
    s.frontEnd->mirror();
    EXPECT_EQ(spokenName(s, "ImageS1"), "Eczema");
    EXPECT_EQ(spokenName(s, "LabelResults"), "1 hit");
    EXPECT_EQ(spokenName(s, "LabelPage"), "page 1");
    EXPECT_EQ(spokenName(s, "ImageMain"), "Photo: eczema");
}
