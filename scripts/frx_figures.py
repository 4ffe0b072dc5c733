#!/usr/bin/env python3
"""Counts what the .frx beside each form gives the Designer file: for every .frm under the
folders, the picture, list and long-text references it makes to its .frx, against what
`morphel convert` writes (a PNG beside the .ui for each picture, the items of each list and combo
box) and what `morphel inspect` reads (long texts as strings). Prints
"pictures N of M, list contents N of M, long texts N of M" over all forms.

  scripts/frx_figures.py MORPHEL FOLDER|FORM.frm...   (build/dev/tests/frx_corpus DIR writes one)
"""
import os
import re
import subprocess
import sys
import tempfile

REF = re.compile(r'^\s*([\w.()]+)\s*=\s*\$?"[^"]*":[0-9A-Fa-f]+', re.M)
BEGIN = re.compile(r'^\s*Begin\s+(\S+)\s+(\S+)', re.M)


def blocks(text):
    """(class, name, properties as written) of the form and each control, nesting ignored."""
    out, stack = [], []
    for line in text.splitlines():
        m = BEGIN.match(line)
        if m:
            stack.append((m.group(1), m.group(2), []))
            continue
        if re.match(r'^\s*End\s*$', line) and stack:
            out.append(stack.pop())
            continue
        if stack:
            stack[-1][2].append(line)
    return out


def count(morphel, frm, out_dir):
    text = open(frm, encoding="latin-1").read()
    pictures = lists = texts = 0
    names = set()
    for cls, name, lines in blocks(text):
        body = "\n".join(lines)
        graphical = re.search(r'^\s*Style\s*=\s*1\b', body, re.M) is not None
        for prop in REF.findall(body):
            base = prop.split(".")[-1]
            shown_here = cls in ("VB.Form", "VB.MDIForm", "VB.PictureBox", "VB.Image") or (
                cls in ("VB.CommandButton", "VB.CheckBox", "VB.OptionButton") and graphical)
            if base in ("Picture", "Icon", "DownPicture") and shown_here:
                if base == "Icon" and cls not in ("VB.Form", "VB.MDIForm"):
                    continue
                pictures += 1
            elif base == "List":
                lists += 1
                names.add(name)
            elif base in ("Caption", "Text"):
                texts += 1
    stem = os.path.splitext(os.path.basename(frm))[0]
    ui = os.path.join(out_dir, stem + ".ui")
    run = subprocess.run([morphel, "convert", frm, "-o", ui], capture_output=True, text=True)
    if run.returncode != 0:
        return pictures, 0, lists, 0, texts, 0
    ui_text = open(ui, encoding="utf-8").read()
    shown_pictures = len(set(re.findall(r'>(%s_[^<)]*\.png)<|url\((%s_[^)]*\.png)\)' % (stem, stem),
                                        ui_text)))
    shown_lists = 0
    for name in names:
        widget = re.search(r'<widget class="Q(?:ListWidget|ComboBox)" name="%s">(.*?)</widget>'
                           % re.escape(name), ui_text, re.S)
        if widget and "<item>" in widget.group(1):
            shown_lists += 1
    inspect = subprocess.run([morphel, "inspect", frm], capture_output=True, text=True).stdout
    shown_texts = len(re.findall(r'^\s*(?:Caption|Text) = \$?"[^"]*":[0-9A-Fa-f]+  \[string\]',
                                 inspect, re.M))
    return pictures, shown_pictures, lists, shown_lists, texts, shown_texts


def main():
    if len(sys.argv) < 3:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    morphel, folders = sys.argv[1], sys.argv[2:]
    totals = [0] * 6
    with tempfile.TemporaryDirectory() as out_dir:
        for folder in folders:
            walk = [(os.path.dirname(folder), [], [os.path.basename(folder)])] \
                if os.path.isfile(folder) else os.walk(folder)
            for root, _, files in walk:
                for f in sorted(files):
                    if f.lower().endswith(".frm"):
                        for i, n in enumerate(count(morphel, os.path.join(root, f), out_dir)):
                            totals[i] += n
    print("pictures %d of %d, list contents %d of %d, long texts %d of %d"
          % (totals[1], totals[0], totals[3], totals[2], totals[5], totals[4]))
    return 0


if __name__ == "__main__":
    sys.exit(main())
