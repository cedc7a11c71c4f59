"""Pictures: every template below assets/pictures/ is expanded and its pictures are rasterised."""

from drawing import picture_job, pictures_of


def jobs(assets):
    for source in sorted((assets / "pictures").rglob("*.svg.j2")):
        for picture in pictures_of(assets, source):
            yield picture_job(source, picture)
