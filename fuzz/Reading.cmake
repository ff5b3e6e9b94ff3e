# The reading file reader's fuzz target, built beside the others in fuzz/:
#   cmake --build build-fuzz --target fuzz_reading
#   build-fuzz/fuzz/fuzz_reading -max_total_time=300 fuzz/corpus/reading
add_executable(fuzz_reading ${CMAKE_CURRENT_LIST_DIR}/fuzz_reading.cpp)
target_link_libraries(fuzz_reading PRIVATE quorvane_core)
target_compile_options(fuzz_reading PRIVATE -fsanitize=fuzzer)
target_link_options(fuzz_reading PRIVATE -fsanitize=fuzzer)
set_target_properties(fuzz_reading PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
