// A private print server for printer tests: cupsd in a temporary directory
// of its own, listening only on a socket there (so parallel tests never
// meet), with file: queues of a small test driver whose default media the
// test sets.  CUPS_SERVER points this process at it while it runs.
#ifndef TESTS_SUPPORT_PRINT_SERVER_H
#define TESTS_SUPPORT_PRINT_SERVER_H

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

extern char **environ;

class PrintServer {
 public:
  ~PrintServer() { Stop(); }

  // Where cupsd and lpadmin are; empty when the machine lacks them.
  static std::string Daemon() { return Find({"/usr/sbin/cupsd", "/usr/local/sbin/cupsd"}); }
  static std::string Admin() { return Find({"/usr/sbin/lpadmin", "/usr/bin/lpadmin"}); }

  // Starts the server and waits until it answers; false (with why()) when
  // it could not be started.
  bool Start() {
    if (Daemon().empty() || Admin().empty()) return Fail("cupsd or lpadmin is not installed");
    char pattern[] = "/tmp/qarcups_XXXXXX";
    if (!mkdtemp(pattern)) return Fail("no temporary directory");
    dir_ = pattern;
    for (const char *sub : {"spool", "cache", "state", "tmp", "log"})
      mkdir((dir_ + "/" + sub).c_str(), 0755);
    socket_ = dir_ + "/cups.sock";
    Write(dir_ + "/cupsd.conf", "Listen " + socket_ +
                                    "\nLogLevel warn\nWebInterface No\nBrowsing No\n"
                                    "DefaultAuthType None\n"
                                    "<Location />\nOrder allow,deny\nAllow all\n</Location>\n"
                                    "<Policy default>\n<Limit All>\nOrder deny,allow\n"
                                    "</Limit>\n</Policy>\n");
    Write(dir_ + "/cups-files.conf",
          "FileDevice Yes\nServerRoot " + dir_ + "\nRequestRoot " + dir_ + "/spool\nCacheDir " +
              dir_ + "/cache\nStateDir " + dir_ + "/state\nTempDir " + dir_ + "/tmp\nErrorLog " +
              dir_ + "/log/error_log\nAccessLog " + dir_ + "/log/access_log\nPageLog " + dir_ +
              "/log/page_log\nSystemGroup root\n");
    Write(dir_ + "/test.ppd", kPpd);
    std::vector<std::string> args = {
        Daemon(), "-f", "-c", dir_ + "/cupsd.conf", "-s", dir_ + "/cups-files.conf"};
    pid_ = SpawnDaemon(args, dir_ + "/log/daemon.out");
    if (pid_ <= 0) return Fail("cupsd could not be started");
    setenv("CUPS_SERVER", socket_.c_str(), 1);
    // Up when the socket exists and an administration call gets through.
    for (int i = 0; i < 500; i++) {
      if (access(socket_.c_str(), F_OK) == 0 && Run({"lpstat", "-r"})) return true;
      int status;
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        pid_ = 0;
        return Fail("cupsd ended at start: " + Read(dir_ + "/log/error_log"));
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return Fail("cupsd did not answer");
  }

  // A queue of the test driver that prints into a file, with the default
  // media given ("letter", "a4", "legal"; "": the driver's, Letter).
  bool AddQueue(const std::string &name, const std::string &media) {
    if (!Run({Admin(), "-p", name, "-E", "-v", "file:" + dir_ + "/" + name + ".out", "-P",
              dir_ + "/test.ppd"}))
      return Fail("lpadmin could not add " + name);
    return media.empty() || SetMedia(name, media);
  }
  // A queue without a driver, which names no media.
  bool AddRawQueue(const std::string &name) {
    if (!Run({Admin(), "-p", name, "-E", "-v", "file:/dev/null"}))
      return Fail("lpadmin could not add " + name);
    return true;
  }
  // A queue that prints into a file (OutputOf) through a driver that
  // hands PDF documents on unchanged, on Letter paper without margins, so
  // a document arrives there as it was sent.
  bool AddPassQueue(const std::string &name) {
    const std::string filter = dir_ + "/passthru";
    Write(filter, "#!/bin/sh\nif [ -n \"$6\" ]; then exec cat \"$6\"; else exec cat; fi\n");
    chmod(filter.c_str(), 0755);
    std::string ppd = kPassPpd;
    ppd.replace(ppd.find("FILTER"), 6, filter);
    Write(dir_ + "/pass.ppd", ppd);
    if (!Run({Admin(), "-p", name, "-E", "-v", "file:" + OutputOf(name), "-P", dir_ + "/pass.ppd"}))
      return Fail("lpadmin could not add " + name);
    return true;
  }
  std::string OutputOf(const std::string &name) const { return dir_ + "/" + name + ".out"; }
  bool RemoveQueue(const std::string &name) {
    if (!Run({Admin(), "-x", name})) return Fail("lpadmin could not remove " + name);
    return true;
  }
  // Makes the queue the server's default destination.
  bool SetDefault(const std::string &name) {
    if (!Run({Admin(), "-d", name})) return Fail("lpadmin could not make " + name + " the default");
    return true;
  }
  bool SetMedia(const std::string &name, const std::string &media) {
    if (!Run({Admin(), "-p", name, "-o", "media=" + media}))
      return Fail("lpadmin could not set the media of " + name);
    return true;
  }

  void Stop() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      int status;
      waitpid(pid_, &status, 0);
      pid_ = 0;
    }
    if (!dir_.empty()) {
      std::error_code ec;
      std::filesystem::remove_all(dir_, ec);
      dir_.clear();
    }
    unsetenv("CUPS_SERVER");
  }

  const std::string &why() const { return why_; }

 private:
  // Letter, A4 and Legal with margins of a quarter inch at the sides and
  // half an inch at top and bottom; 300 pixels per inch by default.
  static constexpr const char *kPpd =
      "*PPD-Adobe: \"4.3\"\n*FormatVersion: \"4.3\"\n*FileVersion: \"1.0\"\n"
      "*LanguageVersion: English\n*LanguageEncoding: ISOLatin1\n*PCFileName: \"QARTEST.PPD\"\n"
      "*Manufacturer: \"QAR\"\n*Product: \"(QAR Test Printer)\"\n"
      "*ModelName: \"QAR Test Printer\"\n*ShortNickName: \"QAR Test Printer\"\n"
      "*NickName: \"QAR Test Printer\"\n*PSVersion: \"(3010.000) 0\"\n*LanguageLevel: \"3\"\n"
      "*ColorDevice: False\n*DefaultColorSpace: Gray\n*FileSystem: False\n"
      "*Throughput: \"1\"\n*TTRasterizer: Type42\n"
      "*OpenUI *Resolution/Resolution: PickOne\n*OrderDependency: 10 AnySetup *Resolution\n"
      "*DefaultResolution: 300dpi\n"
      "*Resolution 300dpi/300 DPI: \"<</HWResolution[300 300]>>setpagedevice\"\n"
      "*Resolution 600dpi/600 DPI: \"<</HWResolution[600 600]>>setpagedevice\"\n"
      "*CloseUI: *Resolution\n"
      "*OpenUI *PageSize/Media Size: PickOne\n*OrderDependency: 10 AnySetup *PageSize\n"
      "*DefaultPageSize: Letter\n"
      "*PageSize Letter/US Letter: \"<</PageSize[612 792]>>setpagedevice\"\n"
      "*PageSize A4/A4: \"<</PageSize[595 842]>>setpagedevice\"\n"
      "*PageSize Legal/US Legal: \"<</PageSize[612 1008]>>setpagedevice\"\n"
      "*CloseUI: *PageSize\n"
      "*OpenUI *PageRegion: PickOne\n*OrderDependency: 10 AnySetup *PageRegion\n"
      "*DefaultPageRegion: Letter\n"
      "*PageRegion Letter/US Letter: \"<</PageSize[612 792]>>setpagedevice\"\n"
      "*PageRegion A4/A4: \"<</PageSize[595 842]>>setpagedevice\"\n"
      "*PageRegion Legal/US Legal: \"<</PageSize[612 1008]>>setpagedevice\"\n"
      "*CloseUI: *PageRegion\n"
      "*DefaultImageableArea: Letter\n"
      "*ImageableArea Letter/US Letter: \"18 36 594 756\"\n"
      "*ImageableArea A4/A4: \"18 36 577 806\"\n"
      "*ImageableArea Legal/US Legal: \"18 36 594 972\"\n"
      "*DefaultPaperDimension: Letter\n"
      "*PaperDimension Letter/US Letter: \"612 792\"\n"
      "*PaperDimension A4/A4: \"595 842\"\n"
      "*PaperDimension Legal/US Legal: \"612 1008\"\n"
      "*DefaultFont: Courier\n*Font Courier: Standard \"(001.004)\" Standard ROM\n";

  // The pass-through driver: FILTER becomes the filter's path.
  static constexpr const char *kPassPpd =
      "*PPD-Adobe: \"4.3\"\n*FormatVersion: \"4.3\"\n*FileVersion: \"1.0\"\n"
      "*LanguageVersion: English\n*LanguageEncoding: ISOLatin1\n*PCFileName: \"QARPASS.PPD\"\n"
      "*Manufacturer: \"QAR\"\n*Product: \"(QAR Pass)\"\n*ModelName: \"QAR Pass\"\n"
      "*ShortNickName: \"QAR Pass\"\n*NickName: \"QAR Pass\"\n*PSVersion: \"(3010.000) 0\"\n"
      "*LanguageLevel: \"3\"\n*ColorDevice: False\n*DefaultColorSpace: Gray\n"
      "*FileSystem: False\n*Throughput: \"1\"\n"
      "*cupsFilter2: \"application/pdf application/vnd.cups-pdf 0 FILTER\"\n"
      "*OpenUI *PageSize/Media Size: PickOne\n*OrderDependency: 10 AnySetup *PageSize\n"
      "*DefaultPageSize: Letter\n"
      "*PageSize Letter/US Letter: \"<</PageSize[612 792]>>setpagedevice\"\n"
      "*CloseUI: *PageSize\n*DefaultImageableArea: Letter\n"
      "*ImageableArea Letter/US Letter: \"0 0 612 792\"\n*DefaultPaperDimension: Letter\n"
      "*PaperDimension Letter/US Letter: \"612 792\"\n";

  static std::string Find(std::initializer_list<const char *> paths) {
    for (const char *p : paths)
      if (access(p, X_OK) == 0) return p;
    return std::string();
  }
  static void Write(const std::string &path, const std::string &text) {
    FILE *f = std::fopen(path.c_str(), "w");
    if (!f) return;
    std::fputs(text.c_str(), f);
    std::fclose(f);
  }
  static std::string Read(const std::string &path) {
    std::string text;
    FILE *f = std::fopen(path.c_str(), "r");
    if (!f) return text;
    char buf[512];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, n);
    std::fclose(f);
    return text;
  }
  // Starts args[0] with its output into the file out; its pid, or 0.
  static pid_t Spawn(const std::vector<std::string> &args, const std::string &out) {
    std::vector<char *> argv;
    for (const std::string &a : args) argv.push_back(const_cast<char *>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return rc == 0 ? pid : 0;
  }
  // Starts the server as Spawn does, but ended by the system when this
  // process ends, so a test that dies (an internal error, a sanitizer's
  // halt) leaves no server behind.  Only async-signal-safe calls between
  // fork and exec.
  static pid_t SpawnDaemon(const std::vector<std::string> &args, const std::string &out) {
    std::vector<char *> argv;
    for (const std::string &a : args) argv.push_back(const_cast<char *>(a.c_str()));
    argv.push_back(nullptr);
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid == 0) {
      if (prctl(PR_SET_PDEATHSIG, SIGTERM) != 0 || getppid() != parent) _exit(127);
      int fd = open(out.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
      if (fd >= 0) {
        dup2(fd, 1);
        dup2(fd, 2);
        close(fd);
      }
      execv(argv[0], argv.data());
      _exit(127);
    }
    return pid > 0 ? pid : 0;
  }
  // Runs a command against the server to its end; true on status 0.
  bool Run(const std::vector<std::string> &args) const {
    pid_t pid = Spawn(args, dir_ + "/log/commands.out");
    int status = 0;
    if (pid <= 0 || waitpid(pid, &status, 0) != pid) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }
  bool Fail(const std::string &why) {
    why_ = why;
    return false;
  }

  std::string dir_, socket_, why_;
  pid_t pid_ = 0;
};

#endif
