mirelk_bench(bench_import SOURCES ${CMAKE_CURRENT_LIST_DIR}/import_bench.cpp LIBS mirelk_core)
