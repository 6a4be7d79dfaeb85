// Files the program writes whole (member files, the settings file) are replaced,
// never written in place: the new bytes go to a temporary file beside the old one
// ("<name>.tavimo-save-XXXXXX"), every write is checked, the data reach the disk
// (fsync), and only then the temporary file is renamed over the old one. A save
// that fails or is killed at any point leaves the old file whole.
#pragma once

#include <QByteArray>
#include <QString>

namespace safefile {

// Writes `bytes` as the whole file `path` (a symbolic link is followed: its
// target is replaced). An existing file keeps its permission bits, and a file
// without any write permission bit is refused as read-only even where the user
// could write it anyway (root). On failure returns false with the reason, in the
// words the user reads, in `error`; the old file is then untouched and the
// temporary file removed.
bool write(const QString& path, const QByteArray& bytes, QString* error);

// The reason the user reads for a failed write with this errno value.
QString failureText(int errnoValue);

// Whether `fileName` is the name of a temporary file of a save of `targetName`
// (a file name, no folder): exactly "<targetName>.tavimo-save-" and six letters
// or digits.
bool isLeftoverName(const QString& fileName, const QString& targetName);

// Removes the temporary files that saves of `path` left beside it when they were
// killed before their rename: only regular files of this user whose names
// isLeftoverName() recognises. Returns how many were removed.
int removeLeftovers(const QString& path);

}  // namespace safefile
