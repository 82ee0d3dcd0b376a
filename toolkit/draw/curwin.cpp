// The current window drawing goes to, and the font setter.
#include "toolkit/draw/errors.h"
#include "toolkit/draw/font_internal.h"
#include "toolkit/draw/internal.h"
#include "toolkit/windows/errors.h"
#include "toolkit/windows/internal.h"

// Each thread draws into its own current window: the print thread into
// its print window while the main thread keeps its own.  Read by every
// primitive: initial-exec, as the library is linked at start-up, never
// loaded later, which reaches it without a call per use.
__attribute__((tls_model("initial-exec"))) static thread_local WINDOW cur_window;

WINDOW get_cur_window_raw(void) { return cur_window; }

void set_cur_window(WINDOW win) {
  if (win && win_in_list(win) && win_is_control(win)) return;
  cur_window = nullptr;
  if (win && !win_is_valid(win)) {
    win_ps(win);  // raises the lookup's internal error for unknown windows
    return;
  }
  if (win) win_ps(win);
  cur_window = win;
}

WINDOW get_cur_window(void) {
  if (cur_window && !win_is_valid(cur_window)) qar_interr(ERR_DRAW_STALE_WINDOW);
  return cur_window;
}

DRAW_CTOOLS *cur_tools(void) {
  if (!cur_window || !win_is_valid(cur_window)) qar_interr(ERR_WINDOW_TOOLS_NOT_LIVE);
  return &cur_window->tools;
}

void set_font(const FONT *font, int16_t clear) {
  DRAW_CTOOLS *t = cur_tools();
  // While the program asks for native fonts, the arguments give way to the
  // font built from the exported attributes.
  if (_NPW_USERFONT) {
    font_native(&t->font);
    return;
  }
  if (!font) return;
  t->font = *font;
  if (clear) t->font.flags &= (uint16_t)~FONT_PREDEFINED;
}
