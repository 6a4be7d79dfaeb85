/*
 * Every 100 ms of real time, the check looks at the active pop-up, or else the active modal
 * window. When the same one stays active past the limit, it fails the test and closes it. The
 * watch is a child of qApp, so it lasts until the application ends.
 */
#include "support/ModalWatch.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <utility>

namespace {

int limitMs = 30000;

class ModalWatch : public QObject {
 public:
  ModalWatch() : QObject(qApp) {
    // A timer of Qt's own, on the real clock: the tests' clock moves only when
    // a test moves it, and a window left open moves nothing.
    timer_.setInterval(100);
    QObject::connect(&timer_, &QTimer::timeout, this, [this] { check(); });
    timer_.start();
  }

 private:
  void check() {
    QWidget* open = QApplication::activePopupWidget();
    if (!open) open = QApplication::activeModalWidget();
    // A different window, or none, restarts the clock, so the limit counts from when this one
    // became active.
    if (open != watched_) {
      watched_ = open;
      since_.start();
      return;
    }
    if (!open || since_.elapsed() < limitMs) return;
    ADD_FAILURE() << "A " << (QApplication::activePopupWidget() == open ? "pop-up menu" : "modal window")
                  << " (" << open->metaObject()->className() << " \"" << open->windowTitle().toStdString()
                  << "\") stayed open " << QString::number(since_.elapsed() / 1000.0, 'f', 1).toStdString()
                  << " s with nothing to answer it; it was closed so that the tests go on.";
    // Cleared so the next tick restarts the clock instead of failing again for the same window.
    watched_ = nullptr;
    if (auto* dialog = qobject_cast<QDialog*>(open))
      dialog->reject();
    else
      open->close();
  }

  QTimer timer_;
  QPointer<QWidget> watched_;
  QElapsedTimer since_;
};

}  // namespace

void installModalWatch() { new ModalWatch; }

// The new limit is read at the next check; the old one is returned so the caller can restore it.
int setModalWatchLimit(int ms) { return std::exchange(limitMs, ms); }
