#!/bin/sh
# Compiler launcher of the launcher's code: runs the compiler with SOURCE_DATE_EPOCH taken
# from the build's date stamp (cmake/source_date.cmake), so that GCC's __DATE__ is the date
# of the commit being built, not the day of the compile.
# Usage: with_source_date.sh STAMP COMPILER ARGS...
stamp=$1
shift
SOURCE_DATE_EPOCH=$(cat "$stamp") || exit 1
export SOURCE_DATE_EPOCH
exec "$@"
