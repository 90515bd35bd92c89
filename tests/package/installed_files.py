#!/usr/bin/env python3
"""Installs the build into an empty folder and checks the content that arrives: none of the files
that only the tests read, nothing that bears the name of a story that is never shelved, and every
file that the installed catalogue names.

Usage: installed_files.py BUILD_FOLDER SOURCE_FOLDER INSTALL_FOLDER
"""

import json
import shutil
import subprocess
import sys
from pathlib import Path


def unshelved_names(sources):
    """The folder and the title of each story that the shelf lists as a fixture."""
    stories = Path(sources) / "content/stories"
    names = []
    for line in (stories / "shelf.txt").read_text().splitlines():
        label, _, folder = line.partition(":")
        if label.strip() != "fixture":
            continue
        names.append(folder.strip())
        for entry in (stories / folder.strip() / "story.txt").read_text().splitlines():
            if entry.startswith("title:"):
                names.append(entry.partition(":")[2].strip())
    return names


def main(build, sources, out):
    shutil.rmtree(out, ignore_errors=True)
    subprocess.run(["cmake", "--install", build, "--prefix", out], check=True,
                   stdout=subprocess.DEVNULL)
    installed = Path(out) / "share/veskora/content"
    faults = []

    test_only = (Path(sources) / "build/content/test-only.txt").read_text().splitlines()
    if not test_only:
        faults.append("The content compiler lists no test-only file, so this checks nothing")
    faults += [f"Installed, although only the tests read it: {file}"
               for file in test_only if (installed / file).exists()]

    names = unshelved_names(sources)
    if not names:
        faults.append("The shelf lists no fixture, so this checks nothing")
    paths = [str(path.relative_to(out)) for path in Path(out).rglob("*")]
    faults += [f"Installed, although it belongs to the story {name}: {path}"
               for name in names for path in paths if name.lower() in path.lower()]

    catalogue_text = (installed / "bundles/catalogue.json").read_text()
    faults += [f"The installed catalogue names {name}" for name in names if name in catalogue_text]
    catalogue = json.loads(catalogue_text)
    faults += [f"The group {group} names a file that is not installed: {file}"
               for group, files in catalogue["groups"].items() for file in files
               if not (installed / "bundles" / file).is_file()]

    shutil.rmtree(out, ignore_errors=True)
    for fault in faults[:20]:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
