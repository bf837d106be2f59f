#!/usr/bin/env bash
# fuzz/run.sh BUILD_DIR SECONDS [TARGET...]
# Runs each fuzz target (default: all) over its corpus, then fuzzes it for SECONDS,
# one target at a time. New inputs go to a scratch copy of the corpus, findings to
# BUILD_DIR/fuzz-findings/<target>/. Exits non-zero on the first finding.
set -eu
cd "$(dirname "$0")/.."
build=$1
seconds=$2
shift 2
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(fuzz_listfile fuzz_legacy fuzz_picture fuzz_settings fuzz_import fuzz_font)

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0:allocator_may_return_null=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
# Limits that turn a hang or a memory blow-up into a finding.
limits=(-timeout=10 -rss_limit_mb=2048 -malloc_limit_mb=1024 -max_len=65536)

for target in "${targets[@]}"; do
  binary="$build/fuzz/$target"
  findings="$build/fuzz-findings/$target"
  scratch="$build/fuzz-corpus/$target"
  mkdir -p "$findings" "$scratch"
  cp -n fuzz/corpus/"$target"/* "$scratch"/ 2>/dev/null || true
  echo "== $target: corpus"
  "$binary" "${limits[@]}" -runs=0 -artifact_prefix="$findings/" fuzz/corpus/"$target"
  echo "== $target: ${seconds} s"
  "$binary" "${limits[@]}" -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix="$findings/" "$scratch"
done
