# Trelo's training speed against a plain loop of the same arithmetic.
add_executable(trelo_bench TreloTraining.cpp)
target_link_libraries(trelo_bench PRIVATE trelo_handlers benchmark::benchmark)

# What the live training curve costs a run (needs the Qt windows, built with WITH_GUI).
if(TARGET trelo_gui)
  add_executable(trelo_curve_bench TreloCurveBench.cpp)
  target_link_libraries(trelo_curve_bench PRIVATE trelo_gui benchmark::benchmark)
endif()

# Reading a large table file for Import Data, and its preview.
add_executable(trelo_table_bench TreloTableBench.cpp)
target_link_libraries(trelo_table_bench PRIVATE trelo_table benchmark::benchmark)

# One redraw of Graph > Response for a 30-40-2 network (needs the Qt windows).
if(TARGET trelo_gui)
  add_executable(trelo_response_bench TreloResponseBench.cpp)
  target_link_libraries(trelo_response_bench PRIVATE trelo_gui benchmark::benchmark)
endif()
