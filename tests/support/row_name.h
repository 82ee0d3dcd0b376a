// Names the rows of a parameterised test after their case: a row record
// with a `name` field (a C string or std::string, a valid test-name part)
// becomes Suite.Test/name, so a test's name is the same in every build and
// reads as the case it shows.
//   INSTANTIATE_TEST_SUITE_P(Rows, FaceScore, ::testing::ValuesIn(rows), RowName());
#ifndef QAR_TESTS_SUPPORT_ROW_NAME_H
#define QAR_TESTS_SUPPORT_ROW_NAME_H

#include <gtest/gtest.h>

#include <string>

struct RowName {
  template <class Row>
  std::string operator()(const ::testing::TestParamInfo<Row> &info) const {
    return std::string(info.param.name);
  }
};

#endif
