// A full disk without a mount: while a FileSizeLimit lives, no file of this
// process may grow past `bytes` (the limit of `ulimit -f`). A write past it
// fails (EFBIG) where the signal it raises is ignored, and kills the process
// where it is not: the writer under test must see the failure, not die of it.
#pragma once

#include <sys/resource.h>

class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &previous_);
    rlimit limited = previous_;
    limited.rlim_cur = bytes;
    active_ = ::setrlimit(RLIMIT_FSIZE, &limited) == 0;
  }
  ~FileSizeLimit() {
    if (active_) ::setrlimit(RLIMIT_FSIZE, &previous_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;
  bool active() const { return active_; }

 private:
  rlimit previous_{};
  bool active_ = false;
};
