// The system profile: an INI-style UTF-8 file read per query, written whole
// through a temporary file, with the printer entries of the print system
// when the file names no printer.
#include <errno.h>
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

// The file's lines without line ends; over-long lines are dropped whole.
bool ReadLines(const std::string &path, std::vector<std::string> &lines) {
  lines.clear();
  FILE *f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  char buf[kMaxLine];
  bool skipping = false;
  while (std::fgets(buf, sizeof buf, f)) {
    size_t n = std::strlen(buf);
    bool complete = n > 0 && buf[n - 1] == '\n';
    if (skipping) {
      skipping = !complete;
      continue;
    }
    if (!complete && !std::feof(f)) {
      skipping = true;
      continue;
    }
    while (n > 0 && (buf[n - 1] == '\n' || buf[n - 1] == '\r')) --n;
    lines.emplace_back(buf, n);
  }
  std::fclose(f);
  return true;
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

// Adds a line at the end of the section being copied, before the blank
// lines that separate it from the next one.
void InsertBeforeBlanks(std::vector<std::string> &out, const std::string &line) {
  size_t at = out.size();
  while (at > 0 && out[at - 1].find_first_not_of(" \t") == std::string::npos) --at;
  out.insert(out.begin() + (long)at, line);
}

bool HasLineBreak(const char *s) { return std::strpbrk(s, "\r\n") != nullptr; }

bool WriteLines(const std::string &path, const std::vector<std::string> &lines) {
  if (!MakeParent(path)) return false;
  std::string tmp = path + ".XXXXXX";
  std::vector<char> name(tmp.begin(), tmp.end());
  name.push_back(0);
  int fd = mkstemp(name.data());
  if (fd < 0) return false;
  FILE *f = fdopen(fd, "wb");
  if (!f) {
    close(fd);
    unlink(name.data());
    return false;
  }
  bool ok = true;
  for (const std::string &l : lines) ok = ok && std::fprintf(f, "%s\n", l.c_str()) >= 0;
  ok = std::fflush(f) == 0 && ok;
  ok = fsync(fileno(f)) == 0 && ok;
  ok = std::fclose(f) == 0 && ok;
  // Only a completely written file replaces the old one.
  if (!ok || std::rename(name.data(), path.c_str()) != 0) {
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

void PmReadProfile(const std::string &path, std::vector<PmProfileEntry> &entries) {
  entries.clear();
  std::vector<std::string> lines;
  if (path.empty() || !ReadLines(path, lines)) return;
  std::string app, key, value;
  bool inApp = false;
  for (const std::string &line : lines) {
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
  std::vector<std::string> lines, out;
  ReadLines(path, lines);
  std::string wantApp = app, wantKey = key ? key : "";
  std::string newLine = key && value ? ToUtf8(key) + "=" + ToUtf8(value) : std::string();
  std::string name, k, v;
  bool inApp = false, written = false, changed = false;
  for (const std::string &line : lines) {
    if (SectionOf(line, name)) {
      if (inApp && !written && !newLine.empty()) {
        InsertBeforeBlanks(out, newLine);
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
      if (EntryOf(line, k, v) && PmProfileNameEqual(ToCp850(k), wantKey)) {
        // The key keeps the file's spelling; later copies of it go.
        if (!written && !newLine.empty()) out.push_back(k + "=" + ToUtf8(value));
        written = changed = true;
        continue;
      }
    }
    out.push_back(line);
  }
  if (!newLine.empty() && !written) {
    if (!inApp) {
      if (!out.empty() && !out.back().empty()) out.push_back("");
      out.push_back("[" + ToUtf8(app) + "]");
      out.push_back(newLine);
    } else {
      InsertBeforeBlanks(out, newLine);
    }
    changed = true;
  }
  if (!changed) return TRUE;
  return WriteLines(path, out) ? TRUE : FALSE;
}
