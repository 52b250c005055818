# The front door. CMake presets do the real work; this only strings the steps together.
#
#   make build          set up and build everything in build/default (plain `make` does the same)
#   make play           set up, build only the game, start it in a window
#   make test           set up, build, run every test (the browser's too; WEB_TESTS=0 skips those)
#   make asan           build and test under the address and undefined-behaviour sanitizers
#   make tournament     the build for tournament play (build/tournament): no driver, no dev keys
#   make bench          build and run the benchmarks
#   make soak           10,000 checked monkey matches under the sanitizers (scripts/soak)
#   make fuzz           every fuzz target for 10 minutes with clang's libFuzzer (scripts/fuzz)
#   make format         rewrite our sources in the house style
#   make format-check   fail if any source is not in the house style
#   make tidy           clang-tidy over our sources; any finding fails it (FILES="...": only those)
#   make web            build the game for the browser into build/web (libraries built once, cached)
#   make web-tournament the browser's tournament edition into build/web-tournament
#   make web-serve      build it and serve it on 127.0.0.1 (WEB_LAN=1: on the local network too)
#   make web-test       the browser tests: the page in headless Chromium
#   make web-unit       the unit suites built by the browser's compiler, run under node
#   make configure      configure build/default without building
#   make setup          install the Debian packages the build needs (scripts/setup)
#   make clean          remove every build folder
#   make help           this list
#
# SKIP_SETUP=1 skips the package check; JOBS=N limits parallel compile jobs; ARGS="..." is passed
# to `daub play` (make play ARGS="--seed 7"), to the benchmarks, the soak and the fuzzer.

SHELL := bash
.SHELLFLAGS := -euo pipefail -c
.DEFAULT_GOAL := build

SKIP_SETUP ?= 0
JOBS ?=
ARGS ?=

JOBS_FLAG := $(if $(JOBS),-j $(JOBS))
# Every C++ source git knows of, tracked or new; ignored files (build folders) stay out.
SOURCES = $(shell git ls-files --cached --others --exclude-standard -- '*.cpp' '*.h' '*.hpp' | sort -u)
CLANG_FORMAT ?= clang-format

.PHONY: help sources-known setup configure build play test asan bench soak fuzz format format-check tidy tournament clean \
        web web-tournament web-serve web-test web-unit

# The comment at the top of this file, from its first target to the line on ARGS.
help:
	@sed -n '/^#   make /,/^# to `daub play`/p' $(firstword $(MAKEFILE_LIST)) | sed 's/^# \{0,1\}//'

setup:
ifneq ($(SKIP_SETUP),1)
	@scripts/setup
endif

# Configure once per preset; afterwards Ninja re-runs CMake itself whenever a CMakeLists changes.
build/%/build.ninja: CMakePresets.json | setup
	cmake --preset $*
	@touch $@

configure: build/default/build.ninja

build: build/default/build.ninja
	cmake --build --preset default $(JOBS_FLAG)

# The game alone: about half of what `make` builds (no tests, benchmarks or layer checks).
play: build/default/build.ninja
	cmake --build --preset default --target daub $(JOBS_FLAG)
	./build/default/daub play $(ARGS)

# WEB_TESTS=0 leaves out the browser build and its tests.
WEB_TESTS ?= 1
test: build
	ctest --preset default --no-tests=error
ifeq ($(WEB_TESTS),1)
	@$(MAKE) --no-print-directory SKIP_SETUP=1 web-test
endif

# Only what the suites run (and the soak's daub): the layer link checks are the default build's.
asan: build/asan/build.ninja
	cmake --build --preset asan --target daub_test_programs $(JOBS_FLAG)
	ctest --preset asan --no-tests=error

tournament: build/tournament/build.ninja
	cmake --build --preset tournament $(JOBS_FLAG)

# The browser build takes its sounds from the desktop build's assets and its libraries from
# scripts/web-deps (built once into a cache outside the checkout); configured again only when
# that prefix changes.
WEB_LAN ?= 0
define build-web
	cmake --build --preset default --target daub_asset_files $(JOBS_FLAG)
	@prefix=$$(JOBS=$(JOBS) scripts/web-deps) && \
	  if ! grep -qxF "DAUB_WEB_PREFIX:PATH=$$prefix" build/$(1)-cmake/CMakeCache.txt 2>/dev/null; then \
	    cmake --preset $(1) -DDAUB_WEB_PREFIX="$$prefix" -DDAUB_HOST_ASSETS="$(CURDIR)/build/default/assets"; \
	  fi
	NODE_PATH=/usr/share/nodejs cmake --build --preset $(1) $(JOBS_FLAG)
	@echo "$(1): the page is in build/$(1)"
endef

web: build/default/build.ninja
	$(call build-web,web)

web-tournament: build/default/build.ninja
	$(call build-web,web-tournament)

web-serve: web
	python3 web/tools/serve.py build/web $(if $(filter 1,$(WEB_LAN)),--lan)

web-test: web
	scripts/web-test

web-unit: ; JOBS=$(JOBS) scripts/web-unit  # the unit suites built for the browser, run under node

bench: build
	@set -e; found=0; for b in build/default/bench/*; do \
	  [[ -f $$b && -x $$b ]] || continue; found=1; \
	  echo "== $$b"; "$$b" $(ARGS); \
	done; ((found)) || { echo "no benchmarks built" >&2; exit 1; }

soak: setup
	scripts/soak $(ARGS)

fuzz: setup
	scripts/fuzz $(ARGS)

format: sources-known
	@$(CLANG_FORMAT) -i $(SOURCES)
	@echo "formatted $(words $(SOURCES)) files"

format-check: sources-known
	@$(CLANG_FORMAT) --dry-run --Werror $(SOURCES) || \
	  { echo "format-check: the files above are not formatted; run 'make format'" >&2; exit 1; }
	@echo "format-check: $(words $(SOURCES)) files are formatted"

# Every source of the compile database; FILES="a.cpp b.h" checks only those (scripts/tidy).
FILES ?=
tidy: configure
	JOBS=$(JOBS) scripts/tidy $(FILES)

# clang-format given no files would wait on standard input.
sources-known:
	@[[ -n "$(strip $(SOURCES))" ]] || { echo "no sources found (is this a git checkout?)" >&2; exit 1; }

clean:
	rm -rf build
