# Date arithmetic, date lists and the month page: no window code, built into
# the DLL and natively. The native builds take the clock from the C library.
set(VOMEX_DATES_PURE_SOURCES
  src/dates/datecore.cpp
  src/dates/holidays.cpp
  src/dates/monthpage.cpp
  src/dates/gshedlayout.cpp
  src/dates/gshedkeys.cpp
)
if(NOT VOMEX_WIN32)
  list(APPEND VOMEX_DATES_PURE_SOURCES src/dates/hostclock.cpp)
endif()

set(VOMEX_DATES_WIN32_SOURCES
  src/dates/systemclock.cpp
  src/dates/holidayprofile.cpp
)
