// A window with one of each control of the windowing layer, in Japanese.
// `gallery --screenshot file.png` saves a picture of the window and ends.
#include <QApplication>
#include <QScreen>
#include <QTimer>

#include "platform/forms/Forms.h"

namespace {

// A window built entirely in its constructor. Its controls live in the private fields below, and
// afterwards only the timer, the two buttons and the right mouse button react.
class GalleryFrm : public forms::Form {
 public:
  GalleryFrm() {
    setCaption(QString::fromUtf8("コントロール一覧"));
    setBackColor(0xFFD9D9);
    setBorderStyle(forms::vbFixedSingle);
    setClientSize(9600, 6300);

    header = new forms::Panel3D(this);
    header->setBounds(120, 120, 9360, 450);
    header->setCaption(QString::fromUtf8("会員一覧"));
    header->setFont(QString::fromUtf8("ＭＳ Ｐゴシック"), 14.25, true);

    nameLbl = new forms::Label(this);
    nameLbl->setBounds(120, 720, 1200, 300);
    nameLbl->setCaption(QString::fromUtf8("フリガナ"));
    nameLbl->setBackStyle(0);

    nameTxt = new forms::TextBox(this);
    nameTxt->setBounds(1320, 690, 3000, 345);
    nameTxt->setFont(QString::fromUtf8("ＭＳ Ｐゴシック"), 11.25);
    nameTxt->setText(QString::fromUtf8("ヤマダ　タロウ"));
    nameTxt->setBackColor(0x97FFFF);
    nameTxt->setIMEMode(forms::vbIMEKatakanaDbl);

    generationCmb = new forms::ComboBox(this);
    generationCmb->setBounds(4500, 690, 1200, 345);
    // Item 0 is the blank entry, so the list holds eleven items: " ", 10, 20 … 100.
    // setListIndex(3) below therefore selects "30".
    generationCmb->addItem(" ");
    for (int age = 10; age <= 100; age += 10) generationCmb->addItem(QString::number(age));
    generationCmb->setListIndex(3);

    autoChk = new forms::CheckBox(this);
    autoChk->setBounds(5900, 690, 2200, 345);
    autoChk->setCaption(QString::fromUtf8("名前自動入力"));
    autoChk->setValue(1);

    frame = new forms::Frame3D(this);
    frame->setBounds(120, 1200, 4200, 1500);
    frame->setCaption(QString::fromUtf8("住所検索方法"));
    const char* methods[] = {"郵便番号", "住所カナ", "都道府県", "市区町村"};
    for (int i = 0; i < 4; ++i) {
      // Each label is stored under index i in the control array. Each is a child of the frame, so
      // its bounds are inside the frame: label i starts at x = 150 + i * 1000, e.g. 3150 for i =
      // 3.
      auto* label = methodLbl.add(i, new forms::Label(frame));
      label->setBounds(150 + i * 1000, 450, 900, 600);
      label->setCaption(QString::fromUtf8(methods[i]));
      label->setAlignment(2);
      label->setBorderStyle(1);
      // Only index 1 looks chosen, bold on the highlight colour; the other three are plain on
      // white.
      label->setFontBold(i == 1);
      label->setBackColor(i == 1 ? 0x97FFFF : 0xFFFFFF);
    }

    pad = new forms::PictureBox(this);
    pad->setBounds(4500, 1200, 3945, 2895);
    pad->setBackColor(0xF7CEAA);
    pad->cls();
    // With these four settings the pad's coordinates run x from -500 to 1000 and y from 550 down
    // to -550. The negative height makes y grow upward.
    pad->setScaleHeight(-1100);
    pad->setScaleWidth(1500);
    pad->setScaleTop(550);
    pad->setScaleLeft(-500);
    // A filled box from the top-left corner (-500, 550) to (1000, 470), i.e. a band across the
    // whole width along the top.
    pad->line(-500, 550, 1000, 470, 0xE00000, forms::kFilledBox);
    pad->setDrawWidth(28);
    // A 3×3 grid of dots numbered 1 to 9 row by row. For example, row 1, column 2 sits at x = -300
    // + 900 = 600, y = 300 - 300 = 0, and is labelled 1 * 3 + 2 + 1 = 6.
    for (int row = 0; row < 3; ++row) {
      for (int col = 0; col < 3; ++col) {
        const double x = -300 + col * 450, y = 300 - row * 300;
        pad->pset(x, y, 0xFFFFFF);
        // Text is printed from the current position, so the number starts 40 to the left of its
        // dot and 55 above it, since y grows upward here.
        pad->setCurrentX(x - 40);
        pad->setCurrentY(y + 55);
        pad->setFontSize(12);
        pad->setFontBold(true);
        pad->print(QString::number(row * 3 + col + 1));
      }
    }

    image = new forms::Image(this);
    image->setBounds(8600, 1200, 850, 850);
    QImage picture(64, 64, QImage::Format_RGB32);
    picture.fill(QColor(120, 180, 90));
    image->setPicture(QPixmap::fromImage(picture));

    scroll = new forms::VScrollBar(this);
    scroll->setBounds(8600, 2200, 255, 1900);
    scroll->setMax(100);
    scroll->setValue(30);

    progress = new forms::ProgressBar(this);
    progress->setBounds(120, 2900, 4200, 300);
    progress->setValue(60);

    statusLbl = new forms::Label(this);
    statusLbl->setBounds(120, 3300, 4200, 300);
    statusLbl->setCaption(QString::fromUtf8("データ設定中！"));
    statusLbl->setForeColor(0x0000C0);
    statusLbl->setBackStyle(0);

    rangeFlm = new forms::Frame(this);
    rangeFlm->setBounds(4500, 4300, 3945, 1200);
    rangeFlm->setCaption(QString::fromUtf8("印刷範囲"));
    auto* fromTxt = new forms::TextBox(rangeFlm);
    fromTxt->setBounds(150, 450, 1500, 345);
    fromTxt->setText("1");
    auto* toTxt = new forms::TextBox(rangeFlm);
    toTxt->setBounds(2000, 450, 1500, 345);
    toTxt->setText("100");

    saveCmd = new forms::Command3D(this);
    saveCmd->setBounds(120, 4400, 1800, 600);
    saveCmd->setCaption(QString::fromUtf8("保存(&S)"));
    saveCmd->setBackColor(0xDFFFDD);
    saveCmd->setForeColor(0xC00000);

    closeCmd = new forms::CommandButton(this);
    closeCmd->setBounds(2100, 4400, 1800, 600);
    closeCmd->setCaption(QString::fromUtf8("閉じる(&C)"));

    menus = new forms::Menu("Menus", this);
    menus->addItem(QString::fromUtf8("修正(&M)"));
    menus->addItem("-");
    menus->addItem(QString::fromUtf8("一行挿入(&I)"))->setEnabled(false);

    tick = new forms::Timer(this);
    // Each tick adds 2 and wraps with % 101. Starting from 60 the bar runs 62, 64 … 100, then 102
    // % 101 = 1, 3 and so on.
    QObject::connect(tick, &forms::Timer::Tick, this,
                     [this] { progress->setValue((progress->value() + 2) % 101); });
    tick->setInterval(200);

    QObject::connect(closeCmd, &forms::CommandButton::Click, this, [this] { unload(); });
    // The answer is not used; the button only shows the question.
    QObject::connect(saveCmd, &forms::Command3D::Click, this, [] {
      forms::msgBox(QString::fromUtf8("変更を保存しますか？"), forms::vbYesNoCancel + forms::vbQuestion,
                    "Tavimo");
    });
  }

 protected:
  void Form_Load() override { setBounds(500, 500); }
  // The close button's unload() ends here, so closing the window quits the event loop and main
  // returns.
  void Form_Unload(int&) override { QCoreApplication::quit(); }
  void Form_MouseUp(int button, int, float, float) override {
    // Only the right button opens the context menu.
    if (button == forms::vbRightButton) popupMenu(*menus);
  }

 private:
  forms::Panel3D* header;
  forms::Label* nameLbl;
  forms::TextBox* nameTxt;
  forms::ComboBox* generationCmb;
  forms::CheckBox* autoChk;
  forms::Frame3D* frame;
  forms::ControlArray<forms::Label> methodLbl;
  forms::PictureBox* pad;
  forms::Image* image;
  forms::VScrollBar* scroll;
  forms::ProgressBar* progress;
  forms::Label* statusLbl;
  forms::Frame* rangeFlm;
  forms::Command3D* saveCmd;
  forms::CommandButton* closeCmd;
  forms::Menu* menus;
  forms::Timer* tick;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  app.setApplicationName("Tavimo");
  forms::installDefaultFont();
  const QStringList args = app.arguments();
  // indexOf gives -1 when the flag is absent. The check below also needs a file name after the
  // flag, so a trailing "--screenshot" alone just shows the window.
  const int at = args.indexOf("--screenshot");
  GalleryFrm& gallery = forms::window<GalleryFrm>();
  gallery.show();
  if (at >= 0 && at + 1 < args.size()) {
    const QString file = args.at(at + 1);
    // The 300 ms wait lets the shown window paint before it is grabbed. The exit code is 0 when
    // the picture was saved and 1 when saving failed.
    QTimer::singleShot(300, [&gallery, file] {
      const bool saved = gallery.grab().save(file);
      QCoreApplication::exit(saved ? 0 : 1);
    });
  }
  return app.exec();
}
