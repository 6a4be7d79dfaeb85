#include "entryform/TavimoMainFrm.h"

#include <QDir>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <string_view>

#include "common/Paths.h"
#include "core/DateTime.h"
#include "core/EntryLayout.h"
#include "core/LookupDataCheck.h"
#include "core/Prefectures.h"
#include "core/Romaji.h"
#include "core/Settings.h"
#include "core/TavimoBas.h"
#include "core/TextRoutines.h"
#include "editing/EditHistory.h"
#include "entryform/EntryColours.h"
#include "entryform/ListLink.h"
#include "entryform/Manual3Frm.h"
#include "listmodel/MemberFile.h"
#include "lookupkit/AdrMethodLabels.h"
#include "lookupkit/FileNameKeyboard.h"
#include "platform/forms/Clock.h"
#include "platform/forms/Events.h"
#include "platform/forms/Fonts.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Units.h"
#include "platform/text/Cp932.h"

using namespace entrycolours;

namespace {

const QString kTitle = QStringLiteral("Tavimo");
const QString kFileLabel = QStringLiteral("現在のﾌｧｲﾙ：");
const double kFingerTwips = forms::pixelsToTwips(forms::kFingerPixels);

QString asText(const Variant& v) { return v.toString(); }

}  // namespace

void (*TavimoMainFrm::endProgramHook)() = &forms::endProgram;

// ---- the placed controls ---------------------------------------------------

void TavimoMainFrm::Placed::setTop(float v) const {
  if (control) control->setTop(v);
  if (site) site->setTop(v);
}

void TavimoMainFrm::Placed::setLeft(float v) const {
  if (control) control->setLeft(v);
  if (site) site->setLeft(v);
}

void TavimoMainFrm::Placed::setVisible(bool v) const {
  if (control) control->widget()->setVisible(v);
  if (site) site->setVisible(v);
}

// ---- construction ----------------------------------------------------------

TavimoMainFrm::TavimoMainFrm() : CommonDialog1(this) {
  setCaption(kTitle);
  setBorderStyle(forms::vbSizable);
  setBackColor(0xFFF4EC);
  setFont(forms::kDefaultFaceName, 9);
  setClientSize(15240, 11115);
  createSites();
  buildControls();
}

TavimoMainFrm::~TavimoMainFrm() = default;

void TavimoMainFrm::createSites() {
  kit = std::make_unique<lookupkit::LookUpKit>(this, lookupkit::Params{12, QStringLiteral("Calender41OCX2")});
  fields = std::make_unique<EntryFields>(*this);
  KeyBottonOCX1 = std::make_unique<automation::ControlSite>(this, "Olmeda.KeyBottonOCX", "KeyBottonOCX1");
  QuorinOCX1 = std::make_unique<automation::ControlSite>(this, "Quorin.QuorinOCX", "QuorinOCX1");
  kit->InsertKanjiCtl1->move(4320, 6540);
}

void TavimoMainFrm::buildControls() {
  auto label = [this](QWidget* parent, const QString& caption, double size, bool bold) {
    auto* l = new forms::Label(parent);
    l->setFont(forms::kDefaultFaceName, size, bold);
    l->setCaption(caption);
    l->setBackStyle(0);
    l->setForeColor(kHeaderFore);
    return l;
  };
  auto header = [&](const QString& caption) {
    auto* l = label(this, caption, 12, true);
    l->setAlignment(1);
    return l;
  };
  auto unit = [&](const QString& caption) { return label(this, caption, 12, true); };
  auto box = [this](double size = 12) {
    auto* t = new forms::TextBox(this);
    t->setFont(forms::kDefaultFaceName, size);
    return t;
  };
  auto command = [this](QWidget* parent, const QString& caption) {
    auto* c = new forms::Command3D(parent);
    c->setFont(forms::kDefaultFaceName, 11.25, true);
    c->setCaption(caption);
    return c;
  };
  auto frame = [this]() {
    auto* f = new forms::Frame3D(this);
    f->setFont(forms::kDefaultFaceName, 9);
    return f;
  };
  auto toggle = [&](QWidget* parent, const QString& caption, double l, double t, double w, double h) {
    auto* x = label(parent, caption, 11.25, true);
    x->setBackStyle(1);
    x->setAlignment(2);
    x->setBounds(l, t, w, h);
    return x;
  };

  MainHeaderPnl = new forms::Panel3D(this);
  MainHeaderPnl->setFont(forms::kDefaultFaceName, 18, true);
  MainHeaderPnl->setCaption(kTitle);
  MainHeaderPnl->setForeColor(0xC00000);
  InputNumHdLbl = header(QStringLiteral("番号"));
  KanaHdLbl = header(QStringLiteral("フ リ ガ ナ"));
  NameHdLbl = header(QStringLiteral("お  名  前"));
  PostNumHdLbl = header(QStringLiteral("郵便番号"));
  AddressHdLbl = header(QStringLiteral("住      所"));
  MailAddressHdLbl = header(QStringLiteral("メールアドレス"));
  RegstHdLbl = header(QStringLiteral("ご入会日"));
  HomeTelNumHdLbl = header(QStringLiteral("自宅電話番号"));
  JobTelNumTHdLbl = header(QStringLiteral("勤務先電話番号"));
  FAXNumHdLbl = header(QStringLiteral("Ｆ Ａ Ｘ 番 号"));
  DMYesyNoHdLbl = header(QStringLiteral("ＤＭ不要区分"));
  BarthdayHdLbl = header(QStringLiteral("お誕生日"));
  GenerationHdLbl = header(QStringLiteral("年     代"));
  DummyCmd = command(this, QString());
  InputNumLbl = label(this, QString(), 14.25, true);
  InputNumLbl->setBackStyle(1);
  InputNumLbl->setBackColor(0xFFFFFF);
  InputNumLbl->setBorderStyle(1);
  InputNumLbl->setAlignment(2);

  FuriganaNameTxt = box();
  KanjiNameTxt = box();
  SamaLstLbl = unit(QStringLiteral("様"));
  PostNum1Txt = box();
  Address1Txt = box();
  Address2Txt = box();
  Address3Txt = box();
  MailAddressTxt = box();
  RegYearTxt = box();
  Nen1Lbl = unit(QStringLiteral("年"));
  RegMonthTxt = box();
  Gatu1Lbl = unit(QStringLiteral("月"));
  RegDayTxt = box();
  Hi1Lbl = unit(QStringLiteral("日"));
  DataLoadStatutsLbl = label(this, QStringLiteral("データ設定中！"), 11.25, true);
  DataLoadStatutsLbl->setForeColor(0x0000C0);
  ProgressBar1 = new forms::ProgressBar(this);
  HomeTelNumTxt = box();
  JobTelNumTxt = box();
  FAXNumTxt = box();
  DMYesNoFlm = frame();
  BarthYearTxt = box();
  Nen2Lbl = unit(QStringLiteral("年"));
  BarthMonthTxt = box();
  Gatu2Lbl = unit(QStringLiteral("月"));
  BarthDayTxt = box();
  Hi2Lbl = unit(QStringLiteral("日"));
  GenerationCmb = new forms::ComboBox(this, 2);
  GenerationCmb->setFont(forms::kDefaultFaceName, 12);
  FastLateFlm = frame();
  SelectAdrFlm = frame();
  AlphaKanaFlm = frame();

  entryBoxes_ = {FuriganaNameTxt, KanjiNameTxt, PostNum1Txt,   Address1Txt, Address2Txt,   Address3Txt,
                 MailAddressTxt,  RegYearTxt,   RegMonthTxt,   RegDayTxt,   HomeTelNumTxt, JobTelNumTxt,
                 FAXNumTxt,       BarthYearTxt, BarthMonthTxt, BarthDayTxt};

  // The toggles are a finger's height (360 twips, 24 pixels) in their frames.
  NoDMRbn = toggle(DMYesNoFlm, QStringLiteral("不要"), 720, 30, 855, kFingerTwips);
  FastRbn = toggle(FastLateFlm, QStringLiteral("前半"), 180, 30, 795, kFingerTwips);
  LateRbn = toggle(FastLateFlm, QStringLiteral("後半"), 960, 30, 795, kFingerTwips);
  paintToggle(NoDMRbn, false, kNoDMPlainFore);
  paintToggle(FastRbn, false, kHalfPlainFore);
  paintToggle(LateRbn, false, kHalfPlainFore);
  const QString methods[4] = {QStringLiteral(" 1.全国の都道府県から"), QStringLiteral(" 2.全国の市区郡から"),
                              QStringLiteral(" 3.の市区郡から"), QStringLiteral(" 4.の町村から")};
  for (int i = 0; i < 4; ++i) {
    auto* l =
        AdrSearchMethodLbl.add(i, toggle(SelectAdrFlm, methods[i], 120, 60 + 375 * i, 2475, kFingerTwips));
    l->setAlignment(0);
  }
  adrmethod::paint(AdrSearchMethodLbl, -1, MethodLabelColor);
  AdrSearchMethodLbl.connect(&forms::Label::Click, this, [this](int i) { AdrSearchMethodLbl_Click(i); });
  KanaKeyLbl = toggle(AlphaKanaFlm, QStringLiteral("カナ入力"), 120, 45, 1575, kFingerTwips);
  ABCKeyLbl = toggle(AlphaKanaFlm, QStringLiteral("ＡＢＣ入力"), 120, 435, 1575, kFingerTwips);

  BlanchShopCordLbl = label(this, kFileLabel, 11.25, true);
  BlanchShopCordLbl->setBounds(6240, 60, 8655, 375);

  CommandBottonPnl = new forms::Panel3D(this);
  CommandBottonPnl->setBounds(0, 10500, 15240, 615);
  NewMemberCmd = command(CommandBottonPnl, QStringLiteral("登録"));
  ResetDataItemCmd = command(CommandBottonPnl, QStringLiteral("修正"));
  ShowListCmd = command(CommandBottonPnl, QStringLiteral("一覧入力"));
  SettingCmd = command(CommandBottonPnl, QStringLiteral("ファイル"));
  CancelCmd = command(CommandBottonPnl, QStringLiteral("画面クリア"));
  HelpCmd = command(CommandBottonPnl, QStringLiteral("ヘルプ"));
  SaveDataCmd = command(CommandBottonPnl, QStringLiteral("保存"));
  EndProgramCmd = command(CommandBottonPnl, QStringLiteral("終了"));
  NewMemberCmd->setBounds(60, 120, 1755, 435);
  ResetDataItemCmd->setBounds(1860, 120, 1695, 435);
  ShowListCmd->setBounds(3600, 120, 1755, 435);
  SettingCmd->setBounds(5400, 120, 1695, 435);
  CancelCmd->setBounds(7140, 120, 1695, 435);
  HelpCmd->setBounds(8880, 120, 1695, 435);
  SaveDataCmd->setBounds(10620, 120, 1695, 435);
  EndProgramCmd->setBounds(12360, 120, 1695, 435);
  connect(NewMemberCmd, &forms::Command3D::Click, this, &TavimoMainFrm::NewMemberCmd_Click);
  connect(ResetDataItemCmd, &forms::Command3D::Click, this, &TavimoMainFrm::ResetDataItemCmd_Click);
  connect(ShowListCmd, &forms::Command3D::Click, this, &TavimoMainFrm::ShowListCmd_Click);
  connect(SettingCmd, &forms::Command3D::Click, this, &TavimoMainFrm::SettingCmd_Click);
  connect(CancelCmd, &forms::Command3D::Click, this, &TavimoMainFrm::CancelCmd_Click);
  connect(HelpCmd, &forms::Command3D::Click, this, &TavimoMainFrm::HelpCmd_Click);
  connect(SaveDataCmd, &forms::Command3D::Click, this, &TavimoMainFrm::SaveDataCmd_Click);
  connect(EndProgramCmd, &forms::Command3D::Click, this, &TavimoMainFrm::EndProgramCmd_Click);
  connectFieldEvents();

  // The placed controls, in the order of the layout table.
  const std::pair<const char*, Placed> byName[] = {
      {"MainHeaderPnl", {MainHeaderPnl}},
      {"InputNumHdLbl", {InputNumHdLbl}},
      {"KanaHdLbl", {KanaHdLbl}},
      {"NameHdLbl", {NameHdLbl}},
      {"PostNumHdLbl", {PostNumHdLbl}},
      {"AddressHdLbl", {AddressHdLbl}},
      {"MailAddressHdLbl", {MailAddressHdLbl}},
      {"RegstHdLbl", {RegstHdLbl}},
      {"HomeTelNumHdLbl", {HomeTelNumHdLbl}},
      {"JobTelNumTHdLbl", {JobTelNumTHdLbl}},
      {"FAXNumHdLbl", {FAXNumHdLbl}},
      {"DMYesyNoHdLbl", {DMYesyNoHdLbl}},
      {"BarthdayHdLbl", {BarthdayHdLbl}},
      {"GenerationHdLbl", {GenerationHdLbl}},
      {"DummyCmd", {DummyCmd}},
      {"InputNumLbl", {InputNumLbl}},
      {"FuriganaNameTxt", {FuriganaNameTxt}},
      {"KanjiNameTxt", {KanjiNameTxt}},
      {"SamaLstLbl", {SamaLstLbl}},
      {"SetKanjiName1", {nullptr, kit->SetKanjiName1}},
      {"SetPostNum41", {nullptr, kit->SetPostNum41}},
      {"PostNum1Txt", {PostNum1Txt}},
      {"Address1Txt", {Address1Txt}},
      {"SetAddress61", {nullptr, kit->SetAddress61}},
      {"Address2Txt", {Address2Txt}},
      {"Address3Txt", {Address3Txt}},
      {"MailAddressTxt", {MailAddressTxt}},
      {"RegYearTxt", {RegYearTxt}},
      {"Calender41OCX2", {nullptr, kit->Calender41OCX2}},
      {"Nen1Lbl", {Nen1Lbl}},
      {"RegMonthTxt", {RegMonthTxt}},
      {"Gatu1Lbl", {Gatu1Lbl}},
      {"RegDayTxt", {RegDayTxt}},
      {"Hi1Lbl", {Hi1Lbl}},
      {"DataLoadStatutsLbl", {DataLoadStatutsLbl}},
      {"ProgressBar1", {ProgressBar1}},
      {"HomeTelNumTxt", {HomeTelNumTxt}},
      {"JobTelNumTxt", {JobTelNumTxt}},
      {"FAXNumTxt", {FAXNumTxt}},
      {"DMYesNoFlm", {DMYesNoFlm}},
      {"BarthYearTxt", {BarthYearTxt}},
      {"Calender41OCX1", {nullptr, kit->Calender41OCX1}},
      {"Nen2Lbl", {Nen2Lbl}},
      {"BarthMonthTxt", {BarthMonthTxt}},
      {"Gatu2Lbl", {Gatu2Lbl}},
      {"BarthDayTxt", {BarthDayTxt}},
      {"Hi2Lbl", {Hi2Lbl}},
      {"GenerationCmb", {GenerationCmb}},
      {"FastLateFlm", {FastLateFlm}},
      {"SelectAdrFlm", {SelectAdrFlm}},
      {"AlphaKanaFlm", {AlphaKanaFlm}},
      {"QuorinOCX1", {nullptr, QuorinOCX1.get()}},
      {"KeyBottonOCX1", {nullptr, KeyBottonOCX1.get()}},
  };
  static_assert(std::size(byName) == kEntryLayoutRows);
  placed_.resize(kEntryLayoutRows);
  for (const auto& [name, p] : byName) {
    const int i = layoutRowIndex(name);
    if (i < 0) continue;
    placed_[i] = p;
    const EntryLayoutRow& r = kEntryLayout[i];
    if (p.control) {
      p.control->setWidth(r.width);
      p.control->setHeight(r.height);
    }
    p.setLeft(layoutLeft(r, kLayoutDesignWidth));
    p.setTop(layoutTop(r, kLayoutDesignHeight));
  }
  // Shown and hidden together: every placed control but the five that other
  // routines show and hide.
  for (int i = 0; i < kEntryLayoutRows; ++i) {
    const std::string n = kEntryLayout[i].name;
    if (n == "DummyCmd" || n == "DataLoadStatutsLbl" || n == "ProgressBar1" || n == "Calender41OCX1" ||
        n == "Calender41OCX2")
      continue;
    inputControls_.push_back(placed_[i]);
  }
}

// ---- start-up and exit -----------------------------------------------------

void TavimoMainFrm::Form_Load() {
  auto& B = TavimoBas;
  setTop(500);
  setLeft(500);
  useScreenRoom();
  FirstActivateFlag = kTrue;
  B.ProgPath = QDir::currentPath();
  LoadSettings();
  SetPrefectureNames();
  LoadWideToNarrowTable();
  SetHalfKanaTable();
  SetRomajiTable();

  if (B.KeyMoveSetting == 1) {
    KeyBottonOCX1->setProperty(QStringLiteral("MoveKeyInput"), false);
    QuorinOCX1->setProperty(QStringLiteral("MoveKeyInput"), false);
  } else if (B.KeyMoveSetting == 2) {
    KeyBottonOCX1->setProperty(QStringLiteral("MoveKeyInput"), true);
  }

  paintKeyLabels(true);

  kit->setUp();
  bindLookUps();

  GenerationCmb->addItem(QStringLiteral(" "));
  for (int k = 1; k <= 10; ++k) GenerationCmb->addItem(QString::number(k * 10));
  GenerationCmb->setListIndex(0);

  B.DMYesNoSts = Variant(int16_t(1));
  B.FastLateSts = 1;
  B.ModifyDataMode = kFalse;
  ResetDataItemCmd->setEnabled(false);
  KeyBottonOCX1->setProperty(QStringLiteral("KeyInterval"), Variant(int16_t(1000)));
  B.ChangeDataFlag = kFalse;
  showCurrentFile();
  HideInputControls();
  DataLoadStatutsLbl->setVisible(false);
  ProgressBar1->setVisible(false);

  const QString icon = B.progFile("\\ProgDB\\Push.Ico");
  for (int i = 0; i < 4; ++i) {
    AdrSearchMethodLbl(i).setMouseIcon(icon);
    AdrSearchMethodLbl(i).setMousePointer(forms::vbCustom);
  }
  forms::Label* clickable[] = {KanaKeyLbl, ABCKeyLbl, NoDMRbn, FastRbn, LateRbn};
  for (auto* l : clickable) l->setMouseIcon(icon);
  for (auto* l : clickable) l->setMousePointer(forms::vbCustom);
  B.QuittingFlag = kFalse;
}

void TavimoMainFrm::Form_Activate() {
  if (FirstActivateFlag != kTrue) return;
  auto& B = TavimoBas;
  setMousePointer(forms::vbHourglass);
  ResizeTopPos();
  ResizeLeftPos();
  ClearInputHistory();
  DataLoadStatutsLbl->setVisible(true);
  ProgressBar1->setVisible(true);
  ShowInputControls();
  paintBeforeLoading();
  listlink::load();
  DataLoadStatutsLbl->setVisible(false);
  ProgressBar1->setVisible(false);
  SettingAdrSearchMethod2(int16_t(B.AdrSearchMethod - 1));
  listlink::applyAdrSearchMethod(B.AdrSearchMethod - 1);
  showInputNum();
  setMousePointer(forms::vbDefault);
  // The reading box takes the first keys typed, wherever the loading left the
  // focus.
  FuriganaNameTxt->setFocus();
  FirstActivateFlag = kFalse;
  // Once at start: the look-ups whose data files are missing or damaged.
  if (const QString missing = lookupDataMessage(B.ProgPath); !missing.isEmpty())
    forms::msgBox(missing, forms::vbOKOnly | forms::vbExclamation, kTitle);
}

void TavimoMainFrm::useScreenRoom() {
  const QScreen* s = screen();
  if (!s || s->availableGeometry().isEmpty()) return;
  const double room = forms::pixelsToTwips(s->availableGeometry().width());
  const double wanted = std::min(room, double(kLayoutWidthWithLists));
  if (wanted > width()) setWidth(wanted);
}

// The window is on the screen, painted with "データ設定中！", before the member
// file is read: the queue runs (the user's input held back, for the list to be
// in first) until the screen shows the window, which is then painted at once.
// A window the screen does not show (minimised) is waited for a second at most.
void TavimoMainFrm::paintBeforeLoading() {
  const qint64 until = forms::clock::nowMs() + 1000;
  while (!(windowHandle() && windowHandle()->isExposed()) && forms::clock::nowMs() < until)
    forms::WaitSeconds(0.01);
  repaint();
}

void TavimoMainFrm::Form_Click() { HideSearchGrids(); }

void TavimoMainFrm::EndProgramCmd_Click() { unload(); }

void TavimoMainFrm::Form_QueryUnload(int& cancel, int /*unloadMode*/) {
  auto& B = TavimoBas;
  // The close box during a wait of another command (loading a member file,
  // the exit's own save): the program stays until that command is done.
  if (forms::inWait()) {
    cancel = 1;
    return;
  }
  commitListEdit();
  // Asked only when the list differs from its file: an edit put back, or a
  // row deleted and put back, leaves nothing to save.
  if (memberListChanged()) {
    const int answer = forms::msgBox(QStringLiteral("変更を保存しますか？"), forms::vbYesNoCancel, kTitle);
    if (answer == forms::vbCancel) {
      cancel = 1;
      return;
    }
    if (answer == forms::vbYes) {
      setMousePointer(forms::vbHourglass);
      const bool saved = saveMemberList();
      forms::WaitSeconds(0.5);
      setMousePointer(forms::vbDefault);
      if (!saved) {
        // The list window has said why; nothing is lost while the program stays open.
        cancel = 1;
        return;
      }
    }
  }
  B.QuittingFlag = kTrue;
  listlink::unload();
  // The program ends all the same; the user reads that this run's settings
  // (window sizes, choices) were not kept and why.
  QString error;
  if (!SaveSettings(&error))
    forms::msgBox(
        QString::fromUtf16(u"設定ファイルを保存できませんでした。\n") + settingsFilePath() + u'\n' + error,
        forms::vbOKOnly | forms::vbExclamation, kTitle);
  if (endProgramHook) endProgramHook();
}

// ---- the member list -------------------------------------------------------

bool TavimoMainFrm::saveMemberList() {
  const bool saved = listlink::SaveMemberData(TavimoBas.CurrentFileName);
  if (saved) {
    // The file holds the list as it stands: the list is unchanged.
    TavimoBas.ChangeDataFlag = kFalse;
  }
  return saved;
}

void TavimoMainFrm::commitListEdit() { listlink::CommitCellEdit(); }

// Read by the grid's count of text changes: the question costs nothing however
// long the list, and a save by any command marks the list saved.
bool TavimoMainFrm::memberListChanged() const { return listlink::changedSinceSaved(); }

void TavimoMainFrm::forgetListEdits() {
  auto& B = TavimoBas;
  B.ModifyDataMode = kFalse;
  ResetDataItemCmd->setEnabled(false);
  NewMemberCmd->setEnabled(true);
  listlink::forgetListEdits();
}

// ---- the member record -----------------------------------------------------

void TavimoMainFrm::SetTextboxToData() {
  auto& M = TavimoBas.MemberData;
  fields->leaveAddressWord();
  fields->leaveReadingWord();
  for (int i = 0; i < 13; ++i) M[i] = entryBoxes_[i]->text();
  // A telephone box left at the area code the address look-up filled holds no number.
  for (int i = 10; i < 13; ++i)
    if (isBareAreaCode(M[i])) M[i].clear();
  M[13] = asText(TavimoBas.DMYesNoSts);
  // The decade and its half as the list writes them from a birthday: both
  // empty without a decade, where the window shows neither.
  const DecadeTexts age = decadeTexts(GenerationCmb->listIndex(), TavimoBas.FastLateSts);
  M[14] = age.decade;
  M[15] = age.half;
  M[16] = BarthYearTxt->text();
  M[17] = BarthMonthTxt->text();
  M[18] = BarthDayTxt->text();
}

void TavimoMainFrm::SetDataToTextbox() {
  auto& B = TavimoBas;
  auto& M = B.MemberData;
  // A stored member is shown as it stands, whatever the boxes' rules.
  for (int i = 0; i < 13; ++i) fields->showStoredText(i + 1, M[i]);
  fields->forgetResults();

  const double dm = value::numberAtStart(M[13]);
  if (dm == 2) {
    B.DMYesNoSts = Variant(int16_t(2));
    paintToggle(NoDMRbn, true, kNoDMPlainFore);
  } else if (dm == 1) {
    B.DMYesNoSts = Variant(int16_t(1));
    paintToggle(NoDMRbn, false, kNoDMPlainFore);
  } else {
    B.DMYesNoSts = Variant(int16_t(0));
    paintToggle(NoDMRbn, false, kNoDMPlainFore);
  }

  const double decade = value::roundHalfEven(value::numberAtStart(M[14]));
  if (decade >= 0 && decade <= 10) GenerationCmb->setListIndex(int(decade));

  // A half is a half of a decade: without a decade the 1 every record keeps
  // lights neither (it is what a new member starts with, no choice).
  B.FastLateSts = Variant(value::numberAtStart(M[15])).toInt16();
  const bool hasDecade = decade >= 1 && decade <= 10;
  paintToggle(FastRbn, hasDecade && B.FastLateSts == 1, kHalfPlainFore);
  paintToggle(LateRbn, hasDecade && B.FastLateSts == 2, kHalfPlainFore);

  for (int i = 0; i < 3; ++i) fields->showStoredText(FieldBirthYear + i, M[16 + i]);
}

void TavimoMainFrm::showCurrentFile() {
  BlanchShopCordLbl->setCaption(kFileLabel + TavimoBas.CurrentFileName);
}

void TavimoMainFrm::showInputNum() {
  auto& B = TavimoBas;
  QString number = asText(B.InputNum);  // before the list is in
  if (B.ModifyDataMode == kTrue)
    number = listlink::memberNumber(B.ModifyRowNum);
  else if (listlink::isLoaded()) {
    // None when no number can be given any more: 登録 says so.
    const int next = listlink::nextMemberNumber();
    number = next > 0 ? QString::number(next) : QString();
  }
  InputNumLbl->setCaption(number);
}

void TavimoMainFrm::resetCalendars() {
  const Variant today(forms::clock::today().toString(QStringLiteral("yyyy/MM/dd")));
  for (automation::ControlSite* calendar : {kit->Calender41OCX1, kit->Calender41OCX2})
    calendar->setProperty(QStringLiteral("Value"), today);
}

void TavimoMainFrm::keyboardsUndoOff() { setUndoKeys(false, false); }

void TavimoMainFrm::setUndoKeys(bool undo, bool redo) {
  for (automation::ControlSite* k : {KeyBottonOCX1.get(), QuorinOCX1.get()}) {
    k->setProperty(QStringLiteral("EnableReturnCmd"), undo);
    k->setProperty(QStringLiteral("EnableFowordCmd"), redo);
  }
}

bool TavimoMainFrm::insertMode() const {
  return KeyBottonOCX1->getProperty(QStringLiteral("InsertMode")).toBool();
}

bool TavimoMainFrm::kataKanaInput() const {
  return KeyBottonOCX1->getProperty(QStringLiteral("KataKanaInput")).toBool();
}

int TavimoMainFrm::displayKeyType() const {
  return KeyBottonOCX1->getProperty(QStringLiteral("DisplayKeyType")).toInt16();
}

// The look-ups' events go to the field editing. Their lists and the calendars
// stand beside their boxes, over no box, toggle or button (any may be what the
// user taps next) and clear of the keys their task types with: the kana keys
// for the reading and the single kanji, the number pad for the postal number
// and the dates, both for an address (its kana, then the numbers, 丁目, 番地,
// 号 and "-" that follow them). A list may lie over the other task's keyboard.
void TavimoMainFrm::bindLookUps() {
  using lookupkit::Anchor;
  using lookupkit::Calendar;
  using lookupkit::Grid;
  kit->bind(*fields);
  std::vector<QWidget*> needed(entryBoxes_.begin(), entryBoxes_.end());
  needed.insert(needed.end(), {GenerationCmb, DMYesNoFlm, FastLateFlm, SelectAdrFlm, AlphaKanaFlm});
  for (forms::Command3D* c : {NewMemberCmd, ResetDataItemCmd, ShowListCmd, SettingCmd, CancelCmd, HelpCmd,
                              SaveDataCmd, EndProgramCmd})
    needed.push_back(c);
  kit->keepClearOf(needed);
  QWidget* kana = KeyBottonOCX1->control();
  QWidget* pad = QuorinOCX1->control();
  for (Grid grid : {Grid::name, Grid::picker}) kit->keysOf(grid, {kana});
  kit->keysOf(Grid::address, {kana, pad});
  kit->keysOf(Grid::postal, {pad});
  for (Calendar calendar : {Calendar::join, Calendar::birth}) kit->keysOf(calendar, {pad});
  // What a box tells stands beside it, over no list or calendar on show.
  kit->placeNoticesOf({entryBoxes_.begin(), entryBoxes_.end()});
  auto at = [](forms::TextBox* box) {
    return Anchor{{box->left(), box->top(), box->width(), box->height()}, std::nullopt};
  };
  kit->anchorGrid(Grid::name, [=, this] { return at(FuriganaNameTxt); });
  kit->anchorGrid(Grid::postal, [=, this] { return at(PostNum1Txt); });
  // The address list belongs to the line typed in (line 2 searches too).
  kit->anchorGrid(Grid::address, [=, this] {
    const int n = TavimoBas.ActiveTextNo;
    return at(n >= FieldAddress1 && n <= FieldAddress3 ? entryBoxes_[size_t(n - 1)] : Address1Txt);
  });
}

// ---- the command buttons ---------------------------------------------------

void TavimoMainFrm::NewMemberCmd_Click() {
  auto& B = TavimoBas;
  if (forms::inWait()) return;
  SetTextboxToData();
  if (B.MemberData[0].isEmpty() || B.MemberData[1].isEmpty()) {
    forms::msgBox(QStringLiteral("名前データが不十分です！"), forms::vbOKOnly, kTitle);
    return;
  }
  // No date that cannot be, and no birthday after today, goes into the list.
  if (!fields->checkDates()) return;
  int16_t chk1 = 0, chk2 = 0, chk3 = 0, chk4 = 0;
  listlink::CheckStoreData(chk1, chk2, chk3, chk4);
  QStringList same;
  if (chk1 == 1) same << QStringLiteral("フリガナ名");
  if (chk2 == 1) same << QStringLiteral("漢字名");
  if (chk3 == 1) same << QStringLiteral("住所");
  if (chk4 == 1) same << QStringLiteral("電話番号");
  if (!same.isEmpty()) {
    const QString question =
        QStringLiteral("同じ") + same.join(u'、') + QStringLiteral("があります。登録しますか？");
    if (forms::msgBox(question, forms::vbOKCancel, QStringLiteral("一覧データ")) == forms::vbCancel) return;
  }
  if (!listlink::AddNewMember(B.InputNum)) return;  // the list window has said why
  B.InputNum = Variant(int16_t(B.InputNum.toInt16() + 1));
  CancelCmd_Click();
  showInputNum();
  B.ChangeDataFlag = kTrue;
  ClearInputHistory();
  keyboardsUndoOff();
}

void TavimoMainFrm::ResetDataItemCmd_Click() {
  auto& B = TavimoBas;
  if (B.ModifyDataMode != kTrue || forms::inWait()) return;
  if (!fields->checkDates()) return;
  SetTextboxToData();
  listlink::SetDataToGrid();
  B.ModifyDataMode = kFalse;
  ResetDataItemCmd->setEnabled(false);
  showInputNum();
  B.ChangeDataFlag = kTrue;
  CancelCmd_Click();
  NewMemberCmd->setEnabled(true);
  listlink::show();
  ClearInputHistory();
  keyboardsUndoOff();
}

void TavimoMainFrm::CancelCmd_Click() {
  auto& B = TavimoBas;
  for (auto* box : entryBoxes_) box->setText(QString());
  fields->forgetResults();
  HideSearchGrids();
  paintToggle(NoDMRbn, false, kNoDMPlainFore);
  B.DMYesNoSts = Variant(int16_t(1));
  GenerationCmb->setListIndex(0);
  paintToggle(FastRbn, false, kHalfPlainFore);
  paintToggle(LateRbn, false, kHalfPlainFore);
  B.FastLateSts = 1;
  for (int i = 0; i <= 21; ++i) B.MemberData[i].clear();
  B.ActiveTextNo = 1;
  B.FixedLen = 0;
  // The next member starts afresh: the keyboard on its kana keys with the
  // look-ups, the calendars on today, whatever the member before used.
  resetKeyboardModes();
  resetCalendars();
  showInputNum();
  SetActiveText();
}

void TavimoMainFrm::SettingCmd_Click() {
  auto& B = TavimoBas;
  if (forms::inWait()) return;
  commitListEdit();
  if (memberListChanged()) {
    const int answer = forms::msgBox(QStringLiteral("変更を保存しますか？"), forms::vbYesNoCancel, kTitle);
    if (answer == forms::vbCancel) return;
    if (answer == forms::vbYes && !saveMemberList()) return;
  }

  CommonDialog1.setCancelError(true);
  // The folder and the name of the current file, split at the file system's separator.
  const int16_t n = SplitToFields(nativePath(B.CurrentFileName), QStringLiteral("/"));
  QString dir;
  for (int i = 0; i < n; ++i) dir += B.FieldItems[i].toString() + QStringLiteral("/");
  const QString name = n >= 0 ? B.FieldItems[n].toString() : QString();
  CommonDialog1.setFlags(forms::cdlOFNHideReadOnly);
  CommonDialog1.setFilter(QStringLiteral("すべてのファイル (*.*)|*.*|") +
                          QStringLiteral("テキスト ファイル (*.csv)|*.csv|") +
                          QStringLiteral("バッチ ファイル (*.txt)|*.txt"));
  CommonDialog1.setFilterIndex(2);
  // A file's name is typed by touch on the kana/alphabet keyboard with its number pad.
  CommonDialog1.setKeyboard(lookupkit::fileNameKeyboard());
  CommonDialog1.setInitDir(dir);
  CommonDialog1.setFileName(name);
  if (!CommonDialog1.showOpen()) return;
  if (CommonDialog1.fileName().isEmpty()) return;

  // The list on show keeps its file's name until the chosen file is read in
  // its place: no save, during the wait or after it, writes one list under
  // the other's name.
  // A new member file's name ends in ".csv", as a save names it.
  const QString chosen = memberfile::chosenMemberFile(CommonDialog1.fileName());
  setMousePointer(forms::vbHourglass);
  DataLoadStatutsLbl->setVisible(true);
  ProgressBar1->setValue(0);
  ProgressBar1->setVisible(true);
  forms::WaitSeconds(1);
  B.CurrentFileName = chosen;
  showCurrentFile();
  listlink::loadMemberFile();
  forgetListEdits();
  B.ChangeDataFlag = kFalse;
  DataLoadStatutsLbl->setVisible(false);
  ProgressBar1->setVisible(false);
  showInputNum();
  setMousePointer(forms::vbDefault);
  ClearInputHistory();
  keyboardsUndoOff();
}

void TavimoMainFrm::SaveDataCmd_Click() {
  if (forms::inWait()) return;
  listlink::saveCommand();
}

void TavimoMainFrm::ShowListCmd_Click() {
  TavimoBas.ModifyDataMode = kFalse;
  listlink::show();
}

void TavimoMainFrm::HelpCmd_Click() { forms::window<Manual3Frm>().show(forms::vbModeless, this); }

// ---- layout ----------------------------------------------------------------

// The controls move where they stand, shown and enabled: the box the user
// works in keeps the focus, and a key typed while the window resizes goes into
// it at once. The first resize shows the controls the loading hid.
void TavimoMainFrm::Form_Resize() {
  ResizeTopPos();
  ResizeLeftPos();
  placeCommandBar();
  ShowInputControls();
}

void TavimoMainFrm::ResizeTopPos() {
  const float h = float(height());
  for (int i = 0; i < kEntryLayoutRows; ++i) placed_[i].setTop(placedTop(kEntryLayout[i], h));
}

// Where the window is wide enough, the controls close up to leave the pick
// lists a column at the right.
void TavimoMainFrm::ResizeLeftPos() {
  const float w = widthForControls(float(width()));
  for (int i = 0; i < kEntryLayoutRows; ++i) placed_[i].setLeft(placedLeft(kEntryLayout[i], w));
}

// The button bar fills the bottom of the inner area over its whole width, as it
// does at the designed size, so that it stays below every field at any size.
void TavimoMainFrm::placeCommandBar() {
  const double barHeight = CommandBottonPnl->height();
  CommandBottonPnl->setBounds(0, std::max(0.0, scaleHeight() - barHeight), scaleWidth(), barHeight);
}

void TavimoMainFrm::SetDefaultTopPos() {
  for (int i = 0; i < kEntryLayoutRows; ++i) placed_[i].setTop(defaultTop(kEntryLayout[i]));
}

void TavimoMainFrm::SetDefaultLeftPos() {
  for (int i = 0; i < kEntryLayoutRows; ++i) placed_[i].setLeft(defaultLeft(kEntryLayout[i]));
}

void TavimoMainFrm::HideInputControls() {
  for (const Placed& p : inputControls_) p.setVisible(false);
}

void TavimoMainFrm::ShowInputControls() {
  for (const Placed& p : inputControls_) p.setVisible(true);
}
