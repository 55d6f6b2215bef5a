# Day-to-day shortcuts; ./run.sh and ./test.sh also install what a new machine is missing.
.PHONY: build test run bench bench-startup screenshots asan package format

build:
	cmake -S . -B build
	cmake --build build -j$$(nproc)

test: build
	cd build && ctest --output-on-failure -j$$(nproc)

run: build
	build/r5VedevEdudu

bench: build
	build/bench/r5bench
	bench/startup.sh build

# Start-up time and memory beside an empty window, under a private Xvfb.
bench-startup: build
	bench/startup.sh build

screenshots: build
	xvfb-run --auto-servernum --server-args="-screen 0 1280x1024x24" build/r5screenshots docs

asan:
	cmake -S . -B build-asan -DR5_SANITIZE=ON
	cmake --build build-asan -j$$(nproc)
	cd build-asan && ctest --output-on-failure -j$$(nproc)

package: build
	cd build && cpack -G DEB

# The house style (.clang-format) applied to every C++ file of the project.
format:
	git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format-14 -i
