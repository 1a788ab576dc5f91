# The system tuning page, added to tuner_core, with its icons.
target_sources(tuner_core PRIVATE system_tuning.h system_tuning.cpp)
qt_add_resources(tuner_core system_tuning_icons
    PREFIX /system
    BASE icons/system
    FILES
        icons/system/delete.svg
        icons/system/document.svg
        icons/system/info.svg
        icons/system/note.svg
        icons/system/program.svg
)
