#!/usr/bin/env bash
# Generates the locales the language tests switch between, once.
set -euo pipefail

wanted=(en_US.UTF-8 de_DE.UTF-8 zh_CN.UTF-8)
have=$(locale -a 2>/dev/null | tr 'A-Z' 'a-z' | sed 's/utf-8/utf8/')
missing=()
for name in "${wanted[@]}"; do
    short=$(echo "$name" | tr 'A-Z' 'a-z' | sed 's/utf-8/utf8/')
    grep -qx "$short" <<<"$have" || missing+=("$name")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

sudo=()
[[ $(id -u) -eq 0 ]] || sudo=(sudo)
for name in "${missing[@]}"; do
    line="$name UTF-8"
    grep -qx "$line" /etc/locale.gen 2>/dev/null || echo "$line" | "${sudo[@]}" tee -a /etc/locale.gen >/dev/null
done
"${sudo[@]}" locale-gen >/dev/null
