# Entry points: make test | make build | make run | make demo-data | make bench | make test-release | make tsan | make tsan-ci | make ci | make fuzz
# Build notes and measured times: docs/BUILD.md
JOBS ?= $(shell nproc)
CMAKE ?= cmake
SAN_ENV = ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1
TSAN_ENV = TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1
# Ninja when installed (scripts/install-deps installs it); a build folder configured
# before keeps the generator it was made with.
generator = $(if $(wildcard $(1)/CMakeCache.txt),,$(if $(shell command -v ninja 2>/dev/null),-G Ninja))
# The fixed seeds of the configurations besides `make test`, which draws one afresh each run.
FIXED_SEEDS = QELMO_SHUFFLE_SEEDS="1 2 3"
RUN_TESTS = QELMO_TEST_JOBS=$(JOBS) bash scripts/run-tests

.PHONY: all deps bench-deps fuzz-deps test build run demo-data bench test-release tsan tsan-build tsan-configure tsan-ci ci fuzz clean

all: build

deps:
	@bash scripts/install-deps

# The build's packages and the benchmarks' peers.
bench-deps:
	@bash scripts/install-deps --bench

# The build's packages and clang with its fuzzing runtime.
fuzz-deps:
	@bash scripts/install-deps --fuzz

build/test/CMakeCache.txt: | deps
	$(CMAKE) $(call generator,build/test) -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" -DQELMO_SANITIZE=ON -DQELMO_TESTS=ON

# CTest, every suite as one process in shuffled order under a seed drawn for this run and
# printed (scripts/run-tests).
test: deps build/test/CMakeCache.txt
	$(CMAKE) --build build/test -j $(JOBS)
	$(SAN_ENV) $(RUN_TESTS) build/test

# The shipped configuration: optimised, the program's own operator new, no sanitizers.
test-release: deps
	$(CMAKE) $(call generator,build/test-release) -S . -B build/test-release -DCMAKE_BUILD_TYPE=Release -DQELMO_SANITIZE=OFF -DQELMO_CUSTOM_ALLOCATOR=ON -DQELMO_TESTS=ON
	$(CMAKE) --build build/test-release -j $(JOBS)
	$(FIXED_SEEDS) $(RUN_TESTS) build/test-release

# The suites under ThreadSanitizer.
tsan: tsan-build
	$(TSAN_ENV) $(FIXED_SEEDS) $(RUN_TESTS) build/tsan

# CI's share of `make tsan` (a cold CI run on 2 cores has room for it, not for all of it; the
# times are in docs/BUILD.md): the suites whose code starts threads and the fuzz replays of
# the entries that drive threads, under one seed. Left to `make tsan`: the routing suite
# (about ten minutes under ThreadSanitizer, mostly its single-threaded route tables) and the
# suites of the tools and data, which start no threads.
TSAN_CI_SUITES = platform_tests foundation_tests mapdb_tests addressdb_tests tmc_tests \
	tmcmanager_tests positioning_tests guidance_tests render_tests navcore_tests \
	guiframework_tests navcoregui_tests shell_tests controls_tests dialogs_tests qelmo_tests \
	formatters_tests phone_tests search_tests searchgui_tests hwabstraction_tests desktop_tests \
	fuzz_seeds.animation_commands fuzz_seeds.gps_byte_sources fuzz_seeds.hands_free_messages \
	fuzz_seeds.tmc_receivers
TSAN_CI_SEEDS ?= 1
empty :=
space := $(empty) $(empty)
TSAN_CI_NAMES = ^($(subst .,\.,$(subst $(space),|,$(strip $(TSAN_CI_SUITES)))))$$
# Only what these tests run is built (the fuzz replays are one program).
TSAN_CI_TARGETS = $(filter-out fuzz_seeds.%,$(TSAN_CI_SUITES)) fuzz_replay
tsan-ci: tsan-configure
	$(CMAKE) --build build/tsan -j $(JOBS) --target $(TSAN_CI_TARGETS)
	$(TSAN_ENV) QELMO_SHUFFLE_SEEDS="$(TSAN_CI_SEEDS)" $(RUN_TESTS) build/tsan -R '$(TSAN_CI_NAMES)'

tsan-configure: deps
	$(CMAKE) $(call generator,build/tsan) -S . -B build/tsan -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" -DQELMO_TSAN=ON -DQELMO_TESTS=ON

tsan-build: tsan-configure
	$(CMAKE) --build build/tsan -j $(JOBS)

# What CI runs (.ci/run): the sanitizer suites and the threaded suites under ThreadSanitizer.
# The shipped configuration's suites (`make test-release`) are run before a change lands: a
# third build does not fit a cold CI run on 2 cores (docs/BUILD.md).
ci: test tsan-ci

build: deps
	$(CMAKE) $(call generator,build/release) -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DQELMO_TESTS=OFF
	$(CMAKE) --build build/release -j $(JOBS)

# The demo data tree of the release build: build/release/demo-root and its manifest.
demo-data: build
	$(CMAKE) --build build/release --target demo-data -j $(JOBS)

# The program on the demo tree: a window when there is a display (closed by the user or
# Ctrl-C); without one, headless for RUN_SECONDS of program time with a frame a second and the
# sound in a WAV file under build/release/run/. Fails with a note while the program target does
# not exist yet. When it ends it says where its frames, sound and log went.
RUN_SECONDS ?= 180
RUN_DIR = build/release/run
# Each run starts on a fresh copy of the built tree: settings a run saves would otherwise hide
# the defaults of a newer tree (a saved user settings file wins over its defaults).
RUN_ROOT = build/release/run/root
RUN_LOG = $(RUN_ROOT)/TavoZorvat.log
RUN_HEADLESS = $(if $(DISPLAY),,--frames $(RUN_DIR) --frame-every 1000 --audio wav:$(RUN_DIR)/sound.wav --run-seconds $(RUN_SECONDS))
RUN_PROGRAM = build/release/qelmo --root $(RUN_ROOT) --scale 2 $(RUN_HEADLESS)
run: demo-data
	@if [ ! -x build/release/qelmo ]; then \
	  echo "make run: the demo tree is in build/release/demo-root, but the program (target qelmo) is not built yet" >&2; \
	  exit 1; \
	fi
	mkdir -p $(RUN_DIR)
	rm -rf $(RUN_ROOT) $(RUN_DIR)/frame-*.png && cp -a build/release/demo-root $(RUN_ROOT)
	@echo "make run: Ctrl-C$(if $(DISPLAY), or closing the window,) ends the program$(if $(DISPLAY),, (it ends by itself after $(RUN_SECONDS) s))"
	@echo "$(RUN_PROGRAM)"; trap : INT; $(RUN_PROGRAM); code=$$?; \
	$(if $(DISPLAY),,echo "make run: frames in $(RUN_DIR)/frame-*.png"; echo "make run: sound in $(RUN_DIR)/sound.wav";) \
	echo "make run: log in $(RUN_LOG)"; exit $$code

bench: bench-deps
	$(CMAKE) $(call generator,build/bench) -S . -B build/bench -DCMAKE_BUILD_TYPE=Release -DQELMO_TESTS=OFF -DQELMO_BENCH=ON
	$(CMAKE) --build build/bench -j $(JOBS)
	@for b in build/bench/bench/bench_*; do echo "== $$b"; $$b; done

# The fuzz entries built with clang in build/fuzz, each run FUZZ_SECONDS from its seeds
# (scripts/fuzz-run; FUZZ_SECONDS=600 is the long campaign).
FUZZ_SECONDS ?= 60
fuzz: fuzz-deps
	FUZZ_SECONDS=$(FUZZ_SECONDS) FUZZ_BUILD_JOBS=$(JOBS) bash scripts/fuzz-run

clean:
	rm -rf build
