// Shared state of the file-system view: the drive table, each drive's current
// directory and name resolution.  Internal to platform/dos and its tests.
#ifndef PM_DOS_INTERNAL_H
#define PM_DOS_INTERNAL_H

#include <mutex>
#include <string>

#include "platform/pmdos.h"

// Drives are indexed 0 = A: .. 25 = Z: here; the interface counts from 1.
constexpr int kDriveCount = 26;
constexpr int kDriveC = 2;

struct PmDriveTable {
  bool loaded;
  std::string root[kDriveCount];  // host directory of each drive; empty: none
  std::string cwd[kDriveCount];   // remembered directory of the other drives; empty: root
  int current;                    // the current drive
  std::string currentDir;         // its current directory, as the host path we changed to
  bool currentLost;               // that directory no longer exists
};

// Everything below works on the one table under this lock.
std::mutex &PmDosLock();
// The table with QAR_DRIVES read and the current directory brought up to
// date with the process's real one (the lock must be held).
USHORT PmDosSync(PmDriveTable *&table);
// Forgets the table, so the next call reads QAR_DRIVES and the current
// directory again (tests change both).
void PmDosReload(void);

// A resolved name: the host path, the drive it lies on, and the last
// component as written (host bytes; empty for a drive or a root).
struct PmResolved {
  std::string host;
  int drive;
  std::string lastAsWritten;
  bool exists;  // every component was found
};
// Resolves name[0..len) (the lock must be held).
USHORT PmResolveLocked(PmDriveTable &t, const char *name, size_t len, PmResolved &out);

// The DOS view of host components below a drive's root, joined with "\"
// ("" for the root itself).
void PmHostTailToDos(const PmDriveTable &t, int drive, const std::string &host, std::string &dos);
bool PmIsUnder(const std::string &path, const std::string &root);

// The error code for a failed host call.
USHORT PmDosErrno(int err);
// Copies text with its NUL into buf when it fits.
USHORT PmCopyOut(const std::string &text, char *buf, size_t size);

// Fault injection for tests: while set, DosCreateThread fails as a host
// without threads to spare would (DOSERR_NO_MORE_THREADS).
void PmDosFailThreads(bool fail);

#endif
