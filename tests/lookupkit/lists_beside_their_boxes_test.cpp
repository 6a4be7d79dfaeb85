// Every pick list of the four look-ups, its shortest and a long one, opened
// as the user opens it in both windows as they open on a screen of 1280x800,
// 1366x768 and 1600x1200: it stands beside its box (level with it on its
// right or left, or touching it from under or over), shows whole wherever a
// place beside the box holds it (the entry window's column right of the
// keyboards holds every list), and never lies over a box, a button, its own
// box or the keys its task types with. In the list window a long list opened
// in a row with too little room over and under it is cut, but keeps the rows
// that leave its scroll bar a page area.
//
// And every list of each length from 1 to 16 rows, and lists whose texts are
// wider than their column, in both windows and in the control alone on a
// window of its own, on the same three screens: each row it makes room for
// shows whole, none behind a scroll bar, a bar shows only where it scrolls,
// and each text shows whole.
//
// The look-ups read files of their own: addresses built by the project's
// builder from a few lines of Japan Post's form (港区 with 六本木ヒルズ森タワー of
// 40 floors, 上川郡東神楽町 of 22 towns, 沖縄県's cities ヌアシ to ヌタシ of 1
// to 16 towns, whose postal heads 911 to 926 hold as many numbers, and ヌワシ
// of towns with long names), family names built by it from a few lines in a
// name dictionary's form (ヤ fifteen readings on, ヘイタ alone under ヘ, ヌアタ
// to ヌソタ of 1 to 15 spellings, ネナガタ of a long one, 湊 the head of 16),
// and single kanji (カ 20 of them, タ one, ア to ツ 1 to 16).
#include <QFontMetricsF>
#include <QLabel>
#include <QTemporaryDir>
#include <functional>
#include <map>

#include "core/EntryLayout.h"
#include "support/CellEditingFixture.h"
#include "support/EntryUser.h"
#include "support/PageArea.h"

namespace {

using lookupkit::Grid;

struct Screen {
  const char* name;
  int width, height;
};
const Screen kScreens[] = {{"1280x800", 1280, 800}, {"1366x768", 1366, 768}, {"1600x1200", 1600, 1200}};

void PrintTo(const Screen& s, std::ostream* os) { *os << s.name; }
std::string screenName(const ::testing::TestParamInfo<Screen>& info) {
  return std::string("at") + info.param.name;
}

QString fullWidth(int n) {
  QString digits = QString::number(n);
  for (QChar& c : digits) c = QChar(u'０' + (c.unicode() - u'0'));
  return digits;
}

void writeUtf8(const QString& path, const QStringList& lines) {
  EXPECT_TRUE(writeFile(path, (lines.join(u'\n') + u'\n').toUtf8()));
}

// A katakana's hiragana (the name dictionary's readings).
QString hiragana(const QString& katakana) {
  QString out = katakana;
  for (QChar& c : out)
    if (c >= u'ァ' && c <= u'ヶ') c = QChar(c.unicode() - 0x60);
  return out;
}

// The second kana of the readings, towns and single kanji of each length, and
// the kanji they are spelt with.
const QString kSeconds = QStringLiteral("アイウエオカキクケコサシスセソタ");
const QString kPool = QStringLiteral("一二三四五六七八九十百千万上下中");
// The heads of the single kanji of each length (n kanji for the n-th).
const QString kPickerHeads = QStringLiteral("アイウエオキクケコサシスセソチツ");
// 湊's sixteen family names.
const char16_t* const kMinato[][2] = {
    {u"みなと", u"湊"},       {u"みなとがわ", u"湊川"}, {u"みなとや", u"湊谷"},   {u"みなとやま", u"湊山"},
    {u"みなとだ", u"湊田"},   {u"みなともと", u"湊本"}, {u"みなとい", u"湊井"},   {u"みなとぐち", u"湊口"},
    {u"みなとじま", u"湊島"}, {u"みなとの", u"湊野"},   {u"みなとはら", u"湊原"}, {u"みなとむら", u"湊村"},
    {u"みなとざわ", u"湊沢"}, {u"みなとざき", u"湊崎"}, {u"みなとおか", u"湊岡"}, {u"みなといえ", u"湊家"}};
// Texts wider than their columns: a family name of eight kanji, a reading of
// seven kana, two towns of one postal number named in fourteen kanji.
const QString kWideName = QStringLiteral("長谷川長谷部長尾田");
const QString kLongReading = QStringLiteral("ねなごやまだい");
const QString kWideTowns[2] = {QStringLiteral("長谷川長谷部長尾山田中島北町"),
                               QStringLiteral("長谷川長谷部長尾山田中島南町")};

// The files of the look-ups, made once for the binary.
class LookUpFiles {
 public:
  static const LookUpFiles& get() {
    static const LookUpFiles files;
    return files;
  }
  // Copies them into a working folder's ProgDB.
  void copyInto(const QString& progDb) const {
    for (const char* name :
         {"JpnAdrDB4.sdb", "VAdrNameDB4.sdb", "TownHeadKana2.sdb", "VNameDB.sdb", "OneKanjiFrigana.sdb"}) {
      const QString to = QDir(progDb).filePath(QString::fromLatin1(name));
      QFile::remove(to);
      EXPECT_TRUE(QFile::copy(dir_.filePath(QString::fromLatin1(name)), to)) << name;
    }
  }
  QString path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }

 private:
  LookUpFiles() {
    const QString data = QStringLiteral(TAVIMO_SOURCE_DIR "/tests/data/");
    // Japan Post's address file in its UTF-8 form: code, old postal number,
    // postal number, readings and names of prefecture, city and town, flags.
    QStringList lines;
    auto town = [&](const QString& code, const QString& postal, const QString& prefKana,
                    const QString& cityKana, const QString& townKana, const QString& pref,
                    const QString& city, const QString& name) {
      lines << QStringLiteral("%1,\"%2\",\"%3\",\"%4\",\"%5\",\"%6\",\"%7\",\"%8\",\"%9\",0,0,0,0,0,0")
                   .arg(code, postal.left(3) + QStringLiteral("  "), postal, prefKana, cityKana, townKana,
                        pref, city, name);
    };
    const QString tokyo = QStringLiteral("東京都"), tokyoKana = QStringLiteral("トウキョウト");
    const QString minato = QStringLiteral("港区"), minatoKana = QStringLiteral("ミナトク");
    town("13103", QStringLiteral("1070052"), tokyoKana, minatoKana, QStringLiteral("アカサカ"), tokyo, minato,
         QStringLiteral("赤坂"));
    town("13103", QStringLiteral("1060032"), tokyoKana, minatoKana,
         QStringLiteral("ロッポンギ（ツギノビルヲノゾク）"), tokyo, minato,
         QStringLiteral("六本木（次のビルを除く）"));
    const QString tower = QStringLiteral("六本木六本木ヒルズ森タワー");
    const QString towerKana = QStringLiteral("ロッポンギロッポンギヒルズモリタワー");
    town("13103", QStringLiteral("1066190"), tokyoKana, minatoKana,
         towerKana + QStringLiteral("（チカイ・カイソウフメイ）"), tokyo, minato,
         tower + QStringLiteral("（地階・階層不明）"));
    for (int floor = 1; floor <= 40; ++floor)
      town("13103", QStringLiteral("10661%1").arg(floor, 2, 10, QChar(u'0')), tokyoKana, minatoKana,
           towerKana + QStringLiteral("（") + fullWidth(floor) + QStringLiteral("カイ）"), tokyo, minato,
           tower + QStringLiteral("（") + fullWidth(floor) + QStringLiteral("階）"));
    const QString hokkaido = QStringLiteral("北海道"), hokkaidoKana = QStringLiteral("ホッカイドウ");
    const QString higashikagura = QStringLiteral("上川郡東神楽町");
    const QString higashikaguraKana = QStringLiteral("カミカワグンヒガシカグラチョウ");
    for (int line = 1; line <= 20; ++line)
      town("01460", QStringLiteral("07115%1").arg(line, 2, 10, QChar(u'0')), hokkaidoKana, higashikaguraKana,
           QStringLiteral("ヒガシ") + fullWidth(line) + QStringLiteral("セン"), hokkaido, higashikagura,
           QStringLiteral("東") + fullWidth(line) + QStringLiteral("線"));
    // Two towns of one postal number: its list of two.
    town("01460", QStringLiteral("0711599"), hokkaidoKana, higashikaguraKana, QStringLiteral("キセン"),
         hokkaido, higashikagura, QStringLiteral("基線"));
    town("01460", QStringLiteral("0711599"), hokkaidoKana, higashikaguraKana, QStringLiteral("シピナイ"),
         hokkaido, higashikagura, QStringLiteral("志比内"));
    // 沖縄県's cities ヌアシ to ヌタシ of 1 to 16 towns, the towns of the n-th
    // under the postal head 9(10 + n); and ヌワシ, whose two towns of long
    // names share one number.
    const QString okinawa = QStringLiteral("沖縄県"), okinawaKana = QStringLiteral("オキナワケン");
    for (int n = 1; n <= 16; ++n) {
      const QString cityKana = QStringLiteral("ヌ") + kSeconds[n - 1] + QStringLiteral("シ");
      const QString city = QStringLiteral("奴") + kPool[n - 1] + QStringLiteral("市");
      for (int i = 1; i <= n; ++i)
        town(QStringLiteral("479%1").arg(n, 2, 10, QChar(u'0')),
             QStringLiteral("9%1%2").arg(10 + n).arg(i, 4, 10, QChar(u'0')), okinawaKana, cityKana,
             QStringLiteral("ヌマ") + fullWidth(i), okinawa, city, QStringLiteral("沼") + fullWidth(i));
    }
    town(QStringLiteral("47917"), QStringLiteral("8110001"), okinawaKana, QStringLiteral("ヌワシ"),
         QStringLiteral("ヌワ"), okinawa, QStringLiteral("奴輪市"), QStringLiteral("奴輪"));
    for (const QString& name : kWideTowns)
      town(QStringLiteral("47917"), QStringLiteral("9270001"), okinawaKana, QStringLiteral("ヌワシ"),
           QStringLiteral("ハセガワハセベナガオヤマダナカジマ") +
               U(name.endsWith(u"北町") ? u"キタマチ" : u"ミナミマチ"),
           okinawa, QStringLiteral("奴輪市"), name);
    // Family names: ヤマダ of two spellings, and fifteen readings after ヤ;
    // ヘイタ alone under ヘ; ヌアタ to ヌソタ of 1 to 15 spellings; ネナガタ of
    // a wide one, ネナゴヤ beside a long reading; 湊 the head of sixteen.
    const QString names = dir_.filePath(QStringLiteral("names.txt"));
    QStringList dictionary{
        U(u";; okuri-nasi entries."), U(u"やお /八尾;姓/"),           U(u"やぎ /八木;姓/"),
        U(u"やくし /薬師;姓/"),       U(u"やざわ /矢沢;姓/"),         U(u"やしろ /八代;姓/"),
        U(u"やすだ /安田;姓/"),       U(u"やた /矢田;姓/"),           U(u"やなぎ /柳;姓/"),
        U(u"やの /矢野;姓/"),         U(u"やはぎ /矢作;姓/"),         U(u"やぶき /矢吹;姓/"),
        U(u"やべ /矢部;姓/"),         U(u"やまだ /山田;姓/山多;姓/"), U(u"やもと /矢本;姓/"),
        U(u"やわた /八幡;姓/"),       U(u"へいた /平田;姓/")};
    for (int n = 2; n <= 16; ++n) {
      QString line =
          hiragana(QStringLiteral("ヌ") + kSeconds[n - 2] + QStringLiteral("タ")) + QStringLiteral(" /");
      for (int i = 0; i < n - 1; ++i) line += kPool[i] + QStringLiteral("田;姓/");
      dictionary << line;
    }
    dictionary << QStringLiteral("ねながた /") + kWideName + QStringLiteral(";姓/長谷;姓/")
               << QStringLiteral("ねなごや /名古屋;姓/") << kLongReading + QStringLiteral(" /名古山平;姓/");
    for (const auto& name : kMinato)
      dictionary << U(name[0]) + QStringLiteral(" /") + U(name[1]) + QStringLiteral(";姓/");
    writeUtf8(names, dictionary);
    const QString csv = dir_.filePath(QStringLiteral("utf_ken_all.csv"));
    writeUtf8(csv, lines);
    EXPECT_EQ(QProcess::execute(QStringLiteral(TAVIMO_BINARY_DIR "/bin/make_address_data"),
                                {"--japan-post-csv", csv, "--area-codes", data + "address/area-codes.tsv",
                                 "--kanjidic", data + "address/kanjidic.xml", "--out", dir_.path()}),
              0);
    EXPECT_EQ(QProcess::execute(QStringLiteral(TAVIMO_BINARY_DIR "/bin/make_namedb"),
                                {"--out", dir_.filePath("VNameDB.sdb"), "--skk-names", names}),
              0);
    // Single kanji: カ twenty, タ one, and ア to ツ (kPickerHeads) 1 to 16.
    std::map<QChar, QString> kanjiOf{{u'カ', QStringLiteral("火化可加花価河科夏家荷華菓貨過嫁暇歌箇課")},
                                     {u'タ', QStringLiteral("田")}};
    for (int n = 1; n <= 16; ++n) kanjiOf[kPickerHeads[n - 1]] = kPool.left(n);
    KanaKanjiFixture kanji;
    for (const auto& [head, all] : kanjiOf) {
      kanji.heads << QStringLiteral("%1 001 %2").arg(head).arg(kanji.seconds.size(), 6, 10, QChar(u'0'));
      kanji.seconds << QStringLiteral("- %1 %2")
                           .arg(all.size(), 3, 10, QChar(u'0'))
                           .arg(kanji.readings.size(), 6, 10, QChar(u'0'));
      for (QChar k : all) kanji.readings << QString(head) + u',' + k;
    }
    kanji.write(dir_.filePath(QStringLiteral("OneKanjiFrigana.sdb")));
  }

  QTemporaryDir dir_;
};

// What each window gives the table: the box or cell a field is typed into,
// the keys, the look-ups' grids, and what no list may lie over.
enum class Field { reading, name, postal, address };

class Window {
 public:
  virtual ~Window() = default;
  virtual QWidget* form() const = 0;
  // Makes the box or cell of `field` the one typed into, empty.
  virtual void begin(Field field) = 0;
  // The on-screen kana keys and number keys of the window.
  virtual void kana(const QString& kana) = 0;
  virtual void digits(const QString& digits) = 0;
  // The single-kanji picker's mode on the keyboard turned on, or off.
  virtual void insertMode() = 0;
  // Enter on the name box holding `kanji`: the names it begins.
  virtual void headKanji(const QString& kanji) = 0;
  // The address look-up's method (0-3) with a default prefecture.
  virtual void method(int index, int prefecture) = 0;
  virtual automation::ControlSite* site(Grid grid) const = 0;
  // What a list of `grid` belongs to, on the window (pixels): the box, or the
  // cell's row.
  virtual QRect box(Grid grid) const = 0;
  // The pixels a list keeps between itself and its box.
  virtual int gap() const = 0;
  // The boxes, toggles and buttons, and the parts of the keys of `grid`'s task.
  virtual std::vector<QRect> kept(Grid grid) const = 0;
  // The parts of the letter keys.
  virtual std::vector<QRect> letterKeys() const = 0;
  // Every list hidden, the box or cell and the keyboard's modes as they were.
  virtual void clear() = 0;
  // The box or cell of `field` tells a notice; where it stands beside (pixels).
  virtual void tell(Field field, const QString& notice) = 0;
  virtual QRect told(Field field) const = 0;
  // Address line 2 of the member holds the member's own text.
  virtual void ownLine2(const QString& text) = 0;

  QRect onForm(const QWidget* w) const { return {w->mapTo(form(), QPoint(0, 0)), w->size()}; }
  void partsOf(QWidget* keys, std::vector<QRect>& into) const {
    for (QWidget* part : keys->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (part->isVisible()) into.push_back(onForm(part));
  }
  virtual flexgrid::FlexGrid* shownGrid(Grid grid) const {
    for (auto* g : site(grid)->control()->findChildren<flexgrid::FlexGrid*>())
      if (g->isVisible()) return g;
    return nullptr;
  }
  // Clicks the row of grid's list that shows `text` in any column.
  bool pick(Grid grid, const QString& text) {
    flexgrid::FlexGrid* g = shownGrid(grid);
    if (!g) return false;
    for (int r = 0; r < g->rows(); ++r)
      for (int c = 0; c < g->cols(); ++c) {
        if (g->textMatrix(r, c) != text || g->colWidth(c) < 100) continue;
        g->setTopRow(r);
        forms::doEvents();
        clickGridCell(g, r, c);
        forms::doEvents();
        return true;
      }
    return false;
  }
};

// One list of the table: how the user opens it (the address look-up's method
// and default prefecture, the box or cell, the picker's mode, the keys or the
// kanji Enter looks up in the name box, the row picked in the list that then
// shows), how many rows it shows whole (the look-up's own rule for its number
// of entries) and, where the table says, how many rows it has.
struct List {
  std::string name;
  Grid grid;
  Field field;
  QString keys;
  bool isLong = false;
  int method = -1, prefecture = 0;
  QString pick = {};
  QString headKanji = {};
  int rows = 0;
  int room = 0;  // the rows it makes room for, where the look-up's rule for its entries does not say

  // `afterKey` runs after each key.
  void open(Window& w, const std::function<void()>& afterKey = {}) const {
    if (method >= 0) w.method(method, prefecture);
    w.begin(field);
    if (!headKanji.isEmpty()) {
      w.headKanji(headKanji);
      if (afterKey) afterKey();
      return;
    }
    if (grid == Grid::picker) w.insertMode();
    for (QChar c : keys) {
      if (grid == Grid::postal)
        w.digits(QString(c));
      else
        w.kana(QString(c));
      if (afterKey) afterKey();
    }
    if (!pick.isEmpty()) {
      ASSERT_TRUE(w.pick(grid, pick)) << "no row to pick";
    }
  }
  int wholeRows(int entries) const {
    if (room > 0) return room;
    switch (grid) {
      case Grid::name:
      case Grid::postal: return entries < 6 ? 5 : entries < 11 ? 10 : 15;
      case Grid::address: return entries < 6 ? 5 : 15;
      case Grid::picker: break;
    }
    return std::min(entries, 15);
  }
};

const List kLists[] = {
    {"names of ヤマダ", Grid::name, Field::reading, U(u"ヤマダ")},
    {"names of ヤ", Grid::name, Field::reading, U(u"ヤ"), true},
    {"postal 071-1599, two towns", Grid::postal, Field::postal, U(u"0711599")},
    {"postal 071, 22 numbers", Grid::postal, Field::postal, U(u"071"), true},
    // 港区 (ミナ), then its towns and buildings of ロ.
    {"港区 ロ, its buildings", Grid::address, Field::address, U(u"ミナロ"), false, 2, 13},
    {"六本木ヒルズ森タワー's 41 floors", Grid::address, Field::address, U(u"ミナロ"), true, 2, 13,
     U(u"六本木六本木ヒルズ森タワー")},
    {"東神楽町's 22 towns", Grid::address, Field::address, U(u"ヒガシカ"), true, 1, 1},
    {"single kanji of タ", Grid::picker, Field::name, U(u"タ")},
    {"single kanji of カ", Grid::picker, Field::name, U(u"カ"), true},
};

// The lists of each length from 1 to 16 rows of the four look-ups, and the
// lists whose texts are wider than their columns.
std::vector<List> listsOfEachLength() {
  std::vector<List> lists;
  auto named = [](const char* what, int n) {
    return std::string(what) + " of " + std::to_string(n) + " rows";
  };
  // ヘ: its one second kana; ヌアタ to ヌソタ: the reading and its 1 to 15 spellings.
  lists.push_back({named("names", 1), Grid::name, Field::reading, U(u"ヘ")});
  lists.back().rows = 1;
  for (int n = 2; n <= 16; ++n) {
    lists.push_back({named("names", n), Grid::name, Field::reading, U(u"ヌ") + kSeconds[n - 2] + U(u"タ")});
    lists.back().rows = n;
  }
  lists.push_back({"names of a spelling wider than its column", Grid::name, Field::reading, U(u"ネナガタ")});
  lists.push_back({"readings, one wider than its column", Grid::name, Field::reading, U(u"ネナゴ")});
  lists.push_back({"the sixteen names 湊 begins", Grid::name, Field::name, {}});
  lists.back().headKanji = U(u"湊");
  lists.back().rows = 16;
  // The postal heads of 8: 811 alone; 912 to 926: 2 to 16 numbers (a head of
  // one number takes it at once); 927: one number of two towns with long names.
  lists.push_back({named("postal heads", 1), Grid::postal, Field::postal, U(u"8")});
  lists.back().rows = 1;
  for (int n = 2; n <= 16; ++n) {
    lists.push_back({named("postal numbers", n), Grid::postal, Field::postal, QString::number(910 + n)});
    lists.back().rows = n;
  }
  lists.push_back({"postal 927, towns wider than their column", Grid::postal, Field::postal, U(u"927")});
  // The prefectures of オ (method 1), the first list the look-up shows.
  lists.push_back({"prefectures of オ", Grid::address, Field::address, U(u"オ"), false, 0, 13});
  lists.back().rows = 4;
  lists.back().room = 10;
  // 沖縄県's cities ヌアシ to ヌタシ, of 1 to 16 towns (method 2); ヌワシ, towns of long names.
  for (int n = 1; n <= 16; ++n) {
    lists.push_back(
        {named("towns", n), Grid::address, Field::address, U(u"ヌ") + kSeconds[n - 1], false, 1, 47});
    lists.back().rows = n;
  }
  lists.push_back({"towns wider than their column", Grid::address, Field::address, U(u"ヌワ"), false, 1, 47});

  // Single kanji of ア to ツ: 1 to 16.
  for (int n = 1; n <= 16; ++n) {
    lists.push_back({named("single kanji", n), Grid::picker, Field::name, QString(kPickerHeads[n - 1])});
    lists.back().rows = n;
  }
  return lists;
}

// The list of `grid` as it shows now, if it shows: each row it makes room for
// shows whole (a pixel of its last grid line may go under the border), none
// behind a scroll bar; a vertical bar shows only where rows lie beyond the
// view, and no horizontal bar, each text showing whole in its column.
void expectEveryRowInSight(const Window& w, const List& list) {
  const flexgrid::FlexGrid* g = w.shownGrid(list.grid);
  if (!g) return;
  const int n = g->rows();
  const QRect view = g->viewport()->geometry();
  int whole = 0;
  for (int r = g->topRow(); r < n; ++r) {
    const int bottom = forms::twipsToPixels(g->rowPos(r)) + forms::twipsToPixels(g->rowHeight(r)) - 1;
    if (bottom > view.bottom() + 1) break;
    ++whole;
  }
  // The rows it makes room for, or, cut where its window has less room, the
  // rows of its height.
  const int room = std::min(list.wholeRows(n), int((g->height() - 20) / g->rowHeight(0)));
  EXPECT_GE(whole, std::min(n, room)) << n << " rows, " << whole << " in sight";
  if (n > 0) {
    EXPECT_LE(view.height(), list.wholeRows(n) * forms::twipsToPixels(g->rowHeight(0)) + 2)
        << "room for more than " << list.wholeRows(n) << " rows";
  }
  const QScrollBar* v = g->verticalScrollBar();
  EXPECT_EQ(v->isVisible(), whole < n) << n << " rows, " << whole << " in sight";
  if (v->isVisible()) {
    EXPECT_GT(v->maximum(), 0) << "a vertical bar that scrolls nothing";
  }
  EXPECT_FALSE(g->horizontalScrollBar()->isVisible()) << "a horizontal bar";
  const QFontMetricsF metrics(g->font());
  int right = 0;
  for (int c = 0; c < g->cols(); ++c) {
    const int width = forms::twipsToPixels(g->colWidth(c));
    right += width;
    if (g->colWidth(c) <= 10) continue;  // a hidden column
    bool shows = false;
    for (int r = 0; r < n; ++r) {
      const QString text = g->textMatrix(r, c);
      shows = shows || !text.isEmpty();
      EXPECT_LE(metrics.horizontalAdvance(text) + 4, width + 0.5) << text.toStdString() << " cut";
    }
    EXPECT_TRUE(shows || n == 0) << "column " << c << " shows nothing";
  }
  EXPECT_LE(right, view.width() + 1) << "columns beyond the view";
}

// Opens each list of each length, every list it shows on the way in sight,
// with the rows the table says.
void expectEachLengthInSight(Window& w, const std::function<void(const List&)>& placed = {}) {
  for (const List& list : listsOfEachLength()) {
    SCOPED_TRACE(list.name);
    w.clear();
    list.open(w, [&] { expectEveryRowInSight(w, list); });
    const flexgrid::FlexGrid* g = w.shownGrid(list.grid);
    ASSERT_NE(g, nullptr) << "no list";
    if (list.rows > 0) {
      EXPECT_EQ(g->rows(), list.rows);
    }
    if (placed) placed(list);
  }
}

// How a list shows: whole; cut no shorter than the rows that leave the bar of
// a list far longer than its view a page area; and so cut, the bar of this
// list having a page area (a list of many more rows than it shows).
enum class Shown { whole, cut, cutWithPageArea };

// The list of `list` as it shows now: beside its box, over nothing kept free,
// and shown as `shown` says.
void expectPlaced(Window& w, const List& list, Shown shown) {
  flexgrid::FlexGrid* g = w.shownGrid(list.grid);
  ASSERT_NE(g, nullptr) << "no list";
  ASSERT_GT(g->rows(), 0);
  if (list.isLong) {
    ASSERT_GE(g->rows(), 11) << "not a long list";
  }
  const QRect at = w.onForm(g), box = w.box(list.grid);
  // Beside its box.
  const int gap = w.gap() + 2;
  const bool level = at.top() <= box.bottom() && at.bottom() >= box.top() &&
                     (at.left() > box.right() || at.right() < box.left());
  const bool along = at.left() <= box.right() && at.right() >= box.left();
  const bool under = along && std::abs(at.top() - box.bottom() - 1) <= gap;
  const bool over = along && std::abs(box.top() - at.bottom() - 1) <= gap;
  EXPECT_TRUE(level || under || over) << "the list at " << at.x() << "," << at.y() << " " << at.width() << "x"
                                      << at.height() << " stands away from its box at " << box.x() << ","
                                      << box.y() << " " << box.width() << "x" << box.height();
  // Over nothing kept free.
  EXPECT_FALSE(at.intersects(box)) << "over its own box";
  for (const QRect& k : w.kept(list.grid)) {
    EXPECT_FALSE(at.intersects(k)) << "over " << k.x() << "," << k.y() << " " << k.width() << "x"
                                   << k.height();
  }
  EXPECT_TRUE(w.form()->rect().contains(at)) << "out of the window";
  // Whole, or cut to no less than a page area.
  const int rows = int(g->height() / g->rowHeight(0));
  if (shown == Shown::whole) {
    EXPECT_GE(rows, list.wholeRows(g->rows())) << "cut short";
  } else {
    EXPECT_GE(rows, forms::leastPagingRows(g->rowHeight(0), 20)) << "cut below a page area";
    if (shown == Shown::cutWithPageArea) {
      EXPECT_GE(pageArea(*g->verticalScrollBar()), forms::kFingerPixels) << "no page area";
    }
  }
}

// The notices told on the window that show now.
std::vector<QLabel*> noticesShown(const Window& w) {
  std::vector<QLabel*> shown;
  for (QLabel* l : w.form()->findChildren<QLabel*>("toldNotice"))
    if (l->isVisible()) shown.push_back(l);
  return shown;
}

// The notice `notice` stands on the window beside `beside` (pixels), over
// none of the lists on show nor their scroll bars, nor over the keys.
void expectBeside(const Window& w, const QLabel* notice, const QRect& beside) {
  const QRect at = w.onForm(notice);
  EXPECT_TRUE(w.form()->rect().contains(at)) << "out of the window";
  EXPECT_FALSE(at.intersects(beside)) << "over what it stands beside";
  const int finger = forms::kFingerPixels;
  const QRect reach = beside.adjusted(-2 * finger, -2 * finger, 2 * finger, 2 * finger);
  EXPECT_TRUE(at.intersects(reach)) << "away from what it stands beside at " << beside.x() << ","
                                    << beside.y() << " " << beside.width() << "x" << beside.height() << ": "
                                    << at.x() << "," << at.y() << " " << at.width() << "x" << at.height();
  for (Grid grid : {Grid::name, Grid::postal, Grid::address, Grid::picker})
    if (const flexgrid::FlexGrid* g = w.shownGrid(grid)) {
      EXPECT_FALSE(at.intersects(w.onForm(g)))
          << "over a list at " << w.onForm(g).x() << "," << w.onForm(g).y() << " " << w.onForm(g).width()
          << "x" << w.onForm(g).height();
    }
  for (const QRect& k : w.letterKeys()) EXPECT_FALSE(at.intersects(k)) << "over the keys";
}

// Fault: 漢字挿入 stayed on after a kanji was picked, and ミナト typed next in
// address line 1 brought the single-kanji picker instead of the address list,
// with only the label's colour to say why. The mode stays (a name or an
// address is spelt kanji by kanji), and a run typed in a box whose keys go to
// a look-up otherwise (address line 1, the reading) says so beside the picker
// for as long as the picker shows in the mode (briefly beside its box where it
// found no kanji), over neither, nor over the keys.
void expectInsertModeSaid(Window& w) {
  const struct {
    Field field;
    const char16_t* notice;
  } boxes[] = {{Field::address, u"漢字挿入中です。住所の候補は「漢字挿入」を切ると出ます"},
               {Field::reading, u"漢字挿入中です。名前の候補は「漢字挿入」を切ると出ます"}};
  auto told = [&]() -> QLabel* {
    const std::vector<QLabel*> shown = noticesShown(w);
    return shown.empty() ? nullptr : shown.front();
  };
  for (const auto& box : boxes) {
    SCOPED_TRACE(box.field == Field::address ? "address line 1" : "the reading");
    w.clear();
    forms::clock::advance(forms::BriefNotice::kToldMs);
    forms::doEvents();
    w.begin(Field::name);
    w.insertMode();
    w.kana(U(u"ア"));
    EXPECT_EQ(told(), nullptr) << "said in the name, whose keys go to no look-up";
    ASSERT_TRUE(w.pick(Grid::picker, U(u"一")));
    w.begin(box.field);
    w.kana(U(u"ミ"));  // no kanji
    QLabel* notice = told();
    ASSERT_NE(notice, nullptr) << "nothing said";
    EXPECT_EQ(notice->text(), U(box.notice));
    if (const flexgrid::FlexGrid* empty = w.shownGrid(Grid::picker)) {
      expectBeside(w, notice, w.onForm(empty));
    } else {
      // No picker: said briefly beside its box.
      expectBeside(w, notice, w.box(Grid::picker));
      forms::clock::advance(forms::BriefNotice::kToldMs);
      forms::doEvents();
      EXPECT_EQ(told(), nullptr);
    }
    // A run whose kanji the picker lists: said beside it while it shows.
    w.clear();
    w.begin(box.field);
    w.insertMode();
    w.kana(U(u"カ"));
    const flexgrid::FlexGrid* picker = w.shownGrid(Grid::picker);
    ASSERT_NE(picker, nullptr);
    for (int twice = 0; twice < 2; ++twice) {
      notice = told();
      ASSERT_NE(notice, nullptr) << "gone while the picker shows";
      EXPECT_EQ(notice->text(), U(box.notice));
      expectBeside(w, notice, w.onForm(picker));
      EXPECT_FALSE(w.onForm(notice).intersects(w.box(Grid::picker))) << "over its box";
      forms::clock::advance(2 * forms::BriefNotice::kToldMs);
      forms::doEvents();
    }
    // The mode off: gone.
    w.insertMode();
    forms::doEvents();
    EXPECT_EQ(told(), nullptr);
    w.insertMode();
  }
}

// What a box tells (a key it did not take, the member's own line 2 a building
// picked took the place of) stands beside the box over none of the lists on
// show, nor their scroll bars: each list of the table, told of at its box
// before the list shows and while it shows, and the building's floors, told
// of as the building is picked over line 2.
void expectNoticesBesideTheLists(Window& w) {
  const QString notice = U(u"住所2の「梅田3-4-5」を選んだ建物に置き換えました（「戻す」で元に戻ります）");
  const auto expectTold = [&](const List& list) {
    forms::doEvents();
    const std::vector<QLabel*> shown = noticesShown(w);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown.front()->text(), notice);
    ASSERT_NE(w.shownGrid(list.grid), nullptr);
    expectBeside(w, shown.front(), w.told(list.field));
  };
  for (const List& list : kLists) {
    SCOPED_TRACE(list.name);
    w.clear();
    forms::clock::advance(forms::BriefNotice::kToldMs);
    forms::doEvents();
    if (!list.pick.isEmpty()) {
      w.ownLine2(U(u"梅田3-4-5"));
      list.open(w);
      expectTold(list);
      continue;
    }
    w.begin(list.field);
    w.tell(list.field, notice);
    list.open(w);
    {
      SCOPED_TRACE("told before the list showed");
      expectTold(list);
    }
    w.tell(list.field, notice);
    expectTold(list);
  }
}

// ---- The entry window ----------------------------------------------------------------

class EntryWindow : public Window {
 public:
  explicit EntryWindow(TavimoMainFrm& w) : w_(w) {}
  QWidget* form() const override { return &w_; }
  void begin(Field field) override {
    forms::TextBox* boxes[] = {w_.FuriganaNameTxt, w_.KanjiNameTxt, w_.PostNum1Txt, w_.Address1Txt};
    clickAt(boxes[int(field)], QPoint(4, 4));
    if (!boxes[int(field)]->hasFocus()) boxes[int(field)]->setFocus();
    forms::doEvents();
  }
  void kana(const QString& kana) override {
    for (QChar c : kana) w_.KeyBottonOCX1->control()->raiseEvent("OutputChr", {Variant(QString(c))});
    forms::doEvents();
  }
  void digits(const QString& digits) override {
    for (QChar c : digits) w_.QuorinOCX1->control()->raiseEvent("OutputChr", {Variant(QString(c))});
    forms::doEvents();
  }
  void insertMode() override {
    QWidget* label = w_.KeyBottonOCX1->control()->findChild<QWidget*>("InsertChrLbl");
    clickAt(label, label->rect().center());
    forms::doEvents();
  }
  void headKanji(const QString& kanji) override {
    w_.KanjiNameTxt->setText(kanji);
    w_.KanjiNameTxt->setSelStart(int(kanji.size()));
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
      QKeyEvent enter(type, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
      QApplication::sendEvent(w_.KanjiNameTxt, &enter);
    }
    forms::doEvents();
  }
  void method(int index, int prefecture) override {
    TavimoBas.DefaultPrefNo = Variant(int16_t(prefecture));
    w_.SettingAdrSearchMethod2(int16_t(index));
  }
  automation::ControlSite* site(Grid grid) const override { return &w_.kit->site(grid); }
  QRect box(Grid grid) const override {
    switch (grid) {
      case Grid::name: return onForm(w_.FuriganaNameTxt);
      case Grid::postal: return onForm(w_.PostNum1Txt);
      case Grid::address: return onForm(w_.Address1Txt);
      case Grid::picker: break;
    }
    return onForm(w_.KanjiNameTxt);
  }
  int gap() const override { return forms::twipsToPixels(60); }
  std::vector<QRect> kept(Grid grid) const override {
    std::vector<QRect> kept;
    for (QWidget* part : w_.entryBoxes()) kept.push_back(onForm(part));
    for (QWidget* part : std::initializer_list<QWidget*>{
             w_.GenerationCmb, w_.DMYesNoFlm, w_.FastLateFlm, w_.SelectAdrFlm, w_.AlphaKanaFlm,
             w_.NewMemberCmd, w_.ResetDataItemCmd, w_.ShowListCmd, w_.SettingCmd, w_.CancelCmd, w_.HelpCmd,
             w_.SaveDataCmd, w_.EndProgramCmd})
      kept.push_back(onForm(part));
    if (grid != Grid::postal) partsOf(w_.KeyBottonOCX1->control(), kept);
    if (grid == Grid::postal || grid == Grid::address) partsOf(w_.QuorinOCX1->control(), kept);
    return kept;
  }
  std::vector<QRect> letterKeys() const override {
    std::vector<QRect> parts;
    partsOf(w_.KeyBottonOCX1->control(), parts);
    return parts;
  }
  void clear() override {
    w_.CancelCmd_Click();
    forms::doEvents();
    // The picker's mode stays on: put it back off.
    if (w_.KeyBottonOCX1->getProperty("mkInsertMode").toBool()) insertMode();
  }
  void tell(Field field, const QString& notice) override { w_.fields->tell(int(field) + 1, notice); }
  QRect told(Field field) const override { return onForm(w_.fields->box(int(field) + 1)); }
  void ownLine2(const QString& text) override { w_.Address2Txt->setText(text); }

 private:
  TavimoMainFrm& w_;
};

class EntryListsBesideTheirBoxes : public EntryUser, public ::testing::WithParamInterface<Screen> {
 protected:
  void SetUp() override {
    EntryUser::SetUp();
    LookUpFiles::get().copyInto(path("ProgDB"));
  }
  // The window as it opens on the screen: as wide as the screen allows up to
  // its width with the lists' column, as high as designed or the screen.
  TavimoMainFrm& openOn(const Screen& screen) {
    open();
    w->setWidth(std::min(forms::pixelsToTwips(screen.width), double(kLayoutWidthWithLists)));
    w->setHeight(std::min(forms::pixelsToTwips(screen.height), w->height()));
    forms::doEvents();
    return *w;
  }
};

TEST_P(EntryListsBesideTheirBoxes, EachListStandsBesideItsBoxWholeOverNothingKeptFree) {
  EntryWindow window(openOn(GetParam()));
  for (const List& list : kLists) {
    SCOPED_TRACE(list.name);
    window.clear();
    list.open(window);
    expectPlaced(window, list, Shown::whole);
  }
}

TEST_P(EntryListsBesideTheirBoxes, EveryRowOfAListOfEachLengthInSight) {
  EntryWindow window(openOn(GetParam()));
  expectEachLengthInSight(window, [&](const List& list) { expectPlaced(window, list, Shown::whole); });
}

TEST_P(EntryListsBesideTheirBoxes, AKanjiPickedThenMinatoSaysInsertModeBesideThePicker) {
  EntryWindow window(openOn(GetParam()));
  expectInsertModeSaid(window);
}

TEST_P(EntryListsBesideTheirBoxes, ANoticeCoversNoListNorItsBar) {
  EntryWindow window(openOn(GetParam()));
  expectNoticesBesideTheLists(window);
}

INSTANTIATE_TEST_SUITE_P(OnEachScreen, EntryListsBesideTheirBoxes, ::testing::ValuesIn(kScreens), screenName);

// ---- The list window --------------------------------------------------------------------

class CellListsBesideTheirRows : public CellEditingTest, public ::testing::WithParamInterface<Screen> {
 protected:
  friend class ListWindow;  // it opens the cells and taps the keys

  void SetUp() override {
    CellEditingTest::SetUp();
    LookUpFiles::get().copyInto(path("ProgDB"));
  }
  // The window as it opens on the screen: at its designed size, or the screen's.
  ShowListFrm& openOn(const Screen& screen) {
    open();
    list->setWidth(std::min(forms::pixelsToTwips(screen.width), list->width()));
    list->setHeight(std::min(forms::pixelsToTwips(screen.height), list->height()));
    // The keys shown with a cell of row 1 open stand clear of it, at the grid's foot.
    openCell(1, 1);
    showKeyboard();
    settle();
    return *list;
  }
};

class ListWindow : public Window {
 public:
  explicit ListWindow(CellListsBesideTheirRows& test) : test_(test), list_(*test.list) {}
  QWidget* form() const override { return &list_; }
  int row = 1;
  void begin(Field field) override {
    const int cols[] = {1, 2, 3, 4};
    test_.openCell(row, cols[int(field)]);
    test_.functionKey(QStringLiteral("Clear"));
  }
  void kana(const QString& kana) override { test_.kanaKeys(kana); }
  void digits(const QString& digits) override { test_.numberKeys(digits); }
  void insertMode() override { test_.modeLabel("InsertChrLbl"); }
  void headKanji(const QString& kanji) override {
    test_.type(2, kanji);
    test_.key(2, Qt::Key_Return, QStringLiteral("\r"));
    forms::doEvents();
  }
  void method(int index, int prefecture) override {
    TavimoBas.DefaultPrefNo = Variant(int16_t(prefecture));
    list_.SettingAdrSearchMethod2(int16_t(index));
  }
  automation::ControlSite* site(Grid grid) const override { return &list_.kit->site(grid); }
  QRect box(Grid) const override { return rowOnForm(row); }
  QRect rowOnForm(int r) const {
    const flexgrid::FlexGrid& g = *list_.MemberGrid;
    return {g.mapTo(&list_, QPoint(0, forms::twipsToPixels(g.rowPos(r)))),
            QSize(g.QWidget::width(), forms::twipsToPixels(g.rowHeight(r)))};
  }
  int gap() const override { return 0; }
  std::vector<QRect> kept(Grid) const override {
    std::vector<QRect> kept;
    for (QWidget* part : std::initializer_list<QWidget*>{
             list_.SortCmd, list_.SearchCmd, list_.ReturnDataCmd, list_.AgainDataCmd,
             list_.DispTopOrBottomCmd, list_.DispKeyCmd, list_.SaveDataCmd, list_.HideFormCmd,
             list_.SetAutoInpChk, list_.SetAutoInp2Chk, list_.SelectAdrFlm})
      kept.push_back(onForm(part));
    partsOf(list_.KanaABCQuorinOCX1->control(), kept);
    return kept;
  }
  std::vector<QRect> letterKeys() const override {
    std::vector<QRect> parts;
    partsOf(list_.KanaABCQuorinOCX1->control(), parts);
    return parts;
  }
  void tell(Field field, const QString& notice) override { test_.cells().tell(int(field) + 1, notice); }
  QRect told(Field field) const override { return onForm(&list_.InpuTxt(int(field) + 1)); }
  void ownLine2(const QString& text) override { list_.MemberGrid->setTextMatrix(row, 5, text); }
  void clear() override {
    list_.HideSearchGrids();
    if (list_.KanaABCQuorinOCX1->getProperty("mkInsertMode").toBool()) test_.modeLabel("InsertChrLbl");
    forms::doEvents();
    forms::clock::advance(10);
    forms::doEvents();
  }
  // The top of the keys (pixels).
  int keysTop() const {
    QWidget* keys = list_.KanaABCQuorinOCX1->control();
    return keys->childrenRect().translated(keys->mapTo(&list_, QPoint(0, 0))).top();
  }
  // Whether the room under the row, to the keys, holds the list that shows
  // whole (the rows it makes room for and its margin).
  bool holdsWhole(const List& list) const {
    const flexgrid::FlexGrid* g = shownGrid(list.grid);
    if (!g) return false;
    const int rows = list.wholeRows(g->rows());
    return forms::twipsToPixels(rows * g->rowHeight(0) + 20) <= keysTop() - rowOnForm(row).bottom() - 1;
  }

 private:
  CellListsBesideTheirRows& test_;
  ShowListFrm& list_;
};

TEST_P(CellListsBesideTheirRows, EachListStandsAtItsRowWholeOverNothingKeptFree) {
  openOn(GetParam());
  // At row 1, the keys at the grid's foot above its horizontal bar: a list
  // the room under the row holds stands whole; a longer one (fifteen rows, on
  // the window of 703 pixels the list window is on each screen) is cut at the
  // keys, as at any row with too little room.
  ListWindow w(*this);
  for (const List& list : kLists) {
    SCOPED_TRACE(list.name);
    w.clear();
    list.open(w);
    expectPlaced(w, list, w.holdsWhole(list) ? Shown::whole : Shown::cut);
  }
  // A row whose room under it (to the keys) and over it (to the grid's top)
  // is less than a long list's: the list is cut at its row.
  const flexgrid::FlexGrid& g = *list->MemberGrid;
  const int gridTop = w.onForm(&g).top() + forms::twipsToPixels(g.rowHeight(0));
  const int fifteen = 15 * forms::twipsToPixels(g.rowHeight(1));
  int row = g.topRow() + 1;
  while (w.rowOnForm(row).top() - gridTop < w.keysTop() - w.rowOnForm(row).bottom() &&
         w.rowOnForm(row + 1).bottom() < w.keysTop())
    ++row;
  ASSERT_LT(w.rowOnForm(row).top() - gridTop, fifteen);
  ASSERT_LT(w.keysTop() - w.rowOnForm(row).bottom(), fifteen);
  w.row = row;
  for (const List& list : kLists) {
    if (!list.isLong) continue;
    SCOPED_TRACE(std::string(list.name) + " in a row with little room");
    w.clear();
    list.open(w);
    expectPlaced(w, list, Shown::cutWithPageArea);
  }
}

TEST_P(CellListsBesideTheirRows, EveryRowOfAListOfEachLengthInSight) {
  openOn(GetParam());
  ListWindow w(*this);
  expectEachLengthInSight(
      w, [&](const List& list) { expectPlaced(w, list, w.holdsWhole(list) ? Shown::whole : Shown::cut); });
}

TEST_P(CellListsBesideTheirRows, AKanjiPickedThenMinatoSaysInsertModeBesideThePicker) {
  openOn(GetParam());
  ListWindow w(*this);
  expectInsertModeSaid(w);
}

TEST_P(CellListsBesideTheirRows, ANoticeCoversNoListNorItsBar) {
  openOn(GetParam());
  ListWindow w(*this);
  expectNoticesBesideTheLists(w);
}

INSTANTIATE_TEST_SUITE_P(OnEachScreen, CellListsBesideTheirRows, ::testing::ValuesIn(kScreens), screenName);

// ---- The control alone ------------------------------------------------------------------

// Each look-up on a window of its own as large as the screen, in host mode,
// called as its hosts call it with the text typed so far.
class ControlAlone : public Window {
 public:
  explicit ControlAlone(const Screen& screen) {
    const LookUpFiles& files = LookUpFiles::get();
    window_.resize(screen.width, screen.height);
    const char* classes[] = {"Sunevo.SetKanjiName", "Baltice.SetPostNum4", "Pelorin.SetAddress6",
                             "Fennowy.InsertKanjiCtl"};
    for (const char* cls : classes)
      sites_.push_back(std::make_unique<automation::ControlSite>(&window_, cls, cls));
    site(Grid::name)->setProperty("KanjiNameDB", files.path("VNameDB.sdb"));
    site(Grid::postal)->setProperty("PostNumDB", files.path("JpnAdrDB4.sdb"));
    site(Grid::address)->setProperty("AddressDB", files.path("JpnAdrDB4.sdb"));
    site(Grid::address)->setProperty("CityFuriganaDB", files.path("VAdrNameDB4.sdb"));
    site(Grid::address)->setProperty("TownKajiDB", files.path("TownHeadKana2.sdb"));
    site(Grid::picker)->setProperty("OneKanjiKanaDB", files.path("OneKanjiFrigana.sdb"));
    for (Grid grid : {Grid::name, Grid::postal, Grid::picker})
      site(grid)->setProperty("GridFont", QStringLiteral("12"));
    site(Grid::address)->setProperty("GridFont", Variant(12.0f));
    for (auto& s : sites_) {
      s->setProperty("VisibleText", false);
      s->move(0, 0);
    }
    window_.show();
    forms::doEvents();
  }
  QWidget* form() const override { return const_cast<QWidget*>(&window_); }
  void begin(Field field) override {
    field_ = field;
    typed_.clear();
  }
  void kana(const QString& kana) override {
    typed_ += kana;
    if (insert_)
      site(Grid::picker)->call("SetInsertKanji", {Variant(typed_)});
    else if (field_ == Field::reading)
      site(Grid::name)->call("SearchFirstName", {Variant(typed_)});
    else if (field_ == Field::address)
      site(Grid::address)->call("SearchAddress", {Variant(typed_)});
    forms::doEvents();
  }
  void digits(const QString& digits) override {
    typed_ += digits;
    if (typed_.size() == 3) typed_ += u'-';
    site(Grid::postal)->call("SetPostNum", {Variant(typed_)});
    forms::doEvents();
  }
  void insertMode() override { insert_ = true; }
  void headKanji(const QString& kanji) override {
    site(Grid::name)->call("SearchHeadKanji", {Variant(int16_t(1)), Variant(kanji)});
    forms::doEvents();
  }
  void method(int index, int prefecture) override {
    site(Grid::address)->setProperty("SearchAdrType", Variant(int16_t(index + 1)));
    site(Grid::address)->setProperty("CurrentPrefecture", Variant(int16_t(prefecture)));
  }
  automation::ControlSite* site(Grid grid) const override { return sites_[size_t(grid)].get(); }
  QRect box(Grid) const override { return {}; }
  int gap() const override { return 0; }
  std::vector<QRect> kept(Grid) const override { return {}; }
  std::vector<QRect> letterKeys() const override { return {}; }
  void tell(Field, const QString&) override {}
  QRect told(Field) const override { return {}; }
  void ownLine2(const QString&) override {}
  void clear() override {
    for (auto& s : sites_) s->setProperty("GridVisible", false);
    insert_ = false;
    forms::doEvents();
  }

 private:
  QWidget window_;
  std::vector<std::unique_ptr<automation::ControlSite>> sites_;
  Field field_ = Field::reading;
  QString typed_;
  bool insert_ = false;
};

class ControlAloneOnEachScreen : public ::testing::Test, public ::testing::WithParamInterface<Screen> {
 protected:
  void SetUp() override { qunsetenv("TAVIMO_CONTROL_REGISTRY"); }  // the registry the build wrote
};

TEST_P(ControlAloneOnEachScreen, EveryRowOfAListOfEachLengthInSight) {
  ControlAlone w(GetParam());
  expectEachLengthInSight(w);
}

INSTANTIATE_TEST_SUITE_P(OnEachScreen, ControlAloneOnEachScreen, ::testing::ValuesIn(kScreens), screenName);

}  // namespace
