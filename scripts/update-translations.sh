#!/usr/bin/env bash
# Refreshes the three translation files from the sources: every tr()/translate()/QT_*_NOOP text of the
# code and the translatable texts of the two operator catalogues (contexts "PPOperators.xml" and
# "HDROperators.xml"). Existing translations are kept; texts the code no longer uses are dropped.
# Usage: scripts/update-translations.sh   (LUPDATE=/path/to/lupdate to choose the tool)
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
lupdate="${LUPDATE:-}"
if [ -z "$lupdate" ]; then
  for candidate in lupdate /usr/lib/qt6/bin/lupdate /usr/lib/qt6/libexec/lupdate; do
    if command -v "$candidate" >/dev/null 2>&1; then lupdate="$candidate"; break; fi
  done
fi
if [ -z "$lupdate" ]; then
  echo "update-translations: lupdate not found (install qt6-l10n-tools or set LUPDATE)" >&2
  exit 1
fi

tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

# lupdate cannot read the catalogues: their texts become QT_TRANSLATE_NOOP lines of a throwaway source.
# The slider "style" gradients also pass the translator but are no language and stay out.
python3 - "$root/resources/operators" "$tmp/catalogue_texts.cpp" <<'PY'
import sys
import xml.etree.ElementTree as ET

folder, out = sys.argv[1], sys.argv[2]

def number(text):
    try:
        return int(text or "0", 10)
    except ValueError:
        return 0

def c_string(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"').replace("\n", "\\n") + '"'

lines = []
def emit(context, text):
    # Texts without a letter ("-", "+", "50") read the same in every language.
    if text and any(c.isalpha() for c in text):
        lines.append("QT_TRANSLATE_NOOP(%s, %s)," % (c_string(context), c_string(text)))

# Post-processing catalogue: the shown operators (visible "1", version at most 3) and all their controls.
pp = ET.parse(folder + "/PPOperators.xml").getroot()
for op in pp.iter("operator"):
    if op.get("visible") != "1" or number(op.get("version")) > 3:
        continue
    emit("PPOperators.xml", op.get("name"))
    emit("PPOperators.xml", "tooltip " + (op.get("kernel") or ""))
    for child in op:
        # A texture slot's slider is hidden behind its button: its end labels are never shown.
        hidden = ("low", "high") if child.get("hastexture") == "1" else ()
        for attribute in ("name", "low", "high", "tooltip"):
            if attribute not in hidden:
                emit("PPOperators.xml", child.get(attribute))

# HDR merge catalogue: the listed operators (visible "1", version at most 300) and their parameters.
hdr = ET.parse(folder + "/HDROperators.xml").getroot()
for op in hdr.iter("operator"):
    if op.get("visible", "1") != "1" or number(op.get("version")) > 300:
        continue
    emit("HDROperators.xml", op.get("name"))
    emit("HDROperators.xml", "tooltip " + (op.get("kernel") or ""))
    for parameter in op.iter("parameter"):
        for attribute in ("name", "low", "high", "tooltip"):
            emit("HDROperators.xml", parameter.get(attribute))

with open(out, "w", encoding="utf-8") as f:
    f.write("// Generated from the operator catalogues for lupdate only.\n")
    f.write("static const char *const catalogueTexts[] = {\n")
    f.write("\n".join(dict.fromkeys(lines)))
    f.write("\n};\n")
PY

# Every top-level source folder with a CMakeLists.txt, the tests excepted.
folders=()
for dir in "$root"/*/; do
  name="$(basename "$dir")"
  [ "$name" = tests ] && continue
  [ -f "$dir/CMakeLists.txt" ] || continue
  folders+=("$dir")
done

ts=()
for locale in de_DE en_GB fr_FR; do
  ts+=("$root/resources/translations/translation_$locale.ts")
done

"$lupdate" -silent -no-obsolete -locations none -source-language de_DE -I "$root" \
  "${folders[@]}" "$tmp/catalogue_texts.cpp" -ts "${ts[@]}"

# What is left to translate, per language.
for f in "${ts[@]}"; do
  unfinished="$(grep -c 'type="unfinished"' "$f" || true)"
  echo "$(basename "$f"): $(grep -c '<source>' "$f") messages, $unfinished unfinished"
done
