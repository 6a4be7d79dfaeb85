// A small set of the address control's three data files, written by the tests:
//
//   東京都 (13)  港区     赤坂, a building 赤坂アークヒルズ (3 records), 愛宕(次のビルを除く),
//                         愛宕山 (愛宕 and 愛宕山 share a postal number)
//                新宿区   西新宿, a building 西新宿タワー (3 records), 新宿
//                三宅村   a county village with one town 坪田 (its second record
//                         slot holds nothing readable)
//   神奈川県 (14) 横浜市  a designated city with two wards: 中区 (山下町, 本町),
//                         西区 (高島, みなとみらい)
//                鎌倉市   雪ノ下, a building 大船ビル of 3 records, the last unreadable
//                足柄下郡箱根町  a county town, its directory slot named with its
//                         county: 仙石原, and 宮ノ下, whose record keeps no reading
//
// Each town record (a building's own record, not its floors) carries its reading,
// but 宮ノ下's.
//
// The town-kanji file reads: ア 阿, アカ 赤, アカイ 赤, アタ 愛, サカ 坂, ゴ 宕, ヤマ 山,
// ニシ 西, シン 新, ジュク 宿, オオ 大, フナ 船, ツボ 坪, タ 田, ミヤ 宮 (and the pairs a
// test adds).
#pragma once

#include <QDir>
#include <QFile>
#include <QMap>
#include <QString>
#include <vector>

#include "support/KanaKanjiFixture.h"
#include "support/SlotFile.h"

namespace addressfixture {

using fixture::columns;
using fixture::num;

// Directory slots.
constexpr qint64 kTokyoRun = 10001, kMinato = 10001, kShinjuku = 10121, kMiyake = 10241;
constexpr qint64 kKanagawaRun = 10401, kNaka = 10401, kNishi = 10521, kKamakura = 10641, kHakone = 10761;
// Town records.
constexpr qint64 kTown0 = 20001;
constexpr qint64 town(int i) { return kTown0 + 140 * i; }
enum Towns {
  Akasaka,
  ArkHills,
  ArkHills1,
  ArkHills2,
  Atago,
  AtagoYama,
  NishiShinjuku,
  NishiTower,
  NishiTower1,
  NishiTower10,
  Shinjuku,
  Tsubota,
  MiyakeEmpty,
  Yamashita,
  Honcho,
  Takashima,
  Minatomirai,
  Yukinoshita,
  Ofuna,
  Ofuna1,
  OfunaEmpty,
  Sengokuhara,
  Miyanoshita,
};

inline QString dirSlot(int pref, int city, int towns, const QString& area, qint64 first,
                       const QString& name) {
  return columns({{1, num(pref, 3)},
                  {5, num(city, 3)},
                  {9, num(towns, 3)},
                  {13, area},
                  {20, num(first, 8)},
                  {42, name}});
}

inline QString prefSlot(int pref, qint64 run, int groups, qint64 groupTable, const QString& name) {
  return columns(
      {{1, num(pref, 3)}, {5, num(run, 8)}, {27, num(groups, 5)}, {33, num(groupTable, 8)}, {42, name}});
}

inline QString townRecord(int pref, int city, int floors, const QString& postNum, const QString& area,
                          const QString& name) {
  return columns({{1, num(pref, 3)},
                  {5, num(city, 3)},
                  {13, floors ? num(floors, 2) : QString()},
                  {16, postNum},
                  {25, area},
                  {32, name}});
}

inline void writeAddressFile(const QString& path) {
  fixture::SlotFile f(path);
  struct T {
    int pref, city, floors;
    const char16_t *postNum, *area, *name, *reading;
  };
  const T towns[] = {
      {13, 1, 0, u"107-0052", u"3", u"赤坂", u"アカサカ"},
      {13, 1, 3, u"107-6090", u"3", u"赤坂アークヒルズ(地階・階層不明)", u"アカサカアークヒルズ"},
      {13, 1, 0, u"107-6001", u"3", u"赤坂アークヒルズ(01階)", nullptr},
      {13, 1, 0, u"107-6002", u"3", u"赤坂アークヒルズ(02階)", nullptr},
      {13, 1, 0, u"105-0002", u"3", u"愛宕(次のビルを除く)", u"アタゴ"},
      {13, 1, 0, u"105-0002", u"3", u"愛宕山", u"アタゴヤマ"},
      {13, 2, 0, u"160-0023", u"3", u"西新宿", u"ニシシンジュク"},
      {13, 2, 3, u"163-9090", u"3", u"西新宿タワー(地階・階層不明)", u"ニシシンジュクタワー"},
      {13, 2, 0, u"163-9001", u"3", u"西新宿タワー(01階)", nullptr},
      {13, 2, 0, u"163-9010", u"3", u"西新宿タワー(10階)", nullptr},
      {13, 2, 0, u"160-0022", u"3", u"新宿", u"シンジュク"},
      {13, 3, 0, u"100-1211", u"4994", u"坪田", u"ツボタ"},
      {0, 0, 0, nullptr, nullptr, nullptr, nullptr},  // nothing readable
      {14, 1, 0, u"231-0023", u"45", u"山下町", u"ヤマシタチョウ"},
      {14, 1, 0, u"231-0005", u"45", u"本町", u"ホンチョウ"},
      {14, 2, 0, u"220-0011", u"45", u"高島", u"タカシマ"},
      {14, 2, 0, u"220-0012", u"45", u"みなとみらい", u"ミナトミライ"},
      {14, 3, 0, u"248-0005", u"467", u"雪ノ下", u"ユキノシタ"},
      {14, 3, 3, u"247-6090", u"467", u"大船ビル(地階・階層不明)", u"オオフナビル"},
      {14, 3, 0, u"247-6001", u"467", u"大船ビル(01階)", nullptr},
      {0, 0, 0, nullptr, nullptr, nullptr, nullptr},
      {14, 4, 0, u"250-0631", u"460", u"仙石原", u"センゴクハラ"},
      {14, 4, 0, u"250-0404", u"460", u"宮ノ下", nullptr},
  };
  for (int i = 0; i < int(std::size(towns)); ++i) {
    const T& t = towns[i];
    if (!t.name) continue;
    const QString record = townRecord(t.pref, t.city, t.floors, QString::fromUtf16(t.postNum),
                                      QString::fromUtf16(t.area), QString::fromUtf16(t.name));
    if (t.reading)
      f.text(town(i), record, QString::fromUtf16(t.reading));
    else
      f.text(town(i), record);
  }
  f.text(201 + 120 * 12, prefSlot(13, kTokyoRun, 5, 30001, u"東京都"_qs));
  f.text(201 + 120 * 13, prefSlot(14, kKanagawaRun, 8, 30301, u"神奈川県"_qs));
  f.text(kMinato, dirSlot(13, 1, 6, u"3"_qs, town(Akasaka), u"港区"_qs));
  f.text(kShinjuku, dirSlot(13, 2, 5, u"3"_qs, town(NishiShinjuku), u"新宿区"_qs));
  f.text(kMiyake, dirSlot(13, 3, 2, u"4994"_qs, town(Tsubota), u"三宅村"_qs));
  f.text(kNaka, dirSlot(14, 1, 2, u"45"_qs, town(Yamashita), u"横浜市中区"_qs));
  f.text(kNishi, dirSlot(14, 2, 2, u"45"_qs, town(Takashima), u"横浜市西区"_qs));
  f.text(kKamakura, dirSlot(14, 3, 4, u"467"_qs, town(Yukinoshita), u"鎌倉市"_qs));
  f.text(kHakone, dirSlot(14, 4, 2, u"460"_qs, town(Sengokuhara), u"足柄下郡箱根町"_qs));

  // Town groups and their pointer lists: 西 names its building's floors after
  // the building, 赤 names the building alone, before a town.
  struct G {
    const char16_t* key;
    std::initializer_list<int> towns;
  };
  auto groups = [&](qint64 table, qint64 lists, std::initializer_list<G> gs) {
    int k = 0;
    for (const G& g : gs) {
      const qint64 list = lists + 100 * k;
      f.text(table + 30 * k,
             columns({{1, QString::fromUtf16(g.key)}, {3, num(int(g.towns.size()), 5)}, {9, num(list, 8)}}));
      int j = 0;
      for (int t : g.towns) f.number(list + 10 * j++, double(town(t)));
      ++k;
    }
  };
  groups(30001, 31001,
         {{u"赤", {ArkHills, Akasaka}},
          {u"愛", {Atago, AtagoYama}},
          {u"西", {NishiShinjuku, NishiTower, NishiTower1, NishiTower10}},
          {u"新", {Shinjuku}},
          {u"坪", {Tsubota}},
          {u"み", {}}});
  groups(30301, 32001,
         {{u"山", {Yamashita}},
          {u"本", {Honcho}},
          {u"高", {Takashima}},
          {u"み", {Minatomirai}},
          {u"雪", {Yukinoshita}},
          {u"大", {Ofuna, Ofuna1, OfunaEmpty}},
          {u"仙", {Sengokuhara}},
          {u"宮", {Miyanoshita}}});
}

inline QString headEntry(const QString& key, int count, qint64 first) {
  return columns({{1, key}, {3, num(count, 3)}, {10, num(first, 7)}});
}

inline void writeCityFile(const QString& path) {
  fixture::SlotFile f(path);
  f.number(11, 1001);
  f.number(21, 3001);
  f.number(31, 5001);
  f.number(41, 7001);
  f.number(1001, 47);
  f.text(1011 + 20 * 12, columns({{1, num(2001, 7)}, {8, num(3, 3)}}));
  f.text(1011 + 20 * 13, columns({{1, num(2241, 7)}, {8, num(3, 3)}}));
  auto run = [&](qint64 at, std::initializer_list<QString> records) {
    for (const QString& r : records) {
      f.text(at, r);
      at += 80;
    }
  };
  const QString minato = u"ミナトク,港区/10001/13"_qs, shinjuku = u"シンジュクク,新宿区/10121/13"_qs,
                miyake = u"ミヤケムラ,三宅村/10241/13/三宅支庁"_qs, yokohama = u"ヨコハマシ,横浜市/14,1,2"_qs,
                kamakura = u"カマクラシ,鎌倉市/10641/14"_qs,
                hakone = u"ハコネマチ,箱根町/10761/14/足柄下郡"_qs;
  run(2001, {minato, shinjuku, miyake});
  run(2241, {yokohama, kamakura, hakone});
  // Leading-kanji index: name-first records.
  f.number(3001, 6);
  const std::pair<QString, QString> byName[] = {{u"港"_qs, u"港区/10001/13,ミナトク"_qs},
                                                {u"新"_qs, u"新宿区/10121/13,シンジュクク"_qs},
                                                {u"三"_qs, u"三宅村/10241/13/三宅支庁,ミヤケムラ"_qs},
                                                {u"横"_qs, u"横浜市/14,ヨコハマシ,1,2"_qs},
                                                {u"鎌"_qs, u"鎌倉市/10641/14,カマクラシ"_qs},
                                                {u"箱"_qs, u"箱根町/10761/14/足柄下郡,ハコネマチ"_qs}};
  for (int k = 0; k < 6; ++k) {
    f.text(3011 + 30 * k, headEntry(byName[k].first, 1, 3501 + 80 * k));
    f.text(3501 + 80 * k, byName[k].second);
  }
  // Leading-kana index.
  f.number(5001, 5);
  f.text(5011, headEntry(u"ミ"_qs, 2, 5501));
  run(5501, {minato, miyake});
  f.text(5041, headEntry(u"シ"_qs, 1, 5701));
  run(5701, {shinjuku});
  f.text(5071, headEntry(u"ヨ"_qs, 1, 5801));
  run(5801, {yokohama});
  f.text(5101, headEntry(u"カ"_qs, 1, 5901));
  run(5901, {kamakura});
  f.text(5131, headEntry(u"ハ"_qs, 1, 6001));
  run(6001, {hakone});
  // Wards.
  f.text(7001, u"中区/10401,ナカク"_qs);
  f.text(7061, u"西区/10521,ニシク"_qs);
}

// The reading-to-kanji file from pairs of reading and kanji, filed by head kana
// and second kana in the order given; `added` pairs come after the fixture's.
using KanjiPairs = std::initializer_list<std::pair<const char16_t*, const char16_t*>>;
inline void writeTownKanjiFile(const QString& path, KanjiPairs added = {}) {
  std::vector<std::pair<const char16_t*, const char16_t*>> pairs = {
      {u"ア", u"阿"},   {u"アカ", u"赤"}, {u"アカイ", u"赤"}, {u"アタ", u"愛"}, {u"サカ", u"坂"},
      {u"ゴ", u"宕"},   {u"ヤマ", u"山"}, {u"ニシ", u"西"},   {u"シン", u"新"}, {u"ジュク", u"宿"},
      {u"オオ", u"大"}, {u"フナ", u"船"}, {u"ツボ", u"坪"},   {u"タ", u"田"},   {u"ミヤ", u"宮"},
  };
  pairs.insert(pairs.end(), added.begin(), added.end());
  // head -> (second -> readings), keeping first-seen order.
  QStringList heads;
  QMap<QString, QStringList> seconds;
  QMap<QString, QStringList> readings;
  for (const auto& [r, k] : pairs) {
    const QString reading = QString::fromUtf16(r), kanji = QString::fromUtf16(k);
    const QString head = reading.left(1), second = reading.size() > 1 ? reading.mid(1, 1) : u"-"_qs;
    if (!heads.contains(head)) heads << head;
    if (!seconds[head].contains(second)) seconds[head] << second;
    readings[head + second] << reading + u',' + kanji;
  }
  KanaKanjiFixture fx;
  for (const QString& head : heads) {
    fx.heads << head + u' ' + num(int(seconds[head].size()), 3).replace(u' ', u'0') + u' ' +
                    QString::number(fx.seconds.size()).rightJustified(6, u'0');
    for (const QString& second : seconds[head]) {
      fx.seconds << second + u' ' + num(int(readings[head + second].size()), 3).replace(u' ', u'0') + u' ' +
                        QString::number(fx.readings.size()).rightJustified(6, u'0');
      fx.readings << readings[head + second];
    }
  }
  fx.write(path);
}

// Writes the three files into `dir` under the names the hosts use.
inline void writeAll(const QString& dir) {
  writeAddressFile(QDir(dir).filePath(u"JpnAdrDB4.sdb"_qs));
  writeCityFile(QDir(dir).filePath(u"VAdrNameDB4.sdb"_qs));
  writeTownKanjiFile(QDir(dir).filePath(u"TownHeadKana2.sdb"_qs));
}

// The address look-up's three files copied from the folder `from` into `dir`,
// over any there; true when all three were.
inline bool copyAddressFiles(const QString& from, const QString& dir) {
  for (const QString& name : {u"JpnAdrDB4.sdb"_qs, u"VAdrNameDB4.sdb"_qs, u"TownHeadKana2.sdb"_qs}) {
    const QString to = QDir(dir).filePath(name);
    QFile::remove(to);
    if (!QFile::copy(QDir(from).filePath(name), to)) return false;
  }
  return true;
}

// The address look-up's three files built by the project's builder from the
// sample of tests/data/address (its target address_test_data): 北海道 札幌市
// with 中央区 (大通西, 北一条西, 北十条西, 南一条西) and 北区 (北十条西, ...), and
// the towns of the other samples. True when all three were copied into `dir`.
inline bool copyBuiltSample(const QString& dir) {
  return copyAddressFiles(QStringLiteral(TAVIMO_BINARY_DIR "/data/test/ProgDB"), dir);
}

}  // namespace addressfixture
