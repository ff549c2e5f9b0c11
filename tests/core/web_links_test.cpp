/*
 * Tests which web addresses the buttons and explanation records open. A fixture brings the
 * application to its main screen with two filled result slots, the tests call the click handlers
 * as a user would press them, and the fake platform records each opened address with its
 * new-window flag. The language the system started with and the language the content was switched
 * to are varied separately, because they decide different parts of an address.
 */
#include "screens/web_links.h"
#include "search_fixture.h"

#include <gtest/gtest.h>

using orv::Orv;
using orv::testing::SearchApp;

namespace {

// For literals with Japanese text: fromLatin1 would turn each UTF-8 byte into a character of its
// own. The expected addresses are pure ASCII, so fromLatin1 is enough for them.
QString u(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// Started on a system language, on the main screen, with one ordinary entry in slot 0 and an
// explanation record in slot 1.
struct LinksApp : SearchApp {
    // The handlers lead from the start screens to the main screen. The slots are filled only after
    // that, directly and without a search. An empty PB_EXP marks slot 0 as an ordinary entry,
    // while the page name in slot 1 makes it an explanation record.
    explicit LinksApp(const char* systemLanguage) : SearchApp(QString::fromLatin1(systemLanguage))
    {
        start();
        app->ButtonWarningAgree_clickHandler();
        app->ButtonDesign1_clickHandler();
        app->PB_IMAGE = {"d01a.jpg", "exp01.jpg", "", "", ""};
        app->PB_TEXT = {"d01.txt", "exp01.txt", "", "", ""};
        app->PB_EXP = {"", "sk01.htm", "", "", ""};
    }
    // The entry of that name shown in the detail view.
    Orv& show(const QString& disease)
    {
        // The name has to be in the slot before the click, which brings slot 0 into the detail
        // view.
        app->PB_DISEASE[0] = disease;
        app->ImageS1_clickHandler();
        return *app;
    }
    // Keeps the order of opening but drops the new-window flag; tests that care about the flag
    // read platform.opened themselves.
    [[nodiscard]] QStringList openedUrls() const
    {
        QStringList urls;
        for (const auto& opened : platform.opened) {
            urls.append(opened.url);
        }
        return urls;
    }
};

enum class Switch { None, ToJapanese, ToEnglish };

// None clicks nothing at all. That differs from choosing the current language again, which also
// ends the showing of an entry.
void switchLanguage(Orv& app, Switch to)
{
    if (to == Switch::ToJapanese) {
        app.RadioButton1_clickHandler();
    } else if (to == Switch::ToEnglish) {
        app.RadioButton2_clickHandler();
    }
}

}  // namespace

TEST(WebLinks, WebSearchForTheShownEntry)
{
    struct Case {
        const char* systemLanguage;
        Switch contentSwitch;
        const char* disease;
        const char* url;
    };
    // The term is the name up to its first cut parenthesis, without the space before it: "herpes
    // zoster (shingles)" gives "herpes zoster", then "herpes-zoster". English content cuts at "(",
    // Japanese content at the full-width one, and whatever follows the closing parenthesis goes
    // too. The lr and hl codes come from the system language, and "fr" gets "en".
    const Case cases[] = {
        // the full-width addition is cut in Japanese; the term is UTF-8, percent-encoded
        {"ja", Switch::None, "帯状疱疹（ヘルペス）",
         "https://www.google.com/search?num=100&lr=ja&hl=ja&q=%E5%B8%AF%E7%8A%B6%E7%96%B1%E7%96%B9"},
        // ASCII parentheses belong to a Japanese term; spaces become "-", "&" stays part of the term
        {"ja", Switch::None, "湿疹(手) & かぶれ",
         "https://www.google.com/search?num=100&lr=ja&hl=ja&q="
         "%E6%B9%BF%E7%96%B9%28%E6%89%8B%29-%26-%E3%81%8B%E3%81%B6%E3%82%8C"},
        {"en", Switch::None, "herpes zoster (shingles)",
         "https://www.google.com/search?num=100&lr=en&hl=en&q=herpes-zoster"},
        {"fr", Switch::None, "hand, foot & mouth disease",
         "https://www.google.com/search?num=100&lr=en&hl=en&q=hand%2C-foot-%26-mouth-disease"},
        {"en", Switch::None, "C++ rash #2 (a=b)",
         "https://www.google.com/search?num=100&lr=en&hl=en&q=C%2B%2B-rash-%232"},
        // the code stays the start one after a switch; the parenthesis rule follows the content
        {"ja", Switch::ToEnglish, "tinea corporis (ringworm)",
         "https://www.google.com/search?num=100&lr=ja&hl=ja&q=tinea-corporis"},
        {"en", Switch::ToJapanese, "白癬（水虫） 足",
         "https://www.google.com/search?num=100&lr=en&hl=en&q=%E7%99%BD%E7%99%AC"},
        // a full-width space is no ASCII space: it is kept, encoded
        {"ja", Switch::None, "尋常性　乾癬",
         "https://www.google.com/"
         "search?num=100&lr=ja&hl=ja&q=%E5%B0%8B%E5%B8%B8%E6%80%A7%E3%80%80%E4%B9%BE%E7%99%AC"},
    };
    for (const Case& c : cases) {
        LinksApp given(c.systemLanguage);
        // The switch comes before show(), since a switch afterwards would leave no shown entry to
        // search for.
        switchLanguage(*given.app, c.contentSwitch);
        Orv& app = given.show(u(c.disease));
        app.ButtonGoogle_clickHandler();
        SCOPED_TRACE(c.disease);
        // An assertion rather than an expectation, because the next lines read element 0.
        ASSERT_EQ(given.platform.opened.size(), 1);
        EXPECT_EQ(given.platform.opened[0].url, QString::fromLatin1(c.url));
        EXPECT_FALSE(given.platform.opened[0].newWindow);
    }
}

// Each case brings the application into a state without a shown entry. The button must then do
// nothing, and without a message.
TEST(WebLinks, WebSearchOpensNothingWhileNoEntryIsShown)
{
    struct Case {
        const char* name;
        std::function<void(LinksApp&)> before;
    };
    const Case cases[] = {
        {"after start-up", [](LinksApp&) {}},
        {"after Clear",
         [](LinksApp& g) {
             g.show(u("乾癬"));
             g.app->ButtonClear_clickHandler();
         }},
        {"after a switch to English",
         [](LinksApp& g) {
             g.show(u("乾癬"));
             g.app->RadioButton2_clickHandler();
         }},
        {"after a switch to the same language",
         [](LinksApp& g) {
             g.show(u("乾癬"));
             g.app->RadioButton1_clickHandler();
         }},
        {"after an explanation record only", [](LinksApp& g) { g.app->ImageS2_clickHandler(); }},
    };
    for (const Case& c : cases) {
        LinksApp given("ja");
        c.before(given);
        // Counted after the preparation, because the explanation record opens a page of its own;
        // comparing with zero would fail in that case.
        const qsizetype before = given.platform.opened.size();
        given.app->ButtonGoogle_clickHandler();
        SCOPED_TRACE(c.name);
        EXPECT_EQ(given.platform.opened.size(), before);
        EXPECT_TRUE(given.app->messages.isEmpty());
    }
}

// Opening the explanation record in slot 1 must not replace the entry the search uses. The list
// also fixes the order: the explanation page first, then the search for the entry shown before it.
TEST(WebLinks, WebSearchKeepsToTheShownEntryAfterAnExplanationRecord)
{
    LinksApp given("ja");
    Orv& app = given.show(u("乾癬"));
    app.ImageS2_clickHandler();
    app.ButtonGoogle_clickHandler();
    EXPECT_EQ(given.openedUrls(),
              (QStringList{"https://atlas.example.org/hp/sk01.htm",
                           "https://www.google.com/search?num=100&lr=ja&hl=ja&q=%E4%B9%BE%E7%99%AC"}));
}

// Only the system language counts: "ja" gets the root page, other languages the English index, and
// switching the content changes neither.
TEST(WebLinks, HomePageFollowsTheSystemLanguage)
{
    struct Case {
        const char* systemLanguage;
        Switch contentSwitch;
        const char* url;
    };
    const Case cases[] = {
        {"ja", Switch::None, "https://atlas.example.org/"},
        {"ja", Switch::ToEnglish, "https://atlas.example.org/"},
        {"en", Switch::None, "https://atlas.example.org/index_eng.htm"},
        {"en", Switch::ToJapanese, "https://atlas.example.org/index_eng.htm"},
        {"de", Switch::None, "https://atlas.example.org/index_eng.htm"},
    };
    for (const Case& c : cases) {
        LinksApp given(c.systemLanguage);
        switchLanguage(*given.app, c.contentSwitch);
        // This click opens no address itself, so exactly one is expected after both.
        given.app->ButtonCopyright_clickHandler();
        given.app->ButtonHomepage_clickHandler();
        SCOPED_TRACE(c.systemLanguage);
        ASSERT_EQ(given.platform.opened.size(), 1);
        EXPECT_EQ(given.platform.opened[0].url, QString::fromLatin1(c.url));
        EXPECT_FALSE(given.platform.opened[0].newWindow);
    }
}

TEST(WebLinks, BrowserThatCannotBeReachedChangesNothing)
{
    LinksApp given("ja");
    given.platform.browserWorks = false;
    Orv& app = given.show(u("乾癬"));
    app.ButtonGoogle_clickHandler();
    app.ButtonCopyright_clickHandler();
    app.ButtonHomepage_clickHandler();
    EXPECT_TRUE(app.messages.isEmpty());
    EXPECT_TRUE(app.PB_TAB[0]);
    EXPECT_EQ(app.PB_TAB_BIG[0], u("乾癬"));
    EXPECT_TRUE(app.GroupCopyright.visible);
}

TEST(WebLinks, RemotePageNameStaysOneSegmentUnderHp)
{
    struct Case {
        const char* page;
        const char* url;  // nullptr: nothing opened, the page is reported
    };
    // The page name is encoded as a whole, so "/" becomes %2F and cannot start another path
    // segment. A percent sign is encoded too: "%2e%2e" becomes "%252e%252e" and is not read as
    // "..". The names "." and ".." hold nothing that encoding would change, and an address would
    // resolve them as path steps, so they are refused. "..." is an ordinary name.
    const Case cases[] = {
        {"sk01.htm", "https://atlas.example.org/hp/sk01.htm"},
        {"a?b#", "https://atlas.example.org/hp/a%3Fb%23"},
        {"../..", "https://atlas.example.org/hp/..%2F.."},
        {"../index.htm", "https://atlas.example.org/hp/..%2Findex.htm"},
        {"%41", "https://atlas.example.org/hp/%2541"},
        {"%2e%2e", "https://atlas.example.org/hp/%252e%252e"},
        {"sub/page.htm", "https://atlas.example.org/hp/sub%2Fpage.htm"},
        {"a\\..\\b", "https://atlas.example.org/hp/a%5C..%5Cb"},
        {"page one.htm", "https://atlas.example.org/hp/page%20one.htm"},
        {"解説.htm", "https://atlas.example.org/hp/%E8%A7%A3%E8%AA%AC.htm"},
        {"...", "https://atlas.example.org/hp/..."},
        {"..", nullptr},
        {".", nullptr},
    };
    for (const Case& c : cases) {
        LinksApp given("ja");
        given.app->PB_EXP[1] = u(c.page);
        given.app->ImageS2_clickHandler();
        SCOPED_TRACE(c.page);
        if (c.url != nullptr) {
            ASSERT_EQ(given.platform.opened.size(), 1);
            EXPECT_EQ(given.platform.opened[0].url, QString::fromLatin1(c.url));
            // Explanation pages ask for a new window, unlike the web search and the home page.
            EXPECT_TRUE(given.platform.opened[0].newWindow);
            EXPECT_TRUE(given.app->messages.isEmpty());
        } else {
            EXPECT_TRUE(given.platform.opened.isEmpty());
            ASSERT_EQ(given.app->messages.size(), 1);
            // The message has to name the refused page.
            EXPECT_TRUE(given.app->messages[0].contains(u(c.page)));
        }
        // An explanation record never takes the first tab, whether its page was opened or refused.
        EXPECT_FALSE(given.app->PB_TAB[0]);
    }
}
