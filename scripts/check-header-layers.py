#!/usr/bin/env python3
"""Keeps the game layer's header graph acyclic.

The README's Layout section holds the layer table of game/'s folders, bottom
to top. A header under game/ may include headers of its own folder or of a
folder on a lower layer; one that includes a folder on a higher layer, or
another folder of its own layer, is reported (file, line, included header,
both folders) and the exit status is 1. Sources (.cpp) may include anything;
nothing under engine/ includes game/ code.

    scripts/check-header-layers.py             # the check ctest runs
    scripts/check-header-layers.py --report    # folder-to-folder include counts

--root DIR checks another tree (its README.md and game/).
"""

import argparse
import collections
import os
import re
import sys

INCLUDE = re.compile(r'\s*#\s*include\s*[<"]([^>"]+)[>"]')
LAYER_ROW = re.compile(r'\|\s*(\d+)\s*\|([^|]*)\|')
FOLDER = re.compile(r'`([^`/]+)/`')


class LayoutError(Exception):
    pass


def read_layers(readme_path):
    """Folder -> layer number, from the table rows of the README's Layout
    section whose first cell is a number and second cell names folders."""
    try:
        with open(readme_path, encoding='utf-8') as f:
            text = f.read()
    except OSError as e:
        raise LayoutError(f'{readme_path}: cannot read: {e.strerror}')
    section = re.search(r'^## Layout\s*$(.*?)(?=^## |\Z)', text, re.M | re.S)
    if not section:
        raise LayoutError(f'{readme_path}: no "## Layout" section')
    layers = {}
    for line in section.group(1).splitlines():
        row = LAYER_ROW.match(line.strip())
        if not row:
            continue
        number = int(row.group(1))
        for folder in FOLDER.findall(row.group(2)):
            if folder in layers:
                raise LayoutError(f'{readme_path}: {folder}/ is on two layers')
            layers[folder] = number
    if not layers:
        raise LayoutError(f'{readme_path}: the Layout section has no layer table '
                          '(rows "| N | `folder/` ... |")')
    return layers


def source_files(root, top='game'):
    """(path relative to root, folder under top/) of every header and source."""
    for directory, subdirs, names in os.walk(os.path.join(root, top)):
        subdirs.sort()
        for name in sorted(names):
            if not name.endswith(('.h', '.hpp', '.cpp')):
                continue
            path = os.path.relpath(os.path.join(directory, name), root)
            parts = path.split(os.sep)
            yield path, parts[1] if len(parts) > 2 else None


def included_folder(root, including, target):
    """Folder under game/ an include names, or None when it is not game code.
    Includes are written from the source root ("game/level/X.h"); a relative
    one is resolved against the including file so it cannot slip past."""
    rooted = os.path.normpath(target)
    relative = os.path.normpath(os.path.join(os.path.dirname(including), target))
    for candidate, must_exist in ((rooted, False), (relative, True)):
        parts = candidate.split(os.sep)
        if len(parts) > 2 and parts[0] == 'game':
            if not must_exist or os.path.exists(os.path.join(root, candidate)):
                return parts[1], '/'.join(parts)
    return None, None


def includes(root, top='game'):
    """(file, line number, included header, own folder, included folder) of
    every include of game/ code from top/ (from one game/ folder into another
    when top is game)."""
    for path, own in source_files(root, top):
        with open(os.path.join(root, path), encoding='utf-8', errors='replace') as f:
            for number, line in enumerate(f, 1):
                m = INCLUDE.match(line)
                if not m:
                    continue
                folder, header = included_folder(root, path, m.group(1))
                if folder and (top != 'game' or folder != own):
                    yield path, number, header, own, folder


def check(root):
    layers = read_layers(os.path.join(root, 'README.md'))
    folders = {own for _, own in source_files(root) if own}
    problems = [f'game/{folder}/ has no layer in the README\'s Layout table'
                for folder in sorted(folders - layers.keys())]
    problems += [f'the README\'s Layout table names game/{folder}/, which does not exist'
                 for folder in sorted(layers.keys() - folders)]
    for path, number, header, _, _ in includes(root, 'engine'):
        problems.append(f'{path}:{number}: includes {header}: the engine includes nothing of game/')
    for path, number, header, own, folder in includes(root):
        if not path.endswith(('.h', '.hpp')) or own not in layers or folder not in layers:
            continue
        if layers[folder] > layers[own]:
            why = 'a higher layer'
        elif layers[folder] == layers[own]:
            why = 'another folder of the same layer'
        else:
            continue
        problems.append(f'{path}:{number}: includes {header}: {own}/ (layer {layers[own]}) '
                        f'may not include {folder}/ (layer {layers[folder]}), {why}')
    return problems


def cycles(edges):
    """Strongly connected groups of more than one folder (Tarjan)."""
    graph = collections.defaultdict(set)
    for a, b in edges:
        graph[a].add(b)
    index, low, stack, on_stack, found = {}, {}, [], set(), []

    def visit(v):
        index[v] = low[v] = len(index)
        stack.append(v)
        on_stack.add(v)
        for w in sorted(graph[v]):
            if w not in index:
                visit(w)
                low[v] = min(low[v], low[w])
            elif w in on_stack:
                low[v] = min(low[v], index[w])
        if low[v] == index[v]:
            group = []
            while True:
                w = stack.pop()
                on_stack.discard(w)
                group.append(w)
                if w == v:
                    break
            if len(group) > 1:
                found.append(sorted(group))

    for v in sorted(graph):
        if v not in index:
            visit(v)
    return found


def report(root):
    header_edges, all_edges = collections.Counter(), collections.Counter()
    for path, _, _, own, folder in includes(root):
        if own is None:
            continue
        all_edges[own, folder] += 1
        if path.endswith(('.h', '.hpp')):
            header_edges[own, folder] += 1
    for title, edges in (('headers', header_edges), ('all files', all_edges)):
        mutual = sorted({tuple(sorted(e)) for e in edges if (e[1], e[0]) in edges})
        print(f'{title}: {len(edges)} folder edges, {len(mutual)} mutual pairs')
        for (a, b), count in sorted(edges.items()):
            print(f'  {a} -> {b}: {count}')
        print(f'  mutual pairs ({title}):')
        for a, b in mutual:
            print(f'    {a} <-> {b}: {edges[a, b]} / {edges[b, a]}')
        groups = cycles(edges)
        print(f'  cycles ({title}): ' + ('; '.join(' '.join(g) for g in groups) or 'none'))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('--root', default=os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
    parser.add_argument('--report', action='store_true',
                        help='print folder-to-folder include counts, mutual pairs and cycles')
    args = parser.parse_args()
    root = os.path.abspath(args.root)
    if args.report:
        report(root)
        return 0
    try:
        problems = check(root)
    except LayoutError as e:
        print(f'check-header-layers: {e}', file=sys.stderr)
        return 1
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == '__main__':
    sys.exit(main())
