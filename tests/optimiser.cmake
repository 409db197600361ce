# Zolva's optimiser engine, its main window's handler logic and zolva-batch's solve mode.
add_gtest(optimiser_tests
  optimiser/ChromosomeCodeTest.cpp
  optimiser/GeneticOperatorsTest.cpp
)
target_link_libraries(optimiser_tests PRIVATE zolva_display)
