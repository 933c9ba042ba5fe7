#!/usr/bin/env bash
# The test suite's own PostgreSQL server: `pg_server.sh start STATE` makes a cluster in a fresh
# temporary folder and starts it on a Unix socket in that folder only (no TCP); the folder's
# path is written to the file STATE, where the tests read it. `pg_server.sh stop STATE` stops
# the server and removes the folder. The server refuses to run as root, so as root the cluster
# belongs to the package's user "postgres". Members of the role "brisel_password_login" must
# give their password; every other role is trusted.
set -euo pipefail

action=$1
state=$2

bindir=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)
if [ -z "$bindir" ]; then
    echo "no PostgreSQL server installed (scripts/setup.sh installs it)" >&2
    exit 1
fi

as_owner() {
    if [ "$(id -u)" -eq 0 ]; then
        runuser -u postgres -- "$@"
    else
        "$@"
    fi
}

stop_server() {
    [ -f "$state" ] || return 0
    local folder
    folder=$(cat "$state")
    case "$folder" in
    /tmp/brisel-pg.*) ;;
    *)
        echo "refusing to remove '$folder'" >&2
        exit 1
        ;;
    esac
    if [ -f "$folder/data/postmaster.pid" ]; then
        as_owner "$bindir/pg_ctl" -D "$folder/data" -m immediate -w stop >/dev/null || true
    fi
    rm -rf "$folder"
    rm -f "$state"
}

case "$action" in
start)
    # A server left behind by an interrupted run goes first.
    stop_server
    mkdir -p "$(dirname "$state")"
    folder=$(mktemp -d /tmp/brisel-pg.XXXXXX)
    chmod 755 "$folder"
    if [ "$(id -u)" -eq 0 ]; then chown postgres: "$folder"; fi
    echo "$folder" >"$state"
    as_owner "$bindir/initdb" -D "$folder/data" -U postgres --auth=trust -E UTF8 \
        --locale=C.UTF-8 >"$folder/initdb.log" 2>&1 || {
        cat "$folder/initdb.log" >&2
        exit 1
    }
    hba="$folder/data/pg_hba.conf"
    { echo "local all +brisel_password_login scram-sha-256"; cat "$hba"; } >"$hba.new"
    cat "$hba.new" >"$hba"
    rm -f "$hba.new"
    # Enough connections for every test of a parallel run.
    as_owner "$bindir/pg_ctl" -D "$folder/data" -l "$folder/server.log" -w -t 60 \
        -o "-c listen_addresses='' -c unix_socket_directories='$folder' -c max_connections=200 -c fsync=off" \
        start >/dev/null || {
        cat "$folder/server.log" >&2
        exit 1
    }
    as_owner "$bindir/psql" -h "$folder" -U postgres -d postgres -q -v ON_ERROR_STOP=1 \
        -c "CREATE ROLE brisel_password_login NOLOGIN" >/dev/null
    ;;
stop)
    stop_server
    ;;
*)
    echo "usage: $0 start|stop STATE" >&2
    exit 2
    ;;
esac
