# Windows services on Linux, registry.ini and the default error handler.
grv_add_test(test_services SOURCES test_services.cpp)
grv_add_test(test_registry SOURCES test_registry.cpp)
grv_add_test(test_error_handler SOURCES test_error_handler.cpp)
grv_add_test(test_services_dialogs SOURCES test_services_dialogs.cpp)
