/*
 * Holds the help window's text as a single HTML string, covering the menus, the condition and
 * validation file formats, importing, graphs and keys. Several figures in it repeat constants used
 * elsewhere: the Load samples file matches DefaultConditionFile, and the import's starting
 * conditions match StartingTolerance, StartingMaxIter and FewestStartingHidden. Those figures must
 * change together with the code. For example, "half the columns chosen but at least 4" is max(4,
 * (columns + 1) / 2): 9 columns give 5 hidden nodes, and 5 columns give 4.
 */
#include "trelo/handlers/HelpText.h"

namespace trelo {

// The pointer refers to a string literal with static storage, so it stays valid for the whole run
// and must not be freed or modified by the caller.
const char* treloHelpText()
{
    // The raw literal with the "html" delimiter ends only at the closing parenthesis followed by
    // html and a quote. Quotes, backslashes and parentheses in the text therefore need no
    // escaping, as in "price, EUR" or the condition file example. The text starts with the line
    // break after the opening delimiter.
    return R"html(
<h2>Trelo</h2>
<p>Trelo trains a three-layer neural network (input layer, one hidden layer, output layer) on
examples you give it, and then estimates the outputs for new inputs. Every node uses the logistic
sigmoid; the input and the hidden layer may each get a bias node. Training is on-line error
back-propagation: one randomly drawn sample at a time.</p>

<h3>A typical session</h3>
<ol>
<li><b>File &rarr; Open file</b> loads a condition file: the conditions go into the fields on the
left, the samples into <i>Supervised Data</i>, the rows to estimate into <i>Results</i>.
<b>File &rarr; Load samples</b> loads <tt>Treloinput.txt</tt> from the current folder.</li>
<li><b>Train</b> trains the network. The gauge, <i>ErrorNorm</i> and <i>Iteration</i> show the
progress. Training ends when the error norm reaches the tolerance (is at or below it), or when you press
<b>Escape</b>. At the maximum iteration Trelo asks whether to go on.</li>
<li><b>Estimate</b> writes the estimated outputs behind the inputs of each line in
<i>Results</i>. It needs a network trained since the last All Clear.</li>
<li><b>File &rarr; Save Results</b> writes the <i>Results</i> text into a file you choose.</li>
<li><b>Graph &rarr; Connection</b> draws the layers and their connections;
<b>Graph &rarr; Fitting</b> (after Estimate) opens the graph window, where <b>Draw</b> asks for a
validation file and plots it against the estimated data.</li>
</ol>

<h3>Continue training</h3>
<p>Tick <b>Continue training</b> before <b>Train</b> to go on from the weights of the last run
instead of new random weights. While it is ticked the number of hidden nodes cannot be changed.
<b>File &rarr; All Clear</b> asks first (<b>No</b> is the ready answer), then sets every field to
0 (the learning rate to 0.3 and the momentum to 0.0), empties both lists and clears both check
boxes. <b>Open file</b>, <b>Load samples</b> and <b>Open Network...</b> ask before they replace
anything typed since the last load or All Clear, results or a trained network.</p>

<h3>Learning rate, momentum and the training curve</h3>
<p><b>Learning Rate</b> (above 0; 0.3 at first) scales every step of the weights.
<b>Momentum</b> (from 0 up to but not including 1; 0.0 at first) adds that share of each weight's
last step to its next one, which often reaches the tolerance in far fewer iterations; a continued
run keeps the last steps. <b>Graph &rarr; Training</b> (Ctrl+T) shows the error norm against the
iteration, every 100 iterations and at the end, while training goes on and afterwards; Ctrl+T
opens it during a run too.</p>

<h3>Checking the tolerance once per pass</h3>
<p><b>Check the tolerance once per pass</b> measures the error norm over all samples once every
pass through them (one update per sample) and at the maximum iteration, instead of after every
update: the same draws and updates, far less work on a long table. Training then stops at the
first such measurement at or below the tolerance. Import Data ticks it.</p>

<h3>Importing a table</h3>
<p><b>File &rarr; Import Data...</b> reads a table file (comma, semicolon with decimal commas, tab
or blank separated; a header row when the first row is not all numbers) and shows its first rows.
Choose the input and output columns by header name or number, ranges such as <tt>1-4</tt>
allowed (at first every column but the last, and the last), and the rows to estimate: none, a
share of the rows held out at random (the same rows for the same seed), or the rows of a second
file with the same columns. <b>Validation share of the training rows</b> (0: none) sets that share
of the rows left for training aside, drawn at random like the held-out rows: they are not trained
on, and early stopping watches them. <b>OK</b> fills the numbers of input and output nodes,
<i>Supervised Data</i> and <i>Results</i>, clears the counts, the error norm, the iteration, the
gauge and the training curve of the data before, and ticks the once-per-pass check. In a window
whose conditions no file or import has set yet, it fills the number of hidden nodes, the tolerance
and the maximum iteration that are still 0 (half the columns chosen but at least 4, 0.001 and
60000), and the line under the window says so. A network of 0 hidden nodes is allowed: each output
then learns a single value, the same for every row.</p>

<h3>Held-out rows, validation and early stopping</h3>
<p>When the rows to estimate carry known outputs (a held-out share, or a second file with the
output columns), training measures their error norm at every point of the training curve, and
<b>Graph &rarr; Training</b> draws it as the <i>Held-out</i> line; with validation rows it draws
their error norm as the <i>Validation</i> line. The held-out rows are never used to decide
anything, so their figures stay a fair test. <b>Stop when the validation error has not improved
for [10] passes</b> (at the window's foot) ends training once that many passes through the
samples, and as many updates as led up to it, have gone by since the best validation
measurement: the wait grows with the run, so that it holds through the long plateaus on which
on-line training often lingers before the error falls again. It keeps the network of that best
measurement, whose iteration and error norm the window then shows and a saved network keeps
(<b>Continue training</b> goes on from that iteration, on a new training curve); it needs
validation rows and refuses to train without them. The line under the
window says where training stopped and why, and after <b>Estimate</b> the root mean square error
of each output on the rows to estimate, in the data's units, and with two or more outputs the
accuracy: the share of rows whose largest estimate is in the column of the largest known output.
<b>Graph &rarr; Fitting</b> then plots the estimates against the known outputs without asking for
a file.</p>

<h3>Exporting results</h3>
<p><b>File &rarr; Export Results...</b> (after Train and Estimate) writes the rows to estimate as
CSV with a header: the inputs, the estimates and, for imported rows with known outputs, those
outputs.</p>
<p><b>File &rarr; Export as Zolva Problem...</b> (after Train or Open Network, for a network of 1
to 5 inputs) asks which output and whether Zolva should maximise or minimise it, then writes a
Zolva problem file: its function is the network's estimate of that output as a formula of X, Y,
Z, U and V in the data's own units (Zolva's value equals Trelo's estimate to the last digit), its
bounds are the inputs' training ranges, labelled with the column names, and it asks for Robust
search and Refine. Open it in Zolva, add a constraint if you need one, and Solve: Zolva finds the
inputs with the best estimate. A network whose formula would exceed Zolva's function field
(32,767 characters: about 300 hidden nodes with one input, 100 with five) is refused, naming the
limit. For example: import <tt>Yield.csv</tt> (inputs 1-2, output 3), Train, export, open the file in Zolva
and Solve; compare the setting found with the table's best rows.</p>

<h3>Initial weights</h3>
<p>A fresh <b>Train</b> draws every weight in [0, 1) unless <b>Initial weights scaled to the
layer</b> is ticked: then each weight is drawn around 0, within &plusmn;1/&radic;n for a node with
n inputs (its bias node included). With many inputs or hidden nodes, weights in [0, 1) push every
sigmoid to its flat end and the network does not learn (the error norm stays near 0.82 for two
classes); scaled weights keep the nodes in their steep middle at any size. <b>Import Data</b>
ticks it; a condition file ticks it with "InitialWeights,scaled" on its line 8 and clears it
otherwise. Networks, samples and rows to estimate have no fixed sizes: memory is the limit.</p>

<h3>Saved networks and conditions</h3>
<p><b>File &rarr; Save Network...</b> writes the trained network (its conditions, iteration,
error norm, ranges and every weight) to a text file; <b>File &rarr; Open Network...</b> reads it
back exactly, so that <b>Estimate</b> works at once and <b>Continue training</b> goes on from it.
A file that is not a network file, or holds a bad line, is refused with its line number and
changes nothing. A save replaces the file whole or not at all; it refuses a device, a pipe or a
read-only file. <b>File &rarr; Save Conditions...</b> writes the fields and both lists as a
condition file that <b>Open file</b> reads back.</p>

<h3>The condition file</h3>
<p>A plain text file of at least 9 lines. Lines 1 to 7 each hold a label and a value, separated by
a comma or blanks (a label with blanks must be in double quotes):</p>
<ol>
<li>number of input nodes</li>
<li>number of hidden nodes</li>
<li>number of output nodes</li>
<li>threshold of the sigmoid function (used without bias nodes)</li>
<li>use bias nodes: <tt>true</tt> or anything else for no</li>
<li>tolerance of convergence</li>
<li>maximum iteration</li>
</ol>
<p>Line 8 starts the samples (such as <tt>Samples</tt>) and may carry settings as label and
value pairs: <tt>LearningRate,0.3</tt> and <tt>Momentum,0.9</tt> fill <b>Learning Rate</b> and
<b>Momentum</b> (without them they are 0.3 and 0.0), and <tt>InitialWeights,scaled</tt> ticks
<b>Initial weights scaled to the layer</b> (without it the box is cleared). <b>Save
Conditions...</b> writes them there; readers that know only lines 1 to 7 pass over line 8. From
line 9 on come the supervised samples, then a line with a single word (such as
<tt>Estimate</tt>), then the rows to estimate. A value that Train or Estimate refuses is named
with the file's line as long as its field or memo still holds what the file gave it.</p>
<pre>
Inputs,2
Hidden,3
Outputs,1
Threshold,0.0
Bias,true
Tolerance,0.01
MaxIteration,50000
Samples,LearningRate,0.3,Momentum,0.9
0,0,0
0,1,1
1,0,1
1,1,0
Estimate
0,0
0.5,0.5
</pre>

<h3>Import Data: reading a table</h3>
<p><b>File &rarr; Import Data...</b> reads a table file (<tt>.csv</tt>, <tt>.tsv</tt>, <tt>.txt</tt>
or <tt>.data</tt>): comma, semicolon (with decimal commas), tab or blank separated, with a header of
column names when its first row is not all numbers. The dialog shows the first rows under the
column names and, below the choices, the rows an import would read or what it would refuse;
<b>OK</b> refuses inside the dialog and keeps every choice.</p>
<ul>
<li><b>Input columns</b> and <b>Output columns</b>: names or 1-based numbers, comma-separated,
ranges such as <tt>5-7</tt> or <tt>a-c</tt>. A number, or a range of numbers, is always a
position, even where a column's name reads the same. A name in double quotes may hold commas
(<tt>"price, EUR"</tt>); a name that two columns bear is refused: choose it by number.</li>
<li>An input column that holds <b>one value</b> in the rows to train carries no information: it is
kept as an input of a fixed value, and the dialog and the status line name it. An output column of
one value, or of one class, is refused.</li>
<li>An output column of <b>text</b> (its first cell is not a number) holds class names: it becomes
one output per class, in the order the classes first appear, 1 for the row's class and 0 for the
others, each named after its class. Estimate then reports the accuracy on rows with known
classes, and Export Results names the outputs after the classes. A column of numbers written with
thousands separators (<tt>"1,353.50"</tt>) is refused with the line, and so is one of more than
100 classes in fewer than twice as many rows.</li>
<li><b>Start at line</b> passes over the lines above the table, such as a line of counts. Every
row must have as many cells as the header (or the first row); a shorter or longer row is refused
with its line and both counts. A first line shorter than the rows, or of one or two numbers
alone, is refused with the hint to start at line 2. A file of no rows (after the lines passed
over) is refused.</li>
<li>A <b>missing cell</b> (empty, <tt>NA</tt> or <tt>NaN</tt>, in any case) in a chosen column is
refused by line and column, unless <b>Skip rows with missing cells</b> is ticked; the status line
then says how many rows were skipped.</li>
</ul>
<p>Messages name the file's own line numbers. The dialog works from the keyboard: <b>Tab</b> walks
the choices, <b>Alt</b> with an underlined letter goes to a choice, <b>Enter</b> is OK and
<b>Escape</b> is Cancel.</p>

<h3>Line formats</h3>
<p>A <b>sample line</b> holds the input values followed by the desired output values, separated by
commas or blanks: with 2 inputs and 1 output, <tt>0.5,1.0,0.25</tt>. A <b>line to estimate</b>
holds the input values only. After <b>Estimate</b> each line to estimate holds its inputs joined
by commas, then for each output a comma, a blank and the estimated value with up to 12 significant
digits and 5 decimals, for example <tt>0.5,0.5, 0.49871</tt>. Numbers use <tt>.</tt> as the
decimal separator and no thousands separators (<tt>1234.50000</tt>), so that a comma always
separates two items. Estimating again replaces the outputs of the last estimation.</p>

<h3>Validation file</h3>
<p>One row per line, fields separated by commas or blanks; empty lines may only follow the last
row. In the graph window choose which field
is x and which is y, for the estimated data and for the validation data; after an Estimate both
<i>Column for Y</i> fields start at the first output (the number of inputs + 1). The <i>X-Y Graph</i>
draws the validation data as a red line and the estimated data as green squares; the
<i>Y-Y Graph</i> plots each estimated value across against its validation value up, with the
diagonal where both agree. After an import the axes carry the columns' names, and a column number
beyond the table is refused.</p>

<h3>Response</h3>
<p><b>Graph &rarr; Response</b> (Ctrl+R), after Train or Open Network, shows where the estimate
comes from. For the chosen <i>Output</i>, one small plot per input (the first 12) shows the
estimate as that input sweeps its training range with the others held at the <i>Current point</i>
(a magenta line on each); below, the map over the inputs chosen <i>across</i> and <i>up</i>
colours the estimate, with a colour bar, the training rows as black dots, the held-out rows as
white squares, the current point as a magenta cross and the best setting as a green disc. Click a
plot or the map, or type the values, to move the current point; the line above the picture gives
the estimate there with all its digits and its distance to the nearest training row, each input
scaled to its range. The map is hatched where that distance exceeds <i>Region</i> (0.1), and the
line says "outside the measured region" when the current point is there. <b>Best Setting</b> runs
Zolva's robust search with refinement (seed 1) on the problem Export as Zolva Problem writes and
moves the current point there (networks of 1 to 5 inputs); it gives the value, the setting, the
nearest training row and its distance. <b>Save Picture</b> writes the picture as PNG.</p>

<h3>Keys</h3>
<p><b>Escape</b> stops a training run; the gauge then stays where the run stopped, and the line
under the window says at which iteration and with which error norm (as it does after No at the
maximum iteration).
<b>Ctrl+T</b> shows the training curve. <b>Ctrl+R</b> shows the response. <b>Ctrl+H</b> shows this help. <b>Ctrl+X</b> exits
Trelo after asking.</p>
)html";
}

}  // namespace trelo
