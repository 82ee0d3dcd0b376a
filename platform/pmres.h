/* Resources of the program: compiled into it from the text sources under
 * resources/ (tools/qarrc), registered at start, found by type and id.
 * The readers below check every size and count of the compiled bytes and
 * fail with 0/FALSE on anything malformed, never reading out of bounds. */
#ifndef PMRES_H
#define PMRES_H

#include "pmtypes.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Resource types. */
#define RT_STRING 1
#define RT_MENU 2
#define RT_ACCELTABLE 3
#define RT_POINTER 4
#define RT_ICON 5
#define RT_BITMAP 6
#define RT_DIALOG 7

/* One compiled resource. */
typedef struct PMRESOURCE {
  USHORT type;
  USHORT id;
  ULONG size;
  const BYTE *data;
} PMRESOURCE;

/* Registers a table of resources under a module handle (0: the program's
 * own).  A later registration of the same module replaces the earlier one,
 * so tests can supply resources of their own; count 0 removes the module.
 * The table must stay valid.  At most 16 modules (FALSE when full). */
BOOL PmResRegister(HMODULE mod, const PMRESOURCE *table, ULONG count);
/* Finds a resource; FALSE (error information set) when there is none. */
BOOL DosGetResource(HMODULE mod, USHORT type, USHORT id, const BYTE **ppdata, ULONG *psize);

/* Every failure below records error information for the calling thread
 * (WinGetErrorInfo, WinGetLastError of pmwin.h): PMERR_RESOURCE_NOT_FOUND,
 * PMERR_INVALID_PARAMETER, PMERR_NO_MEMORY, or one of these. */
#define PMERR_RESOURCE_MALFORMED 0x1301  /* compiled bytes break their layout */
#define PMERR_RESOURCE_TABLE_FULL 0x1302 /* too many modules registered */
/* A hook that receives every failure as well (NULL removes it). */
typedef void (*PFNPMRESERROR)(ULONG code, const char *text);
void PmResSetErrorHook(PFNPMRESERROR hook);

/* Loads string id into buf (at most cchMax - 1 characters and a NUL);
 * returns the length, 0 when the string does not exist. */
SHORT WinLoadString(HAB hab, HMODULE mod, USHORT id, SHORT cchMax, char *buf);

/* ---- Parsed forms ----------------------------------------------------- */

/* A menu template: a tree of items.  Styles and attributes are the MIS_ and
 * MIA_ values of pmwin.h.  The tree is one allocation; free with
 * PmResFreeMenu. */
typedef struct PMMENUTPL PMMENUTPL;
typedef struct PMMENUTPLITEM {
  USHORT style;
  USHORT attr;
  USHORT id;          /* 0xFFFF for separators */
  const char *text;   /* code page 850; "~" marks the mnemonic, "\t" the shortcut column;
                       * "" for separators, never NULL */
  PMMENUTPL *submenu; /* NULL unless style has MIS_SUBMENU */
} PMMENUTPLITEM;
struct PMMENUTPL {
  USHORT count;
  PMMENUTPLITEM *items;
};
PMMENUTPL *PmResLoadMenu(HMODULE mod, USHORT id);
PMMENUTPL *PmResParseMenu(const BYTE *data, ULONG size);
void PmResFreeMenu(PMMENUTPL *menu);

/* An accelerator table (ACCEL of pmwin.h, AF_ flags).  Free with
 * PmResFreeAccel. */
typedef struct PMACCELTPL {
  USHORT count;
  struct ACCEL *entries;
} PMACCELTPL;
PMACCELTPL *PmResLoadAccel(HMODULE mod, USHORT id);
PMACCELTPL *PmResParseAccel(const BYTE *data, ULONG size);
void PmResFreeAccel(PMACCELTPL *accel);

/* Pointers, icons and bitmaps: one byte a pixel, rows top-down.  For pointers
 * and icons a pixel is PMPIX_; for one-bit bitmaps it is 0 or 1. */
#define PMPIX_TRANSPARENT 0
#define PMPIX_BLACK 1
#define PMPIX_WHITE 2
#define PMPIX_INVERT 3
typedef struct PMIMAGETPL {
  USHORT cx, cy;
  USHORT hotx, hoty; /* hot spot from the top-left pixel (pointers) */
  BYTE *pixels;      /* cx * cy bytes */
} PMIMAGETPL;
PMIMAGETPL *PmResLoadImage(HMODULE mod, USHORT type, USHORT id);
PMIMAGETPL *PmResParseImage(const BYTE *data, ULONG size);
void PmResFreeImage(PMIMAGETPL *image);

#ifdef __cplusplus
}
#endif

#endif
