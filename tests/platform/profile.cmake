# Profile files: the line model, encodings, atomic writes and their failures.
grv_add_test(test_profile_file SOURCES test_profile_file.cpp LIBS platform)
grv_add_test(test_atomic_file SOURCES test_atomic_file.cpp LIBS platform)
