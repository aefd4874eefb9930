# The fuzz targets: one per reader, each an entry point in libFuzzer's shape. In a clang build with
# VARNO_FUZZ=ON each target is a program that links libFuzzer and is coverage-guided
# (scripts/fuzz.sh runs them). In any other build all targets go into one program, fuzz_replay, whose
# plain driver replays a target's corpus and a fixed-seed run of mutations; CTest runs it once per
# target for a bounded number of inputs. One program, because each sanitized program that links the
# product takes some 150 MB of disk, a dozen of them more than the CI machine has to spare.
set(VARNO_FUZZ_DIR ${CMAKE_SOURCE_DIR}/tests/fuzz)

# The failure report every target shares, compiled once for all of them.
add_library(varno_fuzz_driver OBJECT ${VARNO_FUZZ_DIR}/fuzz_support.cpp)
target_include_directories(varno_fuzz_driver PRIVATE ${CMAKE_SOURCE_DIR}/tests)
if(NOT VARNO_FUZZ)
  add_executable(fuzz_replay ${VARNO_FUZZ_DIR}/replay_main.cpp ${CMAKE_BINARY_DIR}/fuzz_replay_targets.cpp)
  target_include_directories(fuzz_replay PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(fuzz_replay PRIVATE varno_fuzz_driver)
endif()

# name, source, libraries, the plain driver's number of mutated inputs (a return file's read costs
# what a thousand letters' do), then definitions. In the replaying program a target's entry point
# and tokens are compiled under names of their own (fuzz_replay_targets.cpp lists them), so that
# the targets' sources stay what libFuzzer builds.
function(varno_fuzz_target name source libraries mutations)
  if(VARNO_FUZZ)
    add_executable(fuzz_${name} ${VARNO_FUZZ_DIR}/${source})
    target_link_libraries(fuzz_${name} PRIVATE varno_fuzz_driver ${libraries})
    target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
    add_dependencies(varno_fuzz_targets fuzz_${name})
  else()
    add_library(fuzz_${name} OBJECT ${VARNO_FUZZ_DIR}/${source})
    target_link_libraries(fuzz_${name} PRIVATE ${libraries})
    target_compile_definitions(fuzz_${name} PRIVATE LLVMFuzzerTestOneInput=VarnoFuzzEntry_${name}
      kTokens=kTokens_${name} kTokenCount=kTokenCount_${name})
    target_link_libraries(fuzz_replay PRIVATE fuzz_${name} ${libraries})
    set_property(GLOBAL APPEND PROPERTY VARNO_FUZZ_REPLAY_NAMES ${name})
    add_test(NAME fuzz_${name} COMMAND fuzz_replay ${name} --mutations ${mutations} --seed 20251217
      ${VARNO_FUZZ_DIR}/corpus/${name})
    set_tests_properties(fuzz_${name} PROPERTIES TIMEOUT 300)
  endif()
  target_include_directories(fuzz_${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_compile_definitions(fuzz_${name} PRIVATE ${ARGN})
endfunction()

# The replaying program's list of its targets, written from the targets declared above.
function(varno_write_replay_targets)
  get_property(names GLOBAL PROPERTY VARNO_FUZZ_REPLAY_NAMES)
  set(VARNO_FUZZ_DECLARATIONS "")
  set(VARNO_FUZZ_ROWS "")
  foreach(name ${names})
    string(APPEND VARNO_FUZZ_DECLARATIONS
      "extern \"C\" int VarnoFuzzEntry_${name}(const std::uint8_t* data, std::size_t size);\n"
      "namespace varno::fuzz {\nextern const std::string_view kTokens_${name}[];\n"
      "extern const std::size_t kTokenCount_${name};\n}  // namespace varno::fuzz\n")
    string(APPEND VARNO_FUZZ_ROWS "    {\"${name}\", VarnoFuzzEntry_${name}, varno::fuzz::kTokens_${name}, "
      "&varno::fuzz::kTokenCount_${name}},\n")
  endforeach()
  configure_file(${VARNO_FUZZ_DIR}/replay_targets.cpp.in ${CMAKE_BINARY_DIR}/fuzz_replay_targets.cpp @ONLY)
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

if(NOT VARNO_FUZZ)
  varno_write_replay_targets()
endif()
