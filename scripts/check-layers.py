#!/usr/bin/env python3
"""Fails on an include that goes up the layers: engine/ never includes game/, and each folder of
game/ includes only itself and the folders below it in LAYERS."""
import pathlib
import re
import sys

# game/'s folders, bottom up.
LAYERS = ["core", "ui", "services", "gameplay", "objects", "render", "level", "store", "home", "boot"]
INCLUDE = re.compile(r'^\s*#\s*include\s+"((engine|game)/[^"]+)"')


def layer_of(path):
    parts = pathlib.PurePosixPath(path).parts
    if parts[0] == "engine":
        return -1
    return LAYERS.index(parts[1]) if len(parts) > 2 and parts[1] in LAYERS else None


def main():
    root = pathlib.Path(__file__).resolve().parent.parent
    problems = []
    for top in ("engine", "game"):
        for source in sorted((root / top).rglob("*")):
            if source.suffix not in (".h", ".cpp", ".in"):
                continue
            relative = source.relative_to(root).as_posix()
            own = layer_of(relative)
            if own is None:
                problems.append(f"{relative}: folder not in the layer order")
                continue
            for number, line in enumerate(source.read_text(errors="replace").splitlines(), 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                target = layer_of(match.group(1))
                if target is None or target > own:
                    problems.append(f"{relative}:{number}: includes {match.group(1)}, above it")
    for problem in problems:
        print(problem)
    if problems:
        print(f"{len(problems)} include(s) against the layer order: "
              + " < ".join(["engine"] + [f"game/{name}" for name in LAYERS]))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
