# Shared by the scripts at the top of the project: installing what is missing, and building.

# install_missing <package>...
install_missing() {
    local missing=() package sudo=
    for package in "$@"; do
        [ "$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0
    if [ "$(id -u)" != 0 ]; then
        if ! command -v sudo >/dev/null; then
            echo "Installing ${missing[*]} needs root, and sudo is not installed: install it, or run this as root." >&2
            return 1
        fi
        sudo=sudo
    fi
    echo "Installing ${missing[*]}"
    $sudo apt-get update -qq
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

install_app_packages() { install_missing $(sed '/^\[/,$d; /^#/d' tools/packages.txt); }
install_test_packages() { install_missing $(sed '/^[#[]/d' tools/packages.txt); }

# The push channel is tested against the real server package.
install_socket_io() {
    command -v npm >/dev/null || install_missing nodejs npm
    npm --prefix tools/socket_io ls --silent >/dev/null ||
        npm --prefix tools/socket_io install --no-package-lock --ignore-scripts --no-audit --no-fund
}

# build <preset> [<target>...]
build() {
    local preset=$1
    shift
    [ -f "build/$preset/build.ninja" ] || cmake --preset "$preset"
    cmake --build "build/$preset" --parallel "$(nproc)" -- "$@"
}
