# Every fuzz target runs in CTest: its seed corpus, then a fixed number of inputs from a fixed seed, in a
# clang build of its own inside this build folder, made once by the fuzz.build fixture.
include(${CMAKE_CURRENT_LIST_DIR}/targets.cmake)

set(TAVOLIN_FUZZ_RUNS 3000 CACHE STRING "Inputs that each fuzz target runs in CTest beyond its corpus")
set(_fuzz_dir ${CMAKE_BINARY_DIR}/fuzz-clang)
add_test(NAME fuzz.build COMMAND ${CMAKE_SOURCE_DIR}/scripts/fuzz --build)
set_tests_properties(fuzz.build PROPERTIES FIXTURES_SETUP fuzzbuild TIMEOUT 3000 LABELS fuzz
                     ENVIRONMENT "TAVOLIN_FUZZ_BUILD=${_fuzz_dir}")
foreach(_target ${TAVOLIN_FUZZ_TARGETS})
  add_test(NAME fuzz.${_target} COMMAND ${CMAKE_SOURCE_DIR}/scripts/fuzz --check ${_target} ${TAVOLIN_FUZZ_RUNS})
  set_tests_properties(fuzz.${_target} PROPERTIES FIXTURES_REQUIRED fuzzbuild TIMEOUT 600 LABELS fuzz
                       ENVIRONMENT "TAVOLIN_FUZZ_BUILD=${_fuzz_dir}")
endforeach()

# The sheet view's drawing under the same sanitizers: its tests with hostile and edge label stocks and
# long sheets, run from the test program of that clang build (a report there ends the run).
add_test(NAME sanitizer.sheetview
         COMMAND ${_fuzz_dir}/tests/app_tests
                 --gtest_filter=Stocks/HostileStock.*:Stocks/AcceptedStock.*:Units/LongSheetNavigation.*:Users/ViewNavigation.*:SheetView.*:SheetViewLimits.*:Rulers.*:Digits/RulerNumbers.*)
set_tests_properties(sanitizer.sheetview PROPERTIES FIXTURES_REQUIRED fuzzbuild TIMEOUT 900 LABELS fuzz
                     ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ASAN_OPTIONS=detect_leaks=0;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
