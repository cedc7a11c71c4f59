"""Web pages: assets/pages/X.html.j2 becomes pages/X.html, which the options room opens in a browser."""

import jinja2

from job import Job


def write_page(folder, output, text):
    (folder / output).write_text(text, encoding="utf-8")


def jobs(assets):
    jinja = jinja2.Environment(loader=jinja2.FileSystemLoader(assets / "pages"), undefined=jinja2.StrictUndefined)
    for source in sorted((assets / "pages").glob("*.html.j2")):
        output = f"pages/{source.stem}"
        yield Job(source, [output], write_page, (output, jinja.get_template(source.name).render()), cost=0)
