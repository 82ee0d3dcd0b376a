# Fuzz targets (libFuzzer, clang only) and their CTest runs.
set(QAR_FUZZ_SECONDS 30 CACHE STRING "How long each fuzz target runs in CTest")
add_custom_target(fuzz_targets)

# qar_fuzz_target(name sources... [LIBS libraries...]): a libFuzzer program
# and the test fuzz.NAME (label fuzz), which runs it for QAR_FUZZ_SECONDS
# on its corpus: <build>/corpus/NAME, where new inputs are kept from run to
# run, seeded from fuzz/corpus/NAME when that folder exists.  An input that
# fails is written to <build>/fuzz-artifacts/.
function(qar_fuzz_target name)
  cmake_parse_arguments(arg "" "" "LIBS" ${ARGN})
  add_executable(${name} ${arg_UNPARSED_ARGUMENTS})
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_libraries(${name} PRIVATE ${arg_LIBS})
  add_dependencies(fuzz_targets ${name})
  set(corpus ${CMAKE_BINARY_DIR}/corpus/${name})
  set(artifacts ${CMAKE_BINARY_DIR}/fuzz-artifacts/)
  file(MAKE_DIRECTORY ${corpus} ${artifacts})
  set(seeds "")
  if(IS_DIRECTORY ${CMAKE_SOURCE_DIR}/fuzz/corpus/${name})
    set(seeds ${CMAKE_SOURCE_DIR}/fuzz/corpus/${name})
  endif()
  add_test(NAME fuzz.${name}
    COMMAND ${name} -max_total_time=${QAR_FUZZ_SECONDS} -rss_limit_mb=2048
            -artifact_prefix=${artifacts} -print_final_stats=1 ${corpus} ${seeds})
  # Leaks are the sanitizer suite's business; a fuzz run looks for crashes.
  set_tests_properties(fuzz.${name} PROPERTIES LABELS fuzz
    ENVIRONMENT ASAN_OPTIONS=detect_leaks=0 TIMEOUT 600)
endfunction()
