# Zolva's Qt windows (library zolva_gui, shared by the program and the tests) and the program.
add_library(zolva_gui STATIC
  ${CMAKE_CURRENT_LIST_DIR}/DisplayControls.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EquationWindow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HelpWindow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HistoryWindow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LandscapePicture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LandscapeWindow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Placement.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ProgressWindow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QtDisplayElements.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ResultCopy.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScreenshotSession.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TDisplay.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WarningLine.cpp
)
target_link_libraries(zolva_gui PUBLIC zolva_handlers qt_elements vyedit Qt6::Widgets Qt6::Charts)
# Qt's "slots", "signals" and "emit" are macros that would clash with plain C++ names in the
# engines' headers; Qt code here needs none of them.
target_compile_definitions(zolva_gui PUBLIC QT_NO_KEYWORDS)

add_executable(zolva ${CMAKE_CURRENT_LIST_DIR}/main.cpp)
target_link_libraries(zolva PRIVATE zolva_gui)
