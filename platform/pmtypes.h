/* Base types of the window-system layer: integer widths, handles, points,
 * rectangles and the window-procedure signature.  Shared by every platform
 * header; the toolkit and the tests include it through them. */
#ifndef PMTYPES_H
#define PMTYPES_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef int8_t CHAR8;
typedef uint8_t BYTE;
typedef int16_t SHORT;
typedef uint16_t USHORT;
typedef int32_t LONG;
typedef uint32_t ULONG;
typedef uint16_t BOOL; /* 0 false, 1 true */

#ifndef TRUE
#define TRUE 1
#define FALSE 0
#endif

/* Handles are small numbers, never pointers: a stale handle is looked up
 * and found missing instead of being dereferenced. 0 is "no handle". */
typedef uint32_t HAB;      /* anchor block */
typedef uint32_t HMQ;      /* message queue */
typedef uint32_t HWND;     /* window (frames, clients, controls, menus, dialogs) */
typedef uint32_t HPS;      /* presentation space */
typedef uint32_t HDC;      /* device context */
typedef uint32_t HRGN;     /* region */
typedef uint32_t HBITMAP;  /* bitmap */
typedef uint32_t HPOINTER; /* mouse pointer or icon */
typedef uint32_t HACCEL;   /* accelerator table */
typedef uint32_t HMODULE;  /* resource module; 0 = the program's own */
typedef uint32_t HENUM;    /* window enumeration */
#define NULLHANDLE 0u

/* Message parameters are wide enough for a pointer on this host. */
typedef uintptr_t MPARAM;
typedef uintptr_t MRESULT;

#define MPFROMSHORT(s) ((MPARAM)(USHORT)(s))
#define MPFROM2SHORT(lo, hi) ((MPARAM)(((ULONG)(USHORT)(lo)) | (((ULONG)(USHORT)(hi)) << 16)))
#define MPFROMLONG(l) ((MPARAM)(ULONG)(l))
#define MPFROMP(p) ((MPARAM)(p))
#define SHORT1FROMMP(mp) ((USHORT)((ULONG)(mp)&0xFFFFu))
#define SHORT2FROMMP(mp) ((USHORT)(((ULONG)(mp) >> 16) & 0xFFFFu))
#define LONGFROMMP(mp) ((ULONG)(mp))
#define PVOIDFROMMP(mp) ((void *)(mp))
#define CHAR1FROMMP(mp) ((BYTE)((ULONG)(mp)&0xFFu))
#define CHAR2FROMMP(mp) ((BYTE)(((ULONG)(mp) >> 8) & 0xFFu))
#define CHAR3FROMMP(mp) ((BYTE)(((ULONG)(mp) >> 16) & 0xFFu))
#define CHAR4FROMMP(mp) ((BYTE)(((ULONG)(mp) >> 24) & 0xFFu))

/* Points and rectangles of the window system are bottom-up: y grows upward
 * from the bottom edge of a window.  A RECTL covers x in [xLeft, xRight) and
 * y in [yBottom, yTop). */
typedef struct POINTL {
  LONG x;
  LONG y;
} POINTL;

typedef struct RECTL {
  LONG xLeft;
  LONG yBottom;
  LONG xRight;
  LONG yTop;
} RECTL;

typedef struct SIZEL {
  LONG cx;
  LONG cy;
} SIZEL;

typedef MRESULT (*PFNWP)(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2);

#ifdef __cplusplus
}
#endif

#endif
