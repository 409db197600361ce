# Zolva's expression engine and zolva-batch's expression modes.
add_gtest(expression_tests
  expression/TokeniserTest.cpp
  expression/ConversionTest.cpp
  expression/EvaluationTest.cpp
  expression/FormulaWarningsTest.cpp
  expression/RandomFormulaTest.cpp
  expression/BatchTest.cpp
)
target_link_libraries(expression_tests PRIVATE zolva_expression platform)
target_compile_definitions(expression_tests PRIVATE ZOLVA_BATCH="$<TARGET_FILE:zolva-batch>")
add_dependencies(expression_tests zolva-batch)
