// Fonts by the face names the windows were designed with. The Windows faces do
// not exist here: each stands for the installed free face whose metrics come
// closest, so that texts take the room the designs give them. Sizes are points,
// turned into pixels at 96 dpi, so text measures the same on every screen (and
// in twips).
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

namespace forms {

// The default face of windows and controls.
inline constexpr const char* kDefaultFace = "ＭＳ Ｐゴシック";

// The installed families that may stand for `face`, closest first: the
// proportional gothic (IPAPGothic) for the "Ｐ" faces and any face not named
// here, the fixed-pitch gothic (IPAGothic) for the fixed-pitch ones, a rounded
// gothic for the rounded faces of the keyboards, and after each the other
// Japanese gothics that cover code page 932.
QStringList faceCandidates(const QString& face);
// The installed family that stands for `face`: the face itself when it is
// installed, else the first installed candidate.
QString resolveFace(const QString& face);
// A screen font: face (resolved), size in points, weight.
QFont makeFont(const QString& face, double points, bool bold = false);
// The same font sized in points, for a printer or other device of its own resolution.
QFont makeDeviceFont(const QString& face, double points, bool bold = false);
// Sets the application's default font to the default face at 9 points.
void installDefaultFont();

}  // namespace forms
