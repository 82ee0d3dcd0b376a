// GoogleTest's comparisons bind references to their arguments.  A field of
// a packed record may sit at an address its type may not have, and binding
// a reference there is undefined, so such a field is compared through a
// copy:  EXPECT_EQ(by_value(pen.color), 7u);
#ifndef QAR_TESTS_SUPPORT_BY_VALUE_H
#define QAR_TESTS_SUPPORT_BY_VALUE_H

template <typename T>
constexpr T by_value(T v) {
  return v;
}

#endif
