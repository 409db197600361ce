# Trelo's engine, main-window handler logic and batch runner.
add_gtest(trelo_core_tests
  trelo/EngineTest.cpp
  trelo/EstimationTest.cpp
  trelo/HandlersTest.cpp
  trelo/ReaderTest.cpp
  trelo/TrainingTest.cpp
)
target_include_directories(trelo_core_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/trelo)
target_link_libraries(trelo_core_tests PRIVATE trelo_display)

add_gtest(trelo_batch_tests trelo/BatchTest.cpp)
target_include_directories(trelo_batch_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/trelo)
target_link_libraries(trelo_batch_tests PRIVATE trelo_display)
target_compile_definitions(trelo_batch_tests PRIVATE TRELO_BATCH="$<TARGET_FILE:trelo-batch>")
add_dependencies(trelo_batch_tests trelo-batch)
