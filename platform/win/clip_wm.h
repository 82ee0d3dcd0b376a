// The window manager's private interface of the clipboard: the model
// (win/clipboard.cpp: opening, what the program put, what was read from the
// desktop; win/atom.cpp: the atom table) and its realisation on the
// desktop's clipboard (qt/clipboard.cpp).
#ifndef PM_WIN_CLIP_WM_H
#define PM_WIN_CLIP_WM_H

#include <QImage>
#include <string>
#include <vector>

#include "platform/pmclip.h"
#include "platform/win/wm.h"

// ---- platform/win -------------------------------------------------------------
// The name of a live atom of the system table, or null.
const std::string *WmAtomName(ATOM atom);
// Closes the clipboard and frees what it holds (WinTerminate); the desktop
// keeps what was offered to it.
void WmClipboardReset(void);

// ---- platform/qt: clipboard.cpp -------------------------------------------------
// One format as it is offered to the desktop.
struct PmClipOffer {
  USHORT fmt = 0;      // CF_TEXT, CF_BITMAP or an atom
  std::string name;    // an atom's name
  std::string bytes;   // CF_TEXT: code page 850 without the NUL; an atom: the segment
  HBITMAP bitmap = 0;  // CF_BITMAP
};
// Offers the formats to the desktop (none: an empty clipboard of ours).
void QtClipPublish(const std::vector<PmClipOffer> &offers);
// The desktop's clipboard still holds what QtClipPublish offered last.
bool QtClipOwned(void);
// Whether the desktop's clipboard (held by another program) offers the
// format; name is an atom's name.
bool QtClipHas(USHORT fmt, const std::string &name);
// Its text in code page 850 (line ends and "?" as pmclip.h says).
bool QtClipText(std::string *cp850);
// Its image (any type Qt reads), or a null image.
QImage QtClipImage(void);
// The bytes of a private format.
bool QtClipBytes(const std::string &name, std::string *out);

#endif
