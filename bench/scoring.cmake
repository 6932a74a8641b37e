# Scoring and prize check runs over a million typed lines, and sorting the scored rows.
mirelk_bench(bench_scoring SOURCES ${CMAKE_CURRENT_LIST_DIR}/scoring_bench.cpp LIBS mirelk_scoring mirelk_prize)
