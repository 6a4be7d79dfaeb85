// A member file named by touch: the file dialogs of both windows host the
// program's kana/alphabet keyboard with its number pad, whose keys go into the
// dialog's name box; a list saved under a name typed so is opened again with
// ファイル. The real dialog shows (no responder answers it).
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "platform/automation/Control.h"
#include "platform/forms/PictureBox.h"
#include "support/EntryAndListFixture.h"
#include "support/PadPointer.h"

namespace file_dialog_keyboard {

const QString kMember = U(u"1,ｱｵｷ ｹﾝ,青木　健,東京都,港区,,105,0001,,,,03-1111-2222,,,,,,,,,1");

class FileDialogKeyboard : public EntryAndListFixture {
 protected:
  FileDialogKeyboard() : EntryAndListFixture(kMember + "\r\n") {}
  void SetUp() override {
    EntryAndListFixture::SetUp();
    // The real dialog: no responder answers it while the test runs.
    scripted_ = forms::setFileDialogResponder({});
  }
  void TearDown() override {
    forms::setFileDialogResponder(std::move(scripted_));
    EntryAndListFixture::TearDown();
  }

  // Runs `act` on the file dialog once it is up, then lets it end as `act` left it.
  static void onDialog(std::function<void(QFileDialog&)> act) {
    QTimer::singleShot(0, [act] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      if (!dialog) {
        ADD_FAILURE() << "no file dialog";
        return;
      }
      act(*dialog);
    });
  }

  // The keyboard the dialog hosts, and its pads.
  struct Pads {
    forms::PictureBox* letters = nullptr;
    forms::PictureBox* numbers = nullptr;
    QWidget* control = nullptr;
  };
  static Pads pads(QFileDialog& dialog) {
    Pads p;
    if (auto* place = dialog.findChild<QWidget*>("DialogKeyboard"))
      p.control = place->findChild<automation::Control*>();
    if (p.control) {
      p.letters = p.control->findChild<forms::PictureBox*>("mkKeyboardPic");
      p.numbers = p.control->findChild<forms::PictureBox*>("mnQuorinPic");
    }
    return p;
  }
  static void tap(forms::PictureBox* pad, QPointF units) {
    padtest::PadPointer p(pad);
    p.move(float(units.x()), float(units.y()));
    p.tap(float(units.x()), float(units.y()));
  }
  // A kana key of the first 25 (ア to ト), in the pad's units.
  static QPointF kana(QChar k) {
    const int i = int(U(u"アイウエオカキクケコサシスセソタチツテト").indexOf(k));
    return {1150.0 - 100 * (i / 5), 50.0 + 100 * (i % 5)};
  }
  static void button(const Pads& p, const char* name) {
    auto* b = p.control->findChild<QWidget*>(QString::fromLatin1(name));
    ASSERT_NE(b, nullptr) << name;
    padtest::enter(b);
    padtest::clickButton(b);
  }

  forms::FileDialogResponder scripted_;
};

TEST_F(FileDialogKeyboard, ANameTypedOnTheKeyboardSavesTheListAndFileOpensIt) {
  QString typed;
  onDialog([&](QFileDialog& dialog) {
    const Pads p = pads(dialog);
    auto* box = dialog.findChild<QLineEdit*>("fileNameEdit");
    if (!p.letters || !p.numbers || !box) {
      ADD_FAILURE() << "no keyboard in the save dialog";
      dialog.reject();
      return;
    }
    EXPECT_TRUE(p.control->isVisible());
    button(p, "mnOneLineClearCmd");  // the proposed name goes
    for (QChar k : U(u"テスト")) tap(p.letters, kana(k));
    tap(p.numbers, {-130, 400});  // 2
    tap(p.numbers, {-350, 400});  // 1
    button(p, "mnDeleteLeftCmd");
    typed = box->text();
    static_cast<QDialog&>(dialog).accept();  // its 保存 or 開く button
  });
  list->SaveDataCmd_Click();
  EXPECT_EQ(typed, U(u"テスト2"));
  const QString saved = path(U(u"BackUpDB/テスト2.csv"));
  EXPECT_EQ(TavimoBas.CurrentFileName, saved);
  EXPECT_EQ(readFile(U(u"BackUpDB/テスト2.csv")), cp932::encode(kMember + "\r\n"));

  // Another list is read; ファイル's dialog takes the keys too and opens the file again.
  TavimoBas.CurrentFileName = path("BackUpDB/Sample1.csv");
  writeText("BackUpDB/Sample1.csv", U(u"2,ｲﾄｳ ﾐﾎ,伊藤　美穂,,,,,,,,,,,,,,,,,,1\r\n"));
  list->LoadMemberData();
  onDialog([&](QFileDialog& dialog) {
    const Pads p = pads(dialog);
    auto* box = dialog.findChild<QLineEdit*>("fileNameEdit");
    if (!p.letters || !box) {
      ADD_FAILURE() << "no keyboard in the open dialog";
      dialog.reject();
      return;
    }
    button(p, "mnOneLineClearCmd");
    tap(p.letters, kana(u'テ'));
    EXPECT_EQ(box->text(), U(u"テ"));
    // すべてのファイル (*.*) chosen: every file is listed, a name without a dot too.
    auto* types = dialog.findChild<QComboBox*>("fileTypeCombo");
    auto* files = dialog.findChild<QFileSystemModel*>();
    if (types && files) {
      types->setCurrentIndex(0);
      emit types->activated(0);
      emit types->textActivated(types->itemText(0));
      EXPECT_EQ(files->nameFilters(), QStringList{"*"});
    } else {
      ADD_FAILURE() << "no file type list";
    }
    dialog.selectFile(saved);                // the file tapped in the list
    static_cast<QDialog&>(dialog).accept();  // its 保存 or 開く button
  });
  entry->SettingCmd_Click();
  EXPECT_EQ(TavimoBas.CurrentFileName, saved);
  EXPECT_EQ(list->MemberGrid->textMatrix(1, 2), U(u"青木　健"));
}

// Fault: the save dialog offers the list's own name, selected; a key tapped
// then went on behind it ("Sample1.csvテ"), where a physical key replaces it.
TEST_F(FileDialogKeyboard, AKeyTakesThePlaceOfTheSelectedName) {
  QString typed;
  onDialog([&](QFileDialog& dialog) {
    const Pads p = pads(dialog);
    auto* box = dialog.findChild<QLineEdit*>("fileNameEdit");
    if (!p.letters || !box) {
      ADD_FAILURE() << "no keyboard in the save dialog";
      dialog.reject();
      return;
    }
    // Its captions show no access letters, as the program's buttons do.
    for (auto* label : dialog.findChildren<QLabel*>())
      EXPECT_FALSE(label->text().contains(u'&')) << label->text().toStdString();
    for (auto* b : dialog.findChildren<QPushButton*>())
      EXPECT_FALSE(b->text().contains(u'&')) << b->text().toStdString();
    box->selectAll();  // the offered name, selected as the dialog shows it
    // The tap on a key takes the focus from the box, which drops its selection.
    QFocusEvent out(QEvent::FocusOut, Qt::MouseFocusReason);
    QApplication::sendEvent(box, &out);
    tap(p.letters, kana(u'テ'));
    typed = box->text();
    dialog.reject();
  });
  list->SaveDataCmd_Click();
  EXPECT_EQ(typed, U(u"テ"));
}

// Fault: ABCキー let the offered name go unselected, and the letters tapped
// next went on behind it ("Sample1.csva"); then, a tap on ABCキー took the
// focus, and the name no longer showed selected (though the first letter
// still replaced it).
TEST_F(FileDialogKeyboard, TheAlphabetKeysKeepTheOfferedNameSelected) {
  QString typed, offered, selectedAfter;
  bool focusAfter = false;
  onDialog([&](QFileDialog& dialog) {
    const Pads p = pads(dialog);
    auto* box = dialog.findChild<QLineEdit*>("fileNameEdit");
    auto* abc = p.control ? p.control->findChild<QWidget*>("KanaOrABCLbl") : nullptr;
    if (!p.letters || !box || !abc) {
      ADD_FAILURE() << "no keyboard in the save dialog";
      dialog.reject();
      return;
    }
    // The dialog as it opens on the screen: the offered name selected in the
    // box with the focus.
    dialog.activateWindow();
    QApplication::processEvents();
    box->setFocus();
    box->selectAll();
    offered = box->selectedText();
    // ABCキー tapped as the window system delivers a tap: the name is still
    // shown selected, and the first letter takes its place.
    QTest::mouseClick(dialog.windowHandle(), Qt::LeftButton, {}, abc->mapTo(&dialog, abc->rect().center()));
    QApplication::processEvents();
    selectedAfter = box->selectedText();
    focusAfter = box->hasFocus();
    tap(p.letters, {50, 50});  // a
    typed = box->text();
    dialog.reject();
  });
  list->SaveDataCmd_Click();
  EXPECT_FALSE(offered.isEmpty());
  EXPECT_EQ(selectedAfter, offered);
  EXPECT_TRUE(focusAfter);
  EXPECT_EQ(typed, "a");
}

// Fault: 開く stayed grey for a name typed as it was saved (テスト2026 for
// テスト2026.csv); and over a folder it read 開く(O).
TEST_F(FileDialogKeyboard, ANameTypedAsItWasSavedOpensItsFile) {
  writeText(U(u"BackUpDB/テスト2026.csv"), U(u"1,ｲﾄｳ ﾐﾎ,伊藤　美穂,,,,,,,,,,,,,,,,,,1\r\n"));
  QDir().mkpath(path("BackUpDB/sub"));
  QString overFolder;
  bool enabled = false;
  onDialog([&](QFileDialog& dialog) {
    const Pads p = pads(dialog);
    auto* box = dialog.findChild<QLineEdit*>("fileNameEdit");
    auto* buttons = dialog.findChild<QDialogButtonBox*>("buttonBox");
    QPushButton* open = buttons ? buttons->button(QDialogButtonBox::Open) : nullptr;
    if (!p.letters || !box || !open) {
      ADD_FAILURE() << "no keyboard or 開く in the open dialog";
      dialog.reject();
      return;
    }
    // The dialog active, as on the screen: the box keeps the focus the keys give it.
    dialog.activateWindow();
    QApplication::processEvents();
    // A folder chosen in the list: the button reads 開く as it is drawn.
    dialog.selectFile(path("BackUpDB/sub"));
    open->grab();
    overFolder = open->text();
    button(p, "mnOneLineClearCmd");
    for (QChar k : U(u"テスト")) tap(p.letters, kana(k));
    for (QPointF digit : {QPointF(-130, 400), QPointF(-350, -350), QPointF(-130, 400), QPointF(90, 150)})
      tap(p.numbers, digit);  // 2026
    EXPECT_EQ(box->text(), U(u"テスト2026"));
    enabled = open->isEnabled();
    if (enabled)
      open->click();
    else
      dialog.reject();
  });
  entry->SettingCmd_Click();
  EXPECT_FALSE(overFolder.isEmpty());
  EXPECT_FALSE(overFolder.contains(u'&')) << overFolder.toStdString();
  EXPECT_TRUE(enabled);
  EXPECT_EQ(TavimoBas.CurrentFileName, path(U(u"BackUpDB/テスト2026.csv")));
  EXPECT_EQ(list->MemberGrid->textMatrix(1, 2), U(u"伊藤　美穂"));
}

// Fault: the print-out's save dialog asked before replacing a file with
// はい(Y)/いいえ(N), of the name as typed (一覧), not of the file written (一覧.pdf).
TEST_F(FileDialogKeyboard, ASaveThatReplacesAFileAsksWithoutAccessLetters) {
  writeText(U(u"BackUpDB/一覧.pdf"), "%PDF");
  forms::CommonDialog pdf;
  pdf.setFlags(forms::cdlOFNHideReadOnly | forms::cdlOFNOverwritePrompt);
  pdf.setFilter(U(u"PDF ファイル (*.pdf)|*.pdf"));
  pdf.setInitDir(path("BackUpDB"));
  pdf.setFileName("members.pdf");
  int shown = 0;
  onDialog([&](QFileDialog& dialog) {
    auto* box = dialog.findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(box, nullptr);
    box->setText(U(u"一覧"));
    msg().answer(forms::vbNo);
    static_cast<QDialog&>(dialog).accept();  // its 保存 button
    shown = dialog.isVisible() ? 1 : 0;      // いいえ: the dialog stays for another name
    msg().answer(forms::vbYes);
    static_cast<QDialog&>(dialog).accept();
  });
  ASSERT_TRUE(pdf.showSave());
  EXPECT_EQ(shown, 1);
  ASSERT_EQ(msg().asked().size(), 2u);
  EXPECT_EQ(msg().asked()[0].prompt, U(u"「一覧.pdf」は既にあります。\n上書きしますか？"));
  EXPECT_EQ(msg().asked()[0].buttons & 7, forms::vbYesNo);
  EXPECT_EQ(pdf.fileName(), path(U(u"BackUpDB/一覧.pdf")));
}

}  // namespace file_dialog_keyboard
