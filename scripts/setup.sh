# Shared by ./play and ./test, which run it from the project's root.

# The packages of the list: all of them, or with "play" those before the tests' heading.
listed_packages() {
    local last='$'
    [ "$1" = play ] && last='/^# For the tests/'
    sed -n "1,${last}p" scripts/packages.txt | grep -v -e '^#' -e '^$'
}

install_packages() {
    local wanted missing
    wanted=$(listed_packages "$1")
    if ! command -v apt-get >/dev/null; then
        [ -f "build/$preset/build.ninja" ] ||
            echo "There is no apt here. If the build fails, install your system's counterparts of:" $wanted >&2
        return
    fi

    missing=$(comm -23 <(sort <<<"$wanted") \
        <(dpkg-query -W -f '${db:Status-Status} ${Package}\n' $wanted 2>/dev/null | sed -n 's/^installed //p' | sort))
    [ -n "$missing" ] || return 0
    echo "Installing:" $missing
    local as_root=()
    [ "$(id -u)" = 0 ] || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing
}

# Builds the named targets, or everything.
build() {
    [ -f "build/$preset/build.ninja" ] || cmake --preset "$preset"
    ninja -C "build/$preset" "$@"
}
