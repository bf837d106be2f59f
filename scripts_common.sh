# Shared by run.sh and test.sh: install what the project needs, then configure and build.
# shellcheck shell=bash

LEXICARD_PACKAGES=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-image-formats-plugins qt6-tools-dev
  libgl-dev libwmf-dev zlib1g-dev libpng-dev libdeflate-dev libharfbuzz-dev libicu-dev libfontconfig-dev fonts-liberation2 fonts-dejavu-core fonts-noto-cjk
  fonts-noto-core fonts-urw-base35 fonts-noto-color-emoji
  xvfb xauth xdotool x11-utils poppler-utils mupdf-tools imagemagick
  libcups2-dev cups cups-client printer-driver-cups-pdf shared-mime-info
  unicode-cldr-core
  libsqlite3-dev libzip-dev libzstd-dev
  # The interface's languages: lupdate and lrelease, Qt's own translations, and the
  # check that the shipped translations are complete (a Python script).
  qt6-l10n-tools qt6-translations-l10n python3
  # Speech; Qt's text-to-speech CMake package asks for QmlIntegration (qt6-declarative-dev).
  qt6-speech-dev qt6-declarative-dev qt6-speech-speechd-plugin speech-dispatcher speech-dispatcher-espeak-ng
  libespeak-ng-dev espeak-ng-data
)

# npm brings the picture library's artwork in at build time (pinned by its lock file)
# and runs the deck tests' independent writer and reader. A machine whose node comes
# from elsewhere already has npm, and Debian's npm package would conflict with it.
LEXICARD_NODE_PACKAGES=(nodejs npm)

# Only the sanitizer and fuzzing build of CI (.ci/run) needs these.
LEXICARD_SANITIZER_PACKAGES=(clang libclang-rt-dev)

# Making the Debian package (package.sh) and checking it (tests/package/check-package.sh).
LEXICARD_PACKAGE_PACKAGES=(dpkg-dev fakeroot file help2man desktop-file-utils appstream lintian)

lexicard_missing_packages() {
  local missing=() p wanted=("$@")
  [ ${#wanted[@]} -gt 0 ] || wanted=("${LEXICARD_PACKAGES[@]}")
  for p in "${wanted[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  echo "${missing[@]}"
}

# lexicard_install_packages [PACKAGE...]: the given packages, by default LEXICARD_PACKAGES.
lexicard_install_packages() {
  local missing
  if [ $# -eq 0 ] && ! command -v npm >/dev/null 2>&1; then
    lexicard_install_packages "${LEXICARD_NODE_PACKAGES[@]}"
  fi
  missing=$(lexicard_missing_packages "$@")
  [ -z "$missing" ] && return 0
  echo "Installing Debian packages: $missing"
  if [ "$(id -u)" = 0 ]; then
    apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $missing
  elif command -v sudo >/dev/null 2>&1; then
    sudo apt-get update -qq && sudo DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $missing
  else
    echo "Lexicard needs these Debian packages. Install them as root with:" >&2
    echo "  apt-get install $missing" >&2
    exit 1
  fi
}

lexicard_build() {
  local dir=$1
  if [ ! -f "$dir/build.ninja" ]; then
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo || exit 1
  fi
  cmake --build "$dir" --parallel "$(nproc)" || exit 1
}
