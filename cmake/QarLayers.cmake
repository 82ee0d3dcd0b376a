# The layers as include directories.  No target sees the source root: each
# sees a folder of the build tree (a "facade") that holds symbolic links to
# exactly the headers it may include, so a wrong include fails to compile.
#
#   facade            holds                                   seen by
#   platform_api      platform/pm*.h                          the toolkit, tools, tests
#   program_platform  platform/pmwin.h, pmdos.h, pmtypes.h    the program (its direct calls)
#   toolkit_api       toolkit/api.h, toolkit/api/             users of libqar.so (PUBLIC)
#   platform_src      platform/ (all of it)                   the platform itself, its tests
#   toolkit_src       toolkit/ (all of it)                    the toolkit itself, its tests
#   drawprog_src      drawprog/ (all of it)                   the program itself, its tests
#   examples_src      examples/ (all of it)                   the example programs' tests
#   tools_src         tools/ (all of it)                      the tools
#   bench_src         bench/ (all of it)                      the benchmarks, their tests
#   tests_support     support/ (tests/support)                every test
#
# docs/decisions.md describes the design; tests/layers checks the includes.

set(QAR_FACADES ${CMAKE_BINARY_DIR}/include)

# qar_facade(name [IN subdir] [FILES files...] [DIRS folders...]): makes
# ${QAR_FACADES}/name.  Each of files and folders (absolute paths) is
# linked under its own name into name/subdir/ (or name/ without IN).
# Links that are no longer wanted are removed (the link only, never what it
# points at), so a header that goes away stops being reachable.
function(qar_facade name)
  cmake_parse_arguments(arg "" "IN" "FILES;DIRS" ${ARGN})
  set(root ${QAR_FACADES}/${name})
  set(into ${root})
  if(arg_IN)
    set(into ${root}/${arg_IN})
  endif()
  set(wanted "")
  set(pairs "")
  foreach(f IN LISTS arg_FILES arg_DIRS)
    get_filename_component(leaf ${f} NAME)
    list(APPEND pairs "${f}|${into}/${leaf}")
  endforeach()
  foreach(pair IN LISTS pairs)
    string(REPLACE "|" ";" pair "${pair}")
    list(GET pair 0 target)
    list(GET pair 1 link)
    list(APPEND wanted ${link})
    get_filename_component(parent ${link} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    if(IS_SYMLINK ${link})
      file(READ_SYMLINK ${link} current)
      if(current STREQUAL target)
        continue()
      endif()
    endif()
    if(EXISTS ${link} OR IS_SYMLINK ${link})
      file(REMOVE ${link})
    endif()
    file(CREATE_LINK ${target} ${link} SYMBOLIC)
  endforeach()
  # Stale links: one or two levels down, never following a link.
  file(GLOB top LIST_DIRECTORIES true ${root}/*)
  foreach(entry IN LISTS top)
    if(IS_SYMLINK ${entry})
      if(NOT entry IN_LIST wanted)
        file(REMOVE ${entry})
      endif()
    elseif(IS_DIRECTORY ${entry})
      file(GLOB inner LIST_DIRECTORIES true ${entry}/*)
      foreach(e IN LISTS inner)
        if(IS_SYMLINK ${e} AND NOT e IN_LIST wanted)
          file(REMOVE ${e})
        endif()
      endforeach()
    endif()
  endforeach()
endfunction()

set(src ${CMAKE_SOURCE_DIR})
# A new public platform header is picked up at the next build.
file(GLOB QAR_PLATFORM_HEADERS CONFIGURE_DEPENDS ${src}/platform/pm*.h)
qar_facade(platform_api IN platform FILES ${QAR_PLATFORM_HEADERS})
# The program calls the platform directly for its command-line segment, key
# state and error information only.
qar_facade(program_platform IN platform FILES
  ${src}/platform/pmwin.h ${src}/platform/pmdos.h ${src}/platform/pmtypes.h)
qar_facade(toolkit_api IN toolkit FILES ${src}/toolkit/api.h DIRS ${src}/toolkit/api)
qar_facade(platform_src DIRS ${src}/platform)
qar_facade(toolkit_src DIRS ${src}/toolkit)
qar_facade(drawprog_src DIRS ${src}/drawprog)
qar_facade(examples_src DIRS ${src}/examples)
qar_facade(tools_src DIRS ${src}/tools)
qar_facade(bench_src DIRS ${src}/bench)
qar_facade(tests_support DIRS ${src}/tests/support)
unset(src)

# Interface targets: linking one is how a target is granted a facade.
add_library(qar_platform_api INTERFACE)
target_include_directories(qar_platform_api INTERFACE ${QAR_FACADES}/platform_api)

add_library(qar_program_platform INTERFACE)
target_include_directories(qar_program_platform INTERFACE ${QAR_FACADES}/program_platform)

# Test-only: the internals of a layer.  The platform's internal headers use
# Qt, so its internals bring Qt's include paths along.
add_library(qar_platform_internals INTERFACE)
target_include_directories(qar_platform_internals INTERFACE ${QAR_FACADES}/platform_src)
target_link_libraries(qar_platform_internals INTERFACE Qt6::Core Qt6::Gui Qt6::Widgets
                      Qt6::PrintSupport)

add_library(qar_toolkit_internals INTERFACE)
target_include_directories(qar_toolkit_internals INTERFACE ${QAR_FACADES}/toolkit_src)
target_link_libraries(qar_toolkit_internals INTERFACE qar_platform_api)

add_library(qar_examples_internals INTERFACE)
target_include_directories(qar_examples_internals INTERFACE ${QAR_FACADES}/examples_src)
target_link_libraries(qar_examples_internals INTERFACE qar_program_platform)

add_library(qardraw_internals INTERFACE)
target_include_directories(qardraw_internals INTERFACE ${QAR_FACADES}/drawprog_src)
target_link_libraries(qardraw_internals INTERFACE qar_program_platform)

# The benchmarks' shared scene (bench/scene), for the benchmarks and its tests.
add_library(qar_bench_internals INTERFACE)
target_include_directories(qar_bench_internals INTERFACE ${QAR_FACADES}/bench_src)
