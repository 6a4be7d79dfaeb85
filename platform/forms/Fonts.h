// Fonts by the face names the windows were designed with. The Windows faces do
// not exist here: each stands for a composition of installed free faces whose
// metrics come closest, so that texts take the room the designs give them.
// Sizes are points, turned into pixels at 96 dpi, so text measures the same on
// every screen (and in twips).
//
// The proportional design face is composed of Monapo, IPA P Gothic's kana and
// kanji with half-width letters and digits (and the ideographic space) as wide
// as the design face's, and IPA P Gothic itself for what Monapo lacks (the
// vendor kanji of code page 932). Measured at 15 pixels, a line of ten digits
// takes 75 pixels in Monapo, 83 in Liberation Sans and 94 in IPA P Gothic; a
// mail address of the sample member file 119, 137 and 141: only Monapo keeps
// the sample's values within the list's designed column widths.
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

namespace forms {

// The default face of windows and controls.
inline constexpr const char* kDefaultFace = "ＭＳ Ｐゴシック";
inline const QString kDefaultFaceName = QString::fromUtf8(kDefaultFace);

// The families that may stand for `face`, closest first: the composed
// proportional gothic (Monapo, then IPAPGothic) for the "Ｐ" faces and any face
// not named here, the fixed-pitch gothic (IPAGothic) for the fixed-pitch ones, a
// rounded gothic for the rounded faces of the keyboards, and after each the
// other Japanese gothics that cover code page 932.
QStringList faceCandidates(const QString& face);
// The installed families that draw `face`, in the order a character is looked
// for: the face itself when it is installed, else the installed candidates.
QStringList resolveFaces(const QString& face);
// The first of them: the family that draws the letters and kana.
QString resolveFace(const QString& face);
// A screen font: face (resolved, with its fallbacks), size in points, weight.
QFont makeFont(const QString& face, double points, bool bold = false);
// The same font sized in points, for a printer or other device of its own resolution.
QFont makeDeviceFont(const QString& face, double points, bool bold = false);
// Sets the application's default font to the default face at 9 points.
void installDefaultFont();

}  // namespace forms
