#!/usr/bin/env bash
# Builds the C libraries of the web build from Debian's source packages with emscripten:
#   scripts/web-deps.sh [PREFIX_LIST_FILE]
# Each library is fetched with `apt-get source` through a source list of this script's own (the
# machine's APT configuration stays as it is), built once, and kept in
# ${BOPLI_WEB_CACHE:-~/.cache/bopli-web}/<package>-<version>. A build is redone only when the
# package's version, the recipe below or a library it builds on changes. Prints the install
# prefixes, one a line (also written to PREFIX_LIST_FILE when given).
set -euo pipefail

cache="${BOPLI_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/bopli-web}"
jobs="${BOPLI_JOBS:-$(nproc)}"
apt_dir="$cache/apt"
work="$cache/build"
mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$work"
# One run at a time builds into the cache.
exec 9>"$cache/.lock"
flock 9

# The machine's Debian release, from its own sources: the same packages as the native build.
. /etc/os-release
release="${VERSION_CODENAME:?no VERSION_CODENAME in /etc/os-release}"
keyring=/usr/share/keyrings/debian-archive-keyring.gpg
cat >"$apt_dir/sources.list.new" <<EOF
deb-src [signed-by=$keyring] http://deb.debian.org/debian $release main
deb-src [signed-by=$keyring] http://deb.debian.org/debian $release-updates main
deb-src [signed-by=$keyring] http://deb.debian.org/debian-security $release-security main
EOF
mv "$apt_dir/sources.list.new" "$apt_dir/sources.list"
apt_options=(
  -o "Dir::Etc::sourcelist=$apt_dir/sources.list" -o "Dir::Etc::sourceparts=-"
  -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache"
  -o "APT::Sandbox::User=root" -o "Debug::NoLocking=1"
)

# The source lists are read again after a day, or when none were read yet.
stamp="$apt_dir/lists/.updated"
if [ -z "$(find "$stamp" -mmin -1440 2>/dev/null)" ]; then
  echo "web-deps: reading Debian's source lists" >&2
  apt-get "${apt_options[@]}" update -qq >&2
  touch "$stamp"
fi

# The version apt-get source would fetch: the highest of the source lists.
source_version() {
  apt-cache "${apt_options[@]}" showsrc "$1" | sed -n 's/^Version: //p' |
    sort -V | tail -n1
}

# Fetches and unpacks (Debian's patches applied) one source package into a fresh folder;
# prints that folder.
unpack() {
  local package="$1" version="$2" into="$work/$1"
  rm -rf "$into" && mkdir -p "$into"
  (cd "$into" && apt-get "${apt_options[@]}" source -qq "$package=$version" >/dev/null 2>&1) || {
    echo "web-deps: cannot fetch the source of $package $version" >&2
    return 1
  }
  find "$into" -mindepth 1 -maxdepth 1 -type d
}

# The emscripten CMake call every recipe uses: static, optimized for size and speed, and
# finding the libraries built before it.
prefixes=()
ecmake() {
  local source="$1" build="$2" prefix="$3"; shift 3
  local roots
  roots="$(IFS=';'; echo "${prefixes[*]:-}")"
  emcmake cmake -S "$source" -B "$build" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_C_FLAGS_RELEASE="-O2" -DCMAKE_CXX_FLAGS_RELEASE="-O2" \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_INSTALL_LIBDIR=lib \
    -DCMAKE_PREFIX_PATH="$roots" -DCMAKE_FIND_ROOT_PATH="$roots" \
    -DBUILD_SHARED_LIBS=OFF "$@" >"$build.log" 2>&1 || { tail -n 30 "$build.log" >&2; return 1; }
  cmake --build "$build" -j"$jobs" >>"$build.log" 2>&1 || { tail -n 30 "$build.log" >&2; return 1; }
  cmake --install "$build" >>"$build.log" 2>&1
}

# Recipes: build_<name> SOURCE PREFIX. Debian's box2d keeps its asserts on, so does this one.
build_zlib() {
  (cd "$1" && emconfigure ./configure --static --prefix="$2" && emmake make -j"$jobs" libz.a &&
    emmake make install) >"$1/_build.log" 2>&1 || { tail -n 30 "$1/_build.log" >&2; return 1; }
}
build_libpng1.6() {
  ecmake "$1" "$1/_build" "$2" -DPNG_SHARED=OFF -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
    -DPNG_HARDWARE_OPTIMIZATIONS=OFF
}
build_freetype() {
  ecmake "$1" "$1/_build" "$2" -DFT_REQUIRE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
}
build_box2d() {
  ecmake "$1" "$1/_build" "$2" -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_UNIT_TESTS=OFF \
    -DCMAKE_CXX_FLAGS_RELEASE="-O2"
}
build_libsdl2() {
  ecmake "$1" "$1/_build" "$2" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
    -DSDL_THREADS=OFF
}
build_libsdl2-mixer() {
  ecmake "$1" "$1/_build" "$2" -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
    -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF \
    -DSDL2MIXER_MP3=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVE=ON
}
build_libsdl2-ttf() {
  ecmake "$1" "$1/_build" "$2" -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF \
    -DSDL2TTF_HARFBUZZ=OFF
}
# SQLite's single-file form is generated from its tree by a native build step (tclsh). Without
# shared memory between pages there is no WAL: commits go through the rollback journal.
build_sqlite3() {
  local source="$1" prefix="$2"
  (cd "$source" && mkdir -p _native && cd _native && ../configure --disable-tcl >/dev/null &&
    make -j"$jobs" sqlite3.c >/dev/null) || return 1
  mkdir -p "$prefix/include" "$prefix/lib"
  emcc -O2 -c "$source/_native/sqlite3.c" -o "$source/_native/sqlite3.o" \
    -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_DEFAULT_MEMSTATUS=0 \
    -DSQLITE_DQS=0 -DSQLITE_OMIT_WAL
  emar rcs "$prefix/lib/libsqlite3.a" "$source/_native/sqlite3.o"
  cp "$source/_native/sqlite3.h" "$source/_native/sqlite3ext.h" "$prefix/include/"
}

# In build order: a library comes after those it builds on.
packages=(zlib libpng1.6 freetype box2d libsdl2 libsdl2-mixer libsdl2-ttf sqlite3)

key_of_recipe() {
  # The recipe, the builds it stands on and the compiler.
  local built
  {
    for built in "${prefixes[@]:-}"; do [ -z "$built" ] || cat "$built/.recipe"; done
    declare -f "build_$1" ecmake
    # Read to the end: head would close the pipe while emcc still writes, failing the run.
    emcc --version | sed -n 1p
  } | sha256sum | cut -c1-16
}

for package in "${packages[@]}"; do
  version="$(source_version "$package")"
  [ -n "$version" ] || { echo "web-deps: no source package $package" >&2; exit 1; }
  prefix="$cache/$package-${version#*:}"  # without the epoch
  key="$(key_of_recipe "$package")"
  if [ "$(cat "$prefix/.recipe" 2>/dev/null)" != "$key" ]; then
    echo "web-deps: building $package $version" >&2
    started=$SECONDS
    rm -rf "$prefix"
    source_dir="$(unpack "$package" "$version")"
    "build_$package" "$source_dir" "$prefix" || {
      echo "web-deps: $package $version failed to build (log: $source_dir/_build.log)" >&2
      exit 1
    }
    echo "$key" >"$prefix/.recipe"
    rm -rf "$work/$package"
    echo "web-deps: $package $version built in $((SECONDS - started)) s" >&2
  fi
  prefixes+=("$prefix")
done

printf '%s\n' "${prefixes[@]}"
if [ $# -gt 0 ]; then
  printf '%s\n' "${prefixes[@]}" >"$1"
fi
