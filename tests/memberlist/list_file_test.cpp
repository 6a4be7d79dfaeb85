// The list window's member file: load into the grid, save from it, the missing
// file and folder, the fallback file, and the save command.
#include "support/ListWindowFixture.h"

#include <QFontMetrics>
#include <random>

#include "support/FileSizeLimit.h"
#include "support/Twips.h"

namespace {

const QString kFull =
    U(u"7,ﾔﾏﾀﾞ ﾀﾛｳ,山田　太郎,東京都千代田区,千代田1-1,ビル2F,100,0001,2019,4,1,"
      u"03-3211-0001,03-3211-0101,03-3211-0102,taro@example.jp,4,2,1978,5,12,1");
const QString kSecond = U(u"3,ｽｽﾞｷ ﾊﾅｺ,鈴木　花子,神奈川県,横浜市,,231,0023,2020,6,15,,,,,3,1,,,,2");

class ListFile : public ListWindowTest {
 protected:
  // The postal numbers of rows 1-4.
  QStringList column3() const {
    QStringList out;
    for (int r = 1; r <= 4; ++r) out << cell(r, 3);
    return out;
  }
};

// What the user reads on opening a file that is not of the member file's own
// shape: whether it was read, the file, and what was found in it.
QString openingMessage(bool read, const QString& file, const QString& found) {
  return (read ? U(u"次のファイルを会員の一覧として読み込みました。\n")
               : U(u"次のファイルは会員の一覧として読み込めません。\n")) +
         file + U(u"\n\n・") + found + U(u"\n\nこのファイルに上書き保存するときは、先に確認します。");
}

TEST_F(ListFile, RoundTripFieldByField) {
  writeFile(path("list.csv"), {kFull, kSecond});
  ShowListFrm& w = open(path("list.csv"));

  // Every field in its column, the reading widened, the postal number joined.
  const QString row1[23] = {"7",  // the member's number, field 0, as column 22 holds it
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
                            "",
                            "",
                            "7"};
  for (int c = 0; c < 23; ++c) EXPECT_EQ(cell(1, c), row1[c]) << "column " << c;
  EXPECT_EQ(cell(2, 1), U(u"スズキ　ハナコ"));
  EXPECT_EQ(cell(0, 1), U(u"フリガナ"));  // titles put back after the load
  EXPECT_EQ(TavimoBas.InputNum.toInt32(), 3);
  EXPECT_EQ(TavimoBas.LoadedInputNum, 3);
  EXPECT_EQ(TavimoBas.LastGridRow.toInt32(), 53);
  EXPECT_EQ(w.MemberGrid->rows(), 53);
  // The spare rows show no number: members have numbers.
  EXPECT_EQ(cell(3, 0) + cell(3, 22) + cell(52, 0) + cell(52, 22), "");

  // Written back: the same lines, half-width readings on disk.
  ASSERT_TRUE(w.SaveMemberData(path("out.csv")));
  EXPECT_EQ(readFile(path("out.csv")), QStringList({kFull, kSecond}));
}

TEST_F(ListFile, InputColumnsColouredOnLoad) {
  TavimoBas.NameAutoInput = Variant(int16_t(1));
  TavimoBas.AddressAutoInput = 0;
  writeFile(path("list.csv"), {kFull});
  open(path("list.csv"));
  for (int r : {1, 2, 51}) {
    for (int c : {1, 2, 3, 8, 17}) EXPECT_EQ(colour(r, c), ShowListFrm::InputColumnColor) << r << "/" << c;
    for (int c : {4, 5, 11, 22}) EXPECT_EQ(colour(r, c), ShowListFrm::WhiteColor) << r << "/" << c;
  }
}

TEST_F(ListFile, BlankAndShortLines) {
  writeFile(path("list.csv"), {kFull, "", U(u"9,ｲﾄｳ"), U(u"10,ｶﾄｳ,加藤,住所,,,123,4567,,,,,,,,,,,,,,extra")});
  ShowListFrm& w = open(path("list.csv"));
  EXPECT_EQ(cell(2, 1), "");
  EXPECT_EQ(cell(2, 0), "");  // a line without a member number shows none
  EXPECT_EQ(cell(3, 0), "9");
  EXPECT_EQ(cell(3, 1), U(u"イトウ"));
  EXPECT_EQ(cell(3, 2), "");  // nothing carried over from the line before
  EXPECT_EQ(cell(4, 20), "extra");
  EXPECT_EQ(TavimoBas.InputNum.toInt32(), 5);  // the blank line counts

  ASSERT_TRUE(w.SaveMemberData(path("out.csv")));
  const QStringList out = readFile(path("out.csv"));
  ASSERT_EQ(out.size(), 3);  // the blank line is not written back
  EXPECT_EQ(out[1], U(u"9,ｲﾄｳ,,,,,,,,,,,,,,,,,,,"));
  EXPECT_EQ(out[2], U(u"10,ｶﾄｳ,加藤,住所,,,123,4567,,,,,,,,,,,,,"));  // field 21 dropped
}

TEST_F(ListFile, LongFileLoadsWhole) {
  QStringList lines;
  for (int i = 1; i <= 10005; ++i) lines << QString("%1,ｱ%1,name%1,,,,,,,,,,,,,,,,,,").arg(i);
  writeFile(path("long.csv"), lines);
  ShowListFrm& w = open(path("long.csv"));
  EXPECT_EQ(cell(10005, 2), "name10005");
  EXPECT_EQ(TavimoBas.InputNum.toInt32(), 10006);
  EXPECT_EQ(w.MemberGrid->rows(), 10056);
  // the number column widens for five digits: row 10055 keeps the room that
  // the designed width leaves around "9999"
  const QFontMetricsF digits(w.MemberGrid->font());
  const int margin = 650 - forms::pixelsToTwips(digits.horizontalAdvance(QStringLiteral("9999")));
  EXPECT_GE(w.MemberGrid->colWidth(0),
            forms::pixelsToTwips(digits.horizontalAdvance(QStringLiteral("10055"))) + margin);
  ASSERT_TRUE(w.SaveMemberData(path("long.csv")));
  EXPECT_EQ(readFile(path("long.csv")), lines);
}

TEST_F(ListFile, MissingFileIsCreatedEmpty) {
  ShowListFrm& w = open(path("new.csv"));
  EXPECT_TRUE(QFile::exists(path("new.csv")));
  EXPECT_EQ(TavimoBas.CurrentFileName, path("new.csv"));
  EXPECT_EQ(TavimoBas.InputNum.toInt32(), 1);
  EXPECT_EQ(TavimoBas.LoadedInputNum, 1);
  EXPECT_EQ(w.MemberGrid->rows(), 50);
  EXPECT_EQ(cell(1, 0) + cell(1, 22) + cell(49, 0) + cell(49, 22), "");
  EXPECT_TRUE(msgBox.asked().empty());
}

TEST_F(ListFile, EmptyFileGivesFiftySpareRows) {
  writeFile(path("empty.csv"), {});
  ShowListFrm& w = open(path("empty.csv"));
  EXPECT_EQ(TavimoBas.InputNum.toInt32(), 1);
  EXPECT_EQ(TavimoBas.LastGridRow.toInt32(), 51);
  EXPECT_EQ(w.MemberGrid->rows(), 51);
  EXPECT_EQ(cell(50, 0) + cell(50, 22), "");
  EXPECT_EQ(w.MemberGrid->colWidth(0), 650);
}

TEST_F(ListFile, MissingFolderFallsBackToSample) {
  open(path("nofolder/list.csv"));
  EXPECT_EQ(TavimoBas.CurrentFileName, TavimoBas.progFile("\\BackUpDB\\Sample1.csv"));
  EXPECT_EQ(cell(1, 2), U(u"見本"));
  EXPECT_TRUE(msgBox.asked().empty());
}

TEST_F(ListFile, UnreadableFileIsReportedAndNotSavedOver) {
  QDir(base.path()).mkdir("folder.csv");
  ShowListFrm& w = open(path("folder.csv"));
  ASSERT_EQ(msgBox.asked().size(), 1u);
  EXPECT_EQ(msgBox.asked()[0].prompt,
            U(u"次のファイルは会員の一覧として読み込めません。\n") + path("folder.csv") +
                U(u"\n\n・ファイルではなくフォルダです。\n\n代わりに次のファイルを開きます。\n") +
                TavimoBas.progFile("\\BackUpDB\\Sample1.csv"));
  // The list goes on from the fallback file, so no save lands on the unread one.
  EXPECT_EQ(TavimoBas.CurrentFileName, TavimoBas.progFile("\\BackUpDB\\Sample1.csv"));
  EXPECT_EQ(cell(1, 2), U(u"見本"));
  EXPECT_TRUE(w.SaveMemberData(TavimoBas.CurrentFileName));
  EXPECT_TRUE(QFileInfo(path("folder.csv")).isDir());
}

TEST_F(ListFile, MissingFallbackIsReportedAndListEmpty) {
  QFile::remove(path("BackUpDB/Sample1.csv"));
  ShowListFrm& w = open(path("nofolder/list.csv"));
  ASSERT_EQ(msgBox.asked().size(), 1u);
  EXPECT_EQ(msgBox.asked()[0].prompt, U(u"次のファイルは会員の一覧として読み込めません。\n") +
                                          TavimoBas.progFile("\\BackUpDB\\Sample1.csv") +
                                          U(u"\n\n・ファイルがありません。"));
  EXPECT_EQ(TavimoBas.InputNum.toInt32(), 1);
  EXPECT_EQ(w.MemberGrid->rows(), 51);
}

TEST_F(ListFile, SaveCommand) {
  writeFile(path("list.csv"), {kFull});
  ShowListFrm& w = open(path("list.csv"));
  w.EditCount = 3;
  TavimoBas.ChangeDataFlag = kTrue;

  forms::ScriptedFileDialog dialog;
  dialog.cancel();
  w.SaveDataCmd_Click();
  ASSERT_EQ(dialog.asked().size(), 1u);
  EXPECT_TRUE(dialog.asked()[0].save);
  EXPECT_EQ(dialog.asked()[0].filterIndex, 2);
  EXPECT_EQ(dialog.asked()[0].fileName, "list.csv");
  EXPECT_EQ(dialog.asked()[0].filterPatterns, QStringList({"*.*", "*.csv", "*.txt"}));
  EXPECT_EQ(w.EditCount, 3);  // cancelled: nothing changes

  // A save that cannot be written is reported and changes nothing.
  QDir(base.path()).mkdir("taken.csv");
  dialog.choose(path("taken.csv"));
  w.SaveDataCmd_Click();
  EXPECT_EQ(msgBox.asked().size(), 1u);
  EXPECT_EQ(TavimoBas.CurrentFileName, path("list.csv"));
  EXPECT_EQ(w.EditCount, 3);
  EXPECT_EQ(TavimoBas.ChangeDataFlag, kTrue);

  dialog.choose(path("copy.csv"));
  w.SaveDataCmd_Click();
  EXPECT_EQ(readFile(path("copy.csv")), QStringList({kFull}));
  EXPECT_EQ(TavimoBas.CurrentFileName, path("copy.csv"));
  EXPECT_EQ(w.EditCount, 0);
  EXPECT_EQ(TavimoBas.ChangeDataFlag, kFalse);
}

TEST_F(ListFile, SaveKeepsOldFileWhenWritingFails) {
  writeFile(path("list.csv"), {kFull});
  ShowListFrm& w = open(path("list.csv"));
  EXPECT_FALSE(w.SaveMemberData(path("nofolder/list.csv")));
  ASSERT_EQ(msgBox.asked().size(), 1u);
  EXPECT_TRUE(msgBox.asked()[0].prompt.contains(U(u"フォルダがありません。")));
  EXPECT_EQ(readFile(path("list.csv")), QStringList({kFull}));
}

// The disk fills while the list is saved over its file (a file-size limit
// stands in for the full disk): 5 members, 104 members (both fit in a write
// buffer, where a failed write once went unseen and the file was cut), and
// 10,000. The old file stays whole and the user reads why.
TEST_F(ListFile, AFullDiskKeepsTheOldFileAndSaysWhy) {
  for (const int members : {5, 104, 10000}) {
    SCOPED_TRACE(members);
    QStringList lines;
    for (int i = 1; i <= members; ++i) lines << kFull;
    writeFile(path("list.csv"), lines);
    const QByteArray before = ::readFile(path("list.csv"));
    ShowListFrm& w = open(path("list.csv"));
    w.MemberGrid->setTextMatrix(1, 2, U(u"山田　一郎"));
    msgBox.clear();
    bool saved = true;
    {
      FileSizeLimit limit(before.size() / 2);
      saved = w.SaveMemberData(path("list.csv"));
    }
    EXPECT_FALSE(saved);
    ASSERT_EQ(msgBox.asked().size(), 1u);
    EXPECT_EQ(msgBox.asked()[0].prompt, U(u"会員ファイルを保存できませんでした。\n") + path("list.csv") +
                                            U(u"\nファイルの大きさが上限を超えます。"));
    EXPECT_EQ(msgBox.asked()[0].title, "Tavimo");
    EXPECT_EQ(::readFile(path("list.csv")), before);
    EXPECT_EQ(QDir(base.path()).entryList(QDir::Files), QStringList({"list.csv"}));
    list->unload();
    list.reset();
  }
}

// A save killed between writing its temporary file and the rename leaves that
// file beside the member file; opening the member file removes it, and nothing
// the program did not write.
TEST_F(ListFile, OpeningTheFileRemovesLeftoversOfKilledSaves) {
  writeFile(path("list.csv"), {kFull});
  const QStringList kept = {"list.csv", "list.csv.backup", "list.csv.Ab12Cd", "other.csv.tavimo-save-Ab12Cd",
                            "list.csv.tavimo-save-Ab12C"};
  for (const QString& name : kept)
    if (name != "list.csv") {
      ASSERT_TRUE(::writeFile(path(name), "x"));
    }
  ASSERT_TRUE(::writeFile(path("list.csv.tavimo-save-Ab12Cd"), "1,ｱ"));
  open(path("list.csv"));
  QStringList expected = kept;
  expected.sort();
  EXPECT_EQ(QDir(base.path()).entryList(QDir::Files, QDir::Name), expected);
  EXPECT_EQ(cell(1, 2), U(u"山田　太郎"));
}

// Lines of another shape (here 100 fields each: a save would keep 21) are named
// when the file is opened, and the file is not saved over without a yes.
TEST_F(ListFile, AFileOfAnotherShapeIsNamedAndKeptUntilTheUserSaysYes) {
  QStringList lines;
  for (int i = 1; i <= 50; ++i) lines << kFull + QString(",x%1").arg(i).repeated(79);
  writeFile(path("wide.csv"), lines);
  const QByteArray before = ::readFile(path("wide.csv"));
  ShowListFrm& w = open(path("wide.csv"));
  ASSERT_EQ(msgBox.asked().size(), 1u);
  EXPECT_EQ(msgBox.asked()[0].title, "Tavimo");
  EXPECT_EQ(msgBox.asked()[0].prompt,
            openingMessage(true, path("wide.csv"),
                           U(u"会員ファイルの形に合わない行"
                             u"（21 項目を超える行、フリガナのない行、フリガナが 16 文字を超える行）："
                             u"1, 2, 3, 4, 5, 6, 7, 8, 9, 10 行目ほか 40 行")));
  EXPECT_EQ(cell(50, 2), U(u"山田　太郎"));

  // No: nothing is written. Another file is written without a question.
  msgBox.clear();
  msgBox.answer(forms::vbNo);
  EXPECT_FALSE(w.SaveMemberData(path("wide.csv")));
  ASSERT_EQ(msgBox.asked().size(), 1u);
  const forms::MsgBoxRequest& asked = msgBox.asked()[0];
  EXPECT_TRUE(
      asked.prompt.startsWith(U(u"次のファイルは会員ファイルの形ではありません。\n") + path("wide.csv")));
  EXPECT_TRUE(asked.prompt.contains(U(u"1, 2, 3, 4, 5, 6, 7, 8, 9, 10 行目ほか 40 行")));
  EXPECT_TRUE(asked.prompt.endsWith(U(u"上書きしますか？")));
  EXPECT_EQ(asked.buttons, forms::vbYesNo | forms::vbExclamation | forms::vbDefaultButton2);
  EXPECT_EQ(::readFile(path("wide.csv")), before);
  EXPECT_TRUE(w.SaveMemberData(path("copy.csv")));
  EXPECT_EQ(msgBox.asked().size(), 1u);

  // Yes: the user chose to rewrite it; from then on it is a member file.
  msgBox.answer(forms::vbYes);
  EXPECT_TRUE(w.SaveMemberData(path("wide.csv")));
  EXPECT_EQ(readFile(path("wide.csv")), QStringList(lines.size(), kFull));
  EXPECT_TRUE(w.SaveMemberData(path("wide.csv")));
  EXPECT_EQ(msgBox.asked().size(), 2u);
}

// A member file in UTF-8 is read as UTF-8, said so, and rewritten in the code
// page only with a yes; a character the code page cannot hold is named too.
TEST_F(ListFile, AUtf8FileIsReadRightAndRewrittenOnlyWithAYes) {
  const QString withKanji = U(u"8,ﾖｼﾀﾞ ｹﾝ,𠮷田　健,東京都,,,100,0002,,,,,,,,,,,,,2");
  ASSERT_TRUE(
      ::writeFile(path("utf8.csv"), (kFull + "\r\n" + kSecond + "\r\n" + withKanji + "\r\n").toUtf8()));
  const QByteArray before = ::readFile(path("utf8.csv"));
  ShowListFrm& w = open(path("utf8.csv"));
  ASSERT_EQ(msgBox.asked().size(), 1u);
  EXPECT_EQ(msgBox.asked()[0].prompt,
            openingMessage(true, path("utf8.csv"), U(u"UTF-8 の文字で書かれています。")));
  EXPECT_EQ(cell(1, 1), U(u"ヤマダ　タロウ"));
  EXPECT_EQ(cell(1, 2), U(u"山田　太郎"));
  EXPECT_EQ(cell(1, 3), "100-0001");
  EXPECT_EQ(cell(2, 4), U(u"神奈川県"));
  EXPECT_EQ(cell(3, 2), U(u"𠮷田　健"));
  EXPECT_EQ(TavimoBas.InputNum.toInt32(), 4);

  msgBox.clear();
  msgBox.answer(forms::vbNo);
  EXPECT_FALSE(w.SaveMemberData(path("utf8.csv")));
  EXPECT_EQ(::readFile(path("utf8.csv")), before);

  // Yes to the rewrite, then the characters the code page cannot hold are named.
  msgBox.clear();
  msgBox.answer(forms::vbYes);
  msgBox.answer(forms::vbNo);
  EXPECT_FALSE(w.SaveMemberData(path("utf8.csv")));
  ASSERT_EQ(msgBox.asked().size(), 2u);
  EXPECT_TRUE(msgBox.asked()[0].prompt.contains(U(u"・UTF-8 の文字で書かれています。")));
  EXPECT_TRUE(msgBox.asked()[1].prompt.contains(U(u"3行 名前「𠮷田　健」")))
      << msgBox.asked()[1].prompt.toStdString();
  EXPECT_EQ(::readFile(path("utf8.csv")), before);

  w.MemberGrid->setTextMatrix(3, 2, U(u"吉田　健"));
  msgBox.answer(forms::vbYes);
  EXPECT_TRUE(w.SaveMemberData(path("utf8.csv")));
  EXPECT_EQ(readFile(path("utf8.csv")),
            QStringList({kFull, kSecond, U(u"8,ﾖｼﾀﾞ ｹﾝ,吉田　健,東京都,,,100,0002,,,,,,,,,,,,,2")}));
}

// Bytes that are no text (here random bytes) are not read as members: the list
// stays empty, the user is told, and the file is not saved over without a yes.
TEST_F(ListFile, AFileThatIsNoTextIsNotReadAsMembers) {
  QByteArray junk(1 << 20, '\0');
  std::mt19937 gen(30);
  for (char& c : junk) c = char(gen());
  ASSERT_TRUE(::writeFile(path("junk.csv"), junk));
  ShowListFrm& w = open(path("junk.csv"));
  ASSERT_EQ(msgBox.asked().size(), 1u);
  EXPECT_EQ(msgBox.asked()[0].prompt,
            openingMessage(false, path("junk.csv"), U(u"文字のファイルではありません。")));
  EXPECT_EQ(TavimoBas.InputNum.toInt32(), 1);
  EXPECT_EQ(TavimoBas.CurrentFileName, path("junk.csv"));
  EXPECT_EQ(cell(1, 1), "");

  msgBox.answer(forms::vbNo);
  EXPECT_FALSE(w.SaveMemberData(path("junk.csv")));
  EXPECT_EQ(::readFile(path("junk.csv")), junk);
}

// A read-only member file is kept, its mode too, also for root.
TEST_F(ListFile, AReadOnlyFileIsKept) {
  writeFile(path("list.csv"), {kFull});
  ASSERT_TRUE(
      QFile::setPermissions(path("list.csv"), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
  ShowListFrm& w = open(path("list.csv"));
  w.MemberGrid->setTextMatrix(1, 2, U(u"山田　一郎"));
  EXPECT_FALSE(w.SaveMemberData(path("list.csv")));
  ASSERT_EQ(msgBox.asked().size(), 1u);
  EXPECT_TRUE(msgBox.asked()[0].prompt.endsWith(U(u"読み取り専用のファイルです。")));
  EXPECT_EQ(readFile(path("list.csv")), QStringList({kFull}));
  const QFileDevice::Permissions modeBits(0x7077);  // owner, group and other: not the user's rights
  EXPECT_EQ(QFileInfo(path("list.csv")).permissions() & modeBits,
            QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
}

// A chosen file that no one may read: the user reads why, the list goes on
// from the fallback file, and the unread file is saved over only with a yes.
TEST_F(ListFile, AnUnreadableFileSaysWhyAndIsSavedOverOnlyWithAYes) {
  writeFile(path("list.csv"), {kFull, kSecond});
  const QByteArray before = ::readFile(path("list.csv"));
  ASSERT_TRUE(QFile::setPermissions(path("list.csv"), QFile::WriteOwner));
  ShowListFrm& w = open(path("list.csv"));
  ASSERT_EQ(msgBox.asked().size(), 1u);
  EXPECT_EQ(msgBox.asked()[0].prompt,
            openingMessage(false, path("list.csv"), U(u"ファイルの読み取りが許可されていません。")) +
                U(u"\n\n代わりに次のファイルを開きます。\n") + TavimoBas.progFile("\\BackUpDB\\Sample1.csv"));
  EXPECT_EQ(cell(1, 2), U(u"見本"));

  msgBox.clear();
  msgBox.answer(forms::vbNo);
  EXPECT_FALSE(w.SaveMemberData(path("list.csv")));
  ASSERT_EQ(msgBox.asked().size(), 1u);
  EXPECT_TRUE(msgBox.asked()[0].prompt.startsWith(
      U(u"次のファイルは読み込めなかったため、中身を確かめていません。\n") + path("list.csv")));
  EXPECT_EQ(::readFile(path("list.csv")), before);
  msgBox.answer(forms::vbYes);
  EXPECT_TRUE(w.SaveMemberData(path("list.csv")));
  EXPECT_EQ(readFile(path("list.csv")), QStringList({U(u"1,ｻﾝﾌﾟﾙ,見本,,,,,,,,,,,,,,,,,,")}));
}

// A few damaged bytes spoil only their lines: the sound lines load, the
// damaged ones and a last line cut short are named and left out, and a save
// over the file asks first.
TEST_F(ListFile, DamagedLinesAreNamedAndTheSoundOnesLoad) {
  QByteArray bytes;
  const QList<int> damaged = {17, 60, 61, 62, 150};
  for (int i = 1; i <= 200; ++i) {
    QByteArray line = cp932::encode(QString("%1,ｱ%1,名前%1,,,,100,0001,,,,,,,,,,,,,1").arg(i));
    if (damaged.contains(i)) line.insert(4, '\0');
    bytes += line + (i < 200 ? "\r\n" : "");
  }
  bytes.chop(10);  // the last line is cut inside its fields
  ASSERT_TRUE(::writeFile(path("damaged.csv"), bytes));
  ShowListFrm& w = open(path("damaged.csv"));
  ASSERT_EQ(msgBox.asked().size(), 1u);
  EXPECT_EQ(msgBox.asked()[0].prompt,
            openingMessage(true, path("damaged.csv"),
                           U(u"文字でないバイト（NUL などの制御文字）を含む行（読み込んでいません）："
                             u"17, 60, 61, 62, 150 行目\n・途中で切れた最後の行（21 項目に足りません。"
                             u"読み込んでいません）：200 行目")));
  EXPECT_EQ(cell(16, 2), U(u"名前16"));
  EXPECT_EQ(cell(17, 2), "");
  EXPECT_EQ(cell(17, 0), "");
  EXPECT_EQ(cell(199, 2), U(u"名前199"));
  EXPECT_EQ(cell(200, 1), "");
  int members = 0;
  for (int r = 1; r < w.MemberGrid->rows(); ++r) members += cell(r, 1).isEmpty() ? 0 : 1;
  EXPECT_EQ(members, 194);

  msgBox.clear();
  msgBox.answer(forms::vbNo);
  EXPECT_FALSE(w.SaveMemberData(path("damaged.csv")));
  EXPECT_EQ(::readFile(path("damaged.csv")), bytes);
}

// Postal numbers read as the file means them and written so that they read
// back as typed: a partial number is never turned into another number.
TEST_F(ListFile, PostalNumbersReadBackAsTyped) {
  writeFile(path("postal.csv"), {U(u"1,ｱ,,,,,1,2,,,,,,,,,,,,,1"), U(u"2,ｲ,,,,,１００,０００１,,,,,,,,,,,,,1"),
                                 U(u"3,ｳ,,,,,1O0,0001,,,,,,,,,,,,,1"), U(u"4,ｴ,,,,,11,,,,,,,,,,,,,,1")});
  ShowListFrm& w = open(path("postal.csv"));
  ASSERT_EQ(msgBox.asked().size(), 1u);
  EXPECT_EQ(msgBox.asked()[0].prompt,
            openingMessage(true, path("postal.csv"),
                           U(u"郵便番号が数字でない行（そのまま読み込みました）：3 行目")));
  EXPECT_EQ(column3(), QStringList({"001-0002", "100-0001", "1O0-0001", "11"}));

  // Typed in the cells: partial numbers and other forms.
  const QStringList typed = {"11", "100", "100-", "916-9"};
  for (int r = 1; r <= 4; ++r) w.MemberGrid->setTextMatrix(r, 3, typed[r - 1]);
  ASSERT_TRUE(w.SaveMemberData(path("copy.csv")));
  const QStringList lines = readFile(path("copy.csv"));
  ASSERT_EQ(lines.size(), 4);
  EXPECT_TRUE(lines[3].startsWith(U(u"4,ｴ,,,,,916-9,,"))) << lines[3].toStdString();
  w.MemberGrid->setTextMatrix(1, 3, "107-0052");
  ASSERT_TRUE(w.SaveMemberData(path("full.csv")));
  EXPECT_TRUE(readFile(path("full.csv"))[0].startsWith(U(u"1,ｱ,,,,,107,0052,")));

  msgBox.clear();
  list->unload();
  list.reset();
  open(path("copy.csv"));
  EXPECT_TRUE(msgBox.asked().empty());
  EXPECT_EQ(column3(), typed);
}

}  // namespace

namespace {

// A member file written back by a spreadsheet with its text fields in quotes:
// read without them, said once, and saved in the member file's own form
// without a question. A file with quotes in a few lines only (a spreadsheet
// that quotes a field holding a comma, or quotes a user typed and an earlier
// version saved as they stood) reads the same, without a word.
TEST_F(ListFile, QuotedFieldsAreReadWithoutQuotesAndSaidOnce) {
  QStringList quoted;
  for (int i = 0; i < 3; ++i) {
    QStringList fields = kFull.split(u',');
    for (QString& f : fields)
      if (!f.isEmpty()) f = u'"' + f + u'"';
    quoted << fields.join(u',');
  }
  writeFile(path("few.csv"), {kFull, quoted[0], kFull});
  open(path("few.csv"));
  EXPECT_TRUE(msgBox.asked().empty()) << msgBox.asked()[0].prompt.toStdString();
  EXPECT_EQ(cell(2, 2), U(u"山田　太郎"));
  list->unload();
  list.reset();

  // A field that begins with a space: the save keeps it in quotes, as the
  // message says (it said that the save writes no quotes).
  QStringList spaced = quoted[0].split(u',');
  spaced[5] = U(u"\" ビル2F\"");
  quoted << spaced.join(u',');
  writeFile(path("sheet.csv"), quoted);
  ShowListFrm& w = open(path("sheet.csv"));
  ASSERT_EQ(msgBox.asked().size(), 1u);
  const QString said = msgBox.asked()[0].prompt;
  EXPECT_TRUE(said.contains(path("sheet.csv")));
  EXPECT_TRUE(said.contains(U(u"表計算ソフト"))) << said.toStdString();
  EXPECT_TRUE(
      said.contains(U(u"保存すると会員ファイルの形で書き込み、引用符で囲むのは、"
                      u"先頭が引用符か空白の項目と、末尾が空白の項目だけです。")))
      << said.toStdString();
  EXPECT_EQ(cell(3, 2), U(u"山田　太郎"));
  EXPECT_EQ(cell(3, 3), "100-0001");
  EXPECT_EQ(cell(3, 22), "7");
  EXPECT_EQ(cell(4, 6), U(u" ビル2F"));
  EXPECT_TRUE(w.SaveMemberData(path("sheet.csv")));
  EXPECT_EQ(msgBox.asked().size(), 1u);
  QStringList saved(3, kFull);
  saved << QString(kFull).replace(U(u",ビル2F,"), U(u",\" ビル2F\","));
  EXPECT_EQ(readFile(path("sheet.csv")), saved);
}

}  // namespace
