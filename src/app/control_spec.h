#pragma once

#include "model/control_id.h"

#include <optional>

namespace orv {

class Orv;
struct PinchReport;

using TapHandler = void (Orv::*)();
using PinchHandler = void (Orv::*)(const PinchReport&);

// A control's picture and colours in one design. In the previous design a property left nullptr is
// unset; the new design changes only what it gives.
struct Look {
    const char* image = nullptr;
    const char* faceColor = nullptr;
    const char* textColor = nullptr;
    const char* backgroundColor = nullptr;
};

// Which language picks a fixed caption: the content language (the label set, again on a language
// switch) or the system's, once at start (the consent buttons).
enum class CaptionLanguage { Content, System };

struct Caption {
    const char16_t* japanese = nullptr;  // nullptr: no caption of its own
    const char16_t* english = nullptr;
    CaptionLanguage follows = CaptionLanguage::Content;
};

enum class Alignment { Left, Centre };

// What Escape does while a panel is the topmost shown: tap a close button, pinch in on the enlarged
// picture to step back one stage, or leave the screen (the keyword screen, back to the main screen).
struct EscapeAction {
    ControlId control;  // the control tapped or pinched, or the panel left
    bool pinchIn;       // false: a tap
    bool leaves = false;
};

// The arrow key that turns the result page as a tap on the control would.
enum class PageKey { None, Previous, Next };

// Where a control's accessible name comes from.
enum class NameFrom {
    Table,      // the row's own name, in the content language
    Text,       // the text it shows, which follows the content language; the row's name while it shows none
    TextJa,     // the Japanese text it shows in Japanese, the row's English name in English
    TextEn,     // the English text it shows in English, the row's Japanese name in Japanese
    Slot,       // the disease named in its result slot; the row's name while the slot shows none
    Thumbnail,  // the same with its place among the hits: "6 of 34: Eczema"
    OnView,     // the disease on view; the row's name while none is
    Hits,       // the hit counter: "34 hits"
    Page,       // the page counter: "page 2"
    Version,    // "Version 1.2.0"
    Compared,   // a photo of the compare view: the row's name, the disease under it and its urgency
};

// What a screen reader says for a control, in the content language: its name (what it is or shows) and
// a description (what a tap does).
struct SpokenText {
    NameFrom from = NameFrom::Table;
    const char* nameJa = "";
    const char* nameEn = "";
    const char* descriptionJa = "";
    const char* descriptionEn = "";
};

// Everything a control is apart from its geometry (one table per screen class in layout/) and the
// kind and panel the one list gives it.
struct ControlSpec {
    ControlId id{};
    TapHandler tap = nullptr;  // nullptr: taps are ignored
    PinchHandler pinch = nullptr;
    // The previous design, what the screens show before any handler runs: the caption (nullptr: none of
    // its own), picture, colours and start visibility.
    const char16_t* text = nullptr;
    Look look{};
    bool hidden = false;
    bool bold = false;
    Look newLook{};                         // what the new design changes
    Caption caption{};                      // the caption chosen by language
    bool gothic = false;                    // Japanese content shows in the system's Gothic font
    Alignment alignment = Alignment::Left;  // labels
    std::optional<ControlId> enter{};       // text inputs: the button Enter taps
    Caption hint{};                         // text inputs: what the box shows while it is empty
    std::optional<EscapeAction> escape{};   // panels
    PageKey pageKey = PageKey::None;
    // A tap searches: after a search from its box the focus moves on to the first result.
    bool searches = false;
    // A tab of the keyword panels: checked to a screen reader while its panel is shown.
    bool panelTab = false;
    // The enlarged views show a photo's high-resolution variant where it has one.
    bool highResolution = false;
    // Drawn above the other controls of its panel.
    bool raised = false;
    // Labels: the text keeps at least its legible size and wraps, rather than being drawn smaller.
    bool keepsLegible = false;
    // Text areas: a margin of one letter's width, for a text that spans the screen from edge to edge.
    bool letterMargin = false;
    // Pictures: only the background of its panel, covering it whatever the screen's shape; every other
    // picture keeps its proportion.
    bool background = false;
    // Text areas: the whole text shows, in a smaller size where need be (down to half), with a line to
    // spare, rather than being cut at the bottom: the consent text ends by saying what Agree means.
    bool showsWhole = false;
    SpokenText spoken{};
};

[[nodiscard]] const ControlSpec& controlSpec(ControlId id);

}  // namespace orv
