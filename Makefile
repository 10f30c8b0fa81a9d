# Makefile: the README's two commands (run, test) and a few helpers; the build itself is CMake.
# SPDX-FileCopyrightText: 2026 The Ippodrom developers
# SPDX-License-Identifier: GPL-3.0-or-later
BUILD ?= build
SANITIZE_BUILD ?= build-sanitize
JOBS ?= $(shell nproc)
# The tests mostly wait (on Xvfb, Weston, a screen reader, the 200 ms clock), so ctest runs four
# more of them at once than there are cores.
TEST_JOBS ?= $(shell echo $$(( $(JOBS) + 4 )))
# The Orca tests that may run at once, one over the cores and three at most: beside the rest of the
# suite, more Orcas than that starve each other on any machine (window/tests/CMakeLists.txt says why).
ORCA_AT_ONCE ?= $(shell n=$$(( $(JOBS) + 1 )); echo $$(( n < 3 ? n : 3 )))
# Ninja for a new build folder (a folder made with another generator keeps it): one line a step.
export CMAKE_GENERATOR ?= Ninja

.PHONY: deps deps-game configure build run test test-sanitize sanitizer-build sanitizer-tests bench pictures clean

# Installs only what is missing, so a machine that has everything asks nothing of apt; prints
# the step's time on its own line. `make run` needs only the game's part of the list.
deps:
	@tools/install-packages all
deps-game:
	@tools/install-packages game

# Qt's tools (moc, rcc, lrelease) warn at every step where the locale's character set is not UTF-8
# (no locale set, or one that is not generated); C.UTF-8 is on every Debian. The game and the tests
# keep the locale they are given.
utf8 := $(if $(filter UTF-8,$(shell locale charmap 2>/dev/null)),,LC_ALL=C.UTF-8)

# Warnings stop the build only where we develop and test: `make test` (and so CI) turns -Werror on,
# `make run` leaves the build folder's choice as it is (off in a fresh one).
WERROR ?=
werror = $(if $(WERROR),-DIPPODROM_WERROR=$(WERROR))

configure: deps
	@$(utf8) cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON $(werror) --log-level=WARNING

build: configure
	@start=$$(date +%s); $(utf8) cmake --build $(BUILD) -j $(JOBS) && echo "build: $$(($$(date +%s) - start)) s"

# The game alone: no test, benchmark, fuzzer or drawing program is built first. A new build folder
# leaves the tests out, so their packages are not needed; one that has them keeps them.
run: deps-game
	@$(utf8) cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(if $(wildcard $(BUILD)/CMakeCache.txt),,-DBUILD_TESTING=OFF) \
	    $(werror) --log-level=WARNING
	@start=$$(date +%s); $(utf8) cmake --build $(BUILD) -j $(JOBS) --target ippodrom && echo "build: $$(($$(date +%s) - start)) s"
	$(BUILD)/window/ippodrom

# Every test: the whole build, then one build under AddressSanitizer and UBSan (at -O1, which is
# enough for them and quick to compile, with -g1: the line tables their reports need, a quarter
# less compiling than -g) of the rules' tests and of a whole game played through the
# window (and the window's monkey test). The tests mostly wait, so the sanitizer build runs beside
# them, niced, into a log that is shown when it fails; either failing fails the run.
sanitize_log = $(BUILD)/sanitizer-build.log
test: WERROR = ON
test: build
	@$(MAKE) --no-print-directory sanitizer-build NICE="nice -n 10" >$(sanitize_log) 2>&1 & sanitize=$$!; \
	printf '{"version": {"major": 1, "minor": 0}, "local": [{"orca": [{"id": "0", "slots": %d}]}]}\n' \
	    $(ORCA_AT_ONCE) >$(abspath $(BUILD))/test-resources.json; \
	start=$$(date +%s); ctest --test-dir $(BUILD) --output-on-failure -j $(TEST_JOBS) --resource-spec-file $(abspath $(BUILD))/test-resources.json \
	    && echo "tests: $$(($$(date +%s) - start)) s"; tests=$$?; \
	wait $$sanitize && grep '^sanitizer build: ' $(sanitize_log) \
	    || { built=$$?; cat $(sanitize_log); echo "sanitizer build failed (log $(sanitize_log))"; exit $$built; }; \
	exit $$tests
	@$(MAKE) --no-print-directory sanitizer-tests

test-sanitize: sanitizer-build
	@$(MAKE) --no-print-directory sanitizer-tests

sanitized_tests = game_tests scene_tests window_play_tests
NICE ?=
sanitizer-build:
	@start=$$(date +%s); \
	$(utf8) $(NICE) cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DIPPODROM_SANITIZE=ON -DIPPODROM_WERROR=ON \
	    "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1 -DNDEBUG" --log-level=WARNING \
	&& $(utf8) $(NICE) cmake --build $(SANITIZE_BUILD) -j $(JOBS) --target $(sanitized_tests) \
	&& echo "sanitizer build: $$(($$(date +%s) - start)) s"

sanitizer-tests:
	@start=$$(date +%s); ctest --test-dir $(SANITIZE_BUILD) --output-on-failure -j $(TEST_JOBS) -L '^(rules|scene|sanitized)$$' \
	    && echo "sanitizer tests: $$(($$(date +%s) - start)) s"

# Every figure, then the four ratios the game is judged by (callgrind's instruction counts) together.
bench: build
	$(BUILD)/bench/startup_bench | tee $(BUILD)/bench.log
	QT_QPA_PLATFORM=offscreen $(BUILD)/bench/window_tick_bench | tee -a $(BUILD)/bench.log
	$(BUILD)/bench/race_bench | tee -a $(BUILD)/bench.log
	@echo; grep -E '^(start-up instructions|instructions to|tick instructions|race instructions)' $(BUILD)/bench.log

# Redraws the pictures in assets/ (they are committed; the normal build does not redraw them).
pictures: configure
	$(utf8) cmake --build $(BUILD) --target pictures -j $(JOBS)

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD)
