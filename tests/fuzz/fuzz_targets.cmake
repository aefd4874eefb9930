# The fuzz targets: one per reader, each an entry point in libFuzzer's shape. In a clang build with
# VARNO_FUZZ=ON they link libFuzzer and are coverage-guided (scripts/fuzz.sh runs them); in any
# other build they link the plain driver, which replays the target's corpus and a fixed-seed run of
# mutations, and CTest runs them for a bounded number of inputs.
set(VARNO_FUZZ_DIR ${CMAKE_SOURCE_DIR}/tests/fuzz)

# The pieces every target shares (its failure report and, outside libFuzzer, the replaying driver),
# compiled once for all of them.
add_library(varno_fuzz_driver OBJECT ${VARNO_FUZZ_DIR}/fuzz_support.cpp)
if(NOT VARNO_FUZZ)
  target_sources(varno_fuzz_driver PRIVATE ${VARNO_FUZZ_DIR}/replay_main.cpp)
endif()
target_include_directories(varno_fuzz_driver PRIVATE ${CMAKE_SOURCE_DIR}/tests)

# name, source, libraries, the plain driver's number of mutated inputs (a return file's read costs
# what a thousand letters' do), then definitions.
function(varno_fuzz_target name source libraries mutations)
  add_executable(fuzz_${name} ${VARNO_FUZZ_DIR}/${source})
  target_include_directories(fuzz_${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(fuzz_${name} PRIVATE varno_fuzz_driver ${libraries})
  target_compile_definitions(fuzz_${name} PRIVATE ${ARGN})
  if(VARNO_FUZZ)
    target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
  else()
    add_test(NAME fuzz_${name} COMMAND fuzz_${name} --mutations ${mutations} --seed 20251217
      ${VARNO_FUZZ_DIR}/corpus/${name})
    set_tests_properties(fuzz_${name} PROPERTIES TIMEOUT 300)
  endif()
  add_dependencies(varno_fuzz_targets fuzz_${name})
endfunction()

add_custom_target(varno_fuzz_targets)
varno_fuzz_target(rtf rtf_target.cpp varno_platform_ui 4000)
varno_fuzz_target(ini ini_target.cpp varno_platform_ini 4000)
varno_fuzz_target(letter_template letter_template_target.cpp varno_product 2000)
foreach(edition taborn mirest)
  if(edition STREQUAL "taborn")
    set(number 1)
  else()
    set(number 2)
  endif()
  varno_fuzz_target(${edition}_this_year return_file_target.cpp varno_test_support 200 VARNO_FUZZ_EDITION=${number}
    VARNO_FUZZ_LAST_YEAR=0)
  varno_fuzz_target(${edition}_last_year return_file_target.cpp varno_test_support 200 VARNO_FUZZ_EDITION=${number}
    VARNO_FUZZ_LAST_YEAR=1)
endforeach()

# The seeds of the corpora are files the programs write: `fuzz_seeds <corpus folder>` writes them anew.
add_executable(fuzz_seeds ${VARNO_FUZZ_DIR}/write_seeds.cpp ${CMAKE_SOURCE_DIR}/tests/individual/file/individual_file_fixture.cpp)
target_link_libraries(fuzz_seeds PRIVATE varno_test_support)

# The older product's dBASE tables, read through shapelib by the superseded conversion. Each input also
# fills the conversion window's company list in a started program (a table of many companies among
# the seeds), which costs what a return file's read does, so the plain driver tries few of them.
varno_fuzz_target(dbase dbase_target.cpp varno_test_support 60)
# The older layouts' readers: the corporate old and oldest layouts, the individual older and last
# year's layouts (the individual reader's mode is the input's first byte).
varno_fuzz_target(taborn_old_layout older_reader_target.cpp varno_test_support 200 VARNO_FUZZ_OLDER=1)
varno_fuzz_target(taborn_oldest_layout older_reader_target.cpp varno_test_support 200 VARNO_FUZZ_OLDER=2)
varno_fuzz_target(mirest_older_layout older_reader_target.cpp varno_test_support 200 VARNO_FUZZ_OLDER=3)
varno_fuzz_target(mirest_last_year_layout older_reader_target.cpp varno_test_support 200 VARNO_FUZZ_OLDER=4)
