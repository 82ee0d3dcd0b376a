// The fixture of the object tests.
#include "objects_fixture.h"

#include <ctype.h>
#include <string.h>

#include <algorithm>

#include "drawprog/skmain.h"
#include "drawprog/skmenu.h"
#include "drawprog/sktrack.h"
#include "drawprog/skwin.h"
#include "platform/internal/surface.h"
#include "platform/internal/wm_auto.h"
#include "platform/pmauto.h"
#include "toolkit/core/internal.h"
#include "toolkit/windows/internal.h"

// Sets up a one-document drawing with a simple mapping and gives the object tests their tools:
// record makers, selection and list helpers, pixel access, a failing allocator and a way to run
// code as a menu command. The makers fill a zeroed local record and hand it to obj_new, which
// appends the object to cur_doc's list, so they need SetUp to have run. RunWith temporarily
// replaces the program's event handler, so that alerts raised by the tested function are answered
// by scripted steps.
std::string case_name(const char *name) {
  std::string n;
  for (const char *p = name; *p; p++) n += isalnum((unsigned char)*p) ? *p : '_';
  return n;
}

int HeapFaults::calls = 0;
std::vector<int> HeapFaults::fail_at;
bool HeapFaults::fail_all = false;
std::vector<uint16_t> HeapFaults::sizes;

void *HeapFaults::Alloc(uint16_t size) {
  calls++;
  sizes.push_back(size);
  // The count is raised before the comparison, so numbers start at 1. With fail_at = {2} the first
  // request gets memory, the second gets NULL and the third gets memory again. Failed requests are
  // counted and their sizes kept as well.
  if (fail_all || std::find(fail_at.begin(), fail_at.end(), calls) != fail_at.end()) return NULL;
  return qar_fmalloc(size);
}

// Clears the failure settings too, so a test must set fail_at or fail_all after this call.
void HeapFaults::Install() {
  calls = 0;
  fail_at.clear();
  fail_all = false;
  sizes.clear();
  obj_heap_alloc = Alloc;
}

void HeapFaults::Remove() { obj_heap_alloc = qar_fmalloc; }

void Objects::SetUp() {
  Shell::SetUp();
  // In this style the death test's child process runs the test again from its start, instead of
  // carrying on from a fork of the running program.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  ASSERT_TRUE(Start());
  ASSERT_NE(cur_doc, nullptr);
  Map(1);
}

void Objects::TearDown() {
  // The normal allocator comes back first, so that clearing the drawing does not run into planned
  // failures.
  HeapFaults::Remove();
  // What the drawing owns goes (pictures are the window system's).
  if (cur_doc != NULL && cur_doc->win != NULL) doc_clear(0);
  Shell::TearDown();
}

void Objects::Map(int zoom, int num, int den) {
  MAPPING &m = cur_doc->mapping;
  m.origin = m.old_origin = POINT{0, 0};
  m.extent_h = m.extent_v = 1000;
  // 1000 world units span 100 pixels times the zoom: 10 units to the pixel at zoom 1, 5 at zoom 2.
  // Extents cached in existing objects are not recomputed here; a test calls rescale_all for that.
  m.device_w = m.device_h = (int16_t)(100 * zoom);
  m.offset_h = m.offset_v = 0;
  cur_doc->zoom = (int16_t)zoom;
  cur_doc->scale_num = num ? num : zoom;
  cur_doc->scale_den = den;
}

static OBJ blank(int16_t type, int16_t pen_width) {
  OBJ t;
  // Zeroing the whole record leaves the union's pointers and counts empty for types that do not
  // fill them.
  memset(&t, 0, sizeof t);
  t.type = type;
  t.pen = _BLACK_PEN;
  t.pen.width = pen_width;
  return t;
}

OBJ *Objects::Shape(int16_t type, int16_t top, int16_t left, int16_t bottom, int16_t right,
                    int16_t brush, int16_t pen_width) {
  OBJ t = blank(type, pen_width);
  t.bounds = RECT{top, left, bottom, right};
  if (type == OBJ_ARC || type == OBJ_WEDGE) {
    // The left half of the ellipse: counter-clockwise from the top to the
    // bottom.
    t.u.arc.oval = t.bounds;
    // POINT is {v, h}. For a box from 0, 0 to 100, 200 the arc starts at {0, 100} and ends at
    // {100, 100}.
    t.u.arc.start = POINT{top, (int16_t)((left + right) / 2)};
    t.u.arc.end = POINT{bottom, (int16_t)((left + right) / 2)};
  }
  if (type == OBJ_ROUND_RECT) t.u.round.corner_w = t.u.round.corner_h = 100;
  // obj_brush gives NULL for a type that has no brush, and the brush argument is then ignored. It
  // goes by the type, which must be set by now.
  if (int16_t *b = obj_brush(&t)) *b = brush;
  return obj_new(&t, 0, 0);
}

OBJ *Objects::Rect(int16_t top, int16_t left, int16_t bottom, int16_t right, int16_t brush,
                   int16_t pen_width) {
  return Shape(OBJ_RECT, top, left, bottom, right, brush, pen_width);
}

OBJ *Objects::Points(int16_t type, std::initializer_list<POINT> pts, int16_t arrow_start,
                     int16_t arrow_end, int16_t pen_width) {
  OBJ t = blank(type, pen_width);
  t.u.pts.count = (int16_t)pts.size();
  // Allocated with qar_fmalloc directly, so HeapFaults does not count it. The array then belongs
  // to the object.
  t.u.pts.points = (POINT *)qar_fmalloc((uint16_t)(pts.size() * sizeof(POINT)));
  std::copy(pts.begin(), pts.end(), t.u.pts.points);
  t.u.pts.arrow_start = arrow_start;
  t.u.pts.arrow_end = arrow_end;
  t.u.pts.brush = BRUSH_HOLLOW;
  set_rect_empty(&t.bounds);
  RECT &b = t.bounds;
  // The box grows from the first point, so the list must not be empty.
  b = RECT{pts.begin()->v, pts.begin()->h, pts.begin()->v, pts.begin()->h};
  for (POINT p : pts) {
    b.top = std::min(b.top, p.v);
    b.bottom = std::max(b.bottom, p.v);
    b.left = std::min(b.left, p.h);
    b.right = std::max(b.right, p.h);
  }
  return obj_new(&t, 0, 0);
}

OBJ *Objects::Text(POINT anchor, const char *text) {
  OBJ t = blank(OBJ_TEXT, 1);
  t.u.text.anchor = anchor;
  t.u.text.font = cur_doc->tools.font;
  t.u.text.text = (char *)qar_fmalloc((uint16_t)(strlen(text) + 1));
  strcpy(t.u.text.text, text);
  OBJ *obj = obj_new(&t, 0, 0);
  // The box is measured from the string and font once the object exists.
  if (obj) text_bounds(obj);
  return obj;
}

OBJ *Objects::Picture(int16_t top, int16_t left, int16_t bottom, int16_t right) {
  // A picture recorded from a filled rectangle.
  RECT d = Device(RECT{top, left, bottom, right});
  set_cur_window(cur_doc->win);
  // What is drawn between open and close is recorded in the picture, so the tools are set after
  // opening.
  EXPECT_TRUE(picture_open(&d));
  set_pen(&_BLACK_PEN);
  set_brush(BRUSH_BLACK);
  draw_rect(&d);
  PICTURE pic = picture_close();
  EXPECT_NE(pic, 0u);
  OBJ t = blank(OBJ_PICTURE, 1);
  t.bounds = RECT{top, left, bottom, right};
  t.u.pic.pic = pic;
  return obj_new(&t, 0, 0);
}

void Objects::SelectOnly(std::initializer_list<OBJ *> objs) {
  deselect_all();
  for (OBJ *o : objs) obj_select(o, 0);
}

std::vector<OBJ *> Objects::List(OBJ *head) {
  std::vector<OBJ *> v;
  for (OBJ *o = head; o != NULL; o = o->next) v.push_back(o);
  return v;
}

int Objects::HandlesOf(const OBJ *obj) {
  int n = 0;
  for (OBJ *h = cur_doc->handles; h != NULL; h = h->next) n += h->u.handle.owner == obj;
  return n;
}

const QImage &Objects::Image() {
  // Static because a reference to it is returned when the window has no surface.
  static QImage none;
  PmSurface *s = PmWindowSurface(cur_doc->win->hwnd);
  return s ? s->image : none;
}

uint32_t Objects::Pixel(int h, int v) {
  const QImage &img = Image();
  // Colours are masked to 24 bits, so this value matches none of them, and Ink is false outside
  // the image.
  if (h < 0 || v < 0 || h >= img.width() || v >= img.height()) return 0xFFFFFFFFu;
  return img.pixel(h, v) & 0xFFFFFFu;
}

void Objects::Erase() {
  set_cur_window(cur_doc->win);
  RECT all;
  get_client_rect(cur_doc->win, &all);
  set_pen(&_HOLLOW_PEN);
  set_brush(BRUSH_WHITE);
  set_draw_mode(DRAW_COPY);
  draw_rect(&all);
  DRAW_TOOLS normal;
  set_draw_tools(get_normal_tools(&normal));
}

RECT Objects::Device(RECT world) {
  POINT p[2] = {{world.top, world.left}, {world.bottom, world.right}};
  world_to_device(p, 2);
  return RECT{p[0].v, p[0].h, p[1].v, p[1].h};
}

POINT Objects::Device(POINT world) {
  world_to_device(&world, 1);
  return world;
}

static std::function<void()> pending_command;
static void (*program_main_event)(WINDOW, EVENT *) = nullptr;

// File > New stands for the command under test.
static void hooked_main_event(WINDOW win, EVENT *ev) {
  if (ev->type == E_COMMAND && ev->u.command.tag == M_FILE_NEW && pending_command) {
    // Taken out and cleared before it runs, so a later File > New reaches the program's own
    // handler.
    auto fn = pending_command;
    pending_command = nullptr;
    fn();
    return;
  }
  program_main_event(win, ev);
}

bool Objects::RunWith(std::function<void()> fn, const std::string &steps) {
  pending_command = std::move(fn);
  // Saved before the hook goes in, since the hook passes other events on to it.
  program_main_event = qar_cb.main_event;
  qar_cb.main_event = hooked_main_event;
  bool ok = PmAutoRunText(("menu 257\n" + steps + "\nend\n").c_str()) != 0;
  qar_cb.main_event = program_main_event;
  // Drops the function if the scenario ended before its command ran.
  pending_command = nullptr;
  return ok;
}

std::string Objects::ScenarioMessage() { return PmAutoResult()->message; }

std::string Objects::ErrorAlert(const char *text) {
  return std::string("expect-dialog 9052\nexpect-item 5 text \"") + text +
         "\"\ndialog press 1\nexpect-no-dialog";
}
