# `make play` and `make test` set everything up on a fresh Debian machine.
PACKAGES := cmake ninja-build g++ pkg-config xvfb xauth fonts-dejavu-core \
            libsdl2-dev libepoxy-dev libopenal-dev libsqlite3-dev libglm-dev libstb-dev \
            libspdlog-dev libfmt-dev libcli11-dev nlohmann-json3-dev \
            libgtest-dev libgmock-dev libbenchmark-dev \
            desktop-file-utils appstream dpkg-dev python3
# libFuzzer comes with clang.
FUZZ_PACKAGES := clang-14 libclang-rt-14-dev
# The web toolchain's standard library level, natively: clang-14 with LLVM's libc++.
LIBCXX_PACKAGES := clang-14 libc++-14-dev libc++abi-14-dev
BUILD ?= build
BUILD_TYPE ?= RelWithDebInfo
CMAKE_ARGS ?=
# CI sets WERROR=ON; a player's build stays lenient.
WERROR ?= OFF
JOBS ?= $(shell nproc)
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)
# What a build folder is configured with; a change reconfigures it from scratch, so that an option
# dropped from CMAKE_ARGS does not linger in the cache.
CONFIGURE_ARGS = -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DVARNO_WERROR=$(WERROR) $(CMAKE_ARGS)
CONFIGURE_STAMP = $(BUILD)/configure-args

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

# The libc++ build: everything of ours and GoogleTest built from Debian's source package against
# libc++ (the installed GoogleTest and Google Benchmark are built against libstdc++).
LIBCXX_BUILD ?= build-libcxx

.PHONY: all deps configure build play test test-sanitized fuzz test-libcxx check-layers bench install deb clean

all: build

deps:
	@missing=$$(for p in $(PACKAGES); do \
	  dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q '^install ok installed' || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	  echo "Installing missing packages:" $$missing; \
	  $(SUDO) apt-get update && DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y $$missing; \
	fi

configure: deps
	@if [ ! -f $(BUILD)/build.ninja ] || [ "$$(cat $(CONFIGURE_STAMP) 2>/dev/null)" != '$(CONFIGURE_ARGS)' ]; then \
	  rm -f $(CONFIGURE_STAMP); \
	  cmake --fresh -S . -B $(BUILD) $(CONFIGURE_ARGS) && echo '$(CONFIGURE_ARGS)' > $(CONFIGURE_STAMP); \
	fi

build: configure
	cmake --build $(BUILD) -j $(JOBS)

play: build
	./$(BUILD)/varno

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

test-sanitized:
	$(SANITIZE_ENV) $(MAKE) test BUILD=$(SANITIZE_BUILD) BUILD_TYPE=Debug \
	  CMAKE_ARGS="$(CMAKE_ARGS) -DVARNO_SANITIZE=$(SANITIZERS) -DCMAKE_CXX_FLAGS=-D_GLIBCXX_ASSERTIONS \
	  -DVARNO_WINDOWED=OFF -DVARNO_BENCH=OFF"

fuzz:
	$(MAKE) build PACKAGES="$(PACKAGES) $(FUZZ_PACKAGES)" BUILD=$(FUZZ_BUILD) BUILD_TYPE=Debug \
	  CMAKE_ARGS="$(CMAKE_ARGS) -DCMAKE_CXX_COMPILER=clang++-14 \
	  -DVARNO_SANITIZE=fuzzer-no-link,$(SANITIZERS) -DCMAKE_CXX_FLAGS=-D_GLIBCXX_ASSERTIONS \
	  -DVARNO_FUZZ=ON -DVARNO_FUZZ_RUNS=$(FUZZ_RUNS) \
	  -DVARNO_TESTS=OFF -DVARNO_WINDOWED=OFF -DVARNO_BENCH=OFF"
	cd $(FUZZ_BUILD)/fuzz && $(SANITIZE_ENV) ctest --output-on-failure -j $(JOBS)

test-libcxx:
	$(MAKE) build PACKAGES="$(PACKAGES) $(LIBCXX_PACKAGES)" BUILD=$(LIBCXX_BUILD) \
	  CMAKE_ARGS="$(CMAKE_ARGS) -DCMAKE_CXX_COMPILER=clang++-14 -DVARNO_LIBCXX=ON -DVARNO_BENCH=OFF"
	cd $(LIBCXX_BUILD) && ctest --output-on-failure -j $(JOBS)

check-layers:
	./tools/check-layers

bench: build
	./tools/bench-report $(BUILD)

# `make install PREFIX=DIR` (DESTDIR is honoured too); `make deb` builds the Debian package in
# $(BUILD) from the same install rules.
PREFIX ?= /usr/local
install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

deb: build
	cd $(BUILD) && cpack -G DEB

clean:
	rm -rf $(BUILD)
include web/web.mk
