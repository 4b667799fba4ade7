# The two commands of the quick start, and a few more for development.
#   make run     set up, build and open the game
#   make check   set up, build and run every test, in the debug and the sanitizer builds

# CI turns every warning into an error.
WERROR := $(if $(CI),ON,OFF)
CONFIGURE_FLAGS := -DCMAKE_COMPILE_WARNING_AS_ERROR=$(WERROR)
JOBS ?= $(shell nproc)

.PHONY: all deps deps-run run check check-dev check-asan bench bench-startup screenshots dist reprotest format format-check clean

all: check

# Building and running the game needs a few packages; the tests need many more.
deps-run:
	@tools/install-deps run

deps:
	@tools/install-deps check

run: deps-run
	cmake --preset game $(CONFIGURE_FLAGS)
	cmake --build --preset game -j $(JOBS)
	build/game/ui/trimorra

check: check-dev check-asan

check-dev: deps
	cmake --preset dev $(CONFIGURE_FLAGS)
	cmake --build --preset dev -j $(JOBS)
	ctest --preset dev -j $(JOBS)

check-asan: deps
	cmake --preset asan $(CONFIGURE_FLAGS)
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -j $(JOBS)

bench: deps
	cmake --preset release $(CONFIGURE_FLAGS)
	cmake --build --preset release --target game_bench -j $(JOBS)
	build/release/bench/game_bench

bench-startup: deps
	cmake --preset release $(CONFIGURE_FLAGS)
	cmake --build --preset release --target trimorra trimorra_floor damage_wait -j $(JOBS)
	bench/startup/measure build/release

# The README's pictures, made from the game in a virtual X session.
screenshots: deps
	cmake --preset dev $(CONFIGURE_FLAGS)
	cmake --build --preset dev --target trimorra x_probe -j $(JOBS)
	tools/screenshots build/dev

# The upstream tarball of the committed tree, build/dist/trimorra-VERSION.tar.xz.
dist:
	tools/dist build/dist

# The full reproducibility check of the Debian packages: reprotest with its variations.
# tools/package-test (CI) makes the fast one, a second build under another umask, time zone,
# locale and folder.
reprotest: deps
	@tools/install-deps reprotest
	tools/reprotest build/reprotest

format: deps
	tools/format

format-check: deps
	tools/format --check

clean:
	rm -rf build
