#!/bin/sh
# configure-without-tests.sh: configures the game as a distribution would, with the tests off and
# GoogleTest and Google Benchmark out of reach, and checks the game is still there to build.
# SPDX-FileCopyrightText: 2026 The Ippodrom developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Usage: configure-without-tests.sh SOURCE_DIR GENERATOR
set -eu
source=$1 generator=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# Configuring and generating is enough: a find_package(... REQUIRED) of either fails the configure,
# and a link to one of their targets fails the generate.
cmake -S "$source" -B "$out/build" -G "$generator" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF \
    -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON >"$out/log" 2>&1 ||
    { cat "$out/log" >&2; fail "the configure without the tests failed"; }
# CMake says which variables given on its command line nothing read: no find_package looked for either.
for package in GTest benchmark; do
    sed -n '/Manually-specified variables were not used/,/^--/p' "$out/log" | grep -q "CMAKE_DISABLE_FIND_PACKAGE_$package\$" ||
        fail "the build without tests still looks for $package"
done
cmake --build "$out/build" --target help >"$out/targets" 2>&1 || { cat "$out/targets" >&2; fail "no target list"; }
# Make lists "... ippodrom", Ninja "ippodrom: phony".
listed() { grep -Eq "(^|[ ./])$1(: phony)?\$" "$out/targets"; }
listed ippodrom || fail "the game is not among the targets"
for target in game_tests race_bench pictures_test; do
    ! listed "$target" || fail "$target is built though the tests are off"
done
echo "configured without GoogleTest and Google Benchmark; the game is there to build"
