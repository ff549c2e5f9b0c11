#!/usr/bin/env python3
"""Build the photo database of the atlas from one bilingual table.

Writes, relative to the repository root:
  content/data/pm81.txt    Japanese record file (fixed columns)
  content/data/pm81e.txt   English record file (fixed columns)
  content/kvt_rb1_ja.txt ... content/kvt_rb4_en.txt   the eight keyword lists
  tools/content/diseases.tsv   master table for the authors of the explanation texts

Every photo record is one row below, with its Japanese and English keywords
side by side, so the two record files always list the same photos in the same
groups and order.  Keywords are written once in Japanese; the English keyword
comes from the vocabulary VOCAB (or from an inline "ja=en" pair).

Run from anywhere:  python3 tools/content/make_records.py
The checks live in verify_records.py next to this file; it is run at the end.
"""

import os
import sys
import unicodedata

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
CONTENT = os.path.join(ROOT, "content")
DATA = os.path.join(CONTENT, "data")

# ---------------------------------------------------------------------------
# Keyword vocabulary: Japanese keyword -> English keyword(s).
# An English side may hold two keywords joined by a comma ("benign,tumor").
# ---------------------------------------------------------------------------
VOCAB = {
    # symptoms and look
    "かゆい": "itchy",
    "いたい": "painful",
    "赤い": "red",
    "水ぶくれ": "blister",
    "かさかさ": "scaly",
    "じくじく": "oozing",
    "膿": "pus",
    "膿疱": "pustule",
    "かさぶた": "crust",
    "ぶつぶつ": "bumps",
    "はれ": "swelling",
    "しこり": "lump",
    "発熱": "fever",
    "乾燥": "dry-skin",
    "ひび割れ": "cracks",
    "潰瘍": "ulcer",
    "脱毛": "hair-loss",
    "紫斑": "purpura",
    "青あざ": "bruise",
    "しみ": "dark-spots",
    "ひりひり": "stinging",
    "ちくちく": "tingling",
    "盛り上がり": "raised",
    "硬い": "hard",
    "厚い": "thick",
    "ざらざら": "rough",
    "光る": "shiny",
    "ほてり": "flushing",
    # colour and shape
    "白い": "white",
    "黒い": "black",
    "茶色": "brown",
    "紫色": "purple",
    "黄色": "yellow",
    "肌色": "skin-colored",
    "円形": "round",
    "輪状": "ring-shaped",
    "帯状": "band-shaped",
    "片側": "one-side",
    # body sites
    "頭": "scalp",
    "髪": "hair",
    "顔": "face",
    "口唇": "lip",
    "口": "mouth",
    "まぶた": "eyelid",
    "鼻": "nose",
    "ほお": "cheek",
    "首": "neck",
    "肩": "shoulder",
    "胸": "chest",
    "おなか": "belly",
    "背中": "back",
    "胴体": "trunk",
    "うで": "arm",
    "ひじ": "elbow",
    "手": "hand",
    "指": "finger",
    "爪": "nail",
    "わき": "armpit",
    "股": "anogenital",
    "陰嚢": "scrotum",
    "おしり": "anogenital",
    "脚": "leg",
    "ひざ": "knee",
    "すね": "shin",
    "足": "foot",
    "足の裏": "sole-of-foot",
    "かかと": "heel",
    "全身": "whole-body",
    # age and sex
    "小児": "child",
    "乳児": "baby",
    "大人": "adult",
    "高齢者": "elderly",
    "女性": "woman",
    # infection
    "うつる": "infectious",
    "感染症": "infection",
    "うつらない": "not-contagious",
    # disease groups and causes
    "湿疹": "eczema",
    "皮膚炎": "dermatitis",
    "アレルギー": "allergy",
    "角化症": "keratosis",
    "紅斑": "erythema",
    "紅斑症": "erythema",
    "腫瘍": "tumor",
    "良性腫瘍": "benign,tumor",
    "悪性腫瘍": "malignant,tumor",
    "皮膚がん": "skin-cancer",
    "前がん病変": "precancerous",
    "あざ": "birthmark",
    "内臓疾患": "internal-disease",
    "真菌": "fungus",
    "白癬": "tinea",
    "細菌": "bacteria",
    "ウイルス": "virus",
    "寄生虫": "parasites",
    "ダニ": "mite",
    "虫": "insect",
    "ヘルペス": "herpes",
    "いぼ": "wart",
    "日光": "sunlight",
    "やけど": "burn",
    "汗": "sweat",
    "夏": "summer",
    "冬": "winter",
    "糖尿病": "diabetes",
    # explanation pages
    "解説": "guide",
    "スキンケア": "skin-care",
    "受診の目安": "when-to-see-a-doctor",
    "保湿": "moisturizing",
    "紫外線": "ultraviolet",
    "日焼け止め": "sunscreen",
}

# Groups in file order: key -> (Japanese name, English name, infectious 0/1)
GROUPS = [
    ("ecz", "湿疹・皮膚炎", "Eczema and dermatitis", 0),
    ("ker", "乾癬・角化症", "Psoriasis and keratosis", 0),
    ("ery", "蕁麻疹・紅斑症・薬疹", "Urticaria, erythema and drug eruptions", 0),
    ("tum", "腫瘍・あざ", "Tumors and birthmarks", 0),
    ("oth", "毛・色素・にきびなど", "Hair, pigment, acne and others", 0),
    ("phy", "やけど・虫刺されなど", "Burns, bites and other injuries", 0),
    ("int", "内臓疾患と皮膚", "Skin signs of internal disease", 0),
    ("fun", "真菌感染症", "Fungal infections", 1),
    ("bac", "細菌感染症", "Bacterial infections", 1),
    ("vir", "ウイルス感染症", "Viral infections", 1),
    ("par", "寄生虫", "Parasites", 1),
    ("exp", "解説", "Explanation pages", 0),
]


def D(group, tid, ja, en, kw, recs, ja_text=1, en_text=1):
    """One disease: text id ("000" = texts named after the single image id),
    Japanese name, English name (normal English), keywords shared by all its
    photos, and its photo records [(image id, extra keywords[, active])]."""
    return dict(group=group, tid=tid, ja=ja, en=en, kw=kw.split(), recs=recs,
                ja_text=ja_text, en_text=en_text)


def R(img, extra="", active=True):
    return (img, extra.split(), active)


DISEASES = [
    # ---------------- eczema and dermatitis ----------------
    D("ecz", "d01", "アトピー性皮膚炎", "Atopic dermatitis",
      "かゆい 赤い かさかさ じくじく 湿疹 皮膚炎 アレルギー 乾燥 うつらない",
      [R("d01a", "小児 顔 ほお"), R("d01b", "小児 ひじ ひざ"),
       R("d01c", "大人 首 顔"), R("d01d", "大人 胴体 背中 うで")]),
    D("ecz", "d02", "接触皮膚炎", "Contact dermatitis",
      "かゆい 赤い 水ぶくれ じくじく かぶれ=contact-rash 湿疹 皮膚炎 アレルギー うつらない",
      [R("d02a", "手 指 洗剤=detergent"), R("d02b", "顔 まぶた 化粧品=cosmetics"),
       R("d02c", "首 金属=metal"), R("d02d", "うで 植物=plant", active=False)]),
    D("ecz", "d03", "脂漏性皮膚炎", "Seborrheic dermatitis",
      "かゆい 赤い かさかさ ふけ=dandruff 湿疹 皮膚炎 うつらない",
      [R("d03a", "頭 大人"), R("d03b", "顔 鼻 乳児 小児")]),
    D("ecz", "d04", "貨幣状湿疹", "Nummular eczema",
      "かゆい 赤い 円形 じくじく かさぶた 湿疹 うつらない",
      [R("d04a", "脚 すね 大人"), R("d04b", "うで 大人")]),
    D("ecz", "d05", "手湿疹", "Hand eczema",
      "かゆい ひび割れ かさかさ 水仕事=wet-work 手 指 湿疹 うつらない",
      [R("d05a", "大人 手のひら=palm-side"), R("d05b", "いたい 指 大人")]),
    D("ecz", "d06", "汗疹（あせも）", "Miliaria (heat rash)",
      "かゆい 赤い ぶつぶつ あせも=heat-rash 汗 夏 うつらない",
      [R("d06a", "小児 首"), R("d06b", "乳児 小児 背中")]),
    D("ecz", "d07", "皮脂欠乏性湿疹", "Asteatotic eczema",
      "かゆい かさかさ 乾燥 ひび割れ 冬 湿疹 高齢者 うつらない",
      [R("d07a", "脚 すね"), R("d07b", "胴体 おなか")]),
    D("ecz", "000", "おむつ皮膚炎", "Diaper dermatitis",
      "赤い じくじく ひりひり 股 おしり 乳児 小児 おむつ=diaper 皮膚炎 うつらない",
      [R("d08a")]),
    # ---------------- psoriasis and keratosis ----------------
    D("ker", "d09", "尋常性乾癬", "Psoriasis",
      "赤い かさかさ 盛り上がり 白い 角化症 大人 うつらない",
      [R("d09a", "ひじ ひざ"), R("d09ab", "頭"), R("d09b", "胴体 背中"),
       R("d09c", "爪 手")]),
    D("ker", "d10", "掌蹠膿疱症", "Palmoplantar pustulosis",
      "膿疱 かさかさ 手 足 足の裏 角化症 大人 うつらない",
      [R("d10a", "手のひら=palm-side"), R("d10b", "かかと")]),
    D("ker", "d11", "魚鱗癬", "Ichthyosis",
      "かさかさ 乾燥 うろこ=fish-scale 脚 すね 角化症 小児 うつらない",
      [R("d11a")]),
    D("ker", "d12", "鶏眼（うおのめ）", "Corn",
      "いたい 硬い 足 足の裏 指=toe うおのめ=clavus 角化症 うつらない",
      [R("d12a", "大人")]),
    D("ker", "d13", "胼胝（たこ）", "Callus",
      "硬い 厚い 黄色 足 かかと 手 たこ=callosity 角化症 うつらない",
      [R("d13a", "大人")]),
    # ---------------- urticaria, erythema, drug eruptions ----------------
    D("ery", "d14", "蕁麻疹（じんましん）", "Urticaria (hives)",
      "かゆい 赤い 盛り上がり みみず腫れ=welts じんましん=hives アレルギー 紅斑 うつらない",
      [R("d14a", "胴体 おなか"), R("d14b", "うで 大人"), R("d14c", "小児 脚"),
       R("d14ab", "顔 まぶた はれ")]),
    D("ery", "d15", "薬疹", "Drug eruption",
      "赤い かゆい ぶつぶつ 薬=medicine アレルギー 紅斑症",
      [R("d15a", "全身 胴体 発熱 うつらない"),
       R("d15b", "口唇 水ぶくれ 固定薬疹=fixed-drug-eruption うつらない")]),
    D("ery", "d16", "多形滲出性紅斑", "Erythema multiforme",
      "赤い 円形 輪状 かゆい 紅斑症 うつらない",
      [R("d16a", "手 うで"), R("d16b", "ひじ ひざ 脚")]),
    D("ery", "d17", "結節性紅斑", "Erythema nodosum",
      "赤い いたい しこり はれ 発熱 すね 脚 紅斑症 大人 うつらない",
      [R("d17a")]),
    # ---------------- tumors and birthmarks ----------------
    D("tum", "d18", "母斑細胞母斑", "Melanocytic nevus (mole)",
      "ほくろ=mole 黒い 茶色 黒あざ=birthmark 良性腫瘍 うつらない",
      [R("d18a", "顔 大人"), R("d18ab", "背中 盛り上がり"), R("d18b", "足の裏 足"),
       R("d18c", "小児 あざ うで")]),
    D("tum", "d19", "脂漏性角化症", "Seborrheic keratosis",
      "茶色 黒い 盛り上がり かゆい いぼ 老人性いぼ=senile-wart 良性腫瘍 高齢者 うつらない",
      [R("d19a", "顔"), R("d19b", "胴体 背中")]),
    D("tum", "d20", "粉瘤", "Epidermoid cyst",
      "しこり 盛り上がり 肌色 良性腫瘍 うつらない",
      [R("d20a", "背中 大人"), R("d20b", "赤い いたい 膿 はれ 首")]),
    D("tum", "d21", "悪性黒色腫", "Melanoma",
      "メラノーマ=melanoma 黒い 茶色 しみ 悪性腫瘍 皮膚がん 大人 うつらない",
      [R("d21a", "足の裏 足 かかと"), R("d21b", "爪 指 手")]),
    D("tum", "d22", "基底細胞癌", "Basal cell carcinoma",
      "黒い 盛り上がり 潰瘍 顔 鼻 日光 悪性腫瘍 皮膚がん 高齢者 うつらない",
      [R("d22a")]),
    D("tum", "d23", "日光角化症", "Actinic keratosis",
      "赤い かさかさ かさぶた 日光 前がん病変 腫瘍 高齢者 うつらない",
      [R("d23a", "顔"), R("d23b", "手")]),
    D("tum", "d24", "乳児血管腫", "Infantile hemangioma",
      "赤い 盛り上がり いちご状=strawberry-mark あざ 良性腫瘍 乳児 小児 うつらない",
      [R("d24a", "うで"), R("d24b", "顔")]),
    # ---------------- hair, pigment, acne and others ----------------
    D("oth", "d25", "円形脱毛症", "Alopecia areata",
      "脱毛 円形 頭 髪 うつらない",
      [R("d25a", "大人"), R("d25b", "小児")]),
    D("oth", "d26", "尋常性白斑", "Vitiligo",
      "白い 色が抜ける=white-patches うつらない",
      [R("d26a", "顔 手"), R("d26b", "胴体 おなか")]),
    D("oth", "d37", "酒さ", "Rosacea",
      "赤い 顔 ほお 鼻 ほてり ぶつぶつ 大人 うつらない",
      [R("d37a")]),
    D("oth", "d38", "尋常性ざ瘡（にきび）", "Acne vulgaris",
      "にきび=pimples ぶつぶつ 赤い 膿 思春期=teenager うつらない",
      [R("d38a", "顔 ほお"), R("d38b", "背中 胸")]),
    D("oth", "d39", "肝斑", "Melasma",
      "茶色 しみ 顔 ほお 左右対称=symmetrical 大人 女性 うつらない",
      [R("d39a")], en_text=0),
    D("oth", "d40", "陥入爪", "Ingrown toenail",
      "いたい 赤い はれ 膿 爪 足 指=toe 巻き爪=curved-nail うつらない",
      [R("d40a")], ja_text=0),
    D("oth", "d36", "ケロイド", "Keloid",
      "赤い 盛り上がり かゆい いたい 傷あと=scar 胸 肩 うつらない",
      [R("d36a")]),
    # ---------------- burns, bites and injuries ----------------
    D("phy", "d27", "熱傷（やけど）", "Burn",
      "やけど いたい 赤い 水ぶくれ ひりひり うつらない",
      [R("d27a", "手 うで 大人"), R("d27b", "小児 脚")]),
    D("phy", "d42", "日光皮膚炎（日焼け）", "Sunburn",
      "日焼け=sunburn 赤い いたい ひりひり 水ぶくれ 日光 紫外線 やけど 皮膚炎 うつらない",
      [R("d42a", "背中 肩")]),
    D("phy", "d28", "褥瘡（床ずれ）", "Pressure ulcer (bedsore)",
      "床ずれ=bedsore 潰瘍 赤い いたい 寝たきり=bedridden 高齢者 うつらない",
      [R("d28a", "おしり"), R("d28b", "かかと 足")]),
    D("phy", "d29", "凍瘡（しもやけ）", "Chilblains",
      "しもやけ=frostnip 赤い 紫色 はれ かゆい いたい 冬 指 指=toe 足 手 小児 うつらない",
      [R("d29a")]),
    D("phy", "d35", "虫刺され", "Insect bites",
      "かゆい 赤い はれ ぶつぶつ 水ぶくれ 虫 うつらない",
      [R("d35a", "蚊=mosquito 小児 うで 脚"), R("d35b", "ダニ 大人 おなか")]),
    D("phy", "d30", "老人性紫斑", "Senile purpura",
      "紫斑 紫色 青あざ うで 手 高齢者 うつらない",
      [R("d30a")]),
    # ---------------- skin signs of internal disease ----------------
    D("int", "d31", "糖尿病性足潰瘍", "Diabetic foot ulcer",
      "潰瘍 足 足の裏 指=toe 糖尿病 内臓疾患 大人 うつらない",
      [R("d31a")]),
    D("int", "d32", "皮膚瘙痒症", "Generalized pruritus",
      "かゆい かさかさ 乾燥 全身 腎臓=kidney 肝臓=liver 内臓疾患 高齢者 うつらない",
      [R("d32a", "背中")]),
    D("int", "d33", "黒色表皮腫", "Acanthosis nigricans",
      "黒い 茶色 厚い ざらざら 首 わき 肥満=obesity 糖尿病 内臓疾患 うつらない",
      [R("d33a")]),
    D("int", "d34", "IgA血管炎", "IgA vasculitis",
      "紫斑 赤い ぶつぶつ 脚 すね 小児 腹痛=stomach-ache 関節痛=joint-pain 内臓疾患 うつらない",
      [R("d34a")]),
    D("int", "d41", "全身性エリテマトーデス", "Systemic lupus erythematosus",
      "赤い 顔 ほお 鼻 蝶形紅斑=butterfly-rash 発熱 日光 内臓疾患 女性 うつらない",
      [R("d41a")]),
    D("int", "d43", "黄疸", "Jaundice",
      "黄色 かゆい 全身 目=eyes 肝臓=liver 内臓疾患 大人 うつらない",
      [R("d43a")]),
    # ---------------- fungal infections ----------------
    D("fun", "f01", "足白癬（みずむし）", "Tinea pedis (athlete's foot)",
      "真菌 白癬 みずむし=athlete's-foot かゆい かさかさ 足 大人 感染症 うつる",
      [R("f01a", "指=toe じくじく"), R("f01ab", "足の裏 水ぶくれ"),
       R("f01b", "かかと 厚い ひび割れ")]),
    D("fun", "f02", "体部白癬（たむし）", "Tinea corporis (ringworm)",
      "真菌 白癬 たむし=ringworm かゆい 赤い 輪状 円形 かさかさ 感染症 うつる",
      [R("f02a", "胴体 おなか 大人"), R("f02b", "うで 小児 ペット=pet")]),
    D("fun", "f03", "股部白癬（いんきんたむし）", "Tinea cruris (jock itch)",
      "真菌 白癬 いんきんたむし=jock-itch かゆい 赤い 輪状 股 大人 感染症 うつる",
      [R("f03a", "陰嚢"), R("f03b", "おしり")]),
    D("fun", "f04", "爪白癬", "Tinea unguium (nail fungus)",
      "真菌 白癬 爪みずむし=nail-fungus 爪 黄色 白い 厚い 感染症 うつる",
      [R("f04a", "足 指=toe 高齢者"), R("f04b", "手 指 大人")]),
    D("fun", "f05", "頭部白癬（しらくも）", "Tinea capitis",
      "真菌 白癬 しらくも=scalp-ringworm 頭 脱毛 かさかさ 小児 感染症 うつる",
      [R("f05a")]),
    D("fun", "f06", "皮膚カンジダ症", "Cutaneous candidiasis",
      "真菌 カンジダ=candida 赤い じくじく かゆい 感染症",
      [R("f06a", "股 おしり 乳児 小児"), R("f06b", "わき 大人"),
       R("f06c", "指 手 水仕事=wet-work")]),
    D("fun", "f07", "癜風", "Pityriasis versicolor",
      "真菌 茶色 白い しみ かさかさ 汗 夏 感染症",
      [R("f07a", "胸 胴体"), R("f07b", "背中 肩")]),
    D("fun", "000", "スポロトリコーシス", "Sporotrichosis",
      "真菌 しこり 潰瘍 赤い うで 手 顔 土=soil けが=injury 感染症",
      [R("f08a")]),
    # ---------------- bacterial infections ----------------
    D("bac", "b01", "伝染性膿痂疹（とびひ）", "Impetigo",
      "細菌 とびひ=impetigo-contagiosa 水ぶくれ かさぶた 膿 じくじく かゆい 小児 感染症 うつる",
      [R("b01a", "顔 鼻"), R("b01b", "うで"), R("b01c", "胴体 おなか")]),
    D("bac", "b02", "毛包炎", "Folliculitis",
      "細菌 膿 ぶつぶつ 赤い 毛穴=hair-follicle 感染症",
      [R("b02a", "脚 大人"), R("b02b", "顔 ひげ=beard")]),
    D("bac", "b03", "せつ（おでき）", "Furuncle (boil)",
      "細菌 おでき=abscess 膿 はれ 赤い いたい しこり 感染症",
      [R("b03a", "首"), R("b03b", "おしり 大人")]),
    D("bac", "b04", "蜂窩織炎", "Cellulitis",
      "細菌 赤い はれ いたい 発熱 熱を持つ=feels-hot 大人 感染症",
      [R("b04a", "脚 すね"), R("b04b", "足")]),
    D("bac", "b05", "ひょう疽", "Paronychia",
      "細菌 赤い はれ いたい 膿 爪 指 手 感染症",
      [R("b05a")]),
    # ---------------- viral infections ----------------
    D("vir", "v01", "帯状疱疹", "Herpes zoster (shingles)",
      "ウイルス 帯状 片側 水ぶくれ 赤い いたい ちくちく 大人 高齢者 感染症 うつる",
      [R("v01a", "胴体 胸 背中"), R("v01ab", "顔 まぶた"), R("v01b", "うで")]),
    D("vir", "v02", "単純疱疹", "Herpes simplex (cold sore)",
      "ウイルス ヘルペス 口唇ヘルペス=cold-sore 水ぶくれ ひりひり かさぶた 感染症 うつる",
      [R("v02a", "口唇 口 大人"), R("v02b", "顔 鼻 小児")]),
    D("vir", "v03", "水痘（みずぼうそう）", "Chickenpox (varicella)",
      "ウイルス みずぼうそう=varicella 水ぶくれ かゆい 赤い 発熱 全身 小児 感染症 うつる",
      [R("v03a", "胴体"), R("v03b", "顔 頭")]),
    D("vir", "v04", "麻疹（はしか）", "Measles",
      "ウイルス はしか=rubeola 赤い ぶつぶつ 発熱 せき=cough 全身 顔 小児 感染症 うつる",
      [R("v04a")]),
    D("vir", "v05", "尋常性疣贅", "Common wart",
      "ウイルス いぼ 盛り上がり 硬い ざらざら 小児 感染症 うつる",
      [R("v05a", "指 手"), R("v05b", "足の裏 足")]),
    D("vir", "v06", "伝染性軟属腫（みずいぼ）", "Molluscum contagiosum",
      "ウイルス みずいぼ=water-wart ぶつぶつ 光る 肌色 小児 プール=swimming-pool 感染症 うつる",
      [R("v06a", "わき 胴体"), R("v06b", "おなか")]),
    D("vir", "v07", "手足口病", "Hand, foot and mouth disease",
      "ウイルス 水ぶくれ 口 発熱 小児 夏 感染症 うつる",
      [R("v07a", "手"), R("v07b", "足")]),
    D("vir", "v08", "伝染性紅斑（りんご病）", "Erythema infectiosum",
      "ウイルス りんご病=slapped-cheek 赤い ほお 顔 網目=lace-like うで 脚 小児 感染症 うつる",
      [R("v08a")]),
    # ---------------- parasites ----------------
    D("par", "p01", "疥癬", "Scabies",
      "ダニ 寄生虫 かゆい ぶつぶつ 夜=night 高齢者 感染症 うつる",
      [R("p01a", "手 指"), R("p01b", "陰嚢 股"), R("p01c", "わき おなか 胴体")]),
    D("par", "000", "アタマジラミ", "Head lice",
      "シラミ=lice 寄生虫 かゆい 頭 髪 小児 感染症 うつる",
      [R("p02a")]),
]

# Explanation records: (image id, page name, local page 0/1, ja title, en title, keywords)
EXPLANATIONS = [
    ("exp01", "ex01", 1, "スキンケアの基本", "Skin care basics",
     "スキンケア 保湿 乾燥 洗い方=washing 解説"),
    ("exp02", "ex02", 1, "受診の目安", "When to see a doctor",
     "受診の目安 皮膚科=dermatologist 病院=hospital 相談=advice 解説"),
    ("exp03", "ex03", 0, "紫外線と皮膚", "Sunlight and your skin",
     "スキンケア 紫外線 日焼け止め 日光 受診の目安 解説"),
]

# ---------------------------------------------------------------------------
# Keyword lists: (Japanese label, English label); head entries are broad
# groups, each followed by diseases of its kind.
# ---------------------------------------------------------------------------
KEY1 = [  # non-infectious diseases; heads at 1, 9, 14, 18, 24
    ("湿疹（しっしん）", "Eczema (dermatitis)"),
    ("アトピー性皮膚炎", "Atopic dermatitis"),
    ("皮脂欠乏性湿疹（かさかさ肌）", "Asteatotic eczema (dry skin)"),
    ("接触皮膚炎（かぶれ）", "Contact dermatitis (rash)"),
    ("脂漏性皮膚炎", "Seborrheic dermatitis"),
    ("貨幣状湿疹", "Nummular eczema"),
    ("手湿疹（主婦湿疹）", "Hand eczema"),
    ("汗疹（あせも）", "Heat rash (miliaria)"),
    ("角化症（かくかしょう）", "Keratosis (thick skin)"),
    ("乾癬（かんせん）", "Psoriasis"),
    ("掌蹠膿疱症", "Palmoplantar pustulosis"),
    ("魚鱗癬（さめはだ）", "Ichthyosis (fish-scale skin)"),
    ("鶏眼（うおのめ）", "Corn (clavus)"),
    ("紅斑症（こうはんしょう）", "Erythema (red rashes)"),
    ("蕁麻疹（じんましん）", "Urticaria (hives)"),
    ("多形滲出性紅斑", "Erythema multiforme"),
    ("薬疹（くすりの発疹）", "Drug eruption (drug rash)"),
    ("腫瘍（できもの）", "Tumor (growths)"),
    ("母斑細胞母斑（ほくろ・黒いあざ）", "Melanocytic nevus (mole)"),
    ("脂漏性角化症（老人性いぼ）", "Seborrheic keratosis"),
    ("粉瘤（ふんりゅう）", "Epidermoid cyst"),
    ("メラノーマ（悪性黒色腫）", "Melanoma"),
    ("基底細胞癌", "Basal cell carcinoma"),
    ("内臓疾患（内臓の病気）", "Internal disease (skin signs)"),
]
KEY2 = [  # infectious diseases; heads at 1, 10, 15, 23
    ("真菌（カビの感染）", "Fungus (fungal infections)"),
    ("足白癬（みずむし）", "Tinea pedis (athlete's foot)"),
    ("体部白癬（たむし）", "Tinea corporis (ringworm)"),
    ("股部白癬（いんきんたむし）", "Tinea cruris (jock itch)"),
    ("爪白癬（爪のみずむし）", "Tinea unguium (nail fungus)"),
    ("頭部白癬（しらくも）", "Tinea capitis"),
    ("カンジダ症", "Candidiasis"),
    ("癜風（でんぷう・くろなまず）", "Pityriasis versicolor"),
    ("スポロトリコーシス", "Sporotrichosis"),
    ("細菌（ばい菌の感染）", "Bacteria (bacterial infections)"),
    ("伝染性膿痂疹（とびひ）", "Impetigo"),
    ("毛包炎（毛穴の化膿）", "Folliculitis"),
    ("おでき（せつ）", "Furuncle (boil)"),
    ("蜂窩織炎", "Cellulitis"),
    ("ウイルス（ウイルス感染症）", "Virus (viral infections)"),
    ("帯状疱疹", "Herpes zoster (shingles)"),
    ("単純疱疹（ヘルペス）", "Herpes simplex (cold sore)"),
    ("水痘（みずぼうそう）", "Chickenpox (varicella)"),
    ("はしか（麻疹）", "Measles"),
    ("尋常性疣贅（いぼ）", "Common wart"),
    ("伝染性軟属腫（みずいぼ）", "Molluscum contagiosum"),
    ("手足口病", "Hand-foot-and-mouth disease"),
    ("寄生虫（ダニ・シラミ）", "Parasites (mites, lice)"),
    ("疥癬（かいせん）", "Scabies"),
]
KEY3 = [  # body sites
    ("頭（あたま）", "Head (scalp)"),
    ("顔（かお）", "Face"),
    ("胴体（胸・おなか・背中）", "Trunk (chest, belly, back)"),
    ("うで（上肢）", "Arm"),
    ("手（手のひら・指）", "Hand (palm, fingers)"),
    ("わき（腋窩）", "Armpit"),
    ("股（陰部・おしり）", "Groin (genitals, buttocks)"),
    ("脚（あし）", "Leg"),
    ("足（足の裏・指）", "Foot (sole, toes)"),
    ("爪（つめ）", "Nail"),
]
KEY4 = [  # symptoms and attributes 1-8, topics 9-10
    ("かゆい（かゆみ）", "Itchy (itching)"),
    ("いたい（痛み）", "Painful (pain)"),
    ("赤い（赤み）", "Red (redness)"),
    ("水ぶくれ（水疱）", "Blister"),
    ("かさかさ（皮むけ）", "Scaly (flaking)"),
    ("じくじく（ただれ）", "Oozing (weeping)"),
    ("小児（子供）", "Child (children)"),
    ("うつる（感染する）", "Infectious"),
    ("スキンケア", "Skin care"),
    ("受診の目安", "When to see a doctor"),
]
KEY_LISTS = [("kvt_rb1", KEY1), ("kvt_rb2", KEY2), ("kvt_rb3", KEY3), ("kvt_rb4", KEY4)]

# ---------------------------------------------------------------------------
# Line building
# ---------------------------------------------------------------------------
JA_KEY_COLUMN = 45      # display column (from 1) where Japanese keywords begin
JA_NAME_POS = 16
JA_MIN_KEY_POS = 31
EN_NAME_POS = 14
EN_NAME_WIDTH = 38
EN_KEY_POS = 52


def display_width(text):
    """Columns on a fixed-pitch screen: wide and full-width characters take two."""
    return sum(2 if unicodedata.east_asian_width(c) in ("W", "F") else 1 for c in text)


def ruler():
    cells = [" "] * 46
    cells[0:2] = "**"
    cells[6] = "7"
    cells[16:18] = "17"
    cells[44:46] = "45"
    return "".join(cells)


def en_record_name(name):
    """English display name -> record form: the plain name without its
    bracketed common name (that one is a keyword), lower case, hyphens for
    spaces."""
    name = name.split(" (")[0]
    return name.lower().replace(",", "").replace(" ", "-")


def split_kw(word):
    """A keyword entry: 'ja' (English from VOCAB), 'ja=en', 'ja=' (Japanese only)."""
    if "=" in word:
        ja, en = word.split("=", 1)
    else:
        ja, en = word, VOCAB[word]
    return ja, en


def keywords(words):
    """Japanese and English keyword texts of one record, repeats dropped.
    A two-keyword English entry ("benign,tumor") is always kept as a pair."""
    ja_out, en_out = [], []
    for w in words:
        ja, en = split_kw(w)
        if ja and ja not in ja_out:
            ja_out.append(ja)
        parts = en.split(",") if en else []
        if len(parts) > 1:
            en_out += parts
        elif parts and parts[0] not in en_out:
            en_out.append(parts[0])
    return ",".join(ja_out), ",".join(en_out)


def ja_line(img, page, tid, name, kw):
    head = f"{img:<5} {page:<5} {tid:<3} {name}"
    pad = (JA_KEY_COLUMN - 1) - display_width(head)
    return head + " " * pad + kw


def en_line(img, code, tid, name, kw):
    return f"{img:<5} {code:03d} {tid:<3} {name:<{EN_NAME_WIDTH}}{kw}"


def en_exp_line(img, page, name, kw):
    # "@" + page name at 6-10, then two filler digits and the separator
    return f"{img:<5} @{page}00 {name:<{EN_NAME_WIDTH}}{kw}"


def build():
    by_group = {g[0]: [] for g in GROUPS}
    for d in DISEASES:
        by_group[d["group"]].append(d)

    ja_lines = [ruler()]
    en_lines = []
    code = 0
    first = True
    for key, *_ in GROUPS:
        group_ja, group_en = [], []
        if key == "exp":
            for img, page, _local, tja, ten, kw in EXPLANATIONS:
                kja, ken = keywords(kw.split())
                code += 1
                group_ja.append(ja_line(img, "@" + page, "000", tja, kja))
                group_en.append(en_exp_line(img, page, en_record_name(ten), ken))
        else:
            for d in by_group[key]:
                for img, extra, active in d["recs"]:
                    kja, ken = keywords(d["kw"] + extra)
                    code += 1
                    tid = d["tid"]
                    lj = ja_line(img, "00000", tid, d["ja"], kja)
                    le = en_line(img, code, tid, en_record_name(d["en"]), ken)
                    if not active:
                        lj, le = "*" + lj, "*" + le
                    group_ja.append(lj)
                    group_en.append(le)
        if not group_ja:
            continue
        if not first:
            ja_lines.append("**")
            en_lines.append("")
        first = False
        ja_lines += group_ja
        en_lines += group_en
    return ja_lines, en_lines


def text_files(tid, img, ja_on, en_on):
    base = img if tid == "000" else "p" + tid
    return (base + ".txt" if ja_on else "", base + "e.txt" if en_on else "")


def master_rows():
    gmap = {g[0]: g for g in GROUPS}
    rows = [["text_id", "ja_name", "en_name", "category_ja", "category_en", "infectious",
             "image_ids", "needs_ja_text", "needs_en_text", "text_file_ja", "text_file_en",
             "page_code", "local_page"]]
    order = [g[0] for g in GROUPS]
    for d in sorted(DISEASES, key=lambda d: order.index(d["group"])):
        g = gmap[d["group"]]
        imgs = [r[0] for r in d["recs"] if r[2]]
        if d["tid"] == "000":
            # texts named after the image id: one row per such record
            for img in imgs:
                fja, fen = text_files("000", img, d["ja_text"], d["en_text"])
                rows.append(["000", d["ja"], d["en"], g[1], g[2], str(g[3]), img,
                             str(d["ja_text"]), str(d["en_text"]), fja, fen, "", ""])
        else:
            fja, fen = text_files(d["tid"], imgs[0], d["ja_text"], d["en_text"])
            rows.append([d["tid"], d["ja"], d["en"], g[1], g[2], str(g[3]), ",".join(imgs),
                         str(d["ja_text"]), str(d["en_text"]), fja, fen, "", ""])
    g = gmap["exp"]
    for img, page, local, tja, ten, _kw in EXPLANATIONS:
        rows.append(["-", tja, ten, g[1], g[2], "0", img, str(local), str(local),
                     page + ".htm" if local else "", page + "e.htm" if local else "",
                     "@" + page, str(local)])
    return rows


def write_lines(path, lines):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(lines) + "\n")


def main():
    ja_lines, en_lines = build()
    write_lines(os.path.join(DATA, "pm81.txt"), ja_lines)
    write_lines(os.path.join(DATA, "pm81e.txt"), en_lines)
    for stem, entries in KEY_LISTS:
        write_lines(os.path.join(CONTENT, stem + "_ja.txt"), [e[0] for e in entries])
        write_lines(os.path.join(CONTENT, stem + "_en.txt"), [e[1] for e in entries])
    write_lines(os.path.join(HERE, "diseases.tsv"), ["\t".join(r) for r in master_rows()])

    if "--no-verify" not in sys.argv:
        sys.path.insert(0, HERE)
        sys.dont_write_bytecode = True
        import verify_records
        return verify_records.main()
    return 0


if __name__ == "__main__":
    sys.exit(main())
