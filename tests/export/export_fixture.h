// Running qardraw as a user or the desktop does, in a temporary folder of
// the test's own, with no display (so it must choose the offscreen platform
// itself) and no print system.
#ifndef EXPORT_FIXTURE_H
#define EXPORT_FIXTURE_H

#include <gtest/gtest.h>

#include <QImage>
#include <string>
#include <vector>

struct QardrawRun {
  int status = -1;  // the exit status, or -1 when it did not exit normally
  std::string out, err;
};

// Runs the built qardraw with args in dir; env adds NAME=VALUE settings.
QardrawRun RunQardraw(const std::vector<std::string> &args, const std::string &dir,
                      const std::vector<std::string> &env = {});

// Runs a program (a path, or a name found on the PATH) the same way.
QardrawRun RunProgram(const std::string &program, const std::vector<std::string> &args,
                      const std::string &dir, const std::vector<std::string> &env = {});

// The shared benchmark drawings (QAR_BENCH_DRAWINGS, else /work/shared/bench).
std::string BenchDrawing(int shapes);

class ExportTest : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // A path inside the test's folder.
  std::string Path(const std::string &name) const { return dir_ + "/" + name; }
  void Write(const std::string &name, const std::string &bytes) const;
  std::string Read(const std::string &name) const;
  bool Exists(const std::string &name) const;
  // The benchmark drawing, or the test is skipped without it.
  std::string Drawing(int shapes);
  QardrawRun Run(const std::vector<std::string> &args, const std::vector<std::string> &env = {}) {
    return RunQardraw(args, dir_, env);
  }
  std::string dir_;
};

// Pixels of two images that differ (their sizes must agree).
long DifferentPixels(const QImage &a, const QImage &b);
// Cells of cell x cell pixels where the two pictures' average greys differ
// by more than level (of 255); -1 when their sizes differ.  Renderings of
// one page by different renderers differ in how they smooth edges and
// patterns; the average over a few pixels lets those pass and still finds
// a shape missing, moved or filled wrong.
long FarApart(const QImage &a, const QImage &b, int cell, int level);

#endif
