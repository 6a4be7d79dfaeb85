// The list window by name, shown on a member file of a few members, for the
// row menu, undo, sort, search, button and printing tests. Message boxes, file
// dialogs and the pop-up menu are answered by script; the grid is driven with
// mouse events on its cells.
#pragma once

#include <QApplication>
#include <QMouseEvent>

#include "memberlist/SearchNameFrm.h"
#include "memberlist/SortFrm.h"
#include "platform/forms/Events.h"
#include "platform/forms/Menu.h"
#include "support/ListWindowFixture.h"
#include "support/ProgramWindows.h"
#include "support/Twips.h"

// Members by reading (half-width, as the file holds them) and name, in input order.
struct Member {
  const char16_t* reading;
  const char16_t* name;
};

inline const Member kFiveMembers[] = {
    {u"ｳｴﾀﾞ ｼﾞﾛｳ", u"上田次郎"}, {u"ｱﾍﾞ ﾊﾅｺ", u"阿部花子"}, {u"ｴﾝﾄﾞｳ ｹﾝ", u"遠藤健"},
    {u"ｲｼｲ ﾏｷ", u"石井真紀"},    {u"ｵｵﾀ ﾕｳ", u"太田優"},
};

// Unlike the list window tests, these reach the window by name, as the sort and
// find windows do; `list` here is that window.
class ListOpsTest : public ListWindowTest {
 protected:
  void TearDown() override { unloadProgramWindows(msgBox); }

  // Writes the members (input order 1, 2, ... in field 0) as the current member
  // file and shows the list window on it.
  ShowListFrm& open(const QList<Member>& members) {
    QStringList lines;
    int order = 0;
    for (const Member& m : members)
      lines << QString("%1,%2,%3,東京都,港区,,100,0001,,,,03-1111-2222,,,,,,,,,1")
                   .arg(++order)
                   .arg(QString::fromUtf16(m.reading), QString::fromUtf16(m.name));
    writeFile(path("members.csv"), lines);
    TavimoBas.CurrentFileName = path("members.csv");
    TavimoBas.QuittingFlag = kFalse;
    list = &forms::window<ShowListFrm>();
    list->show();
    return *list;
  }
  ShowListFrm& openFive() { return open(QList<Member>(std::begin(kFiveMembers), std::end(kFiveMembers))); }

  QString cell(int r, int c) const { return list->MemberGrid->textMatrix(r, c); }
  QStringList column(int c, int from, int to) const {
    QStringList out;
    for (int r = from; r <= to; ++r) out << cell(r, c);
    return out;
  }
  // The names of rows from..to: they show where each member stands.
  QStringList names(int from, int to) const { return column(2, from, to); }
  int64_t colour(int r, int c) const {
    list->MemberGrid->setRow(r);
    list->MemberGrid->setCol(c);
    return list->MemberGrid->cellBackColor();
  }
  int inputNum() const { return TavimoBas.InputNum.toInt32(); }

  // A press and release of `button` on cell (r, c) of the grid, in view.
  void clickCell(int r, int c, Qt::MouseButton button) {
    flexgrid::FlexGrid& g = *list->MemberGrid;
    g.setTopRow(r > 1 ? r : 1);
    const double border = pixelsOf(g.rowPos(0));
    const QPointF at(pixelsOf(g.colPos(c) + g.colWidth(c) / 2) - border,
                     pixelsOf(g.rowPos(r) + g.rowHeight(r) / 2) - border);
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      QMouseEvent e(type, at, g.viewport()->mapToGlobal(at), button,
                    type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::NoButton,
                    Qt::NoModifier);
      QApplication::sendEvent(g.viewport(), &e);
    }
  }
  // Opens the row menu on cell (r, c) and chooses `item` (empty: dismisses it).
  void menu(int r, int c, const QString& item = QString()) {
    if (!item.isEmpty()) popup.pick(item);
    clickCell(r, c, Qt::RightButton);
  }
  // Enabled items of the last menu shown, by caption.
  QStringList enabledItems() const {
    QStringList out;
    const auto& shown = popup.shown().back();
    for (int i = 0; i < shown.captions.size(); ++i)
      if (shown.enabled[i] && shown.captions[i] != "-") out << shown.captions[i];
    return out;
  }

  forms::ScriptedPopup popup;
  forms::ScriptedFileDialog fileDialog;
  ShowListFrm* list = nullptr;
};
