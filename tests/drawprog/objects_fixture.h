// Shapes in a drawing: the program started in-process with one document,
// a mapping of 10 world units to the pixel (zoom 1), record makers, and the
// window's backing image.
#ifndef TESTS_DRAWPROG_OBJECTS_FIXTURE_H
#define TESTS_DRAWPROG_OBJECTS_FIXTURE_H

#include <QImage>
#include <functional>
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "drawprog/skobj.h"
#include "shell_fixture.h"

class Objects : public Shell {
 protected:
  void SetUp() override;
  void TearDown() override;

 public:
  // 10 world units to the pixel at zoom 1, 10 / zoom at other zooms; pens
  // and fonts scaled by num / den (zoom / 1 unless given).
  static void Map(int zoom, int num = 0, int den = 1);
  // Records appended to the drawing list (not drawn, no minimum size).
  static OBJ *Rect(int16_t top, int16_t left, int16_t bottom, int16_t right,
                   int16_t brush = BRUSH_HOLLOW, int16_t pen_width = 1);
  static OBJ *Shape(int16_t type, int16_t top, int16_t left, int16_t bottom, int16_t right,
                    int16_t brush = BRUSH_HOLLOW, int16_t pen_width = 1);
  // Points given as {v, h}.
  static OBJ *Points(int16_t type, std::initializer_list<POINT> pts,
                     int16_t arrow_start = ARROW_NONE, int16_t arrow_end = ARROW_NONE,
                     int16_t pen_width = 1);
  static OBJ *Text(POINT anchor, const char *text);
  // A picture object of a black w x h pixel picture over the world box.
  static OBJ *Picture(int16_t top, int16_t left, int16_t bottom, int16_t right);
  // Selects exactly these objects (no drawing).
  static void SelectOnly(std::initializer_list<OBJ *> objs);
  static std::vector<OBJ *> List(OBJ *head);
  static int Count(OBJ *head) { return (int)List(head).size(); }
  // The handles owned by obj.
  static int HandlesOf(const OBJ *obj);
  // The document window's image and a pixel (0xRRGGBB).
  static const QImage &Image();
  static uint32_t Pixel(int h, int v);
  static bool Ink(int h, int v) { return Pixel(h, v) == 0x000000; }
  // The window painted white, with the normal tools.
  static void Erase();
  // A world rectangle in device pixels.
  static RECT Device(RECT world);
  static POINT Device(POINT world);
  // Runs fn as a menu command of the program, then the scenario steps
  // (which answer the alerts fn puts up); true when the scenario passed.
  static bool RunWith(std::function<void()> fn, const std::string &steps);
  static std::string ScenarioMessage();
  // The steps that answer the error alert with this text.
  static std::string ErrorAlert(const char *text);
};

// An allocator for obj_heap_alloc that counts requests and fails the ones
// numbered in fail_at (1 = the next request) or, with fail_all, every one.
struct HeapFaults {
  static int calls;
  static std::vector<int> fail_at;
  static bool fail_all;
  static std::vector<uint16_t> sizes;
  static void *Alloc(uint16_t size);
  static void Install();
  static void Remove();
};

// Table rows print as their name; a row's name as a test name.
#define OBJECTS_PRINTS_NAME(T) \
  [[maybe_unused]] void PrintTo(const T &row, std::ostream *os) { *os << row.name; }
std::string case_name(const char *name);
#define OBJECTS_CASE_NAME [](const auto &info) { return case_name(info.param.name); }

#endif
