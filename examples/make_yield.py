#!/usr/bin/env python3
"""Writes Yield.csv: a two-factor table to try "File > Export as Zolva Problem...".

The yield (%) of 48 made-up batches of a reaction, run at temperatures of 140 to 200 degrees and
for 20 to 60 minutes, with a little measurement noise and a fixed seed. The yield is highest
inside the table (about 78% near 172 degrees and 41 minutes) and falls off on every side, with a
slight interaction between the two factors. Inputs 1-2, output 3.
"""
import math
import random

random.seed(11)


def true_yield(temperature, minutes):
    t = (temperature - 172) / 30
    m = (minutes - 41) / 20
    return 78 - 22 * t * t - 18 * m * m - 6 * t * m + 4 * math.sin(2 * t)


rows = []
for _ in range(48):
    temperature = round(random.uniform(140, 200), 1)
    minutes = round(random.uniform(20, 60), 1)
    rows.append((temperature, minutes, round(true_yield(temperature, minutes) + random.gauss(0, 0.4), 2)))

with open("Yield.csv", "w", newline="") as out:
    out.write("temperature,time,yield\n")
    for row in rows:
        out.write(",".join(str(x) for x in row) + "\n")
