// A temporary directory the test changes into; the DOS view of the file
// system forgets its drives and directories so it starts from there.
#ifndef TESTS_DRAWPROG_TEMP_TREE_H
#define TESTS_DRAWPROG_TEMP_TREE_H

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "platform/dos/dos_internal.h"
#include "platform/pmdos.h"

class TempTree : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/qarsh_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    char real[CCHMAXPATH];
    ASSERT_NE(realpath(pattern, real), nullptr);
    root_ = real;
    ASSERT_EQ(chdir(root_.c_str()), 0);
    unsetenv("QAR_DRIVES");
    unsetenv("PWD");
    PmDosReload();
  }
  void TearDown() override {
    if (chdir("/") != 0) std::perror("chdir");
    std::string cmd = "rm -rf '" + root_ + "'";
    if (std::system(cmd.c_str()) != 0) std::perror("rm");
  }
  std::string At(const std::string &rel) const { return rel.empty() ? root_ : root_ + "/" + rel; }
  void Dir(const std::string &rel) const { ASSERT_EQ(mkdir(At(rel).c_str(), 0755), 0) << rel; }
  // The DOS view's name of a host path below the tree (host spelling).
  std::string Dos(const std::string &rel) const {
    char buf[CCHMAXPATH];
    if (PmHostToDosPath(At(rel).c_str(), buf, sizeof buf) != DOSERR_NONE) return "<error>";
    return buf;
  }
  static std::string Cwd() {
    char buf[CCHMAXPATH];
    if (DosQCurPath(buf, sizeof buf) != DOSERR_NONE) return "<error>";
    return buf;
  }
  std::string root_;
};

#endif
