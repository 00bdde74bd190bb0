#!/bin/sh
# Every value-parameterised test prints its case readably: a parameter that
# GoogleTest can only show as "N-byte object <...>" needs a PrintTo beside its
# struct (tests/support/CaseFields.h prints the fields by name).
# Usage: check_param_printing.sh TEST_PROGRAM...
status=0
for program in "$@"; do
  if ! list=$("$program" --gtest_list_tests); then
    echo "$program --gtest_list_tests failed"
    status=1
    continue
  fi
  dumps=$(printf '%s\n' "$list" | awk '/^[^ ]/ { suite = $1 } /GetParam\(\) = [0-9]+-byte object/ { print suite $1 }')
  if [ -n "$dumps" ]; then
    echo "$(basename "$program"): parameters printed as bytes (give their struct a PrintTo):"
    printf '  %s\n' $dumps
    status=1
  fi
done
[ $status -eq 0 ] && echo "every test parameter prints readably"
exit $status
