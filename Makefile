# `make play` and `make test` set everything up on a fresh Debian machine.
PACKAGES := cmake ninja-build g++ pkg-config xvfb xauth fonts-dejavu-core \
            libsdl2-dev libepoxy-dev libopenal-dev libsqlite3-dev libglm-dev libstb-dev \
            libspdlog-dev libfmt-dev libcli11-dev nlohmann-json3-dev \
            libgtest-dev libgmock-dev libbenchmark-dev
# libFuzzer comes with clang.
FUZZ_PACKAGES := clang-14 libclang-rt-14-dev
BUILD ?= build
BUILD_TYPE ?= RelWithDebInfo
CMAKE_ARGS ?=
JOBS ?= $(shell nproc)
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

# The sanitized build: the whole suite and the console scripts under AddressSanitizer and
# UndefinedBehaviorSanitizer (with float-to-int overflow, which GCC leaves out of "undefined"),
# and the standard library's bounds checks. Every report stops the program, so it fails its test.
SANITIZE_BUILD ?= build-asan
SANITIZERS := address,undefined,float-cast-overflow
SANITIZE_ENV := ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:strict_string_checks=1 \
                LSAN_OPTIONS=suppressions=$(CURDIR)/tools/lsan-system.supp \
                UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

# The fuzz targets, built with clang; each runs FUZZ_RUNS inputs from its seed corpus.
FUZZ_BUILD ?= build-fuzz
FUZZ_RUNS ?= 100000

.PHONY: all deps configure build play test test-sanitized fuzz bench clean

all: build

deps:
	@missing=$$(for p in $(PACKAGES); do \
	  dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q '^install ok installed' || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	  echo "Installing missing packages:" $$missing; \
	  $(SUDO) apt-get update && DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y $$missing; \
	fi

configure: deps
	@[ -f $(BUILD)/build.ninja ] || cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(CMAKE_ARGS)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

play: build
	./$(BUILD)/varno

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

test-sanitized:
	$(SANITIZE_ENV) $(MAKE) test BUILD=$(SANITIZE_BUILD) BUILD_TYPE=Debug \
	  CMAKE_ARGS="-DVARNO_SANITIZE=$(SANITIZERS) -DCMAKE_CXX_FLAGS=-D_GLIBCXX_ASSERTIONS \
	  -DVARNO_WINDOWED=OFF -DVARNO_BENCH=OFF"

fuzz:
	$(MAKE) deps PACKAGES="$(PACKAGES) $(FUZZ_PACKAGES)"
	CXX=clang++-14 cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug \
	  -DVARNO_SANITIZE=fuzzer-no-link,$(SANITIZERS) -DCMAKE_CXX_FLAGS=-D_GLIBCXX_ASSERTIONS \
	  -DVARNO_FUZZ=ON -DVARNO_FUZZ_RUNS=$(FUZZ_RUNS) \
	  -DVARNO_TESTS=OFF -DVARNO_WINDOWED=OFF -DVARNO_BENCH=OFF
	cmake --build $(FUZZ_BUILD) -j $(JOBS)
	cd $(FUZZ_BUILD)/fuzz && $(SANITIZE_ENV) ctest --output-on-failure -j $(JOBS)

bench: build
	./tools/bench-report $(BUILD)

clean:
	rm -rf $(BUILD)
