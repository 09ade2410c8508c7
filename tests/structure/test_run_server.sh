#!/usr/bin/env bash
# The private PostgreSQL server of scripts/test: a run that is stopped by a signal stops its
# server, a server that a killed run left behind is stopped by the next start in its folder, and
# a server that cannot start never sends the PostgreSQL cases to the one ORV_PG_CONNINFO names.
# Arguments: the source tree and the build folder (the inner runs use it as it is, built).
set -u
root=$1
build=$2
port=${ORV_PG_PORT:-55432}
# A folder of its own (short: the server's socket lives in it), open to the server's user.
tmp=$(mktemp -d /tmp/orv-run.XXXXXX)
chmod 755 "$tmp"
trap 'for d in "$tmp"/orvanel-pg-*/; do "$root/scripts/pg-service" stop "$d" 9>&-; done; [[ -n "${KEEP:-}" ]] || rm -rf "$tmp"' EXIT
failed=0
fail() {
    echo "FAILED: $*"
    failed=1
}
# The servers running on this data folder.
servers() {
    ps -eo args= | grep -F -- "-D $1/data" | grep -v grep | grep -c postgres || true
}
inner() {
    TMPDIR=$tmp ORV_BUILD_DIR=$build ORV_TEST_PREBUILT=1 ORV_PG_PORT=$port ORV_TEST_JOBS=1 \
        "$root/scripts/test" "$@"
}
pgdir=$tmp/orvanel-pg-$port

# 1. TERM in the middle of the tests: the tests end, the server stops, its folder goes.
TMPDIR=$tmp ORV_BUILD_DIR=$build ORV_TEST_PREBUILT=1 ORV_PG_PORT=$port ORV_TEST_JOBS=1 \
    "$root/scripts/test" -R '^Structure\.TheTreeKeepsItsLayers$' --repeat until-fail:1000000 >"$tmp/term.log" 2>&1 &
run=$!
for _ in $(seq 1 600); do
    grep -q "^test: PostgreSQL cases use " "$tmp/term.log" && break
    sleep 0.1
done
grep -q "^test: PostgreSQL cases use the private PostgreSQL server host=$pgdir " "$tmp/term.log" ||
    fail "the run does not say which server its cases use: $(tail -n 5 "$tmp/term.log")"
[[ $(servers "$pgdir") -ge 1 ]] || fail "no server running during the run"
sleep 1
kill -TERM "$run"
wait "$run"
rc=$?
[[ $rc -ne 0 ]] || fail "a terminated run reports success"
[[ $(servers "$pgdir") -eq 0 ]] || fail "the server outlives a terminated run"
[[ ! -e "$pgdir" ]] || fail "the server's folder outlives a terminated run"

# 2. A server left running in the folder (its run was killed with SIGKILL): the next start stops it.
"$root/scripts/pg-service" start "$pgdir" >/dev/null 2>&1 || fail "the first server did not start"
"$root/scripts/pg-service" start "$pgdir" >/dev/null 2>&1 || fail "the second server did not start"
[[ $(servers "$pgdir") -eq 1 ]] || fail "$(servers "$pgdir") servers run on one folder"
"$root/scripts/pg-service" stop "$pgdir"
[[ $(servers "$pgdir") -eq 0 ]] || fail "a server left behind outlives its folder's stop"

# 3. A server that cannot start (port 0 is refused) while ORV_PG_CONNINFO names another: the
#    PostgreSQL cases skip, and the run says so.
port=0
ORV_PG_CONNINFO="host=$tmp/no-server port=1 user=postgres dbname=postgres" \
    inner -R '^Engines/Connection\.ValuesOfEveryKindRoundTripWithTheirTypes/PostgreSQL' >"$tmp/fail.log" 2>&1 ||
    fail "the run failed: $(grep -E 'Failed|Error|error' "$tmp/fail.log" | head -n 5)"
grep -q "^test: PostgreSQL cases use no server: PostgreSQL not available" "$tmp/fail.log" ||
    fail "the run does not say that no server is used: $(grep '^test:' "$tmp/fail.log")"
grep -q "Skipped" "$tmp/fail.log" || fail "the PostgreSQL case did not skip"

exit $failed
