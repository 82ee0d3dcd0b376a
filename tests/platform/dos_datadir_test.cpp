// The program's data folders: the setting alone when it is given, else the
// executable's folder, the data folder beside it as installed into any
// prefix, and then the configured one.
#include <gtest/gtest.h>
#include <limits.h>
#include <stdlib.h>
#include <unistd.h>

#include <string>

#include "platform/dos/dos_internal.h"
#include "platform/pmdos.h"

namespace {

std::string Folder(USHORT index, USHORT *rc) {
  char buf[CCHMAXPATH];
  *rc = PmQueryDataDir(index, buf, sizeof buf);
  return *rc == DOSERR_NONE ? buf : "";
}

std::string DosOf(const std::string &host) {
  char buf[CCHMAXPATH];
  return PmHostToDosPath(host.c_str(), buf, sizeof buf) == DOSERR_NONE ? buf : "<error>";
}

class DataDir : public testing::Test {
 protected:
  void TearDown() override { unsetenv("QAR_DATA_DIR"); }
};

TEST_F(DataDir, TheSettingAloneWhenItIsGiven) {
  setenv("QAR_DATA_DIR", "/tmp/some where", 1);
  USHORT rc;
  EXPECT_EQ(Folder(0, &rc), DosOf("/tmp/some where"));
  Folder(1, &rc);
  EXPECT_EQ(rc, DOSERR_NO_MORE_FILES);
  setenv("QAR_DATA_DIR", "relative/dir", 1);
  Folder(0, &rc);
  EXPECT_EQ(rc, DOSERR_PATH_NOT_FOUND);
}

TEST_F(DataDir, ElseTheProgramsFolderThenTheInstalledOnes) {
  unsetenv("QAR_DATA_DIR");
  char exe[PATH_MAX];
  ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
  ASSERT_GT(n, 0);
  std::string path(exe, size_t(n));
  std::string dir = path.substr(0, path.rfind('/'));
  USHORT rc;
  EXPECT_EQ(Folder(0, &rc), DosOf(dir));
  // bin/../share/qardraw of the program's own prefix, whatever it is.
  std::string prefix = dir.substr(0, dir.rfind('/'));
  EXPECT_EQ(Folder(1, &rc), DosOf(prefix + "/share/qardraw"));
  std::string installed = Folder(2, &rc);
  EXPECT_EQ(rc, DOSERR_NONE);
  EXPECT_NE(installed.find("qardraw"), std::string::npos) << installed;
  Folder(3, &rc);
  EXPECT_EQ(rc, DOSERR_NO_MORE_FILES);
  char small[4];
  EXPECT_EQ(PmQueryDataDir(0, small, sizeof small), DOSERR_BUFFER_OVERFLOW);
}

}  // namespace
