# Tests of TVyEdit and of the Qt window elements (run offscreen).
add_gtest(shared_qt_tests
  shared_qt/LongRunTest.cpp
  shared_qt/MenuShortcutsTest.cpp
  shared_qt/QtElementsTest.cpp
  shared_qt/QtMemoTest.cpp
  shared_qt/TVyEditTest.cpp
  shared_qt/WindowPlacementTest.cpp
)
target_link_libraries(shared_qt_tests PRIVATE qt_elements vyedit Qt6::Widgets Qt6::Test)
