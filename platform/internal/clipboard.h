// The clipboard between its model (platform/win/clipboard.cpp: opening,
// the formats the program put, the data read from the desktop) and its
// realisation on the desktop's clipboard (platform/qt/clipboard.cpp).
#ifndef PM_INTERNAL_CLIPBOARD_H
#define PM_INTERNAL_CLIPBOARD_H

#include <QByteArray>
#include <QImage>
#include <QString>
#include <string>
#include <vector>

#include "platform/pmclip.h"

// One format as it is offered to the desktop.
struct PmClipOffer {
  USHORT fmt = 0;     // CF_TEXT, CF_BITMAP or an atom
  std::string name;   // an atom's name
  QByteArray bytes;   // CF_TEXT: the text without its NUL; an atom: the segment
  HBITMAP bitmap = 0; // CF_BITMAP
};

// ---- The realisation (platform/qt/clipboard.cpp) ---------------------------
// Offers the formats to the desktop (none: an empty clipboard of ours).
void QtClipPublish(const std::vector<PmClipOffer> &offers);
// The desktop's clipboard still holds what QtClipPublish offered last.
bool QtClipOwned(void);
// Whether the desktop's clipboard (held by another program) offers the
// format; name is an atom's name.
bool QtClipHas(USHORT fmt, const std::string &name);
// Its text in code page 850 (line ends and "?" as pmclip.h says).
bool QtClipText(QByteArray *cp850);
// Its image (any type Qt reads), or a null image.
QImage QtClipImage(void);
// The bytes of a private format.
bool QtClipBytes(const std::string &name, QByteArray *out);
// The MIME type of a private format.
QString PmClipMimeType(const std::string &name);

// ---- Text conversions (platform/qt/clipboard.cpp) ----------------------------------
// Desktop text to code page 850: a line feed that follows no carriage return
// becomes the pair; characters code page 850 lacks become "?".
QByteArray PmClipTextIn(const QString &text);
// Code page 850 to desktop text: each carriage return and line feed pair
// becomes a line feed.
QString PmClipTextOut(const char *text, size_t len);

// ---- Bitmaps (graphics layer, platform/gpi/gpi_bitmap_image.cpp) -------------
// A 24-bit bitmap of the image, transparent parts on white; 0 on failure
// (too large, no memory).
HBITMAP PmGpiBitmapFromImage(const QImage &image);
// The pixels of a bitmap; a null image for a bad handle.
QImage PmGpiBitmapImage(HBITMAP hbm);

// ---- The model (platform/win/clipboard.cpp, atom.cpp) -----------------------------
// The name of a live atom of the system table, or null.
const std::string *WmAtomName(ATOM atom);
// Closes the clipboard and frees what it holds (WinTerminate); the desktop
// keeps what was offered to it.
void WmClipboardReset(void);

#endif
