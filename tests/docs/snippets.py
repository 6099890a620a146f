#!/usr/bin/env python3
"""Turns every code block of docs/*.md into sources of the test program
docs_snippet_tests, so that the examples of the reference are compiled and
run as they stand. Each ```c block follows a line

    <!-- snippet: <kind> <name> [in=<template>] [| <declarations>] -->

that says how it is built (a block without one is an error):

- controls:     CONTROL lines, put into a dialog template <name>;
- template:     a whole dialog template, put into the resource script as it is;
- declarations: C declarations, compiled twice: alone after <windows.h> (the
                records' sizes and field offsets are recorded for the test
                to compare with vomex32.h's) and, without the records, after
                vomex32.h (every prototype and type must agree with it);
- statements:   C statements, the body of `void Snippet_<name>(HWND dialog)`,
                run on a dialog made from the template named by in=;
- cases:        `case` labels of a dialog procedure `SnippetProc_<name>`,
                which the test runs a dialog of in= with.

The text after `|` is declarations the block takes as given (variables the
surrounding prose names). Output in <out dir>: snippets.rc, snippets.h,
snippets.c, snippets_records.c, snippets_prototypes.c.

    snippets.py <docs dir> <out dir>"""
import os
import re
import sys

MARKER = re.compile(r"<!--\s*snippet:\s*(\w+)\s+(\w+)((?:\s+\w+=\w+)*)\s*(?:\|(.*?))?-->")
FENCE = re.compile(r"^```(\w*)\n(.*?)^```", re.M | re.S)
KINDS = {"controls", "template", "declarations", "statements", "cases"}


def blocks(docs):
    """(page, kind, name, options, prelude, code) for every ```c block."""
    problems = []
    found = []
    for page in sorted(os.listdir(docs)):
        if not page.endswith(".md"):
            continue
        with open(os.path.join(docs, page), encoding="utf-8") as f:
            text = f.read()
        for m in FENCE.finditer(text):
            if m.group(1) not in ("c", ""):
                continue
            before = text[:m.start()].rstrip().rsplit("\n", 1)[-1]
            marker = MARKER.fullmatch(before.strip())
            if not marker or marker.group(1) not in KINDS:
                line = text[:m.start()].count("\n") + 1
                problems.append(f"{page}:{line}: code block without a snippet marker")
                continue
            options = dict(o.split("=") for o in marker.group(3).split())
            found.append((page, marker.group(1), marker.group(2), options,
                          (marker.group(4) or "").strip(), m.group(2)))
    names = [b[2] for b in found]
    for n in sorted({n for n in names if names.count(n) > 1}):
        problems.append(f"snippet name {n} used twice")
    return found, problems


RECORD = re.compile(r"typedef\s+struct\s+(\w+)\s*\{(.*?)\}\s*(\w+)[^;]*;", re.S)


def records(code):
    """[(type name, [field names])] of the typedef'd structs in code."""
    out = []
    for m in RECORD.finditer(code):
        body = re.sub(r"/\*.*?\*/", "", m.group(2), flags=re.S)
        fields = [re.findall(r"(\w+)\s*(?:\[[^\]]*\])?\s*$", decl.strip())[0]
                  for decl in body.split(";") if decl.strip()]
        out.append((m.group(3), fields))
    return out


def main(docs, out):
    found, problems = blocks(docs)
    if problems:
        for p in problems:
            print("snippets:", p)
        return 1
    os.makedirs(out, exist_ok=True)
    rc = ['#pragma code_page(1252)', '#include <windows.h>', '#include "vomex32.h"', ""]
    header = ["/* Written by tests/docs/snippets.py from docs/. */", "#include <windows.h>",
              '#ifdef __cplusplus', 'extern "C" {', '#endif',
              "typedef struct { const char *name; const char *record; const char *field;",
              "                 size_t value; } SnippetLayout; /* field 0: the size */",
              "extern const SnippetLayout SnippetLayouts[];"]
    code_c = ['#include <windows.h>', '#include "vomex32.h"', '#include "snippets.h"', ""]
    records_c = ["/* The records of the reference, alone: their layout. */",
                 "#include <stddef.h>", "#include <windows.h>", '#include "snippets.h"', ""]
    prototypes_c = ["/* The declarations of the reference after the header: they must agree. */",
                    "#include <windows.h>", '#include "vomex32.h"', ""]
    layouts = []
    for page, kind, name, options, prelude, code in found:
        where = f"/* {page}: {name} */"
        if kind == "controls":
            rc += [where, f'SNIPPET_{name.upper()} DIALOG 0, 0, 320, 240',
                   'STYLE WS_POPUP | WS_CAPTION | DS_SETFONT', f'CAPTION "{name}"',
                   'FONT 8, "MS Sans Serif"', "BEGIN", code.rstrip("\n"), "END", ""]
        elif kind == "template":
            rc += [where, code.rstrip("\n"), ""]
        elif kind == "declarations":
            records_c += [where, code]
            for record, fields in records(code):
                layouts.append(f'    {{"{name}", "{record}", 0, sizeof({record})}},')
                for field in fields:
                    layouts.append(f'    {{"{name}", "{record}", "{field}", offsetof({record}, {field})}},')
            prototypes_c += [where, RECORD.sub("", code)]
        elif kind == "statements":
            header.append(f"void Snippet_{name}(HWND dialog);")
            code_c += [where, f"void Snippet_{name}(HWND dialog)", "{", f"    {prelude}",
                       "    {", code, "    }", "}", ""]
        elif kind == "cases":
            header.append(f"INT_PTR CALLBACK SnippetProc_{name}(HWND dialog, UINT message, "
                          "WPARAM wParam, LPARAM lParam);")
            code_c += [where,
                       f"INT_PTR CALLBACK SnippetProc_{name}(HWND dialog, UINT message, "
                       "WPARAM wParam, LPARAM lParam)", "{",
                       "    HWND window = dialog;",
                       "    HINSTANCE instance = GetModuleHandleA(NULL);",
                       f"    {prelude}", "    (void)window; (void)instance; (void)wParam; (void)lParam;",
                       "    switch (message) {", code, "    }", "    return FALSE;", "}", ""]
        if kind in ("controls", "template"):
            template = f"SNIPPET_{name.upper()}" if kind == "controls" else code.split()[0]
            header.append(f'#define SNIPPET_{name.upper()} "{template}"')
        elif "in" in options:
            header.append(f'#define SNIPPET_{name.upper()}_DIALOG SNIPPET_{options["in"].upper()}')
    records_c += ["const SnippetLayout SnippetLayouts[] = {"] + layouts + ["    {0, 0, 0, 0}", "};"]
    header += ['#ifdef __cplusplus', '}', '#endif']
    for file, lines in (("snippets.rc", rc), ("snippets.h", header), ("snippets.c", code_c),
                        ("snippets_records.c", records_c), ("snippets_prototypes.c", prototypes_c)):
        text = "\n".join(lines) + "\n"
        path = os.path.join(out, file)
        old = None
        if os.path.exists(path):
            with open(path, encoding="cp1252") as f:
                old = f.read()
        if old != text:
            with open(path, "w", encoding="cp1252") as f:
                f.write(text)
    return 0


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    sys.exit(main(*sys.argv[1:]))
