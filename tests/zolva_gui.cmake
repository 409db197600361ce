# Zolva's Qt windows, run offscreen with scripted dialogs.
add_gtest(zolva_gui_tests
  zolva_gui/LongRunTest.cpp
  zolva_gui/ProgressHistoryTest.cpp
  zolva_gui/SessionTest.cpp
  zolva_gui/ShortcutsTest.cpp
  zolva_gui/WarningLineTest.cpp
  zolva_gui/WindowLayoutTest.cpp
)
target_link_libraries(zolva_gui_tests PRIVATE zolva_gui Qt6::Test)
