# make run   installs what is missing, builds and starts the game
# make test  installs what is missing, builds and runs every test
# make bench builds and runs the benchmarks
# make deb   builds the Debian package of the committed tree into dist/

BUILD ?= build
JOBS  ?= $(shell nproc)

.PHONY: all deps configure build run test bench clean
.PHONY: deb

all: build

deps:
	@scripts/install-deps

configure: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	@if [ -z "$$DISPLAY$$WAYLAND_DISPLAY" ]; then \
		echo "No display found. On a machine without one: xvfb-run make run"; exit 1; fi
	$(BUILD)/ui/tarvok

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

bench: build
	scripts/run-benchmarks $(BUILD)

clean:
	rm -rf $(BUILD)

# Built from a clean copy of the committed tree: nothing uncommitted or
# built here goes into the package. dpkg-buildpackage leaves the .deb and
# .changes beside that copy, in dist/.
DIST ?= dist
deb:
	@scripts/install-deps --package
	@git diff --quiet HEAD || echo "Note: uncommitted changes are not in the package."
	rm -rf $(DIST)
	mkdir -p $(DIST)/tarvok
	git archive HEAD | tar -x -C $(DIST)/tarvok
	cd $(DIST)/tarvok && DEB_BUILD_OPTIONS="parallel=$(JOBS)" dpkg-buildpackage -us -uc -b
	rm -rf $(DIST)/tarvok
	@ls -1 $(DIST)/*.deb $(DIST)/*.changes
