# Trelo's Qt windows: every window class lives in trelo_gui, so the program and the tests link
# the same code.
add_library(trelo_gui STATIC
  ${CMAKE_CURRENT_LIST_DIR}/ExportProblemDialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ImportDialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ResponsePicture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScreenshotSession.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TCurve.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TDisplay.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TDraw.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TGraph.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TResponse.cpp
  ${CMAKE_CURRENT_LIST_DIR}/THelp.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TreloWindows.cpp
)
target_link_libraries(trelo_gui PUBLIC trelo_handlers qt_elements vyedit
  Qt6::Widgets Qt6::Charts)

add_executable(trelo ${CMAKE_CURRENT_LIST_DIR}/main.cpp)
target_link_libraries(trelo PRIVATE trelo_gui)
