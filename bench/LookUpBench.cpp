/*
 * Supplies the frame that the look-up benches share: it finds build data and npm packages,
 * prepares working folders and a host window, and wraps an in-memory SQLite that throws on failure
 * and a grep process. add() registers up to five benchmarks per key, all holding one Shared whose
 * SQLite answer is computed once; each bench checks its answer against that one before it times
 * anything. TableReporter copies each run's time and row counter into figures(), keyed by
 * "group/key", but only for ids that add() created. runAll then prints the table in keyOrder() and
 * returns 1 when any run failed or fail() was called.
 */
#include "bench/LookUpBench.h"

#include "core/EntryLayout.h"
#include "platform/automation/ControlSite.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/forms/Application.h"
#include "platform/text/Cp932.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <QTemporaryDir>
#include <QTextStream>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <stdexcept>

namespace lookupbench {

// ---- Where the data is ---------------------------------------------------------

QString inABuild(const QString& relative) {
  // The fallback returns the bench's own build path even when nothing is there, so a missing file
  // only shows when the caller opens it.
  for (const QString& build : {QStringLiteral(TAVIMO_BINARY_DIR), QStringLiteral(TAVIMO_SOURCE_DIR "/build")})
    if (QFileInfo::exists(build + relative)) return build + relative;
  return QStringLiteral(TAVIMO_BINARY_DIR) + relative;
}

// The working folder is set on every call, but the statics mean only the first call constructs the
// QApplication; argc and argv are static because QApplication keeps using them for its whole life.
QApplication& programApplication(const QString& workFolder) {
  QDir::setCurrent(workFolder);
  static int argc = 1;
  static char name[] = "Tavimo";
  static char* argv[] = {name, nullptr};
  static QApplication app(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  forms::prepareApplication();
  return app;
}

void prepareWorkFolder(const QString& folder, bool withSample) {
  const QString root = QStringLiteral(TAVIMO_SOURCE_DIR);
  QStringList subs{QStringLiteral("ProgDB"), QStringLiteral("Pic"), QStringLiteral("BackUpDB")};
  for (const QString& sub : subs) QDir(folder).mkpath(sub);
  // BackUpDB/ was already created above from the full list; dropping it here only stops files from
  // being linked into it.
  if (!withSample) subs.removeLast();
  // A file that an earlier source folder already linked is kept, so for each name the first folder
  // in this order wins.
  for (const QString& from : {QStringLiteral(TAVIMO_BINARY_DIR "/data"), root + QStringLiteral("/build/data"),
                              root + QStringLiteral("/data")})
    for (const QString& sub : subs) {
      const QDir src(from + u'/' + sub);
      for (const QFileInfo& f : src.entryInfoList(QDir::Files)) {
        const QString to = folder + u'/' + sub + u'/' + f.fileName();
        if (!QFileInfo::exists(to)) QFile::link(f.absoluteFilePath(), to);
      }
    }
}

bool writeRepeatedSample(const QString& path, int members) {
  QFile sample(QStringLiteral(TAVIMO_SOURCE_DIR "/data/BackUpDB/Sample1.csv"));
  if (!sample.open(QIODevice::ReadOnly)) return false;
  QList<QByteArray> lines = sample.readAll().split('\n');
  lines.removeIf([](const QByteArray& l) { return l.trimmed().isEmpty(); });
  QByteArray out;
  for (int i = 0; i < members; ++i) {
    const QByteArray& line = lines[i % lines.size()];
    out += QByteArray::number(i + 1) + line.mid(line.indexOf(',')).trimmed() + "\r\n";
  }
  QFile list(path);
  // True only when the file opens and the whole buffer is written.
  return list.open(QIODevice::WriteOnly) && list.write(out) == out.size();
}

double median(std::vector<double> v) {
  if (v.empty()) return -1;
  std::sort(v.begin(), v.end());
  // With an even count this takes the upper of the two middle values: {1,2,3,4} gives index 2,
  // that is 3.
  return v[v.size() / 2];
}

QString npmPackage(const QString& name) {
  QFile pins(QStringLiteral(TAVIMO_SOURCE_DIR "/data/src/npm-packages.txt"));
  if (!pins.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
  QTextStream in(&pins);
  while (!in.atEnd()) {
    // Each line of the pin file is "name version"; the first line naming `name` decides, and if
    // its folder is not a directory the result is empty without any later line being read.
    const QStringList f = in.readLine().split(u' ', Qt::SkipEmptyParts);
    if (f.size() < 2 || f[0] != name) continue;
    const QString folder = inABuild(QStringLiteral("/npm-cache/%1-%2/package").arg(name, f[1]));
    return QFileInfo(folder).isDir() ? folder : QString();
  }
  return {};
}

QString afterPrefix(const QString& prefix) {
  QString end = prefix;
  // Raises the last UTF-16 code unit by one: "abc" gives "abd". An empty prefix stays empty.
  if (!end.isEmpty()) end.back() = QChar(end.back().unicode() + 1);
  return end;
}

QStringList gridColumn(const QWidget* control, const QString& gridName, int column) {
  const auto* grid = control ? control->findChild<flexgrid::FlexGrid*>(gridName) : nullptr;
  QStringList rows;
  // Returns nothing when the grid is missing or hidden; otherwise it reads every row from 0, as
  // rows() reports them.
  if (!grid || !grid->visible()) return rows;
  for (int r = 0; r < grid->rows(); ++r) rows << grid->textMatrix(r, column);
  return rows;
}

QStringList inGridOrder(QStringList texts) {
  std::vector<std::pair<std::u32string, QString>> keyed;
  keyed.reserve(size_t(texts.size()));
  // Each text's order key is computed once and stored with it; the stable sort keeps equal keys in
  // their input order. The moves leave texts.size() unchanged, so the reserve below is still
  // right.
  for (QString& t : texts) keyed.emplace_back(cp932::orderKey(t, true), std::move(t));
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  QStringList sorted;
  sorted.reserve(texts.size());
  for (auto& k : keyed) sorted << std::move(k.second);
  return sorted;
}

QString gridSortKey(const QString& text) {
  QString hex;
  for (char32_t c : cp932::orderKey(text, true))
    hex += QStringLiteral("%1").arg(uint(c), 8, 16, QLatin1Char('0'));
  return hex;
}

// ---- The host window ----------------------------------------------------------------

namespace {
// The entry window's client size in twips, and the twips of a pixel.
constexpr int kEntryClientWidth = 15240, kEntryClientHeight = 11115, kTwipsPerPixel = 15;
}  // namespace

HostWindow::HostWindow() : window_(new QWidget) {
  // 15240 / 15 = 1016 by 11115 / 15 = 741 pixels.
  window_->resize(kEntryClientWidth / kTwipsPerPixel, kEntryClientHeight / kTwipsPerPixel);
}

// The window has no parent, so nothing else deletes it.
HostWindow::~HostWindow() { delete window_; }

void HostWindow::show() {
  window_->show();
  window_->activateWindow();
  QElapsedTimer waited;
  waited.start();
  // Polls in 10 ms slices for at most 2000 ms. On timeout it goes on to settle() anyway, without
  // reporting it.
  while (waited.elapsed() < 2000 &&
         !(window_->isVisible() && window_->windowHandle() && window_->windowHandle()->isExposed() &&
           QApplication::activeWindow() == window_))
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  settle();
}

void HostWindow::placeAsEntryWindow(automation::ControlSite& site, const char* name) {
  // A negative row means the name is not in kEntryLayout; the site is then left where it is.
  const int row = layoutRowIndex(name);
  if (row >= 0) site.move(defaultLeft(kEntryLayout[size_t(row)]), defaultTop(kEntryLayout[size_t(row)]));
}

void settle() {
  // Posted events first (layout, the update requests of the widgets that
  // changed), then whatever those left behind, until the queue is empty.
  for (int i = 0; i < 4; ++i) {
    // Runs a fixed four rounds, not a loop until the queue is found empty.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  }
}

// ---- SQLite ------------------------------------------------------------------------

namespace {
[[noreturn]] void sqlFailed(sqlite3* db, const QString& what) {
  throw std::runtime_error(
      QStringLiteral("SQLite: %1: %2").arg(what, QString::fromUtf8(sqlite3_errmsg(db))).toStdString());
}
}  // namespace

Sql::Sql() {
  // A failure throws from the constructor, so no Sql object exists to use.
  if (sqlite3_open(":memory:", &db_) != SQLITE_OK) sqlFailed(db_, QStringLiteral("open"));
}

Sql::~Sql() { sqlite3_close(db_); }

void Sql::exec(const QString& sql) {
  // sqlite3_exec runs every semicolon-separated statement in the text in turn, which the reference
  // builds rely on; the error message quotes the whole SQL text.
  if (sqlite3_exec(db_, sql.toUtf8().constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
    sqlFailed(db_, sql);
}

std::unique_ptr<Sql::Statement> Sql::prepare(const QString& sql) {
  return std::make_unique<Statement>(db_, sql);
}

Sql::Statement::Statement(sqlite3* db, const QString& sql) {
  if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &stmt_, nullptr) != SQLITE_OK) sqlFailed(db, sql);
}

Sql::Statement::~Statement() { sqlite3_finalize(stmt_); }

void Sql::Statement::bind(const QStringList& params) {
  // The reset lets a statement that has reached DONE run again. sqlite3_reset does not clear
  // bindings, so parameters beyond params.size() keep the values of the previous call.
  sqlite3_reset(stmt_);
  for (int i = 0; i < params.size(); ++i) {
    if (params[i].isNull()) {
      sqlite3_bind_null(stmt_, i + 1);
      continue;
    }
    const QByteArray utf8 = params[i].toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes, which is needed because `utf8` is destroyed at
    // the end of each iteration.
    sqlite3_bind_text(stmt_, i + 1, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
  }
}

QStringList Sql::Statement::rows(const QStringList& params) {
  bind(params);
  QStringList out;
  const int columns = sqlite3_column_count(stmt_);
  int rc;
  while ((rc = sqlite3_step(stmt_)) == SQLITE_ROW) {
    QString row;
    for (int c = 0; c < columns; ++c) {
      if (c > 0) row += u'\t';
      // A NULL column gives a null pointer and 0 bytes here, so it reads as an empty text, just
      // like an empty string does.
      row += QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt_, c)),
                               sqlite3_column_bytes(stmt_, c));
    }
    out << row;
  }
  // Any ending other than SQLITE_DONE throws, even after some rows have been read.
  if (rc != SQLITE_DONE) sqlFailed(sqlite3_db_handle(stmt_), QStringLiteral("step"));
  return out;
}

void Sql::Statement::run(const QStringList& params) {
  bind(params);
  // Only DONE counts as success, so a statement that returns a row throws, with the message
  // "insert".
  if (sqlite3_step(stmt_) != SQLITE_DONE) sqlFailed(sqlite3_db_handle(stmt_), QStringLiteral("insert"));
}

// ---- grep ------------------------------------------------------------------------

namespace {
QTemporaryDir& grepFolder() {
  // One temporary folder per process holds every grep file; it is removed when the static is
  // destroyed at exit.
  static QTemporaryDir dir;
  return dir;
}
}  // namespace

// The file name comes only from `name`, so two GrepTexts with the same name share one file.
GrepText::GrepText(const QString& name) : path_(grepFolder().filePath(name + QStringLiteral(".txt"))) {}

GrepText::~GrepText() = default;

void GrepText::finish() {
  QFile f(path_);
  if (!f.open(QIODevice::WriteOnly)) return;
  // The lines are joined with '\n', a final newline is added, and the list is then freed. If the
  // file cannot be opened, the lines are kept and no file is written.
  f.write(lines_.join(u'\n').toUtf8());
  f.write("\n");
  lines_.clear();
}

int GrepText::count(const QString& pattern) const {
  const QByteArray pat = pattern.toUtf8(), file = QFile::encodeName(path_);
  int out[2];
  if (pipe(out) != 0) return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The child's stdout becomes the pipe's write end, and the child does not keep the read end.
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  char* argv[] = {const_cast<char*>("grep"),
                  const_cast<char*>("-c"),
                  const_cast<char*>("-e"),
                  const_cast<char*>(pat.constData()),
                  const_cast<char*>(file.constData()),
                  nullptr};
  char lc[] = "LC_ALL=C";
  // The child's environment holds only LC_ALL=C, so grep matches bytes; posix_spawnp still
  // searches for grep on this process's PATH.
  char* env[] = {lc, nullptr};
  pid_t pid = 0;
  const bool started = posix_spawnp(&pid, "grep", &actions, nullptr, argv, env) == 0;
  posix_spawn_file_actions_destroy(&actions);
  // The parent closes its write end so that read sees end-of-file once grep exits.
  close(out[1]);
  char buffer[64] = {};
  ssize_t n = 0, got;
  // Reads at most 63 bytes into a zeroed buffer, so the text stays terminated for atoi; a count
  // and a newline fit easily.
  while (started && n < ssize_t(sizeof buffer - 1) &&
         (got = read(out[0], buffer + n, sizeof buffer - 1 - n)) > 0)
    n += got;
  close(out[0]);
  if (!started) return -1;
  int status = 0;
  waitpid(pid, &status, 0);
  // grep exits with 0 when lines match and with 1 when none do (it still prints "0"); any other
  // ending gives -1.
  return WIFEXITED(status) && WEXITSTATUS(status) <= 1 ? std::atoi(buffer) : -1;
}

// ---- Answers and their relation ---------------------------------------------------

namespace {

QHash<QString, int> counted(const QStringList& rows) {
  QHash<QString, int> n;
  for (const QString& r : rows) ++n[r];
  return n;
}

// Rows of `part` that `whole` lacks (as often as they are missing), a few named.
QString missing(const QStringList& part, const QStringList& whole, const char* what) {
  // A multiset comparison: each row of `whole` can match one row of `part` only once. With part
  // {a,a,b} and whole {a}, the second a and the b are missing, which gives "2 <what> (a, b)"; at
  // most three rows are named.
  QHash<QString, int> have = counted(whole);
  QStringList lacked;
  int n = 0;
  for (const QString& r : part) {
    if (have.value(r) > 0) {
      --have[r];
      continue;
    }
    if (++n <= 3) lacked << r;
  }
  if (n == 0) return {};
  return QStringLiteral("%1 %2 (%3)")
      .arg(n)
      .arg(QString::fromLatin1(what), lacked.join(QStringLiteral(", ")));
}

}  // namespace

Check sameRows() {
  return [](const QStringList& control, const QStringList& sqlite) {
    // Checks both directions and joins the two reasons with "; ".
    QString why = missing(sqlite, control, "rows of SQLite's answer not listed");
    const QString extra = missing(control, sqlite, "rows listed that SQLite's answer lacks");
    if (!extra.isEmpty()) why += (why.isEmpty() ? QString() : QStringLiteral("; ")) + extra;
    return why;
  };
}

Check sameRowsInOrder() {
  return [](const QStringList& control, const QStringList& sqlite) {
    // After sameRows passes, both lists have the same size, so sqlite[i] stays in range.
    if (QString why = sameRows()(control, sqlite); !why.isEmpty()) return why;
    for (qsizetype i = 0; i < control.size(); ++i)
      if (control[i] != sqlite[i])
        return QStringLiteral("row %1 is %2 where SQLite's answer has %3").arg(i).arg(control[i], sqlite[i]);
    return QString();
  };
}

Check coversSqlite() {
  return [](const QStringList& control, const QStringList& sqlite) {
    // Only one direction is checked, so extra rows in the control's answer pass.
    return missing(sqlite, control, "rows of SQLite's answer not listed");
  };
}

Check within(std::shared_ptr<const QStringList> universe) {
  // SQLite's answer is ignored; the captured shared_ptr keeps the universe alive in every copy of
  // the check.
  return [universe](const QStringList& control, const QStringList&) {
    return missing(control, *universe, "rows listed that the source does not have");
  };
}

Check allOf(std::vector<Check> checks) {
  return [checks](const QStringList& control, const QStringList& sqlite) {
    // Stops at the first check that fails and returns only that reason.
    for (const Check& c : checks)
      if (QString why = c(control, sqlite); !why.isEmpty()) return why;
    return QString();
  };
}

// ---- Keys and the table ------------------------------------------------------------

namespace {

// The ways a key is timed, in the table's order.
enum Kind { kControl, kPainted, kLookUp, kSqlite, kGrep, kKinds };
// These names are the suffixes that add() registers and that the reporter looks for in run names.
const char* const kKindNames[kKinds] = {"control", "painted", "lookup", "sqlite", "grep"};

struct Figures {
  // -1 marks a figure that was not taken; the table prints "-" for it.
  double us[kKinds] = {-1, -1, -1, -1, -1};
  int rows[kKinds] = {-1, -1, -1, -1, -1};
  QString error;
};

// Keys in the order they were added, and their figures by "group/key".
QStringList& keyOrder() {
  static QStringList order;
  return order;
}
std::map<QString, Figures>& figures() {
  static std::map<QString, Figures> f;
  return f;
}
bool& failed() {
  static bool f = false;
  return f;
}

double microseconds(const benchmark::BenchmarkReporter::Run& run) {
  // Adjusted real time is the time per iteration; the default case treats any other unit as
  // seconds.
  const double t = run.GetAdjustedRealTime();
  switch (run.time_unit) {
    case benchmark::kNanosecond: return t / 1000;
    case benchmark::kMicrosecond: return t;
    case benchmark::kMillisecond: return t * 1000;
    default: return t * 1e6;
  }
}

// The console reporter, keeping each run's time and rows for the table.
class TableReporter : public benchmark::ConsoleReporter {
 public:
  using ConsoleReporter::ConsoleReporter;
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      // A run's figures; with repetitions, their median in the end.
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      if (run.run_type != Run::RT_Iteration && !median) continue;
      if (run.error_occurred) failed() = true;
      // <group>/<key>/<kind>, and what the library adds after it ("/real_time").
      const QStringList parts = QString::fromStdString(run.run_name.str()).split(u'/');
      int at = -1;
      for (int i = int(parts.size()) - 1; i > 0 && at < 0; --i)
        for (const char* kind : kKindNames)
          if (parts[i] == QLatin1String(kind)) at = i;
      if (at < 0) continue;
      const QString id = parts.mid(0, at).join(u'/');
      // Runs whose id add() did not create are ignored, so the reporter never adds rows of its
      // own.
      if (!figures().count(id)) continue;
      Figures& f = figures()[id];
      const QString kind = parts[at];
      for (int k = 0; k < kKinds; ++k) {
        if (kind != QLatin1String(kKindNames[k])) continue;
        if (run.error_occurred) {
          // The error is stored and no time is kept; a later failing run overwrites an earlier
          // message.
          f.error = QString::fromStdString(run.error_message);
          continue;
        }
        f.us[k] = microseconds(run);
        if (auto it = run.counters.find("rows"); it != run.counters.end()) f.rows[k] = int(it->second.value);
      }
    }
    // The runs are still passed on, so the console output is unchanged.
    ConsoleReporter::ReportRuns(runs);
  }
};

QString figure(double us) {
  if (us < 0) return QStringLiteral("-");
  // One decimal below 100 µs, whole numbers above: 12.34 gives "12.3", 250.6 gives "251".
  return us >= 100 ? QString::number(us, 'f', 0) : QString::number(us, 'f', 1);
}

// The table: the keystroke (the control's call, its grid filled), the same with
// the grid painted, and the look-up alone (the control's readers, no grid); the
// keystroke and the look-up each over SQLite.
void printTable() {
  std::printf(
      "\n| look-up | key | rows (control / SQLite / grep) | keystroke µs | painted µs | look-up µs | SQLite "
      "µs | "
      "grep µs | keystroke ÷ SQLite | look-up ÷ SQLite |\n");
  std::printf("|---|---|---|---:|---:|---:|---:|---:|---:|---:|\n");
  for (const QString& id : keyOrder()) {
    const Figures& f = figures()[id];
    // A key whose benchmarks were all filtered out on the command line has no times and no error,
    // so it is left out of the table.
    if (std::all_of(std::begin(f.us), std::end(f.us), [](double us) { return us < 0; }) && f.error.isEmpty())
      continue;  // not run
    auto rows = [&](int k) { return f.rows[k] < 0 ? QStringLiteral("-") : QString::number(f.rows[k]); };
    auto ratio = [&](int k) {
      // A ratio needs both times to be positive: 300 µs over SQLite's 100 µs gives "3.00".
      return f.us[k] > 0 && f.us[kSqlite] > 0 ? QString::number(f.us[k] / f.us[kSqlite], 'f', 2)
                                              : QStringLiteral("-");
    };
    const QString ratios = f.error.isEmpty() ? ratio(kControl) + QStringLiteral(" | ") + ratio(kLookUp)
                                             : QStringLiteral("FAILED: ") + f.error + QStringLiteral(" | -");
    std::printf("| %s | %s | %s / %s / %s | %s | %s | %s | %s | %s | %s |\n",
                qPrintable(id.section(u'/', 0, 0)), qPrintable(id.section(u'/', 1)),
                qPrintable(rows(kControl)), qPrintable(rows(kSqlite)), qPrintable(rows(kGrep)),
                qPrintable(figure(f.us[kControl])), qPrintable(figure(f.us[kPainted])),
                qPrintable(figure(f.us[kLookUp])), qPrintable(figure(f.us[kSqlite])),
                qPrintable(figure(f.us[kGrep])), qPrintable(ratios));
  }
}

// One Shared per key, held by all of its benchmarks. The SQLite answer is computed by whichever
// bench asks first. If sqlite() throws, the optional stays empty, so each bench tries again and
// fails on its own.
struct Shared {
  Key key;
  std::optional<QStringList> sqliteAnswer;
  const QStringList& answer() {
    if (!sqliteAnswer) sqliteAnswer = key.sqlite();
    return *sqliteAnswer;
  }
};

// SQLite's answer to the key, and `answer` checked against it; false, with the
// benchmark failed, when SQLite cannot answer or the answer does not stand.
bool checked(benchmark::State& state, Shared& s, const QStringList& answer) {
  QStringList sqliteRows;
  try {
    sqliteRows = s.answer();
  } catch (const std::exception& e) {
    state.SkipWithError(e.what());
    return false;
  }
  QString why = s.key.check(answer, sqliteRows);
  // An empty answer can pass relations such as within(); it is still rejected when SQLite has
  // rows.
  if (why.isEmpty() && answer.isEmpty() && !sqliteRows.isEmpty()) why = QStringLiteral("nothing listed");
  if (why.isEmpty()) return true;
  const std::string text = ("wrong answer: " + why).toStdString();
  state.SkipWithError(text.c_str());
  return false;
}

// The keystroke: the host's call, and with `painted` the event loop's turn that
// lays out and paints what it changed.
void controlBench(benchmark::State& state, std::shared_ptr<Shared> s, bool painted) {
  const Key& k = s->key;
  // prepare runs in each of the key's benchmarks, always outside the timed loop.
  if (k.prepare) k.prepare();
  k.control();  // the first call: what it shows is checked before any is timed
  // The events the first call posted are processed before the shown answer is read.
  settle();
  const QStringList shown = k.controlAnswer();
  if (!checked(state, *s, shown)) return;
  for (auto _ : state) {
    k.control();
    if (painted) settle();
  }
  // Without painting, posted events pile up over the iterations; this drains them so the next
  // benchmark starts with an empty queue.
  settle();
  // The row count comes from the checked first call, not from the timed ones.
  state.counters["rows"] = double(shown.size());
}

void lookUpBench(benchmark::State& state, std::shared_ptr<Shared> s) {
  const Key& k = s->key;
  if (k.prepare) k.prepare();
  const QStringList rows = k.lookUp();
  if (!checked(state, *s, rows)) return;
  for (auto _ : state) benchmark::DoNotOptimize(k.lookUp());
  state.counters["rows"] = double(rows.size());
}

void sqliteBench(benchmark::State& state, std::shared_ptr<Shared> s) {
  QStringList rows;
  try {
    // The cached answer is read first, so a SQLite failure skips the bench before any timing; each
    // iteration then calls sqlite() again rather than reading the cache.
    rows = s->answer();
    for (auto _ : state) benchmark::DoNotOptimize(s->key.sqlite());
  } catch (const std::exception& e) {
    state.SkipWithError(e.what());
    return;
  }
  state.counters["rows"] = double(rows.size());
}

void grepBench(benchmark::State& state, std::shared_ptr<Shared> s) {
  int n = -1;
  // grep's count is not checked against SQLite; only a failure to run skips the bench, and the
  // last iteration's count is reported as its rows.
  for (auto _ : state) n = s->key.grep->count(s->key.grepPattern);
  if (n < 0) state.SkipWithError("grep could not run");
  state.counters["rows"] = double(n);
}

}  // namespace

void add(Key key) {
  auto s = std::make_shared<Shared>();
  s->key = std::move(key);
  const QString id = s->key.group + u'/' + s->key.key;
  keyOrder() << id;
  // This creates the empty entry that the reporter needs before it records any run for this id;
  // the same key added twice appears twice in the table.
  figures()[id];
  const std::string base = id.toStdString() + "/";
  // Benchmarks run in registration order, so the control bench usually computes the shared SQLite
  // answer for the others.
  benchmark::RegisterBenchmark((base + "control").c_str(), controlBench, s, false)
      ->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark((base + "painted").c_str(), controlBench, s, true)
      ->Unit(benchmark::kMicrosecond)
      ->UseRealTime();
  if (s->key.lookUp)
    benchmark::RegisterBenchmark((base + "lookup").c_str(), lookUpBench, s)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark((base + "sqlite").c_str(), sqliteBench, s)->Unit(benchmark::kMicrosecond);
  if (s->key.grep && !s->key.grepPattern.isEmpty())
    benchmark::RegisterBenchmark((base + "grep").c_str(), grepBench, s)
        ->Unit(benchmark::kMicrosecond)
        ->UseRealTime();
}

void fail(const QString& why) {
  std::fprintf(stderr, "%s\n", qPrintable(why));
  // Only marks the run; runAll turns the mark into exit status 1.
  failed() = true;
}

int runAll(int& argc, char** argv) {
  // Initialize removes the benchmark library's own flags from argc and argv.
  benchmark::Initialize(&argc, argv);
  // Uses the tabular console format when stdout is not a terminal.
  TableReporter reporter(isatty(1) ? benchmark::ConsoleReporter::OO_Defaults
                                   : benchmark::ConsoleReporter::OO_Tabular);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  printTable();
  // A wrong answer reaches this result through SkipWithError, which marks its run as an error;
  // fail() sets the same flag.
  return failed() ? 1 : 0;
}

}  // namespace lookupbench
