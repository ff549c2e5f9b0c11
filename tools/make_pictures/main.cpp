// orv-make-pictures: deterministic generator for the pictures that ship in
// the content directory.
//
//   orv-make-pictures <content-dir>
//       Reads <content-dir>/data/pm81.txt and pm81e.txt and writes one
//       labelled placeholder photo per image id (<id>.jpg, 470 x 326), a
//       1410 x 978 high-resolution variant (<id>bbb.jpg) for a fixed subset
//       of ids, and the design pictures of both screen looks into the root
//       of <content-dir>.
//   orv-make-pictures --png <in> <out>
//       Converts one picture to PNG (handy for looking at the output).
//
// Everything is drawn with QImage/QPainter from fixed seeds; nothing depends
// on the time or on random devices, so two runs give identical files.

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QRadialGradient>
#include <QString>
#include <QStringList>
#include <QTextLayout>
#include <QTextOption>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

// Draws and saves the pictures of a content directory in two passes. The design backdrops, cards
// and tiles come first, then one photo or explanation page per record id, with a tripled copy for
// some. The record tables are merged by id into entries, and the hash of an id seeds the generator
// and picks the colours, so a picture follows from its record alone. Text is fitted by measuring
// at falling font sizes, then drawn as outlines. The font family and the three label texts are
// globals that main must set before anything is drawn. A failed save is remembered in the exit
// status and does not stop the run.
constexpr int kJpegQuality = 85;
constexpr int kPhotoW = 470;
constexpr int kPhotoH = 326;
constexpr int kHighResScale = 3;  // 1410 x 978
constexpr int kBackW = 1920;
constexpr int kBackH = 1200;
constexpr int kCardW = 1500;
constexpr int kCardH = 1000;

// The stream is created on first use and lives until the program ends. It buffers, so messages end
// with Qt::endl, which also flushes; that keeps progress lines and the messages from err() in a
// sensible order on a terminal.
QTextStream& out()
{
    static QTextStream s(stdout);
    return s;
}

QTextStream& err()
{
    static QTextStream s(stderr);
    return s;
}

// ---------------------------------------------------------------------------
// Deterministic numbers

// 64-bit FNV-1a over the UTF-8 bytes of a text.
std::uint64_t fnv1a64(const QString& text)
{
    std::uint64_t h = 1469598103934665603ULL;
    const QByteArray bytes = text.toUtf8();
    for (const char c : bytes) {
        // The cast matters for bytes from 0x80 up, which Japanese text is full of. Where char is
        // signed, such a byte would be sign-extended and flip the upper 56 bits of the hash as
        // well.
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ULL;
    }
    return h;
}

// Small portable generator (splitmix64); the standard distributions are not
// guaranteed to give the same numbers everywhere, so this one is used alone.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}

    // The state only moves by a constant step, and the mixing works on a copy, so any seed is
    // usable, zero included. Each call advances the state exactly once. Adding or removing a draw
    // therefore shifts every later number taken from the same generator and changes the picture
    // from that point on.
    std::uint64_t next()
    {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }

    // Uniform in [0, 1).
    double unit() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }

    // Takes one draw. The result starts at lo and stays below hi apart from rounding; range(-110,
    // 110) with a draw of 0.75 gives 55.
    double range(double lo, double hi) { return lo + (hi - lo) * unit(); }

    int irange(int lo, int hi)  // inclusive bounds
    {
        // The span counts both ends: irange(4, 7) takes the draw modulo 4 and adds 4, giving 4 to
        // 7. hi must not be below lo, because a span of zero would divide by zero.
        return lo + static_cast<int>(next() % static_cast<std::uint64_t>(hi - lo + 1));
    }

private:
    std::uint64_t state_;
};

// ---------------------------------------------------------------------------
// Fonts and text

QString g_family;  // chosen Japanese Gothic family, empty for the default font

// Sets g_family to the first wanted family that is installed. It needs the QGuiApplication to
// exist, and it must run before makeFont is first used, since fonts made earlier would keep the
// default family.
void chooseFamily()
{
    // Proportional faces first: the English names read better that way.
    const QStringList wanted = {QStringLiteral("IPAPGothic"), QStringLiteral("Noto Sans CJK JP"),
                                QStringLiteral("IPAGothic"), QStringLiteral("IPAPゴシック"),
                                QStringLiteral("IPAゴシック")};
    const QStringList families = QFontDatabase::families();
    // The wanted list is the outer loop, so its order decides and not the order in which the
    // system lists its fonts. With both "IPAGothic" and "Noto Sans CJK JP" installed, the Noto
    // face is taken.
    for (const QString& w : wanted) {
        for (const QString& f : families) {
            if (f.compare(w, Qt::CaseInsensitive) == 0) {
                // The name is stored as the system spells it, since the comparison ignored case.
                g_family = f;
                out() << "font: " << f << Qt::endl;
                return;
            }
        }
    }
    err() << "warning: no Japanese Gothic font found, using the default font" << Qt::endl;
}

// Every font in the pictures comes from here, so that text is measured and drawn with the same
// family and settings.
QFont makeFont(double px)
{
    QFont f;
    if (!g_family.isEmpty())
        f.setFamily(g_family);
    // Sizes arrive as fractions, for instance 52 * 0.95 = 49.4, which becomes 49. The lower bound
    // of 1 is there because Qt refuses a pixel size of zero or less.
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(px))));
    f.setStyleStrategy(QFont::PreferAntialias);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

// Text is drawn as outlines. The Gothic fonts come without a bold face, and
// the synthetic bold of the font engine clogs dense kanji at large sizes, so
// "bold" here means the outline filled and stroked with a thin pen whose width
// follows the font size.
constexpr double kBoldStroke = 0.03;  // pen width per pixel of font size

// Lines that have been broken and measured for one font, ready for drawBlock. The entries of lines
// and widths belong together by index. A default-constructed block has no lines and so a height
// and width of 0, which drawNamePanel relies on when a name is missing.
struct TextBlock {
    QFont font;
    bool bold = false;
    QStringList lines;
    std::vector<double> widths;
    double lineHeight = 0;
    double height() const { return lineHeight * static_cast<double>(lines.size()); }
    double width() const
    {
        double w = 0;
        for (const double x : widths) w = std::max(w, x);
        return w;
    }
};

// Breaks the text into lines no wider than the given width (line breaks as
// the text engine finds them, between words and between kana and kanji).
TextBlock layoutText(const QString& text, const QFont& font, double width, bool bold)
{
    TextBlock b;
    b.font = font;
    b.bold = bold;
    const QFontMetricsF fm(font);
    // The extra 8 percent is space between lines; drawBlock puts half of it above the text and
    // half below. A font height of 50 gives a line height of 54, with 2 above and 2 below.
    b.lineHeight = fm.height() * 1.08;
    QTextLayout layout(text, font);
    QTextOption opt;
    opt.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(opt);
    layout.beginLayout();
    // The engine hands out lines until the text is used up and then returns an invalid one, which
    // is the only way out of this loop.
    for (;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        // The width has to be set before textStart and textLength are read, because setting it is
        // what decides how much text the line takes.
        line.setLineWidth(width);
        // A space at a break would otherwise count towards the width and push a centred line off
        // centre.
        const QString part = text.mid(line.textStart(), line.textLength()).trimmed();
        b.lines << part;
        // A bold outline reaches half a pen width beyond the glyphs on each side, so one full pen
        // width is added. At 52 pixels that is 52 * 0.03 = 1.56.
        b.widths.push_back(fm.horizontalAdvance(part) + (bold ? font.pixelSize() * kBoldStroke : 0));
    }
    layout.endLayout();
    return b;
}

// Measures lines whose breaks are already decided, with the same line height and bold allowance as
// layoutText, so that fitText can compare and return either kind of block.
TextBlock blockOfLines(const QStringList& lines, const QFont& font, bool bold)
{
    TextBlock b;
    b.font = font;
    b.bold = bold;
    const QFontMetricsF fm(font);
    b.lineHeight = fm.height() * 1.08;
    for (const QString& l : lines) {
        b.lines << l;
        b.widths.push_back(fm.horizontalAdvance(l) + (bold ? font.pixelSize() * kBoldStroke : 0));
    }
    return b;
}

// The block from 0x30A0 to 0x30FF also holds the middle dot and the long vowel mark, so a word
// containing them counts as one run of katakana. 0xFF70 is the half-width long vowel mark.
bool isKatakana(QChar c)
{
    return (c.unicode() >= 0x30A0 && c.unicode() <= 0x30FF) || c.unicode() == 0xFF70;
}

bool isHiragana(QChar c)
{
    return c.unicode() >= 0x3040 && c.unicode() <= 0x309F;
}

// Characters that may not begin a line (closing brackets, small kana, long
// vowel mark, punctuation) or end one (opening brackets).
bool noLineStart(QChar c)
{
    // Built on the first call and kept, as twoLines asks for each possible break at each font size
    // tried.
    static const QString chars =
        QStringLiteral("）)」』】、。，．・ーァィゥェォッャュョヮヵヶぁぃぅぇぉっゃゅょゎ");
    return chars.contains(c);
}

bool noLineEnd(QChar c)
{
    static const QString chars = QStringLiteral("（(「『【");
    return chars.contains(c);
}

// The text split into two lines, as evenly as the break rules allow: at a
// space when there is one, before a bracketed part, or where the script
// changes (kanji, hiragana, katakana); never inside a katakana word unless
// nothing else fits. Returns one line when no break fits the width.
TextBlock twoLines(const QString& text, const QFont& font, double width, bool bold)
{
    const QFontMetricsF fm(font);
    const double px = font.pixelSize();
    const bool hasSpace = text.contains(QLatin1Char(' '));
    double bestCost = 1e300;
    QStringList best;
    // k is the index of the first character of the second line. Both ends are left out because
    // they would give an empty line.
    for (int k = 1; k < text.size(); ++k) {
        const QChar before = text.at(k - 1);
        const QChar after = text.at(k);
        // Text with spaces may break only at a space or before an opening bracket, so English
        // words stay whole. 0xFF08 is the full-width bracket.
        if (hasSpace && after != QLatin1Char(' ') && after != QChar(0xFF08) && after != QLatin1Char('('))
            continue;
        if (noLineStart(after) || noLineEnd(before))
            continue;
        // When the break is at a space, that space starts the second part and is trimmed off:
        // "Contact dermatitis" with k = 7 gives "Contact" and "dermatitis".
        const QString l1 = text.left(k).trimmed();
        const QString l2 = text.mid(k).trimmed();
        if (l1.isEmpty() || l2.isEmpty())
            continue;
        const double w1 = fm.horizontalAdvance(l1);
        const double w2 = fm.horizontalAdvance(l2);
        // The bold allowance is not counted here, so the width of the finished block can still
        // come out slightly larger; fitText checks it again.
        if (std::max(w1, w2) > width)
            continue;
        // The cost is the width of the wider line, so the most even split is cheapest. The
        // adjustments below are multiples of the font size and so weigh the same at every size.
        double cost = std::max(w1, w2);
        if (after == QChar(0xFF08) || after == QLatin1Char('('))
            cost -= px * 6;  // a bracketed part on a line of its own
        else if (!hasSpace) {
            // At 20 pixels, a break inside katakana costs 400 more, a change of script 30 less and
            // any other place 20 more. A break at a script change thus wins over one between two
            // kanji unless its wider line is over 50 pixels longer.
            if (isKatakana(before) && isKatakana(after))
                cost += px * 20;
            else if (isKatakana(before) != isKatakana(after) || isHiragana(before) != isHiragana(after))
                cost -= px * 1.5;
            else
                cost += px * 1.0;
        }
        // Strictly smaller, so of several equally good breaks the first one stays.
        if (cost < bestCost) {
            bestCost = cost;
            best = QStringList{l1, l2};
        }
    }
    // The huge width keeps the text on one line. Such a block is usually wider than asked for, so
    // the caller has to check its width.
    if (best.isEmpty())
        return layoutText(text, font, 1e6, bold);
    return blockOfLines(best, font, bold);
}

// Largest size from maxPx down to minPx at which the text needs at most
// maxLines lines (one or two) of the given width.
TextBlock fitText(const QString& text, double width, double maxPx, double minPx, int maxLines, bool bold)
{
    TextBlock b;
    // Each size is tried on one line first and then on two, so a larger size on two lines wins
    // over a smaller one on a single line. maxPx must be at least minPx; otherwise the loop never
    // runs and an empty block comes back.
    for (double px = maxPx; px >= minPx; px -= 1.0) {
        const QFont font = makeFont(px);
        b = layoutText(text, font, width, bold);
        // Half a pixel of tolerance keeps a rounding difference in the measured width from costing
        // a whole font size.
        if (b.lines.size() == 1 && b.width() <= width + 0.5)
            return b;
        if (maxLines >= 2) {
            const TextBlock two = twoLines(text, font, width, bold);
            // The width test also turns down the single overlong line that twoLines returns when
            // it finds no break.
            if (two.lines.size() <= 2 && two.width() <= width + 0.5)
                return two;
        }
    }
    return b;  // smallest size; may overflow a little for very long texts
}

// Draws the block with each line centred on centerX, the first line's top at top.
void drawBlock(QPainter& p, const TextBlock& b, double centerX, double top, const QColor& color)
{
    const QFontMetricsF fm(b.font);
    // Pen and brush are restored at the end, so callers can go on drawing with their own settings.
    p.save();
    p.setBrush(color);
    if (b.bold)
        p.setPen(QPen(color, b.font.pixelSize() * kBoldStroke, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    else
        p.setPen(Qt::NoPen);
    for (int i = 0; i < b.lines.size(); ++i) {
        const double w = fm.horizontalAdvance(b.lines.at(i));
        // Text is placed by its baseline: down to the top of this line, past half of the extra
        // line space, then down by the ascent. With a line height of 54, a font height of 50 and
        // an ascent of 40, the second line's baseline lies 54 + 2 + 40 = 96 below top.
        const double baseline = top + b.lineHeight * i + (b.lineHeight - fm.height()) / 2 + fm.ascent();
        QPainterPath path;
        path.addText(QPointF(centerX - w / 2, baseline), b.font, b.lines.at(i));
        p.drawPath(path);
    }
    p.restore();
}

// One line of text, aligned inside a rectangle (left or centre, vertically centred).
void drawLabel(QPainter& p, const QString& text, const QFont& font, const QRectF& r, Qt::Alignment align,
               const QColor& color, bool bold)
{
    const QFontMetricsF fm(font);
    const double w = fm.horizontalAdvance(text);
    // Anything without AlignHCenter starts at the left edge. The text is neither clipped nor
    // shrunk, so callers must pick a font that fits, as they do with fitText where the length is a
    // concern.
    const double x = (align & Qt::AlignHCenter) ? r.center().x() - w / 2 : r.left();
    const double baseline = r.center().y() - fm.height() / 2 + fm.ascent();
    QPainterPath path;
    path.addText(QPointF(x, baseline), font, text);
    p.save();
    p.setBrush(color);
    if (bold)
        p.setPen(QPen(color, font.pixelSize() * kBoldStroke, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    else
        p.setPen(Qt::NoPen);
    p.drawPath(path);
    p.restore();
}

// ---------------------------------------------------------------------------
// Records

struct Entry {
    // The trimmed id names the output files and seeds the drawing. Either name may be empty when
    // just one of the two tables has the record.
    QString id;
    QString nameJa;
    QString nameEn;
};

// Removes plain spaces at the end and nothing else. A leading space stays, so an indented line
// yields an id that plausibleId turns down instead of one that looks valid.
QString rightTrimmed(QString s)
{
    int n = s.size();
    while (n > 0 && s.at(n - 1) == QLatin1Char(' ')) --n;
    s.truncate(n);
    return s;
}

// Tells records from headings and other text in the tables. The id also becomes part of a file
// name, so only ASCII letters, digits, "_" and "-" pass; a dot, a slash or a space does not. The
// ranges are spelled out because QChar::isLetter would accept kanji too.
bool plausibleId(const QString& id)
{
    if (id.isEmpty())
        return false;
    for (const QChar c : id) {
        const bool ok = (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
                        (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
                        (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('_') ||
                        c == QLatin1Char('-');
        if (!ok)
            return false;
    }
    return true;
}

// Reads a whole UTF-8 file and splits it at line feeds. On failure the list is left as it was, so
// loadEntries goes on with an empty one.
bool readLines(const QString& path, QStringList* lines)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    QString text = QString::fromUtf8(f.readAll());
    // A byte-order mark left at the front would take column 0 and shift every field of the first
    // record.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    // Carriage returns go before the split, so files with Windows line ends give the same fields
    // as those without.
    text.remove(QLatin1Char('\r'));
    *lines = text.split(QLatin1Char('\n'));
    return true;
}

// Returns the record part of a line: the line itself, or for a switched-off
// record the line without its leading "*". Empty for rulers, separators and
// group markers ("**...") and for short lines.
QString recordPart(const QString& line)
{
    if (line.size() <= 1 || line.startsWith(QLatin1String("**")))
        return {};
    if (line.startsWith(QLatin1Char('*')))
        return line.mid(1);
    return line;
}

// The English names are stored with hyphens: "contact-dermatitis" becomes "Contact dermatitis".
// The spaces matter beyond looks, because twoLines breaks at them.
QString displayEnglish(const QString& stored)
{
    QString s = stored;
    s.replace(QLatin1Char('-'), QLatin1Char(' '));
    s = s.trimmed();
    // Guards the access to the first character for a blank name.
    if (!s.isEmpty())
        s[0] = s.at(0).toUpper();
    return s;
}

// Merges both tables by id. Entries keep the order of the Japanese table, followed by ids found
// only in the English one. When an id occurs more than once, the first non-empty name counts, so a
// later line can fill a gap but not replace a name. A missing file leaves its names empty and is
// reported through the flags.
std::vector<Entry> loadEntries(const QString& dataDir, bool* haveJa, bool* haveEn)
{
    std::vector<Entry> entries;
    QHash<QString, int> index;

    // Finds or adds the entry of an id. The index holds positions because the vector moves its
    // elements when it grows. For the same reason a returned reference is good only until the next
    // call.
    auto entryFor = [&](const QString& id) -> Entry& {
        auto it = index.constFind(id);
        if (it != index.constEnd())
            return entries[static_cast<std::size_t>(*it)];
        index.insert(id, static_cast<int>(entries.size()));
        entries.push_back(Entry{id, {}, {}});
        return entries.back();
    };

    QStringList ja;
    *haveJa = readLines(dataDir + QStringLiteral("/pm81.txt"), &ja);
    for (const QString& line : std::as_const(ja)) {
        const QString rec = recordPart(line);
        // The fields have fixed columns, counted in characters after decoding, so a kanji takes
        // one column. In this table the id is in columns 0 to 4 and the name in 16 to 30. On a
        // line that is too short mid() gives less or nothing, and an empty id is skipped.
        const QString id = rightTrimmed(rec.mid(0, 5));
        if (!plausibleId(id))
            continue;
        Entry& e = entryFor(id);
        const QString name = rightTrimmed(rec.mid(16, 15)).trimmed();
        if (e.nameJa.isEmpty())
            e.nameJa = name;
    }

    QStringList en;
    *haveEn = readLines(dataDir + QStringLiteral("/pm81e.txt"), &en);
    for (const QString& line : std::as_const(en)) {
        const QString rec = recordPart(line);
        const QString id = rightTrimmed(rec.mid(0, 5));
        if (!plausibleId(id))
            continue;
        Entry& e = entryFor(id);
        // The English table has its own layout, with the name in columns 14 to 51.
        const QString name = displayEnglish(rightTrimmed(rec.mid(14, 38)));
        if (e.nameEn.isEmpty())
            e.nameEn = name;
    }
    return entries;
}

// The prefix decides both the drawing, which is a page instead of a photo, and that no
// high-resolution variant is made.
bool isExplanation(const QString& id)
{
    return id.startsWith(QLatin1String("exp"));
}

// About one ordinary photo in six gets a high-resolution variant: those whose
// FNV-1a hash of the id is divisible by 6. The rule depends on the id alone,
// so adding or removing records never moves a variant to another photo.
bool hasHighResVariant(const QString& id)
{
    return !isExplanation(id) && fnv1a64(id) % 6 == 0;
}

// ---------------------------------------------------------------------------
// Drawing helpers

QImage newImage(int w, int h, const QColor& fill)
{
    // A new QImage holds undefined pixels, so it is filled at once. The format has no alpha
    // channel, which suits JPEG; translucent colours are blended into the picture while drawing.
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(fill);
    return img;
}

// Reports success or failure and leaves it to the caller to go on. The format is given explicitly
// and does not depend on the file name. The size in the message is read back from the written
// file.
bool saveJpeg(const QImage& img, const QString& path)
{
    if (!img.save(path, "JPG", kJpegQuality)) {
        err() << "error: cannot write " << path << Qt::endl;
        return false;
    }
    out() << "wrote " << QDir::toNativeSeparators(path) << "  (" << img.width() << "x" << img.height() << ", "
          << QFileInfo(path).size() / 1024 << " KiB)" << Qt::endl;
    return true;
}

// Works on its own copy, so the shared colour constants can be passed in.
QColor withAlpha(QColor c, int a)
{
    c.setAlpha(a);
    return c;
}

void fillVertical(QPainter& p, const QRectF& r, const QColor& top, const QColor& bottom)
{
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(r, g);
}

// The middle colour sits slightly past the centre, at 55 percent of the way from the top left to
// the bottom right corner.
void fillDiagonal(QPainter& p, const QRectF& r, const QColor& a, const QColor& mid, const QColor& b)
{
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, a);
    g.setColorAt(0.55, mid);
    g.setColorAt(1, b);
    p.fillRect(r, g);
}

// A soft round glow, fully transparent at its rim.
void glow(QPainter& p, const QPointF& c, double rx, double ry, const QColor& color)
{
    p.save();
    p.translate(c);
    // The gradient and the circle are both drawn with radius rx and squeezed together, so the fade
    // follows the ellipse. rx must not be zero.
    p.scale(1.0, ry / rx);
    QRadialGradient g(QPointF(0, 0), rx);
    g.setColorAt(0, color);
    // The alpha is computed in integers and rounded down: 50 gives 50 * 6 / 10 = 30 here and 0 at
    // the rim, so no edge is visible.
    g.setColorAt(0.55, withAlpha(color, color.alpha() * 6 / 10));
    g.setColorAt(1, withAlpha(color, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(QPointF(0, 0), rx, rx);
    p.restore();
}

// A rotated soft blob, used for the patches on the placeholder photos.
void blob(QPainter& p, const QPointF& c, double rx, double ry, double angle, const QColor& color)
{
    p.save();
    p.translate(c);
    // Rotating before scaling squeezes the blob along its own axis and then turns the finished
    // ellipse. In the other order it would be skewed.
    p.rotate(angle);
    p.scale(1.0, ry / rx);
    QRadialGradient g(QPointF(0, 0), rx);
    g.setColorAt(0, color);
    // The colour holds longer than in glow and then drops: an alpha of 200 is 160 at 45 percent of
    // the radius and 60 at 80 percent. That gives a patch with a visible body instead of a light.
    g.setColorAt(0.45, withAlpha(color, color.alpha() * 8 / 10));
    g.setColorAt(0.8, withAlpha(color, color.alpha() * 3 / 10));
    g.setColorAt(1, withAlpha(color, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(QPointF(0, 0), rx, rx);
    p.restore();
}

// A gentle full-width wave band between two sine curves.
void waveBand(QPainter& p, double w, double baseY, double amp, double phase, double thickness,
              const QColor& color, double periods = 1.3)
{
    QPainterPath path;
    const int steps = 96;
    for (int i = 0; i <= steps; ++i) {
        const double x = w * i / steps;
        const double y = baseY + amp * std::sin(phase + periods * 2 * M_PI * i / steps);
        if (i == 0)
            path.moveTo(x, y);
        else
            path.lineTo(x, y);
    }
    // The lower edge is traced from right to left, so the outline runs around the band without
    // crossing itself. Its smaller swing and shifted phase make the band swell and narrow along
    // the way.
    for (int i = steps; i >= 0; --i) {
        const double x = w * i / steps;
        const double y =
            baseY + thickness + amp * 0.8 * std::sin(phase + 0.6 + periods * 2 * M_PI * i / steps);
        path.lineTo(x, y);
    }
    path.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawPath(path);
}

// Follows the same curve as the upper edge of waveBand, so a line with similar values runs along a
// band. Like waveBand, it leaves its pen and brush set.
void waveLine(QPainter& p, double w, double baseY, double amp, double phase, double width,
              const QColor& color, double periods = 1.3)
{
    QPainterPath path;
    const int steps = 96;
    for (int i = 0; i <= steps; ++i) {
        const double x = w * i / steps;
        const double y = baseY + amp * std::sin(phase + periods * 2 * M_PI * i / steps);
        if (i == 0)
            path.moveTo(x, y);
        else
            path.lineTo(x, y);
    }
    p.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap));
    // Without this, drawPath would also fill the area between the curve and a straight line
    // joining its ends.
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

// Scattered soft circles ("bokeh") over a background.
void bokeh(QPainter& p, Rng& rng, double w, double h, int count, double rMin, double rMax,
           const QColor& color)
{
    // Each circle takes four draws: two for the place, one for the radius and one for the alpha. A
    // different count therefore also changes what the caller draws next from the same generator.
    for (int i = 0; i < count; ++i) {
        const QPointF c(rng.range(0, w), rng.range(0, h));
        const double r = rng.range(rMin, rMax);
        const int a = static_cast<int>(color.alpha() * rng.range(0.4, 1.0));
        glow(p, c, r, r, withAlpha(color, a));
    }
}

// Faint picture icon: a frame with a mountain and a sun.
void pictureIcon(QPainter& p, const QRectF& r, const QColor& color, double stroke)
{
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(color, stroke, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawRoundedRect(r, r.width() * 0.08, r.width() * 0.08);
    // The landscape keeps a distance from the frame of 10 percent of the width at the sides and 14
    // percent of the height above and below.
    const QRectF in = r.adjusted(r.width() * 0.1, r.height() * 0.14, -r.width() * 0.1, -r.height() * 0.14);
    QPainterPath m;
    m.moveTo(in.left(), in.bottom());
    m.lineTo(in.left() + in.width() * 0.36, in.top() + in.height() * 0.38);
    m.lineTo(in.left() + in.width() * 0.56, in.top() + in.height() * 0.66);
    m.lineTo(in.left() + in.width() * 0.72, in.top() + in.height() * 0.5);
    m.lineTo(in.right(), in.bottom());
    m.closeSubpath();
    p.setPen(Qt::NoPen);
    // The filled shapes get 80 percent of the frame's alpha, so that they do not outweigh the thin
    // outline: 120 becomes 96.
    p.setBrush(withAlpha(color, color.alpha() * 8 / 10));
    p.drawPath(m);
    p.drawEllipse(QPointF(in.left() + in.width() * 0.8, in.top() + in.height() * 0.18), in.width() * 0.08,
                  in.width() * 0.08);
    p.restore();
}

// Magnifier icon, centred on c, with lens radius r.
void magnifierIcon(QPainter& p, const QPointF& c, double r, const QColor& color, double stroke)
{
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(color, stroke, Qt::SolidLine, Qt::RoundCap));
    // The lens is moved up and left by a quarter of its radius to make up for the handle at the
    // lower right, so the icon as a whole sits about c.
    const QPointF lens = c - QPointF(r * 0.25, r * 0.25);
    p.drawEllipse(lens, r, r);
    // d is the horizontal and vertical distance from the lens centre to its rim at 45 degrees. The
    // handle therefore runs from 1.08 to 2.1 radii from that centre and starts just outside the
    // rim.
    const double d = r / std::sqrt(2.0);
    p.setPen(QPen(color, stroke * 1.7, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(lens + QPointF(d * 1.08, d * 1.08), lens + QPointF(d * 2.1, d * 2.1));
    p.restore();
}

// Small emblem: a disc crossed by three gentle waves, like layers of skin.
void logoMark(QPainter& p, const QPointF& c, double r, const QColor& a, const QColor& b)
{
    p.save();
    p.translate(c);
    QRadialGradient g(QPointF(-r * 0.3, -r * 0.3), r * 1.4);
    g.setColorAt(0, b);
    g.setColorAt(1, a);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(QPointF(0, 0), r, r);
    QPainterPath clip;
    clip.addEllipse(QPointF(0, 0), r * 0.999, r * 0.999);
    // The waves start and end at the rim with thick round caps; the clip keeps those inside the
    // disc.
    p.setClipPath(clip);
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 3; ++i) {
        QPainterPath wave;
        const double y = -r * 0.35 + i * r * 0.35;
        wave.moveTo(-r, y);
        wave.cubicTo(-r * 0.4, y - r * 0.22, r * 0.1, y + r * 0.22, r, y - r * 0.05);
        // The waves fade from top to bottom, with alphas of 220, 170 and 120.
        p.setPen(QPen(QColor(255, 255, 255, 220 - 50 * i), r * 0.09, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(wave);
    }
    // The ring has 1.2 times the radius of the disc, so it would vanish completely if the clip
    // were still on. Placing the emblem needs room for the ring too: a radius of 50 reaches out to
    // about 61.
    p.setClipping(false);
    p.setPen(QPen(a, r * 0.05));
    p.drawEllipse(QPointF(0, 0), r * 1.2, r * 1.2);
    p.restore();
}

// Document sheet with a folded corner and text lines.
void sheetIcon(QPainter& p, const QRectF& r, const QColor& paper, const QColor& ink)
{
    p.save();
    const double fold = r.width() * 0.26;
    QPainterPath sheet;
    sheet.moveTo(r.left(), r.top());
    sheet.lineTo(r.right() - fold, r.top());
    sheet.lineTo(r.right(), r.top() + fold);
    sheet.lineTo(r.right(), r.bottom());
    sheet.lineTo(r.left(), r.bottom());
    sheet.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 40));
    // The shadow is the same outline moved a little down and right, and it has to be drawn before
    // the paper that covers most of it.
    p.drawPath(sheet.translated(r.width() * 0.04, r.width() * 0.05));
    p.setBrush(paper);
    p.setPen(QPen(withAlpha(ink, 150), r.width() * 0.02));
    p.drawPath(sheet);
    QPainterPath corner;
    corner.moveTo(r.right() - fold, r.top());
    corner.lineTo(r.right() - fold, r.top() + fold);
    corner.lineTo(r.right(), r.top() + fold);
    corner.closeSubpath();
    p.setBrush(withAlpha(ink, 60));
    p.drawPath(corner);
    // heading bar and text lines
    p.setPen(Qt::NoPen);
    p.setBrush(withAlpha(ink, 200));
    const double lx = r.left() + r.width() * 0.14;
    const double lw = r.width() * 0.72;
    p.drawRoundedRect(QRectF(lx, r.top() + r.height() * 0.16, lw * 0.62, r.height() * 0.06), 2, 2);
    p.setBrush(withAlpha(ink, 110));
    for (int i = 0; i < 6; ++i) {
        const double y = r.top() + r.height() * (0.32 + 0.1 * i);
        // The lines alternate between full and 92 percent length, and the last is cut to 55
        // percent like the end of a paragraph.
        const double len = (i == 5) ? lw * 0.55 : lw * (i % 2 ? 0.92 : 1.0);
        p.drawRoundedRect(QRectF(lx, y, len, r.height() * 0.035), 1.5, 1.5);
    }
    p.restore();
}

// ---------------------------------------------------------------------------
// Placeholder photos

QString g_sampleLabel;   // "SAMPLE IMAGE / 見本画像"
// This label and its two neighbours are empty until main sets them, which must happen before the
// first photo is drawn.
QString g_explLabel;     // "Explanation page / 解説ページ"
QString g_highResLabel;  // "HIGH RESOLUTION / 高解像度"

// Japanese name above the English one, both as large as the panel allows,
// centred as a group.
void drawNamePanel(QPainter& p, const Entry& e, const QRectF& panel, double jaMax, double enMax)
{
    const QRectF inner = panel.adjusted(14, 10, -14, -10);
    const QString& ja = e.nameJa;
    const QString& en = e.nameEn;
    // The gap separates the two names, so a single name is centred without it.
    const double gap = (!ja.isEmpty() && !en.isEmpty()) ? 10 : 0;
    TextBlock bj;
    TextBlock be;
    // fitText looks at the width alone; this loop takes care of the height. Both maximum sizes
    // shrink by the same factor, which keeps the Japanese name the larger one. On an ordinary
    // photo both blocks and the gap must fit into 186 - 20 = 166 pixels.
    for (double k = 1.0; k > 0.3; k -= 0.05) {
        if (!ja.isEmpty())
            bj = fitText(ja, inner.width(), jaMax * k, 14, 2, true);
        if (!en.isEmpty())
            be = fitText(en, inner.width(), enMax * k, 11, 2, true);
        if (bj.height() + be.height() + gap <= inner.height())
            break;
    }
    const double total = bj.height() + be.height() + gap;
    // If the names are still too tall at the last step, they start at the top of the panel and run
    // over its lower edge, not over both.
    double y = inner.top() + std::max(0.0, (inner.height() - total) / 2);
    if (!ja.isEmpty()) {
        drawBlock(p, bj, inner.center().x(), y, QColor(28, 28, 32));
        y += bj.height() + gap;
    }
    if (!en.isEmpty())
        drawBlock(p, be, inner.center().x(), y, QColor(78, 58, 50));
}

// The given point is the lower left corner; the pill grows upwards by 30 and to the right with the
// text, leaving 13 pixels at each end. Corner radius 15 is half the height, which makes the ends
// round.
void drawIdPill(QPainter& p, const QString& id, const QPointF& bottomLeft)
{
    const QFont f = makeFont(18);
    const QFontMetricsF fm(f);
    const QString text = QStringLiteral("ID: ") + id;
    const double w = fm.horizontalAdvance(text) + 26;
    const QRectF r(bottomLeft.x(), bottomLeft.y() - 30, w, 30);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 220));
    p.drawRoundedRect(r, 15, 15);
    drawLabel(p, text, f, r, Qt::AlignHCenter, QColor(40, 40, 44), true);
}

void drawHighResBadge(QPainter& p)
{
    // Covers x from 238 to 456 and y from 284 to 314, which is the same height range as the ID
    // pill on the left.
    const QRectF r(kPhotoW - 232, kPhotoH - 42, 218, 30);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(190, 110, 16, 240));
    p.drawRoundedRect(r, 7, 7);
    // Only the font of the block is used: the search finds the largest size from 16 down to 9 at
    // which the label fits into 204 pixels, and drawLabel then places it.
    const TextBlock b = fitText(g_highResLabel, r.width() - 14, 16, 9, 1, true);
    drawLabel(p, g_highResLabel, b.font, r, Qt::AlignHCenter, Qt::white, true);
}

void drawTopBand(QPainter& p, const QString& label, const QColor& band)
{
    const QRectF r(0, 0, kPhotoW, 40);
    p.fillRect(r, band);
    drawLabel(p, label, makeFont(22), r.adjusted(14, 0, -14, 0), Qt::AlignLeft, Qt::white, true);
}

// Draws in coordinates of 470 x 326 whatever the real image size. The generator starts afresh from
// the id on each call, so the normal and the enlarged picture show the same patches. To keep it
// so, highRes must not influence any random draw; it only adds the badge at the end.
void drawOrdinaryPhoto(QPainter& p, const Entry& e, bool highRes)
{
    const std::uint64_t h = fnv1a64(e.id);
    Rng rng(h);
    // Different bits of the hash serve different choices, here and for the colours below. About
    // six ids in ten get skin tones, the others a pale background of any hue.
    const bool skin = (h >> 8) % 10 < 6;

    QColor base;
    // The ranges stay inside what fromHsv accepts: hue 12 to 34, saturation 55 to 99, value 226 to
    // 245.
    if (skin)
        base = QColor::fromHsv(static_cast<int>(12 + (h >> 16) % 23), static_cast<int>(55 + (h >> 24) % 45),
                               static_cast<int>(226 + (h >> 32) % 20));
    else
        base = QColor::fromHsv(static_cast<int>((h >> 16) % 360), static_cast<int>(30 + (h >> 24) % 26),
                               static_cast<int>(234 + (h >> 32) % 14));
    const QRectF all(0, 0, kPhotoW, kPhotoH);
    fillDiagonal(p, all, base.lighter(106), base, base.darker(108));

    // Patches: a few large soft ones, then a scatter of small ones.
    const int big = rng.irange(4, 7);
    for (int i = 0; i < big; ++i) {
        QColor c;
        if (skin) {
            const bool brown = rng.unit() < 0.35;
            // The reds lie on both sides of hue 0, so the range runs past 360 and is wrapped: 365
            // becomes 5. Hues from 352 to 359 stay as they are.
            c = brown ? QColor::fromHsv(rng.irange(16, 30), rng.irange(100, 150), rng.irange(130, 180),
                                        rng.irange(150, 200))
                      : QColor::fromHsv(rng.irange(352, 372) % 360, rng.irange(100, 160),
                                        rng.irange(170, 215), rng.irange(150, 210));
        } else {
            // The patches take a hue roughly opposite to the background: 300 + 180 = 480 wraps to
            // 120. The background has a saturation of at least 30, so hsvHue gives a real hue and
            // not the -1 of a grey.
            c = QColor::fromHsv((base.hsvHue() + rng.irange(150, 210)) % 360, rng.irange(50, 90),
                                rng.irange(185, 225), rng.irange(120, 170));
        }
        blob(p, QPointF(rng.range(0, kPhotoW), rng.range(30, kPhotoH)), rng.range(45, 120), rng.range(35, 95),
             rng.range(0, 180), c);
    }
    const int small = rng.irange(6, 16);
    // The small spots gather around one point, up to 110 pixels to either side and 70 up or down,
    // instead of covering the whole picture.
    const QPointF cluster(rng.range(60, kPhotoW - 60), rng.range(80, kPhotoH - 40));
    for (int i = 0; i < small; ++i) {
        const QColor c = skin ? QColor::fromHsv(rng.irange(355, 375) % 360, rng.irange(110, 170),
                                                rng.irange(160, 205), rng.irange(120, 180))
                              : QColor::fromHsv((base.hsvHue() + 180) % 360, rng.irange(55, 95),
                                                rng.irange(170, 210), rng.irange(110, 150));
        const QPointF pos = cluster + QPointF(rng.range(-110, 110), rng.range(-70, 70));
        const double r = rng.range(6, 18);
        blob(p, pos, r, r * rng.range(0.7, 1.0), rng.range(0, 180), c);
    }

    drawTopBand(p, g_sampleLabel, QColor(30, 30, 36, 165));

    const QRectF panel(18, 56, kPhotoW - 36, 186);
    p.setPen(Qt::NoPen);
    // The panel is translucent, so the patches show through behind the names. It ends at y = 242,
    // well above the pill and the badge.
    p.setBrush(QColor(255, 255, 255, 175));
    p.drawRoundedRect(panel, 14, 14);
    drawNamePanel(p, e, panel, 52, 32);

    drawIdPill(p, e.id, QPointF(18, kPhotoH - 12));
    if (highRes)
        drawHighResBadge(p);
}

void drawExplanationTile(QPainter& p, const Entry& e)
{
    const std::uint64_t h = fnv1a64(e.id);
    // A pale paper colour with a hue from the hash. The low saturation of 14 to 29 keeps it near
    // white but still leaves a hue from which the ink colour is derived.
    const QColor paper =
        QColor::fromHsv(static_cast<int>((h >> 16) % 360), static_cast<int>(14 + (h >> 24) % 16), 246);
    const QRectF all(0, 0, kPhotoW, kPhotoH);
    fillVertical(p, all, paper.lighter(103), paper.darker(104));
    // faint ruled lines like a notebook page
    p.setPen(QPen(QColor(120, 150, 170, 38), 1.2));
    // Twelve lines, from y = 62 to y = 304.
    for (double y = 62; y < kPhotoH; y += 22) p.drawLine(QPointF(0, y), QPointF(kPhotoW, y));

    drawTopBand(p, g_explLabel, QColor(32, 86, 110, 235));

    const QColor ink = QColor::fromHsv((paper.hsvHue() + 180) % 360, 90, 110);
    sheetIcon(p, QRectF(24, 64, 108, 146), QColor(255, 255, 255), ink);

    // The panel begins to the right of the sheet icon, which ends at x = 132, and leaves 14 pixels
    // at the right edge.
    const QRectF panel(146, 54, kPhotoW - 146 - 14, 206);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 170));
    p.drawRoundedRect(panel, 12, 12);
    drawNamePanel(p, e, panel, 46, 28);

    drawIdPill(p, e.id, QPointF(18, kPhotoH - 12));
}

// The painter is scaled, not the finished image, so outlines and gradients are drawn at full
// resolution: scale 3 gives 1410 x 978 pixels with the same layout. highRes has no effect on
// explanation pages.
QImage renderEntry(const Entry& e, int scale, bool highRes)
{
    QImage img = newImage(kPhotoW * scale, kPhotoH * scale, Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.scale(scale, scale);
    if (isExplanation(e.id))
        drawExplanationTile(p, e);
    else
        drawOrdinaryPhoto(p, e, highRes);
    // The painter has to let go of the image before it is handed on.
    p.end();
    return img;
}

// ---------------------------------------------------------------------------
// Design 0 ("previous design"): deep navy and teal, soft light.

const QColor kNavy(10, 32, 52);
const QColor kTeal(14, 92, 104);
const QColor kTealLight(78, 170, 176);

struct Back0Style {
    QColor a, mid, b;  // diagonal gradient
    QColor glowColor;  // big soft light
    QPointF glowAt;    // in units of the picture size
    double waveY;      // wave position, fraction of the height; <0: none
    std::uint64_t seed;
};

// Drawn from back to front: gradient, large glow, soft circles, then waves. The circles use up 36
// draws of the generator before the wave phase is taken, so changing their number also moves the
// waves.
QImage designBack0(const Back0Style& s)
{
    QImage img = newImage(kBackW, kBackH, s.mid);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF all(0, 0, kBackW, kBackH);
    fillDiagonal(p, all, s.a, s.mid, s.b);
    Rng rng(s.seed);
    glow(p, QPointF(s.glowAt.x() * kBackW, s.glowAt.y() * kBackH), kBackW * 0.55, kBackH * 0.6, s.glowColor);
    bokeh(p, rng, kBackW, kBackH, 9, 60, 190, QColor(150, 220, 225, 20));
    if (s.waveY >= 0) {
        const double y = s.waveY * kBackH;
        // One random phase serves all four waves, each with a fixed offset, so they differ but
        // still run as a group.
        const double ph = rng.range(0, 6.28);
        waveBand(p, kBackW, y, 60, ph, 140, QColor(120, 210, 210, 16));
        waveBand(p, kBackW, y + 70, 50, ph + 1.1, 180, QColor(160, 230, 225, 12));
        waveLine(p, kBackW, y - 20, 58, ph + 0.3, 2.0, QColor(170, 235, 230, 46));
        waveLine(p, kBackW, y + 30, 52, ph + 0.9, 1.4, QColor(170, 235, 230, 30));
    }
    p.end();
    return img;
}

// A dark backdrop with one soft glow: the full-screen view of the previous design and both enlarged
// views' shared background differ only in their colours.
struct DarkBackdrop {
    // The callers fill these fields by position in a brace list. Reordering them would swap
    // colours without a compiler error.
    QColor base;
    QColor top;
    QColor bottom;
    double glowY;   // fraction of the height
    double glowRx;  // fractions of the width and height
    double glowRy;
    QColor glow;
};

QImage darkBackdrop(const DarkBackdrop& d)
{
    QImage img = newImage(kBackW, kBackH, d.base);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    fillVertical(p, QRectF(0, 0, kBackW, kBackH), d.top, d.bottom);
    // The fractions become pixels here: glowY 0.35 puts the centre at 420 and glowRx 0.6 gives a
    // radius of 1152, so the light reaches beyond the left and right edges.
    glow(p, QPointF(kBackW * 0.5, kBackH * d.glowY), kBackW * d.glowRx, kBackH * d.glowRy, d.glow);
    p.end();
    return img;
}

QImage designExBig0()
{
    return darkBackdrop(
        {QColor(6, 8, 10), QColor(10, 14, 18), QColor(4, 5, 7), 0.35, 0.6, 0.55, QColor(20, 48, 56, 70)});
}

// Light card of the previous design: off-white with a thin teal border.
enum class Card0Kind { Warning, Copyright, NoImage, Consent };

QImage designCard0(Card0Kind kind)
{
    QImage img = newImage(kCardW, kCardH, QColor(244, 247, 247));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF all(0, 0, kCardW, kCardH);
    fillVertical(p, all, QColor(250, 252, 252), QColor(236, 242, 243));

    const QColor border(38, 110, 122);
    switch (kind) {
    case Card0Kind::Warning: {
        p.fillRect(QRectF(0, 0, kCardW, 14), kTeal);
        p.setPen(QPen(withAlpha(border, 170), 3));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(28, 40, kCardW - 56, kCardH - 68));
        p.fillRect(QRectF(0, kCardH - 14, kCardW, 14), withAlpha(kTeal, 120));
        break;
    }
    case Card0Kind::Consent: {
        p.setPen(QPen(withAlpha(border, 190), 3));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(26, 26, kCardW - 52, kCardH - 52));
        p.setPen(QPen(withAlpha(border, 90), 1.5));
        p.drawRect(QRectF(40, 40, kCardW - 80, kCardH - 80));
        // corner ornaments: small teal quarter-circles
        p.setPen(Qt::NoPen);
        p.setBrush(withAlpha(kTealLight, 150));
        const double r = 54;
        // drawPie takes sixteenths of a degree, counted anticlockwise from three o'clock. Each
        // circle is centred on a frame corner and shows the quarter that points into the card:
        // here from 270 degrees, which is lower right. The other three starts, 180, 0 and 90,
        // follow the same rule.
        p.drawPie(QRectF(26 - r, 26 - r, 2 * r, 2 * r), 270 * 16, 90 * 16);
        p.drawPie(QRectF(kCardW - 26 - r, 26 - r, 2 * r, 2 * r), 180 * 16, 90 * 16);
        p.drawPie(QRectF(26 - r, kCardH - 26 - r, 2 * r, 2 * r), 0, 90 * 16);
        p.drawPie(QRectF(kCardW - 26 - r, kCardH - 26 - r, 2 * r, 2 * r), 90 * 16, 90 * 16);
        break;
    }
    case Card0Kind::Copyright: {
        // decorative teal edge on the left with soft waves
        QLinearGradient g(QPointF(0, 0), QPointF(0, kCardH));
        g.setColorAt(0, kNavy);
        g.setColorAt(1, kTeal);
        p.fillRect(QRectF(0, 0, 64, kCardH), g);
        p.fillRect(QRectF(64, 0, 6, kCardH), withAlpha(kTealLight, 160));
        p.fillRect(QRectF(76, 0, 2, kCardH), withAlpha(kTealLight, 90));
        p.setPen(QPen(withAlpha(border, 120), 2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(96, 28, kCardW - 124, kCardH - 56));
        // With its ring the emblem reaches about 61 pixels from its centre and so stays inside the
        // frame, which ends at x = 1472 and y = 972.
        logoMark(p, QPointF(kCardW - 122, kCardH - 122), 50, kTeal, kTealLight);
        break;
    }
    case Card0Kind::NoImage: {
        p.fillRect(QRectF(0, 0, kCardW, 10), kTeal);
        p.setPen(QPen(withAlpha(border, 150), 3));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(28, 36, kCardW - 56, kCardH - 64));
        // The glow comes first, so that the magnifier lies on top of it. Icon and line keep to the
        // upper part of the card, down to y = 260.
        glow(p, QPointF(kCardW / 2.0, 150), 120, 110, QColor(120, 200, 205, 60));
        magnifierIcon(p, QPointF(kCardW / 2.0, 148), 52, withAlpha(kTeal, 220), 12);
        p.setPen(QPen(withAlpha(border, 70), 2));
        p.drawLine(QPointF(kCardW * 0.3, 260), QPointF(kCardW * 0.7, 260));
        break;
    }
    }
    p.end();
    return img;
}

// Empty thumbnail / empty main picture tiles.
QImage designTile(bool newLook, bool hint)
{
    const QColor top = newLook ? QColor(242, 243, 245) : QColor(52, 76, 88);
    const QColor bottom = newLook ? QColor(226, 228, 231) : QColor(34, 52, 64);
    const QColor icon = newLook ? QColor(150, 155, 162, 120) : QColor(170, 210, 214, 90);
    QImage img = newImage(kPhotoW, kPhotoH, top);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    fillVertical(p, QRectF(0, 0, kPhotoW, kPhotoH), top, bottom);
    p.setPen(QPen(newLook ? QColor(210, 212, 216) : QColor(70, 100, 112), 2));
    p.setBrush(Qt::NoBrush);
    // The pen is 2 wide and centred on the rectangle, so an inset of 1 puts the whole border
    // inside the image.
    p.drawRect(QRectF(1, 1, kPhotoW - 2, kPhotoH - 2));
    const double iw = 124;
    const double ih = 92;
    // With a hint the icon moves up from 163 to 140 and ends at y = 186, which leaves room for the
    // text between 226 and 266.
    const double cy = hint ? 140 : kPhotoH / 2.0;
    pictureIcon(p, QRectF((kPhotoW - iw) / 2, cy - ih / 2, iw, ih), icon, 5);
    if (hint) {
        const QString text = QStringLiteral("サムネイルをタップ / Tap a thumbnail");
        // Measured without bold because it is drawn without bold. The size falls from 22 to at
        // least 12 until the text fits into 410 pixels.
        const TextBlock b = fitText(text, kPhotoW - 60, 22, 12, 1, false);
        drawLabel(p, text, b.font, QRectF(30, 226, kPhotoW - 60, 40), Qt::AlignHCenter,
                  newLook ? QColor(112, 116, 122) : QColor(196, 224, 228), false);
    }
    p.end();
    return img;
}

// ---------------------------------------------------------------------------
// Design 1 ("new design"): white and light greys, airy.

enum class Back1Kind { Main, Keyword, Help };

QImage designBack1(Back1Kind kind)
{
    QImage img = newImage(kBackW, kBackH, QColor(248, 248, 249));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF all(0, 0, kBackW, kBackH);
    switch (kind) {
    case Back1Kind::Main: {
        fillVertical(p, all, QColor(252, 252, 253), QColor(232, 235, 238));
        glow(p, QPointF(kBackW * 0.2, kBackH * 0.15), kBackW * 0.45, kBackH * 0.5,
             QColor(255, 255, 255, 200));
        p.setBrush(Qt::NoBrush);
        // large thin circle outlines in the corners
        p.setPen(QPen(QColor(196, 201, 207, 140), 3));
        // The centres lie close to the corners and the radii are large, so just arcs of these
        // circles are visible.
        p.drawEllipse(QPointF(kBackW * 0.92, kBackH * 0.1), 360, 360);
        p.setPen(QPen(QColor(196, 201, 207, 100), 2));
        p.drawEllipse(QPointF(kBackW * 0.92, kBackH * 0.1), 470, 470);
        p.setPen(QPen(QColor(200, 205, 210, 120), 2));
        p.drawEllipse(QPointF(kBackW * 0.04, kBackH * 1.02), 300, 300);
        break;
    }
    case Back1Kind::Keyword: {
        fillVertical(p, all, QColor(246, 247, 248), QColor(228, 230, 233));
        // soft diagonal light bands
        p.save();
        // The origin moves to the centre so that the rotation turns about the middle of the
        // picture. The bands are 3200 long, well over the diagonal of about 2264, so their ends
        // stay outside.
        p.translate(kBackW / 2.0, kBackH / 2.0);
        p.rotate(-24);
        for (int i = 0; i < 4; ++i) {
            QLinearGradient g(QPointF(0, -80), QPointF(0, 80));
            g.setColorAt(0, QColor(255, 255, 255, 0));
            g.setColorAt(0.5, QColor(255, 255, 255, 120));
            g.setColorAt(1, QColor(255, 255, 255, 0));
            // Each band is moved from the rotated centre and the move is undone again; otherwise
            // the offsets would add up. They are -520, -190, 140 and 470.
            p.save();
            p.translate(0, -520 + i * 330);
            p.fillRect(QRectF(-1600, -80, 3200, 160), g);
            p.restore();
        }
        p.restore();
        p.setPen(QPen(QColor(196, 200, 206, 100), 2));
        p.drawLine(QPointF(0, kBackH * 0.86), QPointF(kBackW, kBackH * 0.78));
        break;
    }
    case Back1Kind::Help: {
        fillVertical(p, all, QColor(250, 250, 251), QColor(238, 239, 241));
        // faint dot grid
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(190, 195, 200, 70));
        for (int y = 60; y < kBackH; y += 80)
            for (int x = 60; x < kBackW; x += 80) p.drawEllipse(QPointF(x, y), 2.4, 2.4);
        // Drawn after the dots on purpose: the almost opaque light covers them in the middle and
        // lets them appear towards the edges.
        glow(p, QPointF(kBackW * 0.5, kBackH * 0.45), kBackW * 0.5, kBackH * 0.5, QColor(250, 250, 251, 230));
        break;
    }
    }
    p.end();
    return img;
}

enum class Card1Kind { Copyright, NoImage };

QImage designCard1(Card1Kind kind)
{
    QImage img = newImage(kCardW, kCardH, Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    fillVertical(p, QRectF(0, 0, kCardW, kCardH), QColor(255, 255, 255), QColor(246, 247, 248));
    p.setPen(QPen(QColor(214, 217, 221), 3));
    p.setBrush(Qt::NoBrush);
    // The inset of 1.5 is half the pen width, so the border lies fully inside the card.
    p.drawRect(QRectF(1.5, 1.5, kCardW - 3, kCardH - 3));
    if (kind == Card1Kind::Copyright) {
        p.fillRect(QRectF(0, 0, kCardW, 8), QColor(200, 204, 209));
        logoMark(p, QPointF(110, 110), 44, QColor(150, 156, 164), QColor(206, 210, 215));
        p.setPen(QPen(QColor(222, 225, 228), 2));
        p.drawLine(QPointF(60, kCardH - 60), QPointF(kCardW - 60, kCardH - 60));
    } else {
        magnifierIcon(p, QPointF(kCardW / 2.0, 150), 50, QColor(150, 156, 164), 9);
        p.setPen(QPen(QColor(226, 228, 231), 2));
        p.drawLine(QPointF(kCardW * 0.32, 258), QPointF(kCardW * 0.68, 258));
    }
    p.end();
    return img;
}

// Backdrop of both enlarged views: dark neutral grey with a soft vignette.
QImage designEnlargedBackdrop()
{
    return darkBackdrop(
        {QColor(30, 30, 32), QColor(40, 40, 42), QColor(22, 22, 24), 0.4, 0.6, 0.6, QColor(70, 70, 74, 90)});
}

// ---------------------------------------------------------------------------

bool writeDesignPictures(const QString& root)
{
    bool ok = true;
    // The save stands before the "&&", so it runs even after an earlier failure. With the operands
    // swapped, one unwritable file would skip all the pictures after it.
    auto put = [&](const QImage& img, const char* name) {
        ok = saveJpeg(img, root + QLatin1Char('/') + QLatin1String(name)) && ok;
    };

    // previous design
    put(designBack0({QColor(8, 40, 60), QColor(10, 62, 78), QColor(6, 26, 44), QColor(90, 190, 195, 50),
                     QPointF(0.25, 0.2), 0.72, 101}),
        "ImageBackMain1.jpg");
    put(designBack0({QColor(10, 56, 66), QColor(12, 78, 84), QColor(8, 34, 48), QColor(120, 210, 190, 44),
                     QPointF(0.75, 0.25), 0.64, 102}),
        "ImageBackKeyword1.jpg");
    // The negative wave position switches the waves off for this picture. The last value of each
    // style is its seed; each picture has its own, so the soft circles fall differently.
    put(designBack0({QColor(8, 24, 40), QColor(10, 36, 54), QColor(4, 16, 28), QColor(70, 150, 170, 36),
                     QPointF(0.5, 0.3), -1, 103}),
        "ImageBackBig1.jpg");
    put(designExBig0(), "ImageBackExBig1.jpg");
    put(designBack0({QColor(12, 44, 70), QColor(14, 60, 82), QColor(8, 28, 48), QColor(110, 180, 210, 44),
                     QPointF(0.3, 0.7), 0.18, 104}),
        "ImageBackHelp1.jpg");
    put(designBack0({QColor(14, 38, 62), QColor(16, 56, 76), QColor(10, 24, 44), QColor(130, 190, 210, 40),
                     QPointF(0.8, 0.75), 0.8, 105}),
        "ImageBackCopyright1.jpg");
    put(designBack0({QColor(10, 50, 64), QColor(12, 68, 80), QColor(8, 30, 46), QColor(100, 200, 200, 44),
                     QPointF(0.5, 0.15), 0.76, 106}),
        "ImageBackNoImage1.jpg");
    put(designBack0({QColor(8, 30, 50), QColor(12, 50, 68), QColor(6, 20, 36), QColor(90, 170, 190, 40),
                     QPointF(0.5, 0.5), 0.82, 107}),
        "ImageBackWarning1.jpg");
    put(designCard0(Card0Kind::Warning), "ImageWarning1.jpg");
    put(designCard0(Card0Kind::Copyright), "ImageCopyMain1.jpg");
    put(designCard0(Card0Kind::NoImage), "ImageNoImage1.jpg");
    put(designCard0(Card0Kind::Consent), "ImageCopyMain2.jpg");
    put(designTile(false, false), "Back1.jpg");
    put(designTile(false, true), "Back2.jpg");

    // new design
    put(designTile(true, false), "Back1a.jpg");
    put(designTile(true, true), "Back2a.jpg");
    put(designBack1(Back1Kind::Main), "ImageBackMain3a.jpg");
    put(designBack1(Back1Kind::Keyword), "ImageBackKeyword3b.jpg");
    put(designBack1(Back1Kind::Help), "ImageBackHelp2a.jpg");
    put(designCard1(Card1Kind::Copyright), "ImageCopyMain2a.jpg");
    put(designCard1(Card1Kind::NoImage), "ImageNoImage2a.jpg");
    put(designEnlargedBackdrop(), "ImageBackMain3.jpg");
    return ok;
}

// Returns the exit status for main. It needs neither the fonts nor a content directory.
int convertToPng(const QString& in, const QString& outPath)
{
    QImage img;
    if (!img.load(in)) {
        err() << "error: cannot read " << in << Qt::endl;
        return 1;
    }
    if (!img.save(outPath, "PNG")) {
        err() << "error: cannot write " << outPath << Qt::endl;
        return 1;
    }
    return 0;
}

void usage()
{
    err() << "usage: orv-make-pictures <content-dir>\n"
             "       orv-make-pictures --png <in> <out>"
          << Qt::endl;
}

}  // namespace

int main(int argc, char** argv)
{
    // The platform is chosen while QGuiApplication is constructed, so the variable must be set
    // before that. "offscreen" lets the tool run without a display; a value set by the user is
    // kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments().mid(1);

    if (!args.isEmpty() && args.first() == QLatin1String("--png")) {
        if (args.size() != 3) {
            usage();
            return 2;
        }
        return convertToPng(args.at(1), args.at(2));
    }
    // An argument starting with "-" gets the usage text, so a mistyped option does not end up as
    // the name of a new directory.
    if (args.size() != 1 || args.first().startsWith(QLatin1Char('-'))) {
        usage();
        return 2;
    }

    g_sampleLabel = QStringLiteral("SAMPLE IMAGE / 見本画像");
    g_explLabel = QStringLiteral("Explanation page / 解説ページ");
    g_highResLabel = QStringLiteral("HIGH RESOLUTION / 高解像度");
    // Must come before the design pictures, as two of the tiles already contain text.
    chooseFamily();

    const QString root = QDir(args.first()).absolutePath();
    const QString dataDir = root + QStringLiteral("/data");
    // Creates the root along the way and succeeds when the directories exist. An empty directory
    // therefore still gets its design pictures, although the tables are missing.
    if (!QDir().mkpath(dataDir)) {
        err() << "error: cannot create " << dataDir << Qt::endl;
        return 1;
    }

    bool ok = writeDesignPictures(root);

    bool haveJa = false;
    bool haveEn = false;
    const std::vector<Entry> entries = loadEntries(dataDir, &haveJa, &haveEn);
    if (!haveJa)
        err() << "warning: " << dataDir << "/pm81.txt not found" << Qt::endl;
    if (!haveEn)
        err() << "warning: " << dataDir << "/pm81e.txt not found" << Qt::endl;

    QStringList variants;
    int onlyJa = 0;
    int onlyEn = 0;
    for (const Entry& e : entries) {
        // A record with neither name is counted in both numbers.
        if (e.nameEn.isEmpty())
            ++onlyJa;
        if (e.nameJa.isEmpty())
            ++onlyEn;
        // As with the design pictures, the save comes before the "&&" so that every photo is
        // attempted.
        ok = saveJpeg(renderEntry(e, 1, false), dataDir + QLatin1Char('/') + e.id + QStringLiteral(".jpg")) &&
             ok;
        if (hasHighResVariant(e.id)) {
            variants << e.id;
            // Drawn anew at three times the size, not enlarged from the photo just saved.
            ok = saveJpeg(renderEntry(e, kHighResScale, true),
                          dataDir + QLatin1Char('/') + e.id + QStringLiteral("bbb.jpg")) &&
                 ok;
        }
    }
    out() << entries.size() << " photos";
    if (onlyJa || onlyEn)
        out() << " (" << onlyJa << " without English name, " << onlyEn << " without Japanese name)";
    out() << Qt::endl;
    out() << "high-resolution variants (FNV-1a-64 of the id divisible by 6, explanation"
             " pages excluded): "
          << (variants.isEmpty() ? QStringLiteral("none") : variants.join(QLatin1Char(' '))) << Qt::endl;

    if (!ok)
        return 1;
    // Without the Japanese table the run counts as failed even if every picture was written. A
    // missing English table leads to a warning only.
    return haveJa ? 0 : 1;
}
