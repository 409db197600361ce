#!/usr/bin/env python3
"""Runs the literature problems beside this script through zolva-batch and counts successes.

    run.py [--batch PATH] [--seeds N] [--jobs N] [--robust] [--verbose] [--check] [PROBLEM ...]
           [-- ZOLVA-BATCH OPTIONS]

Every problem is solved with the seeds 1..N (default 20), two runs at a time. A run succeeds when
zolva-batch exits with 0, its value lies within 1e-3 of the published optimum (relative; absolute
when the optimum is 0), and the printed point meets every bound and every constraint in use ("meets": below the limit plus
1e-9 of its size). Where zolva-batch offers --precise, every run passes it: the point is then
printed with all its digits and must meet every bound and constraint exactly (at most the limit), and with
--refine every constraint with the slack a refined point leaves (1e-15 of 1 + the limit's size). The table
counts per problem the successes, the infeasible results, of these
the ones that meet everything somewhere within the rounding of the printed digits ("rounding"),
the runs that exited with an error, and the best and (lower) median value of the runs that did not.
Options after "--" go to every solving run of zolva-batch; unless they hold a --method, a
constrained problem is solved with its method from the table below.

--check evaluates each function and constraint at the published point instead of solving.
"""
import argparse
import concurrent.futures
import decimal
import itertools
import os
import statistics
import subprocess
import sys
import time

# file, published optimum (as Zolva's maximum), published point (X, Y, Z, U, V in use), method
PROBLEMS = [
    ("Branin.txt", "-0.397887", ("3.14159265", "2.275"), None),
    ("SixHumpCamel.txt", "1.0316285", ("0.08984201", "-0.71265640"), None),
    ("GoldsteinPrice.txt", "-3", ("0", "-1"), None),
    ("Rosenbrock2.txt", "0", ("1", "1"), None),
    ("Rosenbrock3.txt", "0", ("1", "1", "1"), None),
    ("Rosenbrock5.txt", "0", ("1", "1", "1", "1", "1"), None),
    ("Himmelblau.txt", "0", ("3", "2"), None),
    ("Beale.txt", "0", ("3", "0.5"), None),
    ("Easom.txt", "1", ("3.14159265", "3.14159265"), None),
    ("Hartmann3.txt", "3.86278", ("0.114614", "0.555649", "0.852547"), None),
    ("RosenbrockCubicLine.txt", "0", ("1", "1"), "penalty"),
    ("RosenbrockDisk.txt", "0", ("1", "1"), "penalty"),
    ("MishraBird.txt", "106.7645367", ("-3.1302468", "-1.5821422"), "penalty"),
    ("Townsend.txt", "2.0239884", ("2.0052938", "1.1944509"), "penalty"),
    ("Simionescu.txt", "0.072", ("0.84852813", "-0.84852813"), "penalty"),
    ("GomezLevy.txt", "1.031628453", ("0.08984201", "-0.7126564"), "penalty"),
    ("G06.txt", "6961.81387558015", ("14.09500000000000064", "0.8429607892154795668"), "penalty"),
    ("G08.txt", "0.0958250414180359", ("1.22797135260752599", "4.24537336612274885"), "penalty"),
    ("G24.txt", "5.50801327159536", ("2.329520197477623", "3.17849307411774"), "penalty"),
    ("HimmelblauDeb.txt", "-13.59085", ("2.246826", "2.381865"), "penalty"),
    ("HS35.txt", "-0.1111111111", ("1.3333333333", "0.7777777778", "0.4444444444"), "penalty"),
    ("HS65.txt", "-0.9535288567", ("3.650461821", "3.650461821", "4.6204170507"), "penalty"),
    ("RosenSuzuki2.txt", "44", ("0", "1", "2", "-1"), "penalty"),
    ("G11.txt", "-0.7499", ("-0.707036070037170616", "0.500000004333606807"), "penalty"),
    ("Rastrigin5.txt", "0", ("0",) * 5, None),
    ("Ackley5.txt", "0", ("0",) * 5, None),
    ("Schwefel5.txt", "0", ("420.968746",) * 5, None),
    ("Griewank5.txt", "0", ("0",) * 5, None),
    ("Levy5.txt", "0", ("1",) * 5, None),
    ("Michalewicz5.txt", "4.687658", ("2.202906", "1.570796", "1.284992", "1.923058", "1.720470"), None),
    ("HS37.txt", "3456", ("24", "12", "12"), "penalty"),
    ("HS29.txt", "22.62741700", ("4", "2.828427124746190", "2"), "penalty"),
    ("ThreeBarTruss.txt", "-263.8958434", ("0.7886751345948129", "0.4082482904638630"), "penalty"),
]

LETTERS = "xyzuv"
SUCCESS_TOLERANCE = 1e-3
NOTHING_FEASIBLE = -1e100  # the value Zolva shows when no individual met the constraints
PARALLEL_RUNS = 2
HERE = os.path.dirname(os.path.abspath(__file__))


def split_comma_text(line):
    """Fields of a problem-file line: commas and blanks separate, double quotes enclose."""
    fields = []
    i, n = 0, len(line)

    def skip_blanks(i):
        while i < n and 1 <= ord(line[i]) <= 32:
            i += 1
        return i

    i = skip_blanks(i)
    while i < n:
        if line[i] == '"':
            i += 1
            text = []
            while i < n:
                if line[i] == '"':
                    if i + 1 < n and line[i + 1] == '"':
                        text.append('"')
                        i += 2
                        continue
                    i += 1
                    break
                text.append(line[i])
                i += 1
            field = "".join(text)
        else:
            start = i
            while i < n and line[i] != "," and ord(line[i]) > 32:
                i += 1
            field = line[start:i]
        fields.append(field)
        i = skip_blanks(i)
        if i < n and line[i] == ",":
            if i == n - 1:
                fields.append("")
            i = skip_blanks(i + 1)
    return fields


class Problem:
    """What a problem file asks: its function, the bounds of its unknowns and its constraints."""

    def __init__(self, path, batch):
        lines = [split_comma_text(line) for line in open(path, encoding="latin-1").read().splitlines()]
        self.function = lines[0][1]
        self.unknowns = [c for c in LETTERS if c in self.function.lower()]
        # Lines 7.. (indices 6..) hold one bound pair per unknown, upper bound first; bounds are
        # formulas without unknowns.
        self.bounds = [(batch.evaluate(lines[6 + j][2]), batch.evaluate(lines[6 + j][1]))
                       for j in range(len(self.unknowns))]
        self.constraints = []
        line = 6 + len(self.unknowns)
        for _ in range(2):
            if lines[line][1].lower() == "yes":
                self.constraints.append((lines[line + 1][1], lines[line + 1][2]))
                line += 2
            else:
                line += 1


class Batch:
    def __init__(self, path):
        self.path = path

    def evaluate(self, formula, point=()):
        """The formula's value at the point (texts for X, Y, ... in use); None when it fails."""
        args = [self.path, "--eval", formula]
        for letter, value in point:
            args += ["--" + letter, value]
        done = subprocess.run(args, capture_output=True, text=True)
        if done.returncode != 0:
            return None
        return decimal.Decimal(done.stdout.strip().split("=", 1)[1])

    def offers(self, option):
        """Whether this zolva-batch knows the option (its usage text names it)."""
        done = subprocess.run([self.path], capture_output=True, text=True)
        return option in done.stderr

    def solve(self, file, seed, options):
        """One run: its exit status, standard error, value and printed texts by lower-case name."""
        args = [self.path, "--seed", str(seed)] + options + [file]
        done = subprocess.run(args, capture_output=True, text=True)
        printed = {}
        for line in done.stdout.splitlines():
            name, _, text = line.partition("=")
            printed[name.strip().lower()] = text.strip().replace(",", "")  # thousands separators
        value = float(printed["value"]) if printed.get("value") else None
        return {"seed": seed, "status": done.returncode, "stderr": done.stderr.strip(),
                "value": value, "printed": printed}


def meets(value, limit, exact=False, slack=False):
    """value < limit, allowing 1e-9 of the limit's size for the printed digits; exact: value <= limit;
    slack: value <= limit - 1e-15 (1 + |limit|), what a refined point leaves on a constraint."""
    if value is None:
        return False
    if slack:
        return value <= limit - decimal.Decimal("1e-15") * (1 + abs(limit))
    if exact:
        return value <= limit
    return value < limit + decimal.Decimal("1e-9") * max(1, abs(limit))


def feasible(batch, problem, point, exact=False, slack=False):
    """Whether the point, (letter, text) for each unknown in use, meets every bound and constraint.

    exact: the point is printed with all its digits (--precise), so it must meet every bound and
    constraint without any allowance, as Zolva's penalty methods count them (formula <= value).
    slack: a refined point, which must leave the refinement's slack on every constraint."""
    for (_, text), (low, high) in zip(point, problem.bounds):
        x = decimal.Decimal(text)
        if not (meets(low, x, exact) and meets(x, high, exact)):
            return False
    return all(meets(batch.evaluate(formula, point), decimal.Decimal(rhs), exact, slack)
               for formula, rhs in problem.constraints)


def rounding_corners(point):
    """The corners of the box of points that print as the given point (half a unit of the last digit)."""
    halves = [decimal.Decimal(5).scaleb(decimal.Decimal(text).as_tuple().exponent - 1) for _, text in point]
    for signs in itertools.product((-1, 1), repeat=len(point)):
        yield [(letter, str(decimal.Decimal(text) + sign * half))
               for (letter, text), sign, half in zip(point, signs, halves)]


def run_one(batch, problem, file, optimum, seed, options):
    outcome = batch.solve(file, seed, options)
    value = outcome["value"]
    if outcome["status"] != 0 or value is None:
        outcome["kind"] = "error"
        return outcome
    point = [(c, outcome["printed"].get(c, "")) for c in problem.unknowns]
    close = abs(value - optimum) <= SUCCESS_TOLERANCE * (abs(optimum) if optimum != 0 else 1)
    precise = "--precise" in options
    slack = precise and "--refine" in options
    if not all(text for _, text in point) or not feasible(batch, problem, point, precise, slack):
        outcome["kind"] = "infeasible"
        # Zolva keeps only points it found feasible, but prints them rounded: note the runs whose
        # rounding alone breaks a constraint.
        outcome["rounding"] = not precise and value > NOTHING_FEASIBLE and any(
            feasible(batch, problem, corner) for corner in rounding_corners(point))
    else:
        outcome["kind"] = "success" if close else "miss"
    return outcome


def solve_all(batch, chosen, seeds, extra, verbose, parallel=PARALLEL_RUNS):
    """Prints the table of results; returns 2 when zolva-batch refused the options, else 0."""
    problems, options, jobs = {}, {}, {}
    if batch.offers("--precise") and "--precise" not in extra:
        extra = list(extra) + ["--precise"]  # check feasibility on the unrounded point
    for file, _, _, method in chosen:
        problems[file] = Problem(os.path.join(HERE, file), batch)
        options[file] = list(extra)
        if method and problems[file].constraints and "--method" not in extra:
            options[file] = ["--method", method] + options[file]
    with concurrent.futures.ThreadPoolExecutor(max_workers=parallel) as pool:
        for file, optimum, _, _ in chosen:
            jobs[file] = [pool.submit(run_one, batch, problems[file], os.path.join(HERE, file), float(optimum),
                                      seed, options[file]) for seed in range(1, seeds + 1)]
    header = f"{'problem':26} {'method':8} {'success':>8} {'infeas.':>8} {'rounding':>8} {'errors':>7} {'best':>16} {'median':>16} {'optimum':>18}"
    print(header)
    print("-" * len(header))
    total = {"all": [0, 0], "unconstrained": [0, 0], "constrained": [0, 0]}
    for file, optimum, _, _ in chosen:
        outcomes = [job.result() for job in jobs[file]]
        used = options[file]
        method = used[used.index("--method") + 1] if "--method" in used else "-"
        count = {k: sum(o["kind"] == k for o in outcomes) for k in ("success", "infeasible", "error")}
        count["rounding"] = sum(bool(o.get("rounding")) for o in outcomes)
        values = [o["value"] for o in outcomes if o["kind"] != "error"]
        best = f"{max(values):.7g}" if values else "-"
        median = f"{statistics.median_low(values):.7g}" if values else "-"
        print(f"{file[:-4]:26} {method:8} {count['success']:>5}/{seeds:<2} {count['infeasible']:>5}/{seeds:<2} "
              f"{count['rounding']:>8} {count['error']:>7} {best:>16} {median:>16} {optimum:>18}")
        group = "constrained" if problems[file].constraints else "unconstrained"
        for key in ("all", group):
            total[key][0] += count["success"]
            total[key][1] += len(outcomes)
        if verbose:
            for o in outcomes:
                point = " ".join(f"{c.upper()}={o['printed'][c]}" for c in LETTERS if o["printed"].get(c))
                kind = "infeasible (rounding)" if o.get("rounding") else o["kind"]
                print(f"    seed {o['seed']:2} {kind:10} status {o['status']} value {o['value']} {point} "
                      f"{o['stderr']}".rstrip())
    print()
    for key, (good, runs) in total.items():
        if runs:
            print(f"success rate, {key + ':':15} {good}/{runs} = {100.0 * good / runs:.1f}%")
    refused = [job.result() for runs in jobs.values() for job in runs if job.result()["status"] == 2]
    if refused:
        print("zolva-batch refused the options: " + refused[0]["stderr"].splitlines()[0])
        return 2
    return 0


def digits_agree(value, published):
    """Whether value, rounded to the published number of decimals, is the published number."""
    exponent = decimal.Decimal(published).as_tuple().exponent
    return value.quantize(decimal.Decimal(1).scaleb(exponent), rounding=decimal.ROUND_HALF_EVEN) == decimal.Decimal(published)


def check_all(batch, chosen):
    all_agree = True
    for file, optimum, published_point, _ in chosen:
        problem = Problem(os.path.join(HERE, file), batch)
        point = list(zip(problem.unknowns, published_point))
        value = batch.evaluate(problem.function, point)
        agree = value is not None and digits_agree(value, optimum)
        all_agree = all_agree and agree
        print(f"{file[:-4]:26} published {optimum:>20}  at the point {value!s:>26}  {'agrees' if agree else 'DIFFERS'}")
        for formula, rhs in problem.constraints:
            g = batch.evaluate(formula, point)
            state = "meets" if meets(g, decimal.Decimal(rhs)) else "VIOLATES"
            print(f"{'':26} constraint {g!s:>26} < {rhs:<6} {state}")
    return 0 if all_agree else 1


def split_arguments(argv):
    """The script's own arguments, and those after "--" that go to every zolva-batch run."""
    if "--" not in argv:
        return argv, []
    cut = argv.index("--")
    return argv[:cut], argv[cut + 1:]


def main():
    own, extra = split_arguments(sys.argv[1:])
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--batch", default=os.path.join(HERE, "..", "..", "build", "bin", "zolva-batch"),
                        help="zolva-batch, or the build folder that holds bin/zolva-batch")
    parser.add_argument("--seeds", type=int, default=20, help="seeds 1..N (default 20)")
    parser.add_argument("--verbose", action="store_true", help="list every run")
    parser.add_argument("--robust", action="store_true", help="pass --robust to every solving run")
    parser.add_argument("--jobs", type=int, default=PARALLEL_RUNS, help="zolva-batch runs at a time (default 2)")
    parser.add_argument("--check", action="store_true", help="evaluate at the published points only")
    parser.add_argument("problems", nargs="*", help="file names without .txt (default: all)")
    args = parser.parse_args(own)

    path = args.batch
    if os.path.isdir(path):
        path = os.path.join(path, "bin", "zolva-batch")
    if not os.access(path, os.X_OK):
        parser.error(f"no zolva-batch at {path}")
    known = {row[0][:-4]: row for row in PROBLEMS}
    unknown = [name for name in args.problems if name not in known]
    if unknown:
        parser.error("unknown problem(s): " + ", ".join(unknown))
    chosen = [known[name] for name in args.problems] or PROBLEMS

    batch = Batch(path)
    if args.check:
        return check_all(batch, chosen)
    started = time.monotonic()
    if args.robust and "--robust" not in extra:
        extra = ["--robust"] + extra
    status = solve_all(batch, chosen, args.seeds, extra, args.verbose, args.jobs)
    print(f"{len(chosen) * args.seeds} runs in {time.monotonic() - started:.1f} s")
    return status


if __name__ == "__main__":
    sys.exit(main())
