#!/usr/bin/env bash
# Installs the Debian packages the build needs (and, with --test or --package, what the tests
# or the Debian package need).
# Does nothing when everything is already there.
set -euo pipefail

build_packages=(
    build-essential cmake pkg-config ccache
    libwxgtk3.2-dev libwebp-dev libjpeg-dev nlohmann-json3-dev libmbedtls-dev libcurl4-openssl-dev
    libssl-dev ca-certificates
    libgtk-3-dev libsecret-1-dev libxtst-dev libxext-dev libx11-dev libxcb1-dev gettext
    xdg-utils
    # The offline text recognition: the library (loaded at its first use) and its language data.
    libtesseract-dev tesseract-ocr-eng tesseract-ocr-chi-sim
)
test_packages=(
    libgtest-dev libgmock-dev libbenchmark-dev
    xvfb xdotool xclip x11-utils x11-xserver-utils imagemagick icoutils webp
    openbox xcompmgr xserver-xorg-core xserver-xorg-video-dummy
    dbus dbus-x11 gnome-keyring libsecret-tools locales fonts-wqy-zenhei
    python3 openssl util-linux
    clang libclang-rt-14-dev valgrind gdb
    tesseract-ocr
)

# Building the Debian package: dependencies from the shared libraries, gzip for the changelog.
package_packages=(dpkg-dev file gzip)

packages=("${build_packages[@]}")
case "${1:-}" in
    --test) packages+=("${test_packages[@]}" "${package_packages[@]}" appstream lintian
                       desktop-file-utils) ;;
    --package) packages+=("${package_packages[@]}") ;;
esac

missing=()
for package in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || missing+=("$package")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

sudo=()
[[ $(id -u) -eq 0 ]] || sudo=(sudo)
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends \
    "${missing[@]}"
