#!/usr/bin/env bash
# The test programs' registration: a program's listing (parameterised, typed, disabled cases, a
# suite larger than a group) becomes groups that together hold every enabled case exactly once,
# and a per-case list with the same cases, each with its suffix and environment.
# Argument: the source tree.
set -u
root=$1
tmp=$(mktemp -d /tmp/orv-groups.XXXXXX)
trap 'rm -rf "$tmp"' EXIT
failed=0
fail() {
    echo "FAILED: $*"
    failed=1
}

# A stand-in for a test program: it only answers --gtest_list_tests, as gtest prints it.
cat >"$tmp/program" <<'LIST'
#!/usr/bin/env bash
cat <<'OUT'
Running main() from ./googletest/src/gtest_main.cc
Engines/Suite.
  A/SQLite  # GetParam() = sqlite
  A/PostgreSQL  # GetParam() = postgresql
Plain.
  One
  DISABLED_Two
  Three
Typed/0.  # TypeParam = int
  Works
DISABLED_Off.
  Never
Big.
  C1
  C2
  C3
  C4
  C5
OUT
LIST
chmod +x "$tmp/program"
cmake -DPROGRAM="$tmp/program" -DNAME=prog -DOUTPUT="$tmp/prog_tests.cmake" -DCHUNK=3 -DWEIGHT=2 \
    -DSUFFIX=/PostgreSQL -DEXTRA_ENV=ORV_TEST_DEMO_ENGINE=postgresql \
    -P "$root/cmake/OrvTestChunks.cmake" || fail "the listing was not turned into groups"

groups=$tmp/prog_tests.cmake
each=$tmp/prog_tests.cmake.each
filters=$(sed -nE 's/^add_test.*--gtest_filter=([^]]+)\]==\].*/\1/p' "$groups")
expected='Engines/Suite.*
Plain.*:Typed/0.*
Big.C1:Big.C2:Big.C3
Big.C4:Big.C5'
[[ "$filters" == "$expected" ]] || fail "the groups' filters are"$'\n'"$filters"
head -n 1 "$groups" | grep -qx '# 10 tests in 4 groups' || fail "the count: $(head -n 1 "$groups")"
grep -q 'add_test(\[==\[prog:Big.C4/PostgreSQL\]==\]' "$groups" || fail "a group is named by its first case"
grep -q 'COST 4 ' "$groups" || fail "a group of two weighs 2 x 2"
[[ $(grep -c 'QT_QPA_PLATFORM=offscreen;ORV_TEST_DEMO_ENGINE=postgresql' "$groups") == 4 ]] ||
    fail "every group carries both variables"
grep -q 'prog_PostgreSQL\.3\.xml' "$groups" || fail "each group writes its own report"
[[ $(grep -c 'ORV_TEST_TMP=set:${orv_test_tmp}' "$groups" "$each" | awk -F: '{s += $2} END {print s}') == 14 ]] ||
    fail "every test takes the run's scratch folder from the including file"

names=$(sed -nE 's/^add_test\(\[==\[([^]]+)\]==\].*/\1/p' "$each" | tr '\n' ' ')
[[ "$names" == "Engines/Suite.A/SQLite/PostgreSQL Engines/Suite.A/PostgreSQL/PostgreSQL Plain.One/PostgreSQL Plain.Three/PostgreSQL Typed/0.Works/PostgreSQL Big.C1/PostgreSQL Big.C2/PostgreSQL Big.C3/PostgreSQL Big.C4/PostgreSQL Big.C5/PostgreSQL " ]] ||
    fail "the cases one by one are: $names"
grep -q 'Never\|DISABLED' "$groups" "$each" && fail "a disabled case or suite was registered"

# A program that cannot list its tests fails the build's step, with its output.
printf '#!/usr/bin/env bash\necho broken at start; exit 3\n' >"$tmp/broken"
chmod +x "$tmp/broken"
if out=$(cmake -DPROGRAM="$tmp/broken" -DNAME=broken -DOUTPUT="$tmp/broken_tests.cmake" -DCHUNK=3 \
    -DWEIGHT=1 -P "$root/cmake/OrvTestChunks.cmake" 2>&1); then
    fail "a program that cannot list its tests passed"
fi
grep -q 'broken at start' <<<"$out" || fail "the failure does not show the program's output: $out"
exit "$failed"
