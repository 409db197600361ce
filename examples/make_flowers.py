#!/usr/bin/env python3
"""Writes Flowers.csv: a three-class table to try "File > Import Data..." and trelo-batch --csv.

Four measurements of 150 made-up flowers, 50 of each of three kinds, drawn around three centres
with a fixed seed; the kind is one-hot in the last three columns. Inputs 1-4, outputs 5-7.
"""
import random

random.seed(7)
centres = [(5.0, 3.4, 1.5, 0.25), (5.9, 2.8, 4.3, 1.3), (6.6, 3.0, 5.6, 2.0)]
spreads = [(0.35, 0.38, 0.17, 0.1), (0.5, 0.31, 0.47, 0.2), (0.63, 0.32, 0.55, 0.27)]
rows = []
for kind, (centre, spread) in enumerate(zip(centres, spreads)):
    for _ in range(50):
        measures = [round(random.gauss(m, s), 1) for m, s in zip(centre, spread)]
        rows.append(measures + [1 if kind == k else 0 for k in range(3)])
random.shuffle(rows)

with open("Flowers.csv", "w", newline="") as out:
    out.write("sepal length,sepal width,petal length,petal width,setosa,versicolor,virginica\n")
    for row in rows:
        out.write(",".join(str(x) for x in row) + "\n")
