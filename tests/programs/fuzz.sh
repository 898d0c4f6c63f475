#!/usr/bin/env bash
# fuzz.sh BIN_FOLDER NAME [SECONDS]: runs one fuzzer of the sanitize build. A finding is left in the working folder.
set -euo pipefail
bin=$1 name=$2 seconds=${3:-10}
corpus=$(mktemp -d)
trap 'rm -rf "$corpus"' EXIT

if [ "$name" = scene ]; then
    # The smaller templates, less their 16-byte headers and unpacked, are the seeds. The header's seventh byte
    # is 1 for a payload kept as it is.
    for file in $(find "$bin/../data/templates" -size -12k -name '*.bin'); do
        if [ "$(od -A n -t u1 -j 6 -N 1 "$file" | tr -d ' ')" = 1 ]; then
            tail -c +17 "$file" >"$corpus/$(basename "$file")"
        else
            tail -c +17 "$file" | zstd -dq >"$corpus/$(basename "$file")"
        fi
    done
fi
"$bin/fuzz_$name" -seed=1 -max_total_time="$seconds" -max_len=65536 -timeout=30 -close_fd_mask=2 \
    -dict="$(dirname "$0")/../fuzz/words.dict" "$corpus" 2>&1 | tail -n 40
