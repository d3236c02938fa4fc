# make run   installs what is missing, builds the game alone and starts it
# make test  installs what is missing, builds and runs every test
# make bench builds and runs the benchmarks
# make test-sanitize  runs every test under AddressSanitizer and UBSan
# make fuzz   fuzzes the RTF reader with libFuzzer (FUZZ_TIME seconds, default 600)
# make monkey plays a long random session on the main window (SEED, EVENTS)
# make check-sources  checks the format of every source and builds file by file
# make deb   builds the Debian package of the committed tree into dist/

BUILD ?= build
JOBS  ?= $(shell nproc)

.PHONY: all deps configure build run test bench clean
.PHONY: test-sanitize fuzz monkey
.PHONY: check-sources deb

all: build

deps:
	@scripts/install-deps

configure: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# The game's own target only: the tests and benchmarks are most of the
# build. The display is looked for before anything is installed or built.
run:
	@if [ -z "$$DISPLAY$$WAYLAND_DISPLAY" ]; then \
		echo "No display found: the game needs one to show its window."; \
		echo "Without a display, run the tests instead: make test"; exit 1; fi
	@$(MAKE) --no-print-directory configure
	cmake --build $(BUILD) -j $(JOBS) --target tarvok
	$(BUILD)/app/tarvok

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

bench: build
	scripts/run-benchmarks $(BUILD)

# Its own folder. LeakSanitizer is on and needs no suppressions.
SANITIZE_BUILD ?= build-sanitize
SANITIZE_FLAGS = -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer
test-sanitize: deps
	cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DCMAKE_CXX_FLAGS="$(SANITIZE_FLAGS)" \
		-DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
		-DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
	UBSAN_OPTIONS=print_stacktrace=1 \
	QT_QPA_PLATFORM=offscreen \
		ctest --test-dir $(SANITIZE_BUILD) --output-on-failure -j $(JOBS)

FUZZ_BUILD ?= build-fuzz
FUZZ_TIME ?= 600
fuzz:
	@scripts/install-deps --fuzz
	cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DCMAKE_CXX_COMPILER=clang++ -DTARVOK_FUZZ=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzz_rtf
	mkdir -p $(FUZZ_BUILD)/corpus $(FUZZ_BUILD)/findings
	QT_QPA_PLATFORM=offscreen $(FUZZ_BUILD)/tests/fuzz/fuzz_rtf \
		-max_total_time=$(FUZZ_TIME) -max_len=65536 -timeout=10 -print_final_stats=1 \
		-artifact_prefix=$(FUZZ_BUILD)/findings/ -seed_inputs=resources/rules.rtf \
		$(FUZZ_BUILD)/corpus tests/fuzz/corpus; \
	status=$$?; \
	echo "Findings, if any, are in $(FUZZ_BUILD)/findings/. To keep one as a regression"; \
	echo "test, fix the fault, copy the file into tests/fuzz/corpus/ and commit it:"; \
	echo "make test then reads it on every run."; \
	exit $$status

SEED ?= 1
EVENTS ?= 100000
monkey: build
	QT_QPA_PLATFORM=offscreen $(BUILD)/tests/window/test_monkey --seed=$(SEED) --events=$(EVENTS)

# The unity build compiles a target's sources as one: a source that misses
# an include another of its batch makes would build there and nowhere else.
# The rules and the board's grid build and pass their tests without Qt.
FILES_BUILD ?= build-files
NOQT_BUILD ?= build-without-qt
check-sources:
	@scripts/install-deps --check
	clang-format --dry-run --Werror $$(git ls-files '*.cpp' '*.h')
	cmake -S . -B $(FILES_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_UNITY_BUILD=OFF
	cmake --build $(FILES_BUILD) -j $(JOBS)
	cmake -S . -B $(NOQT_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARVOK_WITH_QT=OFF
	cmake --build $(NOQT_BUILD) -j $(JOBS)
	ctest --test-dir $(NOQT_BUILD) --output-on-failure -j $(JOBS)

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD) $(FUZZ_BUILD) $(FILES_BUILD) $(NOQT_BUILD)

# Built from a clean copy of the committed tree: nothing uncommitted or
# built here goes into the package. dpkg-buildpackage leaves the .deb and
# .changes beside that copy, in dist/. No test sees the package's own
# paths, so its file list is checked last.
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
	tests/install/check-deb-contents $(DIST)/tarvok_*.deb
