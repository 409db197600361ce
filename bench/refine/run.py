#!/usr/bin/env python3
"""Counts how often "Refine the best point" finishes smooth problems with two active constraints.

Solves each problem of this folder with seeds 1..N through zolva-batch --refine --precise (the
genetic algorithm by default, --robust for the robust search) and counts the runs whose value lies
within 1e-6 (relative) of the known optimum at a point that meets every bound and constraint
exactly (checked with zolva-batch --eval on the printed point, formula value at most the
right-hand value).

    bench/refine/run.py                                # graded penalty, seeds 1..20
    bench/refine/run.py --batch OTHER/build -- --method penalty
    bench/refine/run.py --robust --verbose

Both constraints are active at every optimum below:
- BoxProduct: the greatest x*y*z under x+2y+2z <= 72 and x^2+y^2 <= 400, found along the circle
  x = 20 cos t, y = 20 sin t with z from the plane;
- BowlTwoEdges, FiveBallPlane: a concave function whose gradient at the chosen point is a positive
  combination of the two convex constraints' gradients there, so the point is the only optimum.
"""
import argparse
import concurrent.futures
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "examples", "literature"))
import run as literature  # noqa: E402  (problem files, zolva-batch and the exact check)

TOLERANCE = 1e-6
# file, optimum (as Zolva's maximum)
PROBLEMS = [
    ("BoxProduct.txt", 3072.759571234317),
    ("BowlTwoEdges.txt", -14.065545853193105),
    ("FiveBallPlane.txt", -15.9375),
]


def outcome(batch, problem, file, optimum, seed, options):
    run = batch.solve(file, seed, options)
    if run["status"] != 0 or run["value"] is None:
        return "error"
    point = [(c, run["printed"].get(c, "")) for c in problem.unknowns]
    if not literature.feasible(batch, problem, point, exact=True):
        return "infeasible"
    return "success" if abs(run["value"] - optimum) <= TOLERANCE * abs(optimum) else f"miss {run['value']!r}"


def main():
    own, extra = literature.split_arguments(sys.argv[1:])
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--batch", default=os.path.join(HERE, "..", "..", "build", "bin", "zolva-batch"))
    parser.add_argument("--seeds", type=int, default=20)
    parser.add_argument("--robust", action="store_true")
    parser.add_argument("--verbose", action="store_true")
    args = parser.parse_args(own)
    path = os.path.join(args.batch, "bin", "zolva-batch") if os.path.isdir(args.batch) else args.batch
    batch = literature.Batch(path)
    options = ["--refine", "--precise"] + (["--robust"] if args.robust else []) + extra
    if "--method" not in options:
        options = ["--method", "graded"] + options
    total = 0
    with concurrent.futures.ThreadPoolExecutor(max_workers=literature.PARALLEL_RUNS) as pool:
        for file, optimum in PROBLEMS:
            problem = literature.Problem(os.path.join(HERE, file), batch)
            jobs = [pool.submit(outcome, batch, problem, os.path.join(HERE, file), optimum, seed, options)
                    for seed in range(1, args.seeds + 1)]
            kinds = [job.result() for job in jobs]
            good = kinds.count("success")
            total += good
            print(f"{file[:-4]:16} {good:3}/{args.seeds}")
            if args.verbose:
                for seed, kind in enumerate(kinds, 1):
                    print(f"    seed {seed:2} {kind}")
    runs = len(PROBLEMS) * args.seeds
    print(f"success rate: {total}/{runs} = {100.0 * total / runs:.1f}%")
    return 0


if __name__ == "__main__":
    sys.exit(main())
