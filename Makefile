# Makefile: the README's two commands (run, test) and a few helpers; the build itself is CMake.
# SPDX-FileCopyrightText: 2026 The Ippodrom developers
# SPDX-License-Identifier: GPL-3.0-or-later
BUILD ?= build
SANITIZE_BUILD ?= build-sanitize
SANITIZE_WINDOW_BUILD ?= build-sanitize-window
JOBS ?= $(shell nproc)
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)
PACKAGES := $(shell grep -v '^\#' tools/debian-packages.txt)

.PHONY: deps build run test test-sanitize bench pictures clean

# Installs only what is missing, so a machine that has everything asks nothing of apt.
deps:
	@missing=$$(for p in $(PACKAGES); do \
	    dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q 'install ok installed' || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	    echo "Installing: $$missing"; \
	    $(SUDO) apt-get update && DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y --no-install-recommends $$missing; \
	fi

# Warnings stop the build only where we develop and test: `make test` (and so CI) turns -Werror on,
# `make run` leaves the build folder's choice as it is (off in a fresh one).
WERROR ?=
werror = $(if $(WERROR),-DIPPODROM_WERROR=$(WERROR))

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(werror)
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/window/ippodrom

# Every test: the whole build, then the rules again under AddressSanitizer and UBSan, and a whole
# game played through the window (and the window's monkey test) under them too.
test: WERROR = ON
test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)
	$(MAKE) --no-print-directory test-sanitize

test-sanitize:
	cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DIPPODROM_SANITIZE=ON -DIPPODROM_RULES_ONLY=ON -DIPPODROM_WERROR=ON
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	ctest --test-dir $(SANITIZE_BUILD) --output-on-failure -j $(JOBS)
	cmake -S . -B $(SANITIZE_WINDOW_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DIPPODROM_SANITIZE=ON -DIPPODROM_WERROR=ON
	cmake --build $(SANITIZE_WINDOW_BUILD) -j $(JOBS) --target window_play_tests
	ctest --test-dir $(SANITIZE_WINDOW_BUILD) --output-on-failure -j $(JOBS) -R '^window_(game|monkey)_test$$'

# Every figure, then the four ratios the game is judged by (callgrind's instruction counts) together.
bench: build
	$(BUILD)/bench/startup_bench | tee $(BUILD)/bench.log
	QT_QPA_PLATFORM=offscreen $(BUILD)/window/bench/window_tick_bench | tee -a $(BUILD)/bench.log
	$(BUILD)/bench/race_bench | tee -a $(BUILD)/bench.log
	@echo; grep -E '^(start-up|tick|race) instructions' $(BUILD)/bench.log

# Redraws the pictures in assets/ (they are committed; the normal build does not redraw them).
pictures: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) --target pictures -j $(JOBS)

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD) $(SANITIZE_WINDOW_BUILD)
