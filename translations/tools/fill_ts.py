#!/usr/bin/env python3
"""Fills the <translation> of a .ts file from a table of source text -> translation.

Usage: fill_ts.py FILE.ts TABLE.tsv   (TABLE: "context<TAB>source<TAB>translation" per line;
context may be "*" for any context). Entries without a row in the table are left as they are.
"""
import sys
import xml.etree.ElementTree as ET


def unescape(text):
    return text.replace("\\n", "\n").replace("\\t", "\t")


def main():
    ts_path, table_path = sys.argv[1], sys.argv[2]
    table = {}
    with open(table_path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            context, source, translation = line.split("\t")
            table[(context, unescape(source))] = unescape(translation)
    tree = ET.parse(ts_path)
    for context in tree.getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source")
            translation = table.get((name, source), table.get(("*", source)))
            if translation is None:
                continue
            element = message.find("translation")
            element.text = translation
            element.attrib.pop("type", None)
    tree.write(ts_path, encoding="utf-8", xml_declaration=True)


if __name__ == "__main__":
    main()
