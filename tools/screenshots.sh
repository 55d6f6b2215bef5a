#!/usr/bin/env bash
# Shows the program's main window on a virtual X server and saves a PNG of each tab in docs/.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
xvfb-run --auto-servernum --server-args="-screen 0 1280x1024x24" build/r5screenshots docs
ls docs/*.png
