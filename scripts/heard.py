"""The words the scripts listen for, read from the one file that the
game's tests hold against what the game says (tests/common/words-heard.json).

    from heard import WORDS
    WORDS.face.search("Nord 3: Weiß G1 nach D1").group("target")  # "D1"

Every entry of the file's sections is an attribute: a compiled pattern.
"""

import json
import os
import re
import types

FILE = os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "tests", "common",
                    "words-heard.json")
SECTIONS = ("game", "window", "orca")
_PART = re.compile(r"\{([a-z_]+)\}")


def load(path=FILE):
    with open(path, encoding="utf-8") as f:
        data = json.load(f)
    parts = data["parts"]

    def expand(pattern, depth=0):
        if depth > 10:
            raise SystemExit(f"{path}: the parts stand for each other")
        return _PART.sub(lambda m: "(?:%s)" % expand(parts[m.group(1)], depth + 1), pattern)

    words = {}
    for section in SECTIONS:
        for name, entry in data[section].items():
            if name in words:
                raise SystemExit(f"{path}: {name} twice")
            pattern = re.compile(expand(entry["pattern"]))
            # What the entry says it matches: checked here as the game's
            # tests check it with Qt, so that both read the pattern alike.
            for said in entry["says"]:
                if not pattern.fullmatch(said):
                    raise SystemExit(f"{path}: {name} does not match {said!r}")
            words[name] = pattern
    return types.SimpleNamespace(**words)


WORDS = load()
