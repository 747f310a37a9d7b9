# shellcheck shell=bash
# What the packaging's scripts share, sourced by each: where the sources and the finished
# packages are, the Debian version, and the time that every package holds.
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
gathered="$top/build/packages"

# The time of the sources' last change stands for every time that the zip files, the Windows
# Installer packages and the page hold (Debian's SOURCE_DATE_EPOCH): the commit's, or outside
# git the changelog's. The Debian packages take their changelog's.
changelog_time() { # SOURCES
    date -d "$(dpkg-parsechangelog -l "$1/debian/changelog" -S Date)" +%s
}
sources_time() { # SOURCES
    git -C "$1" log -1 --format=%ct 2>/dev/null || changelog_time "$1"
}
# shellcheck disable=SC2034 # the scripts' that source this
debian_version=$(dpkg-parsechangelog -l "$top/debian/changelog" -S Version)
[[ -n "${SOURCE_DATE_EPOCH:-}" ]] || SOURCE_DATE_EPOCH=$(sources_time "$top")
export SOURCE_DATE_EPOCH

# Into build/packages, where the packages are gathered.
gather() { # FILE...
    mkdir -p "$gathered"
    cp "$@" "$gathered/"
}

# The paths of the sources and of the build do not go into what is built.
path_flags() { # BUILD
    echo "-ffile-prefix-map=$top=. -ffile-prefix-map=$1=build"
}
