// The system profile: an INI-style UTF-8 file read per query, written whole
// through a temporary file beside it (beside a symbolic link's target), with
// the printer entries of the print system when the file names no printer.
#include <errno.h>
#include <limits.h>
#include <pwd.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <mutex>

#include "platform/dos/prf_internal.h"
#include "platform/internal/cp850.h"
#include "platform/pmshl.h"

namespace {

constexpr size_t kMaxLine = 4096;

std::mutex g_writeLock;

void Trim(std::string &s) {
  size_t b = s.find_first_not_of(" \t");
  size_t e = s.find_last_not_of(" \t");
  s = b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
}

std::string ToCp850(const std::string &utf8) {
  QByteArray b = PmToCp850(QString::fromUtf8(utf8.data(), (qsizetype)utf8.size()));
  return std::string(b.constData(), (size_t)b.size());
}

std::string ToUtf8(const char *cp850) {
  QByteArray b = PmFromCp850(cp850).toUtf8();
  return std::string(b.constData(), (size_t)b.size());
}

// One line of the file as it stands: its text and its line end ("\n",
// "\r\n", or nothing for a last line without one).  A write copies every
// line it does not change byte for byte.
struct ProfileLine {
  std::string text;
  std::string end;
};

PmProfileReadFault g_readFault = nullptr;

enum ReadResult { READ_OK, READ_MISSING, READ_FAILED };

// The whole file; READ_MISSING when there is none, READ_FAILED when it
// exists but could not be read to its end.
ReadResult ReadBytes(const std::string &path, std::string &bytes) {
  bytes.clear();
  FILE *f = std::fopen(path.c_str(), "rb");
  if (!f) return errno == ENOENT ? READ_MISSING : READ_FAILED;
  char buf[65536];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) bytes.append(buf, n);
  bool failed = std::ferror(f) != 0 || (g_readFault && g_readFault());
  std::fclose(f);
  return failed ? READ_FAILED : READ_OK;
}

std::vector<ProfileLine> SplitLines(const std::string &bytes) {
  std::vector<ProfileLine> lines;
  size_t at = 0;
  while (at < bytes.size()) {
    size_t nl = bytes.find('\n', at);
    size_t stop = nl == std::string::npos ? bytes.size() : nl;
    size_t textEnd =
        stop > at && bytes[stop - 1] == '\r' && nl != std::string::npos ? stop - 1 : stop;
    lines.push_back(
        {bytes.substr(at, textEnd - at),
         nl == std::string::npos ? std::string() : bytes.substr(textEnd, nl + 1 - textEnd)});
    at = nl == std::string::npos ? bytes.size() : nl + 1;
  }
  return lines;
}

// Lines of 4096 bytes or more (with their line end) and lines holding a NUL
// or a carriage return of their own (not the one of a CR LF line end) are
// no entries, so no name or value read holds a line break; a write keeps
// them as they are.
bool Readable(const ProfileLine &l) {
  return l.text.size() + 1 < kMaxLine &&
         l.text.find_first_of(std::string("\0\r", 2)) == std::string::npos;
}

// Section header "[name]": the name, or false.
bool SectionOf(const std::string &line, std::string &name) {
  std::string t = line;
  Trim(t);
  if (t.size() < 2 || t.front() != '[' || t.back() != ']') return false;
  name = t.substr(1, t.size() - 2);
  Trim(name);
  return true;
}

// "key=value": both trimmed, or false for comments and other lines.
bool EntryOf(const std::string &line, std::string &key, std::string &value) {
  std::string t = line;
  Trim(t);
  if (t.empty() || t[0] == ';' || t[0] == '#') return false;
  size_t eq = t.find('=');
  if (eq == std::string::npos || eq == 0) return false;
  key = t.substr(0, eq);
  value = t.substr(eq + 1);
  Trim(key);
  Trim(value);
  return !key.empty();
}

void Entries(std::vector<PmProfileEntry> &all) {
  PmReadProfile(PmProfilePath(), all);
  for (const PmProfileEntry &e : all)
    if (PmProfileNameEqual(e.app, PRF_APP_SPOOLER) && PmProfileNameEqual(e.key, PRF_KEY_PRINTER))
      return;
  // The file names no printer: the derived entries stand behind its own.
  std::vector<PmProfileEntry> derived;
  PmDerivedPrinterEntries(derived);
  all.insert(all.end(), derived.begin(), derived.end());
}

ULONG CopyValue(const std::string &value, char *buf, ULONG size) {
  size_t n = value.size() < size - 1 ? value.size() : size - 1;
  std::memcpy(buf, value.data(), n);
  buf[n] = 0;
  return (ULONG)n + 1;
}

// Whole names, each with its NUL, and a final NUL.
ULONG CopyNames(const std::vector<std::string> &names, char *buf, ULONG size) {
  ULONG used = 0;
  for (const std::string &n : names) {
    if (used + n.size() + 2 > size) break;
    std::memcpy(buf + used, n.c_str(), n.size() + 1);
    used += (ULONG)n.size() + 1;
  }
  buf[used] = 0;
  return used + 1;
}

void AddUnique(std::vector<std::string> &names, const std::string &name) {
  for (const std::string &n : names)
    if (PmProfileNameEqual(n, name)) return;
  names.push_back(name);
}

bool MakeParent(const std::string &path) {
  size_t slash = path.rfind('/');
  if (slash == std::string::npos || slash == 0) return true;
  std::string dir = path.substr(0, slash);
  struct stat st;
  if (stat(dir.c_str(), &st) == 0) return S_ISDIR(st.st_mode);
  if (!MakeParent(dir)) return false;
  return mkdir(dir.c_str(), 0700) == 0 || errno == EEXIST;
}

// The line end new lines get: the file's own (its first line's), else LF.
std::string LineEnd(const std::vector<ProfileLine> &lines) {
  for (const ProfileLine &l : lines)
    if (!l.end.empty()) return l.end;
  return "\n";
}

// Adds a line at the end of the section being copied, before the blank
// lines that separate it from the next one.
void InsertBeforeBlanks(std::vector<ProfileLine> &out, const std::string &text,
                        const std::string &eol) {
  size_t at = out.size();
  while (at > 0 && out[at - 1].text.find_first_not_of(" \t") == std::string::npos) --at;
  if (at > 0 && out[at - 1].end.empty()) out[at - 1].end = eol;
  out.insert(out.begin() + (long)at, ProfileLine{text, eol});
}

bool HasLineBreak(const char *s) { return std::strpbrk(s, "\r\n") != nullptr; }

// The file a write replaces: the profile, or the file a symbolic link (or a
// chain of them) leads to, which may not exist yet.  False for a loop or a
// link that cannot be read.
bool WriteTarget(const std::string &path, std::string &target) {
  target = path;
  for (int hops = 0; hops < 40; ++hops) {
    struct stat st;
    if (lstat(target.c_str(), &st) != 0) return errno == ENOENT;
    if (!S_ISLNK(st.st_mode)) return true;
    std::vector<char> link((size_t)PATH_MAX + 1);
    ssize_t n = readlink(target.c_str(), link.data(), link.size() - 1);
    if (n <= 0) return false;
    std::string to(link.data(), (size_t)n);
    if (to[0] != '/') {
      size_t slash = target.rfind('/');
      to = (slash == std::string::npos ? std::string(".") : target.substr(0, slash)) + "/" + to;
    }
    target = to;
  }
  return false;
}

// Writes the lines to a new file beside target and moves it over target
// only when all of it was written.  An existing file's mode (and owner,
// where the process may keep it) goes to the new one.
bool WriteLines(const std::string &target, const std::vector<ProfileLine> &lines,
                const struct stat *old) {
  if (!MakeParent(target)) return false;
  std::string tmp = target + ".XXXXXX";
  std::vector<char> name(tmp.begin(), tmp.end());
  name.push_back(0);
  int fd = mkstemp(name.data());
  if (fd < 0) return false;
  bool ok = true;
  if (old) {
    ok = fchmod(fd, old->st_mode & 07777) == 0;
    if (ok && fchown(fd, old->st_uid, old->st_gid) != 0) {
      // Another owner cannot be kept by this process; the mode is.
    }
  }
  FILE *f = ok ? fdopen(fd, "wb") : nullptr;
  if (!f) {
    close(fd);
    unlink(name.data());
    return false;
  }
  for (const ProfileLine &l : lines) {
    ok = ok && std::fwrite(l.text.data(), 1, l.text.size(), f) == l.text.size();
    ok = ok && std::fwrite(l.end.data(), 1, l.end.size(), f) == l.end.size();
  }
  ok = std::fflush(f) == 0 && ok;
  ok = fsync(fileno(f)) == 0 && ok;
  ok = std::fclose(f) == 0 && ok;
  // Only a completely written file replaces the old one.
  if (!ok || std::rename(name.data(), target.c_str()) != 0) {
    unlink(name.data());
    return false;
  }
  return true;
}

}  // namespace

std::string PmProfilePath() {
  const char *p = std::getenv("QAR_PROFILE");
  if (p && *p) return p;
  const char *xdg = std::getenv("XDG_CONFIG_HOME");
  if (xdg && xdg[0] == '/') return std::string(xdg) + "/qardraw/system.ini";
  const char *home = std::getenv("HOME");
  if (!home || home[0] != '/') {
    struct passwd *pw = getpwuid(getuid());
    home = pw ? pw->pw_dir : nullptr;
  }
  if (!home || home[0] != '/') return std::string();
  return std::string(home) + "/.config/qardraw/system.ini";
}

bool PmProfileNameEqual(const std::string &a, const std::string &b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    unsigned char x = (unsigned char)a[i], y = (unsigned char)b[i];
    if (x >= 'a' && x <= 'z') x = (unsigned char)(x - 32);
    if (y >= 'a' && y <= 'z') y = (unsigned char)(y - 32);
    if (x != y) return false;
  }
  return true;
}

void PmSetProfileReadFault(PmProfileReadFault fault) { g_readFault = fault; }

void PmReadProfile(const std::string &path, std::vector<PmProfileEntry> &entries) {
  entries.clear();
  std::string bytes;
  if (path.empty() || ReadBytes(path, bytes) != READ_OK) return;
  std::string app, key, value;
  bool inApp = false;
  for (const ProfileLine &l : SplitLines(bytes)) {
    if (!Readable(l)) continue;
    const std::string &line = l.text;
    if (SectionOf(line, app)) {
      app = ToCp850(app);
      inApp = true;
    } else if (inApp && EntryOf(line, key, value)) {
      entries.push_back({app, ToCp850(key), ToCp850(value)});
    }
  }
}

extern "C" ULONG PrfQueryProfileString(const char *app, const char *key, const char *deflt,
                                       char *buf, ULONG size) {
  if (!buf || size == 0) return 0;
  buf[0] = 0;
  std::vector<PmProfileEntry> all;
  Entries(all);
  if (!app) {
    std::vector<std::string> names;
    for (const PmProfileEntry &e : all) AddUnique(names, e.app);
    return CopyNames(names, buf, size);
  }
  if (!key) {
    std::vector<std::string> names;
    for (const PmProfileEntry &e : all)
      if (PmProfileNameEqual(e.app, app)) AddUnique(names, e.key);
    return CopyNames(names, buf, size);
  }
  for (const PmProfileEntry &e : all)
    if (PmProfileNameEqual(e.app, app) && PmProfileNameEqual(e.key, key))
      return CopyValue(e.value, buf, size);
  return deflt ? CopyValue(deflt, buf, size) : 0;
}

extern "C" BOOL PrfWriteProfileString(const char *app, const char *key, const char *value) {
  if (!app || !*app || HasLineBreak(app) || std::strpbrk(app, "[]")) return FALSE;
  if (key && (!*key || HasLineBreak(key) || std::strpbrk(key, "=[]"))) return FALSE;
  if (value && HasLineBreak(value)) return FALSE;
  std::string path = PmProfilePath();
  if (path.empty()) return FALSE;
  std::lock_guard<std::mutex> guard(g_writeLock);
  // Nothing is written unless the whole file was read: a profile that
  // cannot be read, or is no plain file, or that its owner may not write,
  // stays as it is.
  std::string target, bytes;
  if (!WriteTarget(path, target)) return FALSE;
  struct stat st;
  bool exists = stat(target.c_str(), &st) == 0;
  if (!exists && errno != ENOENT) return FALSE;
  if (exists && (!S_ISREG(st.st_mode) || !(st.st_mode & S_IWUSR))) return FALSE;
  ReadResult read = ReadBytes(target, bytes);
  if (read == READ_FAILED || (read == READ_MISSING && exists)) return FALSE;
  std::vector<ProfileLine> lines = SplitLines(bytes), out;
  const std::string eol = LineEnd(lines);
  std::string wantApp = app, wantKey = key ? key : "";
  std::string newLine = key && value ? ToUtf8(key) + "=" + ToUtf8(value) : std::string();
  std::string name, k, v;
  bool inApp = false, written = false, changed = false;
  for (const ProfileLine &line : lines) {
    bool readable = Readable(line);
    if (readable && SectionOf(line.text, name)) {
      if (inApp && !written && !newLine.empty()) {
        InsertBeforeBlanks(out, newLine, eol);
        written = changed = true;
      }
      inApp = PmProfileNameEqual(ToCp850(name), wantApp);
      if (inApp && !key) {  // the whole application goes
        changed = true;
        continue;
      }
      out.push_back(line);
      continue;
    }
    if (inApp) {
      if (!key) continue;
      if (readable && EntryOf(line.text, k, v) && PmProfileNameEqual(ToCp850(k), wantKey)) {
        // The key keeps the file's spelling; later copies of it go.
        if (!written && !newLine.empty()) out.push_back({k + "=" + ToUtf8(value), line.end});
        written = changed = true;
        continue;
      }
    }
    out.push_back(line);
  }
  if (!newLine.empty() && !written) {
    if (!inApp) {
      if (!out.empty() && out.back().end.empty()) out.back().end = eol;
      if (!out.empty() && !out.back().text.empty()) out.push_back({"", eol});
      out.push_back({"[" + ToUtf8(app) + "]", eol});
      out.push_back({newLine, eol});
    } else {
      InsertBeforeBlanks(out, newLine, eol);
    }
    changed = true;
  }
  if (!changed) return TRUE;
  return WriteLines(target, out, exists ? &st : nullptr) ? TRUE : FALSE;
}
