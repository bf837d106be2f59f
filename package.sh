#!/usr/bin/env bash
# Makes the Debian package lexicard_<version>_amd64.deb in this folder:
#   ./package.sh
# Install it with: apt-get install ./lexicard_<version>_amd64.deb
set -eu
cd "$(dirname "$0")"
. ./scripts_common.sh
lexicard_install_packages
lexicard_install_packages "${LEXICARD_PACKAGE_PACKAGES[@]}"

dir=build/package
# Debian's own compiler and linker flags (hardening included), as its packages get them.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cxxflags="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
ldflags=$(dpkg-buildflags --get LDFLAGS)
# No tests, and nothing of the source tree built in: the package runs on other machines.
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=/usr \
  -DBUILD_TESTING=OFF -DLEXICARD_SOURCE_DATA=OFF -DLEXICARD_MAN_PAGES=ON \
  -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags"
cmake --build "$dir" --parallel "$(nproc)"
(cd "$dir" && cpack -G DEB)
cp "$dir"/lexicard_*_amd64.deb .
ls lexicard_*_amd64.deb
