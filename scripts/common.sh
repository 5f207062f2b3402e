# Shared by the scripts beside it: install what is missing, configure, build.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

say() { printf '%s\n' "$*" >&2; }

wanted_packages() { grep -vE '^(#|$)' "$root/scripts/packages.txt"; }

missing_packages() {
    local installed
    installed=$(dpkg-query --show --showformat='${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p')
    wanted_packages | grep -vxFf <(printf '%s\n' "$installed") || true
}

is_debian_12() { grep -qx 'VERSION_CODENAME=bookworm' /etc/os-release 2>/dev/null; }

install_packages() {
    command -v dpkg-query >/dev/null || return 0
    local missing as_root=()
    mapfile -t missing < <(missing_packages)
    ((${#missing[@]})) || return 0
    if ! is_debian_12; then
        say "This is not Debian 12, so nothing is installed for you. Missing here: ${missing[*]}"
        return 0
    fi
    say "Installing: ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# build <preset> [target...]
build() {
    local preset=$1 folder=$root/build/$1
    shift
    install_packages
    if [[ ! -f $folder/build.ninja ]] && ! cmake -S "$root" --preset "$preset" --log-level=WARNING >/dev/null; then
        say "Configuring failed. The build needs what these Debian 12 packages hold: $(wanted_packages | xargs)"
        exit 1
    fi
    cmake --build "$folder" --target "${@:-all}" >&2
}
