"""Audits DXF files with ezdxf: prints every recover and audit error, exits 1 on any.

Usage: /usr/bin/python3 ezdxf_audit.py FILE...
"""
import sys

from ezdxf import recover


def ends_with_eof(path):
    """ezdxf reads a truncated file without complaint: check the closing group ourselves."""
    with open(path, "rb") as f:
        lines = f.read().split(b"\n")
    tail = [line.strip() for line in lines if line.strip()][-2:]
    return tail == [b"0", b"EOF"]


def audit(path):
    problems = [] if ends_with_eof(path) else [f"{path}: no closing EOF group"]
    try:
        doc, auditor = recover.readfile(path)
    except Exception as exc:  # unreadable or not DXF at all
        return [f"{path}: cannot be read: {exc}"]
    problems += [f"{path}: recover: {e.message}" for e in auditor.errors]
    problems += [f"{path}: audit: {e.message}" for e in doc.audit().errors]
    return problems


def main(paths):
    problems = [p for path in paths for p in audit(path)]
    for p in problems:
        print(p)
    print(f"{len(paths)} files audited, {len(problems)} errors")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
