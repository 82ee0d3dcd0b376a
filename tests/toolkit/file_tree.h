// A small directory tree in a fresh temporary directory, made current, with
// the DOS view's names of its paths (the file dialog and directory tests).
#ifndef TESTS_TOOLKIT_FILE_TREE_H
#define TESTS_TOOLKIT_FILE_TREE_H

#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "platform/dos/dos_internal.h"
#include "platform/pmdos.h"

class FileTree {
 public:
  // Makes the tree's root and goes there (also for the DOS view).
  bool Make() {
    char pattern[] = "/tmp/qar_fd_XXXXXX";
    char real[CCHMAXPATH];
    if (!mkdtemp(pattern) || !realpath(pattern, real)) return false;
    root_ = real;
    unsetenv("QAR_DRIVES");
    unsetenv("PWD");
    return Go("");
  }
  void Remove() {
    if (root_.empty()) return;
    if (chdir("/") != 0) perror("chdir");
    if (system(("rm -rf '" + root_ + "'").c_str()) != 0) perror("rm");
    root_.clear();
  }
  bool Go(const std::string &rel) {
    if (chdir(At(rel).c_str()) != 0) return false;
    PmDosReload();
    return true;
  }
  std::string At(const std::string &rel) const { return rel.empty() ? root_ : root_ + "/" + rel; }
  bool Dir(const std::string &rel) const { return mkdir(At(rel).c_str(), 0755) == 0; }
  bool File(const std::string &rel, const std::string &text = "") const {
    FILE *f = fopen(At(rel).c_str(), "w");
    if (!f) return false;
    fputs(text.c_str(), f);
    return fclose(f) == 0;
  }
  bool Exists(const std::string &rel) const {
    struct stat st;
    return stat(At(rel).c_str(), &st) == 0;
  }
  // The DOS view's name of a path below the root (host spelling).
  std::string Dos(const std::string &rel) const {
    char buf[CCHMAXPATH];
    if (PmHostToDosPath(At(rel).c_str(), buf, sizeof buf) != DOSERR_NONE) return "<error>";
    return buf;
  }
  static std::string Upper(std::string s) {
    for (char &c : s)
      if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    return s;
  }
  static std::string Cwd() {
    char buf[CCHMAXPATH];
    if (DosQCurPath(buf, sizeof buf) != DOSERR_NONE) return "<error>";
    return buf;
  }

 private:
  std::string root_;
};

#endif
