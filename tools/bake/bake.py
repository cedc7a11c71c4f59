#!/usr/bin/python3
"""Bakes the readable sources in assets/ into the files that the game loads.

Every module in bakers/ offers `jobs(assets)`. Jobs run in parallel, and only those whose fingerprint has
changed since the last bake.
"""

import argparse
import functools
import hashlib
import importlib
import inspect
import json
import os
import shutil
import sys
import tempfile
from concurrent.futures import ProcessPoolExecutor, as_completed
from pathlib import Path

sys.dont_write_bytecode = True
os.environ.setdefault("OPENBLAS_NUM_THREADS", "1")  # the jobs already use every core

from PIL import Image  # noqa: E402

from job import PARTS, SourceError  # noqa: E402

HERE = Path(__file__).resolve().parent
BAKERS = sorted(path.stem for path in (HERE / "bakers").glob("[a-z]*.py"))
MANIFEST = ".baked.json"
SIZES = "sizes.txt"  # every picture with its size: "NAME WIDTH HEIGHT" a line


@functools.cache
def digest(path):
    return hashlib.sha256(Path(path).read_bytes()).hexdigest()


def fingerprint(job):
    try:
        files = [digest(path) for path in (inspect.getsourcefile(job.run), *job.inputs)]
    except OSError as error:
        raise SourceError(job.source, error) from None
    files += map(fingerprint, job.parts)
    return hashlib.sha256(repr((job.run.__name__, list(job.outputs), job.args, files)).encode()).hexdigest()


def collect(assets, bakers):
    jobs, owners = [], {}
    for name in bakers:
        offered = list(importlib.import_module(f"bakers.{name}").jobs(assets))
        for job in [part for whole in offered for part in whole.parts] + offered:
            for output in job.outputs:
                if output in owners:
                    raise SourceError(job.source, f"{output} is already made from {owners[output]}")
                owners[output] = job.source
            jobs.append(job)
    return jobs


def copy_outputs(job, source, target):
    for output in job.outputs:
        (target / output).parent.mkdir(parents=True, exist_ok=True)
        shutil.copyfile(source / output, target / output)


def perform(job, out, cached):
    """Works in a scratch folder, so that a job that fails leaves nothing half made."""
    if cached and cached.is_dir():
        copy_outputs(job, cached, out)
        return
    with tempfile.TemporaryDirectory(dir=cached and cached.parent) as scratch:
        folder = Path(scratch) / "job"
        for output in job.outputs:
            (folder / output).parent.mkdir(parents=True, exist_ok=True)
        try:
            parts = [[out / output for part in job.parts for output in part.outputs]] if job.parts else []
            job.run(folder, *parts, *job.args)
            copy_outputs(job, folder, out)
        except SourceError:
            raise
        except Exception as error:
            raise SourceError(job.source, f"{job.outputs[0]}: {error}") from None
        if cached:
            try:
                folder.rename(cached)
            except OSError:
                pass  # another bake has just cached the same job


def run_all(title, stale, options, baked):
    with ProcessPoolExecutor(options.jobs) as pool:
        running = {
            pool.submit(perform, job, options.out, options.cache and options.cache / mark): (job, mark)
            for job, mark in sorted(stale, key=lambda entry: -entry[0].cost)
        }
        try:
            for done, future in enumerate(as_completed(running), 1):
                future.result()
                job, mark = running[future]
                baked.update(dict.fromkeys(job.outputs, mark))
                if done * 10 // len(stale) > (done - 1) * 10 // len(stale):
                    print(f"{title}: {done}/{len(stale)}", flush=True)
        finally:
            pool.shutdown(cancel_futures=True)


def read_sizes(path):
    """The table of sizes that an earlier bake wrote, without any line that does not parse."""
    try:
        lines = path.read_text().splitlines()
    except OSError:
        return {}
    fields = (line.split() for line in lines)
    return {words[0]: (int(words[1]), int(words[2]))
            for words in fields if len(words) == 3 and words[1].isdigit() and words[2].isdigit()}


def write_sizes(out, jobs, partial):
    """Lists the size of every picture, which the game keeps for a picture whose file is damaged.

    A bake of some bakers alone keeps what the table says of the pictures of the others."""
    path = out / SIZES
    table = read_sizes(path) if partial else {}
    for output in (output for job in jobs for output in job.outputs):
        if output.endswith((".png", ".jpg")) and not output.startswith(PARTS):
            try:
                with Image.open(out / output) as image:
                    table[output] = image.size
            except OSError:
                pass  # damaged since it was baked, which the game reports
    text = "".join(f"{name} {width} {height}\n" for name, (width, height) in sorted(table.items()))
    if not path.exists() or path.read_text() != text:
        path.write_text(text)


def bake(options):
    jobs = collect(options.assets, options.only or BAKERS)
    manifest = options.out / MANIFEST
    try:
        baked = json.loads(manifest.read_text())
    except (OSError, ValueError):
        baked = {}

    if not options.only:
        for orphan in baked.keys() - {output for job in jobs for output in job.outputs}:
            (options.out / orphan).unlink(missing_ok=True)
            del baked[orphan]

    def fresh(job, mark):
        return all(baked.get(output) == mark and (options.out / output).exists() for output in job.outputs)

    stale = [(job, mark) for job in jobs if not fresh(job, mark := fingerprint(job))]
    for folder in filter(None, (options.out, options.cache)):
        folder.mkdir(parents=True, exist_ok=True)
    for job, _ in stale:
        baked.update(dict.fromkeys(job.outputs, ""))
    try:
        run_all("Baking assets", [entry for entry in stale if not entry[0].parts], options, baked)
        run_all("Packing assets", [entry for entry in stale if entry[0].parts], options, baked)
    finally:
        manifest.write_text(json.dumps(baked, indent=0, sort_keys=True))
    write_sizes(options.out, jobs, bool(options.only))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--assets", type=Path, default=HERE.parent.parent / "assets", help="the sources")
    parser.add_argument("--out", type=Path, default=HERE.parent.parent / "build/assets")
    parser.add_argument("--only", action="append", choices=BAKERS, help="run this baker alone")
    parser.add_argument("--jobs", type=int, default=len(os.sched_getaffinity(0)))
    parser.add_argument("--cache", type=Path, default=os.environ.get("ORLENA_BAKE_CACHE"),
                        help="a folder through which several checkouts share finished jobs")
    try:
        bake(parser.parse_args())
    except SourceError as error:
        sys.exit(f"error: {error}")


if __name__ == "__main__":
    main()
