# The input box's text store over a million ticket lines: replacing the whole
# text, a keystroke in the middle, and a paste of a million lines.
mirelk_bench(bench_line_store SOURCES ${CMAKE_CURRENT_LIST_DIR}/line_store_bench.cpp LIBS mirelk_scoring)
