// The print system's view of a destination's paper: its default media with
// the unprintable margins and its default resolution, asked of CUPS.
#include <cups/cups.h>

#include <cstdlib>
#include <cstring>
#include <mutex>

#include "platform/gpi/gpi_printer.h"

namespace {

// The size and margins of a media collection (media-col).
bool FromCollection(ipp_t *col, PmPrinterMedia &m) {
  ipp_attribute_t *size = ippFindAttribute(col, "media-size", IPP_TAG_BEGIN_COLLECTION);
  if (!size) return false;
  ipp_t *dims = ippGetCollection(size, 0);
  ipp_attribute_t *x = ippFindAttribute(dims, "x-dimension", IPP_TAG_INTEGER);
  ipp_attribute_t *y = ippFindAttribute(dims, "y-dimension", IPP_TAG_INTEGER);
  if (!x || !y) return false;
  m.width = ippGetInteger(x, 0);
  m.length = ippGetInteger(y, 0);
  struct {
    const char *name;
    long *field;
  } margins[] = {{"media-left-margin", &m.left},
                 {"media-right-margin", &m.right},
                 {"media-top-margin", &m.top},
                 {"media-bottom-margin", &m.bottom}};
  for (auto &margin : margins) {
    ipp_attribute_t *a = ippFindAttribute(col, margin.name, IPP_TAG_INTEGER);
    *margin.field = a ? ippGetInteger(a, 0) : 0;
  }
  return true;
}

void FromSize(const cups_size_t &s, PmPrinterMedia &m) {
  m.width = s.width;
  m.length = s.length;
  m.left = s.left;
  m.right = s.right;
  m.top = s.top;
  m.bottom = s.bottom;
}

// The default media: the user's own choice for the destination (its
// "media" option), else the printer's default media collection, else its
// default media name, else what CUPS makes of its defaults.
bool DefaultMedia(cups_dest_t *dest, cups_dinfo_t *info, PmPrinterMedia &m) {
  cups_size_t size;
  const char *own = cupsGetOption("media", dest->num_options, dest->options);
  if (own && cupsGetDestMediaByName(CUPS_HTTP_DEFAULT, dest, info, own, 0, &size)) {
    FromSize(size, m);
    return true;
  }
  ipp_attribute_t *col = cupsFindDestDefault(CUPS_HTTP_DEFAULT, dest, info, "media-col");
  if (col && ippGetValueTag(col) == IPP_TAG_BEGIN_COLLECTION &&
      FromCollection(ippGetCollection(col, 0), m))
    return true;
  ipp_attribute_t *name = cupsFindDestDefault(CUPS_HTTP_DEFAULT, dest, info, "media");
  const char *media = name ? ippGetString(name, 0, nullptr) : nullptr;
  if (media && cupsGetDestMediaByName(CUPS_HTTP_DEFAULT, dest, info, media, 0, &size)) {
    FromSize(size, m);
    return true;
  }
  if (cupsGetDestMediaDefault(CUPS_HTTP_DEFAULT, dest, info, 0, &size)) {
    FromSize(size, m);
    return true;
  }
  return false;
}

// The default resolution in pixels per inch (0 x 0: none named).
void DefaultResolution(cups_dest_t *dest, cups_dinfo_t *info, PmPrinterMedia &m) {
  ipp_attribute_t *a = cupsFindDestDefault(CUPS_HTTP_DEFAULT, dest, info, "printer-resolution");
  if (!a || ippGetValueTag(a) != IPP_TAG_RESOLUTION) return;
  ipp_res_t units;
  int y = 0;
  int x = ippGetResolution(a, 0, &y, &units);
  if (units == IPP_RES_PER_CM) {  // per centimetre, rounded to per inch
    x = (int)(((long long)x * 254 + 50) / 100);
    y = (int)(((long long)y * 254 + 50) / 100);
  }
  m.dpiX = x;
  m.dpiY = y;
}

bool AskPrintSystem(const std::string &destination, PmPrinterMedia &m) {
  // "name/instance" names an instance of the destination.
  std::string name = destination, instance;
  size_t slash = name.find('/');
  if (slash != std::string::npos) {
    instance = name.substr(slash + 1);
    name.resize(slash);
  }
  if (name.empty()) return false;
  cups_dest_t *dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.c_str(),
                                       instance.empty() ? nullptr : instance.c_str());
  if (!dest) return false;
  cups_dinfo_t *info = cupsCopyDestInfo(CUPS_HTTP_DEFAULT, dest);
  if (info) {
    m.known = DefaultMedia(dest, info, m);
    DefaultResolution(dest, info, m);
    cupsFreeDestInfo(info);
  }
  const char *type = cupsGetOption("printer-type", dest->num_options, dest->options);
  m.color = type && (std::strtoul(type, nullptr, 10) & CUPS_PRINTER_COLOR);
  cupsFreeDests(1, dest);
  return true;
}

std::mutex g_lock;
PmPrinterMediaQuery g_query = AskPrintSystem;

}  // namespace

void PmSetPrinterMediaQuery(PmPrinterMediaQuery query) {
  std::lock_guard<std::mutex> guard(g_lock);
  g_query = query ? query : AskPrintSystem;
}

bool PmQueryPrinterMedia(const std::string &destination, PmPrinterMedia &media) {
  PmPrinterMediaQuery query;
  {
    std::lock_guard<std::mutex> guard(g_lock);
    query = g_query;
  }
  if (query == AskPrintSystem) {
    const char *off = std::getenv("QAR_CUPS");
    if (off && std::strcmp(off, "0") == 0) return false;
  }
  media = PmPrinterMedia();
  return query(destination, media);
}
