// A small temporary directory tree for the file-system view tests; the
// process changes into it and the view forgets earlier drives and
// directories.
#ifndef TESTS_PLATFORM_DOS_TREE_H
#define TESTS_PLATFORM_DOS_TREE_H

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "platform/dos/dos_internal.h"
#include "platform/pmdos.h"

class DosTree : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/qardos_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    char real[CCHMAXPATH];
    ASSERT_NE(realpath(pattern, real), nullptr);
    root_ = real;
    ASSERT_EQ(getcwd(startDir_, sizeof startDir_), startDir_);
    ASSERT_EQ(chdir(root_.c_str()), 0);
    unsetenv("QAR_DRIVES");
    unsetenv("PWD");
    PmDosReload();
  }
  void TearDown() override {
    if (chdir(startDir_) != 0) std::perror("chdir");
    std::string cmd = "rm -rf '" + root_ + "'";
    if (std::system(cmd.c_str()) != 0) std::perror("rm");
  }
  std::string At(const std::string &rel) const { return rel.empty() ? root_ : root_ + "/" + rel; }
  void File(const std::string &rel, const std::string &text = "x") const {
    FILE *f = std::fopen(At(rel).c_str(), "wb");
    ASSERT_NE(f, nullptr) << rel;
    std::fputs(text.c_str(), f);
    std::fclose(f);
  }
  void Dir(const std::string &rel) const { ASSERT_EQ(mkdir(At(rel).c_str(), 0755), 0) << rel; }
  static std::string Read(const std::string &host) {
    FILE *f = std::fopen(host.c_str(), "rb");
    if (!f) return "<missing>";
    char buf[256];
    size_t n = std::fread(buf, 1, sizeof buf, f);
    std::fclose(f);
    return std::string(buf, n);
  }
  // Configures further drives and makes the view read them again.
  static void Drives(const std::string &spec) {
    setenv("QAR_DRIVES", spec.c_str(), 1);
    PmDosReload();
  }
  // The DOS name of the tree's root on drive C:, in upper case as the
  // toolkit writes names.
  std::string DosRoot() const {
    std::string s = "C:";
    for (char c : root_) s += c == '/' ? '\\' : (char)toupper((unsigned char)c);
    return s;
  }
  std::string root_;
  char startDir_[CCHMAXPATH];
};

#endif
