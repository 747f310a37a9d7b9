#!/usr/bin/env bash
# A fresh, minimal Debian 12 system in a folder, for trying what a new machine does: made with
# debootstrap, given this machine's package sources, apt settings and certificate authorities and
# nothing else. Needs root. Sourced; the caller owns the folder's lifetime:
#
#   source packaging/clean-system.sh
#   clean_system_make DIR          # debootstrap, then the sources, settings and authorities
#   clean_system_mount DIR         # /dev, /proc and /sys, as a booted system has them
#   clean_system_run DIR COMMAND…  # in the system, with a clean environment
#   clean_system_remove DIR        # ends what still runs there, unmounts, deletes

clean_system_make() {
    local root=$1
    # The archive that this machine installs from, so that the new system does too.
    local mirror
    mirror=$(sed -n 's/^URIs: *\([^ ]*\/debian\)$/\1/p' /etc/apt/sources.list.d/*.sources 2>/dev/null | head -n 1)
    [[ -n "$mirror" ]] ||
        mirror=$(awk '$1 == "deb" && $2 ~ /\/debian$/ { print $2; exit }' /etc/apt/sources.list 2>/dev/null || true)
    mkdir -p "$root"
    echo "making a minimal Debian 12 system in $root"
    debootstrap --variant=minbase bookworm "$root" ${mirror:+"$mirror"} >"$root.log" 2>&1 ||
        { tail -n 20 "$root.log"; return 1; }
    rm -f "$root.log"
    # This machine's package sources and apt settings, in place of debootstrap's one line.
    rm -f "$root/etc/apt/sources.list"
    cp -a /etc/apt/sources.list "$root/etc/apt/" 2>/dev/null || true
    local part
    for part in sources.list.d apt.conf.d; do
        [[ -d "/etc/apt/$part" ]] && cp -a "/etc/apt/$part/." "$root/etc/apt/$part/"
    done
    # The certificate authorities that this machine trusts beyond Debian's own. The system
    # trusts them once it has the ca-certificates package, which whatever reaches out over TLS
    # brings.
    if [[ -d /usr/local/share/ca-certificates ]]; then
        mkdir -p "$root/usr/local/share/ca-certificates"
        cp -a /usr/local/share/ca-certificates/. "$root/usr/local/share/ca-certificates/"
    fi
}

clean_system_mount() {
    local root=$1
    mount --rbind /dev "$root/dev" && mount --make-rslave "$root/dev"
    mount -t proc proc "$root/proc"
    mount --rbind /sys "$root/sys" && mount --make-rslave "$root/sys"
}

# A login's environment and nothing of the caller's, but the one variable that names where
# Node.js finds this machine's authorities, which Debian's Node.js otherwise does not read.
clean_system_run() {
    local root=$1
    shift
    local extra=()
    [[ -n "${NODE_EXTRA_CA_CERTS:-}" ]] && extra+=("NODE_EXTRA_CA_CERTS=$NODE_EXTRA_CA_CERTS")
    chroot "$root" env -i HOME=/root LANG=C.UTF-8 TERM=dumb "${extra[@]}" \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin "$@"
}

clean_system_remove() {
    local root=$1
    [[ -d "$root" ]] || return 0
    local proc link
    for proc in /proc/[0-9]*; do
        link=$(readlink "$proc/root" 2>/dev/null) || continue
        [[ "$link" == "$root" ]] && kill -KILL "${proc#/proc/}" 2>/dev/null
    done
    sleep 1
    umount -R "$root/sys" "$root/proc" "$root/dev" 2>/dev/null || true
    # Never delete through a mount that is still there: it would reach this machine's /dev.
    if findmnt -rn -o TARGET | grep -q "^$root/"; then
        echo "still mounted under $root; left in place"
        return 1
    fi
    rm -rf --one-file-system "$root"
}
