# The ticket input box in a window, offscreen: a million lines set, pasted
# through the clipboard, a keystroke among them, and the memory they take,
# beside the plain text edit it replaced.
# The window is built only with MIRELK_GUI.
if(TARGET mirelk_ui)
  mirelk_bench(bench_ticket_edit SOURCES ${CMAKE_CURRENT_LIST_DIR}/ticket_edit_bench.cpp LIBS mirelk_ui)
endif()
