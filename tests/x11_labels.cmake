# Read by CTest after the discovered tests: the tests that start their own Xvfb carry the
# label x11, so a machine without X tools can leave them out (ctest -LE x11).
if(COMMAND set_tests_properties)
  set_tests_properties(X11DisplayTest.ShowsFramesAndDeliversInput PROPERTIES LABELS x11)
  set_tests_properties(QelmoX11Test.WindowRunSnapsAFrameAndQuitsWithZero
                       QelmoX11Test.ASecondInstanceRaisesTheFirstOnesWindow PROPERTIES LABELS x11)
endif()
