#!/usr/bin/env bash
# Installs what is missing, then configures, builds and runs every test under the sanitizers.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --workflow --preset test
