// A task window with a small menu bar of its own for the menu tests: a File
// menu, the font menu laid out as the drawing program lays it out, and a
// help button at the bar's right end.
#ifndef TESTS_TOOLKIT_MENU_FIXTURE_H
#define TESTS_TOOLKIT_MENU_FIXTURE_H

#include <gtest/gtest.h>

#include <string>

#include "platform/pmwin.h"
#include "spine_fixture.h"

// Starts the toolkit (the font menu keeping faces and styles) and puts the
// test bar on the task frame.
void menu_start(void);
// The task frame's current menu bar.
HWND menu_bar_window(void);
// The attribute bits `mask` of an item, submenus searched.
USHORT menu_attr(MENU_TAG tag, USHORT mask);
// Every item of the bar and its submenus as text, one line each:
// depth, id, style, attributes and text.
std::string menu_dump(HWND menu, int depth = 0);
// Chooses a menu command as the window system delivers it.
void menu_choose(MENU_TAG tag);

class MenuBarTest : public ::testing::Test {
 protected:
  void SetUp() override;
};

#endif
