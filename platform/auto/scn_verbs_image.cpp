// The verbs that read a client's backing image: snapshot and expect-pixel.
#include <stdio.h>
#include "platform/pmwin.h"

#include "platform/auto/scn_run.h"
#include "platform/internal/surface.h"
#include "platform/internal/wm_auto.h"

namespace {

// The backing image of the client of the frame the step names.
const QImage *ClientImage(ScnRunner *r, const ScnStep *st, ScnOutcome *out) {
  std::string title = ScnStr(r->script, st->text);
  HWND client = 0;
  if (!ScnFindFrame(title, &client)) {
    *out = ScnFail(r, st, "a window titled " + ScnShow(title), ScnFrameList());
    return nullptr;
  }
  PmSurface *s = client ? PmWindowSurface(client) : nullptr;
  if (!s || s->image.isNull()) {
    *out = ScnFail(r, st, "a client window with a backing image", "none");
    return nullptr;
  }
  // Points into the surface and is no copy, so it holds only as long as the surface keeps this
  // image; callers use it at once and do not store it.
  return &s->image;
}

std::string Hex(QRgb c) {
  char buf[16];
  // The mask drops the alpha byte, so 0xFF0080FF is shown as #0080FF.
  snprintf(buf, sizeof buf, "#%06X", unsigned(c & 0xFFFFFFu));
  return buf;
}

}  // namespace

ScnOutcome ScnDoSnapshot(ScnRunner *r, const ScnStep *st) {
  ScnOutcome out;
  const QImage *img = ClientImage(r, st, &out);
  if (!img) return out;
  std::string file = ScnStr(r->script, st->text2);
  // The format is named, so it does not depend on the file's extension.
  if (!img->save(QString::fromStdString(file), "PNG"))
    return ScnFail(r, st, "to write " + file, "it could not be written");
  return SCN_NEXT;
}

ScnOutcome ScnDoExpectPixel(ScnRunner *r, const ScnStep *st) {
  ScnOutcome out;
  const QImage *img = ClientImage(r, st, &out);
  if (!img) return out;
  int h = st->n[0], v = st->n[1];
  // Points count from 0: in an image of 640 x 480, h 639 is accepted and 640 fails.
  if (h >= img->width() || v >= img->height())
    return ScnFail(r, st,
                   "a point inside the client (" + std::to_string(img->width()) + " x " +
                       std::to_string(img->height()) + ")",
                   std::to_string(h) + " " + std::to_string(v));
  // The wanted colour carries no alpha. Without the mask, opaque red, 0xFFFF0000, would not equal
  // 0xFF0000.
  QRgb have = img->pixel(h, v) & 0xFFFFFFu;
  QRgb want = QRgb(st->n[2]);
  if (have != want)
    return ScnFail(r, st, Hex(want) + " at " + std::to_string(h) + " " + std::to_string(v),
                   Hex(have));
  return SCN_NEXT;
}
