/* The clipboard and the atom tables of the window manager.
 *
 * The clipboard is the desktop's: what a program of this layer puts is
 * offered to every other program of the desktop when the clipboard is
 * closed, and what another program put is read from the desktop when it is
 * asked for.  Three kinds of format:
 *   CF_TEXT    zero-terminated code page 850 text in a segment (CFI_SELECTOR).
 *              Offered outside as Unicode text, each carriage return and line
 *              feed pair becoming a line feed; text from outside arrives with
 *              each line feed that follows no carriage return turned into
 *              the pair, and characters code page 850 lacks as "?".  Text
 *              longer than 65535 bytes is cut there.
 *   CF_BITMAP  a bitmap handle (CFI_HANDLE).  Offered outside as an image
 *              (PNG and the other image types the desktop asks for); an image
 *              from outside arrives as a 24-bit bitmap, transparent parts on
 *              white.
 *   an atom    a format registered by name in the system atom table
 *              (WinAddAtom on WinQuerySystemAtomTable): the bytes of a
 *              segment (CFI_SELECTOR), offered outside under the private
 *              MIME type "application/x-qardraw-" followed by the name
 *              (percent-encoded where it is no plain letter or digit).
 *
 * Data handed over with WinSetClipbrdData belongs to the clipboard from then
 * on: it frees the segment or deletes the bitmap when the data is replaced.
 * Data WinQueryClipbrdData answers stays the clipboard's; it is valid until
 * the clipboard is emptied, changed or closed.  While the program runs it
 * answers the desktop's requests for the data it put.
 *
 * Main thread only (PMERR_WRONG_THREAD).  Every failure records its error
 * information (WinGetErrorInfo). */
#ifndef PMCLIP_H
#define PMCLIP_H

#include "pmtypes.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef uint32_t HATOMTBL; /* atom table */
typedef USHORT ATOM;       /* 0: none */

/* ---- Formats -------------------------------------------------------------- */
#define CF_TEXT 1
#define CF_BITMAP 2
/* How a format's data is passed (fsFmtInfo). */
#define CFI_SELECTOR 0x0200u /* a segment of DosAllocSeg */
#define CFI_HANDLE 0x0400u   /* a bitmap handle */

/* ---- Error codes --------------------------------------------------------- */
#define PMERR_CLIPBOARD_NOT_OPEN 0x1080 /* the call needs WinOpenClipbrd first */
#define PMERR_CLIPBOARD_IN_USE 0x1081   /* opened already */
#define PMERR_INVALID_FORMAT 0x1082     /* not CF_TEXT, CF_BITMAP or a registered atom */
#define PMERR_CLIPBOARD_NO_DATA 0x1083  /* the format is there but its data cannot be had */
#define PMERR_INVALID_ATOM_NAME 0x1084  /* empty or longer than 255 bytes */
#define PMERR_INVALID_ATOM_TABLE 0x1085

/* ---- The clipboard --------------------------------------------------------- */
/* Opens the clipboard for this program; FALSE when it is open already. */
BOOL WinOpenClipbrd(HAB hab);
/* Drops every format (the program now owns an empty clipboard). */
BOOL WinEmptyClipbrd(HAB hab);
/* Puts the data of one format, replacing what that format held.  ulData is
 * a segment for CFI_SELECTOR formats (CF_TEXT, atoms), a bitmap handle for
 * CF_BITMAP (CFI_HANDLE); FALSE (nothing taken over) for a mismatch, a null
 * or unknown segment or bitmap.  Data put without emptying first replaces
 * another program's clipboard. */
BOOL WinSetClipbrdData(HAB hab, uintptr_t ulData, USHORT fmt, USHORT fsFmtInfo);
/* The data of a format: a segment or a bitmap handle; 0 when the clipboard
 * does not hold it (or PMERR_CLIPBOARD_NO_DATA: it does, but the data
 * cannot be had, e.g. an image too large for a bitmap or a private block of
 * more than 65536 bytes). */
uintptr_t WinQueryClipbrdData(HAB hab, USHORT fmt);
/* TRUE when the clipboard holds the format, with how it is passed; the
 * clipboard need not be open.  pfsFmtInfo may be NULL. */
BOOL WinQueryClipbrdFmtInfo(HAB hab, USHORT fmt, USHORT *pfsFmtInfo);
/* Closes the clipboard; what was put since it was opened is offered to the
 * desktop now. */
BOOL WinCloseClipbrd(HAB hab);

/* ---- Atoms ----------------------------------------------------------------- */
/* The one system atom table. */
HATOMTBL WinQuerySystemAtomTable(void);
/* The atom of a name (exact bytes, 1..255 of them), added with a use count
 * of 1 or, when present, counted once more.  Atoms are 0xC000..0xFFFF. */
ATOM WinAddAtom(HATOMTBL tbl, const char *name);
/* The atom of a name, or 0. */
ATOM WinFindAtom(HATOMTBL tbl, const char *name);
/* Counts one use less; the atom goes at 0.  Answers 0 when it went, else
 * the atom. */
ATOM WinDeleteAtom(HATOMTBL tbl, ATOM atom);
/* The name into buf (at most cchMax - 1 bytes and the NUL); its length, 0
 * for an unknown atom. */
USHORT WinQueryAtomName(HATOMTBL tbl, ATOM atom, char *buf, USHORT cchMax);

#ifdef __cplusplus
}
#endif

#endif
