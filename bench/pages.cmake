# The scoring and prize check pages' handlers in the real window, offscreen:
# typing into a long input area, scoring or checking a pasted input up to the
# list's first screen, and a header click over a million scored rows.
# The window is built only with MIRELK_GUI.
if(TARGET mirelk_ui)
  mirelk_bench(bench_pages SOURCES ${CMAKE_CURRENT_LIST_DIR}/pages_bench.cpp LIBS mirelk_ui)
endif()
