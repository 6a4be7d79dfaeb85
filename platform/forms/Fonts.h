// Fonts by the face names the windows were designed with ("ＭＳ Ｐゴシック" and
// the like): a face that is not installed falls back to the installed Japanese
// gothic. Sizes are points, turned into pixels at 96 dpi, so text
// measures the same on every screen (and in twips).
#pragma once

#include <QFont>
#include <QString>

namespace forms {

// The default face of windows and controls.
inline constexpr const char* kDefaultFace = "ＭＳ Ｐゴシック";

// The installed family that stands for `face`.
QString resolveFace(const QString& face);
// A screen font: face (resolved), size in points, weight.
QFont makeFont(const QString& face, double points, bool bold = false);
// The same font sized in points, for a printer or other device of its own resolution.
QFont makeDeviceFont(const QString& face, double points, bool bold = false);
// Sets the application's default font to the default face at 9 points.
void installDefaultFont();

}  // namespace forms
