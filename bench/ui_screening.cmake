# The compound screening page's handlers in the real window, offscreen: a ball
# click at the largest selection, "过滤全复式" until the list shows its rows, and
# one screen of result rows at the end of 2,833,600.
# The window is built only with MIRELK_GUI.
if(TARGET mirelk_ui)
  mirelk_bench(bench_ui_screening SOURCES ${CMAKE_CURRENT_LIST_DIR}/ui_screening_bench.cpp LIBS mirelk_ui Qt6::Test)
endif()
