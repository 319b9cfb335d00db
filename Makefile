# `make play` and `make test` set everything up on a fresh Debian machine.
PACKAGES := cmake ninja-build g++ pkg-config xvfb xauth fonts-dejavu-core \
            libsdl2-dev libepoxy-dev libopenal-dev libsqlite3-dev libglm-dev libstb-dev \
            libspdlog-dev libfmt-dev libcli11-dev nlohmann-json3-dev \
            libgtest-dev libgmock-dev libbenchmark-dev
BUILD ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= $(shell nproc)
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: all deps configure build play test bench clean

all: build

deps:
	@missing=$$(for p in $(PACKAGES); do \
	  dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q '^install ok installed' || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	  echo "Installing missing packages:" $$missing; \
	  $(SUDO) apt-get update && DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y $$missing; \
	fi

configure: deps
	@[ -f $(BUILD)/build.ninja ] || cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

play: build
	./$(BUILD)/varno

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

bench: build
	./tools/bench-report $(BUILD)

clean:
	rm -rf $(BUILD)
