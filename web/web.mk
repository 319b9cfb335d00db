# The web build: Debian's emscripten builds the game into $(WEB_BUILD)/site (our page, the .js,
# the .wasm, the font data, the manifest, the icons and the service worker).
WEB_PACKAGES := emscripten node-acorn chromium
WEB_BUILD ?= build-web
WEB_SITE := $(WEB_BUILD)/site
WEB_PORT ?= 8080
# Debian's emscripten finds its acorn through NODE_PATH.
WEB_ENV := NODE_PATH=/usr/share/nodejs

.PHONY: web web-serve test-web bench-web

web:
	@$(MAKE) --no-print-directory deps PACKAGES="$(PACKAGES) $(WEB_PACKAGES)"
	@[ -f $(WEB_BUILD)/build.ninja ] || $(WEB_ENV) emcmake cmake -S . -B $(WEB_BUILD) -G Ninja \
	  -DCMAKE_BUILD_TYPE=Release -DVARNO_WERROR=$(WERROR) $(CMAKE_ARGS) >/dev/null
	$(WEB_ENV) cmake --build $(WEB_BUILD) -j $(JOBS)
	@$(MAKE) --no-print-directory configure
	cmake --build $(BUILD) -j $(JOBS) --target varno-icons
	tools/web-site $(WEB_BUILD) $(BUILD)/varno-icons

web-serve: web
	@echo "Varno on http://127.0.0.1:$(WEB_PORT)/"
	python3 -m http.server $(WEB_PORT) --bind 127.0.0.1 --directory $(WEB_SITE)

test-web: web
	cd tests/web && npm install --no-audit --no-fund --silent
	cd tests/web && node --test --test-concurrency=1 tests/

# The web build's figures, printed as a table (benchmarks, not tests).
bench-web: web
	cmake --build $(BUILD) -j $(JOBS) --target varno-dense-frame
	$(WEB_ENV) cmake --build $(WEB_BUILD) -j $(JOBS) --target varno-dense-frame
	cd tests/web && npm install --no-audit --no-fund --silent
	cd tests/web && node bench/web-bench.mjs $(CURDIR)/$(BUILD)/bench/varno-dense-frame \
	  $(CURDIR)/$(WEB_BUILD)/varno-dense-frame.js
