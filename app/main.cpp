// Tavimo: the entry window is the first window; its load and first activation
// set up the program, and closing it ends the program.
#include <QApplication>

#include "entryform/TavimoMainFrm.h"
#include "platform/forms/Application.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Tavimo"));
  QApplication::setQuitOnLastWindowClosed(false);
  forms::prepareApplication();
  forms::window<TavimoMainFrm>().show();
  return QApplication::exec();
}
