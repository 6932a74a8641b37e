# What the chart pages compute at each paint: a histogram over the widest window
# and a 30-row trend, on the bundled history.
mirelk_bench(bench_charts SOURCES ${CMAKE_CURRENT_LIST_DIR}/charts_bench.cpp LIBS mirelk_core)
