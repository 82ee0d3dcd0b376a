// The editor tests' window and input.
#include "textedit_fixture.h"

#include <string.h>

#include "draw_fixture.h"
#include "platform/internal/surface.h"
#include "platform/internal/wm_auto.h"
#include "spine_fixture.h"
#include "toolkit/windows/internal.h"

namespace {
// The fixture of the running test. The scroll callback is a plain function with no argument for
// it, so it finds the fixture here.
TextEditTest *current;

int16_t gateway(void *te, int16_t a, int16_t b, int16_t c) {
  return tx_do_scroll_callback(te, a, b, c);
}

// Records each scroll notification for the tests to inspect. Outside a running test there is no
// fixture and the call is ignored.
int16_t note(TXEDIT tx, int16_t top, int16_t total, int16_t h) {
  if (current) current->notes.push_back(ScrollNote{tx, top, total, h});
  return 0;
}
}  // namespace

void TextEditTest::SetUp() {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  current = this;
  spine_answer_boxes(MBID_OK);
  draw_register_resources();
  // The gateway and the event handler are installed after the reset and before the start, so the
  // program begins with both in place.
  spine_reset_program();
  prog.table.te_do_scroll_callback = gateway;
  prog.on_event = [](WINDOW w, EVENT *ev) { tx_event(w, ev); };
  spine_start();
  // RECT takes top, left, bottom, right, so the height goes into the third field and the width
  // into the fourth.
  RECT r{20, 20, 20 + H, 20 + W};
  win = new_window(&r, "Editor", WT_DOCUMENT, 0, 0, 0, 0);
  ASSERT_NE(win, nullptr);
  set_front_window(win);
  spine_pump();
  font = _FIXED_FONT;
}

void TextEditTest::TearDown() {
  // A test may have closed the window itself, so its handle is checked first. The fixture pointer
  // is cleared only after the pump, so notifications sent while closing still have a receiver.
  if (win && win_is_valid(win)) close_window(win);
  spine_pump();
  current = nullptr;
}

TXEDIT TextEditTest::make(int16_t attrib, int16_t margin, uint16_t limit, RECT border) {
  TXEDIT tx = tx_create(win, &border, attrib, &font, margin, limit);
  EXPECT_GE(tx, 0);
  // Registered after tx_create, so notes holds only what the editor reports from here on.
  tx_set_scroll_callback(tx, note);
  spine_pump();
  return tx;
}

std::vector<std::string> TextEditTest::lines(TXEDIT tx, uint16_t k) {
  std::vector<std::string> out;
  if (k >= tx_get_num_pars(tx)) return out;
  // Reading lines takes three modes: 0 begins on the paragraph, 1 fetches line i and 2 ends. A
  // null line marks the end of the paragraph, and the reading must be closed with 2 afterwards.
  tx_get_line(tx, k, 0, 0, nullptr);
  for (uint16_t i = 0;; i++) {
    uint16_t len = 0;
    const char *p = tx_get_line(tx, k, 1, i, &len);
    if (!p) break;
    out.emplace_back(p, len);
  }
  tx_get_line(tx, k, 2, 0, nullptr);
  return out;
}

std::string TextEditTest::par(TXEDIT tx, uint16_t k) {
  std::string s;
  // Wrapped lines keep their trailing spaces, so joining them with nothing between gives back the
  // paragraph.
  for (const std::string &l : lines(tx, k)) s += l;
  return s;
}

std::string TextEditTest::text(TXEDIT tx) {
  std::string s;
  // The bar goes before each paragraph except the first, so an empty last paragraph still shows,
  // as in "a|".
  for (uint16_t k = 0; k < tx_get_num_pars(tx); k++) s += (k ? "|" : "") + par(tx, k);
  return s;
}

int TextEditTest::key(int16_t ch, bool shift) {
  EVENT ev{};
  ev.type = E_CHAR;
  ev.u.key.ch = ch;
  ev.u.key.shift = shift;
  // No window is passed, so the key goes to the active editor and not to one chosen by position.
  int r = tx_event(nullptr, &ev);
  spine_pump();
  return r;
}

void TextEditTest::type(const std::string &s) {
  // Going through unsigned char keeps bytes from 0x80 up from becoming negative key codes.
  for (char c : s) key((int16_t)(unsigned char)c);
}

int TextEditTest::click(int h, int v, bool shift, bool dbl) {
  EVENT ev{};
  ev.type = dbl ? E_MOUSE_DOUBLE : E_MOUSE_DOWN;
  // POINT holds the vertical coordinate first, the reverse of this helper's arguments.
  ev.u.mouse.where = POINT{(int16_t)v, (int16_t)h};
  ev.u.mouse.shift = shift;
  return tx_event(win, &ev);
}

int TextEditTest::drag(int h, int v) {
  EVENT ev{};
  ev.type = E_MOUSE_MOVE;
  ev.u.mouse.where = POINT{(int16_t)v, (int16_t)h};
  // Extends the selection begun by click. Call release afterwards to end the drag.
  return tx_event(win, &ev);
}

int TextEditTest::release() {
  EVENT ev{};
  ev.type = E_MOUSE_UP;
  int r = tx_event(win, &ev);
  spine_pump();
  return r;
}

int TextEditTest::command(MENU_TAG tag) {
  EVENT ev{};
  ev.type = E_COMMAND;
  ev.u.command.tag = tag;
  int r = tx_event(nullptr, &ev);
  spine_pump();
  return r;
}

std::string TextEditTest::sel(TXEDIT tx) {
  uint16_t p1, l1, c1, p2, l2, c2;
  tx_get_sel(tx, &p1, &l1, &c1, &p2, &l2, &c2);
  return std::to_string(p1) + "." + std::to_string(l1) + "." + std::to_string(c1) + "-" +
         std::to_string(p2) + "." + std::to_string(l2) + "." + std::to_string(c2);
}

// Measures with the fixture's font and puts the drawing tools back, so that a measurement between
// two edits does not affect later drawing.
int TextEditTest::width(const std::string &s) {
  set_cur_window(win);
  DRAW_CTOOLS saved;
  get_draw_ctools(&saved);
  set_font(&font, 0);
  int w = get_text_width(s.c_str(), (int16_t)s.size());
  set_draw_ctools(&saved);
  return w;
}

int TextEditTest::line_height(TXEDIT tx) {
  set_cur_window(win);
  DRAW_CTOOLS saved;
  get_draw_ctools(&saved);
  set_font(tx_get_font(tx), 0);
  int16_t leading = 0, ascent = 0, descent = 0;
  get_font_metrics(&leading, &ascent, &descent);
  set_draw_ctools(&saved);
  // The leading is part of the height, so this is the distance from one line to the next.
  return leading + ascent + descent;
}

// Returns the live image, which changes with later drawing. Callers that compare two states must
// copy it. Without a surface the result is an empty image.
const QImage &TextEditTest::image() const {
  static QImage none;
  PmSurface *s = PmWindowSurface(spine_client(win));
  return s ? s->image : none;
}

void TextEditTest::edit_menu_bar() {
  // The items hold pointers to these labels and to each other, so all of them are static and
  // outlast this call. An empty entry ends each list.
  static char file[] = "File", edit[] = "Edit", cut[] = "Cut", copy[] = "Copy", paste[] = "Paste",
              clear[] = "Clear", quit[] = "Exit";
  static MENU_ITEM file_items[] = {{258, quit, 0, MIF_ENABLED, nullptr, 1, 0}, {}};
  static MENU_ITEM edit_items[] = {{TXM_CUT, cut, 0, MIF_ENABLED, nullptr, 1, 0},
                                   {TXM_COPY, copy, 0, MIF_ENABLED, nullptr, 1, 0},
                                   {TXM_PASTE, paste, 0, MIF_ENABLED, nullptr, 1, 0},
                                   {TXM_CLEAR, clear, 0, MIF_ENABLED, nullptr, 1, 0},
                                   {}};
  static MENU_ITEM bar[] = {{256, file, 0, MIF_ENABLED, file_items, 4, 0},
                            {512, edit, 0, MIF_ENABLED, edit_items, 4, 0},
                            {}};
  ASSERT_EQ(menu_show(nullptr, bar), 1);
}

// Looks through the menus below the bar and answers false for an unknown tag. The flag is read
// before menu_free releases the fetched menu.
bool TextEditTest::menu_enabled(MENU_TAG tag) {
  MENU_ITEM *bar = menu_fetch(nullptr);
  bool on = false;
  for (MENU_ITEM *m = bar; m && m->tag; m++)
    for (MENU_ITEM *c = m->child; c && c->tag; c++)
      if (c->tag == tag) on = (c->item_flags & MIF_ENABLED) != 0;
  menu_free(bar);
  return on;
}
