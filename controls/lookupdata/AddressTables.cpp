/*
 * Maps prefecture numbers 1 to 47 to their names and katakana readings through one fixed array,
 * where number n reads entry n-1. It also maps an exact name back to its number by a linear
 * search. It holds the building-town list as a function-local static that is built on the first
 * call and then shared.
 */
#include "controls/lookupdata/AddressTables.h"

namespace lookupdata {

namespace {

struct Prefecture {
  const char16_t* name;
  const char16_t* reading;
};

// Entry i is prefecture i+1, so the order of this array is the numbering itself. Because the size
// is fixed by kPrefectureCount, a table with more initializers than that does not compile.
constexpr Prefecture kPrefectures[kPrefectureCount] = {
    {u"北海道", u"ホッカイドウ"},   {u"青森県", u"アオモリケン"},   {u"岩手県", u"イワテケン"},
    {u"宮城県", u"ミヤギケン"},     {u"秋田県", u"アキタケン"},     {u"山形県", u"ヤマガタケン"},
    {u"福島県", u"フクシマケン"},   {u"茨城県", u"イバラキケン"},   {u"栃木県", u"トチギケン"},
    {u"群馬県", u"グンマケン"},     {u"埼玉県", u"サイタマケン"},   {u"千葉県", u"チバケン"},
    {u"東京都", u"トウキョウト"},   {u"神奈川県", u"カナガワケン"}, {u"新潟県", u"ニイガタケン"},
    {u"富山県", u"トヤマケン"},     {u"石川県", u"イシカワケン"},   {u"福井県", u"フクイケン"},
    {u"山梨県", u"ヤマナシケン"},   {u"長野県", u"ナガノケン"},     {u"岐阜県", u"ギフケン"},
    {u"静岡県", u"シズオカケン"},   {u"愛知県", u"アイチケン"},     {u"三重県", u"ミエケン"},
    {u"滋賀県", u"シガケン"},       {u"京都府", u"キョウトフ"},     {u"大阪府", u"オオサカフ"},
    {u"兵庫県", u"ヒョウゴケン"},   {u"奈良県", u"ナラケン"},       {u"和歌山県", u"ワカヤマケン"},
    {u"鳥取県", u"トットリケン"},   {u"島根県", u"シマネケン"},     {u"岡山県", u"オカヤマケン"},
    {u"広島県", u"ヒロシマケン"},   {u"山口県", u"ヤマグチケン"},   {u"徳島県", u"トクシマケン"},
    {u"香川県", u"カガワケン"},     {u"愛媛県", u"エヒメケン"},     {u"高知県", u"コウチケン"},
    {u"福岡県", u"フクオカケン"},   {u"佐賀県", u"サガケン"},       {u"長崎県", u"ナガサキケン"},
    {u"熊本県", u"クマモトケン"},   {u"大分県", u"オオイタケン"},   {u"宮崎県", u"ミヤザキケン"},
    {u"鹿児島県", u"カゴシマケン"}, {u"沖縄県", u"オキナワケン"},
};

// Checked before every number-1 index; without it, 0 would read kPrefectures[-1] and 48 would read
// past the end.
bool inRange(qint64 number) { return number >= 1 && number <= kPrefectureCount; }

}  // namespace

QString prefectureName(qint64 number) {
  // For example, 13 reads kPrefectures[12] and gives 東京都; 0, 48 or a negative number gives an
  // empty QString.
  return inRange(number) ? QString::fromUtf16(kPrefectures[number - 1].name) : QString();
}

QString prefectureReading(qint64 number) {
  return inRange(number) ? QString::fromUtf16(kPrefectures[number - 1].reading) : QString();
}

// The comparison is exact, so 東京 without 都 returns 0. The first match is returned as its index
// plus one, so index 0 gives 1.
int prefectureNumber(QStringView name) {
  for (int i = 0; i < kPrefectureCount; ++i)
    if (name == QStringView(kPrefectures[i].name)) return i + 1;
  return 0;
}

// The towns whose office buildings are listed floor by floor. Names are written
// as the address file writes them, in full-width kana (虎ノ門), so that every
// building of the list is split from its town.
const QStringList& buildingTowns() {
  // A static local is initialized once, even with concurrent first calls, and every caller gets a
  // reference to this same list.
  static const QStringList towns = {
      u"中央"_qs,         u"新都心"_qs, u"中瀬"_qs,   u"霞が関"_qs, u"永田町"_qs, u"丸の内"_qs,
      u"晴海"_qs,         u"赤坂"_qs,   u"愛宕"_qs,   u"港南"_qs,   u"虎ノ門"_qs, u"浜松町"_qs,
      u"東新橋"_qs,       u"六本木"_qs, u"西新宿"_qs, u"豊洲"_qs,   u"恵比寿"_qs, u"東池袋"_qs,
      u"みなとみらい"_qs, u"板屋町"_qs, u"名駅"_qs,   u"大淀中"_qs, u"天満橋"_qs, u"城見"_qs,
  };
  return towns;
}

}  // namespace lookupdata
