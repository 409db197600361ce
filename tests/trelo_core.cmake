# Trelo's engine, main-window handler logic and batch runner.
add_gtest(trelo_core_tests
  trelo/EngineTest.cpp
  trelo/EstimationTest.cpp
  trelo/HandlersTest.cpp
  trelo/LearningRatesTest.cpp
  trelo/NetworkFileTest.cpp
  trelo/ReaderTest.cpp
  trelo/TrainingResultsTest.cpp
  trelo/TrainingShortcutTest.cpp
  trelo/TrainingTest.cpp
)
target_link_libraries(trelo_core_tests PRIVATE trelo_display)

# The diagram geometry and the fitting graph's data (no Qt).
add_gtest(trelo_diagrams_tests
  trelo/ConnectionDiagramTest.cpp
  trelo/FittingDataTest.cpp
)
target_link_libraries(trelo_diagrams_tests PRIVATE trelo_diagrams)

add_gtest(trelo_batch_tests trelo/BatchTest.cpp trelo/BatchNetworkTest.cpp)
target_link_libraries(trelo_batch_tests PRIVATE trelo_display)
target_compile_definitions(trelo_batch_tests PRIVATE TRELO_BATCH="$<TARGET_FILE:trelo-batch>")
add_dependencies(trelo_batch_tests trelo-batch)
