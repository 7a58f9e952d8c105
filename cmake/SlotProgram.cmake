# slot_layer(<name> <layer> DIRS <folders...> [LINKS <targets...>])
#
# One layer of a program: the static library <name>_<layer> of the given
# folders, linking only what LINKS names (the layers below it and outside
# libraries). Its headers are reachable only through an include folder of
# its own that holds just its folders, so that an include of a higher
# layer's header does not compile.
#
# slot_program(LIB <name> EXE <exe> CORE_LAYERS <layer targets...> UI <folders...>
#              [SMOKE_MAIN <file>] [LIBS <libs...>])
#
# Builds one program of the suite from its folder, whose sources.cmake names
# every source file by folder (SOURCES_<folder>, and TEST_GROUPS):
# - <name>_core: an interface library of the program's widget-free layers,
#   which link QtCore and QtGui only;
# - <name>, a static library of the window folders, linking the core;
# - the executable from main.cpp, with data/ copied beside it;
# - with SMOKE_MAIN <file>, <exe>_smoke beside it: the window library with
#   that main of the tests', which the start-up smoke tests run
#   (SMOKE_EXE_PATH in the tests);
# - one GoogleTest executable per folder of TEST_GROUPS below tests/
#   (tests/common is compiled into each; tests/fixtures holds their files),
#   with the shared test main;
# - one benchmark per bench/*.cpp and, with SLOT_FUZZ, one fuzzer per fuzz/*.cpp;
# - <name>_testsupport from testsupport/ (sample data the tests, benchmarks
#   and fuzzers share), linked by all three when the folder exists.

# The named folders' files, as the program's sources.cmake lists them (a
# folder's list is SOURCES_<folder> with "/" written "_").
function(slot_sources out)
  set(result)
  foreach(dir IN LISTS ARGN)
    string(REPLACE "/" "_" key ${dir})
    if(NOT DEFINED SOURCES_${key})
      message(FATAL_ERROR "${CMAKE_CURRENT_SOURCE_DIR}/sources.cmake lists no folder ${dir}")
    endif()
    foreach(f IN LISTS SOURCES_${key})
      list(APPEND result ${CMAKE_CURRENT_SOURCE_DIR}/${f})
    endforeach()
  endforeach()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# Links each folder of a layer into the layer's own include folder.
function(slot_layer_includes target layer)
  set(inc ${CMAKE_CURRENT_BINARY_DIR}/layers/${layer})
  foreach(dir IN LISTS ARGN)
    get_filename_component(parent ${inc}/${dir} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${dir} ${inc}/${dir} SYMBOLIC)
  endforeach()
  target_include_directories(${target} PUBLIC ${inc})
endfunction()

function(slot_layer name layer)
  cmake_parse_arguments(L "" "" "DIRS;LINKS" ${ARGN})
  slot_sources(sources ${L_DIRS})
  add_library(${name}_${layer} STATIC ${sources})
  slot_layer_includes(${name}_${layer} ${layer} ${L_DIRS})
  target_link_libraries(${name}_${layer} PUBLIC ${L_LINKS})
endfunction()

# A relative include that climbs out of its folder would pass the layers by.
function(slot_check_includes)
  set(listed)
  foreach(dir IN LISTS ARGN)
    string(REPLACE "/" "_" key ${dir})
    if(DEFINED SOURCES_${key})
      list(APPEND listed ${dir})
    endif()
  endforeach()
  slot_sources(sources ${listed})
  foreach(f IN LISTS sources)
    file(STRINGS ${f} climbing REGEX "^[ \t]*#[ \t]*include[ \t]*\"\\.\\./")
    if(climbing)
      message(FATAL_ERROR "${f}: include by a path from the program folder, not \"../\"")
    endif()
  endforeach()
endfunction()

# Registers every test of a GoogleTest executable with ctest as <prefix><test>.
# The list is taken from the executable when ctest starts; listing makes no
# application and runs no test (see the test main), so it takes milliseconds,
# and its time limit is far beyond what any machine, however busy, needs:
# the default of 5 s was reached by a sanitizer build on a loaded machine.
function(slot_discover_tests target prefix)
  gtest_discover_tests(${target}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 600
    TEST_PREFIX "${prefix}"
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;SDL_AUDIODRIVER=dummy")
endfunction()

function(slot_program)
  cmake_parse_arguments(P "" "LIB;EXE;SMOKE_MAIN" "CORE_LAYERS;UI;LIBS" ${ARGN})
  slot_sources(ui_sources ${P_UI})
  list(TRANSFORM TEST_GROUPS PREPEND tests/ OUTPUT_VARIABLE test_dirs)
  slot_check_includes(${P_UI} ${test_dirs} tests/common bench fuzz testsupport)
  add_library(${P_LIB}_core INTERFACE)
  target_link_libraries(${P_LIB}_core INTERFACE ${P_CORE_LAYERS} slot_common Qt6::Core Qt6::Gui ${P_LIBS})
  add_library(${P_LIB} STATIC ${ui_sources})
  slot_layer_includes(${P_LIB} ui ${P_UI})
  target_link_libraries(${P_LIB} PUBLIC ${P_LIB}_core Qt6::Widgets Qt6::PrintSupport)

  add_executable(${P_EXE} main.cpp)
  target_link_libraries(${P_EXE} PRIVATE ${P_LIB})

  if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/data)
    add_custom_target(${P_EXE}_data ALL
      COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_CURRENT_SOURCE_DIR}/data
              ${CMAKE_CURRENT_BINARY_DIR}
      COMMENT "Copying ${P_EXE} data")
    add_dependencies(${P_EXE} ${P_EXE}_data)
  endif()

  set(support)
  if(DEFINED SOURCES_testsupport AND (SLOT_TESTS OR SLOT_BENCH OR SLOT_FUZZ))
    slot_sources(support_sources testsupport)
    add_library(${P_LIB}_testsupport STATIC ${support_sources})
    target_include_directories(${P_LIB}_testsupport PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${P_LIB}_testsupport PUBLIC ${P_LIB}_core)
    set(support ${P_LIB}_testsupport)
  endif()

  if(SLOT_TESTS AND P_SMOKE_MAIN)
    # The program as the start-up smoke tests run it: the product's start-up
    # with a main of the tests', so that the product carries no test hook.
    add_executable(${P_EXE}_smoke ${P_SMOKE_MAIN})
    target_link_libraries(${P_EXE}_smoke PRIVATE ${P_LIB} slot_testing)
    if(TARGET ${P_EXE}_data)
      add_dependencies(${P_EXE}_smoke ${P_EXE}_data)
    endif()
  endif()

  if(SLOT_TESTS)
    set(common)
    if(DEFINED SOURCES_tests_common)
      slot_sources(common tests/common)
    endif()
    foreach(group IN LISTS TEST_GROUPS)
      slot_sources(tests tests/${group})
      if(NOT tests)
        continue()
      endif()
      set(t ${P_EXE}_tests_${group})
      add_executable(${t} ${tests} ${common})
      target_include_directories(${t} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/tests)
      target_link_libraries(${t} PRIVATE ${P_LIB} ${support} slot_test_main GTest::gtest GTest::gmock
                                         Qt6::Test)
      target_compile_definitions(${t} PRIVATE
        FIXTURES_DIR="${CMAKE_CURRENT_SOURCE_DIR}/tests/fixtures"
        DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/data"
        EXE_PATH="$<TARGET_FILE:${P_EXE}>")
      add_dependencies(${t} ${P_EXE})
      if(P_SMOKE_MAIN)
        target_compile_definitions(${t} PRIVATE SMOKE_EXE_PATH="$<TARGET_FILE:${P_EXE}_smoke>")
        add_dependencies(${t} ${P_EXE}_smoke)
      endif()
      slot_discover_tests(${t} "${P_EXE}.")
    endforeach()
  endif()

  if(SLOT_BENCH)
    set(benches)
    if(DEFINED SOURCES_bench)
      slot_sources(benches bench)
    endif()
    list(FILTER benches INCLUDE REGEX "\\.cpp$")
    foreach(b IN LISTS benches)
      get_filename_component(name ${b} NAME_WE)
      add_executable(${P_EXE}_bench_${name} ${b})
      target_include_directories(${P_EXE}_bench_${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
      target_link_libraries(${P_EXE}_bench_${name} PRIVATE ${P_LIB} ${support} benchmark::benchmark)
    endforeach()
  endif()

  if(SLOT_FUZZ)
    set(fuzzers)
    if(DEFINED SOURCES_fuzz)
      slot_sources(fuzzers fuzz)
    endif()
    list(FILTER fuzzers INCLUDE REGEX "\\.cpp$")
    foreach(f IN LISTS fuzzers)
      get_filename_component(name ${f} NAME_WE)
      add_executable(${P_EXE}_fuzz_${name} ${f})
      target_include_directories(${P_EXE}_fuzz_${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
      target_compile_options(${P_EXE}_fuzz_${name} PRIVATE -fsanitize=fuzzer)
      target_link_options(${P_EXE}_fuzz_${name} PRIVATE -fsanitize=fuzzer)
      target_link_libraries(${P_EXE}_fuzz_${name} PRIVATE ${P_LIB}_core ${support} slot_testing)
    endforeach()
  endif()
endfunction()
