# Shared set-up of ./run and ./test: installs the missing Debian packages and
# configures and builds one build folder. Sourced, not run.

GOO_PACKAGES=(
  cmake g++ make pkg-config
  libtinyxml-dev libfreetype-dev
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libpng-dev libjpeg-dev
  libcurl4-openssl-dev openssl ca-certificates
  googletest libgtest-dev libbenchmark-dev
  fonts-dejavu-core sox libsox-fmt-all python3 python3-pil
  xdg-utils
)
GOO_TEST_PACKAGES=(xvfb xauth libgl1-mesa-dri clang-14 libclang-rt-14-dev)
# Only the benchmarks need these (the collision benchmark's peer broad phase); neither ./run nor
# ./test installs them: goo_install_packages "${GOO_BENCH_PACKAGES[@]}" before a GOO_BENCH build.
GOO_BENCH_PACKAGES=(libbox2d-dev)

goo_install_packages() {
  local missing=()
  local pkg
  for pkg in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$pkg")
    fi
  done
  if [ ${#missing[@]} -eq 0 ]; then
    return 0
  fi
  if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages. Install them with:" >&2
    echo "  sudo apt-get install ${missing[*]}" >&2
    exit 1
  fi
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq || true
  apt-get install -y -qq "${missing[@]}" >/dev/null
}

# goo_build <build dir> <cmake args...>
goo_build() {
  local dir="$1"
  shift
  cmake -S "$GOO_ROOT" -B "$dir" "$@" >/dev/null
  cmake --build "$dir" -j"$(nproc)"
}
