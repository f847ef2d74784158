JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 300

# Lets ccache keep sources that use the precompiled header.
export CCACHE_SLOPPINESS ?= pch_defines,time_macros,include_file_mtime,include_file_ctime

.PHONY: build run test gallery sanitize fuzz bench format packages clean

build: build/build.ninja
	cmake --build build -j $(JOBS)

run: build
	@if [ -z "$$DISPLAY$$WAYLAND_DISPLAY" ]; then \
	    echo "There is no display to open a window on. 'make gallery' draws the screens into build/gallery/."; \
	    exit 1; \
	fi
	build/bin/ombrix $(ARGS)

test: build/build.ninja
	cmake --build build -j $(JOBS) --target all tests
	ctest --preset default -j $(JOBS)

# Made anew: a picture left from a run before would stand for a panel that no longer looks so.
gallery:
	rm -rf build/gallery
	OMBRIX_GALLERY=$(CURDIR)/build/gallery $(MAKE) test

sanitize: packages
	cmake --preset asan
	cmake --build build/asan -j $(JOBS) --target all tests
	ctest --preset asan -j $(JOBS)
	cmake --preset tsan
	cmake --build build/tsan -j $(JOBS) --target threaded_tests
	ctest --preset tsan -j $(JOBS)

fuzz:
	scripts/install-packages clang-19 libclang-rt-19-dev llvm-19
	cmake --preset fuzz
	cmake --build build/libfuzzer -j $(JOBS) --target fuzzers
	scripts/run-fuzzers $(FUZZ_SECONDS) $(JOBS)

# On a virtual display, so that the window is drawn by the software driver wherever this runs.
bench: build/build.ninja
	scripts/install-packages xvfb xauth
	cmake --build build -j $(JOBS) --target all benchmarks
	xvfb-run -a -s "-screen 0 1280x1400x24" \
	    sh -c 'for benchmark in build/bench/*_bench; do $$benchmark || exit 1; done'

format:
	scripts/install-packages clang-format
	git ls-files '*.h' '*.cpp' | xargs -P $(JOBS) -n 50 clang-format -i

packages:
	@scripts/install-packages

clean:
	rm -rf build

build/build.ninja: | packages
	cmake --preset default
