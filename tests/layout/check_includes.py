#!/usr/bin/env python3
"""Checks the includes of src/, resources/ and lang/ against the table of layers.

usage: check_includes.py LAYERS_FILE SOURCE_DIR QT_WIDGETS_INCLUDE_DIR...

A project include ("core/CLog.h") must name a layer the including folder may use; a Qt Widgets
or QScintilla header only appears in the window layers. Prints every offence, fails on any.
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^">]+)[">]', re.M)


def read_table(path):
    uses, widgets = {}, set()
    for line in open(path, encoding="utf-8"):
        name, _, rest = line.partition(":")
        if name == "widgets":
            widgets = set(rest.split())
        elif name.strip():
            uses[name.strip()] = set(rest.split())
    return uses, widgets


def layer_of(path, layers):
    """The longest layer that is the path or a folder above it."""
    best = None
    for layer in layers:
        if path == layer or path.startswith(layer + "/"):
            if best is None or len(layer) > len(best):
                best = layer
    return best


def widget_headers(dirs):
    names = set()
    for d in dirs:
        for sub in ("QtWidgets", "QtPrintSupport"):
            folder = os.path.join(d, sub) if os.path.basename(d) != sub else d
            if os.path.isdir(folder):
                names.update(os.listdir(folder))
                names.update(sub + "/" + n for n in os.listdir(folder))
    return names


def main():
    table, source = sys.argv[1], sys.argv[2]
    uses, widget_layers = read_table(table)
    widgets = widget_headers(sys.argv[3:] + [os.path.dirname(d) for d in sys.argv[3:]])
    if not widgets:
        print("no Qt Widgets headers found in", sys.argv[3:])
        return 1
    errors = []
    roots = [(os.path.join(source, "src"), None), (os.path.join(source, "resources"), "resources"),
             (os.path.join(source, "lang"), "lang")]
    for root, fixed in roots:
        for folder, _, files in os.walk(root):
            layer = fixed or layer_of(os.path.relpath(folder, root), uses)
            for name in files:
                if not name.endswith((".h", ".cpp", ".in")):
                    continue
                path = os.path.join(folder, name)
                shown = os.path.relpath(path, source)
                if layer is None:
                    errors.append(f"{shown}: its folder belongs to no layer")
                    continue
                text = open(path, encoding="utf-8").read()
                for kind, header in INCLUDE.findall(text):
                    if kind == '"':
                        target = layer_of(header.rsplit("/", 1)[0], uses) if "/" in header else None
                        if target is None:
                            errors.append(f"{shown}: \"{header}\" is not a layer/file path")
                        elif target not in uses[layer]:
                            errors.append(f"{shown}: {layer} may not include {target} (\"{header}\")")
                    elif header in widgets or header.startswith("Qsci/"):
                        if layer not in widget_layers:
                            errors.append(f"{shown}: <{header}> is for the window layers only")
    for error in errors:
        print(error)
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
