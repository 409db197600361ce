add_gtest(trelo_gui_tests
  trelo_gui/QtApplication.cpp
  trelo_gui/ConnectionsWindowTest.cpp
  trelo_gui/MainWindowSafetyTest.cpp
  trelo_gui/SessionTest.cpp
  trelo_gui/TrainingCurveTest.cpp
)
target_link_libraries(trelo_gui_tests PRIVATE trelo_gui Qt6::Test)
