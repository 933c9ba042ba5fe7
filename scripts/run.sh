#!/usr/bin/env bash
# Sets everything up, then starts Brisel from the program folder build/bin/.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
exec build/bin/brisel "$@"
