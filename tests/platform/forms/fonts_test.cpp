// Fonts: each design face is drawn with the installed free face whose metrics
// come closest; Qt's own texts are Japanese once the application is prepared.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLocale>
#include <QRawFont>

#include "QtPrint.h"
#include "platform/forms/Application.h"
#include "platform/forms/CommonDialog.h"
#include "platform/forms/Fonts.h"

namespace {

// The faces that scripts/setup installs.
TEST(FontsTest, DesignFacesResolveToTheChosenFreeFaces) {
  const struct {
    const char* design;
    const char* chosen;
  } cases[] = {
      {"ＭＳ Ｐゴシック", "Monapo"},                    // proportional
      {"ＭＳ ゴシック", "IPAGothic"},                   // fixed pitch
      {"MS Gothic", "IPAGothic"},      {"", "Monapo"},  // no face named: the default face's
      {"Some Unknown Face", "Monapo"},
  };
  for (const auto& c : cases) {
    const QString face = QString::fromUtf8(c.design);
    EXPECT_EQ(forms::resolveFace(face), QString::fromUtf8(c.chosen)) << c.design;
    // Qt draws with that family, not a substitute of its own.
    EXPECT_EQ(QFontInfo(forms::makeFont(face, 12)).family(), QString::fromUtf8(c.chosen)) << c.design;
  }
  // The keyboards' rounded face: a rounded gothic where one is installed, else
  // the gothic their label sizes were chosen for.
  const QString rounded = forms::resolveFace(QString::fromUtf8("HG丸ｺﾞｼｯｸM-PRO"));
  const QStringList candidates = forms::faceCandidates(QString::fromUtf8("HG丸ｺﾞｼｯｸM-PRO"));
  ASSERT_TRUE(candidates.contains(rounded));
  for (const QString& closer : candidates.mid(0, candidates.indexOf(rounded)))
    EXPECT_FALSE(QFontDatabase::families().contains(closer)) << closer.toStdString();
  if (!QFontDatabase::families().contains(QStringLiteral("Motoya L Maruberi"))) {
    EXPECT_EQ(rounded, QStringLiteral("IPAexGothic"));
  }
  // An installed face stays itself.
  EXPECT_EQ(forms::resolveFace(QStringLiteral("IPAexGothic")), QStringLiteral("IPAexGothic"));
}

// The proportional face is composed: letters, digits and kana from Monapo, the
// vendor kanji it lacks from IPA P Gothic, never from a face Qt picks itself.
TEST(FontsTest, TheProportionalFaceIsComposed) {
  const QFont font = forms::makeFont(QString::fromUtf8("ＭＳ Ｐゴシック"), 11.25);
  EXPECT_EQ(font.families().mid(0, 2), QStringList({"Monapo", "IPAPGothic"}));
  const QFontMetricsF composed(font);
  // Half-width digits half an em wide, as in the design face.
  EXPECT_DOUBLE_EQ(composed.horizontalAdvance(QStringLiteral("0123456789")), 75);
  const QString vendorKanji = QString::fromUtf16(u"髙﨑");
  EXPECT_FALSE(QRawFont::fromFont(QFont(QStringLiteral("Monapo"))).supportsCharacter(vendorKanji.at(1)));
  QFont ipaFont(QStringLiteral("IPAPGothic"));
  ipaFont.setPixelSize(15);
  EXPECT_DOUBLE_EQ(composed.horizontalAdvance(vendorKanji.at(1)),
                   QFontMetricsF(ipaFont).horizontalAdvance(vendorKanji.at(1)));
}

TEST(FontsTest, ProportionalFaceKeepsKanaNarrowerThanFullWidth) {
  // The reason for the proportional face: "ア" of a proportional gothic is
  // narrower than the em of a fixed-pitch one, so captions take the designed room.
  const QFontMetrics p(forms::makeFont(QString::fromUtf8("ＭＳ Ｐゴシック"), 12));
  const QFontMetrics f(forms::makeFont(QString::fromUtf8("ＭＳ ゴシック"), 12));
  const QString heading = QString::fromUtf16(u"住所入力の都道府県を設定してください。");
  EXPECT_LT(p.horizontalAdvance(heading), f.horizontalAdvance(heading));
  EXPECT_EQ(f.horizontalAdvance(QStringLiteral("0")) * 2, f.horizontalAdvance(QString(QChar(0x30A2))));
}

TEST(FontsTest, PointSizesBecomePixelsAt96DotsPerInchAndTheFontHasKana) {
  const QFont font = forms::makeFont(QString::fromUtf8("ＭＳ Ｐゴシック"), 11.25, true);
  EXPECT_EQ(font.pixelSize(), 15);
  EXPECT_TRUE(font.bold());
  EXPECT_EQ(forms::makeFont("x", 9).pixelSize(), 12);
  EXPECT_TRUE(QFontMetrics(font).inFont(QChar(0x30A2)));  // ア
  EXPECT_TRUE(QFontMetrics(font).inFont(QChar(0x4F1A)));  // 会
}

TEST(ApplicationTest, QtTextsAreJapaneseAndTheDefaultFaceIsSet) {
  const QFont before = QApplication::font();
  const QLocale locale;
  ASSERT_TRUE(forms::prepareApplication());
  EXPECT_EQ(QLocale().language(), QLocale::Japanese);
  EXPECT_EQ(QApplication::font().family(), QStringLiteral("Monapo"));
  // The file dialog's and message box's own texts.
  EXPECT_NE(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Look in:"));
  EXPECT_NE(QCoreApplication::translate("QFileDialog", "Files of type:"), QStringLiteral("Files of type:"));
  QApplication::setFont(before);
  QLocale::setDefault(locale);
}

TEST(FileDialogFilters, EachPatternShowsOnce) {
  const struct {
    const char* name;
    const char* pattern;
    const char* shown;
  } cases[] = {
      {"テキスト ファイル (*.csv)", "*.csv", "テキスト ファイル (*.csv)"},
      {"すべてのファイル (*.*)", "*.*", "すべてのファイル (*.*)"},
      {"テキスト ファイル", "*.csv", "テキスト ファイル (*.csv)"},
      {"会員ファイル (*.csv;*.txt)", "*.csv;*.txt", "会員ファイル (*.csv *.txt)"},
      // a description naming other patterns than its own keeps them, and its own follow
      {"テキスト (*.txt)", "*.csv", "テキスト (*.txt) (*.csv)"},
  };
  for (const auto& c : cases) {
    const QStringList shown = forms::nameFilters({QString::fromUtf8(c.name)}, {QString::fromUtf8(c.pattern)});
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0], QString::fromUtf8(c.shown));
  }
}

}  // namespace
