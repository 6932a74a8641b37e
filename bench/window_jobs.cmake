# The window's long jobs as a player meets them, offscreen: a million pasted,
# imported, scored or checked lines and a start-up with a 100 MB history, each
# with the longest stretch in which the window's event loop did not run.
# The window is built only with MIRELK_GUI.
if(TARGET mirelk_ui)
  mirelk_bench(bench_window_jobs SOURCES ${CMAKE_CURRENT_LIST_DIR}/window_jobs_bench.cpp LIBS mirelk_ui Qt6::Test)
  # The download benchmark serves its history from the update server in a
  # process of its own, so the server's memory is not counted as the window's.
  if(TARGET mirelk-update-server)
    target_compile_definitions(bench_window_jobs PRIVATE MIRELK_UPDATE_SERVER="$<TARGET_FILE:mirelk-update-server>")
    add_dependencies(bench_window_jobs mirelk-update-server)
  endif()
endif()
