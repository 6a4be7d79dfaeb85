// Writes a small address file with its postal-number index: prefectures, their
// cities, towns (buildings with their floor records included) and the index of
// heads and numbers built from the towns' postal numbers, laid out slot by slot
// as the readers expect it.
#pragma once

#include <QList>
#include <QMap>
#include <QString>

#include "support/SlotFile.h"

namespace fixture {

struct City {
  int pref;
  QString name;
  QString areaCode;  // digits without the leading 0
};

struct Town {
  int pref;
  int city;  // 1-based within the prefecture, in the order the cities were added
  QString postNum;
  QString areaCode;
  QString name;
  int runCount = 0;  // columns 13-14: the record count of a building, on its first record
};

class AddressFileWriter {
 public:
  QMap<int, QString> prefectures;  // number -> name
  QList<City> cities;
  QList<Town> towns;

  bool write(const QString& path) const {
    QFile::remove(path);
    SlotFile f(path);
    if (!QFile::exists(path)) return false;

    // Directory: prefecture slots 1-47, then each prefecture's city run.
    qint64 pos = 201 + 120 * 47;
    QMap<int, qint64> cityRun;
    QMap<int, QList<int>> citiesOf;  // pref -> indexes into cities
    for (int i = 0; i < cities.size(); ++i) citiesOf[cities[i].pref] << i;
    for (auto it = citiesOf.begin(); it != citiesOf.end(); ++it) {
      cityRun[it.key()] = pos;
      pos += 120 * it.value().size();
    }
    // Town records, 140 bytes apart, each city's towns together.
    QList<qint64> townPos(towns.size());
    QMap<QPair<int, int>, QPair<qint64, int>> cityTowns;  // first position, count
    for (auto it = citiesOf.begin(); it != citiesOf.end(); ++it) {
      for (int c = 1; c <= it.value().size(); ++c) {
        for (int t = 0; t < towns.size(); ++t) {
          if (towns[t].pref != it.key() || towns[t].city != c) continue;
          auto& run = cityTowns[{it.key(), c}];
          if (run.second == 0) run.first = pos;
          ++run.second;
          townPos[t] = pos;
          const Town& tw = towns[t];
          f.text(pos, columns({{1, num(tw.pref, 3)},
                               {5, num(tw.city, 3)},
                               {13, tw.runCount ? num(tw.runCount, 2) : QString("  ")},
                               {16, tw.postNum},
                               {25, tw.areaCode.rightJustified(6, u' ')},
                               {32, tw.name}}));
          pos += 140;
        }
      }
    }
    for (auto it = prefectures.begin(); it != prefectures.end(); ++it) {
      const qint64 run = cityRun.value(it.key(), 0);
      f.text(
          201 + 120 * (it.key() - 1),
          columns(
              {{1, num(it.key(), 3)}, {5, num(run, 8)}, {27, num(0, 5)}, {33, num(0, 8)}, {42, it.value()}}));
    }
    for (auto it = citiesOf.begin(); it != citiesOf.end(); ++it) {
      for (int c = 1; c <= it.value().size(); ++c) {
        const City& city = cities[it.value()[c - 1]];
        const auto run = cityTowns.value({it.key(), c});
        f.text(cityRun[it.key()] + 120 * (c - 1), columns({{1, num(it.key(), 3)},
                                                           {5, num(c, 3)},
                                                           {9, num(run.second, 3)},
                                                           {13, city.areaCode.rightJustified(6, u' ')},
                                                           {20, num(run.first, 8)},
                                                           {42, city.name}}));
      }
    }

    // The postal-number index: heads, then each head's numbers in town order.
    QMap<QString, QList<int>> numbersOf;
    for (int t = 0; t < towns.size(); ++t) numbersOf[towns[t].postNum.left(3)] << t;
    const QStringList heads = numbersOf.keys();
    const qint64 index = pos;
    f.number(171, double(index));
    f.number(181, 0);
    f.number(index, double(heads.size()));
    qint64 numbers = index + 10 + 30 * heads.size();
    for (int i = 0; i < heads.size(); ++i) {
      const QList<int>& list = numbersOf.value(heads[i]);
      f.text(index + 10 + 30 * i, columns({{1, heads[i]}, {5, num(list.size(), 6)}, {12, num(numbers, 8)}}));
      for (int t : list) {
        f.text(numbers, columns({{1, towns[t].postNum}, {10, num(townPos[t], 8)}}));
        numbers += 30;
      }
    }
    return true;
  }
};

// 東京都 with three wards, 神奈川県 with one city, and 茨城県 whose head 300 has
// 22 numbers in runs of 5, 6 and 11 for the grid's size rule.
inline AddressFileWriter sampleAddresses() {
  AddressFileWriter w;
  w.prefectures = {{8, "茨城県"}, {13, "東京都"}, {14, "神奈川県"}};
  w.cities = {{13, "千代田区", "3"},
              {13, "中央区", "3"},
              {13, "足立区", "3"},
              {14, "川崎市川崎区", "44"},
              {8, "水戸市", "29"}};
  w.towns = {
      {13, 1, "100-0001", "3", "千代田"},
      {13, 1, "100-0002", "3", "皇居外苑"},
      {13, 1, "100-0005", "3", "丸の内(1丁目)"},
      {13, 1, "104-0061", "3", "有楽町"},  // shares its number with 銀座 of 中央区
      {13, 2, "104-0061", "3", "銀座"},
      {13, 2, "104-0053", "3", "晴海"},
      // A building: its own record first, then one record per floor.
      {13, 2, "104-6090", "3", "晴海トリトンタワー(地階・階層不明)", 3},
      {13, 2, "104-6001", "3", "晴海トリトンタワー(1階)"},
      {13, 2, "104-6002", "3", "晴海トリトンタワー(2階)"},
      {13, 2, "104-0054", "3", "中央町"},  // begins with a building town's name, ordinary
      {13, 3, "120-0001", "3", "大谷田"},  // the only number of head 120
      {14, 1, "210-0001", "44", "本町"},
      {14, 1, "210-0002", "", "港南台"},  // no area code
      {14, 1, "210-0003", "0", "中瀬"},
  };
  auto run = [&](const QString& first, int count) {
    for (int i = 0; i < count; ++i)
      w.towns.append({8, 1, QStringLiteral("300-%1").arg(first.toInt() + i, 4, 10, QChar(u'0')), "29",
                      QStringLiteral("町%1").arg(first.toInt() + i)});
  };
  run("1000", 5);
  run("2000", 6);
  run("3000", 11);
  return w;
}

}  // namespace fixture
