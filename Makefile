# Wraps CMake. `make run` builds and starts a game, `make test` builds and runs every test.
GAME ?= zim
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: all deps configure build run test bench install clean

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
	cmake --build $(BUILD) -j $(JOBS) --target zim quarle drommel zim_data quarle_data drommel_data \
		bench_config bench_table
	python3 bench/window_bench.py $(BUILD)

PREFIX ?= /usr/local
install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

clean:
	rm -rf $(BUILD)
