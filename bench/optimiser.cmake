# Generations per second of Zolva's optimiser against a plain generation, and a whole Solve.
add_executable(optimiser_bench OptimiserBench.cpp)
target_link_libraries(optimiser_bench PRIVATE zolva_handlers benchmark::benchmark)

# The robust search against the genetic algorithm at the same number of function evaluations.
add_executable(robust_bench RobustBench.cpp)
target_link_libraries(robust_bench PRIVATE zolva_handlers benchmark::benchmark)
