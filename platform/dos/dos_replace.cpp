// Replacing a file whole: the new version is written to a file beside the
// old one and renamed over it only when everything was written and flushed.
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <map>
#include <mutex>
#include <string>

#include "platform/dos/dos_internal.h"

namespace {

struct Pending {
  std::string temp;    // the new file
  std::string target;  // what it replaces
};

std::mutex &PendingLock() {
  static std::mutex m;
  return m;
}

std::map<FILE *, Pending> &PendingFiles() {
  static std::map<FILE *, Pending> files;
  return files;
}

std::string DirOf(const std::string &path) {
  size_t cut = path.rfind('/');
  if (cut == std::string::npos) return ".";
  return cut == 0 ? std::string("/") : path.substr(0, cut);
}

std::string BaseOf(const std::string &path) {
  size_t cut = path.rfind('/');
  return cut == std::string::npos ? path : path.substr(cut + 1);
}

// The file a chain of symbolic links ends in (the path itself when it is no
// link); false with errno ELOOP for a chain that does not end.
bool FinalTarget(std::string &path) {
  for (int hops = 0; hops < 40; hops++) {
    struct stat st;
    if (lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return true;
    char buf[PATH_MAX];
    ssize_t n = readlink(path.c_str(), buf, sizeof buf - 1);
    if (n <= 0) return true;
    std::string link(buf, (size_t)n);
    path = link[0] == '/' ? link : DirOf(path) + "/" + link;
  }
  errno = ELOOP;
  return false;
}

// A fresh name beside the target, hidden from listings.
std::string TempName(const std::string &target) {
  static std::atomic<unsigned> counter{0};
  return DirOf(target) + "/." + BaseOf(target) + "." + std::to_string(getpid()) + "." +
         std::to_string(counter.fetch_add(1)) + ".new";
}

bool MayWrite(const std::string &path, const struct stat &st) {
  return (st.st_mode & 0222) != 0 && access(path.c_str(), W_OK) == 0;
}

void SyncDir(const std::string &dir) {
  int fd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);  // best effort: some file systems refuse it for directories
  close(fd);
}

USHORT Fail(int err) {
  errno = err;
  return PmDosErrno(err);
}

}  // namespace

extern "C" USHORT PmReplaceBegin(const char *name, FILE **pf) {
  if (!pf) return Fail(EINVAL);
  *pf = nullptr;
  if (!name) return Fail(EINVAL);
  std::string target;
  {
    std::lock_guard<std::mutex> guard(PmDosLock());
    size_t len = strnlen(name, CCHMAXPATH);
    if (len == CCHMAXPATH) return Fail(ENAMETOOLONG);
    PmDriveTable *t;
    PmResolved r;
    USHORT rc = PmDosSync(t);
    if (rc == DOSERR_NONE) rc = PmResolveLocked(*t, name, len, r);
    if (rc != DOSERR_NONE) {
      errno = rc == DOSERR_NAME_TOO_LONG ? ENAMETOOLONG : ENOENT;
      return rc;
    }
    if (r.lastAsWritten.empty()) return Fail(EISDIR);  // a drive or a root
    target = r.host;
  }
  if (!FinalTarget(target)) return Fail(errno);

  struct stat st;
  const bool exists = stat(target.c_str(), &st) == 0;
  if (!exists && errno != ENOENT) return Fail(errno);
  if (exists && !S_ISREG(st.st_mode)) return Fail(S_ISDIR(st.st_mode) ? EISDIR : EACCES);
  if (exists && !MayWrite(target, st)) return Fail(EACCES);

  std::string temp;
  int fd = -1;
  for (int tries = 0; tries < 100 && fd < 0; tries++) {
    temp = TempName(target);
    fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, exists ? 0600 : 0666);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) {
    int err = errno;
    return Fail(err == ENOENT ? ENOTDIR : err);  // ENOENT: the directory is missing
  }
  if (exists) {
    // The old file's owner where the process may give it (the superuser
    // saving another user's drawing), then its permissions.
    if (st.st_uid != geteuid() || st.st_gid != getegid()) {
      // Where that is not permitted the new file stays the saver's own.
      if (fchown(fd, st.st_uid, st.st_gid) != 0) errno = 0;
    }
    if (fchmod(fd, st.st_mode & 07777) != 0) {
      int err = errno;
      close(fd);
      unlink(temp.c_str());
      return Fail(err);
    }
  }
  FILE *f = fdopen(fd, "wb");
  if (!f) {
    int err = errno;
    close(fd);
    unlink(temp.c_str());
    return Fail(err);
  }
  std::lock_guard<std::mutex> guard(PendingLock());
  PendingFiles()[f] = Pending{temp, target};
  *pf = f;
  return DOSERR_NONE;
}

extern "C" USHORT PmReplaceCommit(FILE *f) {
  Pending p;
  {
    std::lock_guard<std::mutex> guard(PendingLock());
    auto it = PendingFiles().find(f);
    if (it == PendingFiles().end()) return Fail(EBADF);
    p = it->second;
    PendingFiles().erase(it);
  }
  bool ok = fflush(f) == 0;
  int err = ok ? 0 : errno;
  if (ok && fsync(fileno(f)) != 0) {
    ok = false;
    err = errno;
  }
  if (fclose(f) != 0 && ok) {
    ok = false;
    err = errno;
  }
  if (ok && rename(p.temp.c_str(), p.target.c_str()) != 0) {
    ok = false;
    err = errno;
  }
  if (!ok) {
    unlink(p.temp.c_str());
    return Fail(err ? err : EIO);
  }
  SyncDir(DirOf(p.target));
  return DOSERR_NONE;
}

extern "C" void PmReplaceAbandon(FILE *f) {
  Pending p;
  {
    std::lock_guard<std::mutex> guard(PendingLock());
    auto it = PendingFiles().find(f);
    if (it == PendingFiles().end()) return;
    p = it->second;
    PendingFiles().erase(it);
  }
  int err = errno;  // the caller's reason survives the clean-up
  fclose(f);
  unlink(p.temp.c_str());
  errno = err;
}
