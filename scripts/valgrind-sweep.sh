#!/usr/bin/env bash
# Runs every registered test program once under valgrind memcheck, in the environment and folder
# ctest gives it, and prints one line per program: name, errors, error contexts.
# Only tests that run one program are swept: the benchmark's smoke runs are shell lines, which
# this loop cannot pass on whole, and valgrind would watch the shell rather than the benchmark.
# They are named on standard error as left out.
# Usage: scripts/valgrind-sweep.sh BUILD_DIR OUT_DIR [JOBS] [TEST_REGEX]
# BUILD_DIR should be a build without sanitizers (RelWithDebInfo, as run.sh builds it).
# Under valgrind, test_editorlaunch's checks that a missing program fails to start fail:
# glibc's posix_spawn reports the exec error through memory it shares with a vfork child, and
# valgrind runs that child as a plain fork. Its error count is still read.
set -euo pipefail
build=$(realpath "$1")
out=$(mkdir -p "$2" && realpath "$2")
jobs=${3:-3}
filter=${4:-.}
supp=$(realpath "$(dirname "$0")/valgrind.supp")

# One line per test: name, working folder, environment, command.
python3 - "$build" "$filter" > "$out/tests.txt" <<'EOF'
import json, re, subprocess, sys
build, rx = sys.argv[1], re.compile(sys.argv[2])
info = json.loads(subprocess.check_output(["ctest", "--show-only=json-v1"], cwd=build))
for t in info["tests"]:
    if not rx.search(t["name"]):
        continue
    if len(t["command"]) != 1:
        print("left out, not one program:", t["name"], file=sys.stderr)
        continue
    env, cwd = [], build
    for p in t.get("properties", []):
        if p["name"] == "ENVIRONMENT":
            env = p["value"]
        if p["name"] == "WORKING_DIRECTORY":
            cwd = p["value"]
    print("\t".join([t["name"], cwd, " ".join(env), " ".join(t["command"])]))
EOF

run_one() {
    local name=$1 cwd=$2 env=$3 cmd=$4 out=$5 supp=$6
    # QT_ENABLE_REGEXP_JIT=0: PCRE2's JIT code reads whole words past a string's end and has no
    # symbols, so every regular expression would report an error that is not ours.
    (cd "$cwd" && env $env QT_ENABLE_REGEXP_JIT=0 valgrind --tool=memcheck --error-exitcode=0 --num-callers=30 \
        --suppressions="$supp" --log-file="$out/$name.vg" $cmd > "$out/$name.out" 2>&1) || true
    local summary errors contexts
    summary=$(grep "ERROR SUMMARY" "$out/$name.vg" | tail -1)
    errors=$(sed -E 's/.*ERROR SUMMARY: ([0-9,]+) errors from ([0-9,]+) contexts.*/\1/' <<<"$summary" | tr -d ,)
    contexts=$(sed -E 's/.*ERROR SUMMARY: ([0-9,]+) errors from ([0-9,]+) contexts.*/\2/' <<<"$summary" | tr -d ,)
    printf '%s\t%s\t%s\n' "$name" "${errors:-?}" "${contexts:-?}"
}
export -f run_one

while IFS=$'\t' read -r name cwd env cmd; do
    printf '%s\0%s\0%s\0%s\0' "$name" "$cwd" "$env" "$cmd"
done < "$out/tests.txt" |
    xargs -0 -n 4 -P "$jobs" bash -c 'run_one "$1" "$2" "$3" "$4" "'"$out"'" "'"$supp"'"' _ |
    sort | tee "$out/summary.tsv"
