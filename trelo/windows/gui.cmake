# Trelo's Qt windows. The diagram geometry and the graph data are plain C++ (trelo_diagrams);
# every window class lives in trelo_gui, so the program and the tests link the same code.
add_library(trelo_diagrams STATIC
  ${CMAKE_CURRENT_LIST_DIR}/ConnectionDiagram.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FittingData.cpp
)
target_include_directories(trelo_diagrams PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(trelo_diagrams PUBLIC platform)
