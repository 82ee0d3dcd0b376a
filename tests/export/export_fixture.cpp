// Starting qardraw in a child process with its output in files, and the
// temporary folder each test works in.
#include "export_fixture.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

extern char **environ;

namespace {
// A file that can't be opened reads as an empty string, the same as an empty file.
std::string Slurp(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}
}  // namespace

QardrawRun RunQardraw(const std::vector<std::string> &args, const std::string &dir,
                      const std::vector<std::string> &env) {
  return RunProgram(QARDRAW_PROGRAM, args, dir, env);
}

// Prepares all strings before the fork, so the child only redirects and starts the program. Output
// goes to files, not pipes: the parent can wait first and read later without a full pipe holding
// up the child.
QardrawRun RunProgram(const std::string &name, const std::vector<std::string> &args,
                      const std::string &dir, const std::vector<std::string> &env) {
  const std::string out = dir + "/.stdout", err = dir + "/.stderr";
  // The child's environment: no display and no platform named, so that the
  // program itself must pick the offscreen one; no print system.
  std::vector<std::string> vars;
  for (char **e = environ; *e; e++) {
    std::string v = *e;
    if (v.rfind("DISPLAY=", 0) == 0 || v.rfind("WAYLAND_DISPLAY=", 0) == 0 ||
        v.rfind("QT_QPA_PLATFORM=", 0) == 0 || v.rfind("QAR_SCENARIO=", 0) == 0)
      continue;
    vars.push_back(v);
  }
  vars.push_back("QAR_CUPS=0");
  // The caller's settings skip the filter above, so a test can still name a platform or a display.
  for (const std::string &v : env) vars.push_back(v);
  // Pointers are taken only now that vars has stopped growing, because a push_back could move the
  // strings.
  std::vector<char *> envp, argv;
  for (std::string &v : vars) envp.push_back(v.data());
  envp.push_back(nullptr);
  std::string program = name;
  argv.push_back(program.data());
  std::vector<std::string> copy = args;
  for (std::string &a : copy) argv.push_back(a.data());
  argv.push_back(nullptr);

  QardrawRun r;
  pid_t pid = fork();
  if (pid == 0) {
    int o = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    int e = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // The output files are opened before the chdir, as a relative dir would otherwise be applied
    // twice. _exit keeps the child from running the test program's exit handlers; its 127 reports
    // that the setup or the start failed.
    if (o < 0 || e < 0 || chdir(dir.c_str()) != 0) _exit(127);
    dup2(o, 1);
    dup2(e, 2);
    execvpe(argv[0], argv.data(), envp.data());  // a tool is found on the PATH
    _exit(127);
  }
  int st = 0;
  // A failed fork or a child ended by a signal leaves the status at -1.
  if (pid > 0 && waitpid(pid, &st, 0) == pid && WIFEXITED(st)) r.status = WEXITSTATUS(st);
  r.out = Slurp(out);
  r.err = Slurp(err);
  unlink(out.c_str());
  unlink(err.c_str());
  return r;
}

// A variable that is set but empty counts as not set; 100 shapes then give
// /work/shared/bench/mix-100.ard.
std::string BenchDrawing(int shapes) {
  const char *d = getenv("QAR_BENCH_DRAWINGS");
  return std::string(d && *d ? d : "/work/shared/bench") + "/mix-" + std::to_string(shapes) +
         ".ard";
}

void ExportTest::SetUp() {
  char tmpl[] = "/tmp/qarexport_XXXXXX";
  ASSERT_NE(mkdtemp(tmpl), nullptr);
  dir_ = tmpl;
}

void ExportTest::TearDown() {
  std::error_code ec;
  std::filesystem::remove_all(dir_, ec);
}

void ExportTest::Write(const std::string &name, const std::string &bytes) const {
  std::ofstream f(Path(name), std::ios::binary);
  f << bytes;
}

std::string ExportTest::Read(const std::string &name) const { return Slurp(Path(name)); }

// lstat doesn't follow links, so a symbolic link counts even when its target is gone.
bool ExportTest::Exists(const std::string &name) const {
  struct stat st;
  return lstat(Path(name).c_str(), &st) == 0;
}

// An empty string tells the caller that the drawing can't be read.
std::string ExportTest::Drawing(int shapes) {
  std::string path = BenchDrawing(shapes);
  if (access(path.c_str(), R_OK) != 0) return "";
  return path;
}

long DifferentPixels(const QImage &a, const QImage &b) {
  if (a.size() != b.size()) return -1;
  // Both become 32-bit pixels, which the row pointers below rely on; the mask then leaves out the
  // unused top byte.
  QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
  long n = 0;
  for (int row = 0; row < x.height(); row++) {
    const QRgb *p = (const QRgb *)x.constScanLine(row), *q = (const QRgb *)y.constScanLine(row);
    for (int col = 0; col < x.width(); col++) n += (p[col] & 0xFFFFFF) != (q[col] & 0xFFFFFF);
  }
  return n;
}

long FarApart(const QImage &a, const QImage &b, int cell, int level) {
  if (a.size() != b.size() || cell < 1) return -1;
  // Rounded up so that a partial cell at the edge counts: 10 pixels in cells of 4 make 3, the last
  // only 2 wide.
  const int cols = (a.width() + cell - 1) / cell, rows = (a.height() + cell - 1) / cell;
  // Each picture's greys, averaged over cells of cell x cell pixels.
  auto averaged = [&](const QImage &img) {
    QImage g = img.convertToFormat(QImage::Format_Grayscale8);
    std::vector<long> sum((size_t)cols * rows), n((size_t)cols * rows);
    for (int y = 0; y < g.height(); y++) {
      const uchar *line = g.constScanLine(y);
      for (int x = 0; x < g.width(); x++) {
        const size_t i = (size_t)(y / cell) * cols + x / cell;
        sum[i] += line[x];
        n[i]++;
      }
    }
    // Divides by the pixels really added, which for edge cells can be fewer than cell x cell. It
    // is never zero, as each cell covers at least one pixel.
    for (size_t i = 0; i < sum.size(); i++) sum[i] /= n[i];
    return sum;
  };
  const std::vector<long> p = averaged(a), q = averaged(b);
  long far = 0;
  for (size_t i = 0; i < p.size(); i++) far += std::labs(p[i] - q[i]) > level;
  return far;
}
