/*
 * Drives one print job through a QPrinter made on demand and a QPainter that exists only while a
 * document is open. start() opens the document on the first drawing or on newPage(). endDoc() and
 * killDoc() close it and drop the QPrinter, so the next document rebuilds it with the current file
 * and orientation. Size and resolution queries create a QPrinter without opening a document.
 */
#include "platform/forms/Printer.h"

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include "platform/forms/Fonts.h"

namespace forms {

Printer::Printer() = default;
Printer::~Printer() = default;

Printer& printer() {
  // Kept for the life of the program (a printer must not outlive Qt at exit).
  static Printer* instance = new Printer();
  return *instance;
}

void Printer::setOutputFile(const QString& path) {
  // The target cannot change while a document is open. Otherwise the printer is dropped and
  // rebuilt later for the new target.
  if (painter_) return;
  outputFile_ = path;
  printer_.reset();
}

bool Printer::available() const { return !outputFile_.isEmpty() || !QPrinterInfo::defaultPrinter().isNull(); }

void Printer::setOrientation(int orientation) {
  if (orientation != vbPRORPortrait && orientation != vbPRORLandscape) return;
  orientation_ = orientation;
  // Applied at once only to an existing printer with no open document; otherwise makePrinter reads
  // orientation_ later.
  if (printer_ && !painter_) {
    printer_->setPageOrientation(orientation == vbPRORLandscape ? QPageLayout::Landscape
                                                                : QPageLayout::Portrait);
    refreshScale();
  }
}

namespace {

std::unique_ptr<QPrinter> makePrinter(const QString& file, int orientation) {
  std::unique_ptr<QPrinter> printer;
  if (file.isEmpty()) {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    // With no default printer, the printer is built with Qt's defaults.
    printer = info.isNull() ? std::make_unique<QPrinter>(QPrinter::HighResolution)
                            : std::make_unique<QPrinter>(info, QPrinter::HighResolution);
  } else {
    printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(file);
  }
  printer->setPageOrientation(orientation == vbPRORLandscape ? QPageLayout::Landscape
                                                             : QPageLayout::Portrait);
  return printer;
}

}  // namespace

bool Printer::start() {
  if (painter_) return true;
  lastError_.clear();
  if (!available()) {
    lastError_ = QStringLiteral("no default printer");
    return false;
  }
  if (!printer_) printer_ = makePrinter(outputFile_, orientation_);
  painter_ = std::make_unique<QPainter>();
  // If begin fails, both objects are dropped, so the next start() tries again from scratch.
  if (!painter_->begin(printer_.get())) {
    painter_.reset();
    printer_.reset();
    lastError_ = QStringLiteral("the printer could not be opened");
    return false;
  }
  // The first page is open once begin succeeds.
  pages_ = 1;
  refreshScale();
  return true;
}

QSizeF Printer::deviceSize() const {
  // The cast lets a const size query create the printer.
  if (!printer_) const_cast<Printer*>(this)->printer_ = makePrinter(outputFile_, orientation_);
  return QSizeF(std::max(1, printer_->width()), std::max(1, printer_->height()));
}

double Printer::twipsPerPixel() const {
  if (!printer_) const_cast<Printer*>(this)->printer_ = makePrinter(outputFile_, orientation_);
  // For example, a 1200 dpi printer gives 1.2 twips per pixel.
  return 1440.0 / printer_->resolution();
}

QPainter* Printer::beginDraw() { return start() ? painter_.get() : nullptr; }

QFont Printer::deviceFont() const { return makeDeviceFont(fontName(), fontSize(), fontBold()); }

QPaintDevice* Printer::metricsDevice() const {
  if (!printer_) const_cast<Printer*>(this)->printer_ = makePrinter(outputFile_, orientation_);
  return printer_.get();
}

void Printer::newPage() {
  // Called before any drawing, start() opens the document first, so the count goes from 1 to 2
  // after a blank first page.
  if (!start()) return;
  printer_->newPage();
  ++pages_;
  setCurrentX(0);
  setCurrentY(0);
}

bool Printer::endDoc() {
  setCurrentX(0);
  setCurrentY(0);
  // With no document open, the result is success unless the last start() failed.
  if (!painter_) return lastError_.isEmpty();
  const bool ok = painter_->end();
  painter_.reset();
  printer_.reset();
  pages_ = 0;
  if (!ok) lastError_ = QStringLiteral("the document could not be printed");
  return ok;
}

void Printer::killDoc() {
  if (painter_) {
    // Aborting before end() discards the job instead of sending it.
    printer_->abort();
    painter_->end();
  }
  painter_.reset();
  printer_.reset();
  pages_ = 0;
  setCurrentX(0);
  setCurrentY(0);
}

}  // namespace forms
