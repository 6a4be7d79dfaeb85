// The printer: a document of pages written to a PDF file with a user scale.
#include <gtest/gtest.h>

#include <QFile>
#include <QPrinterInfo>
#include <QTemporaryDir>

#include "platform/forms/Printer.h"

namespace {

// Counts page objects by "/Type /Page" followed by a newline, space, slash or '>', so the
// page-tree entry "/Type /Pages" is never counted, whatever spacing the PDF writer used.
int pageCount(const QByteArray& pdf) {
  return int(pdf.count("/Type /Page\n") + pdf.count("/Type /Page ") + pdf.count("/Type /Page/") +
             pdf.count("/Type /Page>"));
}

// page() is 0 until something is drawn, 1 once drawing begins, 2 after newPage(), and back to 0
// after endDoc(), which returns true once the file is written.
TEST(PrinterTest, PagesOfBoxesLinesAndTextGoToThePdfFile) {
  QTemporaryDir dir;
  const QString path = dir.filePath("list.pdf");
  forms::Printer printer;
  printer.setOutputFile(path);
  printer.setOrientation(forms::vbPRORLandscape);
  printer.setScale(0, 0, 1000, 1000);
  EXPECT_EQ(printer.page(), 0);
  printer.setFontName(QString::fromUtf8("ＭＳ Ｐゴシック"));
  printer.setFontSize(10);
  printer.setDrawWidth(2);
  printer.line(50, 50, 950, 950, 0x000000, forms::kBox);
  printer.setDrawWidth(1);
  printer.line(50, 100, 950, 100);
  printer.setCurrentX(60);
  printer.setCurrentY(60);
  printer.print(QString::fromUtf8("会員一覧"));
  EXPECT_EQ(printer.page(), 1);
  // In landscape the right edge's device x exceeds the bottom edge's device y, so the page is
  // wider than it is tall.
  EXPECT_GT(printer.toDevice(QPointF(1000, 0)).x(), printer.toDevice(QPointF(0, 1000)).y());  // landscape
  printer.newPage();
  EXPECT_EQ(printer.page(), 2);
  EXPECT_EQ(printer.currentY(), 0);
  printer.print("2");
  EXPECT_TRUE(printer.endDoc());
  EXPECT_EQ(printer.page(), 0);

  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray pdf = file.readAll();
  EXPECT_TRUE(pdf.startsWith("%PDF"));
  EXPECT_EQ(pageCount(pdf), 2);
}

// Run only where no default printer is installed: with no output file, drawing and printing are
// ignored, endDoc() returns false and lastError() is non-empty.
TEST(PrinterTest, WithoutAPrinterNothingIsPrintedAndTheEndSaysSo) {
  if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "a default printer is installed";
  forms::Printer printer;
  EXPECT_FALSE(printer.available());
  printer.line(0, 0, 100, 100);
  printer.print("x");
  EXPECT_FALSE(printer.endDoc());
  EXPECT_FALSE(printer.lastError().isEmpty());
}

}  // namespace
