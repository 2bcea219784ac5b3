# Entry points: make test | make build | make bench | make test-release | make tsan | make fuzz
# Build notes and measured times: docs/BUILD.md
JOBS ?= $(shell nproc)
CMAKE ?= cmake
SAN_ENV = ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1
TSAN_ENV = TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1

.PHONY: all deps test build bench test-release tsan fuzz clean

all: build

deps:
	@bash scripts/install-deps

build/test/CMakeCache.txt: | deps
	$(CMAKE) -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" -DQELMO_SANITIZE=ON -DQELMO_TESTS=ON

# CTest (each test on its own), then every suite as one process in shuffled order.
test: deps build/test/CMakeCache.txt
	$(CMAKE) --build build/test -j $(JOBS)
	cd build/test && $(SAN_ENV) ctest --output-on-failure -j $(JOBS)
	$(SAN_ENV) bash scripts/run-shuffled build/test

# The shipped configuration: optimised, the program's own operator new, no sanitizers.
test-release: deps
	$(CMAKE) -S . -B build/test-release -DCMAKE_BUILD_TYPE=Release -DQELMO_SANITIZE=OFF -DQELMO_CUSTOM_ALLOCATOR=ON -DQELMO_TESTS=ON
	$(CMAKE) --build build/test-release -j $(JOBS)
	cd build/test-release && ctest --output-on-failure -j $(JOBS)
	bash scripts/run-shuffled build/test-release

# The suites under ThreadSanitizer.
tsan: deps
	$(CMAKE) -S . -B build/tsan -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" -DQELMO_TSAN=ON -DQELMO_TESTS=ON
	$(CMAKE) --build build/tsan -j $(JOBS)
	cd build/tsan && $(TSAN_ENV) ctest --output-on-failure -j $(JOBS)
	$(TSAN_ENV) bash scripts/run-shuffled build/tsan

build: deps
	$(CMAKE) -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DQELMO_TESTS=OFF
	$(CMAKE) --build build/release -j $(JOBS)

bench: deps
	$(CMAKE) -S . -B build/bench -DCMAKE_BUILD_TYPE=Release -DQELMO_TESTS=OFF -DQELMO_BENCH=ON
	$(CMAKE) --build build/bench -j $(JOBS)
	@for b in build/bench/bench/bench_*; do echo "== $$b"; $$b; done

# The fuzz entries built with clang in build/fuzz, each run FUZZ_SECONDS from its seeds
# (scripts/fuzz-run; FUZZ_SECONDS=600 is the long campaign).
FUZZ_SECONDS ?= 60
fuzz: deps
	FUZZ_SECONDS=$(FUZZ_SECONDS) FUZZ_BUILD_JOBS=$(JOBS) bash scripts/fuzz-run

clean:
	rm -rf build
