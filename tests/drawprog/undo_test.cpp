// Undo and Redo: each kind of step taken back and made again, record for
// record; the order of many steps; the changed flag against the saved
// state; typing; the Edit menu's two items; the budget and a history that
// runs out of memory.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "drawprog/skmain.h"
#include "drawprog/skmenu.h"
#include "drawprog/skundo_step.h"
#include "drawprog/skwin.h"
#include "platform/pmauto.h"
#include "undo_fixture.h"

namespace {

struct StepCase {
  const char *name;  // the step's name, as Undo shows it
  std::function<void(Undo *)> act;
  std::vector<OBJ * Undo::*> selected;  // chosen before the step (not a step)
  // The window's own mapping first (the text's box follows the mapping a
  // change of units makes).
  bool screen_map = false;
  StepCase(const char *n, std::function<void(Undo *)> a, std::vector<OBJ *Undo::*> s = {},
           bool map = false)
      : name(n), act(std::move(a)), selected(std::move(s)), screen_map(map) {}
};
OBJECTS_PRINTS_NAME(StepCase)

// As the Font menu sends a new size.
void FontSize(int16_t size) {
  EVENT ev{};
  ev.type = E_FONT;
  ev.u.font.font = cur_doc->tools.font;
  ev.u.font.font.size = size;
  ev.u.font.part = 2;
  main_event(cur_doc->win, &ev);
}

const StepCase step_cases[] = {
    {"Cut", [](Undo *) { Undo::Menu(M_EDIT_CUT); }, {&Undo::a, &Undo::group, &Undo::text}},
    {"Clear", [](Undo *) { Undo::Menu(M_EDIT_CLEAR); }, {&Undo::b, &Undo::group}},
    {"Clear",  // the Backspace key
     [](Undo *) { Undo::Key(8); },
     {&Undo::line}},
    {"Paste",
     [](Undo *) {
       Undo::Menu(M_EDIT_COPY);  // no step
       Undo::Menu(M_EDIT_PASTE);
     },
     {&Undo::a, &Undo::group}},
    {"Convert to Bitmap", [](Undo *) { Undo::Menu(M_EDIT_BITMAP); }, {&Undo::a, &Undo::line}},
    {"Pen", [](Undo *) { Undo::Menu(M_PEN_THICKER); }, {&Undo::line, &Undo::group}},
    {"Pen", [](Undo *) { Undo::Menu(M_PEN_NONE); }, {&Undo::a}},
    {"Fill", [](Undo *) { Undo::Menu(M_FILL_DIAGCROSS); }, {&Undo::a, &Undo::group}},
    {"Line Ends",
     [](Undo *) {
       ASSERT_TRUE(
           PmAutoRunText("menu 1548\nexpect-dialog 889\ndialog check 5 on\n"
                         "dialog press 1\nexpect-no-dialog\nend\n"))
           << PmAutoResult()->message;
     },
     {&Undo::line}},
    {"Font", [](Undo *) { FontSize(36); }, {&Undo::text}},
    {"New Rectangle",
     [](Undo *) {
       Undo::Tool(M_SHAPE_RECT);
       Undo::Drag(8000, 1000, 9000, 3000);
     }},
    {"New Bent Line",
     [](Undo *) {
       Undo::Tool(M_SHAPE_BENT);
       Undo::Click(8000, 1000);
       Undo::Click(8500, 2000);
       Undo::Double(9000, 1000);
     }},
    {"New Scribble",
     [](Undo *) {
       Undo::Tool(M_SHAPE_SCRIBBLE);
       Undo::Drag(8000, 1000, 9000, 3000);
     }},
    {"Move", [](Undo *) { Undo::Drag(2000, 4500, 2600, 6500); }, {&Undo::b}},
    {"Move",  // a group moves with its children
     [](Undo *) { Undo::Drag(5500, 5500, 6000, 5000); },
     {&Undo::group}},
    {"Resize", [](Undo *) { Undo::Drag(2000, 2000, 2600, 3100); }, {&Undo::a}},
    {"Hor Flip", [](Undo *) { Undo::Menu(M_EDIT_HFLIP); }, {&Undo::line, &Undo::group}},
    {"Ver Flip", [](Undo *) { Undo::Menu(M_EDIT_VFLIP); }, {&Undo::line}},
    {"Align Left", [](Undo *) { Undo::Menu(M_LAYOUT_LEFT); }, {&Undo::a, &Undo::b, &Undo::c}},
    {"To Page Middle", [](Undo *) { Undo::Menu(M_LAYOUT_PAGE_MIDDLE); }, {&Undo::text}},
    {"Even Hor Spacing",
     [](Undo *) { Undo::Menu(M_LAYOUT_HSPACE); },
     {&Undo::a, &Undo::b, &Undo::c}},
    {"To Front", [](Undo *) { Undo::Menu(M_LAYOUT_FRONT); }, {&Undo::a, &Undo::c}},
    {"To Back", [](Undo *) { Undo::Menu(M_LAYOUT_BACK); }, {&Undo::group, &Undo::text}},
    {"Group", [](Undo *) { Undo::Menu(M_LAYOUT_GROUP); }, {&Undo::b, &Undo::group, &Undo::text}},
    {"Break Group", [](Undo *) { Undo::Menu(M_LAYOUT_UNGROUP); }, {&Undo::group, &Undo::a}},
    {"Typing",
     [](Undo *) {
       Undo::Tool(M_SHAPE_TEXT);
       Undo::Click(8000, 1000);
       Undo::Type("Hello");
       Undo::Key(8);
       Undo::Tool(M_SHAPE_POINTER);  // ends text entry
     }},
    {"Scale",
     [](Undo *) {
       ASSERT_TRUE(
           PmAutoRunText("menu 1289\nexpect-dialog 888\ndialog check 5 on\n"
                         "dialog check 10 on\ndialog press 1\nexpect-no-dialog\nend\n"))
           << PmAutoResult()->message;
     },
     {},
     true},
};

class UndoStep : public Undo, public ::testing::WithParamInterface<StepCase> {};

// Undo brings back the drawing as it was before the step (the same
// records, field for field, in the same order, with the same selection),
// Redo as it was after, and the changed flag follows the saved state.
TEST_P(UndoStep, UndoAndRedoBringBackBothStates) {
  const StepCase &c = GetParam();
  Build();
  if (c.screen_map) {
    set_screen_map();
    cur_doc->changed = 0;
  }
  deselect_all();
  for (OBJ *Undo::*m : c.selected) obj_select(this->*m, 0);
  const std::string before = Drawing();
  c.act(this);
  const std::string after = Drawing();
  ASSERT_NE(after, before) << "the step changed nothing";
  ASSERT_NE(undo_name(0), nullptr);
  EXPECT_STREQ(undo_name(0), c.name);
  EXPECT_EQ(cur_doc->changed, 1);
  EXPECT_EQ(Steps(0), 1);

  UndoCmd();
  EXPECT_EQ(Drawing(), before);
  EXPECT_EQ(cur_doc->changed, 0) << "back at the saved state";
  EXPECT_EQ(undo_name(0), nullptr);
  EXPECT_STREQ(undo_name(1), c.name);

  RedoCmd();
  EXPECT_EQ(Drawing(), after);
  EXPECT_EQ(cur_doc->changed, 1);
  UndoCmd();
  EXPECT_EQ(Drawing(), before);
}
INSTANTIATE_TEST_SUITE_P(Kinds, UndoStep, ::testing::ValuesIn(step_cases), [](const auto &info) {
  return case_name(info.param.name) + "_" + std::to_string(info.index);
});

// The Edit menu's two items name the step they act on and are greyed when
// there is none.
TEST_F(Undo, TheItemsNameTheirStepAndGreyWithout) {
  Build();
  EXPECT_EQ(ItemText(M_EDIT_UNDO), "~Undo\tAlt+Backspace");
  EXPECT_EQ(ItemText(M_EDIT_REDO), "~Redo\tShift+Alt+Backspace");
  EXPECT_FALSE(ItemEnabled(M_EDIT_UNDO));
  EXPECT_FALSE(ItemEnabled(M_EDIT_REDO));
  SelectOnly({a});
  Drag(1500, 1500, 1500, 2500);
  EXPECT_EQ(ItemText(M_EDIT_UNDO), "~Undo Move\tAlt+Backspace");
  EXPECT_TRUE(ItemEnabled(M_EDIT_UNDO));
  EXPECT_FALSE(ItemEnabled(M_EDIT_REDO));
  Menu(M_LAYOUT_FRONT);
  EXPECT_EQ(ItemText(M_EDIT_UNDO), "~Undo To Front\tAlt+Backspace");
  UndoCmd();
  EXPECT_EQ(ItemText(M_EDIT_UNDO), "~Undo Move\tAlt+Backspace");
  EXPECT_EQ(ItemText(M_EDIT_REDO), "~Redo To Front\tShift+Alt+Backspace");
  EXPECT_TRUE(ItemEnabled(M_EDIT_REDO));
  UndoCmd();
  EXPECT_EQ(ItemText(M_EDIT_UNDO), "~Undo\tAlt+Backspace");
  EXPECT_FALSE(ItemEnabled(M_EDIT_UNDO));
  EXPECT_EQ(ItemText(M_EDIT_REDO), "~Redo Move\tShift+Alt+Backspace");
  // Undo with nothing to undo does nothing.
  const std::string now = Drawing();
  UndoCmd();
  EXPECT_EQ(Drawing(), now);
}

// Commands that change nothing leave no step and the changed flag alone:
// a selection, an alignment of objects already aligned.
TEST_F(Undo, WhatChangesNothingIsNoStep) {
  Build();
  Menu(M_EDIT_SEL_ALL);
  Menu(M_EDIT_DESEL_ALL);
  SelectOnly({a});
  Menu(M_LAYOUT_LEFT);  // one object, no snapping: nowhere to go
  Click(1500, 1500);    // a press and release on the spot
  EXPECT_EQ(Steps(0), 0);
  EXPECT_EQ(cur_doc->changed, 0);
  EXPECT_FALSE(ItemEnabled(M_EDIT_UNDO));
}

// Ten steps undone one by one pass through every state in reverse (each
// with the selection it began with), and redone through them again in
// order.
TEST_F(Undo, TenStepsUndoneAndRedoneInOrder) {
  Build();
  std::vector<std::string> before, after;
  OBJ *objs[] = {a, b, c};
  for (int i = 0; i < 10; i++) {
    OBJ *o = objs[i % 3];
    SelectOnly({o});
    before.push_back(Drawing());
    const int16_t v = (int16_t)((o->bounds.top + o->bounds.bottom) / 2);
    const int16_t h = (int16_t)((o->bounds.left + o->bounds.right) / 2);
    Drag(v, h, (int16_t)(v + 200), (int16_t)(h + 300 + 10 * i));
    after.push_back(Drawing());
    ASSERT_NE(after[i], before[i]) << "step " << i;
  }
  EXPECT_EQ(Steps(0), 10);
  for (int i = 9; i >= 0; i--) {
    UndoCmd();
    EXPECT_EQ(Drawing(), before[i]) << "undo of step " << i;
  }
  EXPECT_EQ(cur_doc->changed, 0);
  for (int i = 0; i < 10; i++) {
    RedoCmd();
    EXPECT_EQ(Drawing(), after[i]) << "redo of step " << i;
  }
  EXPECT_EQ(Steps(1), 0);
}

// A new step after an undo drops the redo steps.
TEST_F(Undo, ANewStepDropsTheRedoSteps) {
  Build();
  SelectOnly({a});
  Menu(M_EDIT_HFLIP);
  Menu(M_LAYOUT_BACK);
  UndoCmd();
  UndoCmd();
  EXPECT_EQ(Steps(1), 2);
  SelectOnly({c});
  Menu(M_LAYOUT_BACK);
  EXPECT_EQ(Steps(1), 0);
  EXPECT_EQ(undo_name(1), nullptr);
  EXPECT_FALSE(ItemEnabled(M_EDIT_REDO));
  EXPECT_STREQ(undo_name(0), "To Back");
  EXPECT_EQ(Steps(0), 1);
}

// The changed flag is clear exactly when the drawing is back at its saved
// state, wherever in the history that state lies; once it was among dropped
// redo steps it cannot come back.
TEST_F(Undo, TheChangedFlagFollowsTheSavedState) {
  Build();
  SelectOnly({a});
  Menu(M_LAYOUT_BACK);
  Menu(M_EDIT_HFLIP);
  // Saved here (what file_save does after writing).
  cur_doc->changed = 0;
  undo_saved();
  UndoCmd();
  EXPECT_EQ(cur_doc->changed, 1);
  UndoCmd();
  EXPECT_EQ(cur_doc->changed, 1);
  RedoCmd();
  RedoCmd();
  EXPECT_EQ(cur_doc->changed, 0);
  UndoCmd();
  Menu(M_EDIT_VFLIP);  // the saved state was the redo step's
  EXPECT_EQ(cur_doc->changed, 1);
  UndoCmd();
  EXPECT_EQ(cur_doc->changed, 1);
  UndoCmd();
  UndoCmd();
  EXPECT_EQ(cur_doc->changed, 1) << "the state read is not the one saved";
}

// A change no step records (here made straight through the object code)
// empties the history: nothing before it could be undone right.
TEST_F(Undo, AChangeOutsideAStepEmptiesTheHistory) {
  Build();
  SelectOnly({a});
  Menu(M_EDIT_HFLIP);
  ASSERT_EQ(Steps(0), 1);
  const POINT one = {1, 1};
  transform(b, POINT{0, 0}, POINT{100, 100}, one, one, 0);
  EXPECT_EQ(Steps(0), 0);
  EXPECT_FALSE(ItemEnabled(M_EDIT_UNDO));
  EXPECT_EQ(cur_doc->changed, 1);
}

// Clearing the drawing (closing, Revert) takes the history with it.
TEST_F(Undo, ClearingTheDrawingEmptiesTheHistory) {
  Build();
  SelectOnly({group});
  Menu(M_LAYOUT_UNGROUP);  // the group record is kept by the step
  UndoCmd();
  RedoCmd();
  doc_clear(1);
  EXPECT_EQ(Steps(0) + Steps(1), 0);
  EXPECT_FALSE(ItemEnabled(M_EDIT_UNDO));
}

// A step undone or redone at another scale: what comes back has its box
// and extents at the mapping of now (text is measured at the new scale).
TEST_F(Undo, WhatComesBackIsMeasuredAtTheMappingOfNow) {
  Build();
  SelectOnly({text, a});
  Menu(M_EDIT_CUT);  // the records come back through their saved copies
  Tool(M_SHAPE_TEXT);
  Click(8000, 1000);
  Type("New line");
  Tool(M_SHAPE_POINTER);
  OBJ *typed = Last();
  UndoCmd();     // the line's record is out of the drawing, its box as typed
  Map(1, 3, 1);  // pens and text three times as large
  rescale_all();
  RedoCmd();  // comes back as made, with no saved copy
  auto measured_now = [](OBJ *o) {
    const RECT box = o->bounds, extent = o->inval;
    text_bounds(o);
    EXPECT_EQ(o->bounds.right, box.right);
    EXPECT_EQ(o->bounds.top, box.top);
    EXPECT_EQ(o->inval.right, extent.right);
  };
  ASSERT_EQ(Last(), typed);
  measured_now(typed);
  UndoCmd();
  UndoCmd();  // the text cut comes back through its saved copy
  ASSERT_EQ(text->sel, 1);
  measured_now(text);
}

// ---- Typing ------------------------------------------------------------------

class UndoTyping : public Undo {
 protected:
  void SetUp() override {
    Undo::SetUp();
    Build();
    Tool(M_SHAPE_TEXT);
  }
};

// Each line typed is one step; Enter ends one line and starts the next.
TEST_F(UndoTyping, EachLineIsOneStep) {
  const std::string empty = Drawing();
  Click(8000, 1000);
  Type("one\rtwo");
  Tool(M_SHAPE_POINTER);
  EXPECT_EQ(Steps(0), 2);
  const std::string two = Drawing();
  UndoCmd();
  ASSERT_EQ(Last()->type, OBJ_TEXT);
  EXPECT_STREQ(Last()->u.text.text, "one");
  UndoCmd();
  EXPECT_EQ(Drawing(), empty);
  RedoCmd();
  RedoCmd();
  EXPECT_EQ(Drawing(), two);
}

// A line left empty leaves neither an object nor a step, and the drawing
// as unchanged as it was.
TEST_F(UndoTyping, AnEmptyLineLeavesNoStep) {
  const std::string before = Drawing();
  Click(8000, 1000);
  Type("ab");
  Key(8);
  Key(8);
  Tool(M_SHAPE_POINTER);
  EXPECT_EQ(Drawing(), before);
  EXPECT_EQ(Steps(0), 0);
  EXPECT_EQ(cur_doc->changed, 0);
}

// Undo while typing ends the line and takes it back whole.
TEST_F(UndoTyping, UndoWhileTypingTakesBackTheLine) {
  const std::string before = Drawing();
  Click(8000, 1000);
  Type("abc");
  ASSERT_TRUE(cur_doc->typing);
  EXPECT_STREQ(undo_name(0), nullptr) << "the line is not a step before it ends";
  UndoCmd();
  EXPECT_FALSE(cur_doc->typing);
  EXPECT_EQ(Drawing(), before);
  EXPECT_STREQ(undo_name(1), "Typing");
  RedoCmd();
  EXPECT_STREQ(Last()->u.text.text, "abc");
}

// Closing a window while a line is typed (the window goes first, so text
// entry does not end) leaves no step holding the drawing's records.
TEST_F(UndoTyping, ClosingWhileTypingLeavesNoOpenStep) {
  Click(8000, 1000);
  Type("abc");
  WINDOW win = cur_doc->win;
  cur_doc->win = NULL;  // as file_close does
  doc_clear(0);
  cur_doc->win = win;
  cur_doc->typing = 0;
  EXPECT_EQ(cur_doc->undo.open, nullptr);
  EXPECT_EQ(Steps(0) + Steps(1), 0);
  EXPECT_EQ(cur_doc->undo.bytes, 0u);
}

// A line typed while the history has no memory is typed all the same and
// leaves no step; the next command is a step again.
TEST_F(UndoTyping, ALineWithoutMemoryForItsStepIsTypedAllTheSame) {
  struct Failing {
    static void *Realloc(void *, size_t) { return NULL; }
  };
  undo_realloc = Failing::Realloc;
  Click(8000, 1000);
  Type("abc");
  Menu(M_PEN_THICK);  // a command while typing ends the line
  EXPECT_FALSE(cur_doc->typing);
  undo_realloc = realloc;
  EXPECT_STREQ(Last()->u.text.text, "abc");
  EXPECT_EQ(Steps(0), 0);
  SelectOnly({a});
  Menu(M_LAYOUT_FRONT);
  EXPECT_STREQ(undo_name(0), "To Front");
}

// A command while typing: the line is a step, the command another.
TEST_F(UndoTyping, ACommandWhileTypingIsAStepOfItsOwn) {
  SelectOnly({});
  Click(8000, 1000);
  Type("xy");
  Menu(M_EDIT_SEL_ALL);
  Menu(M_LAYOUT_BACK);
  EXPECT_STREQ(undo_name(0), "To Back");
  UndoCmd();
  EXPECT_STREQ(undo_name(0), "Typing");
}

// ---- Memory ---------------------------------------------------------------------

// A move holds a copy of the one record it changed, whatever the size of
// the drawing.
TEST_F(Undo, AMoveHoldsTheSameWhateverTheDrawingsSize) {
  uint32_t bytes[2] = {0, 0};
  const int sizes[2] = {10, 3000};
  for (int k = 0; k < 2; k++) {
    doc_clear(1);
    for (int i = 0; i < sizes[k]; i++)
      Rect((int16_t)(i % 50 * 100), (int16_t)(i / 50 * 100), (int16_t)(i % 50 * 100 + 50),
           (int16_t)(i / 50 * 100 + 50));
    undo_reset();
    OBJ *o = cur_doc->objs->next;
    SelectOnly({o});
    reshape(o, TRACK_MOVE, POINT{0, 0}, POINT{10, 10});  // outside a step: not recorded
    ASSERT_EQ(cur_doc->undo.bytes, 0u);
    undo_begin("Move");
    reshape(o, TRACK_MOVE, POINT{0, 0}, POINT{10, 10});
    undo_end();
    bytes[k] = cur_doc->undo.bytes;
  }
  EXPECT_GT(bytes[0], 0u);
  EXPECT_EQ(bytes[0], bytes[1]);
}

// The oldest steps go when the steps hold more than the budget; the
// newest always stays.
TEST_F(Undo, TheOldestStepsGoBeyondTheBudget) {
  Build();
  SelectOnly({a});
  Menu(M_EDIT_HFLIP);
  const uint32_t one = cur_doc->undo.bytes;
  undo_budget = 3 * one + one / 2;
  for (int i = 0; i < 6; i++) Menu(i % 2 ? M_EDIT_HFLIP : M_EDIT_VFLIP);
  EXPECT_EQ(Steps(0), 3);
  EXPECT_LE(cur_doc->undo.bytes, undo_budget);
  undo_budget = 1;
  SelectOnly({b});
  Menu(M_LAYOUT_FRONT);
  EXPECT_EQ(Steps(0), 1);
  EXPECT_STREQ(undo_name(0), "To Front");
}

// Without memory for the history the command still works; what it did
// cannot be undone, nor anything before it.
TEST_F(Undo, NoMemoryForTheHistoryEmptiesIt) {
  Build();
  SelectOnly({a});
  Menu(M_EDIT_HFLIP);
  ASSERT_EQ(Steps(0), 1);
  struct Failing {
    static void *Realloc(void *, size_t) { return NULL; }
  };
  for (int fail_step = 0; fail_step < 2; fail_step++) {
    undo_realloc = fail_step ? Failing::Realloc : realloc;
    SelectOnly({b});
    const RECT old = b->bounds;
    const int16_t v = (int16_t)((old.top + old.bottom) / 2),
                  h = (int16_t)((old.left + old.right) / 2);
    Drag(v, h, (int16_t)(v + 600), (int16_t)(h + 2000));
    EXPECT_NE(b->bounds.left, old.left) << "moved all the same";
    undo_realloc = realloc;
    if (fail_step) {
      EXPECT_EQ(Steps(0), 0);
      EXPECT_EQ(cur_doc->changed, 1);
      EXPECT_FALSE(ItemEnabled(M_EDIT_UNDO));
    }
  }
}

}  // namespace
