// Hosts one control by class name in a window of its own.
//
//   tavimo_control_host [--class NAME] [--set PROPERTY=VALUE]... [--shot FILE.png]
//
// Without --class it hosts the calendar. Every event the control raises is
// printed with its arguments. With --shot the window is saved to the file once
// it is on screen, and the program ends.
#include <QApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <cstdio>

#include "platform/automation/ControlSite.h"
#include "platform/forms/Fonts.h"

using namespace automation;

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  forms::installDefaultFont();
  QString className = QStringLiteral("Dravel.Calender41OCX");
  QString shot;
  QList<QPair<QString, QString>> sets;
  const QStringList args = app.arguments();
  for (int i = 1; i < args.size(); ++i) {
    if (args[i] == "--class" && i + 1 < args.size()) className = args[++i];
    else if (args[i] == "--shot" && i + 1 < args.size()) shot = args[++i];
    else if (args[i] == "--set" && i + 1 < args.size()) {
      const QString kv = args[++i];
      const qsizetype eq = kv.indexOf(u'=');
      if (eq > 0) sets.append({kv.left(eq), kv.mid(eq + 1)});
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
      site.bindEvent(name, [name](Args& a) {
        QStringList texts;
        for (const Variant& v : a) texts << v.toString();
        std::printf("%s(%s)\n", qPrintable(name), qPrintable(texts.join(", ")));
        std::fflush(stdout);
      });
    }
  }
  site.bindEvent(QStringLiteral("Click"), [&site](Args&) {
    std::printf("Click: pDate1 = %s\n", qPrintable(site.getProperty(QStringLiteral("pDate1")).toString()));
    std::fflush(stdout);
  });
  for (const auto& [name, value] : sets) site.setProperty(name, Variant(value));
  window.resize(int((site.width() + 600) / 15), int((site.height() + 600) / 15));
  window.show();

  if (!shot.isEmpty()) {
    QTimer::singleShot(500, [&] {
      const bool ok = window.grab().save(shot);
      std::printf("%s %s\n", ok ? "saved" : "could not save", qPrintable(shot));
      app.exit(ok ? 0 : 1);
    });
  }
  return app.exec();
}
