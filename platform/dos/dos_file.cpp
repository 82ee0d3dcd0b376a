// Files of the DOS view: attributes, deleting and renaming.
#include <errno.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

#include "platform/dos/dos_attr.h"
#include "platform/dos/dos_internal.h"

namespace {

USHORT Resolve(const char *name, PmResolved &r) {
  if (!name) return DOSERR_INVALID_PARAMETER;
  size_t len = strnlen(name, CCHMAXPATH);
  if (len == CCHMAXPATH) return DOSERR_NAME_TOO_LONG;
  PmDriveTable *t;
  if (USHORT rc = PmDosSync(t)) return rc;
  return PmResolveLocked(*t, name, len, r);
}

// A missing file, or a directory on the way that is missing.
USHORT NotFound(const PmResolved &r) {
  size_t cut = r.host.rfind('/');
  std::string parent =
      cut == 0 || cut == std::string::npos ? std::string(1, '/') : r.host.substr(0, cut);
  struct stat st;
  return stat(parent.c_str(), &st) == 0 && S_ISDIR(st.st_mode) ? DOSERR_FILE_NOT_FOUND
                                                               : DOSERR_PATH_NOT_FOUND;
}

const char *LastName(const std::string &host) {
  size_t cut = host.rfind('/');
  return host.c_str() + (cut == std::string::npos ? 0 : cut + 1);
}

}  // namespace

extern "C" USHORT DosQFileMode(const char *name, USHORT *pattr) {
  if (!pattr) return DOSERR_INVALID_PARAMETER;
  std::lock_guard<std::mutex> guard(PmDosLock());
  PmResolved r;
  if (USHORT rc = Resolve(name, r)) return rc;
  struct stat st;
  if (stat(r.host.c_str(), &st) != 0 && lstat(r.host.c_str(), &st) != 0) {
    return errno == ENOENT || errno == ENOTDIR ? NotFound(r) : PmDosErrno(errno);
  }
  // A drive's root and the entries "." and ".." are not hidden.
  *pattr = PmAttributesOf(st, r.lastAsWritten.empty() ? "" : LastName(r.host),
                          access(r.host.c_str(), W_OK) == 0);
  return DOSERR_NONE;
}

extern "C" USHORT DosDelete(const char *name) {
  std::lock_guard<std::mutex> guard(PmDosLock());
  PmResolved r;
  if (USHORT rc = Resolve(name, r)) return rc;
  struct stat st;
  if (lstat(r.host.c_str(), &st) != 0)
    return errno == ENOENT || errno == ENOTDIR ? NotFound(r) : PmDosErrno(errno);
  if (S_ISDIR(st.st_mode)) return DOSERR_ACCESS_DENIED;
  if (unlink(r.host.c_str()) != 0) return PmDosErrno(errno);
  return DOSERR_NONE;
}

extern "C" USHORT DosMove(const char *oldName, const char *newName) {
  std::lock_guard<std::mutex> guard(PmDosLock());
  PmResolved from, to;
  if (USHORT rc = Resolve(oldName, from)) return rc;
  if (USHORT rc = Resolve(newName, to)) return rc;
  if (!from.exists) return NotFound(from);
  if (from.lastAsWritten.empty() || to.lastAsWritten.empty()) return DOSERR_ACCESS_DENIED;
  // Renaming a file to its own name in other letters changes its case:
  // the new name then resolves to the file itself, and is used as written.
  if (to.host == from.host) {
    size_t cut = to.host.rfind('/');
    to.host.erase(cut + 1);
    to.host += to.lastAsWritten;
    if (to.host == from.host) return DOSERR_NONE;
  }
  if (rename(from.host.c_str(), to.host.c_str()) != 0) {
    int err = errno;
    if (err == ENOENT) return DOSERR_PATH_NOT_FOUND;  // the new name's directory
    return PmDosErrno(err);
  }
  return DOSERR_NONE;
}
