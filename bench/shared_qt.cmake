# The Escape poll of a long run (needs the Qt elements, built with WITH_GUI).
if(TARGET qt_elements)
  add_executable(long_run_bench LongRunBench.cpp)
  target_link_libraries(long_run_bench PRIVATE qt_elements benchmark::benchmark)
endif()
