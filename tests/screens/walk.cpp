// Walks every window and dialog of the program on a real screen and saves a
// picture of each, for a person to look at: the entry window at its designed
// size, enlarged and maximised, with its keyboards (a drag-out grid open), the
// name look-up's list of a six-kana reading, the address look-up's list of long
// building names and a calendar; the list window with the supplied member file,
// with its keyboard (a drag-out grid open), maximised, and with 10,000 members;
// the prefecture chooser, the manual viewer, the print set-up, the sort and find
// windows; the file dialogs and the messages of saving and ending. Run it in a
// prepared working folder under an X server with a window manager
// (scripts/screenshots does all of that):
//
//   tavimo_screens <folder for the pictures>
//
// It prints one line per picture, and which control has the focus after
// start-up. Nothing here checks pixels: the pictures are for looking.
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <vector>

#include "core/TavimoBas.h"
#include "entryform/Manual3Frm.h"
#include "entryform/PrintFrm.h"
#include "entryform/SelectPrerecFrm.h"
#include "entryform/TavimoMainFrm.h"
#include "memberlist/SearchNameFrm.h"
#include "memberlist/ShowListFrm.h"
#include "memberlist/SortFrm.h"
#include "platform/forms/Application.h"
#include "platform/forms/Events.h"
#include "platform/forms/PictureBox.h"
#include "platform/text/Cp932.h"
#include "support/Twips.h"

namespace {

QString outDir;

// Lets the window manager place and the windows paint.
void settle(int ms = 700) {
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

void save(QWidget* w, const QString& name) {
  QWidget* top = w->window();
  const QRect frame = top->frameGeometry();
  const QPixmap shot = top->screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
  const QString file = QDir(outDir).filePath(name + QStringLiteral(".png"));
  shot.save(file);
  std::printf("%s  %dx%d px  \"%s\"\n", qPrintable(file), frame.width(), frame.height(),
              qPrintable(top->windowTitle()));
  std::fflush(stdout);
}

void shoot(QWidget* w, const QString& name) {
  settle();
  save(w, name);
}

// One modal window the walk expects: its picture's name, and how it is ended
// (by default it is rejected or closed).
struct ModalStep {
  QString name;
  std::function<void(QWidget*)> close;
};

// Runs `open`, which shows modal windows one after another and waits for them;
// each one, once it has painted, is photographed and ended by its step.
void shootModals(const std::function<void()>& open, std::vector<ModalStep> steps) {
  QTimer poll;
  QPointer<QWidget> seen;
  int ticks = 0;
  size_t next = 0;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (next >= steps.size() || !modal || !modal->isVisible()) return;
    if (modal != seen) {
      seen = modal;
      ticks = 0;
      return;
    }
    if (++ticks < 6) return;
    const ModalStep& step = steps[next++];
    save(modal, step.name);
    seen = nullptr;
    if (step.close) {
      step.close(modal);
    } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
      dialog->reject();
    } else {
      modal->close();
    }
  });
  poll.start(100);
  open();
  poll.stop();
  for (size_t i = next; i < steps.size(); ++i) std::printf("%s: not shown\n", qPrintable(steps[i].name));
  settle(200);
}

void shootModal(const QString& name, const std::function<void()>& open) { shootModals(open, {{name, {}}}); }

// Ends a message box by the button whose text starts with `text`.
std::function<void(QWidget*)> answer(const QString& text) {
  return [text](QWidget* modal) {
    for (auto* button : modal->findChildren<QAbstractButton*>()) {
      if (button->text().startsWith(text)) {
        button->click();
        return;
      }
    }
    modal->close();
  };
}

void click(QWidget* target, QPoint at) {
  QMouseEvent press(QEvent::MouseButtonPress, at, target->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QMouseEvent release(QEvent::MouseButtonRelease, at, target->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(target, &press);
  QApplication::sendEvent(target, &release);
}

// Holds a key of a keyboard's letter pad and drags it 30 units right, so that
// its drag-out grid opens; `shot` takes the picture; the release then falls
// beside the grid, where it types nothing.
void dragOut(automation::ControlSite* keyboard, QPointF key, const std::function<void()>& shot) {
  auto* pad =
      keyboard->control() ? keyboard->control()->findChild<forms::PictureBox*>("mkKeyboardPic") : nullptr;
  if (!pad) {
    std::printf("%s: no letter pad\n", qPrintable(keyboard->name()));
    return;
  }
  auto send = [pad](QEvent::Type type, QPointF units, Qt::MouseButton button, Qt::MouseButtons held) {
    const QPointF at = pad->unitsToPixels(units);
    QMouseEvent e(type, at, pad->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(pad, &e);
  };
  send(QEvent::MouseButtonPress, key, Qt::LeftButton, Qt::LeftButton);
  send(QEvent::MouseMove, key + QPointF(30, 0), Qt::NoButton, Qt::LeftButton);
  shot();
  send(QEvent::MouseButtonRelease, key + QPointF(400, 0), Qt::LeftButton, Qt::NoButton);
}

// Kana keys of both letter pads, in pad units: キ opens the two-column grid, カ
// the one-column grid of five rows.
constexpr QPointF kKeyKi(1050, 150), kKeyKa(1050, 50);

// A member file of `count` members: the members of the supplied file `sample`
// over and over, each with its own number.
QString writeMembers(const QString& path, const QString& sample, int count) {
  QFile in(sample);
  QStringList members;
  if (in.open(QIODevice::ReadOnly)) {
    for (const QString& line : cp932::decode(in.readAll()).split(u'\n')) {
      const QString member = line.trimmed();
      if (!member.isEmpty()) members << member.section(u',', 1);
    }
  }
  if (members.isEmpty()) members << QStringLiteral(",,,,,,,,,,,,,,,,,,,");
  QString text;
  for (int i = 1; i <= count; ++i)
    text += QString::number(i) + u',' + members[(i - 1) % members.size()] + QStringLiteral("\r\n");
  QFile f(path);
  if (f.open(QIODevice::WriteOnly)) f.write(cp932::encode(text));
  return path;
}

void fillEntry(TavimoMainFrm& w) {
  w.FuriganaNameTxt->setText(QString::fromUtf16(u"カワバタ　ソウイチロウ"));
  w.KanjiNameTxt->setText(QString::fromUtf16(u"川端　総一郎"));
  w.PostNum1Txt->setText(QStringLiteral("980-0811"));
  w.Address1Txt->setText(QString::fromUtf16(u"宮城県仙台市青葉区一番町"));
  w.Address2Txt->setText(QString::fromUtf16(u"４丁目７番１７号"));
  w.Address3Txt->setText(QString::fromUtf16(u"サンシャインビル１２階"));
  w.MailAddressTxt->setText(QStringLiteral("kawabata@example.co.jp"));
  w.RegYearTxt->setText(QStringLiteral("2026"));
  w.RegMonthTxt->setText(QStringLiteral("12"));
  w.RegDayTxt->setText(QStringLiteral("14"));
  w.HomeTelNumTxt->setText(QStringLiteral("022-123-4567"));
  w.JobTelNumTxt->setText(QStringLiteral("022-765-4321"));
  w.FAXNumTxt->setText(QStringLiteral("022-765-4322"));
  w.BarthYearTxt->setText(QStringLiteral("1985"));
  w.BarthMonthTxt->setText(QStringLiteral("11"));
  w.BarthDayTxt->setText(QStringLiteral("30"));
  w.GenerationCmb->setListIndex(4);
}

void walk() {
  TavimoMainFrm& entry = forms::window<TavimoMainFrm>();
  entry.show();
  settle(3000);  // the first activation waits a second and loads the list
  QWidget* focus = QApplication::focusWidget();
  std::printf("focus after start-up: %s\n", focus == entry.FuriganaNameTxt
                                                ? "FuriganaNameTxt (the reading box)"
                                            : focus ? qPrintable(focus->metaObject()->className())
                                                    : "none");
  shoot(&entry, QStringLiteral("01-entry-designed"));
  fillEntry(entry);
  shoot(&entry, QStringLiteral("02-entry-designed-filled"));
  dragOut(entry.KeyBottonOCX1.get(), kKeyKi,
          [&] { shoot(&entry, QStringLiteral("02a-entry-keyboard-drag-out-ki")); });
  dragOut(entry.KeyBottonOCX1.get(), kKeyKa,
          [&] { shoot(&entry, QStringLiteral("02b-entry-keyboard-drag-out-ka")); });
  // The name look-up's list for a reading typed so far: a reading of six kana
  // (ヤマダハヤシ) shows whole.
  entry.kit->SetKanjiName1->call(QStringLiteral("SearchFirstName"),
                                 automation::Args{Variant(QString::fromUtf16(u"ヤマダハ"))});
  if (entry.kit->SetKanjiName1->control()) entry.kit->SetKanjiName1->control()->raise();
  shoot(&entry, QStringLiteral("02c-entry-name-look-up-six-kana"));
  entry.kit->SetKanjiName1->setProperty(QStringLiteral("GridVisible"), false);
  // The address look-up's towns of 東京都 for アカサカ (method 4): long building
  // names show whole.
  entry.kit->SetAddress61->setProperty(QStringLiteral("SearchAdrType"), Variant(int16_t(4)));
  entry.kit->SetAddress61->setProperty(QStringLiteral("CurrentPrefecture"), Variant(int16_t(13)));
  entry.kit->SetAddress61->call(QStringLiteral("SearchAddress"),
                                automation::Args{Variant(QString::fromUtf16(u"アカサカ"))});
  if (entry.kit->SetAddress61->control()) entry.kit->SetAddress61->control()->raise();
  shoot(&entry, QStringLiteral("02d-entry-address-look-up-long-names"));
  entry.kit->SetAddress61->setProperty(QStringLiteral("GridVisible"), false);
  entry.kit->SetAddress61->setProperty(QStringLiteral("SearchAdrType"), Variant(TavimoBas.AdrSearchMethod));
  entry.kit->SetAddress61->setProperty(QStringLiteral("CurrentPrefecture"),
                                       Variant(TavimoBas.DefaultPrefNo.toInt16()));

  const double w0 = entry.width(), h0 = entry.height();
  entry.setWidth(w0 * 1.25);
  entry.setHeight(h0 * 1.2);
  shoot(&entry, QStringLiteral("03-entry-enlarged"));
  entry.setWindowState(forms::vbMaximized);
  shoot(&entry, QStringLiteral("04-entry-maximised"));
  entry.setWindowState(forms::vbNormal);
  settle();
  entry.setWidth(w0);
  entry.setHeight(h0);
  settle();

  // The calendars, one at a time in front of the fields, as a field shows them.
  const std::pair<automation::ControlSite*, QString> calendars[] = {
      {entry.kit->Calender41OCX2, QStringLiteral("05-entry-join-date-calendar")},
      {entry.kit->Calender41OCX1, QStringLiteral("06-entry-birthday-calendar")}};
  for (const auto& [site, name] : calendars) {
    site->setVisible(true);
    if (site->control()) site->control()->raise();
    shoot(&entry, name);
    site->setVisible(false);
  }

  TavimoBas.DefaultPrefNo = Variant(int16_t(13));
  shootModal(QStringLiteral("07-prefecture-chooser"),
             [] { forms::window<SelectPrerecFrm>().show(forms::vbModal); });

  Manual3Frm& manual = forms::window<Manual3Frm>();
  manual.show(forms::vbModeless, &entry);
  settle();
  for (int row = 0; row < manual.IndexGrid->rows(); ++row) {
    click(manual.IndexGrid->viewport(), QPoint(30, int(pixelsOf(manual.IndexGrid->rowPos(row))) + 5));
    if (!manual.ItemNameLbl->caption().isEmpty()) break;
  }
  shoot(&manual, QStringLiteral("08-manual"));
  manual.unload();

  PrintFrm& print = forms::window<PrintFrm>();
  print.show();
  shoot(&print, QStringLiteral("09-print-setup"));
  print.unload();

  entry.ShowListCmd_Click();
  ShowListFrm& list = forms::window<ShowListFrm>();
  shoot(&list, QStringLiteral("10-list-supplied-file"));
  list.DispKeyCmd->click();
  shoot(&list, QStringLiteral("11-list-keyboard"));
  dragOut(list.KanaABCQuorinOCX1.get(), kKeyKi,
          [&] { shoot(&list, QStringLiteral("11a-list-keyboard-drag-out-ki")); });
  dragOut(list.KanaABCQuorinOCX1.get(), kKeyKa,
          [&] { shoot(&list, QStringLiteral("11b-list-keyboard-drag-out-ka")); });
  list.DispKeyCmd->click();
  list.SortCmd_Click();
  shoot(&forms::window<SortFrm>(), QStringLiteral("12-sort"));
  forms::unloadWindow<SortFrm>();
  list.SearchCmd_Click();
  shoot(&forms::window<SearchNameFrm>(), QStringLiteral("13-find"));
  forms::unloadWindow<SearchNameFrm>();
  list.setWindowState(forms::vbMaximized);
  shoot(&list, QStringLiteral("14-list-maximised"));
  list.setWindowState(forms::vbNormal);
  settle();

  const QString supplied = TavimoBas.CurrentFileName;
  TavimoBas.CurrentFileName =
      writeMembers(QDir::current().filePath(QStringLiteral("ten-thousand.csv")), supplied, 10020);
  list.LoadMemberData();
  list.SetGridHeader();
  list.MemberGrid->setTopRow(9990);
  shoot(&list, QStringLiteral("15-list-10000-members"));

  shootModal(QStringLiteral("16-save-dialog"), [&] { list.SaveDataCmd_Click(); });
  // A save that cannot be written (here into a folder that is not there).
  shootModal(QStringLiteral("17-save-refused"), [&] {
    list.SaveMemberData(QDir::current().filePath(QStringLiteral("no-such-folder/list.csv")));
  });
  TavimoBas.CurrentFileName = supplied;
  list.HideFormCmd->click();
  settle();

  // The file command asks about the changed list first (a member's address
  // line typed anew); "No" leads to the dialog.
  list.MemberGrid->setTextMatrix(1, 6, QString::fromUtf16(u"別館"));
  shootModals([&] { entry.SettingCmd_Click(); },
              {{QStringLiteral("18-save-question"), answer(QString::fromUtf16(u"いいえ"))},
               {QStringLiteral("19-open-dialog"), {}}});
  shootModal(QStringLiteral("20-exit-question"), [&] { entry.EndProgramCmd_Click(); });
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Tavimo"));
  QApplication::setQuitOnLastWindowClosed(false);
  if (!forms::prepareApplication()) std::printf("Qt's Japanese translations are not installed\n");
  outDir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
  QDir().mkpath(outDir);
  // The walk ends the program itself; the exit question's Cancel keeps it open.
  forms::setProgramExit([] {});
  QTimer::singleShot(0, [] {
    walk();
    QCoreApplication::exit(0);
  });
  return QApplication::exec();
}
