#include "platform/forms/CommonDialog.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLineEdit>
#include <QLocale>
#include <QToolButton>
#include <QTreeView>
#include <algorithm>

#include "platform/automation/ControlSite.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/TouchText.h"
#include "platform/forms/Units.h"
#include "platform/text/KeyWords.h"

namespace forms {

namespace {

FileDialogResponder& fileDialogSlot() {
  static FileDialogResponder responder;
  return responder;
}

// The list of a file dialog with its sizes and dates in Japanese.
class JapaneseFileColumns : public QIdentityProxyModel {
 public:
  using QIdentityProxyModel::QIdentityProxyModel;
  QVariant data(const QModelIndex& index, int role) const override {
    constexpr int kSizeColumn = 1, kDateColumn = 3;
    auto* files = qobject_cast<QFileSystemModel*>(sourceModel());
    if (!files || role != Qt::DisplayRole || (index.column() != kSizeColumn && index.column() != kDateColumn))
      return QIdentityProxyModel::data(index, role);
    const QModelIndex source = mapToSource(index);
    const QLocale japanese(QLocale::Japanese, QLocale::Japan);
    if (index.column() == kDateColumn)
      return japanese.toString(files->lastModified(source), QStringLiteral("yyyy/MM/dd HH:mm"));
    if (files->isDir(source)) return QString();
    return japanese.formattedDataSize(files->size(source), 1, QLocale::DataSizeTraditionalFormat);
  }
};

// "*.*" is the filter of every file, names without a dot among them (a member
// file saved as "テニス部"), as the program's filters mean it; the dialog's own
// matching would list only names with a dot.
void listEveryFileForAllFiles(QFileDialog& dialog, const QStringList& patterns) {
  auto* files = dialog.findChild<QFileSystemModel*>();
  if (!files) return;
  const QStringList shown = dialog.nameFilters();
  const auto apply = [files, patterns, shown](const QString& selected) {
    const qsizetype index = shown.indexOf(selected);
    if (index >= 0 && patterns.value(index).trimmed() == QStringLiteral("*.*"))
      files->setNameFilters({QStringLiteral("*")});
  };
  apply(dialog.selectedNameFilter());
  // The dialog sets its own patterns first, then tells of the choice.
  QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, apply);
}

// What the name box had selected, kept as the focus leaves it (the box drops
// its selection then).
struct NameSelection {
  QString text;
  int start = -1;
  int length = 0;
};

class NameSelectionKeeper : public QObject, public NameSelection {
 public:
  explicit NameSelectionKeeper(QLineEdit* box) : QObject(box), box_(box) { box->installEventFilter(this); }
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::FocusOut) {
      text = box_->text();
      start = box_->selectionStart();
      length = int(box_->selectedText().size());
    }
    return false;
  }

 private:
  QLineEdit* box_;
};

// The program's keyboard below the dialog's list, its keys into the name box.
// The box's completion list is left out: shown over the dialog, it would take
// the next tap on a key for itself.
std::unique_ptr<automation::ControlSite> hostKeyboard(QFileDialog& dialog, const DialogKeyboard& keyboard) {
  auto* layout = qobject_cast<QGridLayout*>(dialog.layout());
  auto* box = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  if (keyboard.className.isEmpty() || !layout || !box) return nullptr;
  auto* place = new QWidget(&dialog);
  place->setObjectName(QStringLiteral("DialogKeyboard"));
  auto site =
      std::make_unique<automation::ControlSite>(place, keyboard.className, QStringLiteral("DialogKeyboard"));
  if (site->isEmpty()) {
    delete place;
    return nullptr;
  }
  for (const QString& property : keyboard.showProperties) site->setProperty(property, Variant(true));
  // The keys take no focus, whatever is tapped (a key, a switch such as
  // ABCキー, a button): the name box keeps it, and shows what it has selected
  // (the name the dialog offers) until a key replaces it.
  if (QWidget* keys = site->control()) {
    keys->setFocusPolicy(Qt::NoFocus);
    for (QWidget* part : keys->findChildren<QWidget*>()) part->setFocusPolicy(Qt::NoFocus);
  }
  // The box drops its selection when the focus leaves it (for the file list,
  // say): what was selected is kept as the focus goes.
  auto* kept = new NameSelectionKeeper(box);
  // A file picked in the list is written into the box by the dialog whenever
  // the box changes without the focus (as it does under a key of the keyboard):
  // the pick is let go first, its name staying in the box for the keys.
  auto* list = dialog.findChild<QAbstractItemView*>(QStringLiteral("listView"));
  for (const QString& event : keyboard.keyEvents)
    site->bindEvent(event, [box, list, kept](automation::Args& args) {
      if (args.empty()) return;
      // The part of the name selected (or, where the box dropped it as the
      // focus left, the part selected then: the whole name the dialog offers,
      // say) is selected again after the pick was let go, so that the key
      // takes its place as a key of a physical keyboard does.
      const QString text = box->text();
      NameSelection selection{text, box->selectionStart(), int(box->selectedText().size())};
      if (selection.start < 0 && kept->text == text) selection = *kept;
      if (list && list->selectionModel()) list->selectionModel()->clearSelection();
      if (selection.start >= 0 && box->text() == text) box->setSelection(selection.start, selection.length);
      typeIntoNameBox(*box, args[0].toString());
    });
  place->setFixedSize(forms::twipsToPixels(site->width()), forms::twipsToPixels(site->height()));
  layout->addWidget(place, layout->rowCount(), 0, 1, layout->columnCount(), Qt::AlignHCenter);
  box->setCompleter(nullptr);
  return site;
}

// The ending a filter of one pattern gives a name ("*.csv": "csv"); none for
// "*.*" and for a list of patterns.
QString filterEnding(const QString& pattern) {
  const QString p = pattern.trimmed();
  if (!p.startsWith(QStringLiteral("*.")) || p.size() < 3) return {};
  const QString ending = p.mid(2);
  for (QChar c : ending)
    if (c == u'*' || c == u'?' || c == u';' || c == u' ' || c == u'.') return {};
  return ending;
}

// A name typed as a save names it (テニス2026 for テニス2026.csv) is the file
// of that name with the chosen filter's ending: in an open dialog, when it
// names no file of its own; in a save dialog that asks before replacing a
// file, always, so that the question is asked of the file that will be written.
void nameWithTheFiltersEnding(QFileDialog& dialog, const QStringList& patterns, bool open) {
  auto* box = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  const QStringList shown = dialog.nameFilters();
  const auto follow = [&dialog, box, patterns, shown, open] {
    const QString ending = filterEnding(patterns.value(shown.indexOf(dialog.selectedNameFilter())));
    QString suffix = ending;
    if (open && box) {
      const QString typed = box->text().trimmed();
      const QFileInfo named(QDir(dialog.directory()).filePath(typed));
      if (typed.isEmpty() || named.fileName().contains(u'.') || named.exists()) suffix.clear();
    }
    dialog.setDefaultSuffix(suffix);
  };
  follow();
  QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, follow);
  QObject::connect(&dialog, &QFileDialog::directoryEntered, &dialog, follow);
  // An edit tells of itself before the dialog weighs the name it leaves.
  if (open && box) QObject::connect(box, &QLineEdit::textEdited, &dialog, follow);
}

// Captions that the dialog sets as it goes (開く(&O) while a folder is chosen)
// are drawn without their access letters too.
class TouchCaptions : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint)
      if (auto* button = qobject_cast<QAbstractButton*>(watched);
          button && !accessLetter(button->text()).isNull())
        button->setText(touchText(button->text()));
    return false;
  }
};

// The file dialog as the program shows it. A save dialog that asks before
// replacing a file asks with the program's own question (はい and いいえ,
// without access letters), of the file the name will be given.
class TouchFileDialog : public QFileDialog {
 public:
  TouchFileDialog(QWidget* parent, const QString& title, bool askBeforeReplacing)
      : QFileDialog(parent, title), askBeforeReplacing_(askBeforeReplacing) {
    // Qt's own question would show はい(Y) and いいえ(N).
    setOption(QFileDialog::DontConfirmOverwrite);
  }
  void accept() override {
    const QStringList files = selectedFiles();
    if (askBeforeReplacing_ && acceptMode() == AcceptSave && !files.isEmpty()) {
      const QFileInfo file(files.first());
      if (file.exists() && !file.isDir() &&
          msgBox(QString::fromUtf16(u"「") + file.fileName() +
                     QString::fromUtf16(u"」は既にあります。\n上書きしますか？"),
                 vbYesNo | vbExclamation | vbDefaultButton2, windowTitle()) != vbYes)
        return;
    }
    QFileDialog::accept();
  }

 private:
  bool askBeforeReplacing_;
};

FileDialogAnswer showQtDialog(const FileDialogRequest& request) {
  const bool askBeforeReplacing = request.save && (request.flags & cdlOFNOverwritePrompt);
  TouchFileDialog dialog(QApplication::activeWindow(), request.title, askBeforeReplacing);
  prepareFileDialog(dialog);
  dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(request.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  const QStringList filters = nameFilters(request.filterNames, request.filterPatterns);
  if (!filters.isEmpty()) {
    dialog.setNameFilters(filters);
    const int index = request.filterIndex - 1;
    if (index >= 0 && index < filters.size()) dialog.selectNameFilter(filters.at(index));
    listEveryFileForAllFiles(dialog, request.filterPatterns);
  }
  if (!request.initDir.isEmpty()) dialog.setDirectory(request.initDir);
  if (!request.fileName.isEmpty()) dialog.selectFile(request.fileName);
  if (!request.save || askBeforeReplacing)
    nameWithTheFiltersEnding(dialog, request.filterPatterns, !request.save);
  const auto keyboard = hostKeyboard(dialog, request.keyboard);
  if (keyboard) dialog.resize(dialog.size().expandedTo(dialog.sizeHint()));
  withoutMinMaxButtons(dialog);
  // Its captions show no access letters (保存(&S) shows 保存), as every
  // button of the program does on a touch screen.
  for (const auto label : {QFileDialog::LookIn, QFileDialog::FileName, QFileDialog::FileType,
                           QFileDialog::Accept, QFileDialog::Reject})
    dialog.setLabelText(label, touchText(dialog.labelText(label)));
  auto* captions = new TouchCaptions(&dialog);
  for (auto* button : dialog.findChildren<QAbstractButton*>()) button->installEventFilter(captions);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return {true, dialog.selectedFiles().first(), int(filters.indexOf(dialog.selectedNameFilter())) + 1};
}

}  // namespace

void prepareFileDialog(QFileDialog& dialog) {
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setViewMode(QFileDialog::Detail);
  dialog.setProxyModel(new JapaneseFileColumns(&dialog));
  // Its files' rows, as details or as a list, a finger's height.
  for (const char* name : {"treeView", "listView"})
    if (auto* view = dialog.findChild<QAbstractItemView*>(QString::fromLatin1(name)))
      view->setItemDelegate(fingerRows(view));
  if (auto* list = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
    QHeaderView* header = list->header();
    // Its columns' heads sort by a tap: a finger's height.
    header->setMinimumHeight(kFingerPixels);
    header->setStretchLastSection(false);
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
  }
  // Its targets a finger's size: the tool buttons (back, forward, up, new
  // folder, list, details) wide and high, the buttons, boxes and choosers high.
  for (auto* part : dialog.findChildren<QWidget*>()) {
    const bool tool = qobject_cast<QToolButton*>(part);
    if (tool || qobject_cast<QAbstractButton*>(part) || qobject_cast<QComboBox*>(part) ||
        qobject_cast<QLineEdit*>(part))
      part->setMinimumSize(part->minimumSize().expandedTo(QSize(tool ? kFingerPixels : 0, kFingerPixels)));
  }
  // The places beside the list show their names whole (コンピュータ), in rows
  // a finger's height.
  if (auto* places = dialog.findChild<QAbstractItemView*>(QStringLiteral("sidebar"))) {
    places->setMinimumWidth(places->fontMetrics().horizontalAdvance(QStringLiteral("コンピュータ")) + 48);
    places->setItemDelegate(fingerRows(places));
  }
  dialog.resize(dialog.size().expandedTo(QSize(760, 440)));
}

void typeIntoNameBox(QLineEdit& box, const QString& keyChr) {
  box.setFocus();
  using keywords::Command;
  switch (keywords::commandOf(keyChr)) {
    case Command::backSpace: box.backspace(); break;
    case Command::deleteChr: box.del(); break;
    case Command::clear:
      box.selectAll();
      box.del();
      break;
    case Command::undo: box.undo(); break;
    case Command::redo: box.redo(); break;
    // A file name parts its words with the half-width space.
    case Command::none: box.insert(keywords::typedText(keyChr, false)); break;
  }
}

FileDialogResponder setFileDialogResponder(FileDialogResponder responder) {
  FileDialogResponder previous = std::move(fileDialogSlot());
  fileDialogSlot() = std::move(responder);
  return previous;
}

CommonDialog::CommonDialog(QObject* parent) : QObject(parent) {}

void CommonDialog::splitFilter(const QString& filter, QStringList& names, QStringList& patterns) {
  names.clear();
  patterns.clear();
  if (filter.isEmpty()) return;
  const QStringList parts = filter.split(QLatin1Char('|'));
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    names << parts.at(i);
    patterns << parts.at(i + 1);
  }
}

QStringList nameFilters(const QStringList& names, const QStringList& patterns) {
  QStringList filters;
  for (int i = 0; i < names.size(); ++i) {
    const QString raw = patterns.value(i);
    QString pattern = raw;
    pattern.replace(QLatin1Char(';'), QLatin1Char(' '));
    QString name = names.at(i).trimmed();
    // A description that already ends in its patterns names them once.
    for (const QString& tail : {QStringLiteral("(%1)").arg(raw), QStringLiteral("(%1)").arg(pattern)}) {
      if (name.endsWith(tail)) {
        name = name.chopped(tail.size()).trimmed();
        break;
      }
    }
    filters << (name.isEmpty() ? QStringLiteral("(%1)").arg(pattern)
                               : QStringLiteral("%1 (%2)").arg(name, pattern));
  }
  return filters;
}

bool CommonDialog::showOpen() { return run(false); }
bool CommonDialog::showSave() { return run(true); }

bool CommonDialog::run(bool save) {
  FileDialogRequest request;
  request.save = save;
  request.title = dialogTitle_;
  splitFilter(filter_, request.filterNames, request.filterPatterns);
  request.filterIndex = filterIndex_;
  request.initDir = initDir_;
  request.fileName = fileName_;
  request.flags = flags_;
  request.keyboard = keyboard_;
  const FileDialogAnswer answer = fileDialogSlot() ? fileDialogSlot()(request) : showQtDialog(request);
  if (!answer.accepted || answer.fileName.isEmpty()) {
    cancelled_ = true;
    error_ = cancelError_ ? cdlCancel : 0;
    return false;
  }
  cancelled_ = false;
  error_ = 0;
  fileName_ = answer.fileName;
  fileTitle_ = QFileInfo(answer.fileName).fileName();
  if (answer.filterIndex > 0) filterIndex_ = answer.filterIndex;
  return true;
}

ScriptedFileDialog::ScriptedFileDialog(std::deque<FileDialogAnswer> answers) : answers_(std::move(answers)) {
  previous_ = setFileDialogResponder([this](const FileDialogRequest& request) {
    asked_.push_back(request);
    if (answers_.empty()) return FileDialogAnswer{};
    FileDialogAnswer answer = answers_.front();
    answers_.pop_front();
    return answer;
  });
}

ScriptedFileDialog::~ScriptedFileDialog() { setFileDialogResponder(std::move(previous_)); }

}  // namespace forms
