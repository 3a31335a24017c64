# Run by the build (cmake -P) before the launcher's code is compiled: writes the build date,
# as SOURCE_DATE_EPOCH seconds, into the stamp file KQ_STAMP, and only when it changes, so
# that what depends on the stamp is rebuilt exactly when the date moves.
# The date is the caller's SOURCE_DATE_EPOCH when set, else the commit date of HEAD in
# KQ_SOURCE_DIR (as tools/package dates the kit), else a fixed date: never the clock.
if(NOT "$ENV{SOURCE_DATE_EPOCH}" STREQUAL "")
  set(epoch "$ENV{SOURCE_DATE_EPOCH}")
  set(from "SOURCE_DATE_EPOCH")
else()
  execute_process(COMMAND git log -1 --format=%ct
    WORKING_DIRECTORY "${KQ_SOURCE_DIR}"
    OUTPUT_VARIABLE epoch RESULT_VARIABLE result ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE)
  set(from "the commit date of HEAD")
  if(NOT result EQUAL 0 OR NOT epoch MATCHES "^[0-9]+$")
    set(epoch 946728000)  # 2000-01-01 12:00:00 UTC, tools/package's date without a commit
    set(from "no commit to date from")
  endif()
endif()
if(NOT epoch MATCHES "^[0-9]+$")
  message(FATAL_ERROR "SOURCE_DATE_EPOCH=${epoch} is not a number of seconds")
endif()

if(EXISTS "${KQ_STAMP}")
  file(READ "${KQ_STAMP}" old)
  if(old STREQUAL epoch)
    return()
  endif()
endif()
file(WRITE "${KQ_STAMP}" "${epoch}")
set(ENV{SOURCE_DATE_EPOCH} "${epoch}")  # string(TIMESTAMP) then formats this date
string(TIMESTAMP shown "%Y-%m-%d" UTC)
message(STATUS "build date ${shown} (${from})")
