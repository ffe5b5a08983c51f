#!/usr/bin/env python3
"""Checks that no type outside the model copies the shape of a bill.

    bill_shape.py SRC_DIR

A bill is model/Bill, read from and written to its record by model/BillCodec. A
struct or class elsewhere under src/ that declares two or more data members named
like the fields of a bill (payee, amount, due date, period ...) is a private copy of
that shape: adding a field to bills would have to touch it too. It should hold a
Bill, or the one value it needs, instead.
"""
import re
import sys

import structure_check

# Member names (lower case, without an m_ prefix) that name a field of a bill.
BILL_FIELDS = {
    "payee", "amount", "hasamount", "duedate", "due", "hasdue", "notes", "period",
    "daysbefore", "reminddaysbefore", "repeatreminder", "remindemail", "received",
    "remindmessagebox", "paid", "archived", "paidon", "lastnotified", "snoozeduntil",
}

# Types that hold a derived form of a few values of a bill, not the values themselves.
DERIVED = {
    "ui/views/BillCardDelegate.cpp: TopLineTexts": "the due date and amount as fitted to a card",
    "schedule/DueTotals.h: DueItem": "one occurrence a due total counts, at its projected date",
}
# Places on the screen, named after the value drawn there.
GEOMETRY = re.compile(r"^(?:const\s+)?Q(?:Rect|RectF|Point|PointF|Size|SizeF)\b")

COMMENT_LINE = re.compile(r"//[^\n]*")
COMMENT_BLOCK = re.compile(r"/\*.*?\*/", re.S)
LITERAL = re.compile(r'"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'')
PREPROCESSOR = re.compile(r"^\s*#[^\n]*", re.M)
TYPE_HEAD = re.compile(r"(?<!enum\s)\b(?:struct|class)\s+(\w+)[^;{}()<>]*\{")
ACCESS = re.compile(r"\b(?:public|private|protected|Q_SIGNALS|Q_SLOTS|signals|slots)\s*"
                    r"(?:Q_SLOTS|slots)?\s*:(?!:)")
NOT_MEMBER = re.compile(r"^\s*(?:using|typedef|friend|enum|return|static_assert|template|"
                        r"Q_OBJECT|Q_GADGET|Q_PROPERTY)\b")
DECLARED = re.compile(r"\w[\w:<>,\s*&]*?[\s*&](\w+)\s*(?:\[[^\]]*\])?$")


def plain_code(text):
    text = COMMENT_BLOCK.sub(" ", text)
    text = COMMENT_LINE.sub("", text)
    text = LITERAL.sub('""', text)
    return PREPROCESSOR.sub("", text)


def body_at(text, start):
    """The text between the brace at start and its match, with nested blocks as {}."""
    depth = 0
    kept = []
    for i in range(start, len(text)):
        c = text[i]
        if c == "{":
            depth += 1
            if depth == 2:
                kept.append("{")
            continue
        if c == "}":
            depth -= 1
            if depth == 0:
                return "".join(kept)
            if depth == 1:
                kept.append("}")
            continue
        if depth == 1:
            kept.append(c)
    return "".join(kept)


def data_members(body):
    names = []
    for statement in body.split(";"):
        statement = statement.strip()
        if statement.endswith("{}"):
            statement = statement[:-2]  # brace initialiser
        # What follows an inline function body or an access label.
        statement = statement.rsplit("{}", 1)[-1]
        statement = ACCESS.split(statement)[-1].strip()
        if not statement or NOT_MEMBER.match(statement) or "(" in statement:
            continue
        statement = statement.split("=", 1)[0].strip()
        match = DECLARED.match(statement)
        if match and not GEOMETRY.match(statement):
            names.append(match.group(1))
    return names


def field_like(name):
    bare = name[2:] if name.startswith("m_") else name
    return bare.lower() in BILL_FIELDS


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    src = sys.argv[1]
    found = []
    for relative, path in structure_check.cpp_files(src):
        if relative.startswith("model/"):
            continue
        with open(path, encoding="utf-8") as f:
            code = plain_code(f.read())
        for head in TYPE_HEAD.finditer(code):
            members = [m for m in data_members(body_at(code, head.end() - 1)) if field_like(m)]
            if len(members) >= 2 and f"{relative}: {head.group(1)}" not in DERIVED:
                found.append(f"{relative}: {head.group(1)} holds {', '.join(members)}")
    return structure_check.report(
        found,
        "These types copy the fields of a bill; hold a model/Bill (read through "
        "model/BillCodec) or only the one value needed instead:",
        f"No type under {src} outside model/ copies the fields of a bill.",
    )


if __name__ == "__main__":
    sys.exit(main())
