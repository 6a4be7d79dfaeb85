// The frame every look-up benchmark shares: each key is timed up to five ways in
// the same run, and every answer is checked before it is timed.
//
//   control  the keystroke: the look-up control, hosted as the program hosts it
//            in a window on show, one call of the host for the key (the text as
//            it stands after that keystroke), the list filled into its pick grid;
//   painted  the same call and the event loop's turn after it, which lays the
//            grid out and paints it (into the window's backing store, and onto
//            the display under a real one), as the program's event loop does
//            before it takes the next key;
//   look-up  the same key through the control's own readers, without a grid:
//            the rows the keystroke lists, as texts;
//   SQLite   an in-memory SQLite database built in the bench's set-up with the
//            same lists, in tables shaped like the control's file and with the
//            indexes a developer would make, asked the same key through prepared
//            statements; the answer's rows are read into texts, as a look-up
//            hands them on;
//   grep     grep -c over the source rows written out as plain lines, one process
//            per look-up that reads the whole text.
//
// An answer that does not stand in the key's relation to SQLite's (the same rows
// in the same order, the same rows, or all of SQLite's rows) is not timed: its
// benchmark fails with the reason, and the program exits with 1. After the runs
// one table gives, for every key, the rows of each answer, the times, and the
// keystroke's (with the grid fill) and the look-up's (without it) time over
// SQLite's. Run with --benchmark_repetitions=N, the table takes each median.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class QApplication;
class QWidget;

namespace automation {
class ControlSite;
}

struct sqlite3;
struct sqlite3_stmt;

namespace lookupbench {

// ---- Where the data is ---------------------------------------------------------

// The first of the build folders (this bench's, then the checkout's default
// build) that holds `relative`; this bench's when neither does.
QString inABuild(const QString& relative);
// The unpacked npm package `name` at the version data/src/npm-packages.txt pins
// (the package folder in a build's npm cache); empty when no build fetched it.
QString npmPackage(const QString& name);

// ---- The program in a child process ----------------------------------------------

// The program's application as its main() makes it, with `workFolder` as its
// working folder (the child process of a bench that starts the program).
QApplication& programApplication(const QString& workFolder);

// Makes `folder` a working folder as the run command prepares it: ProgDB/, Pic/
// and BackUpDB/ with links to the built look-up files and the supplied files,
// each file from the first folder that has it (this bench's build, the default
// build, data/). With `withSample` false BackUpDB/ stays empty, for a bench that
// writes its own member file there (a link would write through into data/).
void prepareWorkFolder(const QString& folder, bool withSample);
// Writes a member file of `members` members into `path`: the supplied sample's
// members again and again, each with its own number. False when it cannot.
bool writeRepeatedSample(const QString& path, int members);

// The median of the times of a bench's child processes; -1 for none.
double median(std::vector<double> v);

// The text just after every text that begins with `prefix`: the end of a range
// query for the prefix (`prefix` <= text < afterPrefix(prefix)).
QString afterPrefix(const QString& prefix);

// The texts of one column of a control's pick grid (found by its name among the
// control's children), row by row; none while the grid is hidden.
QStringList gridColumn(const QWidget* control, const QString& gridName, int column);

// ---- The host window ----------------------------------------------------------------

// A top-level window of the entry window's client size, on show and active, as
// the program shows the window that hosts its look-ups.
class HostWindow {
 public:
  HostWindow();
  ~HostWindow();
  QWidget* widget() const { return window_; }
  // Shows the window and waits until it is exposed, painted and active.
  void show();
  // Puts a site where the entry window puts the control of that name (its
  // designed place).
  static void placeAsEntryWindow(automation::ControlSite& site, const char* name);

 private:
  QWidget* window_;
};

// Runs the event loop until nothing is left to do: what a call changed on the
// window is laid out and painted, as the program's event loop does after a
// keystroke before it takes the next one.
void settle();

// The texts in the order a pick grid sorts them (code page 932, case ignored;
// equal texts keep their order).
QStringList inGridOrder(QStringList texts);
// A text that sorts, byte for byte, as `text` does in a pick grid: each
// character of its order key as eight hex digits (a key column for SQLite).
QString gridSortKey(const QString& text);

// ---- SQLite ------------------------------------------------------------------------

// An in-memory SQLite database. Every failure of SQLite throws std::runtime_error
// with SQLite's message: a bench whose reference cannot be built says why.
class Sql {
 public:
  Sql();
  ~Sql();
  Sql(const Sql&) = delete;
  Sql& operator=(const Sql&) = delete;

  void exec(const QString& sql);

  // A prepared statement; parameters are bound as texts (SQLite's column
  // affinity makes a digit text a number where the column holds numbers), a
  // null QString as NULL.
  class Statement {
   public:
    Statement(sqlite3* db, const QString& sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    // Runs the statement; each row's columns joined by a tab.
    QStringList rows(const QStringList& params = {});
    // Runs a statement that returns no rows (an insert).
    void run(const QStringList& params);

   private:
    void bind(const QStringList& params);
    sqlite3_stmt* stmt_ = nullptr;
  };
  std::unique_ptr<Statement> prepare(const QString& sql);

 private:
  sqlite3* db_ = nullptr;
};

// ---- grep ------------------------------------------------------------------------

// The source text as plain UTF-8 lines in a file of its own, for grep.
class GrepText {
 public:
  explicit GrepText(const QString& name);
  ~GrepText();
  void add(const QString& line) { lines_ << line; }
  // Writes the lines out; later counts read this file.
  void finish();
  // grep -c with the basic regular expression `pattern` over the whole file: the
  // number of lines that match, -1 when grep cannot run.
  int count(const QString& pattern) const;

 private:
  QString path_;
  QStringList lines_;
};

// ---- Answers and their relation ---------------------------------------------------

// What a key's relation finds wrong with the control's answer beside SQLite's
// (empty: the answer stands). Rows compare as multisets of texts.
using Check = std::function<QString(const QStringList& control, const QStringList& sqlite)>;
// The same rows.
Check sameRows();
// The same rows in the same order.
Check sameRowsInOrder();
// Every row of SQLite's answer (as often as it has it) is among the control's.
Check coversSqlite();
// Every row of the control's is among `universe` (the rows the source has for
// the question asked, as often as it has them).
Check within(std::shared_ptr<const QStringList> universe);
// Every check holds.
Check allOf(std::vector<Check> checks);

// ---- Keys ------------------------------------------------------------------------

struct Key {
  QString group;  // the look-up, e.g. "SetPostNum"
  QString key;    // the text typed, as the table shows it
  // What the host sets before it types the key (once, not timed); may be empty.
  std::function<void()> prepare;
  // One call of the host with the key.
  std::function<void()> control;
  // What the control shows or reported after the call.
  std::function<QStringList()> controlAnswer;
  // The same key through the control's readers, without a grid, giving the
  // rows it would list; none for no look-up figure.
  std::function<QStringList()> lookUp;
  // The same look-up through SQLite, giving its answer.
  std::function<QStringList()> sqlite;
  Check check;
  // grep's question over the source text (a basic regular expression); empty
  // for no grep figure.
  QString grepPattern;
  const GrepText* grep = nullptr;
};

// Registers the benchmarks of a key: <group>/<key>/control, /lookup (with a
// look-up), /sqlite, /grep (with a grep question).
void add(Key key);

// Runs the benchmarks named on the command line, prints the table, and returns 1
// when a control gave a wrong answer or a benchmark failed, else 0.
int runAll(int& argc, char** argv);

// Marks the run as failed (a bench whose set-up found something wrong).
void fail(const QString& why);

}  // namespace lookupbench
