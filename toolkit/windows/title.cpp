// Window titles: the decorated document title and the frame title calls.
#include <stdio.h>
#include <string.h>

#include "toolkit/windows/errors.h"
#include "toolkit/windows/internal.h"

// Composes document titles from the application's name and reads or writes the text of a window's
// frame. set_doc_title passes its text through decorate_title, while set_title writes it
// unchanged. The decorated text lives in this one shared buffer, so a caller that keeps it must
// copy it.
static char title_buf[256];  // valid until the next decoration

const char *decorate_title(const char *title) {
  const char *app = qar_appl() && qar_appl()->appl_name ? qar_appl()->appl_name : "";
  if (!title) title = "";
  // For an application named Editor, "Editor" stays alone, "Untitled1" gives "Editor -
  // (Untitled1)" and "a.txt" gives "Editor - a.txt".
  if (strcmp(title, app) == 0)
    snprintf(title_buf, sizeof title_buf, "%s", app);
  else if (strncmp(title, "Untitled", 8) == 0)
    snprintf(title_buf, sizeof title_buf, "%s - (%s)", app, title);
  else
    snprintf(title_buf, sizeof title_buf, "%s - %s", app, title);
  return title_buf;
}

void set_title(WINDOW win, const char *text) {
  if (!win) qar_interr(ERR_WINDOW_SET_TITLE_WINDOW);
  if (!text) qar_interr(ERR_WINDOW_SET_TITLE_TEXT);
  win_require_valid(win, ERR_WINDOW_TITLE_NOT_VALID);
  if (!win->frame) qar_interr(ERR_WINDOW_NO_HWND);
  WinSetWindowText(win->frame, text);
}

char *get_title(WINDOW win, char *buf, int16_t len) {
  if (!win) qar_interr(ERR_WINDOW_GET_TITLE_WINDOW);
  if (!buf) qar_interr(ERR_WINDOW_GET_TITLE_BUFFER);
  if (len <= 0) qar_interr(ERR_WINDOW_GET_TITLE_LENGTH);
  win_require_valid(win, ERR_WINDOW_GET_TITLE_WINDOW);
  buf[0] = 0;
  if (win->frame && WinQueryWindowText(win->frame, len, buf) <= 0) buf[0] = 0;
  // Ends the text whatever the query wrote; the check that len is positive keeps this index inside
  // the buffer.
  buf[len - 1] = 0;
  return buf;
}

void set_doc_title(WINDOW win, const char *title) {
  if (!win) qar_interr(ERR_WINDOW_SET_TITLE_WINDOW);
  win_require_valid(win, ERR_WINDOW_TITLE_NOT_VALID);
  if (!win->frame) qar_interr(ERR_WINDOW_NO_HWND);
  WinSetWindowText(win->frame, decorate_title(title));
}
