#include "support/ListOpsFixture.h"

#include <QTimer>

#include "entryform/PrintFrm.h"
#include "support/Twips.h"

namespace {

using ListPrintTest = ListOpsTest;

// Pages of a PDF file, counted by their page objects.
int pdfPages(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return -1;
  const QByteArray bytes = f.readAll();
  int pages = 0;
  for (qsizetype at = 0; (at = bytes.indexOf("/Type /Page", at)) >= 0; at += 11)
    if (bytes.mid(at + 11, 1) != "s") ++pages;
  return pages;
}

// A click on item column c of the print-setup window's grid.
void clickItem(flexgrid::FlexGrid& g, int c) {
  // A column beyond the grid's right edge is scrolled into view first, as the
  // user does.
  if (pixelsOf(g.colPos(c) + g.colWidth(c)) > g.viewport()->width()) g.setLeftCol(c);
  const double border = pixelsOf(g.rowPos(0));
  const QPointF at(pixelsOf(g.colPos(c) + g.colWidth(c) / 2) - border,
                   pixelsOf(g.rowPos(1) + g.rowHeight(1) / 2) - border);
  for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent e(type, at, g.viewport()->mapToGlobal(at), Qt::LeftButton,
                  type == QEvent::MouseButtonPress ? Qt::MouseButtons(Qt::LeftButton) : Qt::NoButton,
                  Qt::NoModifier);
    QApplication::sendEvent(g.viewport(), &e);
  }
}

// While the print-setup window waits: add item column `extra` (0: none), fill
// the range and press "印刷".
void answerPrintSetup(const QString& start, const QString& end, int extra = 0) {
  QTimer::singleShot(0, [start, end, extra] {
    PrintFrm& setup = forms::window<PrintFrm>();
    if (extra > 0) clickItem(*setup.DataGrid, extra);
    setup.StartNumTxt->setText(start);
    setup.EndNumTxt->setText(end);
    setup.PrintCmd->click();
  });
}

TEST_F(ListPrintTest, ThePrintItemPrintsTheChosenRangeToAPdfFileWithoutAPrinter) {
  QList<Member> members(std::begin(kFiveMembers), std::end(kFiveMembers));
  for (int i = 0; i < 30; ++i) members.append(Member{u"ｻﾄｳ ｲﾁﾛｳ", u"佐藤一郎"});
  open(members);
  const QString pdf = base.path() + "/list.pdf";
  fileDialog.choose(pdf);
  answerPrintSetup("1", "35", 11);  // the home telephone too
  menu(2, 3, QStringLiteral("印刷(&P)"));

  EXPECT_EQ(TavimoBas.PrintRequested, kTrue);
  ASSERT_EQ(fileDialog.asked().size(), 1u);
  EXPECT_TRUE(fileDialog.asked()[0].save);
  EXPECT_EQ(fileDialog.asked()[0].fileName, "members.pdf");
  // Its name is typed on the list's keyboard, and a file of that name is asked about.
  EXPECT_EQ(fileDialog.asked()[0].keyboard.className, "Travik.KanaABCQuorinOCX");
  EXPECT_TRUE(fileDialog.asked()[0].flags & forms::cdlOFNOverwritePrompt);
  EXPECT_EQ(pdfPages(pdf), 2);  // 35 members: 30 on the first page, 5 on the second
  // The chosen columns (the default ones and the home telephone) fill the frame.
  EXPECT_EQ(TavimoBas.PrintItemOn[11], 1);
  EXPECT_NEAR(list->PrintScale, 1320.0 / (10600 + 1400), 1e-6);
}

// By touch alone: the range opens ending at the last member, the start is
// stepped up to 3 by its button, and members 3 to 5 print on one page; a start
// equal to the end prints that one member.
TEST_F(ListPrintTest, TheRangeIsSetByStepsAndAStartEqualToTheEndPrintsOneMember) {
  openFive();
  struct Case {
    int startTaps;
    double start;
  } cases[] = {{2, 3}, {4, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.start);
    const QString pdf = base.path() + QStringLiteral("/list%1.pdf").arg(c.start);
    fileDialog.choose(pdf);
    QString endShown;
    QTimer::singleShot(0, [&] {
      PrintFrm& setup = forms::window<PrintFrm>();
      endShown = setup.EndNumTxt->text();
      for (int i = 0; i < c.startTaps; ++i) setup.StartUpCmd->click();
      setup.PrintCmd->click();
      // A range refused leaves the window open: it is closed, and the test fails below.
      if (forms::isWindowLoaded<PrintFrm>()) setup.CloseCmd->click();
    });
    menu(2, 3, QStringLiteral("印刷(&P)"));
    EXPECT_EQ(endShown, "5");
    EXPECT_EQ(TavimoBas.PrintRequested, kTrue);
    EXPECT_EQ(TavimoBas.PrintStartNo.toDouble(), c.start);
    EXPECT_EQ(TavimoBas.PrintEndNo, 5);
    EXPECT_EQ(pdfPages(pdf), 1);
  }
  EXPECT_TRUE(msgBox.asked().empty());
}

TEST_F(ListPrintTest, ClosingTheSetupOrCancellingTheDialogPrintsNothing) {
  openFive();
  QTimer::singleShot(0, [] { forms::window<PrintFrm>().CloseCmd->click(); });
  menu(2, 3, QStringLiteral("印刷(&P)"));
  EXPECT_TRUE(fileDialog.asked().empty());

  fileDialog.cancel();
  answerPrintSetup("1", "3");
  menu(2, 3, QStringLiteral("印刷(&P)"));
  EXPECT_EQ(fileDialog.asked().size(), 1u);
  EXPECT_TRUE(QDir(base.path()).entryList({"*.pdf"}).isEmpty());
}

// A cell edit still open is in the grid before the list is printed: the
// print-out holds what the user typed.
TEST_F(ListPrintTest, AnOpenCellEditIsCommittedBeforePrinting) {
  openFive();
  clickCell(2, 5, Qt::LeftButton);
  list->InpuTxt(5).setText(U(u"芝公園"));  // typed, not yet committed
  QTimer::singleShot(0, [] { forms::window<PrintFrm>().CloseCmd->click(); });
  menu(2, 3, QStringLiteral("印刷(&P)"));  // a right press on a cell keeps the editor open
  EXPECT_EQ(cell(2, 5), U(u"芝公園"));
  EXPECT_FALSE(list->InpuTxt(5).visible());
}

}  // namespace
