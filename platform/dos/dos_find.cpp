// File search of the DOS view: DosFindFirst/Next/Close over a host directory
// with wildcards and an attribute filter.
#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <ctime>

#include "platform/dos/dos_attr.h"
#include "platform/dos/dos_internal.h"
#include "platform/dos/dos_names.h"

namespace {

// Runs wildcard searches over host directories, each held in a slot of a fixed table between
// calls. DosFindFirst splits the spec into directory and pattern, resolves the directory under the
// drive lock, then takes a slot and returns the first match with a handle. DosFindNext carries on
// from the slot's stage and directory position, and DosFindClose frees it. The table is guarded by
// its own lock, which each search step holds while it reads the directory.
constexpr int kMaxSearches = 32;

struct Search {
  bool used;
  // Changes each time the slot is taken, so a handle from an earlier search is told apart from the
  // present one.
  uint32_t generation;
  DIR *dir;
  USHORT attr;
  int stage;  // 0: "." next, 1: ".." next, 2: the directory's own entries
  std::string host;
  std::u32string pattern;
  std::u32string folded;  // scratch, kept to avoid an allocation per entry
  std::string dosName;    // scratch
};

Search g_searches[kMaxSearches];
std::mutex g_searchLock;

HDIR HandleOf(int index) {
  // The low six bits hold index + 1 and the rest the generation: slot 2 in generation 5 gives 5 *
  // 64 + 3 = 323.
  return (HDIR)((g_searches[index].generation << 6) | (uint32_t)(index + 1));
}

Search *Lookup(HDIR h) {
  uint32_t index = (h & 0x3F);
  if (index == 0 || index > kMaxSearches) return nullptr;
  Search &s = g_searches[index - 1];
  // Comparing the whole handle also checks the generation, so a closed search's handle is refused
  // after its slot is taken again.
  if (!s.used || HandleOf((int)index - 1) != h) return nullptr;
  return &s;
}

// Fills *buf from the entry when it passes the filters; false to skip it.
bool Offer(Search &s, const char *name, const struct stat *st, bool isDotEntry, FILEFINDBUF *buf) {
  size_t n = std::strlen(name);
  // The pattern was folded the same way in DosFindFirst, so both sides of the match are in one
  // form.
  PmFoldHostName(name, n, s.folded);
  if (!PmWildMatch(s.pattern, s.folded)) return false;
  USHORT attr;
  struct stat own;
  if (!st) {
    if (fstatat(dirfd(s.dir), name, &own, 0) == 0) {
      st = &own;
    } else if (fstatat(dirfd(s.dir), name, &own, AT_SYMLINK_NOFOLLOW) == 0) {
      st = &own;  // a link that leads nowhere
    } else {
      return false;  // gone since it was listed
    }
  }
  bool writable = faccessat(dirfd(s.dir), name, W_OK, AT_EACCESS) == 0;
  attr = PmAttributesOf(*st, isDotEntry ? "" : name, writable);
  // Directory, hidden and system entries appear only when the caller asked for that bit; read-only
  // never excludes an entry.
  if ((attr & FILE_DIRECTORY) && !(s.attr & FILE_DIRECTORY)) return false;
  if ((attr & FILE_HIDDEN) && !(s.attr & FILE_HIDDEN)) return false;
  if ((attr & FILE_SYSTEM) && !(s.attr & FILE_SYSTEM)) return false;
  PmHostNameToDos(name, n, s.dosName);
  // achName must hold the name and its NUL, so a longer name is skipped rather than cut.
  if (s.dosName.size() >= CCHMAXFINDNAME) return false;
  std::memcpy(buf->achName, s.dosName.c_str(), s.dosName.size() + 1);
  buf->cchName = (USHORT)s.dosName.size();
  buf->attrFile = attr;
  // cbFile has 32 bits, so a size of 4 GB or more is reported as 0xFFFFFFFF.
  buf->cbFile = st->st_size > 0xFFFFFFFFll ? 0xFFFFFFFFu : (ULONG)st->st_size;
  PmDosDateTime(st->st_mtime, &buf->fdateLastWrite, &buf->ftimeLastWrite);
  return true;
}

USHORT Next(Search &s, FILEFINDBUF *buf) {
  while (s.stage < 2) {
    const char *dot = s.stage == 0 ? "." : "..";
    // Advanced before the entry is offered, so the next call moves on whether or not this one
    // matched.
    ++s.stage;
    struct stat st;
    if (fstatat(dirfd(s.dir), dot, &st, 0) == 0 && Offer(s, dot, &st, true, buf))
      return DOSERR_NONE;
  }
  while (struct dirent *e = readdir(s.dir)) {
    // The stages above have dealt with these two, and readdir may list them again.
    if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0) continue;
    if (Offer(s, e->d_name, nullptr, false, buf)) return DOSERR_NONE;
  }
  return DOSERR_NO_MORE_FILES;
}

void Release(Search &s) {
  if (s.dir) closedir(s.dir);
  s.dir = nullptr;
  // The generation is left alone, because the next search in this slot must count on from it.
  s.used = false;
  s.pattern.clear();
  s.host.clear();
}

bool IsSeparator(char c) { return c == '/' || c == '\\'; }

}  // namespace

extern "C" USHORT DosFindFirst(const char *spec, HDIR *phdir, USHORT attr, FILEFINDBUF *pbuf) {
  if (!spec || !phdir || !pbuf) return DOSERR_INVALID_PARAMETER;
  *phdir = HDIR_NONE;
  size_t len = strnlen(spec, CCHMAXPATH);
  if (len == CCHMAXPATH) return DOSERR_NAME_TOO_LONG;
  // The pattern is the last component; what comes before names the
  // directory ("X:" alone, or nothing, is the drive's current directory).
  size_t prefix = (len >= 2 && spec[1] == ':') ? 2 : 0;
  // Moves back to just after the last separator or the drive prefix: "C:\DIR\*.TXT" splits into
  // "C:\DIR\" and "*.TXT", and "C:*.TXT" into "C:" and "*.TXT".
  size_t cut = len;
  while (cut > prefix && !IsSeparator(spec[cut - 1])) --cut;
  // A spec that is empty, ends in a separator or is only "X:" leaves no pattern.
  if (cut == len) return DOSERR_INVALID_NAME;
  std::string dirName = cut == 0 ? std::string(1, '.') : std::string(spec, cut);
  std::string patternHost;
  if (USHORT rc = PmDosNameToHost(spec + cut, len - cut, patternHost)) return rc;

  std::string host;
  bool atRoot;
  {
    // Held for this block only, so the drive lock is released before the search lock is taken and
    // the two are never nested.
    std::lock_guard<std::mutex> guard(PmDosLock());
    PmDriveTable *t;
    if (USHORT rc = PmDosSync(t)) return rc;
    PmResolved r;
    if (USHORT rc = PmResolveLocked(*t, dirName.c_str(), dirName.size(), r)) return rc;
    host = r.host;
    atRoot = host == t->root[r.drive];
  }

  std::lock_guard<std::mutex> guard(g_searchLock);
  int index = -1;
  for (int k = 0; k < kMaxSearches && index < 0; ++k)
    if (!g_searches[k].used) index = k;
  if (index < 0) return DOSERR_NO_MORE_HANDLES;
  Search &s = g_searches[index];
  s.dir = opendir(host.c_str());
  if (!s.dir) {
    int err = errno;
    return err == EACCES ? DOSERR_ACCESS_DENIED : DOSERR_PATH_NOT_FOUND;
  }
  s.used = true;
  // Kept to 26 bits so that it still fits in 32 after HandleOf shifts it by six; past the top it
  // starts again at 1.
  s.generation = (s.generation + 1) & 0x03FFFFFF;
  if (s.generation == 0) s.generation = 1;
  s.attr = attr;
  s.stage = atRoot ? 2 : 0;  // a drive's root has no "." and ".."
  s.host = host;
  PmFoldHostName(patternHost.data(), patternHost.size(), s.pattern);
  USHORT rc = Next(s, pbuf);
  // With no match the slot is given back at once and *phdir stays HDIR_NONE, so the caller has
  // nothing to close.
  if (rc != DOSERR_NONE) {
    Release(s);
    return rc;
  }
  *phdir = HandleOf(index);
  return DOSERR_NONE;
}

extern "C" USHORT DosFindNext(HDIR hdir, FILEFINDBUF *pbuf) {
  if (!pbuf) return DOSERR_INVALID_PARAMETER;
  std::lock_guard<std::mutex> guard(g_searchLock);
  Search *s = Lookup(hdir);
  if (!s) return DOSERR_INVALID_HANDLE;
  // Running out of entries does not free the slot; it stays in use until DosFindClose.
  return Next(*s, pbuf);
}

extern "C" USHORT DosFindClose(HDIR hdir) {
  std::lock_guard<std::mutex> guard(g_searchLock);
  Search *s = Lookup(hdir);
  if (!s) return DOSERR_INVALID_HANDLE;
  Release(*s);
  return DOSERR_NONE;
}
