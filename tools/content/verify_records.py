#!/usr/bin/env python3
"""Checks of the generated photo database and keyword lists.

Reads the files as the application reads them (UTF-8, CR removed, split at LF)
and checks the fixed columns, the twin structure of the two record files, the
keyword lists, and that every keyword button and every synonym finds records.
Exit status 0 when everything holds; every failure is listed.

Run from anywhere:  python3 tools/content/verify_records.py
"""

import os
import re
import sys
import unicodedata

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
CONTENT = os.path.join(ROOT, "content")
DATA = os.path.join(CONTENT, "data")

RULER = "**    7         17                          45"

# The synonym table of the search, as the application holds it.
SYNONYMS = [
    ("かゆみ", "かゆい"), ("黒色", "黒"), ("痛い", "いたい"), ("子供", "小児"),
    ("内臓の病気", "内臓疾患"), ("感染する", "うつる"), ("かび", "真菌"), ("まるい", "円形"),
    ("うみ", "膿"), ("カビ", "真菌"), ("くちびる", "口唇"), ("金玉", "陰嚢"), ("はげ", "脱毛"),
    ("陰部", "股"), ("腋窩", "わき"), ("上肢", "うで"), ("痛み", "いたい"), ("だに", "ダニ"),
    ("ただれ", "じくじく"), ("出血", "紫斑"), ("熱傷", "やけど"),
    ("ringworm", "tinea-corporis"), ("skin-tumor", "tumor"),
    ("skin-conditions-related-to-internal-disease", "internal-disease"),
    ("infectious-skin-disease", "infectious"), ("palm", "hand"), ("sole", "foot"),
    ("feet", "foot"), ("head", "scalp"), ("groin", "anogenital"), ("crotch", "anogenital"),
    ("buttock", "anogenital"), ("pain", "painful"), ("itching", "itchy"),
    ("pruritus", "itchy"), ("contagious", "infectious"), ("shingles", "herpes-zoster"),
    ("onychomycosis", "tinea-unguium"), ("boil", "furuncle"), ("fever", "fever,"),
    ("ほくろ", "母斑細胞母斑"), ("悪性黒色腫", "メラノーマ"), ("benign-tumor", "benign,tumor"),
]
SYN = dict(SYNONYMS)

# Queries a reader types, and one photo each must bring up.
EXPECTED = {
    "ja": [
        ("かゆみ", "d01a"), ("黒色", "d18a"), ("痛い", "v01a"), ("痛み", "b03a"),
        ("子供", "b01a"), ("内臓の病気", "d33a"), ("感染する", "f02a"), ("かび", "f01a"),
        ("カビ", "f07a"), ("まるい", "d04a"), ("うみ", "b01a"), ("くちびる", "v02a"),
        ("金玉", "f03a"), ("金玉", "p01b"), ("はげ", "d25a"), ("はげ", "f05a"),
        ("陰部", "f03a"), ("腋窩", "f06b"), ("上肢", "d27a"), ("だに", "p01a"),
        ("だに", "d35b"), ("ただれ", "d01a"), ("出血", "d30a"), ("出血", "d34a"),
        ("熱傷", "d27a"), ("ほくろ", "d18a"), ("悪性黒色腫", "d21a"),
        ("スキンケア", "exp01"), ("受診の目安", "exp02"), ("スキンケア", "exp03"),
        ("足 かゆい", "f01a"), ("小児 うつる 水ぶくれ", "v03a"),
        ("\u3000かゆみ\u3000 黒色 ", "d19a"),
    ],
    "en": [
        ("ringworm", "f02a"), ("Ringworm", "f02b"), ("skin-tumor", "d21a"),
        ("skin-conditions-related-to-internal-disease", "d31a"),
        ("infectious-skin-disease", "v01a"), ("palm", "d05a"), ("sole", "f01ab"),
        ("feet", "d12a"), ("head", "d25a"), ("groin", "f03a"), ("crotch", "p01b"),
        ("buttock", "f03b"), ("pain", "b03a"), ("itching", "d01a"), ("pruritus", "p01a"),
        ("contagious", "b01a"), ("shingles", "v01a"), ("onychomycosis", "f04a"),
        ("boil", "b03b"), ("fever", "v04a"), ("fever", "b04a"), ("benign-tumor", "d18a"),
        ("benign-tumor", "d19a"), ("skin-care", "exp01"), ("when-to-see-a-doctor", "exp02"),
        ("skin-care", "exp03"), ("itchy foot", "f01a"), ("child infectious blister", "v03a"),
    ],
}

failures = []


def check(cond, msg):
    if not cond:
        failures.append(msg)
    return cond


def display_width(text):
    return sum(2 if unicodedata.east_asian_width(c) in ("W", "F") else 1 for c in text)


def read_raw(path):
    with open(path, "rb") as f:
        return f.read()


def read_lines(path):
    """As the application reads a content file: UTF-8, CR removed, split at LF."""
    return read_raw(path).decode("utf-8").replace("\r", "").split("\n")


def check_file_form(path):
    raw = read_raw(path)
    name = os.path.relpath(path, ROOT)
    check(b"\r" not in raw, f"{name}: contains CR")
    check(raw.endswith(b"\n") and not raw.endswith(b"\n\n"), f"{name}: must end with one LF")
    try:
        text = raw.decode("utf-8")
    except UnicodeDecodeError:
        check(False, f"{name}: not UTF-8")
        return
    check(not text.startswith("\ufeff"), f"{name}: byte order mark")
    # positions count UTF-16 units; Python counts code points: equal only inside the BMP
    check(all(ord(c) <= 0xFFFF for c in text), f"{name}: character outside the BMP")
    check(all(c == "\n" or unicodedata.category(c) != "Cc" for c in text),
          f"{name}: control character")


# ---------------------------------------------------------------------------
# The search, as the application runs it
# ---------------------------------------------------------------------------
def normalise(query):
    q = query.replace("\u3000", " ")
    q = re.sub(" +", " ", q).rstrip(" ").lstrip(" ")
    return q.lower()


def search(lines, first, query):
    terms = normalise(query).split(" ")[:3]
    terms = [SYN.get(t, t) for t in terms]
    hits = []
    for line in lines[first:len(lines) - 1]:
        if line.startswith("*") or len(line) <= 1:
            continue
        if all(t in line for t in terms):
            hits.append(line)
    return hits


def fu_kakko(label, lang):
    paren = "（" if lang == "ja" else "("
    i = label.find(paren)
    if i >= 0:
        label = label[:i]
    return label.rstrip(" ").replace(" ", "-")


# ---------------------------------------------------------------------------
# Record files
# ---------------------------------------------------------------------------
ID_RE = re.compile(r"^[a-z][a-z0-9]{3,4}$")
TID_RE = re.compile(r"^(000|[a-z][0-9]{2})$")
EN_NAME_RE = re.compile(r"^[a-z0-9][a-z0-9'()-]*$")


def parse_ja(lines):
    """Returns groups: list of lists of (image id, active, page, text id, name, keywords)."""
    check(lines[0] == RULER, "pm81.txt: ruler line differs")
    check(lines[0][6] == "7" and lines[0][16:18] == "17" and lines[0][44:46] == "45",
          "pm81.txt: ruler columns")
    check(lines[-1] == "", "pm81.txt: must end with a line feed")
    groups = [[]]
    for n, line in enumerate(lines[1:-1], start=2):
        where = f"pm81.txt line {n}"
        if line == "**":
            check(groups[-1], f"{where}: empty group")
            groups.append([])
            continue
        active = not line.startswith("*")
        rec = line if active else line[1:]
        if not check(len(rec) > 31, f"{where}: too short or stray line: {line!r}"):
            continue
        img, page, tid = rec[0:5].rstrip(" "), rec[6:11], rec[12:15]
        check(ID_RE.match(img) and rec[0:5] == f"{img:<5}", f"{where}: image id {rec[0:5]!r}")
        check(rec[5] == " " and rec[11] == " " and rec[15] == " ", f"{where}: separators")
        check(page == "00000" or re.match(r"^@[a-z0-9]{4}$", page), f"{where}: page code {page!r}")
        check(TID_RE.match(tid), f"{where}: text id {tid!r}")
        name = rec[16:].split(" ")[0]
        check(0 < len(name) <= 15 and rec[16:31].rstrip(" ") == name,
              f"{where}: name field {rec[16:31]!r}")
        kpos = 16 + len(name)
        while kpos < len(rec) and rec[kpos] == " ":
            kpos += 1
        check(kpos >= 31, f"{where}: keywords start at {kpos}, before 31")
        check(display_width(rec[:kpos]) == 44, f"{where}: keywords at display column "
              f"{display_width(rec[:kpos]) + 1}, not 45")
        kw = rec[kpos:]
        check(kw and " " not in kw and "\u3000" not in kw and all(kw.split(",")),
              f"{where}: keyword list {kw!r}")
        check(not any(c.isascii() and c.isalpha() for c in kw), f"{where}: Latin letters in keywords")
        check(img.startswith("exp") == page.startswith("@"), f"{where}: page code only on explanation records")
        groups[-1].append((img, active, page, tid, name, kw))
    return groups


def parse_en(lines):
    check(lines[-1] == "", "pm81e.txt: must end with a line feed")
    groups = [[]]
    for n, line in enumerate(lines[:-1], start=1):
        where = f"pm81e.txt line {n}"
        if line == "":
            check(groups[-1], f"{where}: empty group")
            groups.append([])
            continue
        active = not line.startswith("*")
        rec = line if active else line[1:]
        if not check(len(rec) > EN_KEY_POS, f"{where}: too short: {line!r}"):
            continue
        img = rec[0:5].rstrip(" ")
        check(ID_RE.match(img) and rec[0:5] == f"{img:<5}", f"{where}: image id {rec[0:5]!r}")
        if img.startswith("exp"):
            check(rec[5] == " " and rec[13] == " ", f"{where}: separators")
            page, tid = rec[6:11], ""
            check(re.match(r"^@[a-z0-9]{4}$", page), f"{where}: page code {page!r}")
            check(rec[11:13].isdigit(), f"{where}: filler after page code")
        else:
            check(rec[5] == " " and rec[9] == " " and rec[13] == " ", f"{where}: separators")
            page, tid = "", rec[10:13]
            check(rec[6:9].isdigit(), f"{where}: code {rec[6:9]!r}")
            check(TID_RE.match(tid), f"{where}: text id {tid!r}")
        field = rec[EN_NAME_POS:EN_KEY_POS]
        name = field.rstrip(" ")
        check(len(field) == EN_NAME_WIDTH and EN_NAME_RE.match(name) and " " not in name,
              f"{where}: name field {field!r}")
        kw = rec[EN_KEY_POS:]
        check(kw and kw[0] != " " and kw == kw.lower() and " " not in kw and all(kw.split(",")),
              f"{where}: keyword list {kw!r}")
        check(not re.search(r"[^\x20-\x7e]", rec), f"{where}: non-ASCII character")
        check(not kw.endswith(",fever") and kw != "fever",
              f"{where}: fever as last keyword is not found by the query fever")
        groups[-1].append((img, active, page, tid, name, kw))
    return groups


EN_NAME_POS, EN_NAME_WIDTH, EN_KEY_POS = 14, 38, 52


# ---------------------------------------------------------------------------
# Keyword lists
# ---------------------------------------------------------------------------
SIZES = {"kvt_rb1": 24, "kvt_rb2": 24, "kvt_rb3": 10, "kvt_rb4": 10}
HEADS = {"kvt_rb1": [1, 9, 14, 18, 24], "kvt_rb2": [1, 10, 15, 23]}


def check_lists(ja_lines, en_lines):
    lists = {}
    for stem, size in SIZES.items():
        for lang in ("ja", "en"):
            path = os.path.join(CONTENT, f"{stem}_{lang}.txt")
            check_file_form(path)
            entries = read_lines(path)
            check(entries[-1] == "", f"{stem}_{lang}: must end with a line feed")
            entries = entries[:-1]
            check(len(entries) == size, f"{stem}_{lang}: {len(entries)} entries, want {size}")
            check(len(set(entries)) == len(entries), f"{stem}_{lang}: repeated label")
            for e in entries:
                where = f"{stem}_{lang}: {e!r}"
                check(e and e == e.strip(), f"{where}: blank or padded")
                if lang == "ja":
                    check("(" not in e and ")" not in e, f"{where}: ASCII parenthesis")
                    m = re.match(r"^[^（）]+(（[^（）]+）)?$", e)
                else:
                    check("  " not in e and not re.search(r"[^\x20-\x7e]", e), f"{where}: spacing or characters")
                    m = re.match(r"^[^()]+( \([^()]+\))?$", e)
                check(m, f"{where}: label form")
            lists[(stem, lang)] = entries
    # the longest Japanese labels sit on the buttons whose font is reduced
    longest = [lists[("kvt_rb1", "ja")][2], lists[("kvt_rb1", "ja")][18], lists[("kvt_rb2", "ja")][7]]
    others = [e for (stem, lang), es in lists.items() if lang == "ja" for e in es if e not in longest]
    check(min(map(display_width, longest)) > max(map(display_width, others)),
          f"longest Japanese labels: {[display_width(e) for e in longest]} vs "
          f"{max(map(display_width, others))}")
    # every button finds at least one record of its language
    for (stem, lang), entries in lists.items():
        lines, first = (ja_lines, 1) if lang == "ja" else (en_lines, 0)
        for i, e in enumerate(entries, start=1):
            term = fu_kakko(e, lang)
            n = len(search(lines, first, term))
            check(n > 0, f"{stem}_{lang} entry {i} {e!r}: term {term!r} finds nothing")
    return lists


# ---------------------------------------------------------------------------
def main():
    failures.clear()
    ja_path, en_path = os.path.join(DATA, "pm81.txt"), os.path.join(DATA, "pm81e.txt")
    for p in (ja_path, en_path):
        check_file_form(p)
    ja_lines, en_lines = read_lines(ja_path), read_lines(en_path)
    ja_groups, en_groups = parse_ja(ja_lines), parse_en(en_lines)

    # twins: same photos, same groups, same order, same switches and text ids
    shape = lambda gs: [[(r[0], r[1]) for r in g] for g in gs]
    check(shape(ja_groups) == shape(en_groups), "record files are not twins (ids, groups, order)")
    for gj, ge in zip(ja_groups, en_groups):
        for rj, re_ in zip(gj, ge):
            if rj[0].startswith("exp"):
                check(rj[2] == re_[2], f"{rj[0]}: page codes differ")
            else:
                check(rj[3] == re_[3], f"{rj[0]}: text ids differ")
    ja_recs = [r for g in ja_groups for r in g]
    en_recs = [r for g in en_groups for r in g]
    ids = [r[0] for r in ja_recs]
    check(len(set(ids)) == len(ids), "repeated image id")
    # one disease, one text id (apart from texts named after the image id)
    for recs, lang in ((ja_recs, "ja"), (en_recs, "en")):
        by_name = {}
        for r in recs:
            if not r[0].startswith("exp"):
                by_name.setdefault(r[4], set()).add(r[3])
        check(all(len(t) == 1 for t in by_name.values()), f"{lang}: a disease has two text ids")

    counts = {}
    for lang, recs in (("ja", ja_recs), ("en", en_recs)):
        photos = [r for r in recs if r[1] and not r[0].startswith("exp")]
        exps = [r for r in recs if r[1] and r[0].startswith("exp")]
        diseases = {r[4] for r in photos}
        counts[lang] = (len(photos), len(diseases), len(exps), sum(1 for r in recs if not r[1]))
        check(len(photos) >= 80, f"{lang}: {len(photos)} active photo records, want 80")
        check(len(diseases) >= 48, f"{lang}: {len(diseases)} diseases, want 48")
        check(len(exps) >= 3, f"{lang}: {len(exps)} explanation records, want 3")
        check(counts[lang][3] >= 1, f"{lang}: no switched-off record")
    check(any(len(i) == 5 and not i.startswith("exp") for i in ids), "no five-character image id")
    check(any(r[3] == "000" and not r[0].startswith("exp") for r in ja_recs), "no record with text id 000")
    check(len(ja_groups) >= 2, "only one group")

    lists = check_lists(ja_lines, en_lines)

    # every synonym finds records in the file of its script
    for left, right in SYNONYMS:
        lines, first = (en_lines, 0) if left.isascii() else (ja_lines, 1)
        check(search(lines, first, left), f"synonym {left!r} -> {right!r} finds nothing")
    for lang, cases in EXPECTED.items():
        lines, first = (ja_lines, 1) if lang == "ja" else (en_lines, 0)
        for query, img in cases:
            got = [l[0:5].rstrip(" ") for l in search(lines, first, query)]
            check(img in got, f"{lang}: query {query!r} does not bring up {img}")
    # the query 'benign-tumor' reaches every benign tumour, and only through the pair
    check(",benign,tumor" in "".join(en_lines), "no benign,tumor pair")

    # master table agrees with the record files
    tsv = read_lines(os.path.join(HERE, "diseases.tsv"))
    check(tsv[-1] == "", "diseases.tsv: must end with a line feed")
    header = tsv[0].split("\t")
    rows = [dict(zip(header, l.split("\t"))) for l in tsv[1:-1]]
    check(all(len(l.split("\t")) == len(header) for l in tsv[1:-1]), "diseases.tsv: column count")
    rec_by_id = {r[0]: r for r in ja_recs if r[1]}
    listed = set()
    for row in rows:
        for img in row["image_ids"].split(","):
            listed.add(img)
            r = rec_by_id.get(img)
            if not check(r, f"diseases.tsv: {img} not an active record"):
                continue
            if img.startswith("exp"):
                page = r[2][1:]
                check(row["page_code"] == r[2], f"diseases.tsv: {img} page code")
                want = (page + ".htm", page + "e.htm") if row["local_page"] == "1" else ("", "")
            else:
                base = img if r[3] == "000" else "p" + r[3]
                check(row["text_id"] == r[3] and row["ja_name"] == r[4], f"diseases.tsv: {img} text id or name")
                want = (base + ".txt" if row["needs_ja_text"] == "1" else "",
                        base + "e.txt" if row["needs_en_text"] == "1" else "")
            check((row["text_file_ja"], row["text_file_en"]) == want,
                  f"diseases.tsv: {img} text files {row['text_file_ja']!r} {row['text_file_en']!r}")
    check(listed == set(rec_by_id), "diseases.tsv: image ids differ from the active records")
    check(any(r["needs_ja_text"] == "0" or r["needs_en_text"] == "0"
              for r in rows if r["text_id"] != "-"), "every disease has texts in both languages")

    for lang in ("ja", "en"):
        p, d, e, off = counts[lang]
        print(f"{lang}: {p} active photo records, {d} diseases, {e} explanation records, "
              f"{off} switched off")
    print(f"master table: {len(rows)} rows; keyword lists: "
          + ", ".join(f"{s}={len(lists[(s, 'ja')])}/{len(lists[(s, 'en')])}" for s in SIZES))
    if failures:
        print(f"{len(failures)} FAILURE(S):")
        for f in failures:
            print("  " + f)
        return 1
    print("all checks passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
