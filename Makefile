# Entry points: make test | make build | make bench
JOBS ?= $(shell nproc)
CMAKE ?= cmake

.PHONY: all deps test build bench clean

all: build

deps:
	@bash scripts/install-deps

build/test/CMakeCache.txt: | deps
	$(CMAKE) -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" -DQELMO_SANITIZE=ON -DQELMO_TESTS=ON

test: deps build/test/CMakeCache.txt
	$(CMAKE) --build build/test -j $(JOBS)
	cd build/test && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j $(JOBS)

build: deps
	$(CMAKE) -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DQELMO_TESTS=OFF
	$(CMAKE) --build build/release -j $(JOBS)

bench: deps
	$(CMAKE) -S . -B build/bench -DCMAKE_BUILD_TYPE=Release -DQELMO_TESTS=OFF -DQELMO_BENCH=ON
	$(CMAKE) --build build/bench -j $(JOBS)
	@for b in build/bench/bench/bench_*; do echo "== $$b"; $$b; done

clean:
	rm -rf build
