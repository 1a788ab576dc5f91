# The small widgets the forms need that Qt lacks, driven offscreen.
grv_add_test(test_widgets SOURCES test_widgets.cpp LIBS platform)
