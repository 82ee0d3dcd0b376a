// What the profile files share: the file's place, its entries, and the
// printer entries derived from the print system.  Internal to platform/dos
// and its tests.
#ifndef PM_PRF_INTERNAL_H
#define PM_PRF_INTERNAL_H

#include <string>
#include <vector>

// The profile file: QAR_PROFILE, else $XDG_CONFIG_HOME/qardraw/system.ini,
// else ~/.config/qardraw/system.ini; empty when no home is known.
std::string PmProfilePath();

// One entry of the file, texts in code page 850.
struct PmProfileEntry {
  std::string app;
  std::string key;
  std::string value;
};
// The entries of the file in order (none when it is missing).
void PmReadProfile(const std::string &path, std::vector<PmProfileEntry> &entries);
// Makes the next reads of the profile fail after their last byte when fault
// answers true (tests: a read error the process cannot otherwise cause as
// root); nullptr restores plain reading.
using PmProfileReadFault = bool (*)(void);
void PmSetProfileReadFault(PmProfileReadFault fault);
// ASCII case-insensitive equality of application and key names.
bool PmProfileNameEqual(const std::string &a, const std::string &b);

// The destination name of the print system's default printer; false when
// it has none.
using PmDefaultPrinterQuery = bool (*)(std::string &destination);
// Replaces the print-system query (tests); nullptr restores the real one.
// The answer is asked once and kept until the query is replaced.
void PmSetDefaultPrinterQuery(PmDefaultPrinterQuery query);
// The entries the layer offers when the file names no printer.
void PmDerivedPrinterEntries(std::vector<PmProfileEntry> &entries);

#endif
