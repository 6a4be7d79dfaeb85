// Printing the member list: "印刷(&P)" opens the print-setup window; when it is
// left with its print button, the chosen columns of the members whose numbers
// lie in the chosen range are printed as ruled pages of 30 rows, to the default
// printer, or, on a machine without one, to a PDF file chosen in a save dialog.
#include <QFileInfo>
#include <algorithm>

#include "common/Paths.h"
#include "core/TavimoBas.h"
#include "listmodel/ListPrintLayout.h"
#include "lookupkit/FileNameKeyboard.h"
#include "memberlist/EntryLink.h"
#include "memberlist/ShowListFrm.h"
#include "platform/forms/CommonDialog.h"
#include "platform/forms/Printer.h"

namespace {

// The layout is 1420 units across (the frame's right edge at 1370 plus a margin
// as wide as the left one); units are square, and the frame with its top margin
// (720 units) stands in the middle of the landscape page's height.
constexpr double kPageUnitsAcross = 1420;
constexpr double kLayoutHeight = listprint::kFrameBottom + listprint::kFrameTop;
// Pen widths 1 and 2 of the layout, in layout units (about 0.35 and 0.7 points).
constexpr double kPenUnits = 0.6;

// A PDF file for the print-out: the save dialog, opened on the member file's
// folder with the member file's name. Empty when the user cancels.
QString choosePdfFile() {
  const QFileInfo member(nativePath(TavimoBas.CurrentFileName));
  forms::CommonDialog dialog;
  dialog.setFlags(forms::cdlOFNHideReadOnly | forms::cdlOFNOverwritePrompt);
  dialog.setFilter(QStringLiteral("PDF ファイル (*.pdf)|*.pdf"));
  dialog.setFilterIndex(1);
  dialog.setInitDir(member.absolutePath());
  dialog.setFileName(member.completeBaseName().isEmpty()
                         ? QStringLiteral("一覧.pdf")
                         : member.completeBaseName() + QStringLiteral(".pdf"));
  dialog.setCancelError(true);
  // The print-out's name is typed by touch, as a member file's is.
  dialog.setKeyboard(lookupkit::fileNameKeyboard());
  if (!dialog.showSave() || dialog.fileName().isEmpty()) return {};
  QString path = dialog.fileName();
  if (!path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) path += QStringLiteral(".pdf");
  return path;
}

// The layout units from x to the right edge of the column x stands in, less a
// margin as wide as a cell's own indent.
double roomRightOf(double x, const QList<listprint::Column>& columns) {
  constexpr double kMargin = 5;
  for (const listprint::Column& c : columns)
    if (x >= c.left && x < c.right) return std::max(0.0, c.right - x - kMargin);
  return listprint::kFrameRight - x;
}

}  // namespace

void ShowListFrm::PrintMenu_Click() {
  // The print-out holds what the user typed into a cell still open.
  CommitCellEdit();
  HideCellEditors();
  entrylink::showPrintSetup(listprint::highestMemberNumber(*MemberGrid));
  if (TavimoBas.PrintRequested != kTrue) return;
  forms::Printer& printer = forms::printer();
  printer.setOutputFile(QString());
  if (!printer.available()) {
    const QString pdf = choosePdfFile();
    if (pdf.isEmpty()) return;
    printer.setOutputFile(pdf);
  }
  PrintMemberList();
  printer.setOutputFile(QString());
}

// Prints the members numbered PrintStartNo to PrintEndNo, in the list's order,
// as one document, a page for every 30 members.
void ShowListFrm::PrintMemberList() {
  const listprint::Range range{TavimoBas.PrintStartNo.toDouble(), TavimoBas.PrintEndNo};
  const QList<listprint::Page> pages = listprint::layOut(*MemberGrid, range, PrintScale);
  if (pages.isEmpty()) return;

  forms::Printer& printer = forms::printer();
  printer.setOrientation(forms::vbPRORLandscape);
  printer.setScaleMode(forms::vbPixels);
  const QSizeF paper = printer.toDeviceSize(QSizeF(printer.scaleWidth(), printer.scaleHeight()));
  const double unitsDown = kPageUnitsAcross * paper.height() / paper.width();
  const double above = std::max(0.0, (unitsDown - kLayoutHeight) / 2);
  printer.setScale(0, -above, kPageUnitsAcross, unitsDown - above);
  const double pixelsPerUnit = printer.toDeviceSize(QSizeF(1, 1)).width();
  const QList<listprint::Column> columns = listprint::columns(PrintScale);

  setMousePointer(forms::vbHourglass);
  for (int p = 0; p < pages.size(); ++p) {
    if (p > 0) printer.newPage();
    printer.setFontSize(listprint::kFontSize);
    printer.setFontName(listprint::kFontName);
    printer.setForeColor(0x000000);
    for (const listprint::Line& line : pages[p].lines) {
      printer.setDrawWidth(static_cast<int>(line.penWidth * kPenUnits * pixelsPerUnit + 0.5));
      printer.line(line.x1, line.y1, line.x2, line.y2);
    }
    for (const listprint::Text& text : pages[p].texts) {
      printer.setCurrentX(text.x);
      printer.setCurrentY(text.y);
      // A text wider than its column is fitted to it, never printed over the next.
      printer.printFitted(text.text, roomRightOf(text.x, columns));
    }
  }
  printer.endDoc();
  setMousePointer(forms::vbDefault);
}
