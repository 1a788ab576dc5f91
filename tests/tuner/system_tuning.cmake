# System tuning page tests
grv_add_test(test_system_tuning SOURCES test_system_tuning.cpp LIBS tuner_core)
