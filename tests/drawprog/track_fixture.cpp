// The fixture of the tracking and text-entry tests.
#include "track_fixture.h"

#include "drawprog/skmain.h"

void Track::SetUp() {
  Objects::SetUp();
  // Tracking state is global and outlives a test. The cancel comes before the zeroing, which would
  // otherwise lose the pointer to a point list still held.
  track_cancel();
  track_state = TRACK_STATE{};
  cur_doc->keep_tool = 0;
}

void Track::TearDown() {
  // A test may have closed its document or window; both calls must come before the base class
  // takes the document down.
  if (cur_doc != NULL && cur_doc->win != NULL) {
    end_text_entry();
    track_cancel();
  }
  Objects::TearDown();
}

void Track::Mouse(int16_t type, int16_t v, int16_t h, int16_t shift, int16_t control,
                  int16_t button) {
  EVENT ev{};
  ev.type = type;
  ev.u.mouse.where = POINT{v, h};
  ev.u.mouse.shift = shift;
  ev.u.mouse.control = control;
  ev.u.mouse.button = button;
  do_mouse(&ev);
}

void Track::Double(int16_t v, int16_t h) {
  Down(v, h);
  Up(v, h);
  Mouse(E_MOUSE_DOUBLE, v, h);
  Up(v, h);
}

void Track::Drag(int16_t v1, int16_t h1, int16_t v2, int16_t h2) {
  Down(v1, h1);
  // Quarter points: from 1000 to 2000 the moves go to 1250, 1500 and 1750.
  for (int i = 1; i <= 3; i++)
    Move((int16_t)(v1 + (v2 - v1) * i / 4), (int16_t)(h1 + (h2 - h1) * i / 4));
  Move(v2, h2);
  Up(v2, h2);
}

void Track::Key(int16_t ch) {
  EVENT ev{};
  ev.type = E_CHAR;
  ev.u.key.ch = ch;
  do_char(&ev);
}

void Track::Type(const char *text) {
  // Through unsigned char, so that codes above 127 do not become negative.
  for (const char *p = text; *p; p++) Key((int16_t)(unsigned char)*p);
}

OBJ *Track::Last() {
  OBJ *last = cur_doc->objs;
  while (last != NULL && last->next != NULL) last = last->next;
  return last;
}
