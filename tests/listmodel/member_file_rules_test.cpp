// The member file's field rules and file handling, on plain data.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <random>

#include "core/TavimoBas.h"
#include "core/TextRoutines.h"
#include "listmodel/MemberFile.h"
#include "platform/text/Cp932.h"
#include "support/TestFiles.h"

using namespace memberfile;

namespace {

TEST(MemberFileRules, PostalNumberFromTwoFields) {
  struct Case {
    const char* first;
    const char* second;
    const char* postal;
  };
  const Case cases[] = {
      {"123", "4567", "123-4567"},
      {"1", "2", "001-0002"},
      {"060", "0001", "060-0001"},
      {"", "4567", ""},
      {"123", "", ""},
      {"", "", ""},
      {"abc", "12", "000-0012"},
      {"12.6", "3.4", "013-0003"},
      {"1234", "56789", "1234-56789"},
      {"00123", "0", "123-0000"},
      {" 45", "6x", "045-0006"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PostalFromFields(c.first, c.second), QString(c.postal)) << c.first << "/" << c.second;
}

TEST(MemberFileRules, HomeTelephoneShortenedOnlyBeyondTwelve) {
  struct Case {
    const char* in;
    const char* out;
  };
  const Case cases[] = {
      {"03-1234-5678", "03-1234-5678"},         // 12: unchanged
      {"045-123-45678", "045-12345678"},        // 13 with hyphens: the last "-" goes
      {"0451234567890", "045123456789"},        // 13 digits: first 12 kept
      {"0120-333-444-555", "0120-333-444555"},  // still longer than 12: one "-" only
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(HomeTelForFile(c.in), QString(c.out)) << c.in;
}

TEST(MemberFileRules, ReadingCutNeverSplitsSoundMark) {
  // 16 characters fit; the 17th and later go.
  EXPECT_EQ(CutReading(U(u"ｱｲｳｴｵｶｷｸｹｺｻｼｽｾｿﾀﾁ")), U(u"ｱｲｳｴｵｶｷｸｹｺｻｼｽｾｿﾀ"));
  // A voiced letter across the cut loses both halves, not only its mark.
  EXPECT_EQ(CutReading(U(u"ｱｲｳｴｵｶｷｸｹｺｻｼｽｾｿﾀﾞ")), U(u"ｱｲｳｴｵｶｷｸｹｺｻｼｽｾｿ"));
  EXPECT_EQ(CutReading(U(u"ｱｲｳｴｵｶｷｸｹｺｻｼｽｾｿﾊﾟｰ")), U(u"ｱｲｳｴｵｶｷｸｹｺｻｼｽｾｿ"));
  // A voiced letter that ends exactly at 16 stays whole.
  EXPECT_EQ(CutReading(U(u"ｱｲｳｴｵｶｷｸｹｺｻｼｽｾﾀﾞｱ")), U(u"ｱｲｳｴｵｶｷｸｹｺｻｼｽｾﾀﾞ"));
  EXPECT_EQ(CutReading(U(u"ﾔﾏﾀﾞ ﾀﾛｳ")), U(u"ﾔﾏﾀﾞ ﾀﾛｳ"));
}

TEST(MemberFileRules, FieldCannotBreakTheLine) {
  EXPECT_EQ(FieldForFile("a,b"), U(u"a，b"));
  EXPECT_EQ(FieldForFile("1\r\n2\n3\r4"), QString("1 2 3 4"));
  EXPECT_EQ(FieldForFile(U(u"東京都")), U(u"東京都"));
}

TEST(MemberFileRules, LinesEndedAnyWay) {
  EXPECT_EQ(SplitLines("a\r\nb\r\n"), QStringList({"a", "b"}));
  EXPECT_EQ(SplitLines("a\nb"), QStringList({"a", "b"}));
  EXPECT_EQ(SplitLines("a\r\n\r\nc"), QStringList({"a", "", "c"}));
  EXPECT_EQ(SplitLines("a\rb"), QStringList({"a", "b"}));
  EXPECT_TRUE(SplitLines("").isEmpty());
}

// What a file's bytes hold decides how they are read: code page 932 (the member
// file's own), UTF-8 (read as such, never as code page 932), or no text at all.
TEST(MemberFileText, TheBytesTellTheirKind) {
  QByteArray random(1 << 20, '\0');
  std::mt19937 gen(30);
  for (char& c : random) c = char(gen());
  const QString japanese = U(u"7,ﾔﾏﾀﾞ ﾀﾛｳ,山田　太郎,東京都千代田区～１丁目,");
  struct Case {
    const char* what;
    QByteArray bytes;
    TextKind kind;
    QString text;
  };
  const Case cases[] = {
      {"code page 932 Japanese", cp932::encode(japanese), TextKind::Cp932, japanese},
      {"ASCII", "1,abc\r\n", TextKind::Cp932, "1,abc\r\n"},
      {"empty", "", TextKind::Cp932, ""},
      {"UTF-8 Japanese", japanese.toUtf8(), TextKind::Utf8, japanese},
      {"UTF-8 outside the code page", U(u"1,ｱ,𠮷野").toUtf8(), TextKind::Utf8, U(u"1,ｱ,𠮷野")},
      {"UTF-8 mark and ASCII",
       "\xEF\xBB\xBF"
       "1,abc",
       TextKind::Utf8, "1,abc"},
      // Not UTF-8: an overlong form, a surrogate, a sequence cut at the end.
      {"overlong", "a\xC0\x80", TextKind::Cp932, cp932::decode("a\xC0\x80")},
      {"surrogate", "\xED\xA0\x80", TextKind::Cp932, cp932::decode("\xED\xA0\x80")},
      {"cut", "\xE3\x81", TextKind::Cp932, cp932::decode("\xE3\x81")},
      {"a stray control in a text", cp932::encode(japanese.repeated(4)) + '\x07', TextKind::Cp932,
       japanese.repeated(4) + u'\x07'},
      {"zero byte", QByteArray("1,abc\0", 6), TextKind::NotText, ""},
      {"random bytes", random, TextKind::NotText, ""},
      {"controls", QByteArray("\x01\x02,abc"), TextKind::NotText, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const MemberText decoded = decodeMemberFile(c.bytes);
    EXPECT_EQ(decoded.kind, c.kind);
    EXPECT_EQ(decoded.text, c.text);
  }
}

TEST(MemberFileFiles, OpenOutcomes) {
  QTemporaryDir dir;
  const QString folder = dir.path();
  QFile f(folder + "/list.csv");
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("1,x\r\n");
  f.close();
  QDir(folder).mkdir("sub.csv");

  FileBytes opened = ReadWholeFile(folder + "/list.csv");
  EXPECT_EQ(opened.result, OpenResult::Opened);
  EXPECT_EQ(opened.bytes, QByteArray("1,x\r\n"));
  EXPECT_EQ(ReadWholeFile(folder + "/none.csv").result, OpenResult::NotFound);
  EXPECT_EQ(ReadWholeFile(folder + "/nofolder/none.csv").result, OpenResult::PathNotFound);
  EXPECT_EQ(ReadWholeFile("").result, OpenResult::PathNotFound);
  EXPECT_EQ(ReadWholeFile(folder + "/sub.csv").result, OpenResult::Unreadable);
}

}  // namespace

namespace {

class MemberLineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TavimoBas.reset();
    SetHalfKanaTable();
  }
};

TEST_F(MemberLineTest, EveryFieldLandsInItsColumn) {
  const QString line =
      U(u"7,ﾔﾏﾀﾞ ﾀﾛｳ,山田　太郎,東京都千代田区,千代田1-1,ビル2F,100,0001,2019,4,1,"
        u"03-3211-0001,03-3211-0101,03-3211-0102,taro@example.jp,4,2,1978,5,12,1,extra");
  RowCells cells;
  RowFromLine(line, cells);
  const QString expected[23] = {"",
                                U(u"ヤマダ　タロウ"),
                                U(u"山田　太郎"),
                                "100-0001",
                                U(u"東京都千代田区"),
                                U(u"千代田1-1"),
                                U(u"ビル2F"),
                                "taro@example.jp",
                                "2019",
                                "4",
                                "1",
                                "03-3211-0001",
                                "03-3211-0101",
                                "03-3211-0102",
                                "1",
                                "4",
                                "2",
                                "1978",
                                "5",
                                "12",
                                "extra",
                                "",
                                "7"};
  for (int c = 0; c < 23; ++c) EXPECT_EQ(cells[c], expected[c]) << "column " << c;

  // Written back, the line is the same but for the 22nd field, which is never written.
  QString written;
  ASSERT_TRUE(LineFromRow(cells, written));
  EXPECT_EQ(written, line.left(line.lastIndexOf(u',')));
}

// A line fits the member file when a save writes back all it holds.
TEST_F(MemberLineTest, WhetherALineFitsTheMemberFile) {
  const QString program =
      U(u"7,ﾔﾏﾀﾞ ﾀﾛｳ,山田　太郎,東京都,千代田1-1,,100,0001,2019,4,1,03,04,05,m@x,4,2,1978,5,12,1");
  struct Case {
    QString line;
    bool fits;
  };
  const Case cases[] = {
      {program, true},
      {program + ",", true},  // an empty 22nd field loses nothing
      {U(u"9,ｲﾄｳ"), true},
      {"", true},
      {",,,,", true},
      {U(u"16,ｼﾞｭｹﾞﾑｼﾞｭｹﾞﾑｺﾞｺｳ"), true},  // 16 half-width characters
      {program + ",extra", false},        // field 21: read into column 20, never written
      {program + QString(",x").repeated(100), false},
      {program + ",,,,x", false},
      {U(u"3,,山田　太郎"), false},                       // no reading: a save leaves the line out
      {U(u"4,ジュゲムジュゲムゴコウノスリキレ"), false},  // 16 wide letters narrow to 21
      {U(u"5,ｼﾞｭｹﾞﾑｼﾞｭｹﾞﾑｺﾞｺｳﾉｽ"), false},
  };
  for (const Case& c : cases) {
    RowCells cells;
    EXPECT_EQ(RowFromLine(c.line, cells), c.fits) << c.line.toStdString();
  }
}

TEST_F(MemberLineTest, ShortLineLeavesNothingFromTheLineBefore) {
  RowCells cells;
  RowFromLine(U(u"1,ｱ,名,住所1,住所2,住所3,123,4567,2020,1,2,03,04,05,m@x,3,1,1990,6,7,2"), cells);
  cells.fill(QString());
  RowFromLine(U(u"2,ｲ,名2"), cells);
  EXPECT_EQ(cells[1], U(u"イ"));
  EXPECT_EQ(cells[22], "2");
  for (int c : {3, 4, 5, 6, 7, 8, 11, 14, 17, 20}) EXPECT_TRUE(cells[c].isEmpty()) << "column " << c;
}

TEST_F(MemberLineTest, WritingRules) {
  RowCells cells;
  cells[1] = U(u"パーティー　ジュゲムゴジュウ");
  cells[2] = U(u"寿限無, 二世");
  cells[3] = "1234567";
  cells[11] = "045-123-45678";
  cells[12] = "045-123-45678";
  cells[18] = "5";  // birth month without a year
  cells[22] = "9";
  QString line;
  ASSERT_TRUE(LineFromRow(cells, line));
  const QStringList f = line.split(u',');
  ASSERT_EQ(f.size(), 21);
  // Narrowed to half-width and cut at 16 without parting ｼﾞ.
  EXPECT_EQ(f[1], U(u"ﾊﾟｰﾃｨｰ ｼﾞｭｹﾞﾑｺﾞ"));
  EXPECT_EQ(f[2], U(u"寿限無， 二世"));
  EXPECT_EQ(f[6], "123");
  EXPECT_EQ(f[7], "4567");
  EXPECT_EQ(f[11], "045-12345678");
  EXPECT_EQ(f[12], "045-123-45678");  // the work telephone is never shortened
  EXPECT_EQ(f[17], "0");
  EXPECT_EQ(f[18], "5");

  // A row with a name but no reading is not a member.
  RowCells nameOnly;
  nameOnly[2] = U(u"名前");
  EXPECT_FALSE(LineFromRow(nameOnly, line));
  // Neither a birth year nor a month: both stay empty.
  RowCells plain;
  plain[1] = U(u"ア");
  ASSERT_TRUE(LineFromRow(plain, line));
  EXPECT_EQ(line, U(u",ｱ,,,,,,,,,,,,,,,,,,,"));
}

}  // namespace

// The reader gives, line by line, what the whole text split into lines and read
// by RowFromLine gives: the same lines, cells and fits, in every encoding and at
// every kind of line end.
TEST_F(MemberLineTest, TheReaderReadsEveryLineAsTheWholeTextDoes) {
  const QString member =
      U(u"7,ﾔﾏﾀﾞ ﾀﾛｳ,山田　太郎,東京都千代田区,千代田1-1,ビル2F,100,0001,2019,4,1,"
        u"03-3211-0001,03-3211-0101,,taro@example.jp,4,2,1978,5,12,1");
  const QByteArray cp = cp932::encode(member);
  struct Case {
    const char* what;
    QByteArray bytes;
  };
  const Case cases[] = {
      {"CR LF, LF, CR and a last line without an ending", cp + "\r\n" + cp + "\n" + cp + "\r" + cp},
      {"empty lines and an ending at the very end", "\r\n\r\n" + cp + "\r\n\n\r\n"},
      {"spaces around fields, the last one kept", " 1 , ｱ ,  名  ,,,,12,34,,,,,,,,,,,,, 2 \r\n1,ｲ, x "},
      {"too many fields, a line without a reading", cp + ",x,,y\r\n3,,名\r\n,,,,\r\n"},
      // A lead byte before a line end or a comma, and one cut off by the end of the file.
      {"lead bytes without their trail", "1,\x82\r\n2,\x82,\x83\n3,\x82\r4,\x82"},
      {"UTF-8 with its mark", "\xEF\xBB\xBF" + member.toUtf8() + "\r\n" + member.toUtf8()},
      {"UTF-8 without an ending", member.toUtf8()},
      {"no text", QByteArray("1,ｱ\0\r\n", 7)},
      {"empty", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const MemberText whole = decodeMemberFile(c.bytes);
    const QStringList lines = SplitLines(whole.text);
    MemberReader reader(c.bytes);
    EXPECT_EQ(reader.kind(), whole.kind);
    EXPECT_EQ(reader.lineCount(), lines.size());
    RowCells expected, got;
    bool fits = false;
    for (const QString& line : lines) {
      expected.fill(QString());
      got.fill(QString());
      const bool expectedFits = RowFromLine(line, expected);
      ASSERT_TRUE(reader.next(got, fits)) << line.toStdString();
      EXPECT_EQ(fits, expectedFits) << line.toStdString();
      for (int col = 0; col < 23; ++col)
        EXPECT_EQ(got[col], expected[col]) << line.toStdString() << " " << col;
    }
    EXPECT_FALSE(reader.next(got, fits));
  }
}

TEST_F(MemberLineTest, EqualShortCellsShareOneTextAndStayApartOnAChange) {
  const QByteArray line = cp932::encode(U(u"1,ｱ,名,東京都千代田区,町,,100,0001,2019,4,1\r\n"));
  const QByteArray file = line + line;
  MemberReader reader(file);
  RowCells first, second;
  bool fits = false;
  ASSERT_TRUE(reader.next(first, fits));
  ASSERT_TRUE(reader.next(second, fits));
  EXPECT_TRUE(first[4].isSharedWith(second[4]));
  EXPECT_TRUE(first[8].isSharedWith(second[8]));
  second[4][0] = u'京';
  EXPECT_EQ(first[4], U(u"東京都千代田区"));
}
