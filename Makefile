# SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# Entry points: `make run`, `make test`, `make bench`. Each installs what is
# missing (scripts/setup.sh), configures and builds incrementally, then acts.
BUILD   ?= build
JOBS    ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: all setup configure build run test bench package docs fuzz test-asan clean

all: build

setup:
	@bash scripts/setup.sh

$(BUILD)/CMakeCache.txt: | setup
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)

configure: setup $(BUILD)/CMakeCache.txt

build: configure
	cmake --build $(BUILD) -j$(JOBS)

run: build
	@bash scripts/run.sh

test: build
	cd $(BUILD) && ctest --output-on-failure -j$(JOBS)

bench: build
	@bash scripts/bench.sh $(BUILD)

# The Debian package (biorhythms_<version>_<arch>.deb in $(BUILD)).
package: build
	cd $(BUILD) && cpack -G DEB

# The README's pictures in docs/, drawn by the program's off-screen renderer.
docs: build
	@bash scripts/docs.sh $(BUILD)

# The whole suite again under AddressSanitizer and UndefinedBehaviorSanitizer,
# leaks checked at every program's exit. Leaks inside Qt, fontconfig and the X
# libraries are suppressed (tests/lsan.supp); ours never are.
ASAN_BUILD ?= build-asan
test-asan: setup
	cmake -S . -B $(ASAN_BUILD) -DBIORHYTHMS_SANITIZE=ON $(CMAKE_FLAGS)
	cmake --build $(ASAN_BUILD) -j$(JOBS)
	cd $(ASAN_BUILD) && \
	  ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --output-on-failure -j$(JOBS)

# The settings reader under libFuzzer for FUZZ_SECONDS, from the seed corpus;
# new inputs go to $(FUZZ_BUILD)/corpus, findings to $(FUZZ_BUILD)/findings.
# FUZZ_SANITIZERS=address,undefined adds AddressSanitizer at 2.5 times the cost.
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
# A number of executions instead of a time: FUZZ_SECONDS=0 FUZZ_RUNS=10000000.
FUZZ_RUNS ?= -1
FUZZ_SANITIZERS ?= undefined
# Settings files worth fuzzing are small; longer inputs only slow each run.
FUZZ_MAX_LEN ?= 4096
fuzz: setup
	cmake -S . -B $(FUZZ_BUILD) -DCMAKE_CXX_COMPILER=clang++ -DBIORHYTHMS_FUZZ=ON \
	  -DBIORHYTHMS_FUZZ_SANITIZERS=$(FUZZ_SANITIZERS)
	cmake --build $(FUZZ_BUILD) --target fuzz_settings -j$(JOBS)
	mkdir -p $(FUZZ_BUILD)/corpus $(FUZZ_BUILD)/findings
	$(FUZZ_BUILD)/tests/fuzz/fuzz_settings $(FUZZ_BUILD)/corpus tests/fuzz/corpus \
	  -max_total_time=$(FUZZ_SECONDS) -runs=$(FUZZ_RUNS) -timeout=10 -rss_limit_mb=2048 -max_len=$(FUZZ_MAX_LEN) \
	  -artifact_prefix=$(FUZZ_BUILD)/findings/ -print_final_stats=1

clean:
	rm -rf $(BUILD) build-asan
