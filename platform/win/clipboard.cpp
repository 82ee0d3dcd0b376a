// The clipboard's model: who has it open, the formats the program put (held
// until another program takes the desktop's clipboard), and the data read
// from the desktop while it is open.  platform/qt/clipboard.cpp offers and
// reads the desktop's clipboard.
#include <cstring>

#include "platform/internal/surface.h"
#include "platform/pmdos.h"
#include "platform/pmgpi.h"
#include "platform/win/clip_wm.h"

namespace {
constexpr ULONG kMaxSegment = 65536;

struct ClipData {
  USHORT fmt;
  uintptr_t data;  // a segment, or a bitmap handle for CF_BITMAP
};

struct ClipState {
  bool open = false;
  bool own = false;               // `held` is the clipboard's content
  bool changed = false;           // emptied or put since it was opened: offered at close
  std::vector<ClipData> held;     // what the program put; the clipboard owns it
  std::vector<ClipData> fetched;  // read from the desktop while open
};
ClipState g;

void FreeData(const ClipData &d) {
  if (d.fmt == CF_BITMAP)
    GpiDeleteBitmap((HBITMAP)d.data);
  else
    DosFreeSeg((void *)d.data);
}

void FreeAll(std::vector<ClipData> &list) {
  for (const ClipData &d : list) FreeData(d);
  list.clear();
}

ClipData *Find(std::vector<ClipData> &list, USHORT fmt) {
  for (ClipData &d : list)
    if (d.fmt == fmt) return &d;
  return nullptr;
}

bool Ready(HAB hab, const char *who) {
  if (!wm.up || hab != wm.hab) {
    WmError(PMERR_INVALID_HAB, "%s: no anchor block %u", who, (unsigned)hab);
    return false;
  }
  if (!QtOnGuiThread()) {
    WmError(PMERR_WRONG_THREAD, "%s: called off the main thread", who);
    return false;
  }
  return true;
}

bool MustBeOpen(const char *who) {
  if (g.open) return true;
  WmError(PMERR_CLIPBOARD_NOT_OPEN, "%s: the clipboard is not open", who);
  return false;
}

// The format's name (empty for the two system formats); false when the
// format is unknown.
bool FormatName(USHORT fmt, std::string *name, const char *who) {
  name->clear();
  if (fmt == CF_TEXT || fmt == CF_BITMAP) return true;
  if (const std::string *n = WmAtomName(fmt)) {
    *name = *n;
    return true;
  }
  WmError(PMERR_INVALID_FORMAT, "%s: no format %u", who, (unsigned)fmt);
  return false;
}

USHORT InfoOf(USHORT fmt) { return fmt == CF_BITMAP ? CFI_HANDLE : CFI_SELECTOR; }

// Once another program has taken the desktop's clipboard, what the program
// put is no longer the clipboard's content.
void Sync(void) {
  if (g.own && !g.changed && !QtClipOwned()) {
    FreeAll(g.held);
    g.own = false;
  }
}

uintptr_t SegmentOf(const std::string &bytes, bool withNul) {
  ULONG size = (ULONG)bytes.size() + (withNul ? 1 : 0);
  if (size == 0 || size > kMaxSegment) return 0;
  void *seg = nullptr;
  if (DosAllocSeg((USHORT)(size == kMaxSegment ? 0 : size), &seg, SEG_GIVEABLE) != DOSERR_NONE)
    return 0;
  memcpy(seg, bytes.data(), bytes.size());
  return (uintptr_t)seg;
}

// Reads one format from the desktop's clipboard; 0 when it is not there or
// cannot be had (PMERR_CLIPBOARD_NO_DATA).
uintptr_t FetchFromDesktop(USHORT fmt, const std::string &name) {
  uintptr_t data = 0;
  if (fmt == CF_TEXT) {
    std::string text;
    if (!QtClipText(&text)) return 0;
    // A segment holds at most 65535 characters and the NUL.
    if (text.size() >= kMaxSegment) text.resize(kMaxSegment - 1);
    data = SegmentOf(text, true);
  } else if (fmt == CF_BITMAP) {
    if (!QtClipHas(CF_BITMAP, name)) return 0;
    QImage image = QtClipImage();
    if (!image.isNull()) data = PmGpiBitmapFromImage(image);
  } else {
    std::string bytes;
    if (!QtClipBytes(name, &bytes)) return 0;
    data = SegmentOf(bytes, false);
  }
  if (!data) {
    WmError(PMERR_CLIPBOARD_NO_DATA, "WinQueryClipbrdData: format %u cannot be read",
            (unsigned)fmt);
    return 0;
  }
  g.fetched.push_back({fmt, data});
  return data;
}

PmClipOffer OfferOf(const ClipData &d) {
  PmClipOffer o;
  o.fmt = d.fmt;
  if (d.fmt == CF_BITMAP) {
    o.bitmap = (HBITMAP)d.data;
    return o;
  }
  ULONG size = 0;
  DosSizeSeg((void *)d.data, &size);
  const char *bytes = (const char *)d.data;
  if (d.fmt == CF_TEXT) {
    o.bytes.assign(bytes, strnlen(bytes, size));
  } else if (const std::string *name = WmAtomName(d.fmt)) {
    o.bytes.assign(bytes, size);
    o.name = *name;
  } else {
    o.fmt = 0;  // its atom was deleted meanwhile: nothing to offer it under
  }
  return o;
}
}  // namespace

void WmClipboardReset(void) {
  FreeAll(g.held);
  FreeAll(g.fetched);
  g.open = g.own = g.changed = false;
}

extern "C" BOOL WinOpenClipbrd(HAB hab) {
  if (!Ready(hab, "WinOpenClipbrd")) return FALSE;
  if (g.open) {
    WM_ERROR(PMERR_CLIPBOARD_IN_USE, "the clipboard is open already");
    return FALSE;
  }
  Sync();
  g.open = true;
  g.changed = false;
  return TRUE;
}

extern "C" BOOL WinEmptyClipbrd(HAB hab) {
  if (!Ready(hab, "WinEmptyClipbrd") || !MustBeOpen("WinEmptyClipbrd")) return FALSE;
  FreeAll(g.held);
  FreeAll(g.fetched);
  g.own = g.changed = true;
  return TRUE;
}

extern "C" BOOL WinSetClipbrdData(HAB hab, uintptr_t ulData, USHORT fmt, USHORT fsFmtInfo) {
  const char *who = "WinSetClipbrdData";
  std::string name;
  if (!Ready(hab, who) || !MustBeOpen(who) || !FormatName(fmt, &name, who)) return FALSE;
  if ((fsFmtInfo & (CFI_SELECTOR | CFI_HANDLE)) != InfoOf(fmt)) {
    WmError(PMERR_INVALID_PARAMETER, "%s: format %u is not passed that way", who, (unsigned)fmt);
    return FALSE;
  }
  ULONG size = 0;
  BITMAPINFOHEADER hdr;
  bool valid = fmt == CF_BITMAP ? ulData <= 0xFFFFFFFFu && ulData &&
                                      GpiQueryBitmapParameters((HBITMAP)ulData, &hdr)
                                : DosSizeSeg((void *)ulData, &size) == DOSERR_NONE;
  if (!valid) {
    WmError(PMERR_INVALID_PARAMETER, "%s: no %s to hand over", who,
            fmt == CF_BITMAP ? "bitmap" : "segment");
    return FALSE;
  }
  Sync();
  if (!g.own) FreeAll(g.held);
  FreeAll(g.fetched);
  if (ClipData *old = Find(g.held, fmt)) {
    if (old->data != ulData) FreeData(*old);
    old->data = ulData;
  } else {
    g.held.push_back({fmt, ulData});
  }
  g.own = g.changed = true;
  return TRUE;
}

extern "C" uintptr_t WinQueryClipbrdData(HAB hab, USHORT fmt) {
  const char *who = "WinQueryClipbrdData";
  std::string name;
  if (!Ready(hab, who) || !MustBeOpen(who) || !FormatName(fmt, &name, who)) return 0;
  Sync();
  if (g.own) {
    ClipData *d = Find(g.held, fmt);
    return d ? d->data : 0;
  }
  if (ClipData *d = Find(g.fetched, fmt)) return d->data;
  return FetchFromDesktop(fmt, name);
}

extern "C" BOOL WinQueryClipbrdFmtInfo(HAB hab, USHORT fmt, USHORT *pfsFmtInfo) {
  const char *who = "WinQueryClipbrdFmtInfo";
  std::string name;
  if (pfsFmtInfo) *pfsFmtInfo = 0;
  if (!Ready(hab, who) || !FormatName(fmt, &name, who)) return FALSE;
  Sync();
  bool present = g.own ? Find(g.held, fmt) != nullptr
                       : Find(g.fetched, fmt) != nullptr || QtClipHas(fmt, name);
  if (present && pfsFmtInfo) *pfsFmtInfo = InfoOf(fmt);
  return present ? TRUE : FALSE;
}

extern "C" BOOL WinCloseClipbrd(HAB hab) {
  if (!Ready(hab, "WinCloseClipbrd") || !MustBeOpen("WinCloseClipbrd")) return FALSE;
  if (g.changed) {
    std::vector<PmClipOffer> offers;
    for (const ClipData &d : g.held) {
      PmClipOffer o = OfferOf(d);
      if (o.fmt) offers.push_back(std::move(o));
    }
    QtClipPublish(offers);
    g.changed = false;
  }
  FreeAll(g.fetched);
  g.open = false;
  return TRUE;
}
