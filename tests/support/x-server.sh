#!/usr/bin/env bash
# One X server for the window tests of a test program.
#   x-server.sh start FILE        starts Xvfb on a free display, noted in FILE
#   x-server.sh stop FILE         ends the server noted in FILE
#   x-server.sh run FILE CMD...   runs CMD on that server; on a server of its own (xvfb-run)
#                                 when none is running, as when the tests are listed
set -euo pipefail
action=$1 file=$2
shift 2

# "display pid" of the server noted in FILE when it still runs, or nothing.
noted() {
    local display pid
    [ -s "$file" ] || return 0
    read -r display pid <"$file"
    if [ "$(cat "/proc/$pid/comm" 2>/dev/null)" = Xvfb ]; then echo "$display $pid"; fi
}

case $action in
start)
    "$0" stop "$file"
    ready="$file.ready"
    rm -f "$ready"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$ready" </dev/null >/dev/null 2>&1 &
    pid=$!
    for _ in $(seq 100); do
        if [ -s "$ready" ]; then
            echo "$(head -n1 "$ready") $pid" >"$file"
            rm -f "$ready"
            exit 0
        fi
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill "$pid" 2>/dev/null || true
    echo "Xvfb did not start" >&2
    exit 1
    ;;
stop)
    server=$(noted)
    if [ -n "$server" ]; then kill "${server#* }"; fi
    rm -f "$file"
    ;;
run)
    server=$(noted)
    if [ -z "$server" ]; then exec xvfb-run -a "$@"; fi
    DISPLAY=":${server% *}" exec "$@"
    ;;
*)
    echo "usage: $0 start|stop|run FILE [COMMAND...]" >&2
    exit 2
    ;;
esac
