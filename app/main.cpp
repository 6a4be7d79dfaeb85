// Tavimo: the entry window is the first window; its load and first activation
// set up the program, and closing it ends the program. The working folder is
// the current directory; a second start on a folder that a running program
// uses says so and ends.
#include <QApplication>
#include <QDir>
#include <cstdio>

#include "core/WorkFolderLock.h"
#include "entryform/TavimoMainFrm.h"
#include "platform/forms/Application.h"
#include "platform/forms/MsgBox.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Tavimo"));
  QApplication::setQuitOnLastWindowClosed(false);
  forms::prepareApplication();
  const workfolder::Lock lock(QDir::currentPath());
  if (lock.state() == workfolder::Lock::State::InUse) {
    // Also on the terminal, for a start from a shell.
    std::fprintf(stderr, "Tavimo: %s\n", lock.inUseText().toLocal8Bit().constData());
    std::fflush(stderr);
    forms::msgBox(lock.inUseText(), forms::vbOKOnly | forms::vbExclamation, QStringLiteral("Tavimo"));
    return 1;
  }
  forms::window<TavimoMainFrm>().show();
  return QApplication::exec();
}
