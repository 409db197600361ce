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
