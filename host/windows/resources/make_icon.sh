#!/bin/sh
# Renders the program's icon (host/linux/desktop/tessary.svg) at every size Windows asks for and
# packs the images into tessary.ico: 16 to 256 pixels square, 32 bits per pixel, each stored as
# PNG. The same images are the Linux menu's icons (host/linux/desktop/icons/<size>.png).
# Needs rsvg-convert (librsvg2-bin). The results are committed; run this again when the SVG changes.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
svg=$here/../../linux/desktop/tessary.svg
out=$here/tessary.ico
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

sizes="16 24 32 48 64 128 256"

# Little-endian integers as raw bytes.
byte() { printf "\\$(printf '%03o' $(($1 & 255)))"; }
le16() { byte "$1"; byte $(($1 >> 8)); }
le32() { le16 $(($1 & 65535)); le16 $(($1 >> 16)); }

count=0
for size in $sizes; do
    rsvg-convert --width "$size" --height "$size" --format png "$svg" >"$work/$size.png"
    cp "$work/$size.png" "$here/../../linux/desktop/icons/$size.png"
    count=$((count + 1))
done

{
    le16 0 # reserved
    le16 1 # type: icon
    le16 "$count"
    offset=$((6 + 16 * count))
    for size in $sizes; do
        length=$(wc -c <"$work/$size.png")
        byte "$size" # width and height; 0 means 256
        byte "$size"
        byte 0 # no palette
        byte 0 # reserved
        le16 1 # colour planes
        le16 32 # bits per pixel
        le32 "$length"
        le32 "$offset"
        offset=$((offset + length))
    done
    for size in $sizes; do
        cat "$work/$size.png"
    done
} >"$out"
