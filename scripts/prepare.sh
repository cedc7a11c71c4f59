# shellcheck shell=bash
# What run.sh and test.sh share: the packages that this machine lacks, and the build.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# packages_of GROUP: the packages under [GROUP] in packages.txt.
packages_of() {
    awk -v wanted="[$1]" '/^\[/ { group = $1; next } group == wanted && NF && !/^#/ { print $1 }' \
        "$root/scripts/packages.txt"
}

# install_packages GROUP...
install_packages() {
    if ! command -v apt-get >/dev/null; then
        echo "There is no apt here: see scripts/packages.txt for what the build needs." >&2
        return
    fi

    local group package missing=()
    for group in "$@"; do
        for package in $(packages_of "$group"); do
            [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] ||
                missing+=("$package")
        done
    done
    ((${#missing[@]})) || return 0

    local apt=(env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=300)
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "Install these packages as root, then try again: ${missing[*]}" >&2
            return 1
        fi
        apt=(sudo "${apt[@]}")
    fi
    echo "Installing: ${missing[*]}"
    "${apt[@]}" update
    "${apt[@]}" install --yes --no-install-recommends "${missing[@]}"
}

# configure [OPTION...]: sets up build/.
configure() {
    cmake -S "$root" --preset default --log-level=WARNING "$@"
}
