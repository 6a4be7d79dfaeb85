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
      {4, 1, PutWay::typed, u"aoyagichol", u"aoyagichol", nullptr, 0},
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
