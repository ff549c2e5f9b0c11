/*
 * Turns the model into JSON: small builders make the objects for the state, the controls and the
 * fades, and one root builder joins them with the opened addresses and the messages. From that
 * root either the whole line is returned as bytes, or it is written to a device by a recursive
 * writer that cuts long texts into slices. The model is only read, through const references, so a
 * dump shows it as it stands at the call. Values that are unset appear as JSON null rather than
 * being left out.
 */
#include "app/dump.h"

#include "app/orv.h"
#include "app/accessible_texts.h"
#include "app/shown_states.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>

namespace orv {

namespace {

template <typename Container>
QJsonArray texts(const Container& values)
{
    QJsonArray array;
    for (const QString& value : values) {
        array.append(value);
    }
    return array;
}

QJsonValue optionalText(const std::optional<QString>& value)
{
    return value ? QJsonValue(*value) : QJsonValue(QJsonValue::Null);
}

// Colours are put in upper case, so "#ff8000" and "#FF8000" give the same dump; an unset colour
// stays null.
QJsonValue upperColour(const std::optional<QString>& value)
{
    return value ? QJsonValue(value->toUpper()) : QJsonValue(QJsonValue::Null);
}

}  // namespace

QJsonObject dumpState(const Orv& o)
{
    QJsonObject s;
    s["PB_LANGUAGE"] = o.PB_LANGUAGE;
    s["PB_LANGUAGE_OS"] = o.PB_LANGUAGE_OS;
    s["PB_LANGUAGE_CODE"] = o.PB_LANGUAGE_CODE;
    // Only the number of lines is dumped for the two record sets, which keeps their contents out
    // of the output.
    s["PB_DATA"] = QJsonObject{{"lines", o.PB_DATA.size()}};
    s["PB_DATA2"] = QJsonObject{{"lines", o.PB_DATA2.size()}};
    s["PB_SEARCH"] = o.PB_SEARCH;
    s["PB_SEARCH_DATA"] = texts(o.PB_SEARCH_DATA);
    s["PB_SEARCH_NOTE"] = o.PB_SEARCH_NOTE;
    s["PB_RESULT"] = o.PB_RESULT;
    s["PB_PAGE"] = o.PB_PAGE;
    s["PB_DISEASE"] = texts(o.PB_DISEASE);
    s["PB_IMAGE"] = texts(o.PB_IMAGE);
    s["PB_TEXT"] = texts(o.PB_TEXT);
    s["PB_EXP"] = texts(o.PB_EXP);
    s["PB_TAB"] = QJsonArray{o.PB_TAB[0], o.PB_TAB[1]};
    s["PB_TAB_BIG"] = texts(o.PB_TAB_BIG);
    s["PB_TAB_BIG2"] = texts(o.PB_TAB_BIG2);
    s["PB_TAB_BIG3"] = texts(o.PB_TAB_BIG3);
    s["PB_KEY1_JA"] = texts(o.PB_KEY1_JA);
    s["PB_KEY1_EN"] = texts(o.PB_KEY1_EN);
    s["PB_KEY2_JA"] = texts(o.PB_KEY2_JA);
    s["PB_KEY2_EN"] = texts(o.PB_KEY2_EN);
    s["PB_KEY3_JA"] = texts(o.PB_KEY3_JA);
    s["PB_KEY3_EN"] = texts(o.PB_KEY3_EN);
    s["PB_KEY4_JA"] = texts(o.PB_KEY4_JA);
    s["PB_KEY4_EN"] = texts(o.PB_KEY4_EN);
    s["PB_KIDOU"] = o.PB_KIDOU;
    s["PB_GAMEN_MODE"] = o.PB_GAMEN_MODE;
    s["PB_WIDTH"] = o.PB_WIDTH;
    s["PB_HEIGHT"] = o.PB_HEIGHT;
    s["PB_DPI"] = o.PB_DPI;
    s["PB_RATIO"] = o.PB_RATIO;
    s["PB_HARD_TYPE"] = o.PB_HARD_TYPE;
    s["PB_HARD_INCH"] = o.PB_HARD_INCH;
    s["PB_BIG_MODE"] = o.PB_BIG_MODE;
    s["PB_EX_BIG"] = o.PB_EX_BIG;
    s["PB_WIDTH_BASE"] = o.PB_WIDTH_BASE;
    s["PB_HEIGHT_BASE"] = o.PB_HEIGHT_BASE;
    QJsonArray fonts;
    // Starts at 1, so element 0 of the dumped array is PB_FONT_SIZE[1] and entry 0 does not
    // appear.
    for (std::size_t i = 1; i < o.PB_FONT_SIZE.size(); ++i) {
        fonts.append(o.PB_FONT_SIZE[i]);
    }
    s["PB_FONT_SIZE"] = fonts;
    s["PB_TEXT_X"] = o.PB_TEXT_X;
    s["PB_TEXT_Y"] = o.PB_TEXT_Y;
    s["PB_TEXT_WIDTH"] = o.PB_TEXT_WIDTH;
    s["PB_TEXT_HEIGHT"] = o.PB_TEXT_HEIGHT;
    s["PB_H0_JP_BASE"] = o.PB_H0_JP_BASE;
    s["PB_H0_JP_BIG"] = o.PB_H0_JP_BIG;
    s["PB_H0_EN_BASE"] = o.PB_H0_EN_BASE;
    s["PB_H0_EN_BIG"] = o.PB_H0_EN_BIG;
    s["ser_hit"] = o.ser_hit;
    s["ser_t_hit"] = o.ser_t_hit;
    s["ser_page"] = o.ser_page;
    s["ser_setpage"] = o.ser_setpage;
    s["ser_ds"] = o.ser_ds;
    s["ser_dc"] = o.ser_dc;
    s["ser_ts"] = o.ser_ts;
    return s;
}

QJsonObject dumpControl(const Control& c)
{
    QJsonObject j;
    j["kind"] = kindName(c.kind());
    // A panel gets null here, and its panelId() is not asked for; any other control gives the name
    // of the panel it is on.
    j["panel"] =
        c.kind() == ControlKind::Panel ? QJsonValue(QJsonValue::Null) : QJsonValue(nameOf(c.panelId()));
    j["x"] = c.x;
    j["y"] = c.y;
    j["width"] = c.width;
    j["height"] = c.height;
    j["visible"] = c.visible;
    j["opacity"] = c.opacity;
    j["text"] = c.text;
    j["fontSize"] = c.fontSize ? QJsonValue(*c.fontSize) : QJsonValue(QJsonValue::Null);
    j["fontFamily"] = c.fontFamily;
    j["bold"] = c.bold;
    j["faceColor"] = upperColour(c.faceColor);
    j["textColor"] = upperColour(c.textColor);
    j["backgroundColor"] = upperColour(c.backgroundColor);
    j["image"] = optionalText(c.image);
    j["skin"] = optionalText(c.skin);
    j["selected"] = c.selected ? QJsonValue(*c.selected) : QJsonValue(QJsonValue::Null);
    return j;
}

// Each entry starts from the control's own fields and is then extended with what depends on the
// whole model: the spoken texts and the shown state. Later writes win, so the order of the steps
// matters.
QJsonObject dumpControls(const Orv& o, const ShownFields& addShown)
{
    QJsonObject controls;
    for (const Control* c : o.controls()) {
        QJsonObject j = dumpControl(*c);
        const AccessibleText spoken = accessibleText(o, c->id);
        j["accessibleName"] = spoken.name;
        j["accessibleDescription"] = spoken.description;
        const ShownState shown = shownState(o, c->id);
        // Replaces the "selected" that dumpControl took from the control itself, so the dump tells
        // the state as shown.
        j["selected"] = shown.selected ? QJsonValue(*shown.selected) : QJsonValue(QJsonValue::Null);
        j["enabled"] = shown.enabled ? QJsonValue(*shown.enabled) : QJsonValue(QJsonValue::Null);
        j["placeholder"] = optionalText(shown.placeholder);
        j["urgency"] = optionalText(shown.urgency);
        j["badge"] = shown.badge ? QJsonValue(shown.badge->text) : QJsonValue(QJsonValue::Null);
        j["conditionLine"] =
            shown.highlightLine ? QJsonValue(*shown.highlightLine) : QJsonValue(QJsonValue::Null);
        j["conditionColor"] = optionalText(shown.highlightColour);
        // An empty std::function throws when called, hence the test. The callback runs last, so a
        // front end can add fields and also overwrite those above.
        if (addShown) {
            addShown(c->id, j);
        }
        // Entries are keyed by control name; two controls with one name would leave just the later
        // one.
        controls[nameOf(c->id)] = j;
    }
    return controls;
}

QJsonObject dumpFades(const Orv& o)
{
    // A fade that does not exist yet is a null pointer and is dumped as null, which differs from
    // one that exists but is not playing.
    auto fade = [](const FadeEffect* f) {
        if (f == nullptr) {
            return QJsonValue(QJsonValue::Null);
        }
        return QJsonValue(QJsonObject{{"duration", f->duration()}, {"playing", f->isPlaying()}});
    };
    return QJsonObject{{"fadeOutCopyright", fade(o.fadeOutCopyright.get())},
                       {"fadeOutWarning", fade(o.fadeOutWarning.get())}};
}

namespace {

// Both ways of dumping start from this object, so a field added here reaches the returned bytes
// and the written stream alike.
QJsonObject dumpRoot(const Orv& o, const QList<OpenedUrl>& opened, const ShownFields& addShown)
{
    QJsonArray openedArray;
    for (const OpenedUrl& opening : opened) {
        openedArray.append(QJsonObject{{"url", opening.url}, {"newWindow", opening.newWindow}});
    }
    return QJsonObject{{"state", dumpState(o)},
                       {"controls", dumpControls(o, addShown)},
                       {"fades", dumpFades(o)},
                       {"opened", openedArray},
                       {"messages", QJsonArray::fromStringList(o.messages)}};
}

// A scalar, or a short piece of a text, exactly as QJsonDocument writes it: the one element of an array,
// with the brackets taken off.
QByteArray compactScalar(const QJsonValue& value)
{
    // QJsonDocument takes only an array or an object at its top, so the value is wrapped: 12
    // becomes "[12]", and dropping the first and last byte leaves "12".
    const QByteArray array = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2);
}

// A text in escaped slices; a slice never ends between the halves of a surrogate pair.
void writeText(QIODevice& out, const QString& text)
{
    out.write("\"");
    for (qsizetype at = 0; at < text.size();) {
        // A text of 40,000 units goes out as slices of 16,384, 16,384 and 7,232. An empty text
        // skips the loop and leaves just the two quotes.
        qsizetype length = std::min(kDumpSliceUnits, text.size() - at);
        // Half a pair cannot be encoded in UTF-8, so a cut after a high surrogate moves back one
        // unit and the pair opens the next slice. Only a full slice can be shortened, so the
        // length stays above zero and the loop ends.
        if (at + length < text.size() && text.at(at + length - 1).isHighSurrogate()) {
            --length;
        }
        const QByteArray quoted = compactScalar(QJsonValue(text.mid(at, length)));
        // Each slice comes back with quotes of its own; they are skipped so that the slices join
        // into one JSON string.
        out.write(quoted.constData() + 1, quoted.size() - 2);
        at += length;
    }
    out.write("\"");
}

}  // namespace

// Calls itself for nested values, so the stack depth follows the nesting of the JSON, not its
// size.
void writeJson(QIODevice& out, const QJsonValue& value)
{
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        out.write("{");
        for (auto it = object.begin(); it != object.end(); ++it) {
            if (it != object.begin()) {
                out.write(",");
            }
            writeText(out, it.key());
            out.write(":");
            writeJson(out, it.value());
        }
        out.write("}");
    } else if (value.isArray()) {
        const QJsonArray array = value.toArray();
        out.write("[");
        for (qsizetype i = 0; i < array.size(); ++i) {
            if (i > 0) {
                out.write(",");
            }
            writeJson(out, array.at(i));
        }
        out.write("]");
    } else if (value.isString()) {
        writeText(out, value.toString());
    } else {
        // What remains is a number, a boolean or null, short enough to be built in one piece.
        out.write(compactScalar(value));
    }
}

// The JSON objects are still built in memory first; it is their escaped text that is never held
// whole.
void writeModelDump(QIODevice& out, const Orv& o, const QList<OpenedUrl>& opened, const ShownFields& addShown)
{
    writeJson(out, dumpRoot(o, opened, addShown));
}

QByteArray dumpModel(const Orv& o, const QList<OpenedUrl>& opened, const ShownFields& addShown)
{
    return QJsonDocument(dumpRoot(o, opened, addShown)).toJson(QJsonDocument::Compact);
}

}  // namespace orv
