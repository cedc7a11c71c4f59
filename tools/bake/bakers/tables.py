"""Tables: assets/tables/X.yaml becomes the property list X.plist.

A source holds its entries under `rows`. Other keys, such as the `speaker` of its voices, are for other
bakers.
"""

import plistlib

from job import Job, SourceError, read_yaml


def write_table(folder, output, rows):
    (folder / output).write_bytes(plistlib.dumps(rows, sort_keys=False))


def table_job(source, output, rows):
    return Job(source, [output], write_table, (output, rows), cost=0)


def sources(assets):
    """Yields (source path, its contents) for every table."""
    for source in sorted((assets / "tables").rglob("*.yaml")):
        table = read_yaml(source)
        rows = table.get("rows") if isinstance(table, dict) else None
        if not isinstance(rows, list) or not all(isinstance(row, dict) for row in rows):
            raise SourceError(source, "expected `rows`, a list of entries")
        yield source, table


def jobs(assets):
    for source, table in sources(assets):
        yield table_job(source, str(source.relative_to(assets / "tables").with_suffix(".plist")), table["rows"])
