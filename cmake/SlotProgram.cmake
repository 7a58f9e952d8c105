# slot_program(DIR_LIB <lib> EXE <exe> DIRS <source folders...> LIBS <extra libs...>)
#
# Builds one program of the suite from its folder: a static library of every
# .cpp in the listed source folders, the executable from main.cpp, data/
# copied beside the executable, and, when enabled, one GoogleTest executable
# of tests/*.cpp, one benchmark per bench/*.cpp and one fuzzer per fuzz/*.cpp.
function(slot_program)
  cmake_parse_arguments(P "" "LIB;EXE" "DIRS;LIBS" ${ARGN})
  set(sources)
  foreach(dir IN LISTS P_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS
      ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.h)
    list(APPEND sources ${found})
  endforeach()
  add_library(${P_LIB} STATIC ${sources})
  target_include_directories(${P_LIB} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${P_LIB} PUBLIC Qt6::Core Qt6::Gui Qt6::Widgets Qt6::PrintSupport ${P_LIBS})

  add_executable(${P_EXE} main.cpp)
  target_link_libraries(${P_EXE} PRIVATE ${P_LIB})

  if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/data)
    add_custom_target(${P_EXE}_data ALL
      COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_CURRENT_SOURCE_DIR}/data
              ${CMAKE_CURRENT_BINARY_DIR}
      COMMENT "Copying ${P_EXE} data")
    add_dependencies(${P_EXE} ${P_EXE}_data)
  endif()

  if(SLOT_TESTS)
    file(GLOB_RECURSE tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp
         ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.h)
    if(tests)
      add_executable(${P_EXE}_tests ${tests})
      target_link_libraries(${P_EXE}_tests PRIVATE ${P_LIB} GTest::gtest GTest::gmock)
      target_compile_definitions(${P_EXE}_tests PRIVATE
        FIXTURES_DIR="${CMAKE_CURRENT_SOURCE_DIR}/tests/fixtures"
        DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/data"
        EXE_PATH="$<TARGET_FILE:${P_EXE}>")
      add_dependencies(${P_EXE}_tests ${P_EXE})
      gtest_discover_tests(${P_EXE}_tests
        DISCOVERY_MODE PRE_TEST
        TEST_PREFIX "${P_EXE}."
        PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;SDL_AUDIODRIVER=dummy")
    endif()
  endif()

  if(SLOT_BENCH)
    file(GLOB benches CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/bench/*.cpp)
    foreach(b IN LISTS benches)
      get_filename_component(name ${b} NAME_WE)
      add_executable(${P_EXE}_bench_${name} ${b})
      target_link_libraries(${P_EXE}_bench_${name} PRIVATE ${P_LIB} benchmark::benchmark)
    endforeach()
  endif()

  if(SLOT_FUZZ)
    file(GLOB fuzzers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/*.cpp)
    foreach(f IN LISTS fuzzers)
      get_filename_component(name ${f} NAME_WE)
      add_executable(${P_EXE}_fuzz_${name} ${f})
      target_compile_options(${P_EXE}_fuzz_${name} PRIVATE -fsanitize=fuzzer)
      target_link_options(${P_EXE}_fuzz_${name} PRIVATE -fsanitize=fuzzer)
      target_link_libraries(${P_EXE}_fuzz_${name} PRIVATE ${P_LIB})
    endforeach()
  endif()
endfunction()
