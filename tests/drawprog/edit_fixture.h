// The Edit commands' and the clipboard's tests: the program in-process with
// one drawing at 10 world units to the pixel, the commands chosen as from
// the menu, the desktop's clipboard as another program sees it.
#ifndef TESTS_DRAWPROG_EDIT_FIXTURE_H
#define TESTS_DRAWPROG_EDIT_FIXTURE_H

#include <QImage>
#include <QMimeData>
#include <cstdint>
#include <vector>

#include "drawprog/skclip.h"
#include "track_fixture.h"

class Edit : public Track {
 protected:
  void SetUp() override;
  void TearDown() override;

 public:
  // Runs a menu command of the current drawing.
  static void Menu(MENU_TAG tag) { do_menu(cur_doc->win, tag, 0, 0); }
  // Where a paste puts the top-left corner: the centre of the window's
  // tablet (the whole client area at this mapping), snapped.
  static POINT PasteCorner();
  // The private format on the clipboard read back into a new list (NULL
  // when there is none); the caller disposes of it.
  static OBJ *ClipboardObjects();
  // The stream of a list as the private format holds it.
  static std::vector<uint8_t> Stream(const OBJ *first);
  // Puts bytes on the clipboard as the private format, as another copy of
  // the program would.
  static void PutPrivate(const std::vector<uint8_t> &bytes);
  // Gives the desktop's clipboard to another program holding this data.
  static void OtherProgram(QMimeData *data);
  static void OtherText(const QString &text);
  static void OtherImage(const QImage &image);
  // What the clipboard offers other programs as an image.
  static QImage ClipboardImage();
  // Expects got to be orig moved by (dv, dh), field by field.
  static void ExpectMoved(const OBJ *got, const OBJ *orig, int dv, int dh);
  // The children of a group.
  static std::vector<OBJ *> Children(const OBJ *group) { return List(group->u.group.children); }
};

#endif
