/*
 * Holds a working folder for this program through a lock file, from construction until the Lock is
 * destroyed. The constructor creates or opens the file, tries a non-blocking exclusive flock,
 * writes the process id when it gets the lock, and otherwise reads the holder's id for inUseText.
 */
#include "core/WorkFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <cerrno>

namespace workfolder {

Lock::Lock(const QString& folder) : folder_(QDir(folder).absolutePath()) {
  const QByteArray path = QFile::encodeName(QDir(folder_).filePath(fileName()));
  fd_ = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd_ < 0) return;
  int locked = -1;
  // Only a signal's interruption is tried again; a lock held elsewhere is not waited for.
  do locked = ::flock(fd_, LOCK_EX | LOCK_NB);
  while (locked != 0 && errno == EINTR);
  if (locked != 0) {
    // errno is read here, before pread and close can change it.
    state_ = errno == EWOULDBLOCK ? State::InUse : State::Failed;
    char buffer[32] = {};
    const ssize_t n = ::pread(fd_, buffer, sizeof buffer - 1, 0);
    // A text that is no number gives 0, so the notice names no process id.
    if (n > 0) holder_ = QByteArray(buffer, int(n)).trimmed().toLongLong();
    ::close(fd_);
    fd_ = -1;
    return;
  }
  state_ = State::Held;
  const QByteArray pid = QByteArray::number(qint64(::getpid())) + '\n';
  // Truncating first leaves no digits of a longer id written by an earlier holder.
  if (::ftruncate(fd_, 0) == 0) (void)!::pwrite(fd_, pid.constData(), size_t(pid.size()), 0);
}

Lock::~Lock() {
  if (fd_ < 0) return;
  // The file stays: removing it here could remove the lock file of a start
  // that opened it in between and is waiting for it.
  ::close(fd_);
}

QString Lock::inUseText() const {
  const QString who = holder_ > 0 ? QString::fromUtf16(u"Tavimo（プロセス番号 %1）が").arg(holder_)
                                  : QString::fromUtf16(u"Tavimo が");
  return QString::fromUtf16(u"次の作業フォルダは、ほかに起動している %1使っています。\n").arg(who) +
         folder_ +
         QString::fromUtf16(
             u"\n\n同じフォルダで二つ同時に使うと、一方が保存した会員がもう一方の保存で失われます。"
             u"先に起動している Tavimo をお使いください。こちらは終了します。");
}

}  // namespace workfolder
