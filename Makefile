# Wraps CMake. `make run` builds and starts a game, `make test` builds and runs every test.
GAME ?= zim
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
FUZZ_SECONDS ?= 600

# `make test SANITIZE=1` builds and tests in a folder of its own with
# AddressSanitizer and UndefinedBehaviorSanitizer; any finding fails. Leaks
# inside system libraries are suppressed, each named in tests/sanitize/.
ifeq ($(SANITIZE),1)
BUILD := build-sanitize
override CMAKE_FLAGS += -DTAVOLETTE_SANITIZE=ON
# Test discovery runs the test programs while building, so both need these.
export ASAN_OPTIONS := detect_leaks=1:check_initialization_order=1
export LSAN_OPTIONS := suppressions=$(CURDIR)/tests/sanitize/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS := print_stacktrace=1:halt_on_error=1
endif

.PHONY: all deps configure build run test bench fuzz install package clean

all: build

deps:
	@scripts/install-deps

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)

configure: deps $(BUILD)/CMakeCache.txt

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	@test -x $(BUILD)/bin/$(GAME) || { echo "make run: no game '$(GAME)' is built yet (try GAME=zim)"; exit 1; }
	$(BUILD)/bin/$(GAME)

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# One table per program, its figures beside their goals; a few minutes.
bench: configure
	@WITH_BENCH=1 scripts/install-deps
	cmake --build $(BUILD) -j $(JOBS) --target window_bench_programs
	python3 bench/window_bench.py $(BUILD)
	python3 bench/selfplay_bench.py $(BUILD)
	cmake --build $(BUILD) -j $(JOBS) --target bench_strong
	$(BUILD)/bin/bench_strong

# Every fuzz target for FUZZ_SECONDS; what they find is kept in
# $(BUILD)/fuzz/long-runs, so the next run goes on from there.
fuzz: configure
	cmake --build $(BUILD) --target fuzzers -j $(JOBS)
	tests/fuzz/run-fuzzers $(BUILD)/fuzz/bin $(BUILD)/fuzz/long-runs $(FUZZ_SECONDS)

PREFIX ?= /usr/local
install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

# The Debian package, $(BUILD)/tavolette_<version>_<arch>.deb, built in a tree
# of its own with Debian's flags (all hardening) and games' layout, then
# checked by lintian.
PACKAGE_BUILD ?= build-deb
package: export DEB_BUILD_MAINT_OPTIONS = hardening=+all
package: deps
	@WITH_PACKAGE=1 scripts/install-deps
	test -f $(PACKAGE_BUILD)/CMakeCache.txt || \
	  CXXFLAGS="$$(dpkg-buildflags --get CXXFLAGS) $$(dpkg-buildflags --get CPPFLAGS)" \
	  LDFLAGS="$$(dpkg-buildflags --get LDFLAGS)" \
	  cmake -S . -B $(PACKAGE_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=/usr \
	    -DCMAKE_INSTALL_BINDIR=games -DTAVOLETTE_INSTALL_DATADIR=share/games/tavolette \
	    -DTAVOLETTE_TESTS=OFF -DTAVOLETTE_BENCH=OFF
	cmake --build $(PACKAGE_BUILD) -j $(JOBS)
	mkdir -p $(BUILD)
	cd $(PACKAGE_BUILD) && cpack -B $(CURDIR)/$(BUILD)
	lintian --fail-on error --info $(BUILD)/tavolette_*.deb

clean:
	rm -rf $(BUILD) $(PACKAGE_BUILD)
