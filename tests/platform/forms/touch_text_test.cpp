// What a touch screen shows for a caption: no access letters, no shortcut keys,
// no half-width katakana; the caption itself stays as set.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPointer>

#include "QtPrint.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Menu.h"
#include "platform/forms/TouchText.h"

namespace {

TEST(TouchText, CaptionsLoseAccessLettersAndShortcutsAndWidenHalfWidthKana) {
  const struct {
    const char16_t* caption;
    const char16_t* shown;
    char16_t letter;
  } cases[] = {
      {u"OK(&Y)", u"OK", u'Y'},
      {u"ｷｬﾝｾﾙ(&C)", u"キャンセル", u'C'},
      {u"ﾘｾｯﾄ(&R)", u"リセット", u'R'},
      {u"閉じる(&C)", u"閉じる", u'C'},
      {u"キー表示(&k)", u"キー表示", u'K'},
      {u"&Undo\tCtrl+Z", u"Undo", u'U'},
      {u"元に戻す(&U)\tCtrl+Z", u"元に戻す", u'U'},
      {u"ｶﾞｲﾄﾞ", u"ガイド", 0},
      {u"A && B", u"A & B", 0},
      {u"１行修正", u"１行修正", 0},
      {u"", u"", 0},
  };
  for (const auto& c : cases) {
    const QString caption = QString::fromUtf16(c.caption);
    SCOPED_TRACE(caption.toStdString());
    EXPECT_EQ(forms::touchText(caption), QString::fromUtf16(c.shown));
    EXPECT_EQ(forms::accessLetter(caption), c.letter ? QChar(c.letter) : QChar());
  }
}

// A button keeps its caption (the windows read their state from it) and draws
// it for a finger; Alt and the letter still press it.
TEST(TouchText, AButtonShowsItsCaptionForAFingerAndKeepsItsLetterKey) {
  forms::CommandButton button;
  button.setCaption(QString::fromUtf16(u"ｷｬﾝｾﾙ(&C)"));
  EXPECT_EQ(button.caption(), QString::fromUtf16(u"ｷｬﾝｾﾙ(&C)"));
  EXPECT_EQ(button.text(), QString::fromUtf16(u"キャンセル"));
  EXPECT_EQ(button.shortcut(), QKeySequence(QStringLiteral("Alt+C")));
  button.setCaption(QStringLiteral("印刷"));
  EXPECT_EQ(button.text(), QStringLiteral("印刷"));
  EXPECT_TRUE(button.shortcut().isEmpty());
}

// A menu (the list's row menu, opened by a held press) shows its items for a
// finger: no access letters, each item 24 pixels high, separators thin.
TEST(TouchText, AMenuShowsItsItemsForAFinger) {
  forms::Menu menus("Menus");
  menus.addItem(QString::fromUtf16(u"１行修正(&C)"));
  menus.addItem("-");
  menus.addItem(QString::fromUtf16(u"キー表示(&K)"));
  QMenu* shown = menus.qmenu();
  ASSERT_EQ(shown->actions().size(), 3);
  EXPECT_EQ(shown->actions()[0]->text(), QString::fromUtf16(u"１行修正"));
  EXPECT_EQ(shown->actions()[2]->text(), QString::fromUtf16(u"キー表示"));
  EXPECT_GE(shown->actionGeometry(shown->actions()[0]).height(), forms::kFingerPixels);
  EXPECT_LT(shown->actionGeometry(shown->actions()[1]).height(), forms::kFingerPixels);
}

// The box's menu of a held press names its items without shortcut keys, each
// a finger's height.
TEST(TouchText, ATextBoxMenuShowsNoShortcutKeys) {
  forms::TextBox box;
  box.resize(200, 30);
  box.setText(QStringLiteral("abc"));
  box.show();
  QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(10, 10), box.mapToGlobal(QPoint(10, 10)));
  QApplication::sendEvent(&box, &e);
  QPointer<QMenu> menu;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* m = qobject_cast<QMenu*>(w); m && m->isVisible()) menu = m;
  ASSERT_TRUE(menu);
  int items = 0;
  for (QAction* a : menu->actions()) {
    if (a->isSeparator()) continue;
    ++items;
    EXPECT_FALSE(a->text().contains(u'\t')) << a->text().toStdString();
    EXPECT_FALSE(a->text().contains(u'&')) << a->text().toStdString();
    EXPECT_FALSE(a->text().contains(QStringLiteral("Ctrl"))) << a->text().toStdString();
    EXPECT_GE(menu->actionGeometry(a).height(), forms::kFingerPixels) << a->text().toStdString();
  }
  EXPECT_GT(items, 3);
  menu->close();
  delete menu;
}

}  // namespace
