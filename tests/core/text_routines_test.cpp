#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "core/TavimoBas.h"
#include "core/TextRoutines.h"
#include "platform/text/Cp932.h"
#include "support/TestFiles.h"
#include "support/TestFiles.h"

namespace {


// The table row of a full-width katakana.
int rowOf(char16_t letter) { return cp932::codeOf(letter) - 0x8340 + 15; }

struct SplitCase {
  const char16_t* text;
  const char16_t* sep;
  int last;
  std::vector<const char16_t*> fields;  // slots 0..; every later slot is empty
};

class TextRoutinesTest : public ::testing::Test {
 protected:
  void SetUp() override { TavimoBas.reset(); }
};

TEST_F(TextRoutinesTest, SplitToFieldsCases) {
  const SplitCase cases[] = {
      {u"ヤマダ　タロウ", u" ", 1, {u"ヤマダ", u"タロウ"}},
      {u"ヤマダ タロウ", u" ", 1, {u"ヤマダ", u"タロウ"}},
      {u"ヤマダ 　 タロウ", u" ", 1, {u"ヤマダ", u"タロウ"}},
      {u"ヤマダ タロウ", u"\u3000", 1, {u"ヤマダ", u"タロウ"}},  // either space, whichever is passed
      {u" ヤマダ", u" ", 1, {u"", u"ヤマダ"}},
      {u"ヤマダ ", u" ", 1, {u"ヤマダ", u""}},
      {u"a, b ,c ", u",", 2, {u"a", u"b", u"c "}},
      {u"a,,b,", u",", 3, {u"a", u"", u"b", u""}},
      {u"C:\\data\\list.csv", u"\\", 2, {u"C:", u"data", u"list.csv"}},
      {u"2024/5/10", u"/", 2, {u"2024", u"5", u"10"}},
      {u" a ,b", u"ab", 0, {u" a ,b"}},  // a two-character separator never matches
      {u"", u",", 0, {}},
      {u"a,b", u"", -1, {}},
  };
  for (const SplitCase& c : cases) {
    SCOPED_TRACE(U(c.text).toStdString() + " / " + U(c.sep).toStdString());
    EXPECT_EQ(SplitToFields(U(c.text), U(c.sep)), c.last);
    for (int i = 0; i < TavimoBas.FieldItems.size(); ++i) {
      QString want = i < static_cast<int>(c.fields.size()) ? U(c.fields[i]) : QString();
      EXPECT_EQ(TavimoBas.FieldItems[i].toString(), want) << "slot " << i;
      EXPECT_TRUE(TavimoBas.FieldItems[i].isText()) << "slot " << i;
    }
  }
}

TEST_F(TextRoutinesTest, SplitToFieldsEmptiesEarlierFieldsAndKeepsTheFirst51) {
  QStringList many;
  for (int i = 0; i < 22; ++i) many << QString::number(i);
  EXPECT_EQ(SplitToFields(many.join(','), ","), 21);
  EXPECT_EQ(SplitToFields("x,y,z", ","), 2);
  EXPECT_EQ(TavimoBas.FieldItems[2].toString(), "z");
  EXPECT_EQ(TavimoBas.FieldItems[3].toString(), "");
  EXPECT_EQ(TavimoBas.FieldItems[21].toString(), "");

  many.clear();
  for (int i = 0; i < 60; ++i) many << QString::number(i);
  EXPECT_EQ(SplitToFields(many.join(','), ","), 59);
  EXPECT_EQ(TavimoBas.FieldItems[50].toString(), "50");
}

TEST_F(TextRoutinesTest, SplitQuotedFields) {
  for (int i = 0; i < 51; ++i) TavimoBas.StrItems[i] = "old";
  EXPECT_EQ(SplitQuotedFields(U(u"\"A\",\"B C\""), ","), 1);
  EXPECT_EQ(TavimoBas.StrItems[0], "A");
  EXPECT_EQ(TavimoBas.StrItems[1], "B C");
  EXPECT_EQ(TavimoBas.StrItems[2], "");      // slots 0-10 are emptied
  EXPECT_EQ(TavimoBas.StrItems[11], "old");  // the others keep what they held

  EXPECT_EQ(SplitQuotedFields("a,", ","), 1);
  EXPECT_EQ(TavimoBas.StrItems[0], "a");
  EXPECT_EQ(TavimoBas.StrItems[1], "");
  EXPECT_EQ(SplitQuotedFields(" a ,,b", ","), 2);  // nothing trimmed, runs not merged
  EXPECT_EQ(TavimoBas.StrItems[0], " a ");
  EXPECT_EQ(TavimoBas.StrItems[1], "");
  EXPECT_EQ(SplitQuotedFields("a,b", ""), -1);
  EXPECT_EQ(TavimoBas.StrItems[0], "");
}

TEST_F(TextRoutinesTest, ToWideKanaCases) {
  SetHalfKanaTable();
  const std::pair<const char16_t*, const char16_t*> cases[] = {
      {u"ﾔﾏﾀﾞ ﾀﾛｳ", u"ヤマダ　タロウ"},
      {u"ABC DEF", u"ABC DEF"},  // nothing converted: the space stays half-width
      {u"ﾊﾟｰﾃｨｰ", u"パーティー"},
      {u"ｶﾞｷﾞｸﾞ", u"ガギグ"},
      {u"ｳﾞｨ", u"ヴィ"},
      {u"ﾋﾞﾋﾟﾎﾟ", u"ビピポ"},
      {u"ｱﾞ", u"ィ"},  // a mark moves to the next table entry whatever the letter
      {u"ｶﾟ", u"キ"},
      {u"ﾞ", u"ア"},      // a mark before any letter stands at the start
      {u"ｶ1ﾞ", u"カガ"},  // a mark replaces whatever character stands before it
      {u"ｺﾝﾆﾁﾊ・ABC", u"コンニチハ・ABC"},
      {u"", u""},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(ToWideKana(U(in)), U(out)) << U(in).toStdString();
}

TEST_F(TextRoutinesTest, ToWideKanaHasNoLengthLimit) {
  SetHalfKanaTable();
  QString half, full;
  for (int i = 0; i < 150; ++i) {
    half += U(u"ｶﾞ");
    full += U(u"ガ");
  }
  EXPECT_EQ(ToWideKana(half), full);
}

TEST_F(TextRoutinesTest, ToWideKanaBeforeTheTableIsFilledKeepsTheLetters) {
  EXPECT_EQ(ToWideKana(U(u"ｱｲ ｳ")), U(u"ｱｲ　ｳ"));
}

// A reading as the boxes keep it, however it came: needs no table.
TEST_F(TextRoutinesTest, ReadingKanaCases) {
  const std::pair<const char16_t*, const char16_t*> cases[] = {
      {u"さとう　ゆい", u"サトウ　ユイ"},
      {u"ｻﾄｳ ﾕｲ", u"サトウ　ユイ"},
      {u"サトウ ユイ", u"サトウ　ユイ"},  // the space between the halves is the ideographic one
      {u"ｶﾞｯｺｳ ﾊﾟｰﾃｨｰ", u"ガッコウ　パーティー"},
      {u"ｳﾞｧ ゔぁ", u"ヴァ　ヴァ"},
      {u"ｱﾞ", u"アﾞ"},  // a mark on a letter that has no voiced form stays beside it
      {u"ﾞｶ", u"ﾞカ"},  // a mark before any letter stays
      {u"ゝゞー", u"ヽヾー"},
      {u"山田 A1", u"山田　A1"},
      {u"", u""},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(readingKana(U(in)), U(out)) << U(in).toStdString();
}

TEST_F(TextRoutinesTest, ABareAreaCodeIsNoTelephone) {
  const std::pair<const char*, bool> cases[] = {
      {"03-", true},   {"011-", true}, {"0136-", true}, {"01456-", true}, {"03-1234", false},
      {"03", false},   {"-", false},   {"0-", false},   {"3-", false},    {"012345-", false},
      {"03--", false}, {"", false},    {"03-1", false}, {"0a-", false},
  };
  for (const auto& [tel, bare] : cases) EXPECT_EQ(isBareAreaCode(tel), bare) << tel;
}

class NarrowTableTest : public TextRoutinesTest {
 protected:
  void SetUp() override {
    TextRoutinesTest::SetUp();
    QDir(dir.path()).mkpath("ProgDB");
    TavimoBas.ProgPath = dir.path();
  }
  void writeTable(const QString& text) {
    ASSERT_TRUE(writeFile(dir.filePath("ProgDB/WidetoNarrow.sdb"), cp932::encode(text)));
  }
  // Copies the table supplied with the program into the working folder.
  void useSuppliedTable() {
    ASSERT_TRUE(QFile::copy(QStringLiteral(TAVIMO_SOURCE_DIR "/data/ProgDB/WidetoNarrow.sdb"),
                            dir.filePath("ProgDB/WidetoNarrow.sdb")));
  }
  QTemporaryDir dir;
};

TEST_F(NarrowTableTest, SuppliedTableNarrowsEveryLetterToItsStandardForm) {
  useSuppliedTable();
  ASSERT_TRUE(LoadWideToNarrowTable());
  EXPECT_EQ(TavimoBas.NarrowCode[26].toInt32(), 0xB6);  // ガ: ｶ and a voiced mark
  EXPECT_EQ(TavimoBas.NarrowFlag[26].toInt16(), 1);
  EXPECT_EQ(TavimoBas.NarrowFlag[63].toInt16(), 2);  // パ
  const std::pair<const char16_t*, const char16_t*> cases[] = {
      {u"ヤマダ　タロウ", u"ﾔﾏﾀﾞ ﾀﾛｳ"},
      {u"ァアィイゥウェエォオッャュョヲン", u"ｧｱｨｲｩｳｪｴｫｵｯｬｭｮｦﾝ"},
      {u"ガギグゲゴザジズゼゾダヂヅデドバビブベボ", u"ｶﾞｷﾞｸﾞｹﾞｺﾞｻﾞｼﾞｽﾞｾﾞｿﾞﾀﾞﾁﾞﾂﾞﾃﾞﾄﾞﾊﾞﾋﾞﾌﾞﾍﾞﾎﾞ"},
      {u"パピプペポヴ", u"ﾊﾟﾋﾟﾌﾟﾍﾟﾎﾟｳﾞ"},
      {u"ヮヰヱ", u"ヮヰヱ"},  // no half-width form: kept
      {u"ヵヶ", u"ヵヶ"},
      {u"パーティー", u"ﾊﾟｰﾃｨｰ"},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(ToNarrowKana(U(in)), U(out)) << U(in).toStdString();

  // Every letter goes there and back.
  SetHalfKanaTable();
  for (int code = 0x8340; code <= 0x8394; ++code) {
    QString letter = cp932::chr(code);
    if (letter.isEmpty() || letter == U(u"ヮ") || letter == U(u"ヰ") || letter == U(u"ヱ")) continue;
    EXPECT_EQ(ToWideKana(ToNarrowKana(letter)), letter) << letter.toStdString();
  }
}

TEST_F(NarrowTableTest, SymbolsAndDigits) {
  useSuppliedTable();
  LoadWideToNarrowTable();
  const std::pair<const char16_t*, const char16_t*> cases[] = {
      {u"「１２」", u"12"},
      {u"（０９）～－", u"(09)--"},
      {u"ー", u"ｰ"},
      {u"―‐／＼…‥“”〔〕［］｛｝〈〉《》『』【】＋", u""},
      {u"山田　太郎 abc ｱ", u"山田 太郎 abc ｱ"},
      {u"", u""},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(ToNarrowKana(U(in)), U(out)) << U(in).toStdString();
}

TEST_F(NarrowTableTest, MissingOrCodelessRowsNeverGiveNul) {
  // No table file at all: the standard forms stand in.
  EXPECT_FALSE(LoadWideToNarrowTable());
  EXPECT_EQ(ToNarrowKana(U(u"ヤマダ　ガ")), U(u"ﾔﾏﾀﾞ ｶﾞ"));

  // Rows without a code, with a code that names no character, or with text in place
  // of the number: the same.
  QStringList rows(100, ",0,,,0");
  rows[rowOf(u'ア')] = U(u"ア,,ｱ,8341,0");       // empty code
  rows[rowOf(u'ヤ')] = U(u"ヤ,abc,ﾔ,8384,0");    // no number
  rows[rowOf(u'マ')] = U(u"マ,99999,ﾏ,837D,0");  // no such character
  rows[rowOf(u'ダ')] = U(u"ダ,0,ﾀﾞ,835F,1");
  writeTable(rows.join("\r\n"));
  ASSERT_TRUE(LoadWideToNarrowTable());
  QString narrow = ToNarrowKana(U(u"アヤマダ"));
  EXPECT_FALSE(narrow.contains(QChar(0)));
  EXPECT_EQ(narrow, U(u"ｱﾔﾏﾀﾞ"));
}

TEST_F(NarrowTableTest, TableRowsComeFromFieldsTwoAndFive) {
  QStringList rows;
  for (int r = 0; r < 120; ++r) rows << QStringLiteral("x, %1 ,y,z,%2").arg(r + 1000).arg(r % 3);
  rows[20] = "x,177.4,y,z,1.6";  // lenient numbers; the flag rounded
  rows[21] = "x,7";              // a short line: the flag reads 0
  writeTable(rows.join("\n") + "\n");
  ASSERT_TRUE(LoadWideToNarrowTable());
  EXPECT_EQ(TavimoBas.NarrowCode[0].toInt32(), 1000);
  EXPECT_EQ(TavimoBas.NarrowFlag[2].toInt16(), 2);
  EXPECT_DOUBLE_EQ(TavimoBas.NarrowCode[20].toDouble(), 177.4);
  EXPECT_EQ(TavimoBas.NarrowFlag[20].toInt16(), 2);
  EXPECT_EQ(TavimoBas.NarrowCode[21].toInt32(), 7);
  EXPECT_EQ(TavimoBas.NarrowFlag[21].toInt16(), 0);
  EXPECT_EQ(TavimoBas.NarrowCode[110].toInt32(), 1110);  // rows past 110 are ignored
}

TEST_F(NarrowTableTest, TableRowFlagIsHonoured) {
  QStringList rows(100, ",0,,,0");
  rows[rowOf(u'ガ')] = U(u"ガ,182,ｶﾞ,834B,2");  // a table may say what it likes
  writeTable(rows.join("\r\n"));
  LoadWideToNarrowTable();
  EXPECT_EQ(ToNarrowKana(U(u"ガ")), U(u"ｶﾟ"));
}

}  // namespace
