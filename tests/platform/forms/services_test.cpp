// Message boxes, file dialogs, timers, waiting and menus.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractProxyModel>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLineEdit>
#include <QListView>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>

#include "QtPrint.h"
#include "platform/forms/Clock.h"
#include "platform/forms/CommonDialog.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Events.h"
#include "platform/forms/Form.h"
#include "platform/forms/Menu.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Timer.h"

namespace {

TEST(MsgBoxTest, TheResponderAnswersAndRecordsEveryQuestion) {
  // The scripted responder gives its queued answers in order, one per msgBox call, and records
  // each call's prompt, style and title.
  forms::ScriptedMsgBox box({forms::vbNo});
  EXPECT_EQ(forms::msgBox(QString::fromUtf8("設定都道府県を変更しますか？"), forms::vbYesNo, "Tavimo"),
            forms::vbNo);
  // Out of answers: the default button.
  EXPECT_EQ(forms::msgBox("save?", forms::vbYesNoCancel + forms::vbDefaultButton3), forms::vbCancel);
  // No style given means vbOKOnly, so the default answer is vbOK; with no title, the recorded
  // title is the application name.
  EXPECT_EQ(forms::msgBox("done"), forms::vbOK);
  ASSERT_EQ(box.asked().size(), 3u);
  EXPECT_EQ(box.asked()[0].prompt, QString::fromUtf8("設定都道府県を変更しますか？"));
  // The recorded buttons are the style exactly as passed, here vbYesNo with no default-button
  // bits.
  EXPECT_EQ(box.asked()[0].buttons, forms::vbYesNo);
  EXPECT_EQ(box.asked()[0].title, "Tavimo");
  EXPECT_EQ(box.asked()[2].title, QCoreApplication::applicationName());
}

TEST(MsgBoxTest, ButtonSetsOfEachStyle) {
  using V = std::vector<int>;
  // Icon flags added to a style (vbQuestion, vbExclamation) leave its button set unchanged.
  const std::vector<std::pair<int, V>> cases = {
      {forms::vbOKOnly, V{forms::vbOK}},
      {forms::vbOKCancel + forms::vbQuestion, V{forms::vbOK, forms::vbCancel}},
      {forms::vbYesNo + forms::vbExclamation, V{forms::vbYes, forms::vbNo}},
      {forms::vbYesNoCancel, V{forms::vbYes, forms::vbNo, forms::vbCancel}},
  };
  for (auto& [style, buttons] : cases) EXPECT_EQ(forms::msgBoxButtons(style), buttons) << style;
  // vbDefaultButton2 picks the second button of the set: No in Yes/No.
  EXPECT_EQ(forms::msgBoxDefaultButton(forms::vbYesNo + forms::vbDefaultButton2), forms::vbNo);
}

// A message box has a title and a close button, no minimise or maximise button.
TEST(MsgBoxTest, TheBoxHasNoMinimiseOrMaximiseButton) {
  bool framed = false;
  // A zero-delay timer fires only once msgBox's modal loop is running, so activeModalWidget() is
  // the box; rejecting a vbOKOnly box still yields vbOK.
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    framed = forms::hasNoMinMaxButtons(*box);
    box->reject();
  });
  EXPECT_EQ(forms::msgBox(QString::fromUtf8("削除しますか？"), forms::vbOKOnly, "Tavimo"), forms::vbOK);
  EXPECT_TRUE(framed);
  // A box of a window leaves the window's controls drawn on it: a native
  // control would take the presses meant for what lies under it.
  forms::Form owner;
  QWidget* control = new QWidget(&owner);
  owner.show();
  // A dialog owned by a shown form: stripping its buttons must give neither it nor the form's
  // controls a native window.
  QDialog box(&owner);
  forms::withoutMinMaxButtons(box);
  EXPECT_TRUE(forms::hasNoMinMaxButtons(box));
  // An internalWinId of 0 means the owner's plain child widget stayed non-native.
  EXPECT_EQ(control->internalWinId(), 0u);
  EXPECT_FALSE(box.testAttribute(Qt::WA_NativeWindow));
  // The fixed borders of the windows likewise (the fixed single one of the
  // print set-up, the prefecture chooser and the manual too); the sizable one
  // keeps its buttons.
  for (int border :
       {forms::vbFixedSingle, forms::vbFixedDialog, forms::vbFixedToolWindow, forms::vbSizable}) {
    // Every fixed border drops the minimise and maximise buttons; only vbSizable keeps them.
    forms::Form form;
    form.setBorderStyle(border);
    EXPECT_EQ(forms::hasNoMinMaxButtons(form), border != forms::vbSizable) << border;
  }
}

// The file dialog's list in Japanese whatever the system's locale: its dates as
// 2026/12/15 03:04, its columns as wide as what they show.
TEST(CommonDialogTest, TheDialogsListIsInJapanese) {
  QTemporaryDir dir;
  QFile member(dir.filePath("members.csv"));
  ASSERT_TRUE(member.open(QIODevice::WriteOnly));
  // 1500 bytes gives the size column a value to compare with the Japanese-formatted size.
  member.write(QByteArray(1500, 'x'));
  member.close();
  const QDateTime modified = QFileInfo(member).lastModified();
  QFileDialog dialog;
  forms::prepareFileDialog(dialog);
  dialog.setDirectory(dir.path());
  QAbstractItemModel* list = dialog.proxyModel();
  ASSERT_NE(list, nullptr);
  auto* files = qobject_cast<QFileSystemModel*>(dialog.proxyModel()->sourceModel());
  ASSERT_NE(files, nullptr);
  QModelIndex row;
  // QFileSystemModel fills in asynchronously, so events are processed in 10 ms slices, up to 200
  // times, until the file's row appears in the proxy.
  for (int i = 0; i < 200 && !row.isValid(); ++i) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    row = dialog.proxyModel()->mapFromSource(files->index(dir.filePath("members.csv")));
  }
  ASSERT_TRUE(row.isValid());
  // In the proxy, column 3 holds the modified date and column 1 the size.
  EXPECT_EQ(list->index(row.row(), 3, row.parent()).data().toString(),
            modified.toString(QStringLiteral("yyyy/MM/dd HH:mm")));
  EXPECT_EQ(list->index(row.row(), 1, row.parent()).data().toString(),
            QLocale(QLocale::Japanese).formattedDataSize(1500, 1, QLocale::DataSizeTraditionalFormat));
  auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
  ASSERT_NE(view, nullptr);
  // Columns 1 to 3 (size, type, date) size themselves to what they show.
  for (int c = 1; c <= 3; ++c) EXPECT_EQ(view->header()->sectionResizeMode(c), QHeaderView::ResizeToContents);
  // Its rows a finger's height, as details and as a list.
  EXPECT_GE(view->sizeHintForIndex(row).height(), forms::kFingerPixels);
  auto* asList = dialog.findChild<QListView*>(QStringLiteral("listView"));
  ASSERT_NE(asList, nullptr);
  EXPECT_GE(asList->sizeHintForIndex(row).height(), forms::kFingerPixels);
}

// Every target of the file dialog is a finger's size: its tool buttons (back,
// forward, up, new folder, list, details), its buttons, boxes and choosers.
TEST(CommonDialogTest, EveryTargetOfTheDialogIsAFingersSize) {
  QFileDialog dialog;
  forms::prepareFileDialog(dialog);
  dialog.show();
  QApplication::processEvents();
  int tools = 0;
  // Only visible buttons, combo boxes and line edits are measured; tool buttons must be a finger
  // wide as well as high.
  for (QWidget* target : dialog.findChildren<QWidget*>()) {
    if (!target->isVisible()) continue;
    const bool tool = qobject_cast<QToolButton*>(target);
    if (!tool && !qobject_cast<QAbstractButton*>(target) && !qobject_cast<QComboBox*>(target) &&
        !qobject_cast<QLineEdit*>(target))
      continue;
    // A combo box's own line edit is skipped; the combo box around it is measured instead.
    if (qobject_cast<QLineEdit*>(target) && qobject_cast<QComboBox*>(target->parentWidget())) continue;
    tools += tool;
    EXPECT_GE(target->height(), forms::kFingerPixels)
        << target->metaObject()->className() << " " << target->objectName().toStdString();
    if (tool) {
      EXPECT_GE(target->width(), forms::kFingerPixels) << target->objectName().toStdString();
    }
  }
  // The bool adds 1 per visible tool button, and at least 5 of them must be on show.
  EXPECT_GE(tools, 5);
  // The places beside the list and the columns' heads (a tap sorts by one).
  auto* places = dialog.findChild<QListView*>(QStringLiteral("sidebar"));
  ASSERT_NE(places, nullptr);
  ASSERT_GT(places->model()->rowCount(), 0);
  // The height of the sidebar's first place stands for all its rows.
  EXPECT_GE(places->sizeHintForRow(0), forms::kFingerPixels);
  auto* details = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
  ASSERT_NE(details, nullptr);
  EXPECT_GE(details->header()->height(), forms::kFingerPixels);
}

TEST(CommonDialogTest, TheRequestCarriesTheFilterAndTheAnswerSetsTheFileName) {
  // The scripted dialogs answer in order: the first request chooses the path, the second is
  // cancelled; every request is recorded.
  forms::ScriptedFileDialog dialogs;
  dialogs.choose("/home/user/members.csv");
  dialogs.cancel();
  forms::CommonDialog dialog;
  dialog.setFilter(QString::fromUtf8(
      "すべてのファイル (*.*)|*.*|テキスト ファイル (*.csv)|*.csv|バッチ ファイル (*.txt)|*.txt"));
  // Index 2 picks the second name|pattern pair of the filter, whose pattern sits at position 1 of
  // filterPatterns.
  dialog.setFilterIndex(2);
  dialog.setInitDir("/home/user");
  dialog.setFlags(forms::cdlOFNHideReadOnly);
  dialog.setCancelError(true);
  EXPECT_TRUE(dialog.showOpen());
  EXPECT_EQ(dialog.fileName(), "/home/user/members.csv");
  // fileTitle() is the chosen path without its directory.
  EXPECT_EQ(dialog.fileTitle(), "members.csv");
  EXPECT_FALSE(dialog.cancelled());

  // With cancelError set, a cancel makes showSave() return false and sets error() to cdlCancel,
  // while fileName() keeps the previous choice.
  EXPECT_FALSE(dialog.showSave());
  EXPECT_TRUE(dialog.cancelled());
  EXPECT_EQ(dialog.error(), forms::cdlCancel);
  EXPECT_EQ(dialog.fileName(), "/home/user/members.csv");

  ASSERT_EQ(dialogs.asked().size(), 2u);
  const forms::FileDialogRequest& asked = dialogs.asked()[0];
  EXPECT_FALSE(asked.save);
  EXPECT_TRUE(dialogs.asked()[1].save);
  EXPECT_EQ(asked.filterNames.size(), 3);
  EXPECT_EQ(asked.filterPatterns.value(1), "*.csv");
  EXPECT_EQ(asked.filterIndex, 2);
  EXPECT_EQ(asked.initDir, "/home/user");
  EXPECT_EQ(asked.flags, forms::cdlOFNHideReadOnly);
}

TEST(CommonDialogTest, CancelWithoutCancelErrorReportsNoError) {
  // With no answers queued, the scripted dialog cancels; without cancelError, error() stays 0.
  forms::ScriptedFileDialog dialogs;
  forms::CommonDialog dialog;
  EXPECT_FALSE(dialog.showOpen());
  EXPECT_TRUE(dialog.cancelled());
  EXPECT_EQ(dialog.error(), 0);
}

TEST(TimerTest, SettingTheIntervalOfARunningTimerRestartsItsCount) {
  forms::clock::Scoped realClock(false);
  forms::Timer timer;
  int ticks = 0;
  QObject::connect(&timer, &forms::Timer::Tick, [&] {
    ++ticks;
    // The handler stops the timer, so at most one tick can be counted.
    timer.setInterval(0);  // one-shot use: stop itself
    timer.setEnabled(false);
  });
  // Re-arming every 50 ms keeps a 400 ms tick from arriving, although far more
  // than 400 ms pass in all. The margins hold on a busy machine.
  QElapsedTimer clock;
  clock.start();
  timer.setInterval(400);
  timer.setEnabled(true);
  // Each setInterval(400) about every 50 ms restarts the count, so none of the 400 ms spans
  // completes in the 700 ms loop.
  while (clock.elapsed() < 700) {
    forms::WaitSeconds(0.05);
    timer.setInterval(400);
  }
  EXPECT_EQ(ticks, 0);
  // Once the re-arming stops, the test waits up to 100 × 50 ms = 5 s for the single tick.
  for (int i = 0; i < 100 && ticks == 0; ++i) forms::WaitSeconds(0.05);
  EXPECT_EQ(ticks, 1);
  EXPECT_FALSE(timer.isRunning());
}

TEST(TimerTest, IntervalZeroKeepsTheTimerIdle) {
  forms::clock::Scoped realClock(false);
  forms::Timer timer;
  int ticks = 0;
  QObject::connect(&timer, &forms::Timer::Tick, [&] { ++ticks; });
  // An interval of 0 keeps an enabled timer from ticking or reporting that it runs.
  timer.setInterval(0);
  timer.setEnabled(true);
  forms::WaitSeconds(0.03);
  EXPECT_EQ(ticks, 0);
  EXPECT_FALSE(timer.isRunning());
}

TEST(WaitTest, WaitingRunsOtherHandlersAndMayNest) {
  forms::clock::Scoped realClock(false);
  QStringList log;
  // The timer fires 10 ms into the outer 80 ms wait; its handler's own 30 ms wait nests inside
  // that wait. Both log lines must be written before the outer wait returns, and the wait still
  // lasts its full time, with 79 ms allowing for rounding.
  QTimer::singleShot(10, [&] {
    log << "outer handler";
    forms::WaitSeconds(0.03);  // a handler that waits itself
    log << "outer handler done";
  });
  QElapsedTimer clock;
  clock.start();
  forms::WaitSeconds(0.08);
  EXPECT_GE(clock.elapsed(), 79);
  EXPECT_EQ(log, (QStringList{"outer handler", "outer handler done"}));

  bool ran = false;
  // doEvents() runs a zero-delay timer that is already pending.
  QTimer::singleShot(0, [&] { ran = true; });
  forms::doEvents();
  EXPECT_TRUE(ran);
}

TEST(MenuTest, PopupRunsTheChosenItemAndKeepsEnabledBetweenOpenings) {
  forms::Form form;
  forms::Menu menus("Menus", &form);
  forms::Menu* modify = menus.addItem(QString::fromUtf8("修正(&M)"));
  menus.addItem("-");
  forms::Menu* insert = menus.addItem(QString::fromUtf8("一行挿入(&I)"));
  QStringList clicked;
  QObject::connect(modify, &forms::Menu::Click, [&] { clicked << "modify"; });
  QObject::connect(insert, &forms::Menu::Click, [&] { clicked << "insert"; });
  insert->setEnabled(false);

  // Each popup picks the next scripted caption: first the disabled insert (no Click), then modify;
  // the third popup, with no caption left, is dismissed.
  forms::ScriptedPopup popup({QString::fromUtf8("一行挿入(&I)"), QString::fromUtf8("修正(&M)")});
  form.popupMenu(menus);  // a disabled item does nothing
  form.popupMenu(menus);
  form.popupMenu(menus);  // dismissed
  EXPECT_EQ(clicked, QStringList{"modify"});
  ASSERT_EQ(popup.shown().size(), 3u);
  // Each opening records every item's enabled state, the separator's included; insert stays
  // disabled across openings.
  EXPECT_EQ(popup.shown()[2].enabled, (std::vector<bool>{true, true, false}));
  // The caption "-" makes a separator item.
  EXPECT_TRUE(menus.items()[1]->isSeparator());
}

TEST(MenuTest, TheQtMenuMirrorsTheItems) {
  forms::Menu menus("Menus");
  menus.addItem("&A");
  menus.addItem("-");
  forms::Menu* hidden = menus.addItem("&B");
  hidden->setVisible(false);
  forms::Menu* off = menus.addItem("&C");
  off->setEnabled(false);
  QMenu* shown = menus.qmenu();
  // The hidden B is left out of the QMenu, so its four items give three actions: A, the separator
  // and C.
  ASSERT_EQ(shown->actions().size(), 3);
  EXPECT_TRUE(shown->actions()[1]->isSeparator());
  EXPECT_FALSE(shown->actions()[2]->isEnabled());
  // itemOf() maps a QMenu action back to the Menu item it mirrors.
  EXPECT_EQ(menus.itemOf(shown->actions()[2]), off);
}

}  // namespace
