# Zolva's optimiser engine, its main window's handler logic and zolva-batch's solve mode.
add_gtest(optimiser_tests
  optimiser/ChromosomeCodeTest.cpp
  optimiser/ConstraintMethodsTest.cpp
  optimiser/ContinuedRunTest.cpp
  optimiser/DefaultRunTest.cpp
  optimiser/GenerationLoopTest.cpp
  optimiser/GeneticOperatorsTest.cpp
  optimiser/MainWindowTest.cpp
  optimiser/ProblemFileTest.cpp
  optimiser/RefinementTest.cpp
)
target_link_libraries(optimiser_tests PRIVATE zolva_display)
target_compile_definitions(optimiser_tests PRIVATE
  EXAMPLES_DIR="${PROJECT_SOURCE_DIR}/examples"
  DEFAULT_RUNS_GOLDEN="${CMAKE_CURRENT_SOURCE_DIR}/optimiser/DefaultRuns.golden.txt"
)

add_gtest(optimiser_batch_tests optimiser/BatchTest.cpp)
target_compile_definitions(optimiser_batch_tests PRIVATE
  ZOLVA_BATCH="$<TARGET_FILE:zolva-batch>"
  EXAMPLES_DIR="${PROJECT_SOURCE_DIR}/examples"
)
add_dependencies(optimiser_batch_tests zolva-batch)
