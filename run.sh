#!/usr/bin/env bash
# Installs what is missing (with sudo), builds, and starts the program. It keeps the director's data
# in the user's folders (~/.local/share/r5VedevEdudu), never in build/.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh
exec build/r5VedevEdudu
