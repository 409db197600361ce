if(WITH_GUI)
  add_gtest(trelo_diagrams_tests
    trelo_gui/ConnectionDiagramTest.cpp
    trelo_gui/FittingDataTest.cpp
  )
  target_link_libraries(trelo_diagrams_tests PRIVATE trelo_diagrams)
endif()
