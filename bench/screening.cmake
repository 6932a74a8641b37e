# The big screening jobs (expansion, full-compound filter, reduction, water,
# export), each beside a plain memcpy of its output bytes, and a run that fills
# every list for the peak-memory measurement.
mirelk_bench(bench_screening SOURCES ${CMAKE_CURRENT_LIST_DIR}/screening_bench.cpp LIBS mirelk_screening)
