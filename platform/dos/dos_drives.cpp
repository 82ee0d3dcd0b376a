// Drives and current directories of the DOS view: the QAR_DRIVES table, the
// current drive, each drive's current directory, and their DOS spelling.
#include <errno.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "platform/dos/dos_internal.h"
#include "platform/dos/dos_names.h"

namespace {

PmDriveTable g_table;

// Lexical form of an absolute host path: single slashes, no "." parts, no
// trailing slash.  ".." is refused (false) so a drive's root is unambiguous.
bool NormaliseRoot(const std::string &in, std::string &out) {
  if (in.empty() || in[0] != '/') return false;
  out.clear();
  size_t i = 0;
  while (i < in.size()) {
    while (i < in.size() && in[i] == '/') ++i;
    size_t start = i;
    while (i < in.size() && in[i] != '/') ++i;
    if (i == start) break;
    std::string part = in.substr(start, i - start);
    if (part == ".") continue;
    if (part == "..") return false;
    out += '/';
    out += part;
  }
  if (out.empty()) out = "/";
  return true;
}

void Trim(std::string &s) {
  size_t b = s.find_first_not_of(" \t");
  size_t e = s.find_last_not_of(" \t");
  s = b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
}

// QAR_DRIVES: entries "L=/host/dir" separated by ";".  C: is always the
// host's root; entries with a bad letter, a relative path or ".." are
// ignored, and the first entry for a letter wins.
void LoadDrives(PmDriveTable &t) {
  for (int d = 0; d < kDriveCount; ++d) {
    t.root[d].clear();
    t.cwd[d].clear();
  }
  t.root[kDriveC] = "/";
  const char *env = std::getenv("QAR_DRIVES");
  if (!env) return;
  std::string all(env);
  size_t pos = 0;
  while (pos <= all.size()) {
    size_t end = all.find(';', pos);
    if (end == std::string::npos) end = all.size();
    std::string entry = all.substr(pos, end - pos);
    pos = end + 1;
    Trim(entry);
    if (entry.size() < 3 || entry[1] != '=') continue;
    char letter = entry[0];
    if (letter >= 'a' && letter <= 'z') letter = char(letter - 'a' + 'A');
    if (letter < 'A' || letter > 'Z' || letter == 'C') continue;
    std::string path = entry.substr(2), root;
    Trim(path);
    if (!NormaliseRoot(path, root)) continue;
    int d = letter - 'A';
    if (t.root[d].empty()) t.root[d] = root;
  }
}

bool SameDirectory(const std::string &path, const struct stat &dot) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 && st.st_dev == dot.st_dev && st.st_ino == dot.st_ino;
}

bool PhysicalCwd(std::string &out) {
  char buf[CCHMAXPATH];
  if (!getcwd(buf, sizeof buf)) return false;
  out = buf;
  return true;
}

bool IsDirectory(const std::string &path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

const std::string &DriveDir(const PmDriveTable &t, int d) {
  if (d == t.current) return t.currentDir;
  return t.cwd[d].empty() ? t.root[d] : t.cwd[d];
}

}  // namespace

std::mutex &PmDosLock() {
  static std::mutex lock;
  return lock;
}

void PmDosReload(void) {
  std::lock_guard<std::mutex> guard(PmDosLock());
  g_table.loaded = false;
}

bool PmIsUnder(const std::string &path, const std::string &root) {
  if (root == "/") return !path.empty() && path[0] == '/';
  return path.compare(0, root.size(), root) == 0 &&
         (path.size() == root.size() || path[root.size()] == '/');
}

// The directory we last changed to is kept as we spelled it (through
// symbolic links, like a shell's PWD) for as long as it still is the
// process's real current directory; when something else changed it, the
// host's own spelling takes over.  The current drive is kept while the
// directory lies below its root, else it becomes C:.
//
// When the current directory has been removed, names that do not depend on
// it still resolve; only reading the current directory fails.
USHORT PmDosSync(PmDriveTable *&table) {
  PmDriveTable &t = g_table;
  table = &t;
  struct stat dot;
  bool haveDot = stat(".", &dot) == 0;
  if (!t.loaded) {
    LoadDrives(t);
    t.current = kDriveC;
    const char *pwd = std::getenv("PWD");
    std::string start;
    if (haveDot && pwd && pwd[0] == '/' && NormaliseRoot(pwd, start) && SameDirectory(start, dot))
      t.currentDir = start;
    else if (!PhysicalCwd(t.currentDir))
      t.currentDir = "/";
    t.loaded = true;
  }
  t.currentLost = false;
  if (!haveDot || !SameDirectory(t.currentDir, dot)) {
    std::string real;
    if (PhysicalCwd(real) && real[0] == '/')
      t.currentDir = real;
    else
      t.currentLost = true;
  }
  if (!PmIsUnder(t.currentDir, t.root[t.current])) t.current = kDriveC;
  return DOSERR_NONE;
}

USHORT PmDosErrno(int err) {
  switch (err) {
  case 0: return DOSERR_NONE;
  case ENOENT: return DOSERR_FILE_NOT_FOUND;
  case ENOTDIR: return DOSERR_PATH_NOT_FOUND;
  case EACCES:
  case EPERM:
  case EROFS:
  case EISDIR:
  case EBUSY: return DOSERR_ACCESS_DENIED;
  case ENAMETOOLONG: return DOSERR_NAME_TOO_LONG;
  case EXDEV: return DOSERR_NOT_SAME_DEVICE;
  case EEXIST:
  case ENOTEMPTY: return DOSERR_ALREADY_EXISTS;
  case ENOMEM: return DOSERR_NOT_ENOUGH_MEMORY;
  case EINVAL: return DOSERR_INVALID_NAME;
  default: return DOSERR_IO;
  }
}

USHORT PmCopyOut(const std::string &text, char *buf, size_t size) {
  if (!buf || text.size() + 1 > size) return DOSERR_BUFFER_OVERFLOW;
  std::memcpy(buf, text.c_str(), text.size() + 1);
  return DOSERR_NONE;
}

void PmHostTailToDos(const PmDriveTable &t, int drive, const std::string &host, std::string &dos) {
  dos.clear();
  const std::string &root = t.root[drive];
  size_t i = root == "/" ? 0 : root.size();
  std::string part;
  while (i < host.size()) {
    while (i < host.size() && host[i] == '/') ++i;
    size_t start = i;
    while (i < host.size() && host[i] != '/') ++i;
    if (i == start) break;
    PmHostNameToDos(host.data() + start, i - start, part);
    if (!dos.empty()) dos += '\\';
    dos += part;
  }
}

extern "C" USHORT DosQCurDisk(USHORT *pdrive, ULONG *pmap) {
  if (!pdrive || !pmap) return DOSERR_INVALID_PARAMETER;
  std::lock_guard<std::mutex> guard(PmDosLock());
  PmDriveTable *t;
  if (USHORT rc = PmDosSync(t)) return rc;
  ULONG map = 0;
  for (int d = 0; d < kDriveCount; ++d)
    if (!t->root[d].empty() && IsDirectory(t->root[d])) map |= 1u << d;
  *pdrive = USHORT(t->current + 1);
  *pmap = map;
  return DOSERR_NONE;
}

extern "C" USHORT DosSelectDisk(USHORT drive) {
  std::lock_guard<std::mutex> guard(PmDosLock());
  PmDriveTable *t;
  if (USHORT rc = PmDosSync(t)) return rc;
  if (drive < PM_DRIVE_A || drive > PM_DRIVE_Z) return DOSERR_INVALID_DRIVE;
  int d = drive - 1;
  if (t->root[d].empty()) return DOSERR_INVALID_DRIVE;
  if (d == t->current) return DOSERR_NONE;
  // The drive's remembered directory, or its root when that is gone.
  std::string target = t->cwd[d].empty() ? t->root[d] : t->cwd[d];
  if (chdir(target.c_str()) != 0) {
    target = t->root[d];
    if (chdir(target.c_str()) != 0) return DOSERR_INVALID_DRIVE;
  }
  t->cwd[t->current] = t->currentDir;
  t->current = d;
  t->currentDir = target;
  t->cwd[d].clear();
  return DOSERR_NONE;
}

extern "C" USHORT DosQCurDir(USHORT drive, char *buf, USHORT *plen) {
  if (!plen) return DOSERR_INVALID_PARAMETER;
  std::lock_guard<std::mutex> guard(PmDosLock());
  PmDriveTable *t;
  if (USHORT rc = PmDosSync(t)) return rc;
  if (drive > PM_DRIVE_Z) return DOSERR_INVALID_DRIVE;
  int d = drive == 0 ? t->current : drive - 1;
  if (t->root[d].empty()) return DOSERR_INVALID_DRIVE;
  if (d == t->current && t->currentLost) return DOSERR_PATH_NOT_FOUND;
  std::string dos;
  PmHostTailToDos(*t, d, DriveDir(*t, d), dos);
  if (dos.size() + 1 > 0xFFFF) return DOSERR_NAME_TOO_LONG;
  USHORT size = *plen;
  *plen = USHORT(dos.size() + 1);
  return PmCopyOut(dos, buf, size);
}

extern "C" USHORT DosQCurPath(char *buf, size_t size) {
  std::lock_guard<std::mutex> guard(PmDosLock());
  PmDriveTable *t;
  if (USHORT rc = PmDosSync(t)) return rc;
  if (t->currentLost) return DOSERR_PATH_NOT_FOUND;
  std::string dos;
  PmHostTailToDos(*t, t->current, t->currentDir, dos);
  std::string full = std::string(1, char('A' + t->current)) + ":\\" + dos;
  return PmCopyOut(full, buf, size);
}

extern "C" USHORT DosChDir(const char *name) {
  if (!name) return DOSERR_INVALID_PARAMETER;
  std::lock_guard<std::mutex> guard(PmDosLock());
  PmDriveTable *t;
  if (USHORT rc = PmDosSync(t)) return rc;
  size_t len = strnlen(name, CCHMAXPATH);
  if (len == CCHMAXPATH) return DOSERR_NAME_TOO_LONG;
  PmResolved r;
  if (USHORT rc = PmResolveLocked(*t, name, len, r)) return rc;
  struct stat st;
  if (stat(r.host.c_str(), &st) != 0)
    return errno == EACCES ? DOSERR_ACCESS_DENIED : DOSERR_PATH_NOT_FOUND;
  if (!S_ISDIR(st.st_mode)) return DOSERR_PATH_NOT_FOUND;
  if (r.drive == t->current) {
    if (chdir(r.host.c_str()) != 0) return PmDosErrno(errno);
    t->currentDir = r.host;
  } else {
    if (access(r.host.c_str(), X_OK) != 0) return DOSERR_ACCESS_DENIED;
    t->cwd[r.drive] = r.host;
  }
  return DOSERR_NONE;
}

extern "C" USHORT PmHostToDosPath(const char *hostPath, char *buf, size_t size) {
  if (!hostPath) return DOSERR_INVALID_PARAMETER;
  size_t len = strnlen(hostPath, CCHMAXPATH);
  if (len == CCHMAXPATH) return DOSERR_NAME_TOO_LONG;
  if (len == 0) return DOSERR_INVALID_NAME;
  std::lock_guard<std::mutex> guard(PmDosLock());
  PmDriveTable *t;
  if (USHORT rc = PmDosSync(t)) return rc;
  // Absolute and lexically clean: "." dropped, ".." taking its parent away.
  std::string path = hostPath[0] == '/' ? std::string() : t->currentDir;
  if (path == "/") path.clear();
  size_t i = 0;
  while (i < len) {
    while (i < len && hostPath[i] == '/') ++i;
    size_t start = i;
    while (i < len && hostPath[i] != '/') ++i;
    if (i == start) break;
    std::string part(hostPath + start, i - start);
    if (part == ".") continue;
    if (part == "..") {
      size_t cut = path.rfind('/');
      path.erase(cut == std::string::npos ? 0 : cut);
      continue;
    }
    path += '/';
    path += part;
  }
  if (path.empty()) path = "/";
  // The current drive when the path lies on it, else the drive with the
  // longest root that holds it (C: holds everything).
  int drive = t->current;
  if (!PmIsUnder(path, t->root[drive])) {
    drive = kDriveC;
    for (int d = 0; d < kDriveCount; ++d)
      if (!t->root[d].empty() && PmIsUnder(path, t->root[d]) &&
          t->root[d].size() > t->root[drive].size())
        drive = d;
  }
  std::string dos;
  PmHostTailToDos(*t, drive, path, dos);
  return PmCopyOut(std::string(1, char('A' + drive)) + ":\\" + dos, buf, size);
}
