/*
 * Saves a file by writing a uniquely named temporary file in the target's own folder, checking
 * every write and fsync, then renaming it over the target and syncing the folder. write() resolves
 * the target, refuses folders, non-regular and read-only files, and copies the old owner and mode
 * onto the temporary file. Any failure after the temporary file exists removes it through one
 * discard path. failureText turns errno values into the returned messages, and removeLeftovers
 * clears temporaries that killed saves left behind, matched by isLeftoverName.
 */
#include "core/SafeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <csignal>

namespace safefile {

namespace {

// A leftover's name is the target's name, this mark, and kSuffixLength random characters; write()
// and isLeftoverName() must agree on both.
const QString kLeftoverMark = QStringLiteral(".tavimo-save-");
constexpr int kSuffixLength = 6;

QByteArray nativeName(const QString& path) { return QFile::encodeName(path); }

// The file a save of `path` replaces: the target of a symbolic link, so that the
// link stays a link.
QString targetOf(const QString& path) {
  const QFileInfo info(path);
  // An existing path resolves through every link to its real file; a dangling link falls back to
  // the target it names, so the save creates that target.
  if (info.exists()) return info.canonicalFilePath();
  if (info.isSymLink()) return info.symLinkTarget();
  return info.absoluteFilePath();
}

QString randomSuffix() {
  static const char kChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  QString s;
  // bounded(62) picks an index 0-61 into the 62 letters and digits, the same characters
  // isLeftoverName accepts.
  for (int i = 0; i < kSuffixLength; ++i) s += QChar(kChars[QRandomGenerator::global()->bounded(62)]);
  return s;
}

// A file size limit (ulimit -f) would kill the program on a write past it: the
// write is to fail with EFBIG instead and be reported, while the save runs.
class FileSizeSignalIgnored {
 public:
  FileSizeSignalIgnored() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    // The previous action is kept for the destructor; if installing fails, nothing is restored.
    active_ = ::sigaction(SIGXFSZ, &ignore, &previous_) == 0;
  }
  ~FileSizeSignalIgnored() {
    if (active_) ::sigaction(SIGXFSZ, &previous_, nullptr);
  }
  FileSizeSignalIgnored(const FileSizeSignalIgnored&) = delete;
  FileSizeSignalIgnored& operator=(const FileSizeSignalIgnored&) = delete;

 private:
  struct sigaction previous_ {};
  bool active_ = false;
};

bool writeAll(int fd, const QByteArray& bytes) {
  const char* p = bytes.constData();
  qsizetype left = bytes.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, p, size_t(left));
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    // A zero-byte write with bytes still left would loop forever, so it is reported as an I/O
    // error.
    if (n == 0) {
      errno = EIO;
      return false;
    }
    p += n;
    left -= n;
  }
  return true;
}

// Syncing the folder makes the rename itself reach the disk, not only the file's data.
void syncFolder(const QString& folder) {
  const int fd = ::open(nativeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);  // some file systems cannot sync a folder; the rename is done either way
  ::close(fd);
}

}  // namespace

QString failureText(int errnoValue) {
  switch (errnoValue) {
    case ENOSPC:
    case EDQUOT: return QString::fromUtf16(u"ディスクの空き容量が足りません。");
    case EFBIG: return QString::fromUtf16(u"ファイルの大きさが上限を超えます。");
    case EACCES:
    case EPERM: return QString::fromUtf16(u"フォルダへの書き込みが許可されていません。");
    case ENOENT:
    case ENOTDIR: return QString::fromUtf16(u"フォルダがありません。");
    case EROFS: return QString::fromUtf16(u"読み取り専用のディスクです。");
    case EISDIR: return QString::fromUtf16(u"同じ名前のフォルダがあります。");
    case ENAMETOOLONG: return QString::fromUtf16(u"ファイル名が長すぎます。");
    case EIO: return QString::fromUtf16(u"ディスクの読み書きでエラーが起きました。");
    default: return QString::fromUtf16(u"書き込みに失敗しました（エラー番号 %1）。").arg(errnoValue);
  }
}

bool write(const QString& path, const QByteArray& bytes, QString* error) {
  auto fail = [&](const QString& reason) {
    if (error) *error = reason;
    return false;
  };
  if (path.isEmpty()) return fail(failureText(ENOENT));
  const QString target = targetOf(path);
  const QByteArray targetName = nativeName(target);

  struct stat old {};
  const bool exists = ::stat(targetName.constData(), &old) == 0;
  if (exists) {
    if (S_ISDIR(old.st_mode)) return fail(failureText(EISDIR));
    if (!S_ISREG(old.st_mode)) return fail(QString::fromUtf16(u"通常のファイルではありません。"));
    // The mode bits decide for every user: root, whom access() never refuses,
    // keeps a read-only file too.
    if ((old.st_mode & 0222) == 0 || ::access(targetName.constData(), W_OK) != 0) {
      // access() sets EROFS on a read-only file system; any other refusal is reported as a
      // read-only file.
      if (errno == EROFS) return fail(failureText(EROFS));
      return fail(QString::fromUtf16(u"読み取り専用のファイルです。"));
    }
  }

  const QFileInfo info(target);
  const QString folder = info.absolutePath();
  QByteArray tempName;
  int fd = -1;
  // O_EXCL fails with EEXIST when a name is taken, so up to 100 fresh suffixes are tried; any
  // other error ends the save at once.
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    tempName = nativeName(folder + u'/' + info.fileName() + kLeftoverMark + randomSuffix());
    // A replacement starts at 0600 until fchmod copies the old mode; a new file gets 0666 less the
    // umask.
    fd = ::open(tempName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, exists ? 0600 : 0666);
    if (fd < 0 && errno != EEXIST) return fail(failureText(errno));
  }
  if (fd < 0) return fail(failureText(EEXIST));

  // fd is set to -1 once closed, so this path never closes it twice.
  auto discard = [&](int err) {
    if (fd >= 0) ::close(fd);
    ::unlink(tempName.constData());
    return fail(failureText(err));
  };
  if (exists) {
    // The new file takes the old one's owner (where we may give it) and mode.
    if (::geteuid() == 0) (void)::fchown(fd, old.st_uid, old.st_gid);
    // Masking with 07777 keeps the set-user, set-group and sticky bits along with the permission
    // bits.
    if (::fchmod(fd, old.st_mode & 07777) != 0) return discard(errno);
  }
  {
    FileSizeSignalIgnored guard;
    if (!writeAll(fd, bytes)) return discard(errno);
  }
  // The data must be on disk before the rename points the name at them, or a crash could leave a
  // partial file under that name.
  if (::fsync(fd) != 0) return discard(errno);
  const int closed = ::close(fd);
  fd = -1;
  // An interrupted close is not counted as a failure, because the data were already synced.
  if (closed != 0 && errno != EINTR) return discard(errno);
  // The temporary file sits in the target's folder, so the rename stays on one file system and
  // replaces the old file in one step.
  if (::rename(tempName.constData(), targetName.constData()) != 0) return discard(errno);
  syncFolder(folder);
  return true;
}

bool isLeftoverName(const QString& fileName, const QString& targetName) {
  const qsizetype head = targetName.size() + kLeftoverMark.size();
  // For example, target "a.txt" (5 characters) plus the 13-character mark gives head 18, so only
  // 24-character names pass.
  if (targetName.isEmpty() || fileName.size() != head + kSuffixLength) return false;
  if (!fileName.startsWith(targetName) ||
      QStringView(fileName).mid(targetName.size(), kLeftoverMark.size()) != kLeftoverMark)
    return false;
  for (qsizetype i = head; i < fileName.size(); ++i) {
    const char16_t c = fileName[i].unicode();
    const bool alnum = (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
    if (!alnum) return false;
  }
  return true;
}

int removeLeftovers(const QString& path) {
  if (path.isEmpty()) return 0;
  const QFileInfo info(targetOf(path));
  const QDir folder = info.absoluteDir();
  const QString name = info.fileName();
  int removed = 0;
  for (const QString& entry :
       folder.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
    if (!isLeftoverName(entry, name)) continue;
    const QByteArray native = nativeName(folder.filePath(entry));
    struct stat st {};
    // lstat does not follow links, so a link or folder with a leftover's name is skipped, as is a
    // file of another user.
    if (::lstat(native.constData(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) continue;
    if (::unlink(native.constData()) == 0) ++removed;
  }
  return removed;
}

}  // namespace safefile
