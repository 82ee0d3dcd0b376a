/* The graphics layer of the window-system layer: device contexts,
 * presentation spaces, colours and mixes, line types and wide lines,
 * patterns and pattern sets, lines, boxes, arcs, paths, regions and
 * clipping, character strings, bitmaps, device capabilities, and the window
 * calls that draw (filled, inverted and scrolled rectangles, bitmaps).
 *
 * Coordinates are device pixels, bottom-up (y from the bottom edge of the
 * surface).  Constants are this layer's own.  Calls that fail return FALSE,
 * GPI_ERROR or a null handle and record an error code (GPIERR_) that
 * PmGpiLastError reports.  Nothing is ever drawn outside the surface or
 * outside the clip, whatever the coordinates.  A presentation space is
 * used by one thread at a time; different ones may draw on different
 * threads. */
#ifndef PMGPI_H
#define PMGPI_H

#include "pmtypes.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef LONG FIXED; /* 16.16 fixed point */
#define MAKEFIXED(i, f) ((FIXED)(((ULONG)(USHORT)(i) << 16) | (USHORT)(f)))
#define FIXEDINT(fx) ((SHORT)((ULONG)(fx) >> 16))
#define FIXEDFRAC(fx) ((USHORT)((ULONG)(fx)&0xFFFFu))

/* ---- Results and errors ------------------------------------------------ */
#define GPI_ERROR 0L
#define GPI_OK 1L

#define GPIERR_NONE 0
#define GPIERR_INVALID_HANDLE 0x3001     /* no such (or a stale) HPS, HDC, HRGN, HBITMAP */
#define GPIERR_INVALID_PARAMETER 0x3002  /* null pointer, unknown flag or value */
#define GPIERR_NOT_ASSOCIATED 0x3003     /* the presentation space has no device context */
#define GPIERR_ALREADY_ASSOCIATED 0x3004 /* the device context already has one */
#define GPIERR_DC_GONE 0x3005            /* its surface (window) no longer exists */
#define GPIERR_INVALID_COLOR 0x3006
#define GPIERR_INVALID_MIX 0x3007
#define GPIERR_INVALID_LINETYPE 0x3008
#define GPIERR_INVALID_PATTERN 0x3009
#define GPIERR_INVALID_LCID 0x300A  /* local identifier out of range, taken or unused */
#define GPIERR_PATH_STATE 0x300B    /* path call out of order */
#define GPIERR_REGION_IN_USE 0x300C /* the region is some presentation space's clip */
#define GPIERR_BITMAP_IN_USE 0x300D /* the bitmap still carries a local identifier */
#define GPIERR_NO_RESOURCE 0x300E   /* the bitmap resource cannot be loaded */
#define GPIERR_NO_MEMORY 0x300F
#define GPIERR_TOO_LARGE 0x3010  /* a bitmap or count beyond the limits */
#define GPIERR_NO_DISPLAY 0x3011 /* text needs the window system to be running */
#define GPIERR_INVALID_ANGLE 0x3012
#define GPIERR_INVALID_WINDOW 0x3013 /* not a window with a drawing surface */
#define GPIERR_NO_PRINTER 0x3014     /* no such print-system destination */
#define GPIERR_PRINT_STATE 0x3015  /* a printer escape out of order, or drawing with no document */
#define GPIERR_PRINT_OUTPUT 0x3016 /* the printer's output cannot be written or sent */
#define GPIERR_WRITE_FAILED 0x3018 /* a file could not be written */

/* The code of the last failed graphics call of this thread (GPIERR_NONE
 * after a success is not guaranteed: only failures set it). */
ULONG PmGpiLastError(void);

/* ---- Device contexts --------------------------------------------------- */
/* Window device contexts come from WinOpenWindowDC.  A device context can
 * be closed only while no presentation space is associated with it. */
BOOL DevCloseDC(HDC hdc);

/* Device capabilities: DevQueryCaps fills count values from item start. */
#define CAPS_WIDTH 0                 /* surface width in pixels */
#define CAPS_HEIGHT 1                /* surface height in pixels */
#define CAPS_HORIZONTAL_RESOLUTION 2 /* pixels per metre */
#define CAPS_VERTICAL_RESOLUTION 3   /* pixels per metre */
#define CAPS_HORIZONTAL_FONT_RES 4   /* pixels per inch */
#define CAPS_VERTICAL_FONT_RES 5     /* pixels per inch */
#define CAPS_COLORS 6                /* distinct colours */
#define CAPS_RASTER_CAPS 7           /* CAPS_RASTER_ bits */
#define CAPS_COUNT 8
#define CAPS_RASTER_FONTS 0x0001          /* draws raster fonts */
#define CAPS_RASTER_BITBLT 0x0002         /* copies bitmaps */
#define CAPS_RASTER_BITBLT_SCALING 0x0004 /* copies bitmaps scaled */
#define CAPS_RASTER_SET_PEL 0x0008        /* sets single pixels */
/* The screen's resolution is 96 pixels per inch (3780 per metre) unless the
 * environment setting QAR_SCREEN_DPI gives another (24 to 1200). */
BOOL DevQueryCaps(HDC hdc, LONG start, LONG count, LONG *values);

/* ---- Presentation spaces ----------------------------------------------- */
#define PU_PELS 0x0001u     /* units: device pixels (the only unit) */
#define GPIT_NORMAL 0x0000u /* may be re-associated */
#define GPIT_MICRO 0x0100u  /* bound to its device context for life */
#define GPIA_NOASSOC 0x0000u
#define GPIA_ASSOC 0x1000u /* associate with hdc at creation */

/* Creates a presentation space; hab is not checked.  psizl is the page size
 * (may be null or 0 x 0: the device's size).  A micro presentation space
 * must be created with GPIA_ASSOC. */
HPS GpiCreatePS(HAB hab, HDC hdc, const SIZEL *psizl, ULONG flags);
/* Associates a normal presentation space with hdc; hdc 0 dissociates. */
BOOL GpiAssociate(HPS hps, HDC hdc);
/* Destroys the presentation space, its clip region and its local
 * identifiers (the tagged bitmaps themselves remain). */
BOOL GpiDestroyPS(HPS hps);
HDC GpiQueryDevice(HPS hps);

/* ---- Colours ----------------------------------------------------------- */
/* Until GpiCreateLogColorTable switches a presentation space to RGB mode,
 * colours are indices into its colour table (the CLR_ values).  In RGB mode
 * a colour is 0xRRGGBB.  CLR_DEFAULT works in both modes. */
#define CLR_DEFAULT (-1L) /* black as a foreground, white as a background */
#define CLR_BACKGROUND 0L /* white */
#define CLR_BLACK 1L
#define CLR_WHITE 2L
#define CLR_RED 3L
#define CLR_GREEN 4L
#define CLR_BLUE 5L
#define CLR_YELLOW 6L
#define CLR_CYAN 7L
#define CLR_PINK 8L
#define CLR_DARKGRAY 9L
#define CLR_PALEGRAY 10L
#define CLR_NEUTRAL 11L   /* black */
#define CLR_TABLE_SIZE 16 /* indices 0 .. 15 */

#define LCOL_RESET 0x0001u /* back to the default table first */
#define LCOLF_CONSECRGB 1L /* table holds count RGB values for indices start.. */
#define LCOLF_RGB 2L       /* RGB mode: colours are 0xRRGGBB; count must be 0 */
BOOL GpiCreateLogColorTable(HPS hps, ULONG options, LONG format, LONG start, LONG count,
                            const LONG *table);
/* The colour of lines, areas and text, and the background colour of
 * patterns and text boxes.  The queries answer the value set (CLR_DEFAULT
 * also for an invalid handle). */
BOOL GpiSetColor(HPS hps, LONG color);
LONG GpiQueryColor(HPS hps);
BOOL GpiSetBackColor(HPS hps, LONG color);
LONG GpiQueryBackColor(HPS hps);
/* The 0xRRGGBB value a colour of this presentation space stands for (as a
 * foreground), or -1 when it is invalid. */
LONG GpiQueryRGBColor(HPS hps, LONG color);

/* ---- Mixes ------------------------------------------------------------- */
/* Foreground mixes combine the source colour S with the destination D bit
 * by bit on the RGB value.  Background mixes apply to the background pixels
 * of patterns and of text boxes, with the background colour as S. */
#define FM_DEFAULT 0      /* = FM_OVERPAINT */
#define FM_OVERPAINT 1    /* S */
#define FM_OR 2           /* S | D */
#define FM_AND 3          /* S & D */
#define FM_XOR 4          /* S ^ D */
#define FM_NOTXORSRC 5    /* ~(S ^ D) */
#define FM_NOTCOPYSRC 6   /* ~S */
#define FM_MERGENOTSRC 7  /* ~S | D */
#define FM_SUBTRACT 8     /* ~S & D */
#define FM_LEAVEALONE 9   /* D */
#define FM_ZERO 10        /* 0 */
#define FM_ONE 11         /* all ones */
#define FM_INVERT 12      /* ~D */
#define FM_MASKSRCNOT 13  /* S & ~D */
#define FM_MERGESRCNOT 14 /* S | ~D */
#define FM_NOTMASKSRC 15  /* ~(S & D) */
#define FM_NOTMERGESRC 16 /* ~(S | D) */
#define BM_DEFAULT 0      /* = BM_LEAVEALONE */
#define BM_OVERPAINT FM_OVERPAINT
#define BM_OR FM_OR
#define BM_XOR FM_XOR
#define BM_LEAVEALONE FM_LEAVEALONE
BOOL GpiSetMix(HPS hps, LONG mix);
LONG GpiQueryMix(HPS hps);
/* Only the four BM_ values (and BM_DEFAULT) are accepted. */
BOOL GpiSetBackMix(HPS hps, LONG mix);
LONG GpiQueryBackMix(HPS hps);

/* ---- Lines ------------------------------------------------------------- */
/* Line types of cosmetic (one-pixel) lines; the dash position runs on
 * across the lines of one figure and restarts at GpiMove. */
#define LINETYPE_DEFAULT 0 /* = solid */
#define LINETYPE_SOLID 1
#define LINETYPE_ALTERNATE 2 /* every other pixel */
#define LINETYPE_DOT 3
#define LINETYPE_SHORTDASH 4
#define LINETYPE_DASHDOT 5
#define LINETYPE_DOUBLEDOT 6
#define LINETYPE_LONGDASH 7
#define LINETYPE_DASHDOUBLEDOT 8
#define LINETYPE_INVISIBLE 9
BOOL GpiSetLineType(HPS hps, LONG type);
LONG GpiQueryLineType(HPS hps);
/* Geometric width (pixels) of lines stroked by GpiStrokePath; 1 by default. */
BOOL GpiSetLineWidthGeom(HPS hps, LONG width);
LONG GpiQueryLineWidthGeom(HPS hps);
#define LINEJOIN_DEFAULT 0 /* = mitre */
#define LINEJOIN_BEVEL 1
#define LINEJOIN_ROUND 2
#define LINEJOIN_MITRE 3 /* falls back to bevel beyond a mitre length of 4 widths */
BOOL GpiSetLineJoin(HPS hps, LONG join);
#define LINEEND_DEFAULT 0 /* = flat */
#define LINEEND_FLAT 1
#define LINEEND_SQUARE 2
#define LINEEND_ROUND 3
BOOL GpiSetLineEnd(HPS hps, LONG end);

/* ---- Patterns ---------------------------------------------------------- */
/* Built-in pattern symbols (pattern set LCID_DEFAULT), 8 x 8 cells aligned
 * to the top-left corner of the page (the device's, unless a page size and
 * the page viewport say otherwise), so adjoining fills are seamless.
 * Pattern pixels take the colour and the mix, the others the background
 * colour and the background mix. */
#define PATSYM_DEFAULT 0 /* = solid */
#define PATSYM_SOLID 1
#define PATSYM_NOSHADE 2  /* nothing is drawn */
#define PATSYM_HORIZ 3    /* horizontal lines every 8 pixels */
#define PATSYM_VERT 4     /* vertical lines every 8 pixels */
#define PATSYM_DIAGRISE 5 /* diagonals bottom-left to top-right, period 8 */
#define PATSYM_DIAGFALL 6 /* diagonals top-left to bottom-right, period 8 */
#define PATSYM_HALFTONE 7 /* every other pixel */
#define PATSYM_GRID 8     /* lines every 8 pixels both ways */
BOOL GpiSetPattern(HPS hps, LONG symbol);
LONG GpiQueryPattern(HPS hps);

/* Local identifiers 1 .. 254 name bitmaps and logical fonts in a
 * presentation space; an identifier names one of them at a time. */
#define LCID_DEFAULT 0L
#define LCID_ALL (-1L)
#define LCID_MAX 254L
/* Tags bitmap hbm with the unused identifier lcid in hps. */
BOOL GpiSetBitmapId(HPS hps, HBITMAP hbm, LONG lcid);
/* Removes the tag lcid (LCID_ALL: every tag); the bitmap remains.  A
 * logical font under lcid is deleted. */
BOOL GpiDeleteSetId(HPS hps, LONG lcid);
/* Selects the pattern set: LCID_DEFAULT for the built-in symbols, or the
 * lcid of a tagged bitmap, whose top-left 8 x 8 pixels (repeated when it is
 * smaller) become the pattern: its 0 bits are pattern pixels, its 1 bits
 * background.  The cell is taken when the set is selected. */
BOOL GpiSetPatternSet(HPS hps, LONG lcid);
LONG GpiQueryPatternSet(HPS hps);

/* ---- Current position, lines, boxes ------------------------------------ */
BOOL GpiMove(HPS hps, const POINTL *pptl);
BOOL GpiQueryCurrentPosition(HPS hps, POINTL *pptl);
/* A cosmetic line from the current position to pptl, both ends drawn; the
 * shared pixel of two connected lines is drawn once, and so is the first
 * point of a figure when a line returns to it.  The end becomes the current
 * position. */
LONG GpiLine(HPS hps, const POINTL *pptl);
LONG GpiPolyLine(HPS hps, LONG count, const POINTL *aptl);

#define DRO_FILL 1L
#define DRO_OUTLINE 2L
#define DRO_OUTLINEFILL 3L /* outline in the line attributes, inside filled */
/* Box from the current position to the opposite corner, both inclusive, its
 * corners rounded by quarter ellipses of full width hround and height
 * vround (0: square).  The current position does not move. */
LONG GpiBox(HPS hps, LONG control, const POINTL *pptlCorner, LONG hround, LONG vround);

/* ---- Arcs ---------------------------------------------------------------- */
/* The arc transform maps the unit circle: angle t gives the point
 * (P cos t + R sin t, S cos t + Q sin t) about the centre, times the
 * multiplier.  Default (1, 1, 0, 0). */
typedef struct ARCPARAMS {
  LONG lP;
  LONG lQ;
  LONG lR;
  LONG lS;
} ARCPARAMS;
BOOL GpiSetArcParams(HPS hps, const ARCPARAMS *parcp);
BOOL GpiQueryArcParams(HPS hps, ARCPARAMS *parcp);
/* The whole ellipse about the current position (which stays there);
 * the multiplier (16.16) must not be negative. */
LONG GpiFullArc(HPS hps, LONG control, FIXED multiplier);
/* A line from the current position to the arc's start, then the arc
 * counter-clockwise from start through sweep (degrees, 16.16, sweep 0..360);
 * the arc's end becomes the current position. */
LONG GpiPartialArc(HPS hps, const POINTL *pptlCenter, FIXED multiplier, FIXED start, FIXED sweep);

/* ---- Paths --------------------------------------------------------------- */
/* Between GpiBeginPath and GpiEndPath lines, boxes and arcs are recorded
 * instead of drawn.  A box or a full arc is a closed figure of its own. */
BOOL GpiBeginPath(HPS hps, LONG id); /* id must be 1 */
BOOL GpiEndPath(HPS hps);
BOOL GpiCloseFigure(HPS hps);
#define FPATH_ALTERNATE 0L /* even-odd */
#define FPATH_WINDING 2L   /* non-zero winding */
/* Fills the path (every figure closed) with the pattern, colour and mixes,
 * and deletes it. */
LONG GpiFillPath(HPS hps, LONG id, LONG options);
/* Strokes the path as a geometric wide line of the geometric width, joins
 * and ends, filled with the pattern, colour and mixes; nothing for the
 * invisible line type.  Deletes the path. */
LONG GpiStrokePath(HPS hps, LONG id, ULONG options);
/* Draws the path with cosmetic lines of the line type; deletes it. */
LONG GpiOutlinePath(HPS hps, LONG id, LONG options);

/* ---- Regions and clipping ------------------------------------------------ */
#define RGN_ERROR 0L
#define RGN_NULL 1L
#define RGN_RECT 2L
#define RGN_COMPLEX 3L
#define HRGN_ERROR ((HRGN)0xFFFFFFFFu)
/* The union of count rectangles (each [xLeft, xRight) x [yBottom, yTop),
 * device coordinates); count 0 gives an empty region. */
HRGN GpiCreateRegion(HPS hps, LONG count, const RECTL *arcl);
/* Fails while the region is the clip region of a presentation space. */
BOOL GpiDestroyRegion(HPS hps, HRGN hrgn);
LONG GpiQueryRegionBox(HPS hps, HRGN hrgn, RECTL *prcl);
/* Makes hrgn (0: none) the clip region; the previous one is handed back
 * through phrgnOld (may be null: it is then destroyed).  Drawing is clipped
 * to the surface, the clip region and, while the window paints, the area
 * being painted. */
LONG GpiSetClipRegion(HPS hps, HRGN hrgn, HRGN *phrgnOld);
/* Bounding box of the area drawing may reach now. */
LONG GpiQueryClipBox(HPS hps, RECTL *prcl);

/* Fills everything the clip allows with the reset background (white). */
BOOL GpiErase(HPS hps);

/* ---- Text ---------------------------------------------------------------- */
/* Draws count characters (code page 850) with the left end of the baseline
 * at pptl, in the colour and mix, the character box behind them in the
 * background colour and background mix.  The current position moves to the
 * end of the baseline.  The font is the application's default font until
 * logical fonts are selected. */
LONG GpiCharStringAt(HPS hps, const POINTL *pptl, LONG count, const char *text);

/* ---- Bitmaps ------------------------------------------------------------- */
typedef struct BITMAPINFOHEADER {
  ULONG cbFix; /* 12 */
  USHORT cx;
  USHORT cy;
  USHORT cPlanes;   /* 1 */
  USHORT cBitCount; /* 1 or 24 */
} BITMAPINFOHEADER;
typedef struct RGB {
  BYTE bBlue;
  BYTE bGreen;
  BYTE bRed;
} RGB;
typedef struct BITMAPINFO {
  ULONG cbFix; /* 12 */
  USHORT cx;
  USHORT cy;
  USHORT cPlanes;
  USHORT cBitCount;
  RGB argbColor[2]; /* the colours of 0 and 1 bits (one-bit bitmaps) */
} BITMAPINFO;
#define BITMAP_MAX_SIDE 16384 /* pixels; larger bitmaps are refused */
/* Creates a bitmap.  CBM_INIT: initialised from bits, rows bottom row first,
 * each row padded to a multiple of 4 bytes (one bit a pixel, the first pixel
 * in the top bit; or blue, green, red bytes), with the colours of pinfo for
 * one-bit bitmaps; without CBM_INIT it is white.  hps is not used. */
#define CBM_INIT 0x0004u
HBITMAP GpiCreateBitmap(HPS hps, const BITMAPINFOHEADER *phdr, ULONG options, const BYTE *bits,
                        const BITMAPINFO *pinfo);
/* Loads one-bit bitmap resource id of module mod (0: the program's own);
 * cx, cy not 0 stretch it to that size. */
HBITMAP GpiLoadBitmap(HPS hps, HMODULE mod, USHORT id, LONG cx, LONG cy);
BOOL GpiQueryBitmapParameters(HBITMAP hbm, BITMAPINFOHEADER *phdr);
/* Fails while the bitmap carries a local identifier. */
BOOL GpiDeleteBitmap(HBITMAP hbm);
/* Writes the pixels of a bitmap as a PNG file to path, a host file name
 * (UTF-8, the host's own spelling, not the DOS view of pmdos.h); fit > 0
 * first scales the picture smoothly to fit fit x fit pixels, keeping its
 * proportions (each side at least one pixel).  The file is written beside
 * its name and renamed onto it once complete, so a failed write leaves no
 * partial file, and an older file of that name as it was.  FALSE on
 * failure (GPIERR_WRITE_FAILED, with the reason in the error information's
 * text). */
BOOL PmGpiSaveBitmapPng(HBITMAP hbm, const char *path, LONG fit);

/* ---- Opening device contexts ---------------------------------------------- */
/* DevOpenDC opens a memory device context or a printer's.
 *
 * OD_MEMORY: draws into the bitmap selected into its presentation space; it
 * takes the resolution of hdcComp (0: the screen).  token, count and data
 * are not used.
 *
 * OD_INFO: an information context of a printer, which answers DevQueryCaps
 * and draws nothing.  data is a DEVOPENSTRUC of which the first count fields
 * (1 to 9) are given; token and hdcComp are not used.  The log address says
 * which printer: PRF_CUPS_PORT_PREFIX + destination (pmshl.h) is that
 * destination of the print system, which reports its default media less the
 * unprintable margins at its default resolution (300 per inch when it names
 * none); one that does not exist (or QAR_CUPS=0, which leaves the print
 * system out) fails with GPIERR_NO_PRINTER.  Any other log address (empty: a
 * printer without a port) is the PDF file printer: 2400 x 3000 pixels at 300
 * per inch, an 8 x 10 inch page that fits Letter and A4 paper.  Driver data,
 * when given, must be a DRIVDATA of at least 8 bytes.
 *
 * OD_QUEUED and OD_DIRECT: an output context of the same printer (the
 * two are the same here, and the data type is not used), with the same
 * page and capabilities as its information context.  A presentation space
 * on it draws the pages of print jobs (DevEscape below) with every
 * primitive and font of this layer, as vectors and text in a PDF document
 * at the printer's resolution, the same geometry as on a surface.  A
 * destination's document goes to the print system; the file printer's
 * into the file the log address names (resolved like every name of the
 * layer, pmdos.h), which must be creatable (else GPIERR_PRINT_OUTPUT).  A
 * file of that name is replaced only when a document ends.  Mixes other
 * than overpaint and leave-alone cannot be put on paper: each paints what
 * it would give on white paper where that differs from white (a mix that
 * gives the same colour on any paper paints it), else nothing. */
#define OD_QUEUED 2L
#define OD_DIRECT 5L
#define OD_INFO 6L
#define OD_MEMORY 8L

/* Driver data naming a device of the driver: 41 bytes. */
typedef struct __attribute__((packed)) DRIVDATA {
  LONG cb;               /* sizeof (DRIVDATA) */
  LONG lVersion;         /* 0 */
  char szDeviceName[33]; /* at most 32 characters and a NUL */
} DRIVDATA;
/* The device-open structure: nine pointers, passed as an array of them. */
typedef struct DEVOPENSTRUC {
  const char *pszLogAddress; /* the port, a file, or PRF_CUPS_PORT_PREFIX + destination */
  const char *pszDriverName;
  const DRIVDATA *pdriv;   /* may be null */
  const char *pszDataType; /* "PM_Q_STD" or "PM_Q_RAW" */
  const char *pszComment;
  const char *pszQueueProcName;
  const char *pszQueueProcParams;
  const char *pszSpoolerParams;
  const char *pszNetworkParams;
} DEVOPENSTRUC;

HDC DevOpenDC(HAB hab, LONG type, const char *token, LONG count, const void *data, HDC hdcComp);

/* An output context that draws pages into a file of its own: a PDF document
 * (PMFILE_PDF) or an SVG picture (PMFILE_SVG) whose page is cx x cy pixels
 * (1 to 32767 each) at dpi pixels per inch (24 to 1200) in both directions.
 * Its presentation space draws as a printer's output context does, as
 * vectors and text, and it runs documents through the same escapes: start
 * document names the document (the file's title), end document writes the
 * file.  hostPath is a host file name (UTF-8, the host's own spelling, not
 * the DOS view of pmdos.h), which must be creatable now.  The file is
 * written beside its name and renamed onto it when the document ends, so a
 * failure, or a context closed with its document open, leaves no partial
 * file and an older file of the name as it was.  An SVG picture has one
 * page: what later pages draw goes onto it too.  0 on failure:
 * GPIERR_INVALID_PARAMETER, or GPIERR_PRINT_OUTPUT with the reason in the
 * error information's text (also when end document cannot write it). */
#define PMFILE_PDF 1L
#define PMFILE_SVG 2L
HDC PmDevOpenFileDC(const char *hostPath, LONG format, LONG cx, LONG cy, LONG dpi);

/* ---- Printer escapes ------------------------------------------------------ */
/* Escapes of a printer's output context.  A document runs from start
 * document (pbInData: the document's name, lInCount bytes, code page 850;
 * it becomes the job's title) to end document (*plOutCount >= 2: the print
 * system's job number goes into pbOutData as a USHORT, 0 for a file).
 * New frame ejects the page; next band answers the whole page as a RECTL
 * in pbOutData (*plOutCount >= sizeof(RECTL)) on its first call for a page
 * and an empty one on the next, which ejects the page as new frame does.
 * A document ended after pages were ejected has those pages (the last one
 * too when something was drawn after the last ejection); one ended without
 * any has one blank page.  Closing the context while a document is open
 * abandons it: nothing is printed or written.  Answers DEV_OK, or
 * DEVESC_ERROR with GPIERR_PRINT_STATE (out of order, or not a printer's
 * output context) or GPIERR_PRINT_OUTPUT (the document could not be
 * written or sent); an unknown code is DEVESC_NOTIMPLEMENTED. */
#define DEVESC_STARTDOC 8150L
#define DEVESC_ENDDOC 8151L
#define DEVESC_NEXTBAND 8152L
#define DEVESC_NEWFRAME 16300L
#define DEV_OK 1L
#define DEVESC_NOTIMPLEMENTED 0L
#define DEVESC_ERROR (-1L)
LONG DevEscape(HDC hdc, LONG code, LONG lInCount, const BYTE *pbInData, LONG *plOutCount,
               BYTE *pbOutData);

/* ---- Memory device contexts ---------------------------------------------- */
/* Selects hbm into the memory presentation space (0: none) and answers the
 * bitmap selected before (0: none), or HBM_ERROR.  A bitmap is selected into
 * one device context at a time, and cannot be deleted while it is. */
#define HBM_ERROR ((HBITMAP)0xFFFFFFFFu)
HBITMAP GpiSetBitmap(HPS hps, HBITMAP hbm);
/* Copies rows [start, start + count) (row 0 at the bottom) of the selected
 * bitmap into buffer (cb bytes, enough for every row asked for) in the packed
 * form of GpiCreateBitmap, with pbmi's cBitCount (1 or 24) and cPlanes (1);
 * fills in pbmi's size and, for one bit, the colours of 0 and 1 bits.  A
 * pixel of another colour becomes the bit of the nearer colour.  Answers the
 * rows copied, or GPI_ALTERROR. */
#define GPI_ALTERROR (-1L)
LONG GpiQueryBitmapBits(HPS hps, LONG start, LONG count, BYTE *buffer, ULONG cb, BITMAPINFO *pbmi);

/* ---- Page viewport ------------------------------------------------------- */
/* The page is placed on the device with its lower-left corner at the
 * viewport's lower-left corner; units stay pixels, so the viewport always has
 * the page's size (the page size given at creation, else the device's) and a
 * rectangle of another size is refused.  Offsets are limited to 2^24 either
 * way.  Drawing moves with the viewport; clip regions stay in device
 * coordinates. */
BOOL GpiSetPageViewport(HPS hps, const RECTL *prcl);
BOOL GpiQueryPageViewport(HPS hps, RECTL *prcl);

/* ---- Fonts ----------------------------------------------------------------- */
/* The faces are the fonts installed on the machine, each style its own face
 * (its family name, then the style unless it is the regular one), every one
 * scalable ("outline").  Four more faces stand first, each in up to four
 * styles, drawn with an installed face of matching metrics:
 *   "System Proportional"  the desktop's user-interface face
 *   "Courier"              a Courier-compatible fixed-pitch face
 *   "Helvetica"            a Helvetica-compatible face
 *   "Times Roman"          a Times-compatible face
 * Names and text are code page 850.  Sizes are device pixels at the
 * resolution of the presentation space's device. */
#define FACESIZE 32
#define QF_PUBLIC 0x0001u
#define QF_PRIVATE 0x0002u /* fonts the program loaded itself: there are none */
typedef struct FONTMETRICS {
  char szFacename[FACESIZE];   /* the name to ask for */
  char szFamilyname[FACESIZE]; /* the installed family that draws it */
  LONG lMatch;                 /* this exact face; negative for a device font */
  USHORT usCodePage;           /* 850 */
  USHORT usWeightClass;        /* 1 (thin) .. 9 (black): 4 regular, 7 bold */
  USHORT fsType;               /* FM_TYPE_ */
  USHORT fsDefn;               /* FM_DEFN_ */
  USHORT fsSelection;          /* FM_SEL_ */
  SHORT sNominalPointSize;     /* decipoints the metrics are given for */
  SHORT sXDeviceRes;           /* pixels per inch of the metrics */
  SHORT sYDeviceRes;
  LONG lEmHeight;
  LONG lXHeight;
  LONG lMaxAscender;
  LONG lMaxDescender;
  LONG lInternalLeading; /* lMaxBaselineExt - lEmHeight, at least 0 */
  LONG lExternalLeading;
  LONG lAveCharWidth;
  LONG lMaxCharInc;
  LONG lMaxBaselineExt; /* lMaxAscender + lMaxDescender */
  LONG lUnderscoreSize;
  LONG lUnderscorePosition; /* below the baseline */
} FONTMETRICS;
#define FM_TYPE_FIXED 0x0001u
#define FM_DEFN_OUTLINE 0x0001u
#define FM_SEL_ITALIC 0x0001u /* italic or slanted */
#define FM_SEL_UNDERSCORE 0x0002u
#define FM_SEL_BOLD 0x0004u /* weight class above 6 */
/* With *pcFonts 0: answers the number of faces named facename (null: all).
 * Otherwise fills up to *pcFonts records of cbMetrics bytes each (at most
 * sizeof(FONTMETRICS) of each is written), sets *pcFonts to the number filled
 * and answers how many remain; GPI_ALTERROR on failure.  Outline faces are
 * measured at 12 points. */
LONG GpiQueryFonts(HPS hps, ULONG options, const char *facename, LONG *pcFonts, LONG cbMetrics,
                   FONTMETRICS *afm);

/* The attributes of a logical font (56 bytes). */
typedef struct FATTRS {
  USHORT usRecordLength; /* sizeof(FATTRS) */
  USHORT fsSelection;    /* FATTR_SEL_: styles drawn on top of the face */
  LONG lMatch;           /* a face's lMatch, or 0: by name */
  char szFacename[FACESIZE];
  USHORT idRegistry;
  USHORT usCodePage;    /* 850 (0 is taken as 850) */
  LONG lMaxBaselineExt; /* with a character box below a pixel: the height */
  LONG lAveCharWidth;
  USHORT fsType; /* FATTR_TYPE_ */
  USHORT fsFontUse;
} FATTRS;
#define FATTR_SEL_ITALIC 0x0001u
#define FATTR_SEL_UNDERSCORE 0x0002u
#define FATTR_SEL_STRIKEOUT 0x0004u
#define FATTR_SEL_BOLD 0x0020u
#define FATTR_TYPE_FIXED 0x0002u /* a fixed-pitch face is wanted */
#define FONT_DEFAULT 1L          /* no face of that name or match: the default face */
#define FONT_MATCH 2L
/* Creates a logical font under the unused local identifier lcid (1 ..
 * LCID_MAX; bitmaps and fonts share the identifiers).  The face is the one
 * lMatch names when its name is szFacename too, else the face of that name,
 * else the installed family of that name, else the default face.  name (8
 * bytes) is not used.  Answers FONT_MATCH, FONT_DEFAULT or GPI_ERROR. */
LONG GpiCreateLogFont(HPS hps, const char *name, LONG lcid, const FATTRS *pfat);
/* The attributes the logical font lcid was created with. */
BOOL GpiQueryLogicalFont(HPS hps, LONG lcid, FATTRS *pfat);
/* The font text is drawn in: LCID_DEFAULT (the default face) or the
 * identifier of a logical font.  Deleting the identifier (GpiDeleteSetId)
 * falls back to LCID_DEFAULT. */
BOOL GpiSetCharSet(HPS hps, LONG lcid);
LONG GpiQueryCharSet(HPS hps);
#define CM_DEFAULT 0L
#define CM_MODE1 1L
#define CM_MODE2 2L
#define CM_MODE3 3L
/* Recorded; every mode draws the same way here. */
BOOL GpiSetCharMode(HPS hps, LONG mode);
LONG GpiQueryCharMode(HPS hps);
typedef struct SIZEF {
  FIXED cx;
  FIXED cy;
} SIZEF;
/* The character box sizes text: its height is the em height in pixels (16.16,
 * rounded to whole pixels, at most 4096); below one pixel the font keeps its
 * own size (lMaxBaselineExt, else 12 points).  The width is kept for the
 * query; glyphs keep the face's proportions.  Negative sizes are refused. */
BOOL GpiSetCharBox(HPS hps, const SIZEF *psizfxBox);
BOOL GpiQueryCharBox(HPS hps, SIZEF *psizfxBox);
/* Metrics of the current font at the current character box. */
BOOL GpiQueryFontMetrics(HPS hps, LONG cbMetrics, FONTMETRICS *pfm);
/* The text box of count characters drawn from (0, 0): up to TXTBOX_COUNT
 * points; the right edges are the advance of the string. */
#define TXTBOX_TOPLEFT 0
#define TXTBOX_BOTTOMLEFT 1
#define TXTBOX_TOPRIGHT 2
#define TXTBOX_BOTTOMRIGHT 3
#define TXTBOX_CONCAT 4 /* where the next character would start */
#define TXTBOX_COUNT 5
BOOL GpiQueryTextBox(HPS hps, LONG count, const char *text, LONG npoints, POINTL *aptl);

/* ---- Window drawing ------------------------------------------------------ */
#define DBM_NORMAL 0x0000u  /* unscaled, lower-left corner at the destination's */
#define DBM_STRETCH 0x0004u /* stretched into the destination rectangle */
/* Draws the bitmap part prclSrc (null: all) at or into prclDst with the
 * presentation space's mix.  A one-bit bitmap's 0 bits take clrFore and its
 * 1 bits clrBack (colours of hps); other bitmaps keep their colours. */
BOOL WinDrawBitmap(HPS hps, HBITMAP hbm, const RECTL *prclSrc, const RECTL *prclDst, LONG clrFore,
                   LONG clrBack, ULONG fl);
/* Fills [xLeft, xRight) x [yBottom, yTop) with the colour, overpainting. */
BOOL WinFillRect(HPS hps, const RECTL *prcl, LONG color);
/* Inverts every pixel of the rectangle. */
BOOL WinInvertRect(HPS hps, const RECTL *prcl);
/* Moves the pixels of the window inside prclScroll (null: the whole window)
 * by dx to the right and dy upward, keeping to prclClip as well (null: no
 * further limit).  The uncovered area comes back in prclUpdate (may be null)
 * and, with SW_INVALIDATERGN, is invalidated.  Returns RGN_ERROR, RGN_NULL
 * (nothing uncovered) or RGN_RECT / RGN_COMPLEX. */
#define SW_INVALIDATERGN 0x0002u
LONG WinScrollWindow(HWND hwnd, LONG dx, LONG dy, const RECTL *prclScroll, const RECTL *prclClip,
                     HRGN hrgnUpdate, RECTL *prclUpdate, ULONG fl);

#ifdef __cplusplus
}
#endif

#endif
