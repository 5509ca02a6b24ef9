#!/usr/bin/env bash
# Draws a screenshot-like test picture: window chrome, flat panels, text, a gradient and a
# photo-like area. Usage: make-screenshot.sh WIDTH HEIGHT OUT.png
set -euo pipefail
w=$1 h=$2 out=$3
convert=/usr/bin/convert
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
pw=$((w * 2 / 5)) ph=$((h * 2 / 5))
$convert -seed 7 -size ${pw}x${ph} plasma:fractal -blur 0x1.2 "$tmp/photo.png"
$convert -size $((w / 3))x$((h / 4)) gradient:'#2a5db0-#f3a33c' "$tmp/gradient.png"
text=""
for i in $(seq 1 $((h / 22))); do
    text+="Line $i: The quick brown fox jumps over the lazy dog 0123456789 ($((i * 37 % 1000)))\n"
done
$convert -size ${w}x${h} xc:'#eeeeee' \
    -fill '#2b5797' -draw "rectangle 0,0 $w,28" \
    -fill white -font DejaVu-Sans -pointsize 13 -annotate +10+19 'Pictaro - screenshot-like test picture' \
    -fill white -draw "rectangle 8,40 $((w / 2 - 8)),$((h - 40))" \
    -fill black -font DejaVu-Sans -pointsize 12 -annotate +16+58 "$text" \
    -fill '#dfe7f3' -draw "roundrectangle $((w / 2 + 8)),40 $((w - 8)),$((h / 5)) 6,6" \
    -fill '#1a1a1a' -font DejaVu-Sans-Bold -pointsize 16 -annotate +$((w / 2 + 20))+70 'Flat panel with a title' \
    "$tmp/gradient.png" -geometry +$((w / 2 + 8))+$((h / 5 + 12)) -composite \
    "$tmp/photo.png" -geometry +$((w - pw - 8))+$((h - ph - 40)) -composite \
    -fill '#2b5797' -draw "rectangle 0,$((h - 28)) $w,$h" \
    -depth 8 -type TrueColor "$out"
