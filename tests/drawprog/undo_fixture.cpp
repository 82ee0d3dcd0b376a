// The fixture of the Undo and Redo tests.
#include "undo_fixture.h"

#include <stdio.h>
#include <string.h>

#include <sstream>

#include "drawprog/skundo_step.h"
#include "platform/pmwin.h"
#include "toolkit/windows/internal.h"

// Writes the current drawing out as text so that two states compare as strings, and gives the
// tests a known drawing to start from. Drawing hands the object list to describe, which calls
// itself for the children of a group. Build leaves that drawing with an empty history and the
// changed flag clear, so the steps counted afterwards are the test's own. Everything here reads or
// changes the document cur_doc points to.
void Undo::SetUp() { Track::SetUp(); }

void Undo::TearDown() {
  // A test may lower this global budget, even to 1; left so, it would make later tests lose their
  // older steps.
  undo_budget = 64u << 20;
  Track::TearDown();
}

// Two digits a byte in memory order: the bytes 01 ff give "01ff". The unsigned cast keeps ff from
// widening to ffffffff.
static std::string hex(const void *p, size_t n) {
  std::string s;
  char b[4];
  for (size_t i = 0; i < n; i++) {
    snprintf(b, sizeof b, "%02x", ((const unsigned char *)p)[i]);
    s += b;
  }
  return s;
}

static void pt(std::ostream &os, POINT p) { os << "(" << p.v << "," << p.h << ")"; }
static void rc(std::ostream &os, RECT r) {
  os << "[" << r.top << "," << r.left << "," << r.bottom << "," << r.right << "]";
}

static void describe(std::ostream &os, const OBJ *head, int depth, bool sel) {
  for (const OBJ *o = head; o != NULL; o = o->next) {
    // With the address in the line, a copy with equal fields still compares as different.
    os << std::string((size_t)depth * 2, ' ') << (const void *)o << " type " << o->type << " pen "
       << hex(&o->pen, sizeof o->pen) << " ";
    rc(os, o->bounds);
    if (sel) os << " sel " << o->sel;
    switch (o->type) {
    case OBJ_ARC:
    case OBJ_WEDGE:
      rc(os, o->u.arc.oval);
      pt(os, o->u.arc.start);
      pt(os, o->u.arc.end);
      os << " brush " << o->u.arc.brush;
      break;
    case OBJ_OVAL:
    case OBJ_RECT: os << " brush " << o->u.fill.brush; break;
    case OBJ_SCRIBBLE:
    case OBJ_POLYGON:
    case OBJ_BENT_LINE:
    case OBJ_LINE:
      os << " points";
      // A NULL array prints no points, whatever the count says.
      for (int i = 0; i < o->u.pts.count && o->u.pts.points != NULL; i++)
        pt(os, o->u.pts.points[i]);
      os << " arrows " << o->u.pts.arrow_start << "," << o->u.pts.arrow_end << " brush "
         << o->u.pts.brush;
      break;
    case OBJ_ROUND_RECT:
      os << " corner " << o->u.round.corner_w << "," << o->u.round.corner_h << " brush "
         << o->u.round.brush;
      break;
    case OBJ_TEXT:
      pt(os, o->u.text.anchor);
      os << " \"" << (o->u.text.text ? o->u.text.text : "(none)") << "\" font "
         << hex(&o->u.text.font, sizeof o->u.text.font);
      break;
    // Only the value of pic is compared, not what the picture shows.
    case OBJ_PICTURE: os << " picture " << o->u.pic.pic; break;
    default: break;
    }
    os << "\n";
    if (o->type == OBJ_GROUP) describe(os, o->u.group.children, depth + 1, sel);
  }
}

std::string Undo::Drawing(bool with_selection) {
  std::ostringstream os;
  describe(os, cur_doc->objs, 0, with_selection);
  const WORLD_BLOCK &w = cur_doc->world;
  if (with_selection)
    os << "nsel " << cur_doc->nsel << " groups " << cur_doc->ngroups_sel << " handles "
       << Count(cur_doc->handles);
  os << " world " << w.units << " " << w.page_width << "x" << w.page_height << " paper "
     << w.paper_width << "x" << w.paper_height << " grid " << w.snap_index << "/"
     << cur_doc->grid_step << " unit " << cur_doc->page_unit_size << "\n";
  return os.str();
}

void Undo::Build() {
  a = Rect(1000, 1000, 2000, 2000, BRUSH_WHITE);
  b = Rect(1500, 4000, 2500, 5000, BRUSH_GRAY);
  c = Rect(3000, 9000, 4000, 9500, BRUSH_BLACK);
  line = Points(OBJ_LINE, {{5000, 1000}, {6000, 3000}}, ARROW_HEAD, ARROW_NONE, 2);
  text = Text(POINT{7000, 1000}, "Label");
  OBJ *o1 = Shape(OBJ_OVAL, 5000, 5000, 6000, 6000);
  OBJ *o2 = Shape(OBJ_OVAL, 5500, 6500, 6500, 7500);
  SelectOnly({o1, o2});
  obj_group();
  group = Last();
  deselect_all();
  // Reset after the last change, so that undoing a test's steps ends at this drawing.
  undo_reset();
  cur_doc->changed = 0;
}

std::string Undo::ItemText(MENU_TAG tag) {
  char buf[80] = "";
  HWND bar = WinWindowFromID(qar_task_win->frame, FID_MENU);
  WinSendMsg(bar, MM_QUERYITEMTEXT, MPFROM2SHORT(tag, sizeof buf), MPFROMP(buf));
  return buf;
}

bool Undo::ItemEnabled(MENU_TAG tag) {
  HWND bar = WinWindowFromID(qar_task_win->frame, FID_MENU);
  return !WinSendMsg(bar, MM_QUERYITEMATTR, MPFROM2SHORT(tag, TRUE), MPFROMSHORT(MIA_DISABLED));
}

// log.done is the newest step not undone. With three steps and one undone it is the second: two to
// undo, one to redo. When it is NULL everything is undone, and the redo steps begin at log.first.
int Undo::Steps(int16_t redo) {
  const UNDO_LOG &log = cur_doc->undo;
  int n = 0;
  if (redo) {
    for (const UNDO_STEP *s = log.done ? log.done->next : log.first; s; s = s->next) n++;
  } else {
    for (const UNDO_STEP *s = log.done; s; s = s->prev) n++;
  }
  return n;
}
