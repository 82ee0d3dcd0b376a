// The program's data folders in the DOS view: where files that come with
// the program (its help file) are looked for when the current directory
// does not hold them.
#include <limits.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/dos/dos_internal.h"

#ifndef QAR_INSTALL_DATADIR
#define QAR_INSTALL_DATADIR ""
#endif
#ifndef QAR_RELATIVE_DATADIR
#define QAR_RELATIVE_DATADIR ""
#endif

namespace {

// The folders in the order they are searched: the setting alone when it is
// given, else the executable's own folder, the data folder beside it as an
// installation into any prefix places it (bin/../share/qardraw), and the
// data folder of the configured prefix.
std::vector<std::string> DataFolders() {
  std::vector<std::string> folders;
  const char *env = getenv("QAR_DATA_DIR");
  if (env && *env) {
    folders.push_back(env);
    return folders;
  }
  char exe[PATH_MAX];
  ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
  if (n > 0) {
    std::string path(exe, size_t(n));
    size_t cut = path.rfind('/');
    if (cut != std::string::npos) {
      std::string dir = cut == 0 ? "/" : path.substr(0, cut);
      folders.push_back(dir);
      if (QAR_RELATIVE_DATADIR[0])
        folders.push_back(
            (std::filesystem::path(dir) / QAR_RELATIVE_DATADIR).lexically_normal().string());
    }
  }
  if (QAR_INSTALL_DATADIR[0]) folders.push_back(QAR_INSTALL_DATADIR);
  return folders;
}

}  // namespace

extern "C" USHORT PmQueryDataDir(USHORT index, char *buf, size_t size) {
  if (!buf || size == 0) return DOSERR_INVALID_PARAMETER;
  std::vector<std::string> folders = DataFolders();
  if (index >= folders.size()) return DOSERR_NO_MORE_FILES;
  const std::string &host = folders[index];
  if (host.empty() || host[0] != '/') return DOSERR_PATH_NOT_FOUND;  // only absolute folders
  return PmHostToDosPath(host.c_str(), buf, size);
}
