#!/bin/sh
# scripts/tests-passed judges the logs that real ctest runs write: what ctest prints, plain and
# --verbose (as the soak keeps it), and its --output-log (as the Debian package's build keeps
# it). A run whose tests all passed passes; one with a test skipped (by its exit status, or by
# its output as GoogleTest's are), a test failed, or no test selected, fails.
#   tests-passed-judges-logs.sh CMAKE CTEST TESTS_PASSED
set -eu
cmake=$1
ctest=$2
judge=$3

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cat >"$scratch/CMakeLists.txt" <<'PROJECT'
cmake_minimum_required(VERSION 3.25)
project(judged NONE)
enable_testing()
add_test(NAME passes COMMAND sh -c "exit 0")
add_test(NAME skips COMMAND sh -c "exit 77")
add_test(NAME skips_by_output COMMAND sh -c "echo '[  SKIPPED ] Suite.Case'")
add_test(NAME fails COMMAND sh -c "exit 1")
set_tests_properties(passes PROPERTIES LABELS pass)
set_tests_properties(skips PROPERTIES LABELS skip SKIP_RETURN_CODE 77)
set_tests_properties(skips_by_output PROPERTIES LABELS skip_by_output
  SKIP_REGULAR_EXPRESSION "\\[  SKIPPED \\]")
set_tests_properties(fails PROPERTIES LABELS fail)
PROJECT
"$cmake" -S "$scratch" -B "$scratch/build" >/dev/null

status=0
# the labels a run selects, and whether the judge must pass it
for case in "pass yes" "pass|skip no" "pass|skip_by_output no" "pass|fail no" "nothing no"; do
  set -- $case
  "$ctest" --test-dir "$scratch/build" -L "^($1)\$" --output-log "$scratch/output-log" \
    >"$scratch/printed" 2>&1 || true
  "$ctest" --test-dir "$scratch/build" -L "^($1)\$" --verbose >"$scratch/verbose" 2>&1 || true
  for log in printed output-log verbose; do
    verdict=no
    sh "$judge" "$scratch/$log" 2>/dev/null && verdict=yes
    if [ "$verdict" != "$2" ]; then
      echo "FAIL: a run of the tests labelled $1 ($log): passed $verdict, expected $2"
      sed 's/^/  | /' "$scratch/$log"
      status=1
    fi
  done
done
exit $status
