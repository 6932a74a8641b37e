# Replay of a million tickets over the whole bundled history: the bit-sliced
# count on one thread and on all, beside the plain one-pair-at-a-time loop.
mirelk_bench(bench_replay SOURCES ${CMAKE_CURRENT_LIST_DIR}/replay_bench.cpp LIBS mirelk_replay)
