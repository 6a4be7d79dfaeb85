// Fonts: the design faces fall back to the installed Japanese font.
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>

#include "QtPrint.h"
#include "platform/forms/Fonts.h"

namespace {

TEST(FontsTest, WindowsFacesFallBackToAnInstalledJapaneseFamily) {
  const QString gothic = forms::resolveFace(QString::fromUtf8("ＭＳ Ｐゴシック"));
  ASSERT_FALSE(gothic.isEmpty());
  EXPECT_TRUE(QFontDatabase::families().contains(gothic));
  EXPECT_TRUE(QFontDatabase::families().contains(forms::resolveFace(QString::fromUtf8("HG丸ｺﾞｼｯｸM-PRO"))));
  // An installed face stays itself.
  EXPECT_EQ(forms::resolveFace(gothic), gothic);
}

TEST(FontsTest, PointSizesBecomePixelsAt96DotsPerInchAndTheFontHasKana) {
  const QFont font = forms::makeFont(QString::fromUtf8("ＭＳ Ｐゴシック"), 11.25, true);
  EXPECT_EQ(font.pixelSize(), 15);
  EXPECT_TRUE(font.bold());
  EXPECT_EQ(forms::makeFont("x", 9).pixelSize(), 12);
  EXPECT_TRUE(QFontMetrics(font).inFont(QChar(0x30A2)));  // ア
  EXPECT_TRUE(QFontMetrics(font).inFont(QChar(0x4F1A)));  // 会
}

}  // namespace
