// Tracking tests: mouse events at world points handed to do_mouse as the
// program's main_event hands them, and the tools chosen as from the menu.
#ifndef TESTS_DRAWPROG_TRACK_FIXTURE_H
#define TESTS_DRAWPROG_TRACK_FIXTURE_H

#include "drawprog/skmenu.h"
#include "drawprog/sktrack.h"
#include "objects_fixture.h"

class Track : public Objects {
 protected:
  void SetUp() override;
  void TearDown() override;

 public:
  // One mouse event at the world point (v, h).
  static void Mouse(int16_t type, int16_t v, int16_t h, int16_t shift = 0, int16_t control = 0,
                    int16_t button = 0);
  static void Down(int16_t v, int16_t h, int16_t shift = 0) { Mouse(E_MOUSE_DOWN, v, h, shift); }
  static void Move(int16_t v, int16_t h) { Mouse(E_MOUSE_MOVE, v, h); }
  static void Up(int16_t v, int16_t h) { Mouse(E_MOUSE_UP, v, h); }
  static void Click(int16_t v, int16_t h) {
    Down(v, h);
    Up(v, h);
  }
  // Down, up, the double-click press, up: as the window system reports a
  // double click.
  static void Double(int16_t v, int16_t h);
  // Down at the first point, three moves on the way, up at the second.
  static void Drag(int16_t v1, int16_t h1, int16_t v2, int16_t h2);
  // Chooses a Shape item (with Control held: the tool stays).
  static void Tool(MENU_TAG tag, int16_t keep = 0) { do_menu(cur_doc->win, tag, 0, keep); }
  // Types characters into the document as E_CHAR events.
  static void Type(const char *text);
  static void Key(int16_t ch);
  // The last object of the drawing list.
  static OBJ *Last();
};

#endif
