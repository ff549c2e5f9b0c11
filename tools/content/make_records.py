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

Run from anywhere:  python3 tools/content/make_records.py [--no-verify]
After writing, the files are read back and checked: fixed columns, twin
record files, keyword lists, every keyword button and gloss word, every
synonym of the search (read from src/search/search_terms.cpp), the explanation
texts, and the lay-query table tests/content/lay_queries.tsv.
"""

import os
import re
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
    "赤み": "redness",
    "じくじく": "oozing",
    "膿": "pus",
    "膿疱": "pustule",
    "異汗性湿疹": "dyshidrotic-eczema",
    "かさぶた": "crust",
    "ぶつぶつ": "bumps",
    "はれ": "swelling",
    "発疹": "rash",
    "目": "eyes",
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
    "首のいぼ": "skin-tags",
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
    "おしり": "buttocks",
    "脚": "leg",
    "ひざ": "knee",
    "すね": "shin",
    "足": "foot",
    "足の裏": "sole-of-foot",
    "手のひら": "palm",
    "耳": "ear",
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
    "うつらない": "not-catching",
    # disease groups and causes
    "湿疹": "eczema",
    "皮膚炎": "dermatitis",
    "アレルギー": "allergy",
    "角化症": "keratosis",
    "紅斑": "erythema",
    "腫瘍": "tumor",
    "良性腫瘍": "benign,tumor",
    "悪性腫瘍": "malignant,tumor",
    "皮膚がん": "skin-cancer",
    "前がん病変": "precancerous",
    "あざ": "birthmark",
    "色の変化": "color-change",
    "その他": "other-conditions",
    "内臓疾患": "internal-disease",
    "真菌": "fungus",
    "白癬": "tinea",
    "細菌": "bacteria",
    "ウイルス": "virus",
    "寄生虫": "parasites",
    "マダニ": "tick",
    "ノミ": "flea",
    "ハチ": "bee-sting",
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
    "受診のめやす": "when-to-see-a-doctor",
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


def D(group, tid, ja, en, kw, recs, ja_text=1, en_text=1, head=None):
    """One disease: text id ("000" = texts named after the single image id),
    Japanese name, English name (normal English), keywords shared by all its
    photos, and its photo records [(image id, extra keywords[, active])]."""
    return dict(group=group, tid=tid, ja=ja, en=en, kw=kw.split(), recs=recs,
                ja_text=ja_text, en_text=en_text, head=head)


def R(img, extra="", active=True):
    return (img, extra.split(), active)


DISEASES = [
    # ---------------- eczema and dermatitis ----------------
    D("ecz", "d01", "アトピー性皮膚炎", "Atopic eczema (atopic dermatitis)",
      "かゆい 赤い かさかさ じくじく 湿疹 皮膚炎 アレルギー 乾燥 うつらない アトピー=atopic-eczema",
      [R("d01a", "乳児 小児 顔 ほお"), R("d01b", "小児 ひじ ひざ"),
       R("d01c", "大人 首 顔"), R("d01d", "大人 胴体 背中 うで")], head="ecz"),
    D("ecz", "d66", "乳児湿疹（赤ちゃんの湿疹）", "Baby eczema (infant rashes)",
      "乳児湿疹=baby-eczema 乳児 新生児=newborn 湿疹 発疹 皮膚炎 赤い ぶつぶつ かさかさ かゆい 乾燥 肌荒れ= 顔 ほお うつらない",
      [R("d66a", "にきび=pimples 新生児ざ瘡=baby-pimples 稗粒腫=milia 白い 鼻"),
       R("d66b", "頭 まゆ毛=eyebrows 黄色 乳児脂漏性皮膚炎=cradle-cap 脂漏性皮膚炎=dandruff-rash"),
       R("d66c", "口 よだれかぶれ=drool-rash じくじく かさぶた")], head="ecz"),
    D("ecz", "d02", "接触皮膚炎（かぶれ）", "Contact rash (contact dermatitis)",
      "かゆい 赤い 水ぶくれ じくじく かぶれ=contact-rash 湿疹 皮膚炎 アレルギー うつらない",
      [R("d02a", "手 指 洗剤=detergent"), R("d02b", "顔 まぶた 化粧品=cosmetics 毛染め=hair-dye"),
       R("d02c", "首 金属=metal"), R("d02d", "うで 植物=plant ウルシかぶれ=poison-ivy うるし=poison-oak ギンナン=ginkgo マンゴー=mango サクラソウ=primula")], head="ecz"),
    D("ecz", "d03", "脂漏性皮膚炎", "Dandruff rash (seborrheic dermatitis)",
      "かゆい 赤い かさかさ ふけ=dandruff 湿疹 皮膚炎 うつらない",
      [R("d03a", "頭 大人"), R("d03b", "顔 鼻 乳児 小児 乳児脂漏性皮膚炎=cradle-cap")], head="ecz"),
    D("ecz", "d04", "貨幣状湿疹", "Nummular eczema",
      "かゆい 赤い 円形 じくじく かさぶた 湿疹 うつらない",
      [R("d04a", "脚 すね 大人"), R("d04b", "うで 大人")], head="ecz"),
    D("ecz", "d05", "手湿疹（手荒れ）", "Chapped hands (hand eczema)",
      "かゆい ひび割れ かさかさ 水仕事=wet-work 手 指 湿疹 手荒れ=chapped-hands うつらない",
      [R("d05a", "大人 手のひら"), R("d05b", "いたい 指 大人")], head="ecz"),
    D("ecz", "d48", "汗疱（手足の水ぶくれ）", "Dyshidrotic eczema (pompholyx)",
      "かゆい 水ぶくれ ぶつぶつ 湿疹 異汗性湿疹=dyshidrotic-eczema 夏 汗 大人 うつらない",
      [R("d48a", "手 指 手のひら"), R("d48b", "足 足の裏")], head="ecz"),
    D("ecz", "d06", "汗疹（あせも）", "Heat rash (miliaria)",
      "かゆい 赤い ぶつぶつ あせも=heat-rash 汗 夏 うつらない",
      [R("d06a", "小児 首"), R("d06b", "乳児 小児 背中")], head="ecz"),
    D("ecz", "d07", "皮脂欠乏性湿疹（乾燥肌）", "Dry skin eczema (asteatotic eczema)",
      "かゆい かさかさ 乾燥 ひび割れ 冬 湿疹 高齢者 うつらない",
      [R("d07a", "脚 すね"), R("d07b", "胴体 おなか")], head="ecz"),
    D("ecz", "000", "おむつ皮膚炎（かぶれ）", "Diaper rash (diaper dermatitis)",
      "赤い じくじく ひりひり 股 おしり 乳児 小児 おむつ=diaper 皮膚炎 うつらない",
      [R("d08a")], head="ecz"),
    # ---------------- psoriasis and keratosis ----------------
    D("ker", "d09", "尋常性乾癬", "Psoriasis",
      "赤い かさかさ 盛り上がり 白い 角化症 大人 うつらない",
      [R("d09a", "ひじ ひざ"), R("d09ab", "頭"), R("d09b", "胴体 背中"),
       R("d09c", "爪 手")], head="rash"),
    D("ker", "d10", "掌蹠膿疱症", "Palmoplantar pustulosis",
      "膿疱 かさかさ 手 足 足の裏 角化症 大人 うつらない",
      [R("d10a", "手のひら"), R("d10b", "かかと")], head="rash"),
    D("ker", "d11", "魚鱗癬（さめはだ）", "Ichthyosis (fish scale skin)",
      "かさかさ 乾燥 うろこ=fish-scale さめはだ=fish-scale-skin 脚 すね 角化症 小児 うつらない",
      [R("d11a")], head="oth"),
    D("ker", "d12", "鶏眼（うおのめ）", "Corn",
      "いたい 硬い 足 足の裏 指=toe うおのめ=clavus 角化症 うつらない",
      [R("d12a", "大人")], head="oth"),
    D("ker", "d13", "胼胝（たこ）", "Callus",
      "硬い 厚い 黄色 足 かかと 手 たこ=callosity 角化症 うつらない",
      [R("d13a", "大人")], head="oth"),
    # ---------------- urticaria, erythema, drug eruptions ----------------
    D("ery", "d14", "蕁麻疹（じんましん）", "Hives (urticaria)",
      "かゆい 赤い 盛り上がり みみず腫れ=welts じんましん=hives アレルギー 食物アレルギー=food-allergy 紅斑 うつらない",
      [R("d14a", "胴体 おなか"), R("d14b", "うで 大人"), R("d14c", "小児 脚"),
       R("d14ab", "顔 まぶた はれ")], head="rash"),
    D("ery", "d15", "薬疹（くすりの発疹）", "Drug rash (drug eruption)",
      "赤い かゆい ぶつぶつ 薬=medicine 抗生物質=antibiotics アレルギー 紅斑",
      [R("d15a", "全身 胴体 発熱 うつらない"),
       R("d15b", "口唇 水ぶくれ 固定薬疹=fixed-drug-eruption うつらない")], head="rash"),
    D("ery", "d16", "多形滲出性紅斑", "Erythema multiforme",
      "赤い 円形 輪状 的=target-rash かゆい 紅斑 うつらない",
      [R("d16a", "手 うで"), R("d16b", "ひじ ひざ 脚")], head="rash"),
    D("ery", "d17", "結節性紅斑", "Erythema nodosum",
      "赤い いたい しこり はれ 発熱 すね 脚 紅斑 大人 うつらない",
      [R("d17a")], head="rash"),
    D("ery", "d50", "水疱性類天疱瘡", "Bullous pemphigoid",
      "水ぶくれ かゆい 赤い 全身 高齢者 類天疱瘡=pemphigoid うつらない",
      [R("d50a", "胴体 おなか うで 脚")], head="rash"),
    # ---------------- tumors and birthmarks ----------------
    D("tum", "d18", "母斑細胞母斑（ほくろ）", "Mole (melanocytic nevus)",
      "ほくろ=mole 黒い 茶色 黒あざ=dark-birthmark 黒いあざ=dark-mark 良性腫瘍 うつらない",
      [R("d18a", "顔 大人"), R("d18ab", "背中 盛り上がり"), R("d18b", "足の裏 足"),
       R("d18c", "小児 あざ うで")], head="tum"),
    D("tum", "d19", "脂漏性角化症（老人性いぼ）", "Age wart (seborrheic keratosis)",
      "茶色 黒い 盛り上がり かゆい いぼ 老人性いぼ=age-wart 良性腫瘍 高齢者 うつらない",
      [R("d19a", "顔"), R("d19b", "胴体 背中")], head="tum"),
    D("tum", "d45", "老人性色素斑（しみ）", "Age spots (solar lentigo)",
      "しみ 茶色 日光 紫外線 顔 手 高齢者 大人 日光黒子=solar-lentigo 老人性しみ=liver-spots うつらない",
      [R("d45a", "顔 ほお"), R("d45b", "手")], head="col"),
    D("tum", "d46", "軟性線維腫（首のいぼ）", "Skin tags",
      "首のいぼ 肌色 茶色 盛り上がり 良性腫瘍 いぼ アクロコルドン=acrochordon 大人 うつらない",
      [R("d46a", "首 わき")], head="tum"),
    D("tum", "d47", "脂肪腫", "Lipoma (fatty lump)",
      "しこり やわらかい=soft 肌色 良性腫瘍 大人 うつらない",
      [R("d47a", "背中 肩")], head="tum"),
    D("tum", "d20", "粉瘤（アテローム）", "Sebaceous cyst (epidermoid cyst)",
      "しこり 盛り上がり 肌色 良性腫瘍 アテローム=sebaceous-cyst うつらない",
      [R("d20a", "背中 大人"), R("d20b", "赤い いたい 膿 はれ 首")], head="tum"),
    D("tum", "d21", "悪性黒色腫（メラノーマ）", "Melanoma",
      "メラノーマ=melanoma 黒い 茶色 しみ ほくろのがん=mole 母斑細胞母斑に似る=nevus-like 悪性腫瘍 皮膚がん 大人 うつらない "
      "変化するほくろ=changing-mole 大きくなる=getting-bigger 大きくなった=growing 形が変わる=change-in-shape "
      "形が変わった=changing-shape 色が変わる=change-in-color 色が変わった=changing-color 形がいびつ=irregular-shape "
      "左右非対称=uneven-shape ふちがぎざぎざ=ragged-edge ぎざぎざ=irregular-border にじむ=blurred-edge "
      "色むら=uneven-color 黒くなった=getting-darker 出血する=bleeding ほくろから出血= 血が出る=bleeds かゆい 新しいほくろ=new-mole 新しくできたほくろ=new-dark-spot",
      [R("d21a", "足の裏 足 かかと"),
       R("d21b", "爪 指 手 爪の黒い線=dark-line-in-nail 黒い線=black-line 爪の黒いすじ=dark-streak "
                 "黒いすじ=dark-stripe 縦の線=nail-streak")], head="tum"),
    D("tum", "d22", "基底細胞癌", "Basal cell carcinoma",
      "黒い 盛り上がり 潰瘍 顔 鼻 日光 ほくろのがん=mole 母斑細胞母斑に似る=nevus-like 悪性腫瘍 皮膚がん 高齢者 うつらない "
      "治らない傷=won't-heal 治りにくい傷=non-healing-spot 傷が治らない=doesn't-heal =does-not-heal "
      "=not-healing =non-healing 出血する=bleeding 血が出る=bleeds 出血しやすい=bleeds-easily 血が出やすい= "
      "かさぶたを繰り返す=keeps-crusting "
      "光沢のある=shiny-bump 光る 真珠のよう=pearly-bump つやのある= 大きくなる=growing",
      [R("d22a")], head="tum"),
    D("tum", "d44", "有棘細胞癌", "Squamous cell carcinoma",
      "赤い 盛り上がり かさぶた 潰瘍 しこり 日光 悪性腫瘍 皮膚がん 高齢者 うつらない "
      "治らない傷=won't-heal 治りにくい傷=non-healing-spot 傷が治らない=doesn't-heal =does-not-heal "
      "=not-healing =non-healing 出血する=bleeding 血が出る=bleeds 出血しやすい=bleeds-easily 血が出やすい= "
      "かさぶたを繰り返す=keeps-crusting =crusty 大きくなる=growing 大きくなった=getting-bigger 硬いしこり=firm-lump",
      [R("d44a", "顔 耳=ear"), R("d44b", "手")], head="tum"),
    D("tum", "d23", "日光角化症", "Actinic keratosis",
      "赤い かさかさ かさぶた 日光 前がん病変 腫瘍 高齢者 うつらない "
      "ざらざら=rough-patch =rough-spots =sandpaper 治らないかさかさ=won't-go-away",
      [R("d23a", "顔"), R("d23b", "手")], head="tum"),
    D("tum", "d24", "乳児血管腫（いちごあざ）", "Strawberry mark (infantile hemangioma)",
      "赤い 盛り上がり いちご状=strawberry-mark 赤あざ=red-birthmark あざ 良性腫瘍 乳児 小児 うつらない",
      [R("d24a", "うで"), R("d24b", "顔")], head="tum"),
    D("tum", "d51", "蒙古斑（青あざ）", "Mongolian spot (blue birthmark)",
      "あざ 青あざ 乳児 小児 おしり 背中 生まれつき=present-at-birth うつらない",
      [R("d51a")], head="col"),
    # ---------------- hair, pigment, acne and others ----------------
    D("oth", "d25", "円形脱毛症", "Patchy hair loss (alopecia areata)",
      "脱毛 円形 頭 髪 うつらない",
      [R("d25a", "大人"), R("d25b", "小児")], head="oth"),
    D("oth", "d49", "男性型・女性型脱毛症", "Pattern hair loss",
      "脱毛 薄毛=thinning-hair 頭 髪 大人 男性=man 女性 うつらない",
      [R("d49a", "男性型脱毛症=male-pattern"), R("d49b", "女性型脱毛症=female-pattern")], head="oth"),
    D("oth", "d26", "尋常性白斑", "Vitiligo (white patches)",
      "白い 白斑=white-patches 色が抜ける=loss-of-color うつらない",
      [R("d26a", "顔 手"), R("d26b", "胴体 おなか")], head="col"),
    D("oth", "d37", "酒さ（赤ら顔）", "Rosacea",
      "赤い 顔 ほお 鼻 ほてり ぶつぶつ 大人 うつらない",
      [R("d37a")], head="rash"),
    D("oth", "d38", "尋常性ざ瘡（にきび）", "Acne (pimples)",
      "にきび=pimples ぶつぶつ 赤い 膿 思春期=teenager うつらない",
      [R("d38a", "顔 ほお"), R("d38b", "背中 胸")], head="oth"),
    D("oth", "d39", "肝斑（かんぱん）", "Melasma",
      "茶色 しみ 顔 ほお 左右対称=symmetrical 大人 女性 うつらない",
      [R("d39a")], head="col"),
    D("oth", "d40", "陥入爪（爪の食い込み）", "Ingrown toenail",
      "いたい 赤い はれ 膿 爪 足 指=toe 巻き爪=curved-nail うつらない",
      [R("d40a")], head="oth"),
    D("oth", "d36", "ケロイド", "Keloid",
      "赤い 盛り上がり かゆい いたい 傷あと=scar 胸 肩 うつらない",
      [R("d36a")], head="tum"),
    # ---------------- burns, bites and injuries ----------------
    D("phy", "d27", "熱傷（やけど）", "Burn",
      "やけど いたい 赤い 水ぶくれ ひりひり うつらない",
      [R("d27a", "手 うで 大人"), R("d27b", "小児 脚"),
       # a deep burn: too distressing for browsing, kept off until a milder photo is found
       R("d27c", "大人 深いやけど=deep-burn", active=False)], head="oth"),
    D("phy", "d42", "日光皮膚炎（日焼け）", "Sunburn",
      "日焼け=sunburn 赤い いたい ひりひり 水ぶくれ 日光 紫外線 やけど 皮膚炎 うつらない",
      [R("d42a", "背中 肩")], head="oth"),
    D("phy", "d28", "褥瘡（床ずれ）", "Bedsore (pressure ulcer)",
      "床ずれ=bedsore 潰瘍 赤い いたい 寝たきり=bedridden 高齢者 うつらない",
      [R("d28a", "おしり"), R("d28b", "かかと 足")], head="oth"),
    D("phy", "d29", "凍瘡（しもやけ）", "Chilblains",
      "しもやけ=chilblains 赤い 紫色 はれ かゆい いたい 冬 指 指=toe 足 手 小児 うつらない",
      [R("d29a")], head="oth"),
    D("phy", "d35", "虫刺され", "Insect bites",
      "かゆい 赤い はれ ぶつぶつ 水ぶくれ 虫 虫さされ=bug-bites チャドクガ=caterpillar 毛虫=caterpillar-hairs うつらない",
      [R("d35a", "蚊=mosquito ハチ 小児 うで 脚"), R("d35b", "ダニ マダニ ノミ 大人 おなか")], head="rash"),
    D("phy", "d30", "老人性紫斑（内出血）", "Easy bruising (senile purpura)",
      "紫斑 紫色 青あざ うで 手 高齢者 うつらない",
      [R("d30a")], head="col"),
    # ---------------- skin signs of internal disease ----------------
    # the safest advice first: spots that do not fade are an emergency
    D("int", "d53", "発熱と押しても消えない斑点", "Fever with spots that do not fade",
      "発熱 発熱と発疹=rash-with-fever 発熱と発疹=fever-and-rash 紫斑 点状出血=petechiae 押しても消えない発疹=does-not-fade 押しても消えない赤い点=non-blanching-rash 赤い点=red-dots コップで押す=glass-test 赤い 紫色 ぶつぶつ 発疹 青あざ 髄膜炎=meningitis 髄膜炎菌=meningococcal 血小板=low-platelets 血小板減少性紫斑病=itp 敗血症=sepsis 鼻血=nosebleed ぐったり=drowsy 全身 小児 大人 内臓疾患 救急=emergency",
      [R("d53a", "脚 胴体")], head="rash"),
    D("int", "d31", "糖尿病性足潰瘍", "Diabetic foot ulcer",
      "潰瘍 足 足の裏 指=toe 糖尿病 内臓疾患 大人 うつらない",
      [R("d31a")], head="oth"),
    D("int", "d32", "皮膚瘙痒症（かゆみ）", "Itchy skin (generalized pruritus)",
      "かゆい かさかさ 乾燥 全身 腎臓=renal 肝臓=liver 内臓疾患 高齢者 うつらない",
      [R("d32a", "背中")], head="oth"),
    D("int", "d33", "黒色表皮腫", "Acanthosis nigricans",
      "黒い 茶色 厚い ざらざら 首 わき 肥満=obesity 糖尿病 内臓疾患 うつらない",
      [R("d33a")], head="col"),
    D("int", "d34", "IgA血管炎（紫斑病）", "Allergic purpura (IgA vasculitis)",
      "紫斑 赤い ぶつぶつ 脚 すね 小児 iga血管炎=iga-vasculitis 腹痛=stomach-ache 関節痛=joint-pain 内臓疾患 うつらない",
      [R("d34a")], head="rash"),
    D("int", "d41", "全身性エリテマトーデス", "Lupus (systemic lupus erythematosus)",
      "赤い 顔 ほお 鼻 蝶形紅斑=butterfly-rash 発熱 日光 膠原病=connective-tissue-disease 内臓疾患 女性 うつらない",
      [R("d41a")], head="rash"),
    D("int", "d43", "黄疸", "Jaundice",
      "黄色 かゆい 全身 白目=whites-of-the-eyes 目 肝臓=liver 内臓疾患 大人",
      [R("d43a")], head="col"),
    # ---------------- fungal infections ----------------
    D("fun", "f01", "足白癬（みずむし）", "Athlete's foot (tinea pedis)",
      "真菌 白癬 みずむし=athlete's-foot かゆい かさかさ 足 大人 感染症 うつる",
      [R("f01a", "指=toe じくじく"), R("f01ab", "足の裏 水ぶくれ"),
       R("f01b", "かかと 厚い ひび割れ")], head="fun"),
    D("fun", "f02", "体部白癬（たむし）", "Ringworm (tinea corporis)",
      "真菌 白癬 たむし=ringworm かゆい 赤い 輪状 円形 かさかさ 感染症 うつる",
      [R("f02a", "胴体 おなか 大人"), R("f02b", "うで 小児 ペット=pet")], head="fun"),
    D("fun", "f03", "股部白癬（いんきんたむし）", "Jock itch (tinea cruris)",
      "真菌 白癬 いんきんたむし=jock-itch かゆい 赤い 輪状 股 大人 感染症 うつる",
      [R("f03a", "陰嚢"), R("f03b", "おしり")], head="fun"),
    D("fun", "f04", "爪白癬（爪のみずむし）", "Nail fungus (tinea unguium)",
      "真菌 白癬 爪みずむし=nail-fungus 爪 黄色 白い 厚い 感染症 うつる",
      [R("f04a", "足 指=toe 高齢者"), R("f04b", "手 指 大人")], head="fun"),
    D("fun", "f05", "頭部白癬（しらくも）", "Scalp ringworm (tinea capitis)",
      "真菌 白癬 しらくも=scalp-ringworm 頭 脱毛 かさかさ 小児 感染症 うつる",
      [R("f05a")], head="fun"),
    D("fun", "f06", "皮膚カンジダ症", "Yeast infection (candidiasis)",
      "真菌 カンジダ=candida 赤い じくじく かゆい 感染症",
      [R("f06a", "股 おしり 乳児 小児"), R("f06b", "わき 大人"),
       R("f06c", "指 手 水仕事=wet-work")], head="fun"),
    D("fun", "f07", "癜風（でんぷう）", "Tinea versicolor (pityriasis versicolor)",
      "真菌 茶色 白い しみ かさかさ 汗 夏 くろなまず=tinea-versicolor 感染症",
      [R("f07a", "胸 胴体"), R("f07b", "背中 肩")], head="fun"),
    D("fun", "000", "スポロトリコーシス", "Sporotrichosis",
      "真菌 しこり 潰瘍 赤い うで 手 顔 土=soil けが=injury 感染症",
      [R("f08a")], head="fun"),
    # ---------------- bacterial infections ----------------
    D("bac", "b01", "伝染性膿痂疹（とびひ）", "Impetigo",
      "細菌 とびひ=impetigo-contagiosa 水ぶくれ かさぶた 膿 じくじく かゆい 小児 感染症 うつる",
      [R("b01a", "顔 鼻"), R("b01b", "うで"), R("b01c", "胴体 おなか")], head="bac"),
    D("bac", "b02", "毛包炎", "Folliculitis",
      "細菌 膿 ぶつぶつ 赤い 毛穴=hair-follicle 感染症",
      [R("b02a", "脚 大人"), R("b02b", "顔 ひげ=beard")], head="bac"),
    D("bac", "b03", "せつ（おでき）", "Boil (furuncle)",
      "細菌 おでき=abscess 膿 はれ 赤い いたい しこり 感染症",
      [R("b03a", "首"), R("b03b", "おしり 大人")], head="bac"),
    D("bac", "b04", "蜂窩織炎（ほうかしきえん）", "Cellulitis",
      "細菌 赤い はれ いたい 発熱 熱を持つ=feels-hot 大人 感染症 丹毒=erysipelas たんどく=",
      [R("b04a", "脚 すね"), R("b04b", "足")], head="bac"),
    D("bac", "b05", "ひょう疽（ひょうそ）", "Nail infection (paronychia)",
      "細菌 赤い はれ いたい 膿 爪 指 手 感染症",
      [R("b05a")], head="bac"),
    D("bac", "b06", "猩紅熱（溶連菌感染症）", "Scarlet fever",
      "発熱と発疹=rash-with-fever 発熱と発疹=fever-and-rash 細菌 溶連菌=strep 赤い ぶつぶつ 発疹 発熱 のどの痛み=sore-throat いちご舌=strawberry-tongue 全身 小児 感染症 うつる",
      [R("b06a", "胴体 首")], head="bac"),
    # ---------------- viral infections ----------------
    D("vir", "v01", "帯状疱疹", "Shingles (herpes zoster)",
      "ウイルス 帯状 片側 水ぶくれ 赤い いたい ちくちく 大人 高齢者 感染症",
      [R("v01a", "胴体 胸 背中"), R("v01ab", "顔 まぶた"), R("v01b", "うで")], head="vir"),
    D("vir", "v02", "単純疱疹（ヘルペス）", "Cold sore (herpes simplex)",
      "ウイルス ヘルペス 口唇ヘルペス=cold-sore 水ぶくれ ひりひり かさぶた 感染症 うつる",
      [R("v02a", "口唇 口 大人"), R("v02b", "顔 鼻 小児")], head="vir"),
    D("vir", "v03", "水痘（みずぼうそう）", "Chickenpox (varicella)",
      "発熱と発疹=rash-with-fever 発熱と発疹=fever-and-rash ウイルス みずぼうそう=varicella 水ぶくれ かゆい 赤い 発疹 発熱 全身 小児 感染症 うつる",
      [R("v03a", "胴体"), R("v03b", "顔 頭")], head="vir"),
    D("vir", "v04", "麻疹（はしか）", "Measles",
      "発熱と発疹=rash-with-fever 発熱と発疹=fever-and-rash ウイルス はしか=measles 赤い ぶつぶつ 発疹 発熱 せき=cough 全身 顔 小児 感染症 うつる",
      [R("v04a")], head="vir"),
    D("vir", "v09", "風疹（三日ばしか）", "German measles (rubella)",
      "発熱と発疹=rash-with-fever 発熱と発疹=fever-and-rash ウイルス 三日ばしか=german-measles 赤い ぶつぶつ 発疹 発熱 首のリンパ節=swollen-glands 全身 顔 小児 大人 妊娠=pregnancy 感染症 うつる",
      [R("v09a")], head="vir"),
    D("vir", "v10", "突発性発疹", "Roseola",
      "発熱と発疹=rash-with-fever 発熱と発疹=fever-and-rash ウイルス 赤い ぶつぶつ 発疹 発熱 高熱=high-fever 胴体 乳児 小児 感染症 うつる",
      [R("v10a")], head="vir"),
    D("vir", "v05", "尋常性疣贅（いぼ）", "Common wart (verruca)",
      "ウイルス いぼ 盛り上がり 硬い ざらざら 小児 感染症 うつる",
      [R("v05a", "指 手"), R("v05b", "足の裏 足")], head="vir"),
    D("vir", "v06", "伝染性軟属腫（みずいぼ）", "Molluscum contagiosum",
      "ウイルス みずいぼ=molluscum ぶつぶつ 光る 肌色 小児 プール=swimming-pool 感染症 うつる",
      [R("v06a", "わき 胴体"), R("v06b", "おなか")], head="vir"),
    D("vir", "v07", "手足口病", "Hand, foot and mouth disease",
      "発熱と発疹=rash-with-fever 発熱と発疹=fever-and-rash ウイルス 水ぶくれ ぶつぶつ 口 口の中=inside-the-mouth 発疹 発熱 小児 夏 感染症 うつる",
      [R("v07a", "手"), R("v07b", "足")], head="vir"),
    D("vir", "v08", "伝染性紅斑（りんご病）", "Fifth disease (erythema infectiosum)",
      "ウイルス りんご病=slapped-cheek 赤い ほお 顔 レース状=lacy-rash 発疹 うで 脚 小児 感染症 うつる",
      [R("v08a")], head="vir"),
    # ---------------- parasites ----------------
    D("par", "p01", "疥癬（かいせん）", "Scabies",
      "ダニ 寄生虫 かゆい ぶつぶつ 夜=night 高齢者 感染症 うつる",
      [R("p01a", "手 指"), R("p01b", "陰嚢 股"), R("p01c", "わき おなか 胴体")], head="par"),
    D("par", "000", "アタマジラミ", "Head lice",
      "シラミ=lice 寄生虫 かゆい 頭 髪 小児 感染症 うつる",
      [R("p02a")], head="par"),
    # ---------------- red-flag and everyday conditions added later ----------------
    D("int", "d52", "川崎病", "Kawasaki disease",
      "川崎病=kawasaki-disease 発熱 発熱と発疹=rash-with-fever 発熱と発疹=fever-and-rash 高熱=high-fever 熱が続く=fever-for-days 目の充血=red-eyes 目が赤い= bcg=bcg-site 目 口唇 いちご舌=strawberry-tongue 発疹 赤い 手 足 はれ 首のリンパ節=swollen-glands 皮がむける=skin-peeling 乳児 小児 内臓疾患 うつらない",
      [R("d52a", "顔 胴体")], head="rash"),
    D("ery", "d54", "重症薬疹（SJS・TEN）", "Severe drug rash (Stevens-Johnson)",
      "発熱と発疹=rash-with-fever 発熱と発疹=fever-and-rash 薬=medicine かぜ薬=cold-medicine 抗生物質=antibiotics 重症薬疹=severe-drug-rash スティーブンス・ジョンソン症候群=stevens-johnson-syndrome スティーブンスジョンソン= sjs=sjs 中毒性表皮壊死症=toxic-epidermal-necrolysis 水ぶくれ 皮がむける=skin-peeling 発熱 赤い 目 目の充血=red-eyes 口唇 口 全身 アレルギー 紅斑 救急=emergency うつらない",
      [R("d54a", "顔 胴体 大人")], head="rash"),
    D("ery", "d55", "アナフィラキシー", "Anaphylaxis (severe allergy)",
      "アナフィラキシー=anaphylaxis アナフィラキシーショック=anaphylactic-shock アレルギー 重いアレルギー=severe-allergic-reaction 蕁麻疹= じんましん=hives 息苦しい=difficulty-breathing ゼーゼー=wheezing はれ 口唇 まぶた 全身 赤い 食物アレルギー=food-allergy 卵アレルギー=egg-allergy 牛乳アレルギー=milk-allergy 小麦アレルギー=wheat-allergy ピーナッツ=peanuts ナッツ=nuts 薬=medicine ハチ エピペン=epipen アドレナリン=adrenaline 救急=emergency 小児 大人 うつらない",
      [R("d55a", "顔 胴体")], head="rash"),
    D("ery", "d56", "血管性浮腫（唇や目の腫れ）", "Swollen lips and eyelids (angioedema)",
      "血管性浮腫=angioedema クインケ浮腫=quincke's-edema はれ 唇の腫れ=swollen-lips まぶたの腫れ=swollen-eyelids 口唇 まぶた 顔 舌=tongue むくみ=puffy 息苦しい=difficulty-breathing アレルギー 薬=medicine 大人 うつらない",
      [R("d56a")], head="rash"),
    D("bac", "b07", "壊死性筋膜炎", "Flesh-eating infection (necrotizing fasciitis)",
      "壊死性筋膜炎=necrotizing-fasciitis 人食いバクテリア=flesh-eating-bacteria 人喰いバクテリア= 劇症型溶連菌=strep 溶連菌=streptococcus 細菌 赤い はれ いたい 激痛=severe-pain 紫色 黒い 水ぶくれ 発熱 脚 足 糖尿病 高齢者 大人 感染症 救急=emergency",
      [R("b07a", "すね")], head="bac"),
    # toxic shock beside the other bacterial emergencies
    D("bac", "b12", "トキシックショック症候群", "Toxic shock syndrome",
      "トキシックショック症候群=toxic-shock-syndrome トキシックショック=toxic-shock tss=tss 毒素性ショック症候群= "
      "劇症型溶連菌=strep 劇症型溶血性レンサ球菌感染症=streptococcal-toxic-shock 溶連菌=streptococcus ブドウ球菌=staph "
      "タンポン=tampon 生理=period 月経=menstrual 高熱=high-fever 発熱 発疹 赤い 全身 全身が赤い=red-all-over "
      "皮がむける=skin-peeling 嘔吐=vomiting 下痢=diarrhea めまい=dizziness ぐったり=drowsy 意識がもうろう=confused "
      "血圧低下=low-blood-pressure ショック=shock 激痛=severe-pain けが=injury 細菌 大人 小児 女性 感染症 救急=emergency",
      [R("b12a", "胴体")], head="bac"),
    D("bac", "b08", "ライム病（遊走性紅斑）", "Lyme disease (bull's-eye rash)",
      "ライム病=lyme-disease 遊走性紅斑=erythema-migrans マダニ マダニにかまれた=tick-bite 広がる赤い輪=spreading-ring 的=target-rash 赤い 輪状 円形 紅斑 発熱 細菌 感染症 大人 北海道=hokkaido",
      [R("b08a", "脚 胴体")], head="bac"),
    D("bac", "b09", "ダニが運ぶ感染症", "Fevers from tick and mite bites",
      "発熱と発疹=rash-with-fever 発熱と発疹=fever-and-rash マダニ ダニ マダニにかまれた=tick-bite ツツガムシ=chigger つつが虫病=scrub-typhus 日本紅斑熱=japanese-spotted-fever sfts=sfts 重症熱性血小板減少症候群=severe-fever-with-thrombocytopenia 発熱 高熱=high-fever 発疹 赤い かさぶた 黒い 刺し口=eschar 細菌 ウイルス=viruses 感染症 野山=outdoors 畑=farm-work 大人 高齢者",
      [R("b09a", "うで 胴体")], head="bac"),
    D("vir", "v11", "カポジ水痘様発疹症", "Eczema herpeticum",
      "発熱と発疹=rash-with-fever 発熱と発疹=fever-and-rash カポジ水痘様発疹症=eczema-herpeticum カポジ=kaposi ヘルペス 単純ヘルペス=herpes-simplex アトピー性皮膚炎=atopic-eczema アトピー=atopic-dermatitis 湿疹 発疹 水ぶくれ いたい 発熱 顔 首 乳児 小児 ウイルス 感染症 うつる",
      [R("v11a")], head="vir"),
    D("bac", "b10", "熱傷様皮膚症候群（SSSS）", "Staphylococcal scalded skin syndrome",
      "発熱と発疹=rash-with-fever 発熱と発疹=fever-and-rash ブドウ球菌=staph 熱傷様皮膚症候群=scalded-skin-syndrome ssss=ssss 皮がむける=skin-peeling 赤い 水ぶくれ 発疹 いたい 発熱 全身 顔 口 乳児 小児 細菌 感染症 うつる",
      [R("b10a")], head="bac"),
    D("bac", "b11", "梅毒（第2期）", "Secondary syphilis",
      "梅毒=syphilis 性感染症=sexually-transmitted-infection 性病=std 手のひら 足の裏 手 足 発疹 赤い 茶色 脱毛 ばら疹=rose-spots 細菌 大人 感染症 うつる",
      [R("b11a")], head="bac"),
    D("ery", "d57", "ジベルばら色粃糠疹", "Pityriasis rosea",
      "ジベルばら色粃糠疹=pityriasis-rosea ばら色粃糠疹= 赤い 円形 かさかさ 発疹 胴体 胸 背中 おなか かゆい クリスマスツリー=christmas-tree-rash ヘラルドパッチ=herald-patch 大人 小児 紅斑 うつらない",
      [R("d57a")], head="rash"),
    D("ker", "d58", "毛孔性苔癬（腕のぶつぶつ）", "Keratosis pilaris (chicken skin)",
      "毛孔性苔癬=keratosis-pilaris 毛孔性角化症= さめ肌=goosebump-skin チキンスキン=chicken-skin 二の腕=upper-arm ぶつぶつ ざらざら 硬い 赤い うで 脚 太もも=thigh おしり ほお 毛穴=hair-follicle 乾燥 冬 小児 大人 角化症 うつらない",
      [R("d58a")], head="oth"),
    D("ecz", "d59", "うっ滞性皮膚炎", "Stasis dermatitis (varicose eczema)",
      "うっ滞性皮膚炎=stasis-dermatitis 静脈瘤性湿疹=varicose-eczema 静脈瘤=varicose-veins 下肢静脈瘤= かゆい 赤い 茶色 かさかさ じくじく はれ むくみ=swollen-ankles すね 脚 足 湿疹 皮膚炎 高齢者 大人 うつらない",
      [R("d59a")], head="ecz"),
    D("int", "d60", "静脈性下腿潰瘍", "Venous leg ulcer",
      "静脈性下腿潰瘍=venous-leg-ulcer 下腿潰瘍=leg-ulcer 足の潰瘍= 静脈瘤=varicose-veins 潰瘍 治らない傷=non-healing-wound 足の傷=leg-wound じくじく 茶色 むくみ=swollen-ankles すね 脚 足 高齢者 大人 内臓疾患 うつらない",
      [R("d60a")], head="oth"),
    D("vir", "v12", "ヘルパンギーナ", "Herpangina (throat blisters)",
      "ヘルパンギーナ=herpangina 夏かぜ=summer-cold 発熱 高熱=high-fever 口 のどの痛み=sore-throat のど=throat のどちんこ=uvula よだれ=drooling 水ぶくれ 口内炎=mouth-ulcers 乳児 小児 夏 ウイルス 感染症 うつる",
      [R("v12a")], head="vir"),
    D("oth", "d61", "口内炎（アフタ）", "Mouth ulcers (canker sores)",
      "口内炎=mouth-ulcers アフタ性口内炎=canker-sores アフタ=aphthous-ulcer 口 口唇 舌=tongue 歯ぐき=gums 口の中=inside-the-mouth 白い 赤い いたい 潰瘍 大人 小児 うつらない",
      [R("d61a")], head="oth"),
    D("tum", "d62", "カフェオレ斑", "Cafe-au-lait spots",
      "カフェオレ斑=cafe-au-lait-spots 茶色 しみ あざ 茶あざ=brown-birthmark 扁平母斑=flat-birthmark 生まれつき=present-at-birth 神経線維腫症=neurofibromatosis レックリングハウゼン病=nf1 乳児 小児 うつらない",
      [R("d62a", "胴体 おなか")], head="col"),
    D("tum", "d63", "ポートワイン母斑（赤あざ）", "Port-wine stain",
      "ポートワイン母斑=port-wine-stain 単純性血管腫=capillary-malformation 赤あざ=red-birthmark 赤い 紫色 あざ 顔 ほお 生まれつき=present-at-birth 乳児 小児 うつらない",
      [R("d63a")], head="col"),
    D("tum", "d64", "サーモンパッチ", "Salmon patch (stork bite)",
      "サーモンパッチ=salmon-patch ウンナ母斑=stork-bite エンジェルキス=angel-kiss 赤あざ=red-birthmark 赤い あざ 顔 まぶた 首 生まれつき=present-at-birth 乳児 うつらない",
      [R("d64a")], head="col"),
    D("phy", "d65", "凍傷", "Frostbite",
      "凍傷=frostbite 凍った=frozen 冬 寒さ=cold 白い 紫色 黒い しびれ=numbness 水ぶくれ いたい 指 指=toe 足 手 耳 鼻 ほお 雪山=snow 低体温症=hypothermia 大人 うつらない",
      [R("d65a")], head="oth"),
    # ---------------- conditions added to widen the atlas ----------------
    D("ery", "d67", "薬剤性過敏症症候群（DIHS）", "Drug reaction with fever (DRESS)",
      "薬剤性過敏症症候群=drug-reaction-with-eosinophilia dihs=dihs dress=dress-syndrome 薬疹=drug-rash 薬=medicine "
      "新しい薬=new-medicine 抗てんかん薬=anticonvulsant てんかんの薬=seizure-medicine カルバマゼピン=carbamazepine "
      "痛風の薬=gout-medicine アロプリノール=allopurinol 抗生物質=antibiotics 発熱と発疹=rash-with-fever "
      "発熱と発疹=fever-and-rash 発熱 高熱=high-fever 発疹 赤い 全身 はれ 顔の腫れ=swollen-face むくみ=puffy "
      "首のリンパ節=swollen-glands 肝臓=liver アレルギー 紅斑 大人 高齢者 うつらない",
      [R("d67a", "顔 まぶた 胴体")], head="rash"),
    D("ery", "d68", "新生児の発疹（中毒性紅斑）", "Newborn rashes (erythema toxicum)",
      "新生児=newborn 新生児の発疹=newborn-rash 新生児中毒性紅斑=erythema-toxicum 赤ちゃんの発疹=baby-rash "
      "生まれたばかり=first-days-of-life 乳児 赤い ぶつぶつ 白い 黄色 膿疱 発疹 紅斑 "
      "新生児ヘルペス=neonatal-herpes 赤ちゃんの水ぶくれ=baby-blisters うつらない",
      [R("d68a", "胴体 背中 おなか"), R("d68b", "顔")], head="rash"),
    D("oth", "d69", "化膿性汗腺炎", "Hidradenitis suppurativa",
      "化膿性汗腺炎=hidradenitis-suppurativa 汗腺炎=hidradenitis =hydradenitis せつ=boils くり返すおでき=recurring-boils "
      "おでき=abscess しこり 膿 いたい 赤い 傷あと=scar においのある膿=smelly-pus わき 股 おしり "
      "乳房の下=under-the-breasts 胸 大人 うつらない",
      [R("d69a", "わき"), R("d69b", "股 おしり 太もも=thigh")], head="oth"),
    D("oth", "d70", "口囲皮膚炎", "Perioral dermatitis",
      "口囲皮膚炎=perioral-dermatitis 口のまわりの発疹=rash-around-the-mouth 口周囲皮膚炎= "
      "酒さ様皮膚炎=steroid-rosacea ステロイド=steroid-cream ぶつぶつ 赤い 膿疱 かさかさ ひりひり 発疹 皮膚炎 "
      "顔 口 女性 大人 小児 うつらない",
      [R("d70a", "口 あご=chin"), R("d70b", "鼻 まぶた 目のまわり=around-the-eyes")], head="rash"),
    D("ecz", "d71", "間擦疹（こすれ・ただれ）", "Intertrigo (skin-fold rash)",
      "間擦疹=intertrigo こすれ=chafing しわの発疹=skin-folds じくじく 赤い ひりひり かゆい "
      "におい=smell 汗 夏 肥満=obesity 発疹 皮膚炎 カンジダ=candida うつらない",
      [R("d71a", "胸 乳房の下=under-the-breasts おっぱい=boobs 女性 大人"),
       R("d71b", "股 股ずれ=chafed-thighs 太もも=thigh おなか おなかのしわ=belly-folds 大人 高齢者"),
       R("d71c", "首 首のしわ=neck-folds わき 乳児")], head="ecz"),
    D("ker", "d72", "扁平苔癬", "Lichen planus",
      "扁平苔癬=lichen-planus 苔癬=lichen かゆい 紫色 赤い 盛り上がり ぶつぶつ 平らなぶつぶつ=flat-topped-bumps "
      "白いすじ=white-lines 大人 うつらない",
      [R("d72a", "手首=wrist うで 手"),
       R("d72b", "口 口の中=inside-the-mouth 白いレース状=lacy-white-patches 口内炎=mouth-ulcers"),
       R("d72c", "すね 脚 足首=ankle")], head="rash"),
    D("ker", "d73", "硬化性苔癬", "Lichen sclerosus",
      "硬化性苔癬=lichen-sclerosus 苔癬=lichen 白い かゆい 薄い皮膚=thin-skin しわしわ=crinkly ひび割れ いたい "
      "股 陰部のかゆみ=genital-itching 大人 小児 うつらない",
      [R("d73a", "女性 外陰部=vulva"), R("d73b", "男性=man 包皮=foreskin 陰茎=penis")], head="oth"),
    D("phy", "d74", "クラゲ刺傷", "Jellyfish sting",
      "クラゲ=jellyfish くらげ= クラゲに刺された=jellyfish-sting =jellyfish-stings アンドンクラゲ=box-jellyfish カツオノエボシ=man-of-war "
      "海=ocean 海水浴=beach 夏 みみず腫れ=welts 赤い いたい ひりひり かゆい 水ぶくれ "
      "息苦しい=difficulty-breathing 大人 小児 うつらない",
      [R("d74a", "うで"), R("d74b", "脚")], head="rash"),
    D("phy", "d75", "クモ咬傷", "Spider bite",
      "クモ=spider くも= 蜘蛛= クモにかまれた=spider-bites かまれた=bitten 噛まれた= 咬まれた= クモに噛まれた= セアカゴケグモ=redback-spider "
      "ゴケグモ=black-widow ドクイトグモ=brown-recluse 毒グモ=venomous-spider 赤い はれ いたい 激痛=severe-pain "
      "かゆい 水ぶくれ 黒い 潰瘍 虫 大人 小児 うつらない",
      [R("d75a", "うで 手")], head="rash"),
    D("oth", "d76", "はたけ（白色粃糠疹）", "Pityriasis alba",
      "はたけ=pityriasis-alba 白色粃糠疹= 白い 白斑=white-patches 色が抜ける=loss-of-color 白いまだら=pale-patches "
      "かさかさ 乾燥 円形 アトピー=atopic 小児 うつらない",
      [R("d76a", "顔 ほお"), R("d76b", "うで 肩")], head="col"),
    D("oth", "d77", "口角炎", "Cracked mouth corners (cheilitis)",
      "口角炎=angular-cheilitis =angular-chelitis 口角=corners-of-the-mouth 口の端=mouth-corners 口の端が切れる=split-corners "
      "ひび割れ 赤い いたい ひりひり かさぶた 乾燥 口 口唇 よだれ=drooling 唇をなめる=lip-licking "
      "カンジダ=candida 入れ歯=dentures マスク=mask ビタミン=vitamins 高齢者 大人 小児 うつらない",
      [R("d77a")], head="oth"),
    D("phy", "d78", "爪下血腫（爪の下の内出血）", "Bruised nail (subungual hematoma)",
      "爪下血腫=subungual-hematoma =subungual-haematoma 爪の内出血=nail-bruise 爪の下の血=blood-under-the-nail 爪が黒い=black-toenail 爪の下の黒い点=dark-spot-under-the-nail "
      "黒い爪=black-nail 爪が紫=purple-nail 青あざ 紫色 黒い 赤い 爪 いたい ぶつけた=stubbed "
      "はさんだ=crushed けが=injury 大人 小児 うつらない",
      [R("d78a", "手 指 ドア=door"), R("d78b", "足 指=toe 靴=shoes ランニング=running")], head="oth"),
    D("tum", "d79", "老人性血管腫（赤いほくろ）", "Cherry angioma (red mole)",
      "老人性血管腫=cherry-angioma =cherry-angiomas 赤いほくろ=red-spots 母斑細胞母斑に似る=mole 血管腫=angioma "
      "ルビー=ruby-spots 赤い 紫色 盛り上がり 良性腫瘍 大人 高齢者 うつらない",
      [R("d79a", "胴体 胸 背中"), R("d79b", "うで 肩")], head="tum"),
    D("tum", "d80", "皮膚線維腫", "Dermatofibroma",
      "皮膚線維腫=dermatofibroma =dermatofibromas 線維腫=fibroma しこり 硬い 硬いしこり=firm-lump 茶色 赤い 盛り上がり "
      "母斑細胞母斑に似る=mole つまむとへこむ=dimple-sign 虫にさされたあと=after-a-bug-bite 良性腫瘍 大人 女性 うつらない",
      [R("d80a", "脚 すね"), R("d80b", "うで")], head="tum"),
    D("vir", "v13", "デング熱", "Dengue fever",
      "デング熱=dengue-fever デング= 発熱と発疹=rash-with-fever 発熱と発疹=fever-and-rash 発熱 高熱=high-fever 発疹 赤い "
      "全身 蚊=mosquito 海外旅行=travel 旅行のあと=after-a-trip 熱帯=tropics 東南アジア=southeast-asia "
      "=headache 目の奥の痛み=pain-behind-the-eyes 関節痛=joint-pain 筋肉痛=muscle-aches "
      "鼻血=nosebleed 歯ぐきの出血=bleeding-gums 大人 小児 ウイルス 感染症",
      [R("v13a", "胴体 うで 脚")], head="vir"),
    D("vir", "v14", "エムポックス（サル痘）", "Mpox (monkeypox)",
      "エムポックス=mpox サル痘=monkeypox mポックス=monkey-pox 水ぶくれ 膿疱 かさぶた いたい 発熱 "
      "首のリンパ節=swollen-glands 発疹 性感染症=sexually-transmitted-infection 性病=std 大人 ウイルス 感染症 うつる",
      [R("v14a", "顔 手 口"), R("v14b", "股 おしり")], head="vir"),
    D("vir", "v15", "性器ヘルペス", "Genital herpes",
      "性器ヘルペス=genital-herpes ヘルペス 単純ヘルペス=herpes-simplex 水ぶくれ いたい ひりひり 潰瘍 かゆい 股 "
      "陰部の水ぶくれ=genital-blisters 陰部のただれ=genital-sores 性感染症=sexually-transmitted-infection 性病=std "
      "妊娠=pregnancy 大人 ウイルス 感染症 うつる",
      [R("v15a", "おしり")], head="vir"),
    D("vir", "v16", "尖圭コンジローマ", "Genital warts",
      "尖圭コンジローマ=genital-warts コンジローマ=condyloma いぼ 陰部のいぼ=warts-on-genitals 肛門のいぼ=anal-warts "
      "肌色 茶色 盛り上がり カリフラワー状=cauliflower 股 おしり 性感染症=sexually-transmitted-infection 性病=std "
      "hpv=hpv 大人 ウイルス 感染症 うつる",
      [R("v16a")], head="vir"),
    D("par", "p03", "トコジラミ（南京虫）", "Bed bugs",
      "トコジラミ=bed-bugs とこじらみ= 南京虫=bedbugs ナンキンムシ=bedbug-bites 虫刺され=insect-bites 虫 かゆい 赤い ぶつぶつ "
      "盛り上がり 一列に並ぶ=in-a-row 夜=night 朝起きると=waking-up ベッド=bed 布団=futon ホテル=hotel 旅行=travel "
      "寄生虫 大人 小児",
      [R("p03a", "うで 手"), R("p03b", "首 背中 肩")], head="par"),
    D("par", "p04", "ケジラミ", "Pubic lice (crabs)",
      "ケジラミ=pubic-lice 毛じらみ=crab-lice けじらみ= シラミ=lice 陰毛=pubic-hair 性感染症=sexually-transmitted-infection "
      "性病=std かゆい 股 わき まゆ毛=eyebrows まつ毛=eyelashes 寄生虫 大人 感染症 うつる",
      [R("p04a")], head="par"),
]

# Explanation records: (image id, page name, local page 0/1, ja title, en title, keywords)
EXPLANATIONS = [
    ("exp01", "ex01", 1, "スキンケアの基本", "Skin care basics",
     "スキンケア 保湿 乾燥 洗い方=washing 解説"),
    ("exp02", "ex02", 1, "受診の目安", "When to see a doctor",
     "受診の目安=when-to-see-a-doctor 受診のめやす 皮膚科=dermatologist 病院=hospital 相談=advice 救急=emergency 解説"),
    ("exp03", "ex03", 0, "紫外線と皮膚", "Sunlight and your skin",
     "スキンケア 紫外線 日焼け止め 日光 受診の目安=when-to-see-a-doctor 受診のめやす 解説"),
]

# ---------------------------------------------------------------------------
# Written forms.  Each record keyword brings along the other ways people
# write it; the search matches substrings, so a form that contains another
# one ("warts" contains "wart") stands for both.
# ---------------------------------------------------------------------------
JA_FORMS = {
    "かさかさ": ["カサカサ", "皮むけ"], "ぶつぶつ": ["ブツブツ"], "にきび": ["ニキビ", "吹き出物"],
    "いぼ": ["イボ"], "うで": ["腕"], "ひざ": ["膝"], "ひじ": ["肘"], "おなか": ["お腹"],
    "ほお": ["頬"], "わき": ["脇"], "小児": ["こども", "子ども"], "乳児": ["赤ちゃん"],
    "みずむし": ["水虫"], "やけど": ["火傷"], "水ぶくれ": ["水疱"], "脱毛": ["抜け毛"],
    "膿": ["化膿"], "みずぼうそう": ["水ぼうそう"], "良性腫瘍": ["できもの"],
    "悪性腫瘍": ["できもの"], "腫瘍": ["できもの"], "赤い": ["赤み"], "はれ": ["腫れ"],
    "頭": ["あたま"], "顔": ["かお"], "首": ["くび"], "爪": ["つめ"], "まぶた": ["目"],
    "じくじく": ["ジクジク"], "爪みずむし": ["爪水虫"], "ひりひり": ["ヒリヒリ"], "ざらざら": ["ザラザラ"],
    "しこり": ["できもの"], "しみ": ["シミ"], "あざ": ["アザ"], "ダニ": ["だに"],
    "脚": ["あし"], "足": ["あし"], "足の裏": ["あし"], "おむつ": ["オムツ"],
    "あせも": ["アセモ"], "とびひ": ["トビヒ"], "たむし": ["タムシ"], "はしか": ["ハシカ"],
    "赤あざ": ["赤いあざ"], "茶あざ": ["茶色いあざ"], "口内炎": ["口の中"],
    "のどの痛み": ["喉の痛み"], "のど": ["喉"], "息苦しい": ["息ができない", "呼吸が苦しい"],
    "抗生物質": ["抗生剤", "抗菌薬"], "目の充血": ["目が充血"], "しびれ": ["感覚がない"],
    "首のリンパ節": ["首のぐりぐり", "リンパの腫れ", "リンパ腫れ"],
}
EN_FORMS = {
    "wart": ["warts"], "mole": ["moles"], "blister": ["blisters"], "leg": ["legs"],
    "hand": ["hands"], "finger": ["fingers"], "toe": ["toes"], "child": ["children", "kids"],
    "baby": ["babies", "infant"], "diaper": ["diapers", "nappy", "nappies"],
    "skin-colored": ["skin-coloured"], "belly": ["tummy", "stomach"],
    "buttocks": ["bottom"], "anogenital": ["groin", "genitals"], "swelling": ["swollen"],
    "scaly": ["flaky", "flaking", "peeling", "scales"], "hair-loss": ["bald", "balding"],
    "purpura": ["bleeding-under-the-skin"], "tumor": ["tumors", "growths"],
    "lump": ["lumps"], "bumps": ["bump", "spots"], "crust": ["crusts", "scabs"],
    "tick": ["ticks"], "flea": ["fleas"], "lice": ["nits", "louse"],
    "athlete's-foot": ["athletes-foot", "athlete-foot"], "pustule": ["pustules"],
    "cracks": ["cracked"], "ulcer": ["ulcers", "sores"], "dark-spots": ["spots"],
    "rash": ["rashes"], "red": ["redness"], "oozing": ["weeping"], "eczema": ["eczemas"],
    "nail": ["nails"], "eyelid": ["eyelids"], "cheek": ["cheeks"], "elbow": ["elbows"],
    "knee": ["knees"], "shin": ["shins"], "heel": ["heels"], "lip": ["lips"],
    "armpit": ["armpits", "underarm"], "shoulder": ["shoulders"], "arm": ["arms"],
    "woman": ["women"], "elderly": ["older-people", "seniors"], "adult": ["adults"],
    "mite": ["mites"], "insect": ["insects", "bug-bites"], "fungus": ["fungal", "fungi"],
    "bacteria": ["bacterial"], "virus": ["viral"], "birthmark": ["birthmarks"],
    "itchy": ["itching", "itch"], "burn": ["burns"], "pimples": ["pimple", "zits"],
    "hives": ["welts"], "bedsore": ["bedsores", "pressure-sore"], "sunburn": ["sunburned"],
    "scar": ["scars"], "color-change": ["colour-change", "discoloration"],
    "white-patches": ["white-spots"], "loss-of-color": ["loss-of-colour"], "age-wart": ["age-warts"], "skin-tags": ["skin-tag"],
    "pemphigoid": ["blistering-disease"], "cough": ["coughing"],
    "thick": ["thick-skin", "thickened"], "cradle-cap": ["cradle-cap"],
    "heat-rash": ["prickly-heat"], "slapped-cheek": ["slapped-cheeks", "fifth-disease"],
    "epidermoid-cyst": [], "sebaceous-cyst": ["cyst"], "tinea": ["ringworm-fungus"],
    "liver-spots": ["age-spots", "sun-spots"], "drug-rash": [],
    "present-at-birth": ["birthmark"], "sole-of-foot": ["soles"], "palm": ["palms"],
    "does-not-fade": ["doesn't-fade", "don't-fade", "non-fading"],
    "change-in-color": ["change-in-colour"], "changing-color": ["changing-colour"],
    "uneven-color": ["uneven-colour"], "std": ["stds"],
    "erythema-migrans": ["bullseye-rash", "bulls-eye"], "mouth-ulcers": ["mouth-ulcer", "mouth-sores"],
    "difficulty-breathing": ["can't-breathe", "hard-to-breathe", "short-of-breath"],
    "swollen-glands": ["swollen-lymph-nodes"],
}

# ---------------------------------------------------------------------------
# Keyword lists.  Panels 1 and 2: (Japanese label, English label, diseases).
# A head names a group ("@" + the head key of the diseases); every other
# button names one disease by its Japanese record name.  The generator puts
# the button's search term and every word of its gloss on all records of its
# diseases, in both languages, so that a button and each word printed on it
# find the same records in both languages.
# Japanese labels: the medical term, then its reading or everyday name in
# parentheses.  English labels: the everyday word, then the medical term.
# ---------------------------------------------------------------------------
KEY1 = [  # non-infectious diseases; heads at 1, 9, 14, 18, 24
    ("湿疹（しっしん・皮膚炎）", "Eczema (dermatitis)", "@ecz"),
    ("アトピー性皮膚炎", "Atopic eczema (atopic dermatitis)", "アトピー性皮膚炎"),
    ("皮脂欠乏性湿疹（乾燥肌）", "Dry skin eczema (asteatotic eczema)", "皮脂欠乏性湿疹（乾燥肌）"),
    ("接触皮膚炎（かぶれ）", "Contact rash (contact dermatitis)", "接触皮膚炎（かぶれ）"),
    ("手湿疹（手荒れ）", "Chapped hands (hand eczema)", "手湿疹（手荒れ）"),
    ("汗疹（あせも）", "Heat rash (miliaria)", "汗疹（あせも）"),
    ("脂漏性皮膚炎（しろうせい）", "Dandruff rash (seborrheic dermatitis)", "脂漏性皮膚炎"),
    ("おむつ皮膚炎（おむつかぶれ）", "Diaper rash (diaper dermatitis)", "おむつ皮膚炎（かぶれ）"),
    ("発疹（ほっしん）", "Rashes (skin eruptions)", "@rash"),
    ("蕁麻疹（じんましん）", "Hives (urticaria)", "蕁麻疹（じんましん）"),
    ("虫刺され（むしさされ）", "Insect bites (bites and stings)", "虫刺され"),
    ("薬疹（くすりの発疹）", "Drug rash (drug eruption)", "薬疹（くすりの発疹）"),
    ("乾癬（赤み・かさかさ）", "Psoriasis (red scaly patches)", "尋常性乾癬"),
    ("腫瘍（しゅよう・できもの）", "Growths (tumors)", "@tum"),
    ("母斑細胞母斑（ほくろ）", "Moles (melanocytic nevus)", "母斑細胞母斑（ほくろ）"),
    ("悪性黒色腫（メラノーマ）", "Melanoma (skin cancer)", "悪性黒色腫（メラノーマ）"),
    ("脂漏性角化症（老人性いぼ）", "Age warts (seborrheic keratosis)", "脂漏性角化症（老人性いぼ）"),
    ("その他（毛・爪・やけど）", "Other conditions (hair, nails, burns)", "@oth"),
    ("円形脱毛症（えんけいだつもう）", "Patchy hair loss (alopecia areata)", "円形脱毛症"),
    ("熱傷（やけど）", "Burns (scalds)", "熱傷（やけど）"),
    ("尋常性ざ瘡（にきび）", "Acne (pimples)", "尋常性ざ瘡（にきび）"),
    ("日光皮膚炎（日焼け）", "Sunburn (sun damage)", "日光皮膚炎（日焼け）"),
    ("褥瘡（床ずれ）", "Bedsores (pressure ulcers)", "褥瘡（床ずれ）"),
    ("色の変化（しみ・あざ）", "Color changes (spots, birthmarks)", "@col"),
]
KEY2 = [  # infectious diseases; heads at 1, 10, 15, 23
    ("ウイルス（ウイルス感染症）", "Viruses (viral infections)", "@vir"),
    ("帯状疱疹（たいじょうほうしん）", "Shingles (herpes zoster)", "帯状疱疹"),
    ("水痘（みずぼうそう）", "Chickenpox (varicella)", "水痘（みずぼうそう）"),
    ("単純疱疹（ヘルペス）", "Cold sores (herpes simplex)", "単純疱疹（ヘルペス）"),
    ("尋常性疣贅（いぼ）", "Common warts (verruca)", "尋常性疣贅（いぼ）"),
    ("伝染性軟属腫（みずいぼ）", "Molluscum (molluscum contagiosum)", "伝染性軟属腫（みずいぼ）"),
    ("伝染性紅斑（りんご病）", "Fifth disease (slapped cheek)", "伝染性紅斑（りんご病）"),
    ("手足口病（てあしくちびょう）", "Hand foot and mouth (HFMD)", "手足口病"),
    ("麻疹（はしか）", "Measles", "麻疹（はしか）"),
    ("細菌（ばい菌の感染）", "Bacteria (bacterial infections)", "@bac"),
    ("伝染性膿痂疹（とびひ）", "Impetigo (crusty sores)", "伝染性膿痂疹（とびひ）"),
    ("せつ（おでき）", "Boils (furuncles)", "せつ（おでき）"),
    ("蜂窩織炎（ほうかしきえん）", "Cellulitis (skin infection)", "蜂窩織炎（ほうかしきえん）"),
    ("ひょう疽（ひょうそ）", "Nail infection (paronychia)", "ひょう疽（ひょうそ）"),
    ("真菌（カビの感染）", "Fungus (fungal infections)", "@fun"),
    ("足白癬（みずむし）", "Athlete's foot (tinea pedis)", "足白癬（みずむし）"),
    ("爪白癬（爪のみずむし）", "Nail fungus (tinea unguium)", "爪白癬（爪のみずむし）"),
    ("体部白癬（たむし）", "Ringworm (tinea corporis)", "体部白癬（たむし）"),
    ("股部白癬（いんきんたむし）", "Jock itch (tinea cruris)", "股部白癬（いんきんたむし）"),
    ("頭部白癬（しらくも）", "Scalp ringworm (tinea capitis)", "頭部白癬（しらくも）"),
    ("カンジダ症", "Yeast infection (candidiasis)", "皮膚カンジダ症"),
    ("癜風（でんぷう）", "Tinea versicolor (pityriasis)", "癜風（でんぷう）"),
    ("寄生虫（疥癬・シラミ）", "Parasites (scabies, lice)", "@par"),
    ("アタマジラミ", "Head lice (nits)", "アタマジラミ"),
]
# Panel 3: (Japanese label, English label, the Japanese record keywords whose
# records the button finds).
KEY3 = [  # body sites
    ("頭（あたま・髪）", "Scalp (head, hair)", "頭 髪"),
    ("顔（かお・ほお・鼻）", "Face (cheeks, nose)", "顔"),
    ("目（まぶた）", "Eyes (eyelids)", "目 まぶた"),
    ("口（くちびる）", "Mouth (lips)", "口 口唇"),
    ("首（くび）", "Neck", "首"),
    ("胴体（胸・おなか・背中）", "Trunk (chest, tummy, back)", "胴体 胸 おなか 背中"),
    ("うで（わき・ひじ）", "Arms (armpits, elbows)", "うで"),
    ("手（指・爪）", "Hands (fingers, nails)", "手"),
    ("股（陰部・おしり）", "Groin (genitals, buttocks)", "股 陰嚢"),
    ("あし（脚・足・足の裏）", "Legs and feet (soles, toes)", "脚 足 足の裏 すね ひざ かかと"),
]
KEY4 = [  # symptoms and attributes 1-8, topics 9-10
    ("かゆい（かゆみ）", "Itchy (itching)", "かゆい"),
    ("いたい（痛み）", "Painful (pain)", "いたい"),
    ("赤い（赤み）", "Redness (red skin)", "赤い"),
    ("ぶつぶつ（発疹）", "Bumps (spots)", "ぶつぶつ 盛り上がり"),
    ("水ぶくれ（水疱）", "Blisters", "水ぶくれ"),
    ("かさかさ（皮むけ）", "Scaly (flaking, peeling)", "かさかさ"),
    ("しこり（できもの）", "Lumps (growths)", "しこり"),
    ("膿（うみ）", "Pus (pustules)", "膿 膿疱"),
    ("小児（子ども）", "Children (kids)", "小児 乳児"),
    ("受診の目安（めやす）", "When to see a doctor", "受診のめやす"),
]
KEY_LISTS = [("kvt_rb1", KEY1), ("kvt_rb2", KEY2), ("kvt_rb3", KEY3), ("kvt_rb4", KEY4)]
HEADS = {"kvt_rb1": [1, 9, 14, 18, 24], "kvt_rb2": [1, 10, 15, 23]}
# Where a button's term sits inside a longer word that no spelling avoids,
# the two languages may differ by these records only.
UNAVOIDABLE = {
    ("kvt_rb2", 9): {"d14a", "d14ab", "d14b", "d14c", "d55a",  # 麻疹 inside 蕁麻疹
                     "v09a"},  # measles inside german-measles (rubella)
    ("kvt_rb2", 3): {"v11a"},  # 水痘 inside カポジ水痘様発疹症
    ("kvt_rb4", 8): {"d41a"},  # pus inside systemic-lupus-erythematosus
    ("kvt_rb3", 3): {"exp02", "exp03"},  # 目 inside 受診の目安
    ("kvt_rb3", 8): {"d48b"},  # 手 inside 汗疱（手足の水ぶくれ）, a photo of the foot
}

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
    """English display name -> record form: lower case, hyphens for spaces,
    the bracketed second name kept where the whole fits the column (the
    strip shows it and the search finds it), else the first name alone."""
    def form(text):
        return text.lower().replace(",", "").replace(" ", "-")
    whole = form(name)
    return whole if len(whole) <= EN_NAME_WIDTH else form(name.split(" (")[0])


def split_kw(word):
    """A keyword entry: 'ja' (English from VOCAB), 'ja=en', 'ja=' (Japanese only)."""
    if "=" in word:
        ja, en = word.split("=", 1)
    else:
        ja, en = word, VOCAB[word]
    return ja, en


def add_unique(out, word):
    if word and word not in out:
        out.append(word)


def base_keywords(words):
    """Japanese and English keywords of one record, with their written forms.
    A two-keyword English entry ("benign,tumor") is kept as a pair."""
    ja_out, en_out, pairs = [], [], []
    for w in words:
        ja, en = split_kw(w)
        add_unique(ja_out, ja)
        for form in JA_FORMS.get(ja, []):
            add_unique(ja_out, form)
        parts = en.split(",") if en else []
        if len(parts) > 1:
            pairs.append(parts)
            continue
        for part in parts:
            add_unique(en_out, part)
            for form in EN_FORMS.get(part, []):
                add_unique(en_out, form)
    return ja_out, en_out, pairs


def finish_keywords(words, pairs=()):
    """Drops a keyword that another keyword of the record contains (the
    search matches substrings, so nothing is lost), keeps the pairs intact
    and never ends on "fever" (the query fever is searched as "fever,")."""
    kept = [w for w in words if not any(w != o and w in o for o in words)]
    for pair in pairs:
        kept += pair
    text = ",".join(kept)
    if text.endswith("fever"):
        last = kept.pop()
        kept.insert(0, last)
        text = ",".join(kept)
    return text


def button_term(label, lang):
    """fu_kakko: the search term a keyword button appends."""
    paren = "（" if lang == "ja" else "("
    i = label.find(paren)
    if i >= 0:
        label = label[:i]
    return label.rstrip(" ").replace(" ", "-")


def gloss_parts(label, lang):
    """The words of a label's gloss, as a reader would type them."""
    if lang == "ja":
        if "（" not in label:
            return []
        gloss = label[label.index("（") + 1:label.rindex("）")]
        return [g for g in gloss.replace("、", "・").split("・") if g]
    if "(" not in label:
        return []
    gloss = label[label.index("(") + 1:label.rindex(")")]
    return [g.strip() for g in gloss.split(",") if g.strip()]


def as_keyword(typed, lang):
    return typed if lang == "ja" else typed.lower().replace(" ", "-")


def ja_line(img, page, tid, name, kw):
    head = f"{img:<5} {page:<5} {tid:<3} {name}"
    pad = (JA_KEY_COLUMN - 1) - display_width(head)
    return head + " " * pad + kw


def en_line(img, code, tid, name, kw):
    return f"{img:<5} {code:03d} {tid:<3} {name:<{EN_NAME_WIDTH}}{kw}"


def en_exp_line(img, page, name, kw):
    # "@" + page name at 6-10, then two filler digits and the separator
    return f"{img:<5} @{page}00 {name:<{EN_NAME_WIDTH}}{kw}"


def disease_records(d):
    return [img for img, _extra, _active in d["recs"]]


def button_records(target, by_ja, by_head):
    """The image ids of the records a button of panel 1 or 2 stands for."""
    if target.startswith("@"):
        return [img for d in by_head[target[1:]] for img in disease_records(d)]
    return disease_records(by_ja[target])


def build_keywords():
    """Every record's keyword lists: its own words with their written forms,
    then the terms and gloss words of the keyword buttons that stand for it."""
    kw = {}
    for d in DISEASES:
        for img, extra, _active in d["recs"]:
            kw[img] = list(base_keywords(d["kw"] + extra))
    for img, _page, _local, _tja, _ten, words in EXPLANATIONS:
        kw[img] = list(base_keywords(words.split()))
    by_ja = {d["ja"]: d for d in DISEASES}
    by_head = {}
    for d in DISEASES:
        by_head.setdefault(d["head"], []).append(d)

    names = {img: (d["ja"], en_record_name(d["en"])) for d in DISEASES for img in disease_records(d)}

    def search_kw(img, lang, typed):
        """Whether the typed word already finds the record, by a keyword or by its name."""
        ja, en, pairs = kw[img]
        words = ja if lang == "ja" else en + [w for p in pairs for w in p]
        words = words + [names.get(img, ("", ""))[0 if lang == "ja" else 1]]
        terms = typed.lower().split() if lang == "en" else [typed]
        return all(any(t in w for w in words) for t in terms)

    def add(img, lang, word):
        add_unique(kw[img][0 if lang == "ja" else 1], word)

    for _stem, entries in KEY_LISTS[:2]:
        for ja_label, en_label, target in entries:
            imgs = button_records(target, by_ja, by_head)
            for lang, label in (("ja", ja_label), ("en", en_label)):
                for img in imgs:
                    add(img, lang, as_keyword(button_term(label, lang), lang))
                for typed in gloss_parts(label, lang):
                    if target.startswith("@"):
                        # a head's gloss names the group: added where no record has it
                        if not any(search_kw(img, lang, typed) for img in imgs):
                            for img in imgs:
                                add(img, lang, as_keyword(typed, lang))
                    else:
                        for img in imgs:
                            if not search_kw(img, lang, typed):
                                add(img, lang, as_keyword(typed, lang))
    for stem, entries in KEY_LISTS[2:]:
        for ja_label, en_label, words in entries:
            for img, (ja, _en, _pairs) in kw.items():
                if stem == "kvt_rb3" and img.startswith("exp"):
                    continue  # a guide page is about no body site, whatever its title holds
                if any(w in k for w in words.split() for k in ja):
                    add(img, "ja", button_term(ja_label, "ja"))
                    add(img, "en", as_keyword(button_term(en_label, "en"), "en"))
    return {img: (finish_keywords(ja), finish_keywords(en, pairs))
            for img, (ja, en, pairs) in kw.items()}


def build():
    by_group = {g[0]: [] for g in GROUPS}
    for d in DISEASES:
        by_group[d["group"]].append(d)
    kw = build_keywords()

    ja_lines = [ruler()]
    en_lines = []
    code = 0
    first = True
    for key, *_ in GROUPS:
        group_ja, group_en = [], []
        if key == "exp":
            for img, page, _local, tja, ten, _words in EXPLANATIONS:
                kja, ken = kw[img]
                code += 1
                group_ja.append(ja_line(img, "@" + page, "000", tja, kja))
                group_en.append(en_exp_line(img, page, en_record_name(ten), ken))
        else:
            for d in by_group[key]:
                for img, _extra, active in d["recs"]:
                    kja, ken = kw[img]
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


# ---------------------------------------------------------------------------
# Checks of the written files, read back as the application reads them.
# The search is run as the application runs it, with the synonym table read
# from the C++ source, so that a change there is seen here at once.
# ---------------------------------------------------------------------------
RULER = "**    7         17                          45"
SYNONYM_SOURCE = os.path.join(ROOT, "src", "search", "search_terms.cpp")
LAY_QUERIES = os.path.join(ROOT, "tests", "content", "lay_queries.tsv")


def read_synonyms():
    text = open(SYNONYM_SOURCE, encoding="utf-8").read()
    table = text[text.index("kSynonyms[]"):]
    table = table[:table.index("};")]
    pairs = re.findall(r'\{u"([^"]*)",\s*u"([^"]*)"\}', table)
    if not pairs:
        sys.exit(f"no synonym table found in {SYNONYM_SOURCE}")
    return dict(pairs)


SYNONYMS = {}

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
    terms = [SYNONYMS.get(t, t) for t in terms]
    hits = []
    for line in lines[first:len(lines) - 1]:
        if line.startswith("*") or len(line) <= 1:
            continue
        if all(t in line for t in terms):
            hits.append(line)
    return hits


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
        check(kw == kw.lower(), f"{where}: upper-case letters in keywords, which no query can match")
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




# ---------------------------------------------------------------------------
# Keyword lists
# ---------------------------------------------------------------------------
SIZES = {"kvt_rb1": 24, "kvt_rb2": 24, "kvt_rb3": 10, "kvt_rb4": 10}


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
    # every button finds at least one record of its language
    for (stem, lang), entries in lists.items():
        lines, first = (ja_lines, 1) if lang == "ja" else (en_lines, 0)
        for i, e in enumerate(entries, start=1):
            term = button_term(e, lang)
            n = len(search(lines, first, term))
            check(n > 0, f"{stem}_{lang} entry {i} {e!r}: term {term!r} finds nothing")
    return lists



def hit_names(lines, first, query, name_pos, name_len):
    return {l[name_pos:name_pos + name_len].rstrip(" ") for l in search(lines, first, query)}


def hit_ids(lines, first, query):
    return {l[0:5].rstrip(" ") for l in search(lines, first, query)}


# The rows below this comment of the lay-query table are whole descriptions,
# found only with the search assist of the application; the C++ test runs them.
ASSISTED_ROWS = "# Described as a worried reader types it"


def check_lay_queries(ja_lines, en_lines):
    """The table of queries lay readers type, with diseases each must find
    (the C++ test tests/content runs the same table through the real search).
    Rows above the descriptions must be found by the plain search; every row
    must name diseases the records hold."""
    active = lambda lines: [l for l in lines if not l.startswith("*")]
    names = {"ja": {l[16:31].rstrip(" ") for l in active(ja_lines[1:]) if len(l) > 31},
             "en": {l[14:52].rstrip(" ") for l in active(en_lines) if len(l) > 52}}
    plain, assisted, found_plain = 0, 0, 0
    in_assisted = False
    for line in read_lines(LAY_QUERIES):
        if line.startswith(ASSISTED_ROWS):
            in_assisted = True
        if not line or line.startswith("#"):
            continue
        row = line.split("\t")
        if not check(len(row) == 3 and row[0] in names, f"lay_queries.tsv: row {row!r} must be ja|en, query, diseases"):
            continue
        lang, query, want = row
        unknown = set(want.split(",")) - names[lang]
        check(not unknown, f"lay query {lang} {query!r} names no record: {sorted(unknown)}")
        lines, first, pos, n = (ja_lines, 1, 16, 15) if lang == "ja" else (en_lines, 0, 14, 38)
        missing = set(want.split(",")) - hit_names(lines, first, query, pos, n)
        if in_assisted:
            assisted += 1
            found_plain += not missing
        else:
            plain += 1
            check(not missing, f"lay query {lang} {query!r} misses {sorted(missing)}")
    print(f"lay queries: {plain} rows found by the plain search; {assisted} descriptions, "
          f"{found_plain} of them found without the assist")


# Queries for a fever with a rash, and the record of the safest advice for them: spots that do not
# fade when pressed send the reader to emergency care, so that record shows among the first five.
FEVER_RASH_QUERIES = [("en", "rash with fever"), ("en", "fever with rash"), ("en", "fever and rash"),
                      ("en", "fever rash"), ("ja", "発熱と発疹"), ("ja", "熱と発疹"), ("ja", "発熱 発疹")]
SAFEST_FIRST = "d53a"


def first_five_ids(ja_lines, en_lines, lang, query):
    """The records of the first five thumbnails the query shows, in order."""
    lines, first = (ja_lines, 1) if lang == "ja" else (en_lines, 0)
    return [l[0:5].rstrip(" ") for l in search(lines, first, query)][:5]


def check_fever_rash(ja_lines, en_lines):
    for lang, query in FEVER_RASH_QUERIES:
        shown = first_five_ids(ja_lines, en_lines, lang, query)
        check(SAFEST_FIRST in shown, f"{lang} {query!r}: {SAFEST_FIRST} is not among the first five hits {shown}")


# Warning signs of skin cancer as a worried reader types them, and the cancers they must show among the
# first five thumbnails: a benign mole may follow, but the reader meets the cancer first.
CANCER_SIGN_QUERIES = [
    ("en", "mole changing shape", "d21"), ("en", "mole getting bigger", "d21"), ("en", "itchy mole", "d21"),
    ("en", "bleeding mole", "d21"), ("en", "new mole", "d21"), ("en", "dark line in nail", "d21"),
    ("en", "sore won't heal", "d22"), ("en", "sore won't heal", "d44"),
    ("ja", "ほくろ 大きくなった", "d21"), ("ja", "ほくろ 形が変わった", "d21"), ("ja", "ほくろ 色むら", "d21"),
    ("ja", "ほくろから出血", "d21"), ("ja", "爪の黒い線", "d21"),
    ("ja", "治らない傷", "d22"), ("ja", "治らない傷", "d44"), ("ja", "血が出やすい できもの", "d44"),
]


def check_cancer_signs(ja_lines, en_lines):
    for lang, query, tid in CANCER_SIGN_QUERIES:
        shown = first_five_ids(ja_lines, en_lines, lang, query)
        check(any(img.startswith(tid) for img in shown),
              f"{lang} {query!r}: no record of {tid} among the first five hits {shown}")


def check_buttons(ja_lines, en_lines):
    """A button finds the same records in both languages; a disease button
    finds its disease, a head every disease of its group; every word of a
    gloss, typed, finds records; every disease has a route on its panel."""
    by_ja = {d["ja"]: d for d in DISEASES}
    by_head = {}
    for d in DISEASES:
        by_head.setdefault(d["head"], []).append(d)
    routed = set()
    for stem, entries in KEY_LISTS:
        for n, (ja_label, en_label, target) in enumerate(entries, start=1):
            where = f"{stem} entry {n} {ja_label!r} / {en_label!r}"
            got_ja = hit_ids(ja_lines, 1, button_term(ja_label, "ja"))
            got_en = hit_ids(en_lines, 0, button_term(en_label, "en"))
            check(not (got_ja ^ got_en) - UNAVOIDABLE.get((stem, n), set()), f"{where}: finds {len(got_ja)} records in Japanese, "
                  f"{len(got_en)} in English: {sorted(got_ja ^ got_en)}")
            if stem in ("kvt_rb1", "kvt_rb2"):
                want = set(button_records(target, by_ja, by_head)) & active_ids()
                check(want <= got_ja, f"{where}: misses {sorted(want - got_ja)}")
                routed |= {d["ja"] for d in DISEASES
                           if set(disease_records(d)) & active_ids() <= got_ja}
                heads = HEADS[stem]
                if n in heads:
                    nxt = min([h for h in heads if h > n] + [len(entries) + 1])
                    for _j, _e, under in entries[n:nxt - 1]:
                        ids = set(disease_records(by_ja[under])) & active_ids()
                        check(ids <= got_ja, f"{where}: the head misses {under} shown under it")
            for lang, label, lines, first in (("ja", ja_label, ja_lines, 1), ("en", en_label, en_lines, 0)):
                for typed in gloss_parts(label, lang):
                    check(search(lines, first, typed), f"{where}: the gloss word {typed!r} finds nothing")
    unrouted = [d["ja"] for d in DISEASES if d["ja"] not in routed]
    check(not unrouted, f"diseases without a route on the keyword panels: {unrouted}")


def active_ids():
    return {img for d in DISEASES for img, _e, active in d["recs"] if active}


def check_texts(ja_recs, en_recs):
    for recs, suffix in ((ja_recs, ".txt"), (en_recs, "e.txt")):
        for r in recs:
            if not r[1] or r[0].startswith("exp"):
                continue
            base = r[0] if r[3] in ("000", "   ") else "p" + r[3]
            path = os.path.join(DATA, base + suffix)
            check(os.path.exists(path), f"{r[0]}: explanation text data/{base + suffix} is missing")
    check_emergency_calls()


def check_emergency_calls():
    """A text that tells the reader to call an ambulance does so in both languages."""
    pairs = [(n, n[:-4] + "e.txt") for n in sorted(os.listdir(DATA))
             if n.endswith(".txt") and not n.endswith("e.txt") and not n.startswith("pm81")]
    pairs += [(n, n[:-4] + "e.htm") for n in sorted(os.listdir(DATA))
              if n.endswith(".htm") and not n.endswith("e.htm")]
    for ja, en in pairs:
        if not os.path.exists(os.path.join(DATA, en)):
            continue
        calls = ["119" in read_raw(os.path.join(DATA, f)).decode("utf-8") for f in (ja, en)]
        check(calls[0] == calls[1], f"{ja} / {en}: only one language says to call an ambulance (119)")


def verify():
    failures.clear()
    SYNONYMS.clear()
    SYNONYMS.update(read_synonyms())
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
        check(len(photos) >= 135, f"{lang}: {len(photos)} active photo records, want at least 135")
        check(len(diseases) >= 90, f"{lang}: {len(diseases)} diseases, want at least 90")
        check(len(exps) >= 3, f"{lang}: {len(exps)} explanation records, want 3")
        check(counts[lang][3] >= 1, f"{lang}: no switched-off record")
    check(any(len(i) == 5 and not i.startswith("exp") for i in ids), "no five-character image id")
    check(any(r[3] == "000" and not r[0].startswith("exp") for r in ja_recs), "no record with text id 000")
    check(len(ja_groups) >= 2, "only one group")

    lists = check_lists(ja_lines, en_lines)

    # every synonym finds records in the file of its script
    for left, right in SYNONYMS.items():
        lines, first = (en_lines, 0) if left.isascii() else (ja_lines, 1)
        check(search(lines, first, left), f"synonym {left!r} -> {right!r} finds nothing")
    check_lay_queries(ja_lines, en_lines)
    check_buttons(ja_lines, en_lines)
    check_fever_rash(ja_lines, en_lines)
    check_cancer_signs(ja_lines, en_lines)
    check_texts(ja_recs, en_recs)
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
    check(all(r["needs_ja_text"] == "1" and r["needs_en_text"] == "1"
              for r in rows if r["text_id"] != "-"), "a disease lacks its text in one language")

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
        return verify()
    return 0


if __name__ == "__main__":
    sys.exit(main())
