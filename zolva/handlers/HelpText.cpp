/*
 * Builds the help window's text as one HTML string. Most of it is a fixed page on using the
 * window, stopping a run, the landscape, constraints and run options, formula syntax, warnings and
 * problem files. Two parts are generated from tables, so they follow the program's own lists:
 * functionTable turns the evaluator's Functions into a two-column table, and methodList turns
 * ConstraintMethodTable into list items. zolvaHelpText splices both into its raw-string literals,
 * and each call rebuilds the whole string.
 */
#include "zolva/handlers/HelpText.h"

#include "zolva/expression/Functions.h"
#include "zolva/handlers/ConstraintMethodTable.h"

namespace zolva {

namespace {

// A table of the evaluator's functions: each name beside what it computes.
std::string functionTable()
{
    // The rows are gathered apart from the table's opening tag, so that tag can be put in front
    // once at the end.
    std::string rows;
    // One row per entry of Functions, in that table's order. An empty Functions table gives a
    // table with no rows.
    for (const NamedFunction& function : Functions) {
        rows += "<tr><td><code>";
        // The name and the help are copied as they stand, so any markup they hold becomes part of
        // the page.
        rows += function.name;
        // Two non-breaking spaces keep the name column apart from the help column, since the cell
        // padding is only 1.
        rows += "</code>&nbsp;&nbsp;</td><td>";
        rows += function.help;
        // The newline after each row only keeps the generated HTML readable; HTML treats it as
        // whitespace between rows.
        rows += "</td></tr>\n";
    }
    // Zero spacing and a padding of 1 keep the rows tight. The table is placed inside a cell of
    // the outer formula table in zolvaHelpText.
    return "<table cellspacing=\"0\" cellpadding=\"1\">\n" + rows + "</table>";
}

// The constraint methods, each caption with what it does.
std::string methodList()
{
    // Builds only the list's opening tag and its items. The closing </ul> begins the next literal
    // in zolvaHelpText, so the two must change together.
    std::string items;
    // One item per entry of ConstraintMethodTable, in that table's order: the caption in bold,
    // then its help.
    for (const ConstraintMethodEntry& entry : ConstraintMethodTable)
        items += std::string("<li><b>") + entry.caption + "</b>: " + entry.help + "</li>\n";
    return "<ul>\n" + items;
}

}  // namespace

// Returns a fragment of HTML that starts with a newline and a heading, with no html or body tags.
// The page states the program's behaviour in words (field limits, precedence, the minus sign,
// warnings, the problem file's lines and settings), so a change to any of that needs a matching
// change here.
std::string zolvaHelpText()
{
    // Three raw literals with the delimiter html, so the quotes and backslashes inside them need
    // no escaping. The std::string around the first literal is needed for + to join the pieces,
    // since two bare literals cannot be added. functionTable's output fills the Functions row of
    // the formula table. methodList's output follows the constraints paragraph, and the third
    // literal opens with the </ul> that closes it.
    return std::string(R"html(
<h2>Zolva</h2>
<p>Zolva finds the values of up to five unknowns <b>X</b>, <b>Y</b>, <b>Z</b>, <b>U</b> and
<b>V</b> that make a function as large as possible. Each unknown in use lies between a lower and
an upper bound, and up to two constraints of the form <i>formula &lt; value</i> may be added.
Zolva searches with a genetic algorithm: a population of candidate solutions, each coded as a
string of binary digits, is ranked, selected, crossed and mutated generation after generation,
and the best solution that meets the constraints is kept.</p>

<h3>Using the window</h3>
<ol>
<li>Type the function after <b>Maximize</b>, or load a problem file with <b>File | Load
Sample</b> (the file ZolvaInput.txt in the current folder) or <b>File | Open file</b>.</li>
<li>Fill in the number of population, the number of genes (digits per unknown), the maximum
generation and the probabilities of crossover and mutation (between 0 and 1). The three counts
must be at least 1; values above 500 individuals or 100 genes are lowered to those limits, and a
probability outside 0 to 1 is set to the nearer end.</li>
<li>Give the upper (<b>Max</b>) and lower (<b>Min</b>) bound of every unknown that the function
uses. A bound may be a formula without unknowns, such as <code>2*pi</code> or <code>10^3</code>;
Solve refuses a bound that uses an unknown (it would count as 0) and a Min above its Max.</li>
<li>Press <b>Solve</b>. The bar at the bottom shows the progress; the best solution and the value
of the function there appear every 100 generations and at the maximum generation.</li>
</ol>
<p>Zolva counts an unknown as used when its letter occurs anywhere in the function, in either
case, even inside a function name: <code>exp(y)</code> uses X (the x of exp) as well as Y, so X
then needs bounds too. Only the function is looked at: an unknown that appears only in a
constraint stands for 0 there. An unknown that the function uses needs both bounds: Solve refuses
a blank one.</p>
<p><b>File | Show RPN</b> (Ctrl+R) shows the window <i>Zolva Equations</i> with each formula of
the last run in ordinary notation and in Reverse Polish Notation; the same item hides it again.
<b>File | All Clear</b> (Ctrl+C) empties every field, the constraint method included.
<b>File | Exit</b> (Ctrl+X) ends Zolva; nothing is saved. The menu keys work in every field of
the main window, so Ctrl+C and Ctrl+X do not copy or cut text there: Zolva asks before it clears
the window or ends, and <b>No</b> is the ready answer. In the formula and help windows the keys
copy and cut as usual. Closing the main window with its close box asks the same question when
typed values or results would be lost, and <b>Open file</b> and <b>Load Sample</b> ask before
they replace them. Alt with the underlined letter opens a menu; F10 opens
the File menu.</p>
<p>A number too long for its field shows its beginning, sign included; rest the mouse on the
field to see all of it.</p>

<h3>Stopping a run</h3>
<p>Press <b>Escape</b> during a run to stop it after the current generation. The window keeps
the last solution shown. While a run goes on, the window takes no other input: the mouse pointer
shows that Zolva is busy and the bar says "Press Esc to stop". <b>Show Progress</b> (Ctrl+P)
opens during a run too, to watch it.</p>

<h3>The landscape</h3>
<p><b>Graph | Landscape</b> (Ctrl+G) draws the function of the last run over two unknowns, chosen
under <b>Across</b> and <b>Up</b>, within their bounds (61 by 61 points), the other unknowns held
at the best point. The colours run from dark blue (lowest) to yellow (highest), with the values of
the ends beside the colour bar. Where a constraint is not met the picture is hatched (/ for
constraint 1, \ for constraint 2); points whose evaluation fails are dark grey and
cross-hatched. The best point is ringed, and the dots are the last generation. When a few values
are far off the rest (near 1E300, say), the colours span the central 96 % of the values and the
line under the picture says so. The landscape follows every run and Continue; <b>Save
Picture...</b> writes it as a PNG file. Its grid values are the function's own, to the last
digit.</p>

<h3>Constraints and run options</h3>
<p>A constraint is in force when its <b>Use Constraint</b> box is checked; a point meets it when
the formula's value is below the value at the right. The constraint method decides how the
algorithm keeps to the constraints: <b>Penalty Function</b> divides the value of a point that
breaks a constraint by the square of the amount; <b>Discard and generate</b> replaces such a point
by random ones until one meets the constraints, and gives up after 1000 tries; <b>Graded
penalty</b> ranks every point that breaks a constraint below every point that meets them all, and
among themselves by the sum of the amounts by which they break them. Only points that meet the
constraints are ever shown as the solution; when no point of a run met them, Zolva says so and
shows nothing.</p>
<p><b>Continue run</b>: Solve goes on from where the last run stopped, for another Maximum
Generation generations, exactly as a longer run would have. The function, the constraints, the
constraint method, the bounds, the population and the number of genes must be as they were;
otherwise Zolva says what changed and does nothing.</p>
<p><b>Refine the best point</b>: after the last generation, a local search that needs no
derivatives of the formulas moves the best point found to better points within the bounds that
meet the constraints, in at most 2,000 function evaluations: first a quasi-Newton climb along
the constraints that hold the point back (slopes found by small trial steps, a step that keeps
to the constraints as straight lines, then corrections back onto them), then such climbs from
random points of the box (from a generator of their own, so a seed still repeats the run), then
steps along directions that turn to follow curved valleys and edges. A refined point leaves a
slack of 1E-15 &times; (1 + |right-hand value|) on every constraint, so that it also meets the
constraint for the decimal number typed: its value is never worse than the
algorithm's own, except that a point of the algorithm closer than that to a constraint's edge
gives way to the best point that keeps the slack. Escape stops the search and keeps the best
point so far.</p>
<p><b>Robust search</b>: Solve searches with differential evolution instead of the genetic
algorithm, with the same function, constraints, bounds, constraint method, population and
Maximum Generation, and never more function evaluations (population times Maximum Generation
plus 2). Each point is a list of real values; each generation, every point makes one trial point
from three others (a random one plus a scaled difference of two more), mixed with its own values,
and the trial takes its place when it is at least as good. Each point tunes its own scale and
mixing rate as it goes. When the whole population has gathered in one spot, the next generation
starts again from random points, the best point so far kept aside, so that the remaining
evaluations look for another basin. On the problems from the literature in examples/literature
it finds the best basin far more often than the genetic algorithm (100% against 85.2% of the
runs with refinement and the graded penalty; the README lists every problem). A continued run must
use the same search as the run it continues.</p>

<h3>Writing formulas</h3>
<p>The function, the constraints and the bounds are formulas in ordinary notation.</p>
<table border="1" cellspacing="0" cellpadding="3">
<tr><th>Element</th><th>Written as</th></tr>
<tr><td>Unknowns</td><td><code>x y z u v</code> (or <code>X Y Z U V</code>)</td></tr>
<tr><td>Numbers</td><td><code>3</code>, <code>2.5</code>, <code>.5</code>, <code>1.5e3</code>
(a point, never a comma)</td></tr>
<tr><td>Constants</td><td><code>pi</code>; <code>e</code> (Euler's number, see below)</td></tr>
<tr><td>Operators</td><td><code>+ - * / ^</code> and parentheses</td></tr>
<tr><td>Functions</td><td>)html") +
           functionTable() + R"html(</td></tr>
</table>
<p>Names are read without regard to case: <code>SIN(X)</code> is <code>sin(x)</code>. Angles are
in radians. Blanks between the parts of a formula are ignored, but a blank still ends a number or a name:
<code>1 2</code> is two numbers (and gives 1), and <code>si n(x)</code> is not <code>sin(x)</code>.</p>

<h4>Precedence</h4>
<p>From the loosest to the tightest binding:</p>
<ol>
<li><code>+</code> and <code>-</code></li>
<li><code>*</code> and <code>/</code>, from left to right: <code>x/y/z</code> is
<code>(x/y)/z</code></li>
<li>functions: <code>sin(x)*2</code> is <code>(sin x)*2</code>, and a function needs no
parentheses: <code>sin x + 1</code> is <code>(sin x) + 1</code></li>
<li><code>^</code>, also from left to right: <code>x^y^z</code> is <code>(x^y)^z</code>, and
<code>sin(x)^2</code> is <code>sin(x^2)</code>; write <code>(sin(x))^2</code> for the square of
the sine</li>
<li><code>e</code> as the exponent of a number: <code>1.5e3</code> is 1500</li>
</ol>
<p>There is no implicit multiplication: write <code>2*x</code>, not <code>2x</code> (which gives
2).</p>

<h4>The minus sign</h4>
<p>A minus sign at the very start of a formula negates what follows: <code>-x+2</code> and
<code>-x^2</code> mean what they say. A minus sign right after an opening parenthesis is a
negation too: <code>2*(-x)</code> is minus twice x. Anywhere else a minus sign is a subtraction
and needs a value on each side, so <code>2*-x</code> is <b>not</b> <code>2*(-x)</code>: the
multiplication finds only one value before it, and Zolva reports "Function or constraint may be
wrong." and computes 2-x. Write the negated value in parentheses, with no blank between the
parenthesis and the minus sign: <code>2*(-x)</code>, <code>x^(-2)</code>,
<code>exp(-x)</code>.</p>

<h4>e-notation and Euler's number</h4>
<p>The letter <code>e</code> multiplies the value before it by 10 to the power of the value after
it: <code>1.5e3</code> and <code>1.5E3</code> are 1500. A minus sign after <code>e</code> is a
subtraction, so a negative exponent needs parentheses: <code>1.5e(-3)</code> is 0.0015, while
<code>1.5e-3</code> gives 1.5. Where fewer than two values come before it, <code>e</code> is
Euler's number: <code>e*x</code> and <code>2*e</code> work, but in <code>x+2*e</code> the
<code>e</code> takes x and 2 as a number and its exponent. Inside longer formulas write
Euler's number as <code>exp(1)</code>.</p>

<h4>Names Zolva does not know</h4>
<p>A name that is not one of the unknowns, constants or functions above is skipped without a
message: <code>sqrt(x)</code> gives x (the warning line says so). Write the square root as
<code>x^0.5</code>.</p>

<h4>Signs in a row</h4>
<p>A minus sign right before another sign does not act on what follows: <code>--x</code> gives
-x, <code>-+x</code> gives x and <code>x--1</code> gives -x-1. An operator with no value after
it is read as well: <code>x+</code> gives x, <code>x-</code> gives -x. <code>x+-y</code> is
x-y, as usual. Write <code>x-(-1)</code> for x plus 1.</p>

<h4>Errors</h4>
<p>A <code>*</code>, <code>/</code> or <code>^</code> without a value on each side, a division by zero, the logarithm of a negative value or a
malformed number such as <code>1.2.3</code> shows "Function or constraint may be wrong."; in the
function or a constraint it also ends the run. A calculation that overflows or has no real result (such as <code>ln(0)</code>,
<code>asin(2)</code> or <code>(-8)^(1/3)</code>) ends the run with an error message. Under its
first line the message names the formula and the column and shows the formula with the spot
marked by <code>^</code>, both in a fixed-pitch font so that the mark stands under its
character.</p>

<h4>Warnings</h4>
<p>The line under the formulas names what Zolva reads differently from common notation: a name it
skips, a minus right after an operator, a minus before another sign (<code>--x</code>), an
operator with nothing after it (<code>x+</code>), a sign after the <code>e</code> of an exponent, a function
followed by <code>^</code>, an <code>e</code> that is the exponent operator where Euler's number
may be meant, a comparison sign inside a formula, a <code>(</code> that is never closed, two
values side by side (<code>2x</code>, <code>x2</code>, <code>(x+1)(y+1)</code>), the x of <code>exp</code> making X an unknown of the function, and an unknown
of a constraint that the function does not use (it is not searched). Each names its column;
where the value is not what common notation means, it says what the formula is read as. It
covers the function, the constraints in use and the bounds of the unknowns in use; the line in <i>Zolva Equations</i> covers the formulas
shown there. Hold the mouse over the line to read every warning. Warnings change no value.</p>

<h3>Constraints</h3>
<p>A constraint is a formula in the unknowns of the function and a number: the formula must stay
below the number. Tick <b>Use Constraint 1</b> or <b>Use Constraint 2</b> to put it in force,
and choose how the search honours it:</p>
)html" + methodList() +
           R"html(</ul>

<h3>Problem files</h3>
<p>A problem file is a plain text file. Each line starts with a label of your choice, followed by
the values, separated by commas or blanks. A formula that holds blanks or commas must stand in
double quotes. The lines are, in this order:</p>
<ol>
<li>the function</li>
<li>the number of population</li>
<li>the number of genes</li>
<li>the maximum generation</li>
<li>the probability of crossover</li>
<li>the probability of mutation</li>
<li>one line per unknown that the function uses, in the order X, Y, Z, U, V: its upper bound and
its lower bound; its label may name what the unknown stands for, but a label that is another
unknown's letter is refused</li>
<li><code>yes</code> or <code>no</code> (in any case) to use constraint 1 or not; after
<code>yes</code>, a line with the constraint formula and its right-hand value</li>
<li>the same for constraint 2</li>
</ol>
<p>Open refuses a file with a text longer than the window's fields hold (32,767 characters),
naming the text and the limit. When Solve refuses a value that a file gave, its message names the
file's line after the field, as long as the field holds that value: <code>Number of Population
(p.txt line 2): '10+0' is not a valid integer value</code>.</p>
<p>An example for the function of X and Y below, with constraint 1 in force and constraint 2
not:</p>
<pre>
Function,    "-(x-1)^2-(y-2)^2+10"
Population,  100
Genes,       30
Generations, 300
Crossover,   0.9
Mutation,    0.1
X,           5, -5
Y,           5, -5
Constraint1, yes
Formula1,    "x+y", 2
Constraint2, no
</pre>
<p>After these lines a file may set how the problem is run, as Save Problem writes it:
<code>Method,graded</code> (penalty, discard, graded or none), <code>Robust,yes</code>,
<code>Refine,no</code> and <code>Seed,31</code>; a setting the file leaves out stays as the
window has it. With no method chosen (as after All Clear), Solve asks for one while a constraint
is in use. <b>File | Save
Problem...</b> (Ctrl+S) writes the window's problem in this form, with these labels; a constraint
not in use is saved as off, without its formula.</p>

<h3>Problems from a trained network</h3>
<p>Trelo's <b>File | Export as Zolva Problem...</b> writes a problem whose function is a trained
network's estimate of one output, in the data's own units, with the inputs' training ranges as
bounds and Robust search and Refine ticked. Zolva's value of the function equals Trelo's estimate.
Each bound line is labelled with the input's column name, and a last line
<code>Network,yield,maximise,Yield.csv</code> says which output and file the function came from.
The warning line shows this ("The function is a network's estimate of yield ...: X is
temperature, Y is time") while the function is the one opened, and Save Problem keeps both. Add
a constraint (such as a cost limit) and Solve as for any problem. Such a problem opens with the
landscape over its first two inputs. A network fits its data only within the training ranges;
check the setting Solve finds against the rows of the table near it.</p>
)html";
}

}  // namespace zolva
