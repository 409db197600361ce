# Trelo's training speed against a plain loop of the same arithmetic.
add_executable(trelo_bench TreloTraining.cpp)
target_link_libraries(trelo_bench PRIVATE trelo_display benchmark::benchmark)
