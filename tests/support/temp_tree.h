// A fresh temporary directory that the process changes into, with the DOS
// view of the file system reset to start from there (no configured drives),
// for the tests of the file-system view, the directory services and the
// file dialogs.  TempTree is the helper (its calls answer whether they
// worked); TempTreeTest is the fixture that makes one for each test, whose
// Dir and File assert.
#ifndef QAR_TESTS_SUPPORT_TEMP_TREE_H
#define QAR_TESTS_SUPPORT_TEMP_TREE_H

#include <gtest/gtest.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "platform/dos/dos_internal.h"
#include "platform/pmdos.h"

class TempTree {
 public:
  // Makes the directory and goes there (also for the DOS view).
  bool Make() {
    char pattern[] = "/tmp/qartree_XXXXXX";
    char real[CCHMAXPATH];
    if (!getcwd(start_, sizeof start_)) start_[0] = '\0';
    if (!mkdtemp(pattern) || !realpath(pattern, real)) return false;
    root_ = real;
    unsetenv("QAR_DRIVES");
    unsetenv("PWD");
    return Go("");
  }
  // Goes back to where the process was and removes the directory.
  void Remove() {
    if (root_.empty()) return;
    if (chdir(start_[0] ? start_ : "/") != 0 && chdir("/") != 0) perror("chdir");
    if (system(("rm -rf '" + root_ + "'").c_str()) != 0) perror("rm");
    root_.clear();
  }
  // Changes into a directory below the root; the DOS view reads it again.
  bool Go(const std::string &rel) {
    if (chdir(At(rel).c_str()) != 0) return false;
    PmDosReload();
    return true;
  }
  // The host path of a path below the root ("" is the root).
  std::string At(const std::string &rel) const { return rel.empty() ? root_ : root_ + "/" + rel; }
  bool Dir(const std::string &rel) const { return mkdir(At(rel).c_str(), 0755) == 0; }
  bool File(const std::string &rel, const std::string &text = "x") const {
    FILE *f = fopen(At(rel).c_str(), "wb");
    if (!f) return false;
    fputs(text.c_str(), f);
    return fclose(f) == 0;
  }
  bool Exists(const std::string &rel) const {
    struct stat st;
    return stat(At(rel).c_str(), &st) == 0;
  }
  // The contents of a host file (at most 256 bytes), or "<missing>".
  static std::string Read(const std::string &host) {
    FILE *f = fopen(host.c_str(), "rb");
    if (!f) return "<missing>";
    char buf[256];
    size_t n = fread(buf, 1, sizeof buf, f);
    fclose(f);
    return std::string(buf, n);
  }
  // The DOS view's name of a path below the root (host spelling).
  std::string Dos(const std::string &rel) const {
    char buf[CCHMAXPATH];
    if (PmHostToDosPath(At(rel).c_str(), buf, sizeof buf) != DOSERR_NONE) return "<error>";
    return buf;
  }
  // The DOS name of the root on drive C:, in upper case as the toolkit
  // writes names.
  std::string DosRoot() const {
    std::string s = "C:" + Upper(root_);
    for (char &c : s) c = c == '/' ? '\\' : c;
    return s;
  }
  // The DOS view's current directory.
  static std::string Cwd() {
    char buf[CCHMAXPATH];
    if (DosQCurPath(buf, sizeof buf) != DOSERR_NONE) return "<error>";
    return buf;
  }
  // Configures further drives and makes the view read them again.
  static void Drives(const std::string &spec) {
    setenv("QAR_DRIVES", spec.c_str(), 1);
    PmDosReload();
  }
  // Upper case as the toolkit writes names: a-z only.
  static std::string Upper(std::string s) {
    for (char &c : s) c = c >= 'a' && c <= 'z' ? (char)(c - 'a' + 'A') : c;
    return s;
  }

 protected:
  std::string root_;
  char start_[CCHMAXPATH] = "";
};

class TempTreeTest : public ::testing::Test, public TempTree {
 protected:
  void SetUp() override { ASSERT_TRUE(TempTree::Make()) << "no temporary directory"; }
  void TearDown() override { TempTree::Remove(); }
  void Dir(const std::string &rel) const { ASSERT_TRUE(TempTree::Dir(rel)) << rel; }
  void File(const std::string &rel, const std::string &text = "x") const {
    ASSERT_TRUE(TempTree::File(rel, text)) << rel;
  }
};

#endif
