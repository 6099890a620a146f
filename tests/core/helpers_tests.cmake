# The controls' shared helpers, seen from inside: a test program linked with
# the library's sources. It loads the real vomex32.dll for the library's own
# resources and a second module with bitmaps of the same identifiers, for
# the lookup order.
set(helpers_bitmap_dir ${CMAKE_CURRENT_BINARY_DIR}/helpers_bitmaps)
vomex_test_pictures(helpers_bitmaps
  SCRIPT ${PROJECT_SOURCE_DIR}/tests/res/make_test_bitmaps.py ARGS lookup DIR ${helpers_bitmap_dir}
  FILES app_1.bmp app_7600.bmp other_1.bmp other_7600.bmp
  RESOURCES core/helpers_test.rc core/helpers_testres.rc
  COMMENT "Drawing the bitmap lookup test bitmaps")
add_custom_target(helpers_test_bitmaps DEPENDS ${helpers_bitmaps})

add_library(vomex_testres SHARED core/helpers_testres.c core/helpers_testres.rc)
set_target_properties(vomex_testres PROPERTIES PREFIX "")
target_include_directories(vomex_testres PRIVATE ${helpers_bitmap_dir} ${CMAKE_CURRENT_SOURCE_DIR}/core)
target_link_options(vomex_testres PRIVATE -static)
add_dependencies(vomex_testres helpers_test_bitmaps)

# Start-up reads (and may write back) WIN.INI's holiday list.
vomex_wine_test(helpers_whitebox_tests WHITEBOX SOURCES core/helpers_test.cpp
                RESOURCES core/helpers_test.rc LOCKS winini)
target_include_directories(helpers_whitebox_tests PRIVATE ${helpers_bitmap_dir} ${CMAKE_CURRENT_SOURCE_DIR}/core)
add_dependencies(helpers_whitebox_tests helpers_test_bitmaps vomex32 vomex_testres)
