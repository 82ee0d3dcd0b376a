// The drawing program's consistency checks: a failed check ends the program
// through the toolkit's fatal message, naming the module, line and tag.
#ifndef SKASSERT_H
#define SKASSERT_H

// Shows "Assertion failed: file <module>, line <line>, <tag>" and ends the
// program with status 1.
[[noreturn]] void sk_assert_failed(const char *module, int line, const char *tag);

// SK_ASSERT(cond, tag): each source file defines SK_MODULE, the name of its
// module ("skmain", "skfile", ...), before using it.
#define SK_ASSERT(cond, tag)                                   \
  do {                                                         \
    if (!(cond)) sk_assert_failed(SK_MODULE, __LINE__, (tag)); \
  } while (0)

#endif
