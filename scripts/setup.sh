# What ./play and ./check share. Sourced with the repository as the working folder.

step() { printf '\n== %s\n' "$*"; }

fail() {
    printf '\nerror: %s\n' "$*" >&2
    exit 1
}

# The packages under the named headings of packages.txt.
packages_of() {
    awk -v wanted=" $* " '/^\[/ { on = index(wanted, " " substr($0, 2, length($0) - 2) " "); next }
                          on && /^[a-z]/ { print $1 }' packages.txt
}

install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian, so nothing is installed for you: see packages.txt for what the build needs."
        return
    fi
    local package missing=() as_root=()
    for package in $(packages_of "$@"); do
        dpkg-query -W -f '${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    step "Installing ${#missing[@]} missing packages: ${missing[*]}"
    local advice="As root, run: apt-get update && apt-get install ${missing[*]}"
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null || fail "There is no sudo here. $advice"
        echo "That takes root, so sudo may ask for your password."
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update -q || echo "Some package lists could not be refreshed; trying with those at hand."
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qy --no-install-recommends "${missing[@]}" ||
        fail "The packages could not be installed; the message above says why (no network, say). $advice"
}

# build PRESET [TARGET...]. Without targets, everything.
build() {
    local preset=$1
    shift
    # Lets a second checkout, or a moved one, share the compiler's cache.
    export CCACHE_BASEDIR=$PWD CCACHE_NOHASHDIR=1
    step "Building ($preset); the first time takes a few minutes"
    cmake --preset "$preset" --log-level=WARNING >/dev/null ||
        fail "The build could not be set up. Install what the message above names, or delete build/ and try again."
    cmake --build --preset "$preset" ${1:+--target "$@"} ||
        fail "The build failed; the first error above says why. If you changed nothing, delete build/ and try again."
}
