// Name resolution of the DOS view: drive letters, both separators, "." and
// "..", and case-insensitive lookup of every component that exists.
#include <dirent.h>
#include <errno.h>
#include <sys/stat.h>

#include <cstring>

#include "platform/dos/dos_internal.h"
#include "platform/dos/dos_names.h"

namespace {

bool IsSeparator(char c) { return c == '/' || c == '\\'; }

void Append(std::string &path, const std::string &part) {
  if (path.empty() || path.back() != '/') path += '/';
  path += part;
}

// Cuts the last component, never above the floor (the drive's root).
void Pop(std::string &path, size_t floor) {
  if (path.size() <= floor) return;
  size_t cut = path.rfind('/');
  if (cut == std::string::npos || cut < floor) cut = floor;
  path.erase(cut == 0 ? 1 : cut);
  if (path.size() < floor) path.resize(floor);
}

// The entry of dir whose name equals part apart from case, or false.  When
// several do, the first in byte order wins, so the answer does not depend
// on the order the host lists them.
bool FindFolded(const std::string &dir, const std::string &part, std::string &found) {
  DIR *d = opendir(dir.c_str());
  if (!d) return false;
  std::u32string want, have;
  PmFoldHostName(part.data(), part.size(), want);
  bool any = false;
  while (struct dirent *e = readdir(d)) {
    size_t n = std::strlen(e->d_name);
    PmFoldHostName(e->d_name, n, have);
    if (have != want) continue;
    if (!any || std::strcmp(e->d_name, found.c_str()) < 0) found.assign(e->d_name, n);
    any = true;
  }
  closedir(d);
  return any;
}

}  // namespace

// A drive letter and ":" select the drive; then a leading separator starts
// at its root, anything else at its current directory.  A name that starts
// with a separator and no drive is on the current drive (which is C:, the
// host's root, unless the program selected another), so host absolute
// paths work as given.
USHORT PmResolveLocked(PmDriveTable &t, const char *name, size_t len, PmResolved &out) {
  out.host.clear();
  out.lastAsWritten.clear();
  out.exists = true;
  if (len == 0) return DOSERR_INVALID_NAME;
  if (std::memchr(name, 0, len)) return DOSERR_INVALID_NAME;
  size_t i = 0;
  int d = t.current;
  if (len >= 2 && name[1] == ':' &&
      ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= 'a' && name[0] <= 'z'))) {
    d = (name[0] & ~0x20) - 'A';
    if (t.root[d].empty()) return DOSERR_INVALID_DRIVE;
    i = 2;
  }
  out.drive = d;
  const std::string &root = t.root[d];
  if (i < len && IsSeparator(name[i]))
    out.host = root;
  else if (d == t.current)
    out.host = t.currentDir;
  else
    out.host = t.cwd[d].empty() ? root : t.cwd[d];
  size_t floor = root.size();
  int missing = 0;  // trailing components that do not exist
  std::string part, match;
  while (i < len) {
    while (i < len && IsSeparator(name[i])) ++i;
    size_t start = i;
    while (i < len && !IsSeparator(name[i])) ++i;
    if (i == start) break;
    size_t n = i - start;
    if (n == 1 && name[start] == '.') continue;
    if (n == 2 && name[start] == '.' && name[start + 1] == '.') {
      Pop(out.host, floor);
      if (missing > 0) --missing;
      out.lastAsWritten.clear();
      continue;
    }
    if (USHORT rc = PmDosNameToHost(name + start, n, part)) return rc;
    if (part.size() >= CCHMAXCOMP) return DOSERR_NAME_TOO_LONG;
    out.lastAsWritten = part;
    if (missing == 0) {
      size_t before = out.host.size();
      Append(out.host, part);
      struct stat st;
      if (lstat(out.host.c_str(), &st) == 0) continue;
      std::string parent = out.host.substr(0, before);
      out.host.resize(before);
      if (FindFolded(parent, part, match)) {
        Append(out.host, match);
        continue;
      }
      Append(out.host, part);
    } else {
      Append(out.host, part);
    }
    ++missing;
    if (out.host.size() >= CCHMAXPATH) return DOSERR_NAME_TOO_LONG;
  }
  out.exists = missing == 0;
  if (out.host.size() >= CCHMAXPATH) return DOSERR_NAME_TOO_LONG;
  return DOSERR_NONE;
}

extern "C" USHORT PmResolvePath(const char *name, char *hostPath, size_t size) {
  if (!name || !hostPath) return DOSERR_INVALID_PARAMETER;
  size_t len = strnlen(name, CCHMAXPATH);
  if (len == CCHMAXPATH) return DOSERR_NAME_TOO_LONG;
  std::lock_guard<std::mutex> guard(PmDosLock());
  PmDriveTable *t;
  if (USHORT rc = PmDosSync(t)) return rc;
  PmResolved r;
  if (USHORT rc = PmResolveLocked(*t, name, len, r)) return rc;
  return PmCopyOut(r.host, hostPath, size);
}

extern "C" FILE *PmOpenFile(const char *name, const char *mode) {
  if (!mode) {
    errno = EINVAL;
    return nullptr;
  }
  char host[CCHMAXPATH];
  switch (PmResolvePath(name, host, sizeof host)) {
  case DOSERR_NONE: return std::fopen(host, mode);
  case DOSERR_NAME_TOO_LONG:
  case DOSERR_BUFFER_OVERFLOW: errno = ENAMETOOLONG; return nullptr;
  case DOSERR_INVALID_DRIVE: errno = ENOENT; return nullptr;
  default: errno = EINVAL; return nullptr;
  }
}
