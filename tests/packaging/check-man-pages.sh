#!/bin/sh
# Renders each manual page as man would, with every warning of the formatter
# on, and fails when it says anything. Skipped (77) without groff.
#   check-man-pages.sh PAGE...
set -u
if ! command -v groff >/dev/null 2>&1; then
    echo "groff is not installed: the manual pages are not rendered"
    exit 77
fi
failed=0
for page in "$@"; do
    said="$(LC_ALL=C.UTF-8 MANWIDTH=80 groff -man -ww -z -Tutf8 "$page" 2>&1)" || failed=1
    if [ -n "$said" ]; then
        echo "$page:"
        echo "$said"
        failed=1
    fi
done
exit $failed
