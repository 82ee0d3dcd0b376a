/* Dialogs and controls of the window-system layer: dialogs made from the
 * program's dialog templates, the modal dialog loop, default dialog
 * processing, dialog items, and the messages of the standard controls
 * (buttons, entry fields, list boxes, static texts and icons).  Controls are
 * real Qt widgets; their notifications reach the owner as WM_CONTROL (push
 * buttons: WM_COMMAND with CMDSRC_PUSHBUTTON).  Message numbers and styles
 * are this layer's own. */
#ifndef PMDLG_H
#define PMDLG_H

#include "pmwin.h"

#ifdef __cplusplus
extern "C" {
#endif

/* ---- Dialog templates (resources of type RT_DIALOG) ---------------------
 * Positions and sizes are dialog units, y from the bottom of the dialog's
 * client area; a dialog unit is a quarter of the dialog font's average
 * character width horizontally and an eighth of its height vertically. */
typedef struct PMDLGITEMTPL {
  USHORT id;
  const char *cls; /* WC_BUTTON, WC_ENTRYFIELD, WC_LISTBOX, WC_STATIC, WC_SCROLLBAR */
  ULONG style;     /* WS_ bits and the class's own low 16 bits */
  SHORT x, y, cx, cy;
  const char *text; /* code page 850; "~" marks the mnemonic; "#n": system icon n */
} PMDLGITEMTPL;

typedef struct PMDLGTPL {
  USHORT id;
  ULONG flCreate; /* FCF_ frame flags of the dialog frame (title bar, system menu, dialog border) */
  ULONG style;    /* WS_ bits of the frame */
  SHORT x, y, cx, cy;
  const char *title;
  USHORT count;
  PMDLGITEMTPL *items; /* in tab order */
} PMDLGTPL;

/* Parsed form of a dialog resource; one allocation, free with PmResFreeDialog. */
PMDLGTPL *PmResLoadDialog(HMODULE mod, USHORT id);
PMDLGTPL *PmResParseDialog(const BYTE *data, ULONG size);
void PmResFreeDialog(PMDLGTPL *dlg);

/* ---- Dialog windows -------------------------------------------------------
 * A dialog is a frame (its window id is the template id) whose items are its
 * children.  It has no client window: the dialog procedure is the frame's.
 * WM_INITDLG (mp1 = the item that will get the focus, mp2 = createParams) is
 * sent once the items exist and before the dialog is shown; a non-zero
 * answer means the procedure has set the focus itself. */
HWND WinLoadDlg(HWND hwndParent, HWND hwndOwner, PFNWP dlgProc, HMODULE mod, USHORT id,
                void *createParams);
/* Shows the dialog and runs the modal loop (the queue keeps running) until
 * WinDismissDlg; the owner is disabled meanwhile.  Returns the result. */
USHORT WinProcessDlg(HWND hwndDlg);
/* Load, process and destroy; MBID_ERROR (0xFFFF) when the template is missing. */
USHORT WinDlgBox(HWND hwndParent, HWND hwndOwner, PFNWP dlgProc, HMODULE mod, USHORT id,
                 void *createParams);
/* Ends the modal loop of the dialog with the result and hides it. */
BOOL WinDismissDlg(HWND hwndDlg, USHORT result);
/* Default dialog processing: Tab and Shift+Tab move among the items with
 * WS_TABSTOP, arrows move within a WS_GROUP; Enter presses the default push
 * button (WM_COMMAND of its id); Esc and the system menu's Close send
 * WM_COMMAND DID_CANCEL (the Close by way of WM_CLOSE, which a dialog
 * procedure may handle itself); WM_COMMAND reaching it dismisses with its
 * id.  The focused push button takes Enter before the default one. */
MRESULT WinDefDlgProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2);
#define DID_OK 1
#define DID_CANCEL 2

BOOL WinSetDlgItemText(HWND hwndDlg, USHORT id, const char *text);
SHORT WinQueryDlgItemText(HWND hwndDlg, USHORT id, SHORT cchMax, char *buf);
MRESULT WinSendDlgItemMsg(HWND hwndDlg, USHORT id, USHORT msg, MPARAM mp1, MPARAM mp2);
/* Dialog units to pixels of the dialog (toWindow TRUE) or back; sizes and
 * distances, not positions. */
BOOL WinMapDlgPoints(HWND hwndDlg, POINTL *pts, ULONG count, BOOL toWindow);
/* Suspends (FALSE) and resumes (TRUE) redrawing of a window (list boxes). */
BOOL WinEnableWindowUpdate(HWND hwnd, BOOL enable);

/* ---- Buttons (WC_BUTTON) ----------------------------------------------- */
#define BS_PUSHBUTTON 0x0000u
#define BS_CHECKBOX 0x0001u
#define BS_AUTOCHECKBOX 0x0002u
#define BS_RADIOBUTTON 0x0003u
#define BS_AUTORADIOBUTTON 0x0004u
#define BS_TYPEMASK 0x000Fu
#define BS_DEFAULT 0x0100u
#define BM_CLICK 0x0160      /* as if the user clicked */
#define BM_QUERYCHECK 0x0161 /* result 0 or 1 */
#define BM_SETCHECK 0x0162   /* mp1 = 0 or 1; result = previous */
#define BM_SETDEFAULT 0x0163 /* mp1 = TRUE makes it the default button */
#define BN_CLICKED 1         /* WM_CONTROL notification of check boxes and radio buttons */

/* ---- Entry fields (WC_ENTRYFIELD) --------------------------------------- */
#define ES_LEFT 0x0000u
#define ES_MARGIN 0x0001u
#define ES_AUTOSCROLL 0x0002u
#define ES_READONLY 0x0004u
#define EM_SETTEXTLIMIT 0x0170 /* mp1 = limit */
#define EM_SETSEL 0x0171       /* mp1 = first | (last+1) << 16 (characters) */
#define EM_QUERYSEL 0x0172     /* result = first | (last+1) << 16 */
#define EN_SETFOCUS 1
#define EN_KILLFOCUS 2
#define EN_CHANGE 3

/* ---- List boxes (WC_LISTBOX) -------------------------------------------- */
#define LIT_END ((SHORT)-1)
#define LIT_NONE ((SHORT)-1)
#define LIT_FIRST ((SHORT)-1)
#define LIT_SORTASCENDING ((SHORT)-2)
#define LIT_MEMERROR ((SHORT)-2) /* answer of LM_INSERTITEM: the list is full */
#define LIT_ERROR ((SHORT)-3)    /* answer of LM_INSERTITEM: bad index or no text */
#define LS_MULTIPLESEL 0x0001u   /* style: any number of items may be selected */
#define LM_QUERYITEMCOUNT 0x0190
#define LM_INSERTITEM 0x0191 /* mp1 = index or LIT_END, mp2 = text; result = index */
#define LM_DELETEITEM 0x0192 /* mp1 = index; result = items left */
#define LM_DELETEALL 0x0193
#define LM_SELECTITEM 0x0194          /* mp1 = index (LIT_NONE: deselect all), mp2 = TRUE/FALSE */
#define LM_QUERYSELECTION 0x0195      /* mp1 = LIT_FIRST or the index after which to look */
#define LM_QUERYITEMTEXT 0x0196       /* mp1 = index | max << 16, mp2 = buffer; result = length */
#define LM_QUERYITEMTEXTLENGTH 0x0197 /* mp1 = index */
#define LM_SETTOPINDEX 0x0198         /* mp1 = index */
#define LN_SELECT 1
#define LN_ENTER 2 /* double click or Enter */

/* ---- Static items (WC_STATIC) -------------------------------------------- */
#define SS_TEXT 0x0001u
#define SS_ICON 0x0002u /* text "#n" names the system icon n */
#define SS_GROUPBOX 0x0003u
#define SS_TYPEMASK 0x000Fu
#define DT_LEFT 0x0000u
#define DT_CENTER 0x0100u
#define DT_RIGHT 0x0200u
#define DT_WORDBREAK 0x0400u

/* System icons a static item can show. */
#define SPTR_ICONQUESTION 12
#define SPTR_ICONERROR 13
#define SPTR_ICONWARNING 14
#define SPTR_ICONINFORMATION 15

#ifdef __cplusplus
}
#endif

#endif
