#!/usr/bin/env python3
"""Counts the words of the sentences of a Markdown file's prose (README.md
by default): headings, tables and code blocks left out, a code span counted
as one word, the text split into sentences at . ! ? : ; where a capital
letter (or a code span) follows, or the text ends, and at every list item. Prints how many sentences there are,
their median and longest length in words, and how many are over a bound;
--long N also lists those over N words, with their line.

  python3 scripts/prose-sentences.py [FILE] [--long N]
"""
import re
import statistics
import sys


def prose_units(lines):
    """The prose of the file as (first line number, text) units: a paragraph or a list item."""
    units, current, start = [], [], 0
    in_fence = False
    previous_blank = True
    in_indented = False

    def flush():
        nonlocal current
        if current:
            units.append((start, " ".join(current)))
        current = []

    for number, raw in enumerate(lines, 1):
        line = raw.rstrip("\n")
        if line.lstrip().startswith("```"):
            in_fence = not in_fence
            flush()
            continue
        if in_fence:
            continue
        blank = not line.strip()
        # An indented code block: four spaces after a blank line (or after
        # another line of the block), outside a list item.
        if line.startswith("    ") and (previous_blank or in_indented) and not current:
            in_indented = True
            previous_blank = blank
            continue
        if not blank:
            in_indented = False
        previous_blank = blank
        if blank or line.startswith("#") or line.lstrip().startswith("|"):
            flush()
            continue
        item = re.match(r"^\s*(?:[-*+]|\d+\.)\s+(.*)$", line)
        if item:
            flush()
            start = number
            current = [item.group(1)]
            continue
        if not current:
            start = number
        current.append(line.strip())
    flush()
    return units


def sentences(text):
    text = re.sub(r"`[^`]*`", "CODE", text)
    text = re.sub(r"\[([^\]]*)\]\([^)]*\)", r"\1", text)
    parts = re.split(r"[.!?:;](?=\s+[A-Z]|\s*$)", text)
    return [part for part in parts if re.search(r"[A-Za-z0-9]", part)]


def words(sentence):
    return [word for word in sentence.split() if re.search(r"[A-Za-z0-9]", word)]


def main():
    args = sys.argv[1:]
    long_bound = None
    if "--long" in args:
        at = args.index("--long")
        long_bound = int(args[at + 1])
        del args[at:at + 2]
    path = args[0] if args else "README.md"
    with open(path, encoding="utf-8") as file:
        units = prose_units(file.readlines())
    lengths, listed = [], []
    for line, text in units:
        for sentence in sentences(text):
            count = len(words(sentence))
            lengths.append(count)
            if long_bound is not None and count > long_bound:
                listed.append((line, count, sentence.strip()))
    if not lengths:
        print("no prose")
        return
    print(f"{len(lengths)} sentences, median {statistics.median(lengths):g} words, longest {max(lengths)}, "
          f"over 60: {sum(1 for n in lengths if n > 60)}, over 40: {sum(1 for n in lengths if n > 40)}")
    for line, count, sentence in listed:
        print(f"  line {line}: {count} words: {sentence[:160]}")


if __name__ == "__main__":
    main()
