mirelk_bench(bench_wheels SOURCES ${CMAKE_CURRENT_LIST_DIR}/wheels_bench.cpp LIBS mirelk_screening)
