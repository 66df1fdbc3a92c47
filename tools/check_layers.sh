#!/usr/bin/env bash
# Fails when a layer includes one above it, or when a library that platform/ wraps leaks out of it.
# Arguments: the layers, lowest first.
set -u
cd "$(dirname "$0")/.."
status=0

# forbid <why> <what follows #include, as a pattern> <folders and grep options>...
forbid() {
    local why=$1 pattern=$2
    shift 2
    if grep -rnE "^\s*#\s*include\s*($pattern)" "$@"; then
        echo "error: $why" >&2
        status=1
    fi
}
any_of() { local IFS='|'; echo "\"($*)/"; }

layers=("$@")
for i in "${!layers[@]}"; do
    forbid "${layers[i]}/ includes a layer above it" "$(any_of "${layers[@]:i+1}" localserver tests)" "${layers[i]}"
done
forbid "platform/ includes the protocol" '"proto/|<google/' platform
forbid "localserver/ may use only platform/ and protocol/" "$(any_of "${layers[@]:2}" tests)" localserver

wrapped='<(Q|q[a-z]+\.h|boost/|openssl/|sqlite3|zip\.h|archive|zlib)|"platform/qt/'
forbid "only platform/ may include Qt and the other wrapped libraries" "$wrapped" "${layers[@]:1}" localserver
forbid "the headers of platform/ must speak standard C++" "$wrapped" platform --include='*.h' --exclude-dir=qt
exit $status
