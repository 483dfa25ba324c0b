#!/bin/bash
# Installs, builds and runs every test twice: in the normal build (build/)
# and built with AddressSanitizer and UndefinedBehaviorSanitizer
# (build-asan/, -DPELLARD_SANITIZE=ON; any report fails its test). ctest
# gives each test a process of its own, so the normal build's test binary
# also runs whole in one process, in an order shuffled by a seed it prints
# (run it again with that seed to see the same order); the standard error
# of that run, where every message box the tests make the converters show
# is a line ("[QUORVEX] ...", "[PELLARD from Quillfen] ...", "[pellard]
# ..."), goes to build/shuffled-stderr.txt, and when the run fails it is
# printed without those lines. Every ctest test has a time limit
# (tests/CMakeLists.txt), and the shuffled run one of its own, several times
# what it takes whole: a test that waits fails in minutes. Fails when any
# run fails.
set -eu
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh

status=0
echo "== tests, normal build"
(cd build && ctest --output-on-failure -j"$(nproc)") || status=1

seed=$((RANDOM + 1))
shuffled_limit=2400
echo "== every test in one process, shuffled: build/tests/unit_tests --gtest_shuffle --gtest_random_seed=$seed"
stderr_file=build/shuffled-stderr.txt
shuffled=0
timeout --kill-after=60 "$shuffled_limit" build/tests/unit_tests --gtest_shuffle --gtest_random_seed="$seed" \
  --gtest_brief=1 2>"$stderr_file" || shuffled=$?
if [ "$shuffled" -ne 0 ]; then
  status=1
  if [ "$shuffled" -eq 124 ] || [ "$shuffled" -eq 137 ]; then
    echo "== it did not end within ${shuffled_limit} s and was stopped"
  fi
  echo "== its standard error without the message boxes' lines (all of it in $stderr_file):"
  grep -v -e '^\[QUORVEX\] ' -e '^\[PELLARD from Quillfen\] ' -e '^\[pellard\] ' "$stderr_file" || true
fi

echo "== tests, AddressSanitizer and UndefinedBehaviorSanitizer build"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPELLARD_SANITIZE=ON >/dev/null
cmake --build build-asan -j"$(nproc)"
(cd build-asan && ctest --output-on-failure -j"$(nproc)") || status=1
exit $status
