// Readings put into address line 1 every way they come, the same in both
// windows, on the address files built from the sample of tests/data/address
// (addressfixture::copyBuiltSample): the search method and set prefecture, the
// way and what is put in, the line it leaves and the list that follows. The
// boxes beside line 1 that a take writes (the postal number, line 2, the home
// telephone) hold at the end what they held before, but for a row that keeps
// a take of a town or a building: its postal number and line 2.
#pragma once

#include <vector>

// The four ways text reaches a box.
enum class PutWay { typed, onScreen, committed, pasted };

struct AddressWayCase {
  int method, pref;
  PutWay way;
  const char16_t* put;  // typed (romaji), keyed (one key a character), committed or pasted
  const char16_t* line;
  const char16_t* firstTown;  // the list's first row
  int towns;                  // its rows; 0: no list shows
  // A take kept: the postal number and line 2 it leaves (the telephone is
  // not looked at); both null: the boxes beside line 1 as they were.
  const char16_t* postNum = nullptr;
  const char16_t* line2 = nullptr;
  bool left = false;  // line 1 left at the end (another box taken), then read
  // Kana keyed on the on-screen keys after what was put in (a town typed
  // after a place that arrived written); null: none.
  const char16_t* then = nullptr;
};

// Fault: さっぽろしちゅうおうく committed whole (method 2) stayed
// サッポロシチュウオウク and found nothing; きた１０ committed stayed きた10 and
// searched nothing; キタ1 kept the list of キタ; sapporosityuuouku typed gave
// 北海道札幌市中央区ウオウク. However it comes, the reading goes through the
// same steps as the same keys one by one: the look-up takes the city, then the
// ward, the rest of their reading is taken by them, and the town's list
// follows; a digit after a reading searches it.
inline std::vector<AddressWayCase> addressWayCases() {
  const char16_t* sapporo = u"北海道札幌市中央区";
  const char16_t* odori = u"大通西(1～19丁目)";
  return {
      {2, 1, PutWay::committed, u"さっぽろしちゅうおうく", sapporo, odori, 4},
      {2, 1, PutWay::pasted, u"さっぽろしちゅうおうく", sapporo, odori, 4},
      {2, 1, PutWay::typed, u"sapporosityuuouku", sapporo, odori, 4},
      {2, 1, PutWay::onScreen, u"サッポロシチュウオウク", sapporo, odori, 4},
      {4, 1, PutWay::typed, u"kita1", u"キタ1", u"北一条西(1～19丁目)", 3},
      {4, 1, PutWay::onScreen, u"キタ1", u"キタ1", u"北一条西(1～19丁目)", 3},
      {4, 1, PutWay::committed, u"きた１０", u"キタ１０", u"北十条西", 2},
      {4, 1, PutWay::typed, u"kita10", u"キタ10", u"北十条西", 2},
      // Fault (method 1): Honolulu gave 北海道nolulu and Nice 新潟県ce: the
      // word's first kana took the one prefecture whose reading begins so. What
      // the look-up takes by itself for a word's letters is undone with a word
      // that is no romaji, and kept by one that is (hokkaidou); so is a city
      // taken behind it, and a town taken at アオヤギチョ with its postal number
      // and telephone (method 4).
      {1, 1, PutWay::typed, u"Honolulu", u"Honolulu", nullptr, 0},
      {1, 1, PutWay::committed, u"Honolulu", u"Honolulu", nullptr, 0},
      {1, 1, PutWay::typed, u"Nice", u"Nice", nullptr, 0},
      {1, 1, PutWay::typed, u"Hokulani", u"Hokulani", nullptr, 0},  // 北海道, then 釧路市 at ク
      {1, 1, PutWay::pasted, u"Hong Kong", u"Hong Kong", nullptr, 0},
      {1, 1, PutWay::committed, u"Hok", u"Hok", nullptr, 0},  // ends waiting for its kana
      {1, 1, PutWay::typed, u"hokkaidou", u"北海道", u"旭川市", 9},
      // Fault: "Ho Chi Minh" gave 北海道 チ Minh and "5 Rue de Rivoli" 5 ルエ デ
      // Rivoli: words with only spaces between them go back to their letters
      // together, 北海道 taken for "Ho" with them.
      {1, 1, PutWay::typed, u"Ho Chi Minh City", u"Ho Chi Minh City", nullptr, 0},
      {1, 1, PutWay::pasted, u"Ho Chi Minh City", u"Ho Chi Minh City", nullptr, 0},
      {4, 1, PutWay::committed, u"5 Rue de Rivoli", u"5 Rue de Rivoli", nullptr, 0},
      {4, 1, PutWay::typed, u"aoyagichost", u"aoyagichost", nullptr, 0},
      // Fault: numadusidaimonntyou (method 2) wrote 静岡県沼津市大門町チョウ,
      // ダイモンチョウ on the kana keys …大門町ョウ, and a building whose name
      // begins with kanji kept the rest of its name typed behind it
      // (…六本木ッポンギヒルズモリタワー, …中央エル). What a take took, a town or
      // a building, takes the keys that go on spelling its reading, kana or
      // romaji (a hyphen for its ー): a town taken at アオヤギチョ, also after
      // the city taken at ハコダテシ, the buildings at ロッポンギロ and
      // チュウオウア (their floors listed).
      {4, 1, PutWay::typed, u"aoyagityou", u"北海道函館市青柳町", nullptr, 0, u"040-0044", nullptr},
      {4, 1, PutWay::onScreen, u"アオヤギチョウ", u"北海道函館市青柳町", nullptr, 0, u"040-0044", nullptr},
      {4, 1, PutWay::committed, u"あおやぎちょう", u"北海道函館市青柳町", nullptr, 0, u"040-0044", nullptr},
      {2, 1, PutWay::typed, u"hakodatesiaoyagityou", u"北海道函館市青柳町", nullptr, 0, u"040-0044", nullptr},
      {2, 1, PutWay::onScreen, u"ハコダテシアオヤギチョウ", u"北海道函館市青柳町", nullptr, 0, u"040-0044",
       nullptr},
      {4, 13, PutWay::typed, u"roppongiroppongihiruzumoritawa-", u"東京都港区六本木", u"(地階・階層不明)", 3,
       nullptr, u"六本木ヒルズ森タワー"},
      {4, 13, PutWay::onScreen, u"ロッポンギロッポンギヒルズモリタワー", u"東京都港区六本木",
       u"(地階・階層不明)", 3, nullptr, u"六本木ヒルズ森タワー"},
      {4, 4, PutWay::typed, u"tyuuouaeru", u"宮城県仙台市青葉区中央", u"(地階・階層不明)", 4, nullptr,
       u"アエル"},
      {4, 4, PutWay::onScreen, u"チュウオウアエル", u"宮城県仙台市青葉区中央", u"(地階・階層不明)", 4,
       nullptr, u"アエル"},
      // Fault: kanda (method 4, 東京都) stayed kanda with the hint 英字のまま…,
      // and horonobetyou then sanjou gave horonobetyousanjou, 北海道天塩郡幌延町
      // undone: an n before a consonant other than y (or an apostrophe, or the
      // word's end) is ン, as every input method types it; nn stays ン.
      {4, 13, PutWay::typed, u"kanda", u"カンダ", u"神田神保町", 2},
      {4, 13, PutWay::pasted, u"kanda", u"カンダ", u"神田神保町", 2},
      {4, 13, PutWay::typed, u"kannda", u"カンダ", u"神田神保町", 2},
      {4, 1, PutWay::typed, u"onbetu", u"オンベツ", u"音別町あけぼの", 1},
      {4, 1, PutWay::typed, u"on'betu", u"オンベツ", u"音別町あけぼの", 1},
      {2, 1, PutWay::typed, u"horonobetyousanjou", u"北海道天塩郡幌延町三条北", nullptr, 0, u"098-3203",
       nullptr},
      // Fault: matsudosi stayed Latin with the hint 英字のまま…: tsu is ツ, as
      // the input method's table has it.
      {2, 1, PutWay::typed, u"matsudosi", u"千葉県松戸市", u"松戸", 1},
      {2, 1, PutWay::typed, u"matudoshi", u"千葉県松戸市", u"松戸", 1},
      // Fault (method 1): toukyoutoshinjukuku wrote 東京都新宿区ウクク and
      // aichikenshinshiroshi 愛知県新城市ヒロシ: the look-up took the ward at
      // シン, the "j" (the "s") waiting behind its ン was lost. A take consumes
      // kana, never a letter waiting: it goes on spelling the reading. So does
      // the n of a ン typed as "nn" where it begins the next kana (泉南市 taken
      // at セン of "sennanshi").
      {1, 1, PutWay::typed, u"toukyoutoshinjukuku", u"東京都新宿区", u"西新宿", 1},
      {1, 1, PutWay::typed, u"aichikenshinshiroshi", u"愛知県新城市", u"井道、奥井道、内井道", 1},
      {1, 1, PutWay::typed, u"oosakafusennanshi", u"大阪府泉南市", u"樽井", 1},
      {1, 1, PutWay::typed, u"oosakafusennnanshi", u"大阪府泉南市", u"樽井", 1},
      // Fault: ogikanetashinden (method 4) stored 新潟県佐渡市小木金田新田ン once
      // the line was left: the last n ends as ン and is taken by the town's
      // reading.
      {4, 15, PutWay::typed, u"ogikanetashinden", u"新潟県佐渡市小木金田新田", nullptr, 0, u"952-0611",
       nullptr, true},
      {4, 15, PutWay::typed, u"ogikanetasinnden", u"新潟県佐渡市小木金田新田", nullptr, 0, u"952-0611",
       nullptr, true},
      {4, 15, PutWay::onScreen, u"オギカネタシンデン", u"新潟県佐渡市小木金田新田", nullptr, 0, u"952-0611",
       nullptr, true},
      {4, 15, PutWay::committed, u"おぎかねたしんでん", u"新潟県佐渡市小木金田新田", nullptr, 0, u"952-0611",
       nullptr, true},
      // Fault: kamioinozuka wrote 上狼塚ズカ: Japan Post writes ヅ where users
      // type ズ; kana compare as users type them.
      {4, 4, PutWay::typed, u"kamioinozuka", u"宮城県加美郡加美町上狼塚", nullptr, 0, u"981-4211", nullptr},
      {4, 4, PutWay::typed, u"kamioinoduka", u"宮城県加美郡加美町上狼塚", nullptr, 0, u"981-4211", nullptr},
      {4, 4, PutWay::committed, u"かみおいのずか", u"宮城県加美郡加美町上狼塚", nullptr, 0, u"981-4211",
       nullptr},
      {4, 4, PutWay::onScreen, u"カミオイノズカ", u"宮城県加美郡加美町上狼塚", nullptr, 0, u"981-4211",
       nullptr},
      // Fault (method 1): Waikiki wrote 和歌山県イキキ, Via Roma 12 ヴィア ロマ
      // 12: a word begun with a capital letter stays in Latin letters, as an
      // input method takes Shift and a letter; lower-case romaji is kana.
      {1, 1, PutWay::typed, u"Waikiki", u"Waikiki", nullptr, 0},
      {1, 1, PutWay::committed, u"Waikiki", u"Waikiki", nullptr, 0},
      {1, 1, PutWay::typed, u"Via Roma 12", u"Via Roma 12", nullptr, 0, nullptr, nullptr, true},
      {4, 13, PutWay::typed, u"waikiki", u"ワイキキ", nullptr, 0},
  };
}

// Fault: a municipality whose name holds hiragana was rewritten as it arrived
// written: 埼玉県さいたま市桜区 committed or pasted gave 埼玉県さいたま市市桜区
// (its hiragana were read as the reading サイタマ, which took さいたま市, and
// 市 came after it) and 埼玉県比企郡ときがわ町 gave …トキガワ町; the town typed
// after it was never found. A text that arrives with a kanji in it is written
// out: its hiragana stay as written, and the town typed after the place is
// found, in every method. Kana that arrive alone are still a reading.
inline std::vector<AddressWayCase> writtenPlaceCases() {
  const char16_t* sakuraku = u"埼玉県さいたま市桜区";
  const char16_t* tokigawa = u"埼玉県比企郡ときがわ町";
  return {
      {1, 11, PutWay::committed, sakuraku, u"埼玉県さいたま市桜区道場", nullptr, 0, u"338-0835", nullptr, false,
       u"ドウジョウ"},
      {2, 11, PutWay::pasted, sakuraku, u"埼玉県さいたま市桜区道場", nullptr, 0, u"338-0835", nullptr, false,
       u"ドウジョウ"},
      {3, 11, PutWay::committed, sakuraku, u"埼玉県さいたま市桜区サクラ", u"桜田", 1, nullptr, nullptr, false,
       u"サクラ"},
      {4, 11, PutWay::pasted, sakuraku, u"埼玉県さいたま市桜区", nullptr, 0},
      {1, 11, PutWay::pasted, tokigawa, u"埼玉県比企郡ときがわ町タマ", u"玉川", 1, nullptr, nullptr, false, u"タマ"},
      {2, 11, PutWay::committed, tokigawa, u"埼玉県比企郡ときがわ町玉川", nullptr, 0, u"355-0342", nullptr, false,
       u"タマガワ"},
      {4, 11, PutWay::committed, tokigawa, u"埼玉県比企郡ときがわ町玉川", nullptr, 0, u"355-0342", nullptr, false,
       u"タマガワ"},
      {2, 11, PutWay::committed, u"さいたましさくらく", u"埼玉県さいたま市桜区", u"桜田", 2},
      // Fault: 沼津市 committed or pasted without its prefecture, then a town of
      // it typed, found nothing, by every method. A municipality written
      // without its prefecture (a county's town without its county too) is the
      // place of the prefecture that has it, whatever the method: its town is
      // found as after 静岡県沼津市, and the take writes the prefecture in.
      {1, 13, PutWay::committed, u"沼津市", u"静岡県沼津市大手町", nullptr, 0, u"410-0801", nullptr, false,
       u"オオテマチ"},
      {2, 13, PutWay::pasted, u"沼津市", u"静岡県沼津市大手町", nullptr, 0, u"410-0801", nullptr, false,
       u"オオテマチ"},
      {3, 1, PutWay::committed, u"沼津市", u"静岡県沼津市大手町", nullptr, 0, u"410-0801", nullptr, false,
       u"オオテマチ"},
      {4, 1, PutWay::pasted, u"ときがわ町", u"埼玉県比企郡ときがわ町玉川", nullptr, 0, u"355-0342", nullptr,
       false, u"タマガワ"},
      {4, 13, PutWay::committed, u"札幌市北区", u"札幌市北区キタ", u"北七条西", 4, nullptr, nullptr, false,
       u"キタ"},
      // Fault (method 1): ニセコ町 pasted gave 新潟県セコ町, its ニ read as the
      // reading of 新潟県. Whatever of a written text a kanji follows is of its
      // names.
      {1, 1, PutWay::pasted, u"ニセコ町", u"ニセコ町", nullptr, 0},
      {1, 11, PutWay::committed, u"鶴ヶ島市", u"埼玉県鶴ヶ島市脚折", nullptr, 0, u"350-2213", nullptr, false,
       u"スネオリ"},
  };
}

// Fault (method 2): ツルガシマツバチョウ wrote 埼玉県鶴ヶ島市ツバチョウ: the
// look-up took 鶴ヶ島市 (ツルガシマシ) at ツルガシマ, though the text could
// still be 敦賀市 (ツルガシ) followed by its 松葉町 (マツバチョウ); ナラシ with a
// town of 奈良市 after it (奈良市, 習志野市) closed the list and found nothing.
// A take waits while the text can still be a shorter city followed by its own
// town (or ward): ツルガシマ lists both, ツルガシマツ takes 敦賀市 with マツ
// behind it, and its town is found, however the keys come.
inline std::vector<AddressWayCase> citiesReadAlikeCases() {
  const char16_t* matsuba = u"福井県敦賀市松葉町";
  return {
      {2, 1, PutWay::onScreen, u"ツルガシマ", u"ツルガシマ", u"鶴ヶ島市", 2},
      {2, 1, PutWay::onScreen, u"ツルガシマツバ", u"福井県敦賀市マツバ", u"松原町", 2},
      {2, 1, PutWay::onScreen, u"ツルガシマツバチョウ", matsuba, nullptr, 0, u"914-0807", nullptr},
      {2, 1, PutWay::typed, u"turugasimatubatyou", matsuba, nullptr, 0, u"914-0807", nullptr},
      {2, 1, PutWay::committed, u"つるがしまつばちょう", matsuba, nullptr, 0, u"914-0807", nullptr},
      {2, 1, PutWay::pasted, u"ツルガシマツバチョウ", matsuba, nullptr, 0, u"914-0807", nullptr},
      {2, 1, PutWay::onScreen, u"ツルガシマシスネオリ", u"埼玉県鶴ヶ島市脚折", nullptr, 0, u"350-2213",
       nullptr},
      // 堺市 and 坂井市 read サカイシ alike: the designated city's ward (堺区
      // サカイク) or the town of the other (坂井町福島) tells them apart.
      {2, 1, PutWay::onScreen, u"サカイシサカイ", u"サカイシサカイ", u"坂井市", 2},
      {2, 1, PutWay::onScreen, u"サカイシサカイクアサカヤマチョウ", u"大阪府堺市堺区浅香山町", nullptr, 0,
       u"590-0012", nullptr},
      {2, 1, PutWay::typed, u"sakaisisakaityouhukusima", u"福井県坂井市坂井町福島", nullptr, 0, u"919-0516",
       nullptr},
      // Fault: sakurashiyu-karigaoka kept its "-": the kana typed past the city
      // the wait took (マツ of ツルガシマツ) are no letters of a word, and a "-"
      // behind them stayed a hyphen. A "-" right behind kana is ー, whatever
      // took place before it.
      {2, 1, PutWay::typed, u"turugasimatu-", u"福井県敦賀市マツー", nullptr, 0},
      {2, 1, PutWay::pasted, u"turugasimatu-", u"福井県敦賀市マツー", nullptr, 0},
      // Fault (method 1): aitikensinsiro gave 愛知県新城市イロ: the city taken at
      // シン (新城市, not 設楽町 シタラチョウ) was reported twice, and the "s"
      // waiting at the take was lost with the second report.
      {1, 1, PutWay::typed, u"aitikensinsiro", u"愛知県新城市", u"井道、奥井道、内井道", 1},
  };
}

// How the user ends the word typed last into line 1: Tab, a click on another
// box, Enter (then another box taken), the member stored (登録 in the entry
// window, 保存 in the list window), or keys typed on behind it.
enum class WordEnd { tab, click, enter, stored, typedOn };

struct WordEndCase {
  int method, pref;
  PutWay way;  // typed (romaji) or committed (commits parted by "|")
  const char16_t* put;
  WordEnd end;
  const char16_t* on;       // the keys typed on (WordEnd::typedOn)
  const char16_t* line;     // line 1 once the word has ended
  const char16_t* postNum;  // the postal number beside it (null: none written)
};

// Fault: jougan (method 4, 岐阜県) left by Tab, a click or Enter stored
// ジョウガン, and ikedashisouen1-2-3 (method 2) 大阪府池田市ソウエン1-2-3 with
// no postal number: the look-up takes 上願 and 荘園 only at the ン, which the
// single final n spells only as the word ends. And a commit made over a
// waiting n ends in its n: おぎかねたしんでｎ stored 新潟県佐渡市小木金田新田ｎ,
// あいちけｎ then しんしろし 愛知県ｎシンシロシ. A word's end is a key like any
// other: the lone n is ン, the look-up is asked as if it had been typed, what
// it takes is taken, and what was typed on stands behind it.
inline std::vector<WordEndCase> wordEndCases() {
  const char16_t* jougan = u"岐阜県山県市上願";
  const char16_t* souen = u"大阪府池田市荘園";
  std::vector<WordEndCase> cases;
  for (WordEnd end : {WordEnd::tab, WordEnd::click, WordEnd::enter, WordEnd::stored}) {
    cases.push_back({4, 21, PutWay::typed, u"jougan", end, nullptr, jougan, u"501-2133"});
    cases.push_back({2, 27, PutWay::typed, u"ikedashisouen", end, nullptr, souen, u"563-0038"});
    cases.push_back({4, 15, PutWay::committed, u"おぎかねたしんでｎ", end, nullptr,
                     u"新潟県佐渡市小木金田新田", u"952-0611"});
  }
  const std::vector<WordEndCase> more = {
      {2, 27, PutWay::typed, u"ikedashisouen", WordEnd::typedOn, u"1-2-3", u"大阪府池田市荘園1-2-3",
       u"563-0038"},
      {2, 27, PutWay::typed, u"ikedasisouen", WordEnd::typedOn, u" 1", u"大阪府池田市荘園 1", u"563-0038"},
      {4, 21, PutWay::typed, u"jougan", WordEnd::typedOn, u"5", u"岐阜県山県市上願5", u"501-2133"},
      {4, 21, PutWay::typed, u"zyougan", WordEnd::typedOn, u"5", u"岐阜県山県市上願5", u"501-2133"},
      {4, 15, PutWay::committed, u"おぎかねたしんでn", WordEnd::tab, nullptr, u"新潟県佐渡市小木金田新田",
       u"952-0611"},
      {1, 23, PutWay::committed, u"あいちけｎ|しんしろし", WordEnd::tab, nullptr, u"愛知県新城市", nullptr},
      {1, 23, PutWay::committed, u"あいちけn|しんしろし", WordEnd::tab, nullptr, u"愛知県新城市", nullptr},
      // A word begun with a capital letter stays as typed.
      {4, 21, PutWay::typed, u"Jougan", WordEnd::tab, nullptr, u"Jougan", nullptr},
  };
  cases.insert(cases.end(), more.begin(), more.end());
  return cases;
}

// Every row of the shared table: the readings, the written places and the
// cities read alike.
inline std::vector<AddressWayCase> allAddressWayCases() {
  std::vector<AddressWayCase> all = addressWayCases();
  for (const auto& more : {writtenPlaceCases(), citiesReadAlikeCases()})
    all.insert(all.end(), more.begin(), more.end());
  return all;
}
