// Printer entries of the profile derived from the print system: the default
// destination becomes the default printer; without one, a printer without a
// port, whose jobs the user sends to a PDF file.
#include <QPrinterInfo>

#include <cstdlib>
#include <cstring>
#include <mutex>

#include "platform/dos/prf_internal.h"
#include "platform/pmshl.h"

namespace {

// The toolkit reads the printer's name in at most 32 bytes, ";" included.
constexpr size_t kMaxPrinterName = 30;
// A destination must fit a 256-byte printer entry beside driver and queue.
constexpr size_t kMaxDestination = 200;

// QAR_CUPS=0 leaves the print system out (headless runs that must not
// depend on the machine's printers).
bool AskPrintSystem(std::string &destination) {
  const char *off = std::getenv("QAR_CUPS");
  if (off && std::strcmp(off, "0") == 0) return false;
  QString name = QPrinterInfo::defaultPrinterName();
  if (name.isEmpty()) return false;
  destination = name.toStdString();
  return true;
}

std::mutex g_lock;
PmDefaultPrinterQuery g_query = AskPrintSystem;
bool g_asked = false;
bool g_found = false;
std::string g_destination;

// Destination names of the print system are printable ASCII; one with a
// separator of the entry format cannot be described and counts as none.
bool Describable(const std::string &d) {
  if (d.empty() || d.size() > kMaxDestination) return false;
  for (unsigned char c : d)
    if (c <= 0x20 || c >= 0x7F || c == ';') return false;
  return true;
}

// A name for the printer's key: the destination without "," "." "=" "["
// "]", cut to what the toolkit reads.
std::string PrinterName(const std::string &d) {
  std::string out;
  for (char c : d) {
    if (std::strchr(",.=[]", c)) continue;
    if (out.size() == kMaxPrinterName) break;
    out += c;
  }
  return out.empty() ? std::string(PRF_DRIVER_CUPS) : out;
}

}  // namespace

void PmSetDefaultPrinterQuery(PmDefaultPrinterQuery query) {
  std::lock_guard<std::mutex> guard(g_lock);
  g_query = query ? query : AskPrintSystem;
  g_asked = false;
}

void PmDerivedPrinterEntries(std::vector<PmProfileEntry> &entries) {
  std::string destination;
  bool found;
  {
    std::lock_guard<std::mutex> guard(g_lock);
    if (!g_asked) {
      g_destination.clear();
      g_found = g_query(g_destination) && Describable(g_destination);
      g_asked = true;
    }
    found = g_found;
    destination = g_destination;
  }
  entries.clear();
  if (found) {
    std::string name = PrinterName(destination);
    entries.push_back({PRF_APP_SPOOLER, PRF_KEY_PRINTER, name + ";"});
    entries.push_back({PRF_APP_PRINTERS, name,
                       PRF_CUPS_PORT_PREFIX + destination + ";" PRF_DRIVER_CUPS ";" + name + ";"});
    entries.push_back({PRF_APP_QUEUES, name, PRF_QUEUE_PROCESSOR ";"});
  } else {
    entries.push_back({PRF_APP_SPOOLER, PRF_KEY_PRINTER, PRF_PRINTER_FILE ";"});
    entries.push_back(
        {PRF_APP_PRINTERS, PRF_PRINTER_FILE, ";" PRF_DRIVER_FILE ";" PRF_PRINTER_FILE ";"});
    entries.push_back({PRF_APP_QUEUES, PRF_PRINTER_FILE, PRF_QUEUE_PROCESSOR ";"});
  }
}
