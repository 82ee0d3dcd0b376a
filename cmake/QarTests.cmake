# What every GoogleTest program shares: the main of tests/support and the
# way its tests are registered with CTest.
include(GoogleTest)

add_library(qar_test_main STATIC ${CMAKE_SOURCE_DIR}/tests/support/test_main.cpp)
target_link_libraries(qar_test_main PUBLIC GTest::gtest GTest::gmock)
target_compile_definitions(qar_test_main PRIVATE QAR_TEST_DATA_DIR="${CMAKE_SOURCE_DIR}/tests")

# qar_gtest(target label [TEST_PREFIX prefix]): links the shared main into
# target and registers each of its tests as a CTest test labelled label.
# Rows of parameterised tests keep the names they are given (never the bytes
# of the value), so a name is the same in every build and
# ctest --rerun-failed finds it again.
function(qar_gtest target label)
  cmake_parse_arguments(arg "" "TEST_PREFIX" "" ${ARGN})
  target_link_libraries(${target} PRIVATE qar_test_main)
  # Fixtures shared between test folders: #include "support/....h".
  target_include_directories(${target} PRIVATE ${QAR_FACADES}/tests_support)
  set(prefix "")
  if(arg_TEST_PREFIX)
    set(prefix TEST_PREFIX ${arg_TEST_PREFIX})
  endif()
  gtest_discover_tests(${target} ${prefix} NO_PRETTY_VALUES
    PROPERTIES LABELS ${label}
    DISCOVERY_TIMEOUT 60)
endfunction()
