# What the undo steps of ten thousand ball clicks on the screening page cost in
# memory (the page in the real workspace, offscreen), reported in bytes.
# The window is built only with MIRELK_GUI.
if(TARGET mirelk_ui)
  mirelk_bench(bench_undo SOURCES ${CMAKE_CURRENT_LIST_DIR}/undo_bench.cpp LIBS mirelk_ui Qt6::Test)
endif()
