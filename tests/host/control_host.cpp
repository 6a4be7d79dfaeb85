// Hosts one control by class name in a window of its own, and drives it from the
// command line as a host window would.
//
//   tavimo_control_host [--class NAME] [--set PROPERTY=VALUE]...
//                       [--call METHOD=ARG,ARG,...]... [--pick ROW|empty]... [--grid]
//                       [--shot FILE.png] [--quit]
//
// Without --class it hosts the calendar. The property sets run first, in order;
// then the calls and picks, in order. --call METHOD runs a method without
// arguments; METHOD= with one empty argument; the arguments are texts, split at
// every ",", and reach the method converted to its declared parameter types.
// --pick ROW clicks that row of the control's pick grid, as the user would;
// --pick empty clicks the grid's empty part, under its last row.
//
// Printed on standard output, in the order it happens:
//   > METHOD(ARG, ...)          before each call (> pick ROW before each pick)
//   EVENT(ARG, ...)             every event the control raises, with its arguments
//   = RESULT                    a call's result, when it has one
//   & PARAM = VALUE             every by-reference argument the call changed
//   grid: ...                   with --grid, after each call or pick: the rows the
//                               control's pick grid shows (every column, "|"
//                               between them; rows in blue marked [blue]), or
//                               "grid: hidden"
// With --shot the window is saved to the file once it is on screen (after the
// calls), and the program ends. With --quit it ends after its calls. --help
// prints the usage and ends.
#include <QApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstring>

#include "platform/automation/ControlSite.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/forms/Fonts.h"
#include "support/GridCells.h"
#include "support/GridMouse.h"

using namespace automation;

namespace {

// The row of a pick on the grid's empty part.
constexpr int kEmptyPart = -1;

struct Step {
  enum Kind { Call, Pick } kind;
  QString name;
  QStringList args;
  int row = 0;
};

const char kUsage[] =
    "usage: tavimo_control_host [--class NAME] [--set PROPERTY=VALUE]...\n"
    "                           [--call METHOD=ARG,ARG,...]... [--pick ROW|empty]... [--grid]\n"
    "                           [--shot FILE.png] [--quit] [--help]\n"
    "\n"
    "Hosts one control by class name (without --class the calendar,\n"
    "Dravel.Calender41OCX) in a window and drives it as a host window would.\n"
    "\n"
    "  --class NAME          the control's class, e.g. Pelorin.SetAddress6\n"
    "  --set PROPERTY=VALUE  sets a property; the sets run first, in order\n"
    "  --call METHOD=ARGS    calls a method; the arguments are texts split at \",\"\n"
    "                        (METHOD alone: no arguments; METHOD=: one empty one)\n"
    "  --pick ROW            clicks that row of the control's pick grid\n"
    "  --pick empty          clicks the pick grid's empty part, under its last row\n"
    "  --grid                prints the rows the pick grid shows after each call or pick\n"
    "  --shot FILE.png       saves the window to the file once it shows, then ends\n"
    "  --quit                ends after the calls\n"
    "  --help                prints this and ends\n"
    "\n"
    "Printed, in the order it happens: \"> METHOD(ARGS)\" before each call,\n"
    "\"EVENT(ARGS)\" for every event, \"= RESULT\" for a call's result,\n"
    "\"& PARAM = VALUE\" for every by-reference argument a call changed.\n";

void out(const QString& line) {
  std::printf("%s\n", qPrintable(line));
  std::fflush(stdout);
}

QString joined(const Args& args) {
  QStringList texts;
  for (const Variant& v : args) texts << v.toString();
  return texts.join(QStringLiteral(", "));
}

// The control's pick grid: the first of its grids that is meant to pop up
// (shown now, or the first one at all when none shows).
flexgrid::FlexGrid* pickGridOf(Control* control) {
  const auto grids = control->findChildren<flexgrid::FlexGrid*>();
  for (flexgrid::FlexGrid* g : grids)
    if (g->visible()) return g;
  return nullptr;
}

void printGrid(Control* control) {
  flexgrid::FlexGrid* g = pickGridOf(control);
  if (!g) {
    out(QStringLiteral("grid: hidden"));
    return;
  }
  out(QStringLiteral("grid: %1 rows").arg(g->rows()));
  for (int r = 0; r < g->rows(); ++r) {
    QStringList cells;
    bool blue = false;
    for (int c = 0; c < g->cols(); ++c) {
      cells << g->textMatrix(r, c);
      if (!g->textMatrix(r, c).isEmpty() && cellForeColorAt(g, r, c) == 0xFF0000) blue = true;
    }
    while (!cells.isEmpty() && cells.last().isEmpty()) cells.removeLast();
    out(QStringLiteral("  %1: %2%3")
            .arg(r)
            .arg(cells.join(QStringLiteral(" | ")), blue ? QStringLiteral("  [blue]") : QString()));
  }
}

// A left click in the middle of a row's widest cell, as the user makes it.
void clickRow(flexgrid::FlexGrid* g, int row) {
  if (row < 0 || row >= g->rows()) return;
  g->setTopRow(row);
  int widest = 0;
  for (int c = 1; c < g->cols(); ++c)
    if (g->colWidth(c) > g->colWidth(widest)) widest = c;
  clickGridCell(g, row, widest);
}

// A left click on the grid's empty part, half-way between its last row and its
// bottom edge; false when the rows fill the grid.
bool clickEmptyPart(flexgrid::FlexGrid* g) {
  QWidget* vp = g->viewport();
  const int rowsEnd = g->rows() > 0 ? pixelsOf(g->rowPos(g->rows() - 1) + g->rowHeight(g->rows() - 1)) : 0;
  const QPoint inGrid = vp->mapTo(g, QPoint(0, 0));
  const int end = rowsEnd - inGrid.y();
  if (end + 4 >= vp->height()) return false;
  clickGridViewport(g, QPointF(vp->width() / 3.0, (end + vp->height()) / 2.0));
  return true;
}

void runCall(ControlSite& site, const Step& step) {
  Args args;
  for (const QString& a : step.args) args << Variant(a);
  const Args given = args;
  out(QStringLiteral("> %1(%2)").arg(step.name, joined(args)));
  Status status = Status::Ok;
  const Variant result = site.call(step.name, args, &status);
  if (status != Status::Ok) {
    out(QStringLiteral("! %1: %2").arg(step.name, QString::fromLatin1(statusText(status))));
    return;
  }
  if (!result.isEmpty()) out(QStringLiteral("= %1").arg(result.toString()));
  const ClassInfo* info = site.classInfo();
  const MemberInfo* member = info ? info->find(step.name, MemberKind::Method) : nullptr;
  for (qsizetype i = 0; member && i < member->params.size() && i < args.size(); ++i)
    if (member->params[i].byRef && args[i].toString() != given[i].toString())
      out(QStringLiteral("& %1 = %2").arg(member->params[i].name, args[i].toString()));
}

}  // namespace

int main(int argc, char** argv) {
  // The usage needs no window: it is answered before the application starts.
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
      std::fputs(kUsage, stdout);
      return 0;
    }
  QApplication app(argc, argv);
  forms::installDefaultFont();
  QString className = QStringLiteral("Dravel.Calender41OCX");
  QString shot;
  bool showGrid = false, quit = false;
  QList<QPair<QString, QString>> sets;
  QList<Step> steps;
  const QStringList args = app.arguments();
  for (int i = 1; i < args.size(); ++i) {
    if (args[i] == "--class" && i + 1 < args.size())
      className = args[++i];
    else if (args[i] == "--shot" && i + 1 < args.size())
      shot = args[++i];
    else if (args[i] == "--grid")
      showGrid = true;
    else if (args[i] == "--quit")
      quit = true;
    else if (args[i] == "--set" && i + 1 < args.size()) {
      const QString kv = args[++i];
      const qsizetype eq = kv.indexOf(u'=');
      if (eq > 0) sets.append({kv.left(eq), kv.mid(eq + 1)});
    } else if (args[i] == "--call" && i + 1 < args.size()) {
      const QString call = args[++i];
      const qsizetype eq = call.indexOf(u'=');
      Step s{Step::Call, eq < 0 ? call : call.left(eq), {}};
      if (eq >= 0) s.args = call.mid(eq + 1).split(u',');
      steps.append(s);
    } else if (args[i] == "--pick" && i + 1 < args.size()) {
      const QString row = args[++i];
      steps.append(Step{Step::Pick, {}, {}, row == u"empty" ? kEmptyPart : row.toInt()});
    } else {
      std::fprintf(stderr, "unknown or incomplete option: %s\n%s", qPrintable(args[i]), kUsage);
      return 2;
    }
  }

  QWidget window;
  window.setWindowTitle(QStringLiteral("Tavimo"));
  ControlSite site(&window, className, QStringLiteral("Control1"));
  site.move(300, 300);
  if (const ClassInfo* info = site.classInfo()) {
    for (const MemberInfo& m : info->members) {
      if (m.kind != MemberKind::Event) continue;
      const QString name = m.name;
      site.bindEvent(name, [name](Args& a) { out(QStringLiteral("%1(%2)").arg(name, joined(a))); });
    }
  }
  site.bindEvent(QStringLiteral("Click"), [&site](Args&) {
    out(QStringLiteral("Click: pDate1 = %1").arg(site.getProperty(QStringLiteral("pDate1")).toString()));
  });
  for (const auto& [name, value] : sets) site.setProperty(name, Variant(value));
  window.resize(int(pixelsOf(site.width() + 600)), int(pixelsOf(site.height() + 600)));
  window.show();
  QApplication::processEvents();

  if (Control* control = site.control()) {
    for (const Step& step : steps) {
      if (step.kind == Step::Call) {
        runCall(site, step);
      } else {
        out(step.row == kEmptyPart ? QStringLiteral("> pick empty")
                                   : QStringLiteral("> pick %1").arg(step.row));
        if (flexgrid::FlexGrid* g = pickGridOf(control)) {
          if (step.row != kEmptyPart)
            clickRow(g, step.row);
          else if (!clickEmptyPart(g))
            out(QStringLiteral("! no empty part: the rows fill the grid"));
        } else {
          out(QStringLiteral("! no grid on show"));
        }
      }
      if (showGrid) printGrid(control);
    }
  }
  // The window grows with the control (a list pops up below it).
  window.resize(std::max(window.width(), int(pixelsOf(site.width() + 600))),
                std::max(window.height(), int(pixelsOf(site.top() + site.height() + 300))));

  if (!shot.isEmpty()) {
    QTimer::singleShot(500, [&] {
      const bool ok = window.grab().save(shot);
      out(QStringLiteral("%1 %2").arg(ok ? "saved" : "could not save", shot));
      app.exit(ok ? 0 : 1);
    });
  } else if (quit) {
    return site.isEmpty() ? 1 : 0;
  }
  return app.exec();
}
