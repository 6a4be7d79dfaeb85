// The member file's field rules and file handling, on plain data.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <random>
#include <utility>
#include <vector>

#include "core/TavimoBas.h"
#include "core/TextRoutines.h"
#include "listmodel/MemberFile.h"
#include "platform/text/Cp932.h"
#include "support/TestFiles.h"

using namespace memberfile;

namespace {

// Fields that are numbers are padded (files edited elsewhere drop leading
// zeros); field 6 alone is what a save writes for another postal text; anything
// else keeps its text and is named.
TEST(MemberFileRules, PostalNumberFromTwoFields) {
  struct Case {
    QString first;
    QString second;
    QString postal;
    bool named;
  };
  const Case cases[] = {
      {"123", "4567", "123-4567", false},
      {"1", "2", "001-0002", false},
      {"060", "0001", "060-0001", false},
      {"12.6", "3.4", "013-0003", false},
      {"1234", "56789", "1234-56789", false},
      {"00123", "0", "123-0000", false},
      {"", "", "", false},
      // Full-width digits are digits.
      {U(u"１００"), U(u"０００１"), "100-0001", false},
      {U(u"１"), U(u"２"), "001-0002", false},
      // Field 6 alone: as it stands (a partial number, another form).
      {"11", "", "11", false},
      {"100-", "", "100-", false},
      {"916-9", "", "916-9", false},
      {U(u"１０７－００５２"), "", U(u"107－0052"), false},
      // Not numbers: kept as they stand and named, never read as 0.
      {"1O0", "0001", "1O0-0001", true},
      {"abc", "12", "abc-12", true},
      {" 45", "6x", "45-6x", true},
      {"", "4567", "-4567", true},
      {"-1", "2", "-1-2", true},
  };
  for (const Case& c : cases) {
    bool named = !c.named;
    const std::string fields = (c.first + "/" + c.second).toStdString();
    EXPECT_EQ(postalFromFields(c.first, c.second, &named), c.postal) << fields;
    EXPECT_EQ(named, c.named) << fields;
  }
}

// The full form NNN-NNNN goes into fields 6 and 7; any other text whole into
// field 6, never split into another number, and it reads back as it stands.
TEST(MemberFileRules, PostalNumberToFieldsReadsBackAsTyped) {
  struct Case {
    const char* postal;
    const char* first;
    const char* second;
  };
  const Case cases[] = {
      {"123-4567", "123", "4567"},
      {"", "", ""},
      {"11", "11", ""},
      {"100", "100", ""},
      {"100-", "100-", ""},
      {"916-9", "916-9", ""},
      {"1234567", "1234567", ""},
      {"123-45678", "123-45678", ""},
      {"12a-4567", "12a-4567", ""},
  };
  for (const Case& c : cases) {
    QString first, second;
    postalToFields(c.postal, first, second);
    EXPECT_EQ(first, QString(c.first)) << c.postal;
    EXPECT_EQ(second, QString(c.second)) << c.postal;
    bool named = true;
    EXPECT_EQ(postalFromFields(first, second, &named), QString(c.postal));
    EXPECT_FALSE(named) << c.postal;
  }
}

TEST(MemberFileRules, ReadingCutNeverSplitsSoundMark) {
  // 16 characters fit; the 17th and later go.
  EXPECT_EQ(cutReading(U(u"ｱｲｳｴｵｶｷｸｹｺｻｼｽｾｿﾀﾁ")), U(u"ｱｲｳｴｵｶｷｸｹｺｻｼｽｾｿﾀ"));
  // A voiced letter across the cut loses both halves, not only its mark.
  EXPECT_EQ(cutReading(U(u"ｱｲｳｴｵｶｷｸｹｺｻｼｽｾｿﾀﾞ")), U(u"ｱｲｳｴｵｶｷｸｹｺｻｼｽｾｿ"));
  EXPECT_EQ(cutReading(U(u"ｱｲｳｴｵｶｷｸｹｺｻｼｽｾｿﾊﾟｰ")), U(u"ｱｲｳｴｵｶｷｸｹｺｻｼｽｾｿ"));
  // A voiced letter that ends exactly at 16 stays whole.
  EXPECT_EQ(cutReading(U(u"ｱｲｳｴｵｶｷｸｹｺｻｼｽｾﾀﾞｱ")), U(u"ｱｲｳｴｵｶｷｸｹｺｻｼｽｾﾀﾞ"));
  EXPECT_EQ(cutReading(U(u"ﾔﾏﾀﾞ ﾀﾛｳ")), U(u"ﾔﾏﾀﾞ ﾀﾛｳ"));
}

TEST(MemberFileRules, FieldCannotBreakTheLine) {
  EXPECT_EQ(fieldForFile("a,b"), U(u"a，b"));
  EXPECT_EQ(fieldForFile("1\r\n2\n3\r4"), QString("1 2 3 4"));
  EXPECT_EQ(fieldForFile(U(u"東京都")), U(u"東京都"));
}

TEST(MemberFileRules, LinesEndedAnyWay) {
  EXPECT_EQ(splitLines("a\r\nb\r\n"), QStringList({"a", "b"}));
  EXPECT_EQ(splitLines("a\nb"), QStringList({"a", "b"}));
  EXPECT_EQ(splitLines("a\r\n\r\nc"), QStringList({"a", "", "c"}));
  EXPECT_EQ(splitLines("a\rb"), QStringList({"a", "b"}));
  EXPECT_TRUE(splitLines("").isEmpty());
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
      // A few damaged bytes in a text, or a damaged tail, leave it text.
      {"zero bytes in one line of many",
       cp932::encode((japanese + "\r\n").repeated(3)) + QByteArray("1,\0\0\r\n", 6), TextKind::Cp932,
       (japanese + "\r\n").repeated(3) + QString::fromLatin1(QByteArray("1,\0\0\r\n", 6))},
      {"a tail of zero bytes", cp932::encode((japanese + "\r\n").repeated(3)) + QByteArray(400, '\0'),
       TextKind::Cp932, (japanese + "\r\n").repeated(3) + QString(400, QChar(0))},
      {"random bytes", random, TextKind::NotText, ""},
      // A byte-order mark is no text, in a file of either encoding.
      {"code page 932 behind a mark", "\xEF\xBB\xBF" + cp932::encode(japanese), TextKind::Cp932, japanese},
      {"marks alone", "\xEF\xBB\xBF\xEF\xBB\xBF", TextKind::Utf8, ""},
      {"a mark inside a code page 932 line, and the trail of a pair before bytes like one",
       cp932::encode(U(u"1,山")) + "\xEF\xBB\xBF" + cp932::encode(U(u"田,")) + "\x81\xEF\xBB\xBF",
       TextKind::Cp932, U(u"1,山田,") + cp932::decode("\x81\xEF\xBB\xBF")},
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

  FileBytes opened = readWholeFile(folder + "/list.csv");
  EXPECT_EQ(opened.result, OpenResult::Opened);
  EXPECT_EQ(opened.bytes, QByteArray("1,x\r\n"));
  EXPECT_EQ(readWholeFile(folder + "/none.csv").result, OpenResult::NotFound);
  EXPECT_EQ(readWholeFile(folder + "/nofolder/none.csv").result, OpenResult::PathNotFound);
  EXPECT_EQ(readWholeFile("").result, OpenResult::PathNotFound);
  const FileBytes folderRead = readWholeFile(folder + "/sub.csv");
  EXPECT_EQ(folderRead.result, OpenResult::Unreadable);
  EXPECT_EQ(readFailureText(folderRead.error), U(u"ファイルではなくフォルダです。"));

  // No one may read it: unreadable for every user, root too, and said why.
  ASSERT_TRUE(QFile::setPermissions(folder + "/list.csv", QFile::WriteOwner));
  const FileBytes locked = readWholeFile(folder + "/list.csv");
  EXPECT_EQ(locked.result, OpenResult::Unreadable);
  EXPECT_TRUE(locked.bytes.isEmpty());
  EXPECT_EQ(readFailureText(locked.error), U(u"ファイルの読み取りが許可されていません。"));
  int error = 0;
  EXPECT_EQ(probeFile(folder + "/list.csv", &error), OpenResult::Unreadable);
  EXPECT_EQ(error, EACCES);

  // An I/O error while reading (this process's memory at address 0 cannot be read).
  const FileBytes failed = readWholeFile("/proc/self/mem");
  EXPECT_EQ(failed.result, OpenResult::Unreadable);
  EXPECT_EQ(readFailureText(failed.error), U(u"ディスクの読み書きでエラーが起きました。"));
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
  rowFromLine(line, cells);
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
  ASSERT_TRUE(lineFromRow(cells, written));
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
    EXPECT_EQ(rowFromLine(c.line, cells) == kLineFits, c.fits) << c.line.toStdString();
  }
}

// A line holding bytes that are no text, and a last line cut short, are not
// read; a postal field that is not a number is read and named.
TEST_F(MemberLineTest, DamagedCutAndPostalLinesAreTold) {
  const QString member = U(u"7,ﾔﾏﾀﾞ ﾀﾛｳ,山田　太郎,東京都,,,100,0001,2019,4,1,03,04,05,m@x,4,2,1978,5,12,1");
  struct Case {
    const char* what;
    QString line;
    bool last;
    unsigned issues;
  };
  const Case cases[] = {
      {"sound", member, false, kLineFits},
      {"sound, last without its ending", member, true, kLineFits},
      {"a zero byte", member.left(20) + QChar(0) + member.mid(20), false, kLineDamaged},
      {"a control character", member + u'\x01', false, kLineDamaged},
      {"tab, escape and the end-of-file mark are text", member.left(12) + "\t\x1B\x1A" + member.mid(12),
       false, kLineFits},
      {"cut in its last field", member.left(member.size() - 3), true, kLineCutShort},
      {"cut after the reading", member.left(9), true, kLineCutShort},
      {"a short line that is not the last", member.left(9), false, kLineFits},
      {"postal O for 0", U(u"8,ｱ,,,,,1O0,0001"), false, kLinePostalNotNumber},
      {"postal and too many fields", U(u"8,ｱ,,,,,x,1,,,,,,,,,,,,,,,y"), false,
       kLinePostalNotNumber | kLineMisfit},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RowCells cells;
    cells[2] = "before";
    EXPECT_EQ(rowFromLine(c.line, cells, c.last), c.issues);
    if (c.issues & (kLineDamaged | kLineCutShort)) {
      for (int col = 1; col <= 22; ++col) {
        if (col != 21) {
          EXPECT_TRUE(cells[col].isEmpty()) << col;
        }
      }
    } else {
      EXPECT_NE(cells[1], "");
    }
  }
  RowCells cells;
  rowFromLine(U(u"8,ｱ,,,,,1O0,0001"), cells);
  EXPECT_EQ(cells[3], "1O0-0001");
}

// A line a spreadsheet wrote back with its text fields in quotes reads as the
// line without them: "" inside a field is one '"', a comma inside is the
// field's; quotes that enclose no field are text. The line is named as quoted.
TEST_F(MemberLineTest, QuotedFieldsReadWithoutTheirQuotes) {
  const QString plain =
      U(u"7,ﾔﾏﾀﾞ ﾀﾛｳ,山田　太郎,東京都,千代田1-1,,100,0001,2019,4,1,03,04,05,m@x,4,2,1978,5,12,1");
  RowCells expected;
  ASSERT_EQ(rowFromLine(plain, expected), kLineFits);
  struct Case {
    const char* what;
    QString line;
    int column;    // the column that reads otherwise (0: none)
    QString cell;  // what it reads
    unsigned issues;
  };
  const Case cases[] = {
      {"every field quoted",
       U(u"\"7\",\"ﾔﾏﾀﾞ "
         u"ﾀﾛｳ\",\"山田　太郎\",\"東京都\",\"千代田1-1\",\"\",\"100\",\"0001\",\"2019\",\"4\",\"1\","
         u"\"03\",\"04\",\"05\",\"m@x\",\"4\",\"2\",\"1978\",\"5\",\"12\",\"1\""),
       0,
       {},
       kLineQuoted},
      {"text fields quoted, spaces around",
       U(u"7, \"ﾔﾏﾀﾞ ﾀﾛｳ\" "
         u",\"山田　太郎\",\"東京都\",\"千代田1-1\",,100,0001,2019,4,1,03,04,05,\"m@x\",4,2,1978,5,"
         u"12,1"),
       0,
       {},
       kLineQuoted},
      {"a doubled quote and a comma inside",
       U(u"7,ﾔﾏﾀﾞ "
         u"ﾀﾛｳ,山田　太郎,東京都,\"千代田1-1,\"\"本館\"\"\",,100,0001,2019,4,1,03,04,05,m@x,4,2,1978,5,12,1"),
       5, U(u"千代田1-1,\"本館\""), kLineQuoted},
      {"a quote without its closing one",
       U(u"7,ﾔﾏﾀﾞ ﾀﾛｳ,山田　太郎,東京都,\"千代田1-1,,100,0001,2019,4,1,03,04,05,m@x,4,2,1978,5,12,1"), 5,
       U(u"\"千代田1-1"), kLineFits},
      {"text after the closing quote",
       U(u"7,ﾔﾏﾀﾞ ﾀﾛｳ,山田　太郎,東京都,\"千代田\"1-1,,100,0001,2019,4,1,03,04,05,m@x,4,2,1978,5,12,1"), 5,
       U(u"\"千代田\"1-1"), kLineFits},
      {"a quote inside a field",
       U(u"7,ﾔﾏﾀﾞ ﾀﾛｳ,山田　太郎,東京都,千代田\"1-1,,100,0001,2019,4,1,03,04,05,m@x,4,2,1978,5,12,1"), 5,
       U(u"千代田\"1-1"), kLineFits},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RowCells cells;
    EXPECT_EQ(rowFromLine(c.line, cells), c.issues);
    for (int col = 1; col <= 22; ++col)
      EXPECT_EQ(cells[col], col == c.column ? c.cell : expected[col]) << "column " << col;
  }
  // The reader of whole files reads them alike.
  const QByteArray bytes = cp932::encode(cases[2].line + "\r\n" + plain + "\r\n");
  MemberReader reader(bytes);
  RowCells cells;
  unsigned issues = 0;
  ASSERT_TRUE(reader.next(cells, issues));
  EXPECT_EQ(issues, kLineQuoted);
  EXPECT_EQ(cells[5], cases[2].cell);
  ASSERT_TRUE(reader.next(cells, issues));
  EXPECT_EQ(issues, kLineFits);
}

TEST_F(MemberLineTest, ShortLineLeavesNothingFromTheLineBefore) {
  RowCells cells;
  rowFromLine(U(u"1,ｱ,名,住所1,住所2,住所3,123,4567,2020,1,2,03,04,05,m@x,3,1,1990,6,7,2"), cells);
  cells.fill(QString());
  rowFromLine(U(u"2,ｲ,名2"), cells);
  EXPECT_EQ(cells[1], U(u"イ"));
  EXPECT_EQ(cells[22], "2");
  for (int c : {3, 4, 5, 6, 7, 8, 11, 14, 17, 20}) EXPECT_TRUE(cells[c].isEmpty()) << "column " << c;
}

// Fault: a birthday kept without its year was written with the year 0, read
// back as the year 0, which no check takes, so that the member could no longer
// be changed. A year of 0 (join or birth) reads as no year.
TEST_F(MemberLineTest, AYearOfZeroIsNoYear) {
  const struct {
    const char16_t* join;
    const char16_t* birth;
    const char* joinYear;
    const char* birthYear;
  } cases[] = {
      {u"2020,4,1", u"0,7,7", "2020", ""},  // as earlier saves wrote a birthday without its year
      {u"0,4,1", u"0000,,", "", ""},
      {u"0,,", u"1990,7,7", "", "1990"},
      {u"10,,", u"00,7,", "10", ""},  // 10 is a year the check names, not none
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(QString::fromUtf16(c.join).toStdString() + " " + QString::fromUtf16(c.birth).toStdString());
    RowCells cells;
    const QString line = U(u"3,ｱ,名,,,,,,") + QString::fromUtf16(c.join) + U(u",,,,,3,1,") +
                         QString::fromUtf16(c.birth) + U(u",1");
    EXPECT_EQ(rowFromLine(line, cells), kLineFits);
    EXPECT_EQ(cells[8], c.joinYear);
    EXPECT_EQ(cells[17], c.birthYear);
    QString again;
    ASSERT_TRUE(lineFromRow(cells, again));
    const QStringList f = again.split(u',');
    EXPECT_EQ(f[8], c.joinYear);
    EXPECT_EQ(f[17], c.birthYear);
  }
}

// Fault: 登録 wrote a member without an age decade as 年代/前後半 0,1, which
// the list showed where the entry window shows nothing. A decade of 0 reads as
// none, and so does the half 1 beside none; a half of 2 a user typed stays,
// and a decade's own half is kept.
TEST_F(MemberLineTest, ADecadeOfZeroIsNoDecade) {
  const struct {
    const char* fields;  // fields 15 and 16
    const char* decade;
    const char* half;
  } cases[] = {
      {"0,1", "", ""}, {"00,1", "", ""},  {",1", "", ""},      {"0,2", "", "2"},
      {"0,", "", ""},  {"3,1", "3", "1"}, {"10,2", "10", "2"}, {",", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fields);
    RowCells cells;
    const QString line = U(u"3,ｱ,名,,,,,,,,,,,,,") + QString::fromLatin1(c.fields) + U(u",1990,7,7,1");
    EXPECT_EQ(rowFromLine(line, cells), kLineFits);
    EXPECT_EQ(cells[15], c.decade);
    EXPECT_EQ(cells[16], c.half);
  }
}

TEST_F(MemberLineTest, WritingRules) {
  RowCells cells;
  cells[1] = U(u"パーティー　ジュゲムゴジュウ");
  cells[2] = U(u"寿限無, 二世");
  cells[3] = "1234567";
  cells[11] = "090-1234-5678";
  cells[12] = "045-123-45678";
  cells[18] = "5";  // birth month without a year
  cells[22] = "9";
  QString line;
  ASSERT_TRUE(lineFromRow(cells, line));
  const QStringList f = line.split(u',');
  ASSERT_EQ(f.size(), 21);
  // Narrowed to half-width and cut at 16 without parting ｼﾞ.
  EXPECT_EQ(f[1], U(u"ﾊﾟｰﾃｨｰ ｼﾞｭｹﾞﾑｺﾞ"));
  EXPECT_EQ(f[2], U(u"寿限無， 二世"));
  // A postal text other than NNN-NNNN goes whole into field 6.
  EXPECT_EQ(f[6], "1234567");
  EXPECT_EQ(f[7], "");
  // The home telephone is kept whole, as the box takes it (13 characters).
  EXPECT_EQ(f[11], "090-1234-5678");
  EXPECT_EQ(f[12], "045-123-45678");
  // A birthday without its year is written without one.
  EXPECT_EQ(f[17], "");
  EXPECT_EQ(f[18], "5");

  // A row with a name but no reading is not a member.
  RowCells nameOnly;
  nameOnly[2] = U(u"名前");
  EXPECT_FALSE(lineFromRow(nameOnly, line));
  // Neither a birth year nor a month: both stay empty.
  RowCells plain;
  plain[1] = U(u"ア");
  ASSERT_TRUE(lineFromRow(plain, line));
  EXPECT_EQ(line, U(u",ｱ,,,,,,,,,,,,,,,,,,,"));
  // Fault: a telephone left at the area code the address look-up filled was
  // written as a number ("03-", which a spreadsheet reads as -3): it is none.
  for (const char* bare : {"03-", "011-", "0136-"}) {
    RowCells tels = plain;
    tels[11] = bare;
    tels[12] = bare;
    tels[13] = QString(bare) + "1";
    ASSERT_TRUE(lineFromRow(tels, line));
    EXPECT_EQ(line, U(u",ｱ,,,,,,,,,,,,") + bare + "1,,,,,,,") << bare;
  }
}

// Quotes and spaces the user typed are written so that the line reads back as
// it was typed and writes again byte for byte: a field that begins with '"'
// (which the reader would take for a spreadsheet's quoting, and which, left
// open, swallowed the fields after it) or that begins or ends with a space
// (which the reader trims) goes into the file enclosed in quotes; such a line
// is not a spreadsheet's.
TEST_F(MemberLineTest, TypedQuotesAndSpacesReadBackAsTyped) {
  RowCells typed;
  typed[1] = U(u"ヤマダ　タロウ");
  typed[2] = U(u"山田　太郎");
  typed[3] = "107-0052";
  typed[7] = "m@x";
  typed[22] = "7";
  struct Case {
    const char* what;
    std::vector<std::pair<int, QString>> cells;
  };
  const Case cases[] = {
      {"a word in quotes", {{6, U(u"\"VIP\"")}}},
      {"a quote opened in one field and closed in the next",
       {{5, U(u"\"グリーンハイツ")}, {6, U(u"201号室\"")}}},
      {"quotes alone", {{5, U(u"\"")}, {6, U(u"\"\"")}}},
      {"a quote after spaces", {{5, U(u"  \"A\"")}}},
      {"spaces around", {{4, U(u" 東京都 ")}, {2, U(u"山田 ")}}},
      {"a quote in the middle and at the end", {{5, U(u"A\"B")}, {6, U(u"C\"")}}},
      {"the last field", {{14, U(u"\"1")}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RowCells cells = typed;
    for (const auto& [col, text] : c.cells) cells[size_t(col)] = text;
    QString line;
    ASSERT_TRUE(lineFromRow(cells, line));
    RowCells read;
    EXPECT_EQ(rowFromLine(line, read), kLineFits) << line.toStdString();
    for (int col = 1; col <= 22; ++col) {
      if (col != 21) {
        EXPECT_EQ(read[col], cells[col]) << "column " << col << ": " << line.toStdString();
      }
    }
    QString again;
    ASSERT_TRUE(lineFromRow(read, again));
    EXPECT_EQ(again, line);
  }
  // Other fields are written as they stand.
  QString line;
  RowCells plain = typed;
  plain[5] = U(u"A\"B");
  ASSERT_TRUE(lineFromRow(plain, line));
  EXPECT_EQ(line.split(u',')[4], U(u"A\"B"));
  plain[6] = U(u"\"VIP\"");
  ASSERT_TRUE(lineFromRow(plain, line));
  EXPECT_EQ(line.split(u',')[5], U(u"\"\"\"VIP\"\"\""));
}

// The reader gives, line by line, what the whole text split into lines and read
// by rowFromLine gives: the same lines, cells and fits, in every encoding and at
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
      {"a damaged line among sound ones, and one cut short",
       cp + "\r\n" + QByteArray("2,\x82\0,x\r\n", 9) + cp + "\r\n" + cp.left(20)},
      {"empty", ""},
      // Byte-order marks, at the start, twice, at a line's start (two marked files
      // joined), inside a line, alone after the last line, and nothing but marks.
      {"code page 932 with a mark", "\xEF\xBB\xBF" + cp + "\r\n" + cp},
      {"two marks at the start", "\xEF\xBB\xBF\xEF\xBB\xBF" + cp + "\r\n"},
      {"marks alone", "\xEF\xBB\xBF\xEF\xBB\xBF"},
      {"UTF-8 files joined",
       "\xEF\xBB\xBF" + member.toUtf8() + "\r\n\xEF\xBB\xBF" + member.toUtf8() + "\r\n"},
      {"code page 932 files joined", "\xEF\xBB\xBF" + cp + "\r\n\xEF\xBB\xBF" + cp + "\r\n"},
      {"a mark inside a line", member.toUtf8() + "\r\n1,\xEF\xBB\xBF" + member.toUtf8()},
      {"a mark inside a code page 932 line", cp + "\r\n1,\xEF\xBB\xBF" + cp},
      {"a mark alone after the last line", cp + "\r\n\xEF\xBB\xBF"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const MemberText whole = decodeMemberFile(c.bytes);
    EXPECT_FALSE(whole.text.contains(QChar(0xFEFF)));
    EXPECT_FALSE(whole.text.contains(cp932::decode("\xEF\xBB\xBF")));
    const QStringList lines = splitLines(whole.text);
    MemberReader reader(c.bytes);
    EXPECT_EQ(reader.kind(), whole.kind);
    EXPECT_EQ(reader.lineCount(), lines.size());
    RowCells expected, got;
    unsigned issues = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
      const QString& line = lines[i];
      expected.fill(QString());
      got.fill(QString());
      const unsigned expectedIssues =
          rowFromLine(line, expected, i == lines.size() - 1 && lastLineUnended(whole.text));
      ASSERT_TRUE(reader.next(got, issues)) << line.toStdString();
      EXPECT_EQ(issues, expectedIssues) << line.toStdString();
      for (int col = 0; col < 23; ++col)
        EXPECT_EQ(got[col], expected[col]) << line.toStdString() << " " << col;
    }
    EXPECT_FALSE(reader.next(got, issues));
  }
}

TEST_F(MemberLineTest, EqualShortCellsShareOneTextAndStayApartOnAChange) {
  const QByteArray line = cp932::encode(U(u"1,ｱ,名,東京都千代田区,町,,100,0001,2019,4,1\r\n"));
  const QByteArray file = line + line;
  MemberReader reader(file);
  RowCells first, second;
  unsigned issues = 0;
  ASSERT_TRUE(reader.next(first, issues));
  ASSERT_TRUE(reader.next(second, issues));
  EXPECT_TRUE(first[4].isSharedWith(second[4]));
  EXPECT_TRUE(first[8].isSharedWith(second[8]));
  second[4][0] = u'京';
  EXPECT_EQ(first[4], U(u"東京都千代田区"));
}

}  // namespace
