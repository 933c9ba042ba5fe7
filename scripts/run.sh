#!/usr/bin/env bash
# Sets everything up, then starts Brisel from the program folder build/bin/.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
if [ -x build/bin/brisel ]; then
  exec build/bin/brisel "$@"
fi
echo "Brisel is not built yet: the libraries built, build/bin/brisel does not exist so far."
