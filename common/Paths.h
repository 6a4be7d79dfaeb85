// Data-file paths are written as a base folder followed by "\Folder\File.ext";
// this turns such a path into one the file system here understands.
#pragma once

#include <QString>

inline QString nativePath(QString path) {
  path.replace(QChar(u'\\'), QChar(u'/'));
  return path;
}
