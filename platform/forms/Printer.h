// The printer: a Canvas over the pages of one document, to the default printer
// (Qt print support) or to a PDF file. The document starts with the first
// drawing; newPage() starts the next page; endDoc() sends the document. Set the
// orientation before the first drawing of a document.
#pragma once

#include <QString>
#include <memory>

#include "platform/forms/Canvas.h"

class QPrinter;

namespace forms {

enum PrinterOrientation { vbPRORPortrait = 1, vbPRORLandscape = 2 };

class Printer : public Canvas {
 public:
  Printer();
  ~Printer() override;

  // A PDF file instead of the default printer (empty: the default printer).
  void setOutputFile(const QString& path);
  QString outputFile() const { return outputFile_; }
  // Whether there is somewhere to print: a PDF file, or a default printer.
  bool available() const;

  int orientation() const { return orientation_; }
  void setOrientation(int orientation);

  void newPage();
  // Ends and sends the document; false when nothing could be printed.
  bool endDoc();
  // Drops the document without sending it.
  void killDoc();
  // Pages of the document so far (0 before the first drawing).
  int page() const { return pages_; }
  // Why the last document could not be printed (empty when it was).
  QString lastError() const { return lastError_; }

 protected:
  QSizeF deviceSize() const override;
  double twipsPerPixel() const override;
  QPainter* beginDraw() override;
  void endDraw() override {}
  QFont deviceFont() const override;
  QPaintDevice* metricsDevice() const override;

 private:
  bool start();
  std::unique_ptr<QPrinter> printer_;
  std::unique_ptr<QPainter> painter_;
  QString outputFile_;
  QString lastError_;
  int orientation_ = vbPRORPortrait;
  int pages_ = 0;
};

// The program's one printer.
Printer& printer();

}  // namespace forms
