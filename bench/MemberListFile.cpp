/*
 * Builds a synthetic member list and gives the benches three ways to read or write it. `line`
 * derives all 21 fields of member i from i alone, by fixed arithmetic over the name and place
 * tables, so each run with the same count writes the same file. `write` encodes every line to code
 * page 932 in one buffer and writes it in one call. `readAndDecode`, `plainRead` and `plainWrite`
 * work on a file `write` produced, and need no call order beyond that.
 */
#include "bench/MemberListFile.h"

#include <QFile>
#include <array>
#include <fstream>

#include "listmodel/MemberFile.h"
#include "platform/text/Cp932.h"

namespace memberlistfile {

namespace {

// A name's written form and its reading, picked together by one index so the two always match.
struct Name {
  const char16_t* kanji;
  const char16_t* reading;  // half-width kana, as the file keeps readings
};

constexpr std::array<Name, 20> kFamilies{{
    {u"佐藤", u"ｻﾄｳ"},   {u"鈴木", u"ｽｽﾞｷ"}, {u"高橋", u"ﾀｶﾊｼ"},  {u"田中", u"ﾀﾅｶ"},   {u"伊藤", u"ｲﾄｳ"},
    {u"渡辺", u"ﾜﾀﾅﾍﾞ"}, {u"山本", u"ﾔﾏﾓﾄ"}, {u"中村", u"ﾅｶﾑﾗ"},  {u"小林", u"ｺﾊﾞﾔｼ"}, {u"加藤", u"ｶﾄｳ"},
    {u"吉田", u"ﾖｼﾀﾞ"},  {u"山田", u"ﾔﾏﾀﾞ"}, {u"佐々木", u"ｻｻｷ"}, {u"山口", u"ﾔﾏｸﾞﾁ"}, {u"松本", u"ﾏﾂﾓﾄ"},
    {u"井上", u"ｲﾉｳｴ"},  {u"木村", u"ｷﾑﾗ"},  {u"林", u"ﾊﾔｼ"},     {u"斎藤", u"ｻｲﾄｳ"},  {u"清水", u"ｼﾐｽﾞ"},
}};
// Indexed by i * 13 % 20; since 13 and 20 share no factor, every 20 consecutive members use each
// given name once.
constexpr std::array<Name, 20> kGivens{{
    {u"太郎", u"ﾀﾛｳ"},   {u"花子", u"ﾊﾅｺ"},   {u"健一", u"ｹﾝｲﾁ"}, {u"美穂", u"ﾐﾎ"}, {u"翔太", u"ｼｮｳﾀ"},
    {u"陽子", u"ﾖｳｺ"},   {u"大輔", u"ﾀﾞｲｽｹ"}, {u"裕子", u"ﾕｳｺ"},  {u"誠", u"ﾏｺﾄ"},  {u"恵", u"ﾒｸﾞﾐ"},
    {u"浩", u"ﾋﾛｼ"},     {u"直美", u"ﾅｵﾐ"},   {u"拓也", u"ﾀｸﾔ"},  {u"由美", u"ﾕﾐ"}, {u"和也", u"ｶｽﾞﾔ"},
    {u"真由美", u"ﾏﾕﾐ"}, {u"隆", u"ﾀｶｼ"},     {u"智子", u"ﾄﾓｺ"},  {u"修", u"ｵｻﾑ"},  {u"明美", u"ｱｹﾐ"},
}};

// One place supplies a member's address lines, postal prefix and telephone area together, so these
// fields always agree.
struct Place {
  const char16_t* city;  // address line 1
  const char16_t* town;  // the start of line 2
  const char* postal;    // the postal number's first three digits
  const char* area;      // the telephone's area code
};

constexpr std::array<Place, 10> kPlaces{{
    {u"東京都千代田区", u"丸の内", "100", "03"},
    {u"神奈川県横浜市中区", u"山下町", "231", "045"},
    {u"大阪府大阪市北区", u"梅田", "530", "06"},
    {u"愛知県名古屋市中区", u"栄", "460", "052"},
    {u"福岡県福岡市博多区", u"博多駅前", "812", "092"},
    {u"北海道札幌市中央区", u"北一条西", "060", "011"},
    {u"京都府京都市下京区", u"四条通", "600", "075"},
    {u"兵庫県神戸市中央区", u"三宮町", "650", "078"},
    {u"宮城県仙台市青葉区", u"一番町", "980", "022"},
    {u"広島県広島市中区", u"紙屋町", "730", "082"},
}};

// Kept in the order of kFamilies: mail picks it with the same i * 7 % 20 index, so an address
// spells the member's family name.
constexpr std::array<const char*, 20> kRomaji{"sato",     "suzuki",   "takahashi", "tanaka",    "ito",
                                              "watanabe", "yamamoto", "nakamura",  "kobayashi", "kato",
                                              "yoshida",  "yamada",   "sasaki",    "yamaguchi", "matsumoto",
                                              "inoue",    "kimura",   "hayashi",   "saito",     "shimizu"};

// Left-pads with zeros, e.g. pad(37, 4) gives "0037"; a number longer than `digits` is kept whole.
QString pad(int n, int digits) { return QString::number(n).rightJustified(digits, u'0'); }

// Member i (1 on): its 21 fields.
QString line(int i) {
  // For i = 3: family 21 % 20 = 1 (鈴木), given 39 % 20 = 19 (明美), place 3 (愛知県名古屋市中区). The name
  // pair repeats every 20 members.
  const Name& family = kFamilies[size_t(i * 7 % 20)];
  const Name& given = kGivens[size_t(i * 13 % 20)];
  const Place& place = kPlaces[size_t(i % 10)];
  const QString area = QString::fromLatin1(place.area);
  // For i = 3, area "052": 052-1003-0111. The middle part, i % 9000 + 1000, always falls in 1000
  // to 9999.
  const QString tel = area + u'-' + pad(i % 9000 + 1000, 4) + u'-' + pad(i * 37 % 10000, 4);
  QStringList f;
  f << QString::number(i)                                                             // number
    << QString::fromUtf16(family.reading) + u' ' + QString::fromUtf16(given.reading)  // reading
    << QString::fromUtf16(family.kanji) + u'　' + QString::fromUtf16(given.kanji)     // name
    << QString::fromUtf16(place.city)                                                 // address line 1
    << QString::fromUtf16(place.town) +
           QStringLiteral("%1-%2-%3").arg(i % 9 + 1).arg(i % 30 + 1).arg(i % 20 + 1)
    << (i % 4 == 0 ? QString::fromUtf16(u"グリーンハイツ%1号室").arg(i % 900 + 100) : QString())
    << QString::fromLatin1(place.postal) << pad(i * 17 % 10000, 4)  // postal number
    << QString::number(2000 + i % 25) << QString::number(i % 12 + 1) << QString::number(i % 28 + 1)  // joined
    << tel                                                                                           // home
    << (i % 3 == 0 ? area + QStringLiteral("-5555-") + pad(i % 10000, 4) : QString())                // work
    << (i % 5 == 0 ? area + QStringLiteral("-6666-") + pad(i % 10000, 4) : QString())                // FAX
    << (i % 2 == 0 ? QString::fromLatin1(kRomaji[size_t(i * 7 % 20)]) + QString::number(i) +
                         QStringLiteral("@example.jp")
                   : QString())                                  // mail
    << QString::number(i % 9 + 1) << QString::number(i % 2 + 1)  // decade, half
    << QString::number(1940 + i % 60) << QString::number(i * 5 % 12 + 1) << QString::number(i * 3 % 28 + 1)
    << QString::number(i % 7 == 0 ? 2 : 1);  // direct mail
  // Fields hold no commas or quotes, so a plain comma join is enough.
  return f.join(u',');
}

}  // namespace

bool write(const QString& path, int members) {
  QByteArray out;
  // A capacity hint only; the cast keeps members * 140 from overflowing int.
  out.reserve(qsizetype(members) * 140);
  // CR LF goes through the encoder with the line, so each line ends with those bytes.
  for (int i = 1; i <= members; ++i) out += cp932::encode(line(i) + QStringLiteral("\r\n"));
  QFile file(path);
  // False if the file cannot be opened or not every byte was written.
  return file.open(QIODevice::WriteOnly) && file.write(out) == out.size();
}

qsizetype readAndDecode(const QString& path) {
  const memberfile::FileBytes file = memberfile::readWholeFile(path);
  // The length is in UTF-16 code units of the decoded text.
  return cp932::decode(file.bytes).size();
}

PlainRows plainRead(const QString& path) {
  PlainRows rows;
  std::ifstream in(path.toStdString(), std::ios::binary);
  std::string text;
  // getline splits at LF only; the CR of a CR LF ending is stripped on the next line.
  while (std::getline(in, text)) {
    if (!text.empty() && text.back() == '\r') text.pop_back();
    std::vector<std::string> fields;
    for (size_t start = 0;;) {
      const size_t comma = text.find(',', start);
      // Every comma splits, so "a,,b" gives "a", "" and "b", and an empty line gives one empty
      // field.
      fields.emplace_back(text, start, comma == std::string::npos ? std::string::npos : comma - start);
      if (comma == std::string::npos) break;
      start = comma + 1;
    }
    rows.push_back(std::move(fields));
  }
  return rows;
}

bool plainWrite(const QString& path, const PlainRows& rows) {
  std::string out;
  for (const auto& fields : rows) {
    for (size_t k = 0; k < fields.size(); ++k) {
      if (k > 0) out += ',';
      out += fields[k];
    }
    out += "\r\n";
  }
  std::ofstream file(path.toStdString(), std::ios::binary | std::ios::trunc);
  file.write(out.data(), std::streamsize(out.size()));
  // True only when the stream reports no error after the write.
  return bool(file);
}

}  // namespace memberlistfile
