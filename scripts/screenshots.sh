#!/bin/sh
# scripts/screenshots.py with a Python that has Pillow: Debian's python3-pil
# (installed by scripts/setup.sh) belongs to the system's /usr/bin/python3,
# which another python3 earlier on PATH may hide.
set -eu
python=python3
"$python" -c 'import PIL' 2>/dev/null || python=/usr/bin/python3
exec "$python" "$(dirname "$0")/screenshots.py" "$@"
