#include "bench/LookUpBench.h"

#include "platform/flexgrid/FlexGrid.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <QTemporaryDir>
#include <QTextStream>
#include <QWidget>

#include <cstdio>
#include <map>
#include <optional>
#include <stdexcept>

namespace lookupbench {

// ---- Where the data is ---------------------------------------------------------

QString inABuild(const QString& relative) {
  for (const QString& build : {QStringLiteral(TAVIMO_BINARY_DIR), QStringLiteral(TAVIMO_SOURCE_DIR "/build")})
    if (QFileInfo::exists(build + relative)) return build + relative;
  return QStringLiteral(TAVIMO_BINARY_DIR) + relative;
}

QString npmPackage(const QString& name) {
  QFile pins(QStringLiteral(TAVIMO_SOURCE_DIR "/data/src/npm-packages.txt"));
  if (!pins.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
  QTextStream in(&pins);
  while (!in.atEnd()) {
    const QStringList f = in.readLine().split(u' ', Qt::SkipEmptyParts);
    if (f.size() < 2 || f[0] != name) continue;
    const QString folder = inABuild(QStringLiteral("/npm-cache/%1-%2/package").arg(name, f[1]));
    return QFileInfo(folder).isDir() ? folder : QString();
  }
  return {};
}

QString afterPrefix(const QString& prefix) {
  QString end = prefix;
  if (!end.isEmpty()) end.back() = QChar(end.back().unicode() + 1);
  return end;
}

QStringList gridColumn(const QWidget* control, const QString& gridName, int column) {
  const auto* grid = control ? control->findChild<flexgrid::FlexGrid*>(gridName) : nullptr;
  QStringList rows;
  if (!grid || !grid->visible()) return rows;
  for (int r = 0; r < grid->rows(); ++r) rows << grid->textMatrix(r, column);
  return rows;
}

// ---- SQLite ------------------------------------------------------------------------

namespace {
[[noreturn]] void sqlFailed(sqlite3* db, const QString& what) {
  throw std::runtime_error(
      QStringLiteral("SQLite: %1: %2").arg(what, QString::fromUtf8(sqlite3_errmsg(db))).toStdString());
}
}  // namespace

Sql::Sql() {
  if (sqlite3_open(":memory:", &db_) != SQLITE_OK) sqlFailed(db_, QStringLiteral("open"));
}

Sql::~Sql() { sqlite3_close(db_); }

void Sql::exec(const QString& sql) {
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
  sqlite3_reset(stmt_);
  for (int i = 0; i < params.size(); ++i) {
    if (params[i].isNull()) {
      sqlite3_bind_null(stmt_, i + 1);
      continue;
    }
    const QByteArray utf8 = params[i].toUtf8();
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
      row += QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt_, c)),
                               sqlite3_column_bytes(stmt_, c));
    }
    out << row;
  }
  if (rc != SQLITE_DONE) sqlFailed(sqlite3_db_handle(stmt_), QStringLiteral("step"));
  return out;
}

void Sql::Statement::run(const QStringList& params) {
  bind(params);
  if (sqlite3_step(stmt_) != SQLITE_DONE) sqlFailed(sqlite3_db_handle(stmt_), QStringLiteral("insert"));
}

// ---- grep ------------------------------------------------------------------------

namespace {
QTemporaryDir& grepFolder() {
  static QTemporaryDir dir;
  return dir;
}
}  // namespace

GrepText::GrepText(const QString& name) : path_(grepFolder().filePath(name + QStringLiteral(".txt"))) {}

GrepText::~GrepText() = default;

void GrepText::finish() {
  QFile f(path_);
  if (!f.open(QIODevice::WriteOnly)) return;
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
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  char* argv[] = {const_cast<char*>("grep"),
                  const_cast<char*>("-c"),
                  const_cast<char*>("-e"),
                  const_cast<char*>(pat.constData()),
                  const_cast<char*>(file.constData()),
                  nullptr};
  char lc[] = "LC_ALL=C";
  char* env[] = {lc, nullptr};
  pid_t pid = 0;
  const bool started = posix_spawnp(&pid, "grep", &actions, nullptr, argv, env) == 0;
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  char buffer[64] = {};
  ssize_t n = 0, got;
  while (started && n < ssize_t(sizeof buffer - 1) &&
         (got = read(out[0], buffer + n, sizeof buffer - 1 - n)) > 0)
    n += got;
  close(out[0]);
  if (!started) return -1;
  int status = 0;
  waitpid(pid, &status, 0);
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
    QString why = missing(sqlite, control, "rows of SQLite's answer not listed");
    const QString extra = missing(control, sqlite, "rows listed that SQLite's answer lacks");
    if (!extra.isEmpty()) why += (why.isEmpty() ? QString() : QStringLiteral("; ")) + extra;
    return why;
  };
}

Check coversSqlite() {
  return [](const QStringList& control, const QStringList& sqlite) {
    return missing(sqlite, control, "rows of SQLite's answer not listed");
  };
}

Check within(std::shared_ptr<const QStringList> universe) {
  return [universe](const QStringList& control, const QStringList&) {
    return missing(control, *universe, "rows listed that the source does not have");
  };
}

Check allOf(std::vector<Check> checks) {
  return [checks](const QStringList& control, const QStringList& sqlite) {
    for (const Check& c : checks)
      if (QString why = c(control, sqlite); !why.isEmpty()) return why;
    return QString();
  };
}

// ---- Keys and the table ------------------------------------------------------------

namespace {

struct Figures {
  double us[3] = {-1, -1, -1};  // control, SQLite, grep
  int rows[3] = {-1, -1, -1};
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

const char* const kKinds[3] = {"control", "sqlite", "grep"};

double microseconds(const benchmark::BenchmarkReporter::Run& run) {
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
      if (run.run_type != Run::RT_Iteration) continue;
      if (run.error_occurred) failed() = true;
      // <group>/<key>/<kind>, and what the library adds after it ("/real_time").
      const QStringList parts = QString::fromStdString(run.benchmark_name()).split(u'/');
      int at = -1;
      for (int i = int(parts.size()) - 1; i > 0 && at < 0; --i)
        for (const char* kind : kKinds)
          if (parts[i] == QLatin1String(kind)) at = i;
      if (at < 0) continue;
      const QString id = parts.mid(0, at).join(u'/');
      if (!figures().count(id)) continue;
      Figures& f = figures()[id];
      const QString kind = parts[at];
      for (int k = 0; k < 3; ++k) {
        if (kind != QLatin1String(kKinds[k])) continue;
        if (run.error_occurred) {
          f.error = QString::fromStdString(run.error_message);
          continue;
        }
        f.us[k] = microseconds(run);
        if (auto it = run.counters.find("rows"); it != run.counters.end()) f.rows[k] = int(it->second.value);
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }
};

QString figure(double us) {
  if (us < 0) return QStringLiteral("-");
  return us >= 100 ? QString::number(us, 'f', 0) : QString::number(us, 'f', 1);
}

void printTable() {
  std::printf(
      "\n| look-up | key | rows (control / SQLite / grep) | control µs | SQLite µs | grep µs | control ÷ "
      "SQLite |\n");
  std::printf("|---|---|---|---:|---:|---:|---:|\n");
  for (const QString& id : keyOrder()) {
    const Figures& f = figures()[id];
    if (f.us[0] < 0 && f.us[1] < 0 && f.us[2] < 0 && f.error.isEmpty()) continue;  // not run
    auto rows = [&](int k) { return f.rows[k] < 0 ? QStringLiteral("-") : QString::number(f.rows[k]); };
    const QString ratio =
        f.us[0] > 0 && f.us[1] > 0 ? QString::number(f.us[0] / f.us[1], 'f', 2) : QStringLiteral("-");
    std::printf("| %s | %s | %s / %s / %s | %s | %s | %s | %s |\n", qPrintable(id.section(u'/', 0, 0)),
                qPrintable(id.section(u'/', 1)), qPrintable(rows(0)), qPrintable(rows(1)),
                qPrintable(rows(2)), qPrintable(figure(f.us[0])), qPrintable(figure(f.us[1])),
                qPrintable(figure(f.us[2])),
                qPrintable(f.error.isEmpty() ? ratio : QStringLiteral("FAILED: ") + f.error));
  }
}

struct Shared {
  Key key;
  std::optional<QStringList> sqliteAnswer;
  const QStringList& answer() {
    if (!sqliteAnswer) sqliteAnswer = key.sqlite();
    return *sqliteAnswer;
  }
};

void controlBench(benchmark::State& state, std::shared_ptr<Shared> s) {
  const Key& k = s->key;
  QStringList sqliteRows;
  try {
    sqliteRows = s->answer();
  } catch (const std::exception& e) {
    state.SkipWithError(e.what());
    return;
  }
  if (k.prepare) k.prepare();
  k.control();  // the first call: what it shows is checked before any is timed
  const QStringList shown = k.controlAnswer();
  QString why = k.check(shown, sqliteRows);
  if (why.isEmpty() && shown.isEmpty() && !sqliteRows.isEmpty()) why = QStringLiteral("nothing listed");
  if (!why.isEmpty()) {
    const std::string text = ("wrong answer: " + why).toStdString();
    state.SkipWithError(text.c_str());
    return;
  }
  for (auto _ : state) k.control();
  state.counters["rows"] = double(shown.size());
}

void sqliteBench(benchmark::State& state, std::shared_ptr<Shared> s) {
  QStringList rows;
  try {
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
  figures()[id];
  const std::string base = id.toStdString() + "/";
  benchmark::RegisterBenchmark((base + "control").c_str(), controlBench, s)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark((base + "sqlite").c_str(), sqliteBench, s)->Unit(benchmark::kMicrosecond);
  if (s->key.grep && !s->key.grepPattern.isEmpty())
    benchmark::RegisterBenchmark((base + "grep").c_str(), grepBench, s)
        ->Unit(benchmark::kMicrosecond)
        ->UseRealTime();
}

void fail(const QString& why) {
  std::fprintf(stderr, "%s\n", qPrintable(why));
  failed() = true;
}

int runAll(int& argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  TableReporter reporter(isatty(1) ? benchmark::ConsoleReporter::OO_Defaults
                                   : benchmark::ConsoleReporter::OO_Tabular);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  printTable();
  return failed() ? 1 : 0;
}

}  // namespace lookupbench
